#include "CalculateAll.h"

#include "ClassKio.h"
#include "KioParallel.h"
#include "KioResult.h"

#include <QtGlobal>

namespace kio::ui {

TCalculateAllJob::TCalculateAllJob(std::vector<TKio*> cases)
    : FCases(std::move(cases)), FOutcomes(FCases.size()) {}

TCalculateAllJob::~TCalculateAllJob() {
    Cancel();
    Wait();
}

void TCalculateAllJob::Start() {
    if (FThread.joinable() || FFinished)
        return;
    FThread = std::thread([this] {
        // The thread that runs the loop calculates too: all cores, none left waiting.
        kio::ParallelFor(FCases.size(), 0, [this](std::size_t i) {
            if (FCancel)
                return;
            TKio& kio = *FCases[i];
            TOutcome& outcome = FOutcomes[i];
            try {
                TKIOModelResultDB db;
                kio.CalculateDB(db);
                outcome.Failed = IsKioModelResultDBEmpty(db);
                if (!outcome.Failed)
                    outcome.Pick = PreselectKIOResult(db);
            } catch (const std::exception& e) {
                // A table without the key a proof reads: this case cannot be calculated.
                qWarning("calculation aborted: %s", e.what());
                outcome.Failed = true;
            }
            // The case keeps its validity and pick, not the tables of the run.
            kio.ReleaseTables();
            outcome.Ran = true;
            ++FDone;
        });
        FFinished = true;
    });
}

void TCalculateAllJob::Wait() {
    if (FThread.joinable())
        FThread.join();
}

} // namespace kio::ui
