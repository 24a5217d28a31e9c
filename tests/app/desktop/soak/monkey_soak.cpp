// A monkey soak of the desktop program: the real frame, the real dialogs and message boxes, on
// a copy of the address example in a scratch directory, driven by a seeded stream of random
// keys, mouse gestures and menu commands. Every modal that opens is answered at once (mostly
// cancelled); a file dialog is never shown: the soak's UI services answer it with a path
// inside the scratch directory or cancel it. It fails on a crash (under ASan too), on an event
// loop that stops making progress, on a saved layout its own loader refuses, and on a preview
// that differs from the page composed afresh.
//
//   monkey_soak SECONDS SEED SCRATCH_DIR     (MONKEY_STEPS=N stops after N steps instead)
//
// Random input reaches the file choices, so run it only as an unprivileged user in a scratch
// directory: scripts/monkey.sh does that.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/desktop/frame/label_app.h"
#include "app/desktop/frame/label_frame.h"
#include "app/desktop/print/page_view.h"
#include "app/desktop/qt_ui/install_dialogs.h"
#include "app/desktop/qt_ui/qt_ui_services.h"
#include "core/commands/layout_file.h"
#include "core/model/view_mapping.h"
#include "core/print/preview_view.h"
#include "core/print/data_file_merge.h"
#include "core/print/label_records.h"
#include "core/program/program_state.h"
#include "core/ui/commands.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/scratch_directory.h"
#include "qt/surface/qt_surface.h"

namespace fs = std::filesystem;
using namespace tabulon;
using namespace tabulon::desktop;

namespace {

using Clock = std::chrono::steady_clock;

std::mt19937 rng;
int Pick(int n) { return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
bool Chance(int percent) { return Pick(100) < percent; }

// The last actions, for the report of a finding (the watchdog reads them from its thread).
std::mutex logMutex;
std::deque<std::string> recent;
std::atomic<long> step{0};
std::atomic<long long> lastProgressMs{0};
int findings = 0;

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}
void Note(const std::string& what)
{
    std::lock_guard lock(logMutex);
    recent.push_back(std::to_string(step.load()) + ": " + what);
    if (recent.size() > 40) recent.pop_front();
    if (std::getenv("MONKEY_VERBOSE")) std::fprintf(stderr, "%s\n", recent.back().c_str());
}
void DumpRecent()
{
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "last actions:\n");
    for (const std::string& line : recent) std::fprintf(stderr, "  %s\n", line.c_str());
}
void Finding(const std::string& what)
{
    ++findings;
    std::fprintf(stderr, "FINDING at step %ld: %s\n", step.load(), what.c_str());
    DumpRecent();
}

// A crash names the actions that led to it, then dies of its signal as it would have.
void OnCrash(int sig)
{
    std::fprintf(stderr, "FINDING at step %ld: signal %d\n", step.load(), sig);
    DumpRecent();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

fs::path scratch;
fs::path work;

// The file dialogs: a file of the work directory, a new name in it, or Cancel. Never a
// path outside the scratch directory, whatever the request asks.
class SoakUi : public TQtUiServices {
public:
    SoakUi() : TQtUiServices(nullptr) {}

    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override
    {
        if (Chance(40)) {
            Note("file dialog: cancel");
            return std::nullopt;
        }
        std::string path = Choice(request);
        Note("file dialog: " + path);
        return path;
    }
    std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override
    {
        if (Chance(40)) return {};
        return {Choice(request)};
    }

private:
    static std::string Choice(const FileDialogRequest& request)
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(work)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        // Mostly a name of the kind asked for, as a user picks one; now and then any file.
        std::string ext = request.defaultExtension.empty() ? "LOF" : request.defaultExtension;
        if (!request.save && !files.empty() && Chance(20)) return files[Pick(int(files.size()))].string();
        std::vector<fs::path> ofKind;
        for (const fs::path& f : files) {
            std::string e = f.extension().string();
            if (!e.empty() && QString::fromStdString(e.substr(1)).compare(QString::fromStdString(ext), Qt::CaseInsensitive) == 0) ofKind.push_back(f);
        }
        if (!request.save && !ofKind.empty()) return ofKind[Pick(int(ofKind.size()))].string();
        if (!request.save && !files.empty()) return files[Pick(int(files.size()))].string();
        static const char* bases[] = {"SOAK", "OTHER", "NEW", "ADDRESS", "sub/X"};
        return (work / (std::string(bases[Pick(int(std::size(bases)))]) + "." + ext)).string();
    }
};

