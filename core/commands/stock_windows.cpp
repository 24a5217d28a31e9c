/*
 * Runs the stock selection window and its customisation window on the program state, asking the
 * user through state.Ui. Edits go straight into the shared stock list; the constructor's copies
 * let Cancel undo them, and changed_ decides whether closing asks about the file. Lines on screen
 * count only the entries the filter keeps, so they are turned into list indexes before ChooseStock
 * is called. The layout window edits the active stock directly and on OK copies it over the entry
 * at StockIndex, which must therefore not move while that window is open.
 */
#include "core/commands/stock_windows.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/base/cp1252.h"
#include "core/base/translation.h"
#include "core/commands/stock_file.h"
#include "core/commands/stock_import_report.h"
#include "core/commands/stock_selection.h"
#include "core/program/program_state.h"
#include "core/stock/stock_fields.h"
#include "core/stock/stock_name_filter.h"

namespace tabulon {

TStockSelection::TStockSelection(TProgramState& state) : state_(state)
{
    BeginStockSelection(state_);
    // Copied after BeginStockSelection, so the index kept for Cancel is one already brought into
    // the list.
    savedList_ = state_.StockList;
    savedIndex_ = state_.StockIndex;
    savedActive_ = state_.ActiveStock;
}

bool TStockSelection::Shown(int32_t index) const
{
    return index >= 0 && size_t(index) < state_.StockList.size() &&
           StockNameMatches(state_.StockList[size_t(index)].Name, filter_);
}

std::vector<std::string> TStockSelection::Lines() const
{
    std::vector<std::string> lines;
    for (const TLabelSpec& s : state_.StockList) {
        if (StockNameMatches(s.Name, filter_)) lines.push_back(s.Name);
    }
    return lines;
}

int32_t TStockSelection::Selected() const { return state_.StockIndex; }

int32_t TStockSelection::SelectedLine() const
{
    if (!Shown(state_.StockIndex)) return -1;
    int32_t line = 0;
    // Counts the shown entries before the chosen one: when the filter keeps entries 1, 4 and 6 and
    // 4 is chosen, only entry 1 precedes it and the line is 1.
    for (int32_t i = 0; i < state_.StockIndex; ++i) line += Shown(i) ? 1 : 0;
    return line;
}

void TStockSelection::Select(int32_t line)
{
    if (line < 0 || customizing_) return;
    for (int32_t i = 0; i < int32_t(state_.StockList.size()); ++i) {
        if (Shown(i) && line-- == 0) {
            ChooseStock(state_, i);
            return;
        }
    }
}

bool TStockSelection::ShowChosen(int32_t from)
{
    if (Shown(state_.StockIndex)) return false;
    const int32_t count = int32_t(state_.StockList.size());
    for (int32_t i = std::max(from, 0); i < count; ++i) {
        if (Shown(i)) return ChooseStock(state_, i);
    }
    // Nothing shows at or after from, so the nearest shown entry before it is taken. min keeps the
    // start inside the list when from equals count, as after deleting the last entry.
    for (int32_t i = std::min(from, count) - 1; i >= 0; --i) {
        if (Shown(i)) return ChooseStock(state_, i);
    }
    return false;
}

bool TStockSelection::SetFilter(std::string_view text)
{
    if (customizing_) return false;
    filterUtf8_ = std::string(text);
    filter_ = Utf8ToCp1252(text);
    return ShowChosen(0);
}

bool TStockSelection::New()
{
    if (state_.StockList.empty() || !CanActOnSelection() || customizing_) return false;
    if (state_.Ui.MessageBox(Tr("Messages", "Add new label definition ?"), Tr("Messages", "Label Setup"), MbButtons::OkCancel) != MbResult::Ok) {
        return false;
    }
    changed_ = true;
    filterUtf8_.clear();
    filter_.clear();
    // Copied out first, since the insert below may move the entries. The copy goes in at
    // StockIndex: with entry 3 chosen it becomes 3 and the original 4, so StockIndex names the
    // copy without being changed.
    TLabelSpec copy = state_.StockList[size_t(state_.StockIndex)];
    copy.Name = "New Label";
    state_.SetActiveStock(copy);
    state_.StockList.insert(state_.StockList.begin() + state_.StockIndex, copy);
    return true;
}

bool TStockSelection::Delete()
{
    if (!CanActOnSelection() || customizing_) return false;
    if (state_.Ui.MessageBox(Tr("Messages", "Delete the label item ?"), Tr("Messages", "Label Setup"), MbButtons::OkCancel) != MbResult::Ok) {
        return false;
    }
    changed_ = true;
    const int32_t s = state_.StockIndex;
    const int32_t count = static_cast<int32_t>(state_.StockList.size());
    // Of 5 entries, deleting 4 (the last) selects 3, and deleting 2 selects 2 again, by then the
    // entry that followed. A sole entry gives -1 and is kept, so the list is never emptied here.
    const int32_t next = s == count - 1 ? s - 1 : s;
    if (next < 0 || s < 0 || s >= count) return false;
    state_.StockList.erase(state_.StockList.begin() + s);
    // The line now selected is the stock in force, so New and Customize act on what shows.
    ChooseStock(state_, next);
    // The filter may hide the neighbour just chosen; the search for a shown entry then starts at
    // the gap.
    ShowChosen(s);
    return true;
}

bool TStockSelection::Import(const TemplateReader& read, const std::vector<std::string>& templateFolders)
{
    if (customizing_) return false;
    const char* home = std::getenv("HOME");
    const std::vector<std::string> paths =
        state_.Ui.ChooseFiles(TemplateFileRequest(templateFolders, state_.TemplateFolder, home ? home : ""));
    if (paths.empty()) return false;
    state_.TemplateFolder = std::filesystem::path(paths.front()).parent_path().string();
    // The sheets of every file are converted together: an equiv template may name a sheet of
    // another file, and a sheet in two files is added once.
    std::vector<TLabelTemplate> templates;
    // Counts files, not templates: a file read without error but holding no template still leads
    // to the report.
    size_t readable = 0;
    for (const std::string& path : paths) {
        TTemplateFile file = read(path);
        if (!file.Error.empty()) {
            const char* sentence = paths.size() == 1 ? TR_NOOP("Messages", "%1: %2; nothing imported")
                                                     : TR_NOOP("Messages", "%1: %2; the file is left out");
            state_.Ui.MessageBox(Fill(Tr("Messages", sentence), {path, file.Error}), Tr("Messages", kTemplateImportCaption), MbButtons::Ok,
                                 MbIcon::Stop);
            continue;
        }
        ++readable;
        templates.insert(templates.end(), std::make_move_iterator(file.Templates.begin()),
                         std::make_move_iterator(file.Templates.end()));
    }
    if (readable == 0) return false;
    const TTemplateConversion converted = ConvertTemplates(templates, state_.StockList);
    state_.Ui.MessageBox(TemplateImportReport(converted), Tr("Messages", kTemplateImportCaption), MbButtons::Ok,
                         MbIcon::Information);
    if (converted.Stocks.empty()) return false;
    changed_ = true;
    // Added at the end, so StockIndex still names the same entry.
    state_.StockList.insert(state_.StockList.end(), converted.Stocks.begin(), converted.Stocks.end());
    return true;
}

bool TStockSelection::Ok()
{
    if (!changed_) return true;
    switch (state_.Ui.MessageBox(Tr("Messages", "Save changes to file ?"), kStockFileName, MbButtons::YesNoCancel, MbIcon::Question)) {
    case MbResult::Yes: return SaveStockFile(state_);
    case MbResult::No: return true;
    default: return false;
    }
}

void TStockSelection::Cancel()
{
    state_.StockList = savedList_;
    state_.StockIndex = savedIndex_;
    state_.SetActiveStock(savedActive_);
}

bool TStockSelection::OwnerClosing()
{
    if (!changed_) return true;
    switch (state_.Ui.MessageBox(Tr("Messages", "Save changes to file?"), kStockFileName, MbButtons::YesNoCancel, MbIcon::Question)) {
    case MbResult::Yes: return SaveStockFile(state_);
    case MbResult::No: return true;
    default: return false;
    }
}

TStockLayoutEdit::TStockLayoutEdit(TProgramState& state, TStockSelection* selection)
    : state_(state), selection_(selection)
{
    state_.StockFields = FormatStockFields(state_.ActiveStock);
}

std::string TStockLayoutEdit::FieldText(int32_t controlId) const
{
    const std::string* text = state_.StockFields.ForControl(controlId);
    return text ? *text : std::string();
}

bool TStockLayoutEdit::EditField(int32_t controlId, std::string_view text)
{
    // StockFields is not formatted again here, so FieldText keeps giving the text of the last
    // formatting.
    return ParseStockField(state_.ActiveStock, controlId, text);
}

bool TStockLayoutEdit::Continuous() const { return IsContinuous(state_.ActiveStock); }

void TStockLayoutEdit::SetContinuous(bool on)
{
    // Qualified because the member of the same name hides the free function here.
    tabulon::SetContinuous(state_.ActiveStock, on);
    state_.StockFields = FormatStockFields(state_.ActiveStock);
}

bool TStockLayoutEdit::Ok(std::string_view name)
{
    if (state_.Ui.MessageBox(Tr("Messages", "Change the Label specification ?"), Tr("Messages", "Label Setup"), MbButtons::OkCancel,
                             MbIcon::Question) != MbResult::Ok) {
        return false;
    }
    state_.ActiveStock.Name = std::string(name.substr(0, kStockNameMax));
    // Without a selection window, or with an index outside the list, only the active stock takes
    // the new name and values.
    if (selection_ && state_.StockIndex >= 0 && size_t(state_.StockIndex) < state_.StockList.size()) {
        state_.StockList[size_t(state_.StockIndex)] = state_.ActiveStock;
        selection_->CustomizedEntry();
    }
    state_.StockFields = FormatStockFields(state_.ActiveStock);
    return true;
}

} // namespace tabulon
