#pragma once
// Handing a finished job to a CUPS queue. Qt's own CUPS engine sends its spool file to the
// server when its painter ends, also after QPrinter::abort(), which it cannot honour; so the
// system printer spools to a file of its own and sends it here only when the job ended well,
// with the options Qt would have sent.
#include <string>

#include <QString>
#include <QStringList>

class QPrinter;

namespace tabulon {

// The options for the server that Qt's print dialog keeps in the printer: name, value, name,
// value, ... ("page-set", "odd", "job-priority", "50", ...).
QStringList CupsOptions(const QPrinter& printer);
void SetCupsOptions(QPrinter& printer, const QStringList& options);
// The options without those of the given names.
QStringList WithoutCupsOptions(const QStringList& options, const QStringList& names);

// What goes to the server beside the file: the paper, the sides, the orientation and the
// dialog's options, less the pages it chose, which the job has printed already.
QStringList QueueOptions(const QPrinter& printer);

// Sends the PDF file at path to the printer's queue as a job named title; false with the
// reason in error when the server did not take it.
bool SendToQueue(const QPrinter& printer, const QString& path, const QString& title, std::string& error);

} // namespace tabulon