// Keys of every kind the program binds, with the modifiers it reads.
int RandomKey()
{
    static const int keys[] = {
        Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_N, Qt::Key_O, Qt::Key_P,
        Qt::Key_S, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9,
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Space, Qt::Key_F1,
        Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
        Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Comma,
    };
    return keys[Pick(int(std::size(keys)))];
}
Qt::KeyboardModifiers RandomModifiers()
{
    switch (Pick(10)) {
    case 0: case 1: return Qt::ShiftModifier;
    case 2: case 3: return Qt::ControlModifier;
    case 4: return Qt::AltModifier;
    case 5: return Qt::ControlModifier | Qt::ShiftModifier;
    default: return Qt::NoModifier;
    }
}
std::string KeyName(int key, Qt::KeyboardModifiers mods)
{
    return QKeySequence(QKeyCombination(mods, Qt::Key(key))).toString().toStdString();
}

// A key posted to the widget: the answerer's actions run from the event loop, never inside
// its own timer's handler (a timer does not fire again while its handler runs, so a modal
// that an action opened there would never be answered).
void PostKey(QWidget* target, int key)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString()));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString()));
}
void Later(QObject* object, const char* method) { QMetaObject::invokeMethod(object, method, Qt::QueuedConnection); }

// Answers every modal at once: a few random keys into it, then (mostly) Cancel. A message box
// gets one of its buttons; print and file dialogs are always cancelled, so no output leaves
// the scratch directory. A popup menu that a nested loop shows is closed or chosen from.
class Answerer : public QObject {
public:
    Answerer()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll()
    {
        if (QDateTime::currentMSecsSinceEpoch() < quietUntil_) return;
        quietUntil_ = QDateTime::currentMSecsSinceEpoch() + 20;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (popup != popup_) {
                popup_ = popup;
                popupTicks_ = 0;
            }
            if (++popupTicks_ > 3) {
                const bool choose = Chance(30);
                Note(std::string("popup: ") + (choose ? "Down Enter" : "Esc"));
                if (choose) {
                    PostKey(popup, Qt::Key_Down);
                    PostKey(popup, Qt::Key_Return);
                } else {
                    PostKey(popup, Qt::Key_Escape);
                }
                popupTicks_ = -10;
            }
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal != modal_) {
                modal_ = modal;
                keys_ = Pick(5);
                Note(std::string("modal: ") + modal->metaObject()->className() + " \"" +
                     modal->windowTitle().toStdString() + "\"");
            }
            Answer(*modal);
        }
    }
    void Answer(QWidget& modal)
    {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (qobject_cast<QFileDialog*>(&modal) || qobject_cast<QAbstractPrintDialog*>(&modal) ||
            qobject_cast<QPageSetupDialog*>(&modal)) {
            Note("  cancelled");
            Later(&modal, dialog ? "reject" : "close");
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons[Pick(int(buttons.size()))];
                Note("  button " + button->text().toStdString());
                Later(button, "click");
            } else {
                Later(box, "reject");
            }
            return;
        }
        if (keys_ > 0) {
            --keys_;
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !modal.isAncestorOf(focus)) focus = &modal;
            static const int keys[] = {Qt::Key_A, Qt::Key_7, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down,
                                       Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Right, Qt::Key_Z, Qt::Key_0};
            const int key = keys[Pick(int(std::size(keys)))];
            Note("  key " + KeyName(key, Qt::NoModifier) + " into " + focus->metaObject()->className());
            PostKey(focus, key);
            return;
        }
        if (Chance(25)) {
            QPushButton* ok = nullptr;
            for (QDialogButtonBox* buttons : modal.findChildren<QDialogButtonBox*>()) {
                if (QPushButton* b = buttons->button(QDialogButtonBox::Ok)) ok = b;
            }
            if (ok && ok->isEnabled()) {
                Note("  OK");
                Later(ok, "click");
            } else {
                Note("  Enter");
                PostKey(&modal, Qt::Key_Return);
            }
            // A dialog that refuses what is filled in stays open; the next polls cancel it.
            quietUntil_ = QDateTime::currentMSecsSinceEpoch() + 60;
            return;
        }
        Note("  Esc");
        Later(&modal, dialog ? "reject" : "close");
        quietUntil_ = QDateTime::currentMSecsSinceEpoch() + 60;
    }

    QTimer timer_;
    qint64 quietUntil_ = 0;
    QPointer<QWidget> modal_;
    QPointer<QWidget> popup_;
    int popupTicks_ = 0;
    int keys_ = 0;
};

