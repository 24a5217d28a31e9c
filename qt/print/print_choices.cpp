/*
 * Carries print choices between a QPrinter and a print request. One function puts the printer back
 * to plain defaults before a dialog, the other copies what the dialog left there into the request.
 */
#include "qt/print/print_choices.h"

#include <algorithm>

#include <QPageRanges>
#include <QPrinter>

#include "qt/print/cups_queue.h"

namespace tabulon {

void ResetPrintChoices(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    // The dialog adds these only when it has a page set or pages to give; left over, they
    // would narrow the next job unseen.
    SetCupsOptions(printer, WithoutCupsOptions(CupsOptions(printer), {QStringLiteral("page-ranges"),
                                                                      QStringLiteral("page-set")}));
}

void ReadPrintChoices(QPrinter& printer, PageParity parity, TPrintRequest& request)
{
    if (printer.printRange() == QPrinter::PageRange) {
        const QList<QPageRanges::Range> ranges = printer.pageRanges().toRangeList();
        // A single range goes into FromPage and ToPage, several go into Spans: 2-4 gives 2 and 4,
        // while 1-3,7 gives {1, 3} and {7, 7}. Without a page range the request's page fields stay
        // as the caller set them.
        if (ranges.size() > 1) {
            for (const QPageRanges::Range& r : ranges) request.Spans.push_back({r.from, r.to});
        } else {
            request.FromPage = printer.fromPage();
            request.ToPage = printer.toPage();
        }
    }
    request.Parity = parity;
    request.Reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    request.Copies = std::max(1, printer.copyCount());
    request.Collate = printer.collateCopies();
    // Has to come after the count is read above, or the request would get one copy whatever was
    // chosen.
    printer.setCopyCount(1);
}

} // namespace tabulon
