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

// A pass of longer work, reported as work of its own: its steps fill the steps [from, to) of
// the whole's total, so work of several passes shows one count that only grows. Without a
// whole it shows nothing and never stops; once the whole is stopped, so is the pass.
class WorkPass : public WorkProgress {
public:
    WorkPass(WorkProgress* whole, int64_t from, int64_t to, int64_t wholeTotal)
        : whole_(whole), from_(from), to_(to), wholeTotal_(wholeTotal)
    {
    }

protected:
    bool Report(int64_t done, int64_t total) override
    {
        if (!whole_) return true;
        const double part = total > 0 ? double(done < 0 ? 0 : done > total ? total : done) / double(total) : 0.0;
        return whole_->Advance(from_ + int64_t(part * double(to_ - from_)), wholeTotal_);
    }

private:
    WorkProgress* whole_;
    int64_t from_, to_, wholeTotal_;
};

// Shows nothing and never stops.
class SilentProgress : public WorkProgress {
protected:
    bool Report(int64_t, int64_t) override { return true; }
};

} // namespace tabulon