// One run of the program: the state, the application and its frame, as the program makes them.
struct Session {
    explicit Session(SoakUi& ui) : state(ui), app(state)
    {
        state.UserStockFile = (scratch / "data/tabulon/LBSPECS.DAT").string();
        state.InstalledStockFile = std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT";
        TStartupOptions startup;
        startup.StartDir = work.string();
        startup.WorkDir = workDir.IsValid() ? workDir.Path() : std::string();
        startup.Splash = false;
        startup.LayoutPath = (work / "ADDRESS.LOF").string();
        if (app.Start(startup) != 0) Finding("the program did not start");
    }
    ScratchDirectory workDir{ScratchPurpose::WorkFiles};
    TProgramState state;
    TLabelApp app;
};

const uint16_t kCommands[] = {
    cmActualSize, cmZoomRect, cmZoomIn, cmZoomOut, cmFitInWindow, cmFonts, cmRedraw, cmGrid,
    cmScreenColor, cmCut, cmCopy, cmPaste, cmClear, cmBringToFront, cmSendToBack, cmFlipVertical,
    cmFlipHorizontal, cmScale, cmSelectAll, cmAlignLeft, cmAlignCenter, cmAlignRight, cmAlignTop,
    cmAlignMiddle, cmAlignBottom, cmHelpIndex, cmAbout, cmOpen, cmSave, cmNew, cmPrint,
    cmPrintSetup, cmSaveAs, cmClose, cmPrintAlignmentPage, cmPrinterOffset, cmRecentLayout1,
    cmRecentLayout2, cmExportDatabase, cmImportDataFile, cmPrintPreview, cmMergeDataFile,
    cmUseBuiltInDatabase, cmLabelTypes, cmMeasure, cmSelectTool, cmTextTool, cmFreehandTool,
    cmParabolaTool, cmLineTool, cmRectangleTool, cmEllipseTool, cmPolygonTool, cmUndo,
    cmColorPalette, cmRedo, cmCircleTool, cmRoundRectTool, cmSquareTool, cmArcTool, cmHVLineTool,
    cmPlaceClipart, cmDbFieldTool, cmTopOfRecord, cmPrevRecord, cmNextRecord, cmEndOfRecord,
    cmClearRecord, cmAddRecord, cmUpdateRecord, cmDeleteRecord, cmFindRecords, cmSortDatabase,
    cmGotoRecord, cmFirstPage, cmPreviousPage, cmNextPage, cmLastPage, cmBarCodeTool,
    cmSerialTextTool, cmFastAddress, cmDuplicateLabel, cmArrangeIcons, cmTile, cmCascade,
    cmCloseAll, cmExit,
};

// A command as a menu item carries it out: only when the shown menu holds it enabled.
void MenuCommand(TLabelFrame& frame)
{
    const uint16_t command = kCommands[Pick(int(std::size(kCommands)))];
    frame.ShowCommandStates();
    QAction* action = frame.MenuAction(frame.ShownMenu(), command);
    if (!action || !action->isEnabled() || !action->isVisible()) return;
    Note("menu " + std::to_string(command) + " " + action->text().toStdString());
    action->trigger();
}

QWidget* RandomChildWidget(TLabelFrame& frame)
{
    std::vector<QWidget*> windows;
    for (QMdiSubWindow* w : frame.MdiArea().subWindowList()) {
        if (w->isVisible() && w->widget()) windows.push_back(w);
    }
    if (windows.empty() || Chance(5)) return &frame;
    return windows[Pick(int(windows.size()))];
}

