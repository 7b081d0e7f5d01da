#pragma once

// Calculation of many members' design cases on all cores, away from the window's thread, so that the
// window shows the progress and can stop the run. Each case is calculated on one thread from start to
// end, so its numbers are those of the single calculation; the cases share no mutable state but the
// program's counter of input stamps, which is atomic. While the run lasts, nothing else may read or
// write the cases.

#include "KioTypes.h"

#include <atomic>
#include <thread>
#include <vector>

class TKio;

namespace kio::ui {

class TCalculateAllJob {
public:
    struct TOutcome {
        bool Ran = false;    // calculated (a stopped run leaves the rest untouched)
        bool Failed = false; // the calculation stopped with an error or gave no result at all
        TKIOResult Pick;     // what the result overview pre-selects; empty when nothing is suitable
    };

    explicit TCalculateAllJob(std::vector<TKio*> cases);
    // Stops the run and waits for the cases being calculated.
    ~TCalculateAllJob();
    TCalculateAllJob(const TCalculateAllJob&) = delete;
    TCalculateAllJob& operator=(const TCalculateAllJob&) = delete;

    void Start();
    // The cases not yet started are left as they are; those being calculated finish.
    void Cancel() { FCancel = true; }
    bool IsCancelled() const { return FCancel; }
    bool IsFinished() const { return FFinished; }
    int Done() const { return FDone; }
    int Count() const { return static_cast<int>(FCases.size()); }
    // Waits for the end of the run; then the outcomes may be read.
    void Wait();
    const std::vector<TOutcome>& Outcomes() const { return FOutcomes; }

private:
    std::vector<TKio*> FCases;
    std::vector<TOutcome> FOutcomes;
    std::atomic<bool> FCancel{false};
    std::atomic<bool> FFinished{false};
    std::atomic<int> FDone{0};
    std::thread FThread;
};

} // namespace kio::ui
