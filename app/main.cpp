// Tabulon: the command line's commands run headless; without one the desktop program
// starts.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QtGlobal>

#include "app/cli/cli.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The picture decoders' own complaints about a damaged file: the picture is reported once,
// in the program's words, by whoever drew it.
bool IsPictureDecoderNotice(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.svg")) ||
           category.startsWith(QLatin1String("qt.gui.imageio")) ||
           message.startsWith(QLatin1String("libpng "));
}

// Qt tells about its runtime directory on every start when the environment names none; that
// is no news to a user of the command line, so it is kept off stderr.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    if (type != QtCriticalMsg && type != QtFatalMsg && IsPictureDecoderNotice(context, message)) return;
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // A file that reaches the file-size limit is a short write, reported and cleaned up like
    // a full disk, rather than the end of the program with its work file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Headless commands need no display: with none and no platform chosen, use Qt's
    // offscreen platform (fonts and painting work the same there).
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    previousHandler = qInstallMessageHandler(FilterQtMessages);
    QGuiApplication app(argc, argv);
    return tabulon::cli::Run(args);
}
