// Takes the user guide's pictures of the program's dialogs and windows and writes them as PNG
// files into the folder named on the command line (data/help/images when run from the source
// tree). Each is the real window of the desktop program, filled the way the program fills it
// (the start-up transfer records, the example layout ADDRESS.LOF for what needs a document),
// shown and grabbed without its frame.
//
// The pictures are committed. Run this on the offscreen platform: its pictures match the
// guide's others pixel for pixel (goto and text-options come out unchanged), while Xvfb's
// windows come out two pixels taller:
//   cmake --build build --target tabulon_guide_pictures
//   QT_QPA_PLATFORM=offscreen build/app/tabulon_guide_pictures data/help/images [NAME...]
// With names (e.g. find sort), only those pictures are taken; without, all of them. A new
// picture must also be listed in data/help/help.qrc.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include "app/desktop/dialogs/db_field_dialog.h"
#include "app/desktop/dialogs/goto_record_dialog.h"
#include "app/desktop/dialogs/grid_dialog.h"
#include "app/desktop/dialogs/locate_dialog.h"
#include "app/desktop/dialogs/merge_map_dialog.h"
#include "app/desktop/dialogs/palette_dialog.h"
#include "app/desktop/dialogs/serial_text_dialog.h"
#include "app/desktop/dialogs/sort_dialog.h"
#include "app/desktop/dialogs/start_label_dialog.h"
#include "app/desktop/dialogs/text_edit_dialog.h"
#include "app/desktop/dialogs/text_import_options_dialog.h"
#include "app/desktop/stock/label_layout_win.h"
#include "core/commands/layout_flows.h"
#include "core/commands/record_store.h"
#include "core/database/locate_fields.h"
#include "core/database/sort_database_form.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::desktop {
namespace {

// Lets the window lay itself out and paint, active as a user would see it.
void Settle(QWidget& window)
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget& window, const QDir& folder, const std::string& name)
{
    const QString path = folder.filePath(QString::fromStdString(name) + ".png");
    // A committed picture is replaced whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "tabulon_guide_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool Shoot(QWidget& window, const QDir& folder, const std::string& name)
{
    window.show();
    Settle(window);
    const bool saved = Save(window, folder, name);
    window.close();
    return saved;
}

// The dialogs that exist only inside the function that runs them: the picture is taken once
// the dialog is the modal window, and the dialog is then cancelled.
bool ShootModal(const std::function<void()>& run, const QDir& folder, const std::string& name)
{
    bool saved = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        Settle(*dialog);
        saved = Save(*dialog, folder, name);
        dialog->reject();
    });
    poll.start();
    run();
    return saved;
}

struct Picture {
    std::string name;
    std::function<bool(const QDir&)> take;
};

