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
#include <string>
#include <string_view>
#include <vector>

#include "core/stock/label_stock.h"

namespace tabulon {

struct TProgramState;

class TStockSelection {
public:
    // Opening: the chosen entry is brought into the list and made active, and everything
    // the window may change is remembered for Cancel.
    explicit TStockSelection(TProgramState& state);

    // The list's lines, one a stock, and the selected one.
    std::vector<std::string> Lines() const;
    int32_t Selected() const;
    bool Changed() const { return changed_; }

    // The user selects a line: it becomes the chosen and active stock; printing starts again
    // at the first label.
    void Select(int32_t line);
    // "&New", "&Delete": after their questions; true when the list changed. After a delete
    // the line then selected is the chosen and active stock.
    bool New();
    bool Delete();
    // "&Customize": the customisation window opens (the caller opens it).
    void Customize() { changed_ = true; }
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
    TProgramState& state_;
    bool changed_ = false;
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
    // "&OK": asks whether the chosen stock is to be changed; on OK the name and the active stock go
    // into the chosen entry. True when the window closes.
    bool Ok(std::string_view name);

private:
    TProgramState& state_;
    TStockSelection* selection_;
};

} // namespace tabulon
