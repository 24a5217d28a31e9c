/*
 * Answers the program's requests for message boxes, file, font and colour choices, editors and
 * progress with Qt dialogs placed over parent_. An editor request goes first to its slot in
 * dialogs; if that is empty, a built-in dialog runs or NotAvailable tells the user and returns
 * false. The message boxes, including the file prompts, pass through Ask. The custom colours are
 * the state ChooseColor carries from one call to the next.
 */
#include "app/desktop/qt_ui/qt_ui_services.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/desktop/dialogs/goto_record_dialog.h"
#include "app/desktop/dialogs/locate_dialog.h"
#include "app/desktop/dialogs/merge_map_dialog.h"
#include "app/desktop/dialogs/sort_dialog.h"
#include "app/desktop/dialogs/text_import_options_dialog.h"
#include "app/desktop/qt_ui/font_dialog.h"
#include "app/desktop/qt_ui/progress_dialog.h"
#include "core/base/translation.h"
#include "core/ui/file_dialog_rules.h"
#include "core/ui/message_rules.h"
#include "qt/surface/qt_colour.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QMessageBox::Icon BoxIcon(MbIcon icon)
{
    switch (icon) {
    case MbIcon::Information: return QMessageBox::Information;
    case MbIcon::Question: return QMessageBox::Question;
    case MbIcon::Warning: return QMessageBox::Warning;
    case MbIcon::Stop: return QMessageBox::Critical;
    // None leaves the switch and shares the final return with values outside the enum.
    case MbIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MbButtons buttons)
{
    switch (buttons) {
    case MbButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MbButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MbButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MbButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    // Ok leaves the switch too, so an unexpected value still gives a box with a button to close
    // it.
    case MbButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton BoxButton(MbResult r)
{
    switch (r) {
    case MbResult::Ok: return QMessageBox::Ok;
    case MbResult::Cancel: return QMessageBox::Cancel;
    case MbResult::Abort: return QMessageBox::Abort;
    case MbResult::Retry: return QMessageBox::Retry;
    case MbResult::Ignore: return QMessageBox::Ignore;
    case MbResult::Yes: return QMessageBox::Yes;
    case MbResult::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Each button's text with its access key, so Alt+Y answers Yes as a click would. The
// platform's own texts leave some without one (OK, Cancel, Retry).
QString ButtonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return UiText("MessageBox", "&OK");
    case QMessageBox::Cancel: return UiText("MessageBox", "&Cancel");
    case QMessageBox::Yes: return UiText("MessageBox", "&Yes");
    case QMessageBox::No: return UiText("MessageBox", "&No");
    case QMessageBox::Retry: return UiText("MessageBox", "&Retry");
    case QMessageBox::Ignore: return UiText("MessageBox", "&Ignore");
    case QMessageBox::Abort: return UiText("MessageBox", "&Abort");
    // Empty text tells Ask to keep the label Qt gave the button.
    default: return {};
    }
}

// exec() returns a plain int; the button set matters only when that int is none of the seven
// buttons listed here.
MbResult Answer(int button, MbButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MbResult::Ok;
    case QMessageBox::Cancel: return MbResult::Cancel;
    case QMessageBox::Abort: return MbResult::Abort;
    case QMessageBox::Retry: return MbResult::Retry;
    case QMessageBox::Ignore: return MbResult::Ignore;
    case QMessageBox::Yes: return MbResult::Yes;
    case QMessageBox::No: return MbResult::No;
    default: break;
    }
    // Closed without a button: the answer Escape would give.
    switch (buttons) {
    case MbButtons::Ok: return MbResult::Ok;
    case MbButtons::YesNo: return MbResult::No;
    // OkCancel, YesNoCancel and RetryCancel each have a Cancel to fall back on; YesNo has none and
    // so answers No above.
    default: return MbResult::Cancel;
    }
}

QStringList NameFilters(const std::string& filter)
{
    QStringList out;
    for (const FileFilter& f : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : f.Patterns) patterns << Q(p);
        // Qt expects one string per filter with its patterns in brackets, separated by spaces:
        // "Text" with *.txt and *.csv becomes "Text (*.txt *.csv)".
        out << Q(f.Description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}
} // namespace

TQtUiServices::TQtUiServices(QWidget* dialogParent) : parent_(dialogParent), console_(dialogParent)
{
    // The 16 custom colours start white and are replaced after each run of the colour dialog.
    customColours_.fill(RGB(255, 255, 255));
}

MbResult TQtUiServices::MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                                   MbIcon icon)
{
    // The default button follows from the text and the button set; callers that need a particular
    // one use Ask.
    return Ask(text, caption, buttons, icon, DefaultButton(text, buttons));
}

MbResult TQtUiServices::Ask(std::string_view text, std::string_view caption, MbButtons buttons, MbIcon icon,
                            MbResult defaultButton)
{
    QMessageBox box(BoxIcon(icon), Q(caption), Q(DisplayText(text)), BoxButtons(buttons), parent_);
    // Keeps Qt from reading a text with angle brackets, in a file name for instance, as markup.
    box.setTextFormat(Qt::PlainText);
    for (QAbstractButton* button : box.buttons()) {
        const QString text = ButtonText(box.standardButton(button));
        if (!text.isEmpty()) button->setText(text);
    }
    // The button must already be in the box, which the constructor's button set sees to.
    box.setDefaultButton(BoxButton(defaultButton));
    return Answer(box.exec(), buttons);
}

void TQtUiServices::ConsoleLine(std::string_view line) { console_.Line(line); }

namespace {

QString DialogTitle(const FileDialogRequest& request)
{
    if (!request.title.empty()) return Q(request.title);
    return request.save ? UiText("FileDialog", "Save As") : UiText("FileDialog", "Open");
}

// The dialog's filters, its folder and the name it starts with, as the request says.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setObjectName(request.save ? QStringLiteral("SaveFileDialog") : QStringLiteral("OpenFileDialog"));
    // ReadOnly: a label program has no business deleting or renaming what the user points
    // at; Qt's dialog would otherwise delete a folder and all it holds on Delete + Yes. Qt
    // greys "New Folder" with them (and a new folder could not be named in a read-only
    // list), which Save As can spare: the folder is made outside the program.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails | QFileDialog::ReadOnly);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, and so does opening unless the request
    // insists on an existing file.
    dialog.setFileMode(!request.save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: with three filters, 0 picks the first and 9 the third. The
        // emptiness test above matters here, since std::clamp needs an upper bound of at least 1.
        dialog.selectNameFilter(filters.value(std::clamp(request.filterIndex, 1, int(filters.size())) - 1));
    }
    if (!request.initialName.empty()) {
        const QFileInfo initial(Q(request.initialName));
        // QFileInfo gives "." as the path of a bare file name; the dialog then keeps the folder it
        // would open in anyway.
        if (initial.path() != QStringLiteral(".")) dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
}

} // namespace

std::vector<std::string> TQtUiServices::ChooseFiles(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_, DialogTitle(request));
    FileDialogRequest open = request;
    // Works on a copy so that several files are chosen in an open dialog even if the request says
    // save; the title still follows the original request.
    open.save = false;
    SetUpFileDialog(dialog, open);
    // Must follow SetUpFileDialog, which sets a mode for a single file.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    std::vector<std::string> paths;
    // Cancel gives an empty list.
    if (dialog.exec() != QDialog::Accepted) return paths;
    for (const QString& file : dialog.selectedFiles()) paths.push_back(file.toStdString());
    return paths;
}

