#include "app/desktop/run_desktop.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

#include "app/desktop/qt_ui/install_dialogs.h"
#include "app/desktop/frame/label_app.h"
#include "app/desktop/frame/recent_layouts_settings.h"
#include "app/desktop/qt_ui/qt_ui_services.h"
#include "core/program/program_state.h"
#include "qt/picture/scratch_directory.h"
#include "qt/program/program_identity.h"
#include "qt/text/qt_translations.h"

namespace tabulon::desktop {

int RunDesktop(int& argc, char** argv, const TDesktopOptions& options)
{
    QApplication app(argc, argv);
    // The texts follow the user's language; the command line's stay English.
    TQtTranslations translations(QLocale::system());
    // The names are the program's (SetProgramIdentity, set by the caller); settings kept
    // before it had them come along once.
    MoveSettingsOfOlderVersions();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/labelicon.png")));
    // The work files of a document without a name live here for the run, never in the
    // user's current directory. It goes when the run ends, and what a run that died left is
    // removed now.
    ScratchDirectory workDir(ScratchPurpose::WorkFiles);

    TQtUiServices ui(nullptr);
    InstallDialogs(ui);
    TProgramState state(ui);
    state.UserStockFile =
        (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tabulon/LBSPECS.DAT")
            .toStdString();
    state.InstalledStockFile = options.InstalledStockFile;
    state.RecentLayouts.Assign(ReadRecentLayouts());

    TStartupOptions startup;
    startup.StartDir = QDir::currentPath().toStdString();
    startup.WorkDir = workDir.IsValid() ? workDir.Path() : std::string();
    startup.Splash = options.ShowSplash;
    startup.LayoutPath = options.LayoutPath;

    TLabelApp labelApp(state);
    if (labelApp.Start(startup) != 0) return 1;
    return app.exec();
}

} // namespace tabulon::desktop
