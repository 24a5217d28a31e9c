#include "qt/picture/ghostscript_pdf.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "core/picture/image_error.h"
#include "qt/picture/scratch_directory.h"

namespace tabulon {
namespace {

// Written files larger than this are not read back.
constexpr qint64 kMaxPdfBytes = qint64(256) << 20;

PdfConversion Failure(int32_t code) { return {code, {}}; }

// Ghostscript's -dSAFER still lets a PostScript program read, write and delete files in the
// temporary directory its environment names, so that is the private directory, and nothing
// else of this program's environment (GS_OPTIONS, GS_LIB and the like) reaches it.
QProcessEnvironment GhostscriptEnvironment(const QString& directory)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), directory);
    for (const char* name : {"TMPDIR", "TEMP", "TMP"}) environment.insert(QLatin1String(name), directory);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

} // namespace

PdfConversion PostScriptToPdf(std::span<const uint8_t> postscript, const GhostscriptOptions& options)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (program.isEmpty()) return Failure(kImageFormatNotAllowed);

    ScratchDirectory dir;
    if (!dir.IsValid()) return Failure(kImageCannotCreateFile);
    const QString directory = QString::fromStdString(dir.Path());
    const QString input = QString::fromStdString(dir.File("picture.eps"));
    const QString output = QString::fromStdString(dir.File("picture.pdf"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly)) return Failure(kImageCannotCreateFile);
        const auto size = qint64(postscript.size());
        // The flush too: a small picture is all in QFile's buffer until then, and a cut one
        // would be blamed on the picture.
        if (file.write(reinterpret_cast<const char*>(postscript.data()), size) != size || !file.flush()) {
            return Failure(kImageDiskFull);
        }
    }

    QProcess gs;
    gs.setProcessEnvironment(GhostscriptEnvironment(directory));
    gs.setWorkingDirectory(directory);
    gs.setStandardInputFile(QProcess::nullDevice());
    gs.setStandardOutputFile(QProcess::nullDevice());
    gs.setStandardErrorFile(QProcess::nullDevice());
    // Should this program end without stopping it (killed outright), Ghostscript goes too.
    const pid_t parent = getpid();
    gs.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
    });
    gs.start(program, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"),
                       // pdfwrite would otherwise turn pages whose text runs upwards
                       QStringLiteral("-dAutoRotatePages=/None"), QStringLiteral("-sDEVICE=pdfwrite"),
                       QStringLiteral("-sOutputFile=") + output, QStringLiteral("-f"), input});
    if (!gs.waitForStarted()) return Failure(kImageFormatNotAllowed);
    dir.SetChild(pid_t(gs.processId()));
    const bool finished = gs.waitForFinished(options.timeoutMs);
    if (!finished) {
        gs.kill();
        gs.waitForFinished();
    }
    dir.SetChild(0);
    if (!finished) return Failure(kImageCorruptedFile);
    if (gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0) return Failure(kImageCorruptedFile);

    QByteArray pdf;
    {
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return Failure(kImageCorruptedFile);
        if (file.size() > kMaxPdfBytes) return Failure(kImageOutOfMemory);
        pdf = file.readAll();
    }
    dir.Remove();
    return {0, pdf};
}

} // namespace tabulon
