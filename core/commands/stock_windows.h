#pragma once
// The label stock selection window ("Label Selection Menu") and its customisation window
// ("Label Layout") as logic: the list, New, Delete, Customize, OK and Cancel with every
// question, and the number fields stored into the active stock as they are typed. The
// windows only show the list and the pictures and forward what the user does.
//
// Nothing the user did is lost or kept by surprise: Cancel (also closing by the title bar)
// puts the stock list, the chosen entry and the active stock back as they were when the
// window opened; Cancel in a save question keeps the window open.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stock/label_stock.h"
#include "core/stock/label_template.h"

namespace tabulon {

struct TProgramState;

class TStockSelection {
public:
    // Opening: the chosen entry is brought into the list and made active, and everything
    // the window may change is remembered for Cancel.
    explicit TStockSelection(TProgramState& state);

    // The list's lines, one a stock the filter keeps, in list order; the chosen stock's
    // index in the stock list, and its line (-1 when the filter hides it, which happens only
    // when the filter keeps no stock at all).
    std::vector<std::string> Lines() const;
    int32_t Selected() const;
    int32_t SelectedLine() const;
    bool Changed() const { return changed_; }

    // The search box's text (UTF-8; see StockNameMatches). When it hides the chosen stock,
    // the first line it keeps becomes the chosen stock, so what shows selected is what OK,
    // Delete and Customize act on; clearing it keeps the choice. True when the chosen stock
    // changed.
    bool SetFilter(std::string_view text);
    const std::string& Filter() const { return filterUtf8_; }
    // New, Delete and Customize act on the chosen line: only while it shows.
    bool CanActOnSelection() const { return SelectedLine() >= 0; }
    // Choosing, searching, New, Delete and Import: not while the customisation window is open.
    bool CanChangeList() const { return !customizing_; }

    // The user selects a line: it becomes the chosen and active stock; printing starts again
    // at the first label.
    void Select(int32_t line);
    // "&New", "&Delete": after their questions; true when the list changed. After a delete
    // the line then selected is the chosen and active stock. New clears the filter, which
    // might hide the "New Label" it makes.
    bool New();
    bool Delete();
    // "&Import...": the template files chosen in the file dialog, one or several (starting
    // in templateFolders' first existing folder, else the folder of the last import, else
    // the home folder), are read by read and their sheets appended as New appends,
    // duplicates of names in the list skipped; a message tells what was added and skipped.
    // True when the list changed; a file that cannot be read says so and adds nothing.
    using TemplateReader = std::function<TTemplateFile(const std::string& path)>;
    bool Import(const TemplateReader& read, const std::vector<std::string>& templateFolders);
    // "&Customize": true when the customisation window is to open (the caller opens it).
    // While it is open the chosen stock stays chosen: that window edits the active stock and
    // stores it into the chosen entry, so another choice, search, New, Delete or Import
    // would have it change the wrong entry.
    bool Customize()
    {
        if (!CanActOnSelection()) return false;
        changed_ = true;
        customizing_ = true;
        return true;
    }
    void CustomizeClosed() { customizing_ = false; }
    bool Customizing() const { return customizing_; }
    // The customisation window stored the active stock into the chosen entry.
    void CustomizedEntry() { changed_ = true; }

    // "&OK": a changed list asks "Save changes to file ?"; Yes saves, No keeps the file as it
    // is; true when the window closes (Cancel, or a save that failed, keeps it open).
    bool Ok();
    // "&Cancel" and closing by the title bar: everything back as it was on opening.
    void Cancel();
    // The owner (the frame, the design window) is closing: a changed list asks "Save changes
    // to file?"; false keeps the owner and this window open.
    bool OwnerClosing();

private:
    bool Shown(int32_t index) const;
    // After the list or the filter changed: a hidden chosen stock gives way to the first
    // shown stock at or after from, else the last one before it.
    bool ShowChosen(int32_t from);

    TProgramState& state_;
    bool changed_ = false;
    bool customizing_ = false;
    std::string filterUtf8_;
    std::string filter_;  // Windows-1252, as the names
    std::vector<TLabelSpec> savedList_;
    int32_t savedIndex_ = 0;
    TLabelSpec savedActive_;
};

class TStockLayoutEdit {
public:
    // Edits the active stock; selection is the open selection window, if any.
    TStockLayoutEdit(TProgramState& state, TStockSelection* selection);

    // The text a field starts with.
    std::string FieldText(int32_t controlId) const;
    // A number field as it is typed: stored into the active stock when the whole text is a
    // number in the field's range, otherwise ignored (false). The name field is taken on OK.
    bool EditField(int32_t controlId, std::string_view text);
    // "Continuous roll": the active stock a roll (one column, a page a label) or a sheet.
    // The field texts follow, as the column count changes with it.
    bool Continuous() const;
    void SetContinuous(bool on);
    // "&OK": asks whether the chosen stock is to be changed; on OK the name and the active stock go
    // into the chosen entry. True when the window closes.
    bool Ok(std::string_view name);

private:
    TProgramState& state_;
    TStockSelection* selection_;
};

} // namespace tabulon
