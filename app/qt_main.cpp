// The part of Tabulon that needs Qt: the desktop program and the commands that draw, print or
// read spreadsheets. The executable loads it only for them (app/qt_module.h), so the other
// commands start without Qt and the picture libraries.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <QGuiApplication>
#include <QtGlobal>

#include "app/cli/cli.h"
#include "app/desktop/run_desktop.h"
#include "app/qt_module.h"
#include "qt/program/program_identity.h"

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

// The desktop program's arguments: nothing, or "gui" with layouts, and --no-splash
// anywhere. Nothing when the arguments are a command of the command line. The program holds
// one layout: of several (a file manager hands over all it was given), the first opens and
// the others are named as not opened.
std::optional<tabulon::desktop::TDesktopOptions> DesktopOptions(const std::vector<std::string>& args)
{
    size_t i = 0;
    while (i < args.size() && args[i] == "--no-splash") ++i;
    if (i < args.size() && args[i] != "gui") return std::nullopt;
    tabulon::desktop::TDesktopOptions options;
    bool command = false;
    for (const std::string& a : args) {
        if (a == "--no-splash") {
            options.ShowSplash = false;
        } else if (a == "gui" && !command) {
            command = true;
        } else if (options.LayoutPath.empty()) {
            options.LayoutPath = a;
        } else {
            std::fprintf(stderr, "tabulon: one layout at a time: %s was not opened\n", a.c_str());
        }
    }
    return options;
}

bool HasDisplay()
{
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The stock list of the installed program, or of the source tree for a build that is not
// installed.
std::string InstalledStockFile()
{
    for (const char* dir : {TABULON_INSTALLED_DATA_DIR, TABULON_SOURCE_DATA_DIR}) {
        const std::string path = std::string(dir) + "/LBSPECS.DAT";
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

} // namespace

extern "C" int TABULON_QT_MAIN(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The names both programs go by, before either makes its application object.
    tabulon::SetProgramIdentity();
    if (auto desktop = DesktopOptions(args)) {
        if (!HasDisplay()) {
            std::fprintf(stderr, "tabulon: no display (set DISPLAY, or use a command: tabulon --help)\n");
            return 2;
        }
        desktop->InstalledStockFile = InstalledStockFile();
        previousHandler = qInstallMessageHandler(FilterQtMessages);
        int qtArgc = 1;
        return tabulon::desktop::RunDesktop(qtArgc, argv, *desktop);
    }
    // Headless commands need no display: with none and no platform chosen, use Qt's
    // offscreen platform (fonts and painting work the same there).
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    previousHandler = qInstallMessageHandler(FilterQtMessages);
    if (!tabulon::cli::NeedsGuiApplication(args)) return tabulon::cli::RunQtCommand(args);
    QGuiApplication app(argc, argv);
    return tabulon::cli::RunQtCommand(args);
}
