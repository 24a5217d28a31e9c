#pragma once
// A window stand-in for tests: registers with the program state and logs every notice it
// hears by name; ShowRecord and StatusTextChanged can run a test's own step as well.
#include <functional>
#include <string>
#include <vector>

#include "core/program/program_state.h"

namespace tabulon::fixtures {

class RecordingObserver : public TProgramObserver {
public:
    explicit RecordingObserver(TProgramState& state) : state_(state) { state_.Observers.Add(*this); }
    ~RecordingObserver() override { state_.Observers.Remove(*this); }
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
        for (const auto& c : calls) n += c == call;
        return n;
    }

    void RebuildDatabaseWindow() override { calls.push_back("rebuild database window"); }
    void BringDesignWindowToTop() override { calls.push_back("design window to top"); }
    void DocumentChanged(uint32_t what) override
    {
        changes |= what;
        calls.push_back("changed");
    }
    void ShowDesignWindow() override { calls.push_back("show design window"); }
    void ClearLocateBuffers() override { calls.push_back("clear locate buffers"); }
    void StatusTextChanged() override
    {
        calls.push_back("status text");
        if (onStatusText) onStatusText();
    }
    void DatabaseStateChanged() override { calls.push_back("database state"); }
    void ShowRecord(int step) override
    {
        calls.push_back("show record");
        if (onShowRecord) onShowRecord(step);
    }

private:
    TProgramState& state_;
};

} // namespace tabulon::fixtures
