/*
 * Turns the settings held in a QPrinter into arguments for the lp command and runs it on a
 * finished file. Options travel as one flat list of alternating names and values: read from the
 * print engine, filtered pair by pair, placed after the paper and the sides, then joined as
 * name=value. Nothing is kept here between calls. Sending blocks the caller until lp ends or the
 * time limit passes.
 */
#include "qt/print/cups_queue.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>

namespace tabulon {

namespace {

// The key under which Qt's CUPS support keeps the job's options in the print engine.
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Long enough for a big job to be copied to the server.
constexpr int kSendTimeoutMs = 120'000;

} // namespace

QStringList CupsOptions(const QPrinter& printer)
{
    // An engine that holds no such property gives an invalid QVariant, which converts to an empty
    // list, the same answer as for no engine.
    const QPrintEngine* engine = printer.printEngine();
    return engine ? engine->property(kCupsOptionsKey).toStringList() : QStringList{};
}

void SetCupsOptions(QPrinter& printer, const QStringList& options)
{
    if (QPrintEngine* engine = printer.printEngine()) engine->setProperty(kCupsOptionsKey, options);
}

QStringList WithoutCupsOptions(const QStringList& options, const QStringList& names)
{
    QStringList kept;
    // Steps over whole pairs; a last name without a value is dropped. From page-set, odd,
    // job-priority, 50 with page-set named, job-priority, 50 remains.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (names.contains(options[i])) continue;
        kept << options[i] << options[i + 1];
    }
    return kept;
}

QStringList QueueOptions(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    QStringList options{QStringLiteral("media"), layout.pageSize().key()};
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    options << QStringLiteral("sides");
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options << QStringLiteral("one-sided");
        break;
    case QPrinter::DuplexAuto:
        // Auto turns the sheet about the page's upright side, which is the short edge once the
        // page is landscape.
        options << (landscape ? QStringLiteral("two-sided-short-edge") : QStringLiteral("two-sided-long-edge"));
        break;
    case QPrinter::DuplexLongSide:
        options << QStringLiteral("two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options << QStringLiteral("two-sided-short-edge");
        break;
    }
    if (landscape) options << QStringLiteral("landscape") << QStringLiteral("true");
    // The file holds just the chosen pages: if pages 3 to 5 were printed it has three, and
    // page-ranges=3-5 would cut it down to its last one.
    options << WithoutCupsOptions(CupsOptions(printer), {QStringLiteral("page-ranges"), QStringLiteral("page-set")});
    return options;
}

bool SendToQueue(const QPrinter& printer, const QString& path, const QString& title, std::string& error)
{
    QStringList args{QStringLiteral("-d"), printer.printerName(), QStringLiteral("-t"), title};
    const QStringList options = QueueOptions(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        // "name=" even for an empty value: a bare name would mean "name=true".
        args << QStringLiteral("-o") << options[i] + QLatin1Char('=') + options[i + 1];
    }
    // After "--" lp reads the path as a file name even when it begins with a dash.
    args << QStringLiteral("--") << path;
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    if (!lp.waitForStarted()) {
        error = "the print system's lp command could not be run.";
        return false;
    }
    if (!lp.waitForFinished(kSendTimeoutMs)) {
        lp.kill();
        // Waits for the killed process to go, so that the QProcess is not destroyed while it still
        // runs.
        lp.waitForFinished();
        error = "the print system did not take the job in time.";
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        error = "the printer \"" + printer.printerName().toStdString() + "\" did not take the job" +
                (why.isEmpty() ? std::string(".") : ": " + why.toStdString());
        return false;
    }
    return true;
}

} // namespace tabulon