std::optional<std::string> TQtUiServices::ChooseFile(const FileDialogRequest& request)
{
    const QString title = DialogTitle(request);
    QFileDialog dialog(parent_, title);
    SetUpFileDialog(dialog, request);
    // Each continue shows the same dialog object again, so a refused prompt brings the user back
    // to the choice instead of ending it. Cancel in the file dialog is the way out without a path.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // The extension is settled first, so the checks and prompts below concern the same path
        // that is returned.
        const std::string path =
            WithDefaultExtension(dialog.selectedFiles().constFirst().toStdString(), request.defaultExtension);
        const QFileInfo chosen(Q(path));
        // Qt's own overwrite question is switched off in SetUpFileDialog, so this is the one the
        // user sees. Its default is No, so a stray Enter does not agree to overwrite.
        if (request.save && request.overwritePrompt && chosen.exists()) {
            if (Ask(OverwritePromptText(path), title.toStdString(), MbButtons::YesNo, MbIcon::Warning,
                    MbResult::No) != MbResult::Yes) {
                continue;
            }
        }
        // Applies to a missing file and the overwrite question to an existing one, so one choice
        // does not bring up both. Yes is the default here, as nothing is lost by creating.
        if (request.createPrompt && !chosen.exists()) {
            if (Ask(CreatePromptText(path), title.toStdString(), MbButtons::YesNo, MbIcon::Question,
                    MbResult::Yes) != MbResult::Yes) {
                continue;
            }
        }
        // A missing folder reopens the dialog without a message.
        if (request.pathMustExist && !chosen.absoluteDir().exists()) continue;
        return path;
    }
}

bool TQtUiServices::EditTextImportOptions(TTextImportOptions& options)
{
    // A filled slot takes precedence over the built-in dialog.
    if (dialogs.editTextImportOptions) return dialogs.editTextImportOptions(parent_, options);
    return RunTextImportOptionsDialog(options, *this, parent_);
}

