#include "qt/picture/ghostscript_pdf.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/picture/image_error.h"

namespace tabulon {
namespace {

// Written files larger than this are not read back.
constexpr qint64 kMaxPdfBytes = qint64(256) << 20;

PdfConversion Failure(int32_t code) { return {code, {}}; }

} // namespace

PdfConversion PostScriptToPdf(std::span<const uint8_t> postscript, const GhostscriptOptions& options)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (program.isEmpty()) return Failure(kImageFormatNotAllowed);

    QTemporaryDir dir;  // readable by this user alone
    if (!dir.isValid()) return Failure(kImageCannotCreateFile);
    const QString input = dir.filePath(QStringLiteral("picture.eps"));
    const QString output = dir.filePath(QStringLiteral("picture.pdf"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly)) return Failure(kImageCannotCreateFile);
        const auto size = qint64(postscript.size());
        if (file.write(reinterpret_cast<const char*>(postscript.data()), size) != size) {
            return Failure(kImageDiskFull);
        }
    }

    QProcess gs;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("GS_OPTIONS"));  // no options but ours
    gs.setProcessEnvironment(environment);
    gs.setWorkingDirectory(dir.path());
    gs.setStandardInputFile(QProcess::nullDevice());
    gs.setStandardOutputFile(QProcess::nullDevice());
    gs.setStandardErrorFile(QProcess::nullDevice());
    gs.start(program, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"),
                       // pdfwrite would otherwise turn pages whose text runs upwards
                       QStringLiteral("-dAutoRotatePages=/None"), QStringLiteral("-sDEVICE=pdfwrite"),
                       QStringLiteral("-sOutputFile=") + output, QStringLiteral("-f"), input});
    if (!gs.waitForStarted()) return Failure(kImageFormatNotAllowed);
    if (!gs.waitForFinished(options.timeoutMs)) {
        gs.kill();
        gs.waitForFinished();
        return Failure(kImageCorruptedFile);
    }
    if (gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0) return Failure(kImageCorruptedFile);

    QFile file(output);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return Failure(kImageCorruptedFile);
    if (file.size() > kMaxPdfBytes) return Failure(kImageOutOfMemory);
    return {0, file.readAll()};
}

} // namespace tabulon