void MouseGesture(TLabelFrame& frame)
{
    QWidget* window = RandomChildWidget(frame);
    const QRect r = window->rect();
    if (r.width() < 2 || r.height() < 2) return;
    const QPoint at(Pick(r.width()), Pick(r.height()));
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    const QPoint local = target->mapFrom(window, at);
    const QPoint to = local + QPoint(Pick(161) - 80, Pick(161) - 80);
    const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers mods = Chance(80) ? Qt::NoModifier : RandomModifiers();
    const std::string where = std::string(target->metaObject()->className()) + " (" +
                              std::to_string(local.x()) + "," + std::to_string(local.y()) + ")";
    QPointer<QWidget> guard(target);
    switch (Pick(5)) {
    case 0:
        Note("click " + where);
        QTest::mouseClick(target, button, mods, local);
        break;
    case 1:
        Note("double click " + where);
        QTest::mouseDClick(target, button, mods, local);
        break;
    case 2:
    case 3: {
        Note("drag " + where + " by " + std::to_string(to.x() - local.x()) + "," + std::to_string(to.y() - local.y()));
        QTest::mousePress(target, button, mods, local);
        for (int i = 1; i <= 3 && guard; ++i) QTest::mouseMove(target, local + (to - local) * i / 3);
        if (guard) QTest::mouseRelease(target, button, mods, to);
        break;
    }
    default: {
        const int delta = Chance(50) ? 120 : -120;
        Note("wheel " + std::to_string(delta) + " " + where);
        QWheelEvent wheel(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        break;
    }
    }
}

void KeyStroke(TLabelFrame& frame)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || !target->isVisible()) target = &frame;
    int key = RandomKey();
    Qt::KeyboardModifiers mods = RandomModifiers();
    // A menu accelerator now and then: Alt and a menu title's letter.
    if (Chance(8)) {
        static const int titles[] = {Qt::Key_F, Qt::Key_E, Qt::Key_V, Qt::Key_O, Qt::Key_D, Qt::Key_W, Qt::Key_H, Qt::Key_T};
        key = titles[Pick(int(std::size(titles)))];
        mods = Qt::AltModifier;
    }
    Note("key " + KeyName(key, mods) + " into " + target->metaObject()->className());
    QTest::keyClick(target, Qt::Key(key), mods);
}

void ActivateWindow(TLabelFrame& frame)
{
    const QList<QMdiSubWindow*> windows = frame.MdiArea().subWindowList();
    if (windows.isEmpty()) return;
    QMdiSubWindow* w = windows[Pick(int(windows.size()))];
    Note("activate " + w->windowTitle().toStdString());
    frame.MdiArea().setActiveSubWindow(w);
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The settings record's view window (nine reals at offset 56) is left out: the loader derives
// its scale again from the window, which may differ in the last digit of the stored real.
bool SameApartFromViewWindow(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i >= 56 && i < 56 + 9 * 6) continue;
        if (a[i] != b[i]) return false;
    }
    return true;
}

// Every layout file in the work directory that changed since the last look loads again with
// the program's own loader and writes itself back byte for byte.
std::map<fs::path, std::pair<fs::file_time_type, uintmax_t>> seenLayouts;
void CheckSavedLayouts()
{
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(work, ec)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (ext != ".LOF" || !entry.is_regular_file(ec)) continue;
        const auto stamp = std::make_pair(entry.last_write_time(ec), entry.file_size(ec));
        auto& seen = seenLayouts[entry.path()];
        if (seen == stamp) continue;
        seen = stamp;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ScriptedUi ui;
        std::string said;
        ui.unscripted = [&](const std::string& q) { said += q + "; "; };
        TProgramState loaded(ui);
        ResetPageView(loaded.Document, loaded.PageWidth, loaded.PageHeight);
        if (!LoadLayoutFromBytes(loaded, bytes, entry.path().string()) || !said.empty()) {
            Finding("the saved layout " + entry.path().string() + " does not load again: " + said);
        } else if (!SameApartFromViewWindow(SerializeLayout(loaded.Settings, loaded.Document), bytes)) {
            Finding("the saved layout " + entry.path().string() + " does not write itself back the same");
            const fs::path kept = scratch / ("unstable-" + std::to_string(step) + ".LOF");
            std::ofstream(kept, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        } else {
            Note("saved layout loads again: " + entry.path().filename().string());
        }
    }
}

