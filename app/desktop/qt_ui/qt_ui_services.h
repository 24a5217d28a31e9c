#pragma once
// The program's questions as Qt dialogs.
#include <QPointer>
#include <QWidget>

#include "core/ui/ui_services.h"

namespace tabulon::desktop {

class TQtUiServices : public UiServices {
public:
    explicit TQtUiServices(QWidget* dialogParent);

    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override;
    void ConsoleLine(std::string_view line) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    bool EditTextImportOptions(TTextImportOptions&) override { return false; }
    bool ChooseFont(LogFont&, TColorRef&) override { return false; }
    bool EditText(std::string&, IntPoint) override { return false; }
    bool EditBarCode(TBarCodeParams&, uint8_t&, IntPoint) override { return false; }
    bool EditPalette(TObjectStyle&) override { return false; }
    bool EditLocate(TLocateForm&, const std::vector<std::string>&) override { return false; }
    bool EditSort(TSortForm&, const std::vector<std::string>&, int) override { return false; }
    bool EditGotoRecord(std::string&) override { return false; }

private:
    QPointer<QWidget> parent_;
};

} // namespace tabulon::desktop
