#pragma once
// A window stand-in for tests: registers with the program state and logs every notice it
// hears by name; ShowRecord and StatusTextChanged can run a test's own step as well.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/program/program_state.h"

namespace tabulon::fixtures {

// The names of the changes in a notice's mask, in the order of their bits ("fields, records").
inline std::string ChangeNames(uint32_t what)
{
    static const char* const kNames[] = {"objects", "records", "fields", "current record",
                                         "filter", "duplicate", "stock", "paper",
                                         "start label", "layout", "has records", "file name",
                                         "recent layouts", "copies", "merge"};
    std::string names;
    for (size_t bit = 0; bit < std::size(kNames); ++bit) {
        if (!(what & (1u << bit))) continue;
        if (!names.empty()) names += ", ";
        names += kNames[bit];
    }
    return names;
}

class RecordingObserver : public TProgramObserver {
public:
    explicit RecordingObserver(TProgramState& state) : state_(state) { state_.Observers.Add(*this); }
    ~RecordingObserver() override { state_.Observers.Remove(*this); }
    // A copy would not be registered, yet its destructor would still call Remove.
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    std::vector<std::string> calls;
    // Every TChange heard since the test last cleared it.
    uint32_t changes = 0;
    std::function<void(int step)> onShowRecord;
    std::function<void()> onStatusText;

    int Count(const std::string& call) const
    {
        int n = 0;
        // Counts whole-string matches, not prefixes; each true comparison adds 1.
        for (const auto& c : calls) n += c == call;
        return n;
    }

    // Each notice is logged as the names of its changes, and each change by its own name.
    void DocumentChanged(uint32_t what) override
    {
        changes |= what;
        calls.push_back(ChangeNames(what));
        for (uint32_t bit = 1; bit != 0 && bit <= what; bit <<= 1) {
            if (what & bit) calls.push_back("changed " + ChangeNames(bit));
        }
    }
    void StatusTextChanged() override
    {
        calls.push_back("status text");
        if (onStatusText) onStatusText();
    }
    void ShowRecord(int step) override
    {
        calls.push_back("show record");
        if (onShowRecord) onShowRecord(step);
    }

private:
    TProgramState& state_;
};

} // namespace tabulon::fixtures
