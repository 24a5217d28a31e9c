#pragma once
// The UI services of the desktop program: message boxes, file, colour and font dialogs, the
// text console, and the object and database dialogs the windows' own files build.
#include <array>
#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "app/desktop/qt_ui/text_console.h"
#include "core/ui/ui_services.h"

namespace tabulon::desktop {

class TQtUiServices : public UiServices {
public:
    explicit TQtUiServices(QWidget* dialogParent);

    // The dialogs other files build plug in here; each runs modal over the parent it is
    // given. Without a plug the dialogs of app/desktop/dialogs run; an object dialog that is
    // not plugged in says so and answers Cancel.
    struct Dialogs {
        std::function<bool(QWidget*, std::string&, IntPoint)> editText;
        std::function<bool(QWidget*, std::string&, uint8_t&, IntPoint)> editTextAndOptions;
        std::function<bool(QWidget*, TBarCodeParams&, uint8_t&, IntPoint)> editBarCode;
        std::function<bool(QWidget*, TObjectStyle&)> editPalette;
        std::function<bool(QWidget*, TLocateForm&, const std::vector<std::string>&)> editLocate;
        std::function<bool(QWidget*, TSortForm&, const std::vector<std::string>&, int)> editSort;
        std::function<bool(QWidget*, std::string&)> editGotoRecord;
        std::function<bool(QWidget*, TTextImportOptions&)> editTextImportOptions;
        std::function<bool(QWidget*, TSerialTextParams&, IntPoint)> editSerialText;
        std::function<bool(QWidget*, TDbFieldParams&, IntPoint)> editDbField;
        std::function<bool(QWidget*, std::string&)> editScale;
        std::function<bool(QWidget*, TGridBoxData&)> editGrid;
        std::function<bool(QWidget*, TMergeMapForm&)> editMergeMap;
    };
    Dialogs dialogs;

    QWidget* DialogParent() const { return parent_; }
    void SetDialogParent(QWidget* parent) { parent_ = parent; }
    const TTextConsole& Console() const { return console_; }

    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override;
    void ConsoleLine(std::string_view line) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;
    bool EditTextImportOptions(TTextImportOptions& options) override;
    bool ChooseFont(LogFont& font, TColorRef& color) override;
    bool ChooseColor(TColorRef& color) override;
    bool EditText(std::string& text, IntPoint at) override;
    bool EditTextAndOptions(std::string& text, uint8_t& options, IntPoint at) override;
    bool EditBarCode(TBarCodeParams& params, uint8_t& symbology, IntPoint at) override;
    bool EditPalette(TObjectStyle& style) override;
    bool EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames) override;
    bool EditSort(TSortForm& form, const std::vector<std::string>& keyChoices, int filledLists) override;
    bool EditGotoRecord(std::string& text) override;
    bool EditMergeMap(TMergeMapForm& form) override;
    std::unique_ptr<WorkProgress> StartWorkProgress(std::string_view text) override;
    bool EditSerialText(TSerialTextParams& params, IntPoint at) override;
    bool EditDbField(TDbFieldParams& params, IntPoint at) override;
    bool EditScale(std::string& text) override;
    bool EditGrid(TGridBoxData& data) override;

    // The colour dialog's custom colours, kept from one use to the next.
    const std::array<TColorRef, 16>& CustomColours() const { return customColours_; }

private:
    MbResult Ask(std::string_view text, std::string_view caption, MbButtons buttons, MbIcon icon,
                 MbResult defaultButton);
    bool NotAvailable();

    QPointer<QWidget> parent_;
    TTextConsole console_;
    std::array<TColorRef, 16> customColours_;
};

} // namespace tabulon::desktop
