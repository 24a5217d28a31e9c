/*
 * Plays the user from queues filled beforehand. A dialog call typically logs its request, takes
 * the front entry of its queue and writes the caller's arguments only if that entry holds a value.
 * An empty queue is reported through Unscripted and then answered with a fallback, mostly Cancel.
 * Progress objects write back into the shared progress log by index, so its entries must stay in
 * place while such an object lives.
 */
#include "core/ui/scripted_ui.h"

namespace tabulon {

MbResult ScriptedUi::MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                                MbIcon icon)
{
    MbResult answer;
    // One queue serves every message box, notices included, so a script needs an entry for each
    // box in the order shown. An entry is returned as it stands, without a check against the
    // buttons.
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    } else {
        if (buttons != MbButtons::Ok || strictAboutNotices) {
            Unscripted("message box \"" + std::string(text) + "\" (" + std::string(caption) + ")");
        }
        switch (buttons) {
        case MbButtons::YesNo:
        case MbButtons::YesNoCancel: answer = MbResult::Yes; break;
        case MbButtons::RetryCancel: answer = MbResult::Retry; break;
        default: answer = MbResult::Ok; break;
        }
    }
    // Logged last because the entry carries the answer; if the unscripted callback throws, this
    // box is missing from the log.
    messages.push_back({std::string(text), std::string(caption), buttons, icon, answer});
    return answer;
}

std::optional<std::string> ScriptedUi::ChooseFile(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (files.empty()) {
        Unscripted("file dialog \"" + request.title + "\"");
        return std::nullopt;
    }
    // An entry without a value is a scripted Cancel: it is used up and not reported as unscripted.
    auto f = files.front();
    files.pop_front();
    return f;
}

std::vector<std::string> ScriptedUi::ChooseFiles(const FileDialogRequest& request)
{
    if (fileSets.empty()) {
        // ChooseFile logs the request itself, so logging it before this branch would record it
        // twice.
        auto one = ChooseFile(request);
        return one ? std::vector<std::string>{*one} : std::vector<std::string>{};
    }
    fileRequests.push_back(request);
    auto chosen = std::move(fileSets.front());
    fileSets.pop_front();
    return chosen ? *chosen : std::vector<std::string>{};
}

void ScriptedUi::ConsoleLine(std::string_view line) { console.emplace_back(line); }

bool ScriptedUi::EditTextImportOptions(TTextImportOptions& options)
{
    textImportRequests.push_back(options);
    // NextAnswer gives nothing both for a scripted Cancel and for an empty queue, but reports only
    // the latter. Either way options stays untouched.
    const auto a = NextAnswer(textImportOptions, "\"Text File Options\"");
    if (!a) return false;
    options = *a;
    return true;
}

bool ScriptedUi::ChooseFont(LogFont& font, TColorRef& color)
{
    fontRequests.push_back({font, color});
    const auto a = NextAnswer(fonts, "font dialog");
    if (!a) return false;
    font = a->font;
    color = a->color;
    return true;
}

bool ScriptedUi::ChooseColor(TColorRef& color)
{
    colorRequests.push_back(color);
    const auto a = NextAnswer(colors, "colour dialog");
    if (!a) return false;
    color = *a;
    return true;
}

bool ScriptedUi::EditText(std::string& text, IntPoint at)
{
    textRequests.push_back({text, at});
    const auto a = NextAnswer(texts, "\"TEXTEDIT\"");
    if (!a) return false;
    // Holds the answer to the dialog's 255 bytes: a scripted text of 300 bytes comes back as its
    // first 255.
    text = a->substr(0, 255);
    return true;
}

bool ScriptedUi::EditTextAndOptions(std::string& text, uint8_t& options, IntPoint at)
{
    textOptionRequests.push_back(options);
    if (!EditText(text, at)) return false;
    // Reached only after OK, so a cancelled dialog does not use up an options entry. An empty
    // queue here is not reported.
    if (!textOptions.empty()) {
        options = textOptions.front();
        textOptions.pop_front();
    }
    return true;
}

