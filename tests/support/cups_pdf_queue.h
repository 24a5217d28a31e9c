#pragma once
// The cups-pdf queue that scripts/cups-queue.sh sets up: a real print system whose printed
// jobs land as PDF files in ~/PDF, named after the job's title. Tests that print through it
// are skipped where it does not exist.
#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QString>
#include <QThread>

namespace tabulon::fixtures {

inline const QString kCupsPdfQueue = QStringLiteral("Tabulon_PDF");

inline bool HasCupsPdfQueue() { return QPrinterInfo::availablePrinterNames().contains(kCupsPdfQueue); }

inline QDir CupsPdfOutput() { return QDir(QDir::homePath() + QStringLiteral("/PDF")); }

// The files cups-pdf has written for jobs whose title starts with title (spaces and other
// characters it does not keep in names become "_").
inline QStringList CupsPdfFiles(const QString& title)
{
    QString stem = title;
    stem.replace(QLatin1Char(' '), QLatin1Char('_'));
    QStringList paths;
    for (const QString& name : CupsPdfOutput().entryList({stem + QStringLiteral("*.pdf")}, QDir::Files)) {
        paths << CupsPdfOutput().filePath(name);
    }
    return paths;
}

// The first file written for such a job, waiting for it at most timeoutMs; empty when none
// came.
inline QString WaitForCupsPdf(const QString& title, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QStringList files = CupsPdfFiles(title);
        // cups-pdf writes the file in place; the queue is empty once it is complete.
        if (!files.isEmpty()) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), kCupsPdfQueue});
            lpstat.waitForFinished();
            if (lpstat.readAllStandardOutput().trimmed().isEmpty()) return files.first();
        }
        QThread::msleep(100);
    }
    return {};
}

inline int PdfPageCount(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

} // namespace tabulon::fixtures
