#pragma once
// How the windows hear what the document flows did. Each window (the frame, the three
// children, the bars) registers one observer with the program state and overrides what it
// cares about; the flows notify every registered observer in the order they registered.
#include <algorithm>
#include <vector>

namespace tabulon {

class TProgramObserver {
public:
    virtual ~TProgramObserver() = default;

    // The database window builds its entry boxes anew from the layout's fields.
    virtual void RebuildDatabaseWindow() {}
    virtual void BringDesignWindowToTop() {}
    virtual void RepaintWindows() {}
    // The design canvas was painted anew: the print preview and the database window show the
    // same layout and follow.
    virtual void CanvasRepainted() {}
    // An opened layout is shown: the design window is repainted when it exists (and the
    // preview with it), created otherwise.
    virtual void ShowDesignWindow() {}
    virtual void ClearLocateBuffers() {}
    // umStatusText: the frame shows StatusBuffer.
    virtual void StatusTextChanged() {}
    // The database window's ShowRecord: reads CurrentRecord with the step and shows it.
    virtual void ShowRecord(int /*step*/) {}
    // DbHasRecords changed: the field tools and the menu items that depend on it follow.
    virtual void DatabaseStateChanged() {}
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