bool ScriptedUi::EditBarCode(TBarCodeParams& params, uint8_t& symbology, IntPoint at)
{
    barCodeRequests.push_back({params, symbology, at});
    const auto a = NextAnswer(barCodes, "\"BARCODE\"");
    if (!a) return false;
    params = a->params;
    symbology = a->symbology;
    return true;
}

bool ScriptedUi::EditPalette(TObjectStyle& style)
{
    paletteRequests.push_back(style);
    if (palettes.empty()) {
        Unscripted("palette");
        return false;
    }
    const PaletteChoice a = palettes.front();
    palettes.pop_front();
    // Written before ok is looked at, since the palette changes the style even on Cancel. That is
    // why its entries are not optional and NextAnswer is not used.
    style = a.style;
    return a.ok;
}

bool ScriptedUi::EditSerialText(TSerialTextParams& params, IntPoint at)
{
    serialTextRequests.push_back({params, at});
    const auto a = NextAnswer(serialTexts, "\"STEXT\"");
    if (!a) return false;
    params = *a;
    return true;
}

bool ScriptedUi::EditDbField(TDbFieldParams& params, IntPoint at)
{
    dbFieldRequests.push_back({params, at});
    const auto a = NextAnswer(dbFields, "\"DBFIELD\"");
    if (!a) return false;
    params = *a;
    return true;
}

bool ScriptedUi::EditScale(std::string& text)
{
    scaleRequests.push_back(text);
    const auto a = NextAnswer(scaleTexts, "\"Set Object Scale\"");
    if (!a) return false;
    text = *a;
    return true;
}

bool ScriptedUi::EditGrid(TGridBoxData& data)
{
    gridRequests.push_back(data);
    const auto a = NextAnswer(grids, "\"Grid & Ruler Control\"");
    if (!a) return false;
    data = *a;
    return true;
}

bool ScriptedUi::EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames)
{
    locateRequests.push_back({form, fieldNames});
    const auto a = NextAnswer(locates, "\"DBLOCATE\"");
    if (!a) return false;
    form = *a;
    return true;
}

bool ScriptedUi::EditSort(TSortForm& form, const std::vector<std::string>& keyChoices,
                          int filledLists)
{
    sortRequests.push_back({form, keyChoices, filledLists});
    const auto a = NextAnswer(sorts, "\"DBSORT\"");
    if (!a) return false;
    form = *a;
    return true;
}

bool ScriptedUi::EditMergeMap(TMergeMapForm& form)
{
    mergeMapRequests.push_back(form);
    const auto a = NextAnswer(mergeMaps, "\"Merge from Data File\"");
    if (!a) return false;
    form = *a;
    return true;
}

bool ScriptedUi::EditGotoRecord(std::string& text)
{
    // Only the number of calls is kept; the incoming text is not logged.
    ++gotoRequests;
    const auto a = NextAnswer(gotoTexts, "\"DBGOTO\"");
    if (!a) return false;
    text = *a;
    return true;
}

namespace {

// Holds an index rather than a reference to its log entry, because starting another work grows the
// vector and may move the entries. The ScriptedUi must outlive it.
class ScriptedProgress : public WorkProgress {
public:
    ScriptedProgress(ScriptedUi& ui, size_t entry) : ui_(ui), entry_(entry) {}

protected:
    bool Report(int64_t done, int64_t total) override
    {
        ScriptedUi::ProgressLog& log = ui_.progress[entry_];
        log.done = done;
        log.total = total;
        const auto& stop = ui_.stopProgress;
        // False asks the work to stop. With work 1 and at 5, the second progress gets true at 4
        // done and false from 5 on; the refused step is already in the log.
        return !(stop && stop->work == entry_ && done >= stop->at);
    }

private:
    ScriptedUi& ui_;
    size_t entry_;
};

} // namespace

std::unique_ptr<WorkProgress> ScriptedUi::StartWorkProgress(std::string_view text)
{
    // Only the text is set, so done and total stay -1 until the first report.
    progress.push_back({std::string(text)});
    return std::make_unique<ScriptedProgress>(*this, progress.size() - 1);
}

std::vector<std::string> ScriptedUi::Texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

} // namespace tabulon
