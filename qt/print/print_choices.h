#pragma once
// The choices of a print dialog as the job takes them, and the clean start of every dialog.
// The desktop program keeps one printer for the run, and Qt's dialog opens on whatever that
// printer holds; so each dialog starts with all pages, one copy, collated, first page first,
// and only the printer, its paper and its device settings carry over from the last job.
#include "core/print/print_job.h"

class QPrinter;

namespace tabulon {

void ResetPrintChoices(QPrinter& printer);

// The pages, their order and the copies the dialog set in the printer; parity is the
// dialog's page set, which Qt keeps for the server alone. The printer's own copy count goes
// back to 1: the job prints the copies.
void ReadPrintChoices(QPrinter& printer, PageParity parity, TPrintRequest& request);

} // namespace tabulon