int Run(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tabulon_guide_pictures FOLDER [NAME...]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "tabulon_guide_pictures: cannot make %s\n", argv[1]);
        return 1;
    }

    ScriptedUi ui;
    ui.unscripted = [](const std::string& q) { std::fprintf(stderr, "tabulon_guide_pictures: asked %s\n", q.c_str()); };
    TProgramState state{ui};
    // The example is copied, so that nothing the program does on opening touches it.
    QDir work(QDir::temp().filePath(QStringLiteral("tabulon_guide_pictures")));
    work.removeRecursively();
    QDir().mkpath(work.path());
    for (const char* file : {"ADDRESS.LOF", "ADDRESS.LDB", "ADDRESS.LBG"}) {
        QFile::copy(QStringLiteral(TABULON_SOURCE_DATA_DIR "/examples/") + QLatin1String(file), work.filePath(QLatin1String(file)));
    }
    if (!OpenLayoutPath(state, work.filePath(QStringLiteral("ADDRESS.LOF")).toStdString())) {
        std::fprintf(stderr, "tabulon_guide_pictures: cannot open the example layout\n");
        return 1;
    }
    TLabelDatabase(state).LoadDbLayout();
    const std::vector<std::string> fields = DbFieldNames(state.Document.DbLayout);

    const std::vector<Picture> pictures = {
        {"find",
         [&](const QDir& out) {
             TLocateForm form = state.Dialogs.LocateForm;
             return ShootModal([&] { EditLocate(form, fields, nullptr); }, out, "find");
         }},
        {"sort",
         [&](const QDir& out) {
             std::vector<std::string> choices{std::string(kSortNotSelected)};
             choices.insert(choices.end(), fields.begin(), fields.end());
             const int filled = std::min<int>(state.Document.DbLayout.FieldCount, TSortForm::kKeys);
             TSortForm form = state.Dialogs.SortForm;
             return ShootModal([&] { EditSort(form, choices, filled, nullptr); }, out, "sort");
         }},
        {"goto",
         [&](const QDir& out) {
             TGotoRecordDialog dialog(nullptr);
             return Shoot(dialog, out, "goto");
         }},
        {"text-options",
         [&](const QDir& out) {
             TTextImportOptionsDialog dialog(state.Dialogs.TextImportForm, ui, nullptr);
             return Shoot(dialog, out, "text-options");
         }},
        {"text-dialog",
         [&](const QDir& out) {
             // With the check box a text object's dialog has, and a field in braces.
             const uint8_t options = 0;
             TTextEditDialog dialog("Tabulon Labels\n12 Harbour Street\nAttn. {First Name} {Last  Name}", nullptr, &options);
             return Shoot(dialog, out, "text-dialog");
         }},
        {"dbfield-dialog",
         [&](const QDir& out) {
             TDbFieldDialog dialog(state.Dialogs.DbFieldForm, ui, nullptr);
             return Shoot(dialog, out, "dbfield-dialog");
         }},
        {"serial-dialog",
         [&](const QDir& out) {
             TSerialTextDialog dialog(state.Dialogs.SerialForm, ui, nullptr);
             return Shoot(dialog, out, "serial-dialog");
         }},
        {"grid",
         [&](const QDir& out) {
             TGridDialog dialog(state.Dialogs.GridForm, ui, nullptr);
             return Shoot(dialog, out, "grid");
         }},
        {"palette",
         [&](const QDir& out) {
             TObjectStyle style = state.Document.CurrentStyle;
             TPaletteDialog dialog(style, nullptr);
             return Shoot(dialog, out, "palette");
         }},
        {"start-label",
         [&](const QDir& out) {
             // The row and column show only for a specific label, which is what the guide tells.
             TStartLabelForm form = state.Dialogs.StartLabelForm;
             TStartLabelDialog dialog(form, state.ActiveStock, ui, nullptr);
             dialog.findChild<QRadioButton*>(QStringLiteral("ctl104"))->setChecked(true);
             dialog.findChild<QLineEdit*>(QStringLiteral("ctl101"))->setText(QStringLiteral("2"));
             dialog.findChild<QLineEdit*>(QStringLiteral("ctl102"))->setText(QStringLiteral("1"));
             return Shoot(dialog, out, "start-label");
         }},
        {"merge-map",
         [&](const QDir& out) {
             // The example's fields beside the columns of a file that has them in another order.
             TMergeMapForm form;
             form.DataName = "people.csv";
             form.RecordCount = 1234;
             form.Columns = {"City", "Name", "Street", "Note"};
             form.FirstValues = {"Kraków", "Łucja Żak", "ul. Floriańska 3", "VIP"};
             form.Rows = {{fields.size() > 0 ? fields[0] : "Name", 1},
                          {fields.size() > 1 ? fields[1] : "Street", 2},
                          {fields.size() > 2 ? fields[2] : "City", 0}};
             TMergeMapDialog dialog(form, nullptr);
             return Shoot(dialog, out, "merge-map");
         }},
        {"stock-layout",
         [&](const QDir& out) {
             TLabelLayoutWin window(state, nullptr);
             return Shoot(window, out, "stock-layout");
         }},
    };

    std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const std::string& name : wanted) {
        if (std::none_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; })) {
            std::fprintf(stderr, "tabulon_guide_pictures: no picture named %s\n", name.c_str());
            return 2;
        }
    }
    int failed = 0;
    for (const Picture& p : pictures) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), p.name) == wanted.end()) continue;
        if (!p.take(folder)) ++failed;
    }
    work.removeRecursively();
    return failed == 0 ? 0 : 1;
}

} // namespace
} // namespace tabulon::desktop

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return tabulon::desktop::Run(argc, argv);
}
