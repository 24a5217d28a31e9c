#pragma once
// A UiServices that answers from a script and keeps a log of everything it was asked, for
// tests and for the headless command line (which scripts "OK" to every question).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/database/locate_criteria.h"
#include "core/database/sort_database_form.h"
#include "core/database/text_import_options.h"
#include "core/model/log_font.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/ui/ui_services.h"

namespace tabulon {

class ScriptedUi : public UiServices {
public:
    struct Message {
        std::string text;
        std::string caption;
        MbButtons buttons;
        MbIcon icon;
        MbResult answer;
    };

    // Strict mode: when set, every question the script does not answer is told to it with a
    // description of the question (a test fails there), and then answered as below.
    std::function<void(const std::string& question)> unscripted;
    // Whether strict mode counts an unscripted notice (a message box with OK alone, which
    // asks nothing) as well.
    bool strictAboutNotices = true;

    // Answers given in order; when the script runs out, a message box gets its first button
    // (OK or Yes) and a file dialog is cancelled.
    std::deque<MbResult> answers;
    std::deque<std::optional<std::string>> files;
    // The dialogs of several files: the paths chosen, nothing for Cancel. While none is
    // scripted, such a dialog takes its one file (or Cancel) from files.
    std::deque<std::optional<std::vector<std::string>>> fileSets;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> console;

    // The "Text File Options" dialog: the record on OK, nothing for Cancel; Cancel when the
    // script has run out. Each request is logged with the record it was opened on.
    std::deque<std::optional<TTextImportOptions>> textImportOptions;
    std::vector<TTextImportOptions> textImportRequests;

    // The object dialogs: each answer is the dialog's result on OK, nothing for Cancel; when
    // the script runs out the dialog is cancelled. Each request is logged with what the
    // dialog was opened on.
    struct FontChoice {
        LogFont font;
        TColorRef color = 0;
    };
    struct BarCodeChoice {
        TBarCodeParams params;
        uint8_t symbology = 0;
    };
    struct TextRequest {
        std::string text;
        IntPoint at;
    };
    struct BarCodeRequest {
        TBarCodeParams params;
        uint8_t symbology = 0;
        IntPoint at;
    };
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<TColorRef>> colors;
    std::deque<std::optional<std::string>> texts;
    // The "Shrink to fit" answers of "TEXTEDIT" asked with its options, one per OK; none
    // left keeps the options as they were.
    std::deque<uint8_t> textOptions;
    std::deque<std::optional<BarCodeChoice>> barCodes;
    // The style as the palette leaves it, and whether it was closed with OK.
    struct PaletteChoice {
        TObjectStyle style;
        bool ok = true;
    };
    std::deque<PaletteChoice> palettes;

    // The serial text, database field, scale, grid and colour dialogs, answered the same way.
    struct SerialTextRequest {
        TSerialTextParams params;
        IntPoint at;
    };
    struct DbFieldRequest {
        TDbFieldParams params;
        IntPoint at;
    };
    std::deque<std::optional<TSerialTextParams>> serialTexts;
    std::deque<std::optional<TDbFieldParams>> dbFields;
    std::deque<std::optional<std::string>> scaleTexts;
    std::deque<std::optional<TGridBoxData>> grids;
    std::vector<SerialTextRequest> serialTextRequests;
    std::vector<DbFieldRequest> dbFieldRequests;
    std::vector<std::string> scaleRequests;
    std::vector<TGridBoxData> gridRequests;
    std::vector<TColorRef> colorRequests;

    std::vector<FontChoice> fontRequests;
    std::vector<TextRequest> textRequests;
    std::vector<uint8_t> textOptionRequests;
    std::vector<BarCodeRequest> barCodeRequests;
    std::vector<TObjectStyle> paletteRequests;

    // The database dialogs, answered like the object dialogs: the form (or text) on OK,
    // nothing for Cancel, Cancel when the script has run out.
    struct LocateRequest {
        TLocateForm form;
        std::vector<std::string> fieldNames;
    };
    struct SortRequest {
        TSortForm form;
        std::vector<std::string> keyChoices;
        int filledLists = 0;
    };
    std::deque<std::optional<TLocateForm>> locates;
    std::deque<std::optional<TSortForm>> sorts;
    std::deque<std::optional<std::string>> gotoTexts;
    std::vector<LocateRequest> locateRequests;
    std::vector<SortRequest> sortRequests;
    int gotoRequests = 0;

    // The merge's mapping dialog: the form on OK, nothing for Cancel, Cancel when the
    // script has run out; each request is logged with the form it was opened on.
    std::deque<std::optional<TMergeMapForm>> mergeMaps;
    std::vector<TMergeMapForm> mergeMapRequests;

    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;
    void ConsoleLine(std::string_view line) override;
    bool EditTextImportOptions(TTextImportOptions& options) override;
    bool ChooseFont(LogFont& font, TColorRef& color) override;
    bool ChooseColor(TColorRef& color) override;
    bool EditText(std::string& text, IntPoint at) override;
    bool EditBarCode(TBarCodeParams& params, uint8_t& symbology, IntPoint at) override;
    bool EditPalette(TObjectStyle& style) override;
    bool EditSerialText(TSerialTextParams& params, IntPoint at) override;
    bool EditDbField(TDbFieldParams& params, IntPoint at) override;
    bool EditTextAndOptions(std::string& text, uint8_t& options, IntPoint at) override;
    bool EditScale(std::string& text) override;
    bool EditGrid(TGridBoxData& data) override;
    bool EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames) override;
    bool EditSort(TSortForm& form, const std::vector<std::string>& keyChoices,
                  int filledLists) override;
    bool EditGotoRecord(std::string& text) override;
    bool EditMergeMap(TMergeMapForm& form) override;

    // Long work: each progress is logged with its text and the last step it reported. When
    // stopProgress is set, the user stops the work-th progress (counted from 0) once it
    // reports `at` steps done.
    struct ProgressLog {
        std::string text;
        int64_t done = -1;
        int64_t total = -1;
    };
    struct ProgressStop {
        size_t work = 0;
        int64_t at = 0;
    };
    std::optional<ProgressStop> stopProgress;
    std::vector<ProgressLog> progress;
    std::unique_ptr<WorkProgress> StartWorkProgress(std::string_view text) override;

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> Texts() const;

private:
    void Unscripted(const std::string& question) const
    {
        if (unscripted) unscripted(question);
    }
    template <typename T>
    std::optional<T> NextAnswer(std::deque<std::optional<T>>& script, const char* dialog)
    {
        if (script.empty()) {
            Unscripted(dialog);
            return std::nullopt;
        }
        auto a = std::move(script.front());
        script.pop_front();
        return a;
    }
};

} // namespace tabulon