bool TQtUiServices::ChooseFont(LogFont& font, TColorRef& color)
{
    TFontDialog dialog(font, color, parent_);
    // Cancel returns before either argument is written, so the caller's font and colour stay as
    // they were.
    if (dialog.exec() != QDialog::Accepted) return false;
    font = dialog.Font();
    color = dialog.Color();
    return true;
}

bool TQtUiServices::ChooseColor(TColorRef& color)
{
    QColorDialog dialog(QColorFromColorRef(color), parent_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // QColorDialog keeps its custom colours in one store for the whole application, so this
    // object's set is loaded before the dialog runs and read back afterwards.
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColorFromColorRef(customColours_[size_t(i)]));
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Read back before the test for Cancel, so custom colours the user defined are kept even when
    // no colour is chosen.
    for (int i = 0; i < 16; ++i) customColours_[size_t(i)] = ColorRefFromQRgb(QColorDialog::customColor(i).rgb());
    if (!ok) return false;
    color = ColorRefFromQRgb(dialog.selectedColor().rgb());
    return true;
}

// Returns false so that an editor can end with it directly; the caller sees the same result as
// when nothing was edited.
bool TQtUiServices::NotAvailable()
{
    MessageBox(Tr("Messages", "This dialog is not available yet."), "Tabulon", MbButtons::Ok, MbIcon::Information);
    return false;
}

bool TQtUiServices::EditText(std::string& text, IntPoint at)
{
    return dialogs.editText ? dialogs.editText(parent_, text, at) : NotAvailable();
}

bool TQtUiServices::EditTextAndOptions(std::string& text, uint8_t& options, IntPoint at)
{
    // Without a dialog that knows the options the plain text editor is used and options stays
    // untouched; if that slot is empty too, EditText shows the notice.
    if (!dialogs.editTextAndOptions) return EditText(text, at);
    return dialogs.editTextAndOptions(parent_, text, options, at);
}

bool TQtUiServices::EditBarCode(TBarCodeParams& params, uint8_t& symbology, IntPoint at)
{
    // The slot is tested first because calling an empty std::function throws.
    return dialogs.editBarCode ? dialogs.editBarCode(parent_, params, symbology, at) : NotAvailable();
}

bool TQtUiServices::EditSerialText(TSerialTextParams& params, IntPoint at)
{
    return dialogs.editSerialText ? dialogs.editSerialText(parent_, params, at) : NotAvailable();
}

bool TQtUiServices::EditDbField(TDbFieldParams& params, IntPoint at)
{
    return dialogs.editDbField ? dialogs.editDbField(parent_, params, at) : NotAvailable();
}

bool TQtUiServices::EditScale(std::string& text)
{
    return dialogs.editScale ? dialogs.editScale(parent_, text) : NotAvailable();
}

bool TQtUiServices::EditGrid(TGridBoxData& data)
{
    return dialogs.editGrid ? dialogs.editGrid(parent_, data) : NotAvailable();
}

bool TQtUiServices::EditPalette(TObjectStyle& style)
{
    return dialogs.editPalette ? dialogs.editPalette(parent_, style) : NotAvailable();
}

bool TQtUiServices::EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames)
{
    if (dialogs.editLocate) return dialogs.editLocate(parent_, form, fieldNames);
    // The namespace is spelled out because the bare name would find this member function first.
    return desktop::EditLocate(form, fieldNames, parent_);
}

bool TQtUiServices::EditSort(TSortForm& form, const std::vector<std::string>& keyChoices, int filledLists)
{
    if (dialogs.editSort) return dialogs.editSort(parent_, form, keyChoices, filledLists);
    // Qualified for the same reason as in EditLocate.
    return desktop::EditSort(form, keyChoices, filledLists, parent_);
}

std::unique_ptr<WorkProgress> TQtUiServices::StartWorkProgress(std::string_view text)
{
    // Creates the progress object without showing anything; its dialog is built at the first
    // reported step. The text is copied into a QString, so the view need not outlive this call,
    // but parent_ must still exist when that step comes.
    return std::make_unique<TProgressDialog>(parent_, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool TQtUiServices::EditGotoRecord(std::string& text)
{
    if (dialogs.editGotoRecord) return dialogs.editGotoRecord(parent_, text);
    // The built-in dialog is used until a slot replaces it, so this request never ends in
    // NotAvailable.
    return RunGotoRecordDialog(text, parent_);
}

bool TQtUiServices::EditMergeMap(TMergeMapForm& form)
{
    if (dialogs.editMergeMap) return dialogs.editMergeMap(parent_, form);
    return RunMergeMapDialog(form, parent_);
}

} // namespace tabulon::desktop