// The preview shows what prints: its picture is the page composed afresh now.
void CheckPreview(TLabelFrame& frame, TProgramState& state)
{
    TMdiChild* preview = frame.PreviewWindow();
    // A preview that cannot be seen draws nothing until it shows (by design).
    if (!preview || !preview->isVisible() || preview->isMinimized() || frame.isMinimized()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    auto* view = qobject_cast<TPageView*>(preview->widget());
    if (!view) return;
    Settle();
    // What the window shows: a paint that was due has happened.
    view->viewport()->repaint();
    const QSize size = view->viewport()->size();
    if (size.isEmpty() || view->Picture().size() != size) return;
    QImage fresh(size, QImage::Format_RGB32);
    QtSurface surface(fresh);
    // The records as printing takes them: the merge's data file or the work files, with the
    // copies of a copies field.
    TDocumentRecords records(state);
    TLabelRecords labels(state.Document, records.Source());
    PaintPreview(surface, state, labels.Source(), {0, 0, size.width(), size.height()}, view->Pan());
    if (view->Picture() != fresh) {
        Finding("the preview differs from the page composed afresh");
        view->Picture().save(QString::fromStdString((scratch / ("preview-" + std::to_string(step) + ".png")).string()));
        fresh.save(QString::fromStdString((scratch / ("fresh-" + std::to_string(step) + ".png")).string()));
    } else {
        Note("preview checked");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // monkey_soak --again FILE: the layout as its loader reads it and writes it back, to FILE.again.
    if (argc == 3 && std::string(argv[1]) == "--again") {
        std::ifstream in(argv[2], std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ScriptedUi ui;
        TProgramState loaded(ui);
        ResetPageView(loaded.Document, loaded.PageWidth, loaded.PageHeight);
        if (!LoadLayoutFromBytes(loaded, bytes, argv[2])) return 1;
        const std::vector<uint8_t> again = SerializeLayout(loaded.Settings, loaded.Document);
        std::ofstream(std::string(argv[2]) + ".again", std::ios::binary).write(reinterpret_cast<const char*>(again.data()), std::streamsize(again.size()));
        return again == bytes ? 0 : 3;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: monkey_soak SECONDS SEED SCRATCH_DIR\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const unsigned seed = unsigned(std::strtoul(argv[2], nullptr, 10));
    scratch = fs::absolute(argv[3]);
    const long maxSteps = std::getenv("MONKEY_STEPS") ? std::atol(std::getenv("MONKEY_STEPS")) : -1;
    const int hangSeconds = std::getenv("MONKEY_HANG_SECONDS") ? std::atoi(std::getenv("MONKEY_HANG_SECONDS")) : 60;
    std::fprintf(stderr, "monkey soak: seed %u, %d seconds, scratch %s\n", seed, seconds, scratch.c_str());
    rng.seed(seed);
    if (!std::getenv("MONKEY_NO_CRASH_HANDLER")) {
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnCrash);
    }

    work = scratch / "work";
    fs::create_directories(work);
    fs::create_directories(scratch / "config");
    fs::create_directories(scratch / "data");
    for (const char* ext : {".LOF", ".LDB", ".LBG"}) {
        fs::copy_file(std::string(TABULON_DATA_DIR) + "/examples/ADDRESS" + ext,
                      work / (std::string("ADDRESS") + ext), fs::copy_options::overwrite_existing);
    }
    {
        std::ofstream csv(work / "people.csv");
        csv << "NAME,STREET,CITY\nAda Byron,1 Loop Lane,London\nAlan Turing,2 Tape Road,Wilmslow\n";
    }
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tabulon-soak"));
    QApplication::setApplicationName(QStringLiteral("tabulon-soak"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The watchdog: the main loop must make a step within hangSeconds, whatever opens.
    lastProgressMs = NowMs();
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (NowMs() - lastProgressMs > hangSeconds * 1000LL) {
                std::fprintf(stderr, "FINDING at step %ld: no progress for %d seconds (seed %u)\n", step.load(),
                             hangSeconds, seed);
                DumpRecent();
                std::abort();
            }
        }
    });

    SoakUi ui;
    InstallDialogs(ui);
    Answerer answerer;
    auto session = std::make_unique<Session>(ui);
    Settle();

    const auto end = Clock::now() + std::chrono::seconds(seconds);
    int sessions = 1;
    while (maxSteps < 0 ? Clock::now() < end : step < maxSteps) {
        ++step;
        lastProgressMs = NowMs();
        TLabelFrame* frame = session->app.Frame();
        if (!frame || !frame->isVisible()) {
            // Exit was agreed to: the program ends, and the soak starts it again.
            Note("the frame closed; starting again");
            session.reset();
            // What the ended run left open goes with it, as when the program ends: no window
            // outlives the state it shows.
            std::vector<QPointer<QWidget>> left;
            for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
            for (const QPointer<QWidget>& w : left) delete w.data();
            Settle();
            session = std::make_unique<Session>(ui);
            Settle();
            ++sessions;
            continue;
        }
        const int what = Pick(100);
        if (what < 40) {
            KeyStroke(*frame);
        } else if (what < 72) {
            MouseGesture(*frame);
        } else if (what < 95) {
            MenuCommand(*frame);
        } else {
            ActivateWindow(*frame);
        }
        QApplication::processEvents();
        CheckSavedLayouts();
        if (step % 100 == 0 && session->app.Frame()) CheckPreview(*session->app.Frame(), session->state);
    }
    Settle();
    if (session->app.Frame()) CheckPreview(*session->app.Frame(), session->state);
    CheckSavedLayouts();
    done = true;
    watchdog.join();
    session.reset();
    std::fprintf(stderr, "monkey soak: seed %u, %ld steps, %d program starts, %d findings\n", seed, step.load(),
                 sessions, findings);
    return findings == 0 ? 0 : 1;
}
