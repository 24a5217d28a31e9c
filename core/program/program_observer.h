#pragma once
// How the windows hear what the document flows did. Each window (the frame, the three
// children, the bars) registers one observer with the program state and overrides what it
// cares about; the flows notify every registered observer in the order they registered.
// The notices are facts about the document, never orders to a window: the core does not
// know which windows there are.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tabulon {

// What a change touched, as facts about the document and the program state; a notice
// carries a mask of them. A view redraws from what it shows, so a window never has to know
// which command made the change, and every command that changes one of these says so.
enum TChange : uint32_t {
    kChangedObjects = 1u << 0,       // the layout's objects or styles as they print
    kChangedRecords = 1u << 1,       // records added, updated, deleted, sorted or imported
    kChangedFields = 1u << 2,        // the field layout
    kChangedCurrentRecord = 1u << 3, // the record the database window and duplicate labels show
    kChangedFilter = 1u << 4,        // the filter or the criteria in force
    kChangedDuplicate = 1u << 5,     // duplicate-label mode on or off
    kChangedStock = 1u << 6,         // the active label stock
    kChangedPaper = 1u << 7,         // the printer's paper and its printable part
    kChangedStartLabel = 1u << 8,    // the first label used on the first sheet
    kChangedLayout = 1u << 9,        // another layout opened or a new one made: all of it
    kChangedHasRecords = 1u << 10,   // whether the database holds records (DbHasRecords)
    kChangedFileName = 1u << 11,     // the document's FileName (the frame's title names it)
    kChangedRecentLayouts = 1u << 12, // the list of the layouts used last
    kChangedCopies = 1u << 13,       // the field that gives each record's copies
    kChangedMerge = 1u << 14,        // where the labels' records come from: a data file or the database
};

// What the printed page is made of: a change to any of these changes what prints.
constexpr uint32_t kPrintedPageChanges = kChangedObjects | kChangedRecords | kChangedFields |
                                         kChangedCurrentRecord | kChangedFilter | kChangedDuplicate |
                                         kChangedStock | kChangedPaper | kChangedStartLabel |
                                         kChangedLayout | kChangedHasRecords | kChangedCopies |
                                         kChangedMerge;

class TProgramObserver {
public:
    virtual ~TProgramObserver() = default;

    // Something the views show changed (a mask of TChange). Views mark what they show as
    // stale and redraw it when they are next painted, so many notices in one turn of the
    // event loop cost one drawing, and a hidden view draws nothing until it is shown.
    virtual void DocumentChanged(uint32_t /*what*/) {}
    // umStatusText: the frame shows StatusBuffer.
    virtual void StatusTextChanged() {}
    // The database window's ShowRecord: reads CurrentRecord with the step and shows it.
    virtual void ShowRecord(int /*step*/) {}
};

// The registered observers. An observer removed while a notice is being delivered hears no
// more of it; one added meanwhile hears the next notice.
class TProgramObservers {
public:
    void Add(TProgramObserver& observer)
    {
        if (std::find(list_.begin(), list_.end(), &observer) == list_.end()) list_.push_back(&observer);
    }
    void Remove(TProgramObserver& observer)
    {
        std::replace(list_.begin(), list_.end(), &observer, static_cast<TProgramObserver*>(nullptr));
        if (depth_ == 0) Compact();
    }

    template <typename Method, typename... Args>
    void Notify(Method method, Args... args)
    {
        ++depth_;
        for (size_t i = 0; i < list_.size(); ++i) {
            if (list_[i]) (list_[i]->*method)(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    void Compact() { list_.erase(std::remove(list_.begin(), list_.end(), nullptr), list_.end()); }

    std::vector<TProgramObserver*> list_;
    int depth_ = 0;
};

} // namespace tabulon
