#pragma once
// The command line's answers to the core's questions: there are no dialogs, so every message
// box takes its first button (OK or Yes), every file dialog and every object or database
// dialog is cancelled; the texts of the message boxes and the console lines go to stderr, one
// a line after "tabulon: ".
#include <cstdio>
#include <string_view>

#include "core/ui/message_rules.h"
#include "core/ui/ui_services.h"

namespace tabulon::cli {

class StderrUi : public UiServices {
public:
    MbResult MessageBox(std::string_view text, std::string_view, MbButtons buttons, MbIcon) override
    {
        std::fprintf(stderr, "tabulon: %.*s\n", int(text.size()), text.data());
        return FirstButton(buttons);
    }
    void ConsoleLine(std::string_view line) override
    {
        std::fprintf(stderr, "tabulon: %.*s\n", int(line.size()), line.data());
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
    std::vector<std::string> ChooseFiles(const FileDialogRequest&) override { return {}; }
    bool EditTextImportOptions(TTextImportOptions&) override { return false; }
    bool ChooseFont(LogFont&, TColorRef&) override { return false; }
    bool ChooseColor(TColorRef&) override { return false; }
    bool EditText(std::string&, IntPoint) override { return false; }
    bool EditBarCode(TBarCodeParams&, uint8_t&, IntPoint) override { return false; }
    bool EditPalette(TObjectStyle&) override { return false; }
    bool EditSerialText(TSerialTextParams&, IntPoint) override { return false; }
    bool EditDbField(TDbFieldParams&, IntPoint) override { return false; }
    bool EditScale(std::string&) override { return false; }
    bool EditGrid(TGridBoxData&) override { return false; }
    bool EditLocate(TLocateForm&, const std::vector<std::string>&) override { return false; }
    bool EditSort(TSortForm&, const std::vector<std::string>&, int) override { return false; }
    bool EditGotoRecord(std::string&) override { return false; }
    bool EditMergeMap(TMergeMapForm&) override { return false; }
    std::unique_ptr<WorkProgress> StartWorkProgress(std::string_view) override
    {
        return std::make_unique<SilentProgress>();
    }
};

} // namespace tabulon::cli
