#pragma once
// Long work (an import, an export) tells how far it has come, and learns whether the user
// asked it to stop. The desktop program shows this as a progress dialog with Cancel once the
// work has gone on for about a second; the command line shows nothing.
#include <cstdint>

namespace tabulon {

class WorkProgress {
public:
    virtual ~WorkProgress() = default;

    // done of total steps. False once the user has asked to stop, and from then on.
    bool Advance(int64_t done, int64_t total)
    {
        if (!stopped_) stopped_ = !Report(done, total);
        return !stopped_;
    }
    bool Stopped() const { return stopped_; }

protected:
    // Shows the step; false when the user asked to stop. Called for every step, so a front
    // end that draws keeps its own pace.
    virtual bool Report(int64_t done, int64_t total) = 0;

private:
    bool stopped_ = false;
};

// Shows nothing and never stops.
class SilentProgress : public WorkProgress {
protected:
    bool Report(int64_t, int64_t) override { return true; }
};

} // namespace tabulon
