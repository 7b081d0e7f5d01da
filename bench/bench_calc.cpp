// Speed of the design calculation.

#include <benchmark/benchmark.h>

#include "../tests/common/KioDesignCases.h"
#include "ClassKio.h"

namespace {

// The design is filled once before the loop, so only the setter and the calculation are timed.
void BM_CalculateDB_Automatic(benchmark::State& state) {
    TKio k;
    kiotest::FillParapetCase(k);
    for (auto _ : state) {
        k.SetL_br(4000.0 + (state.iterations() & 1)); // invalidate, as an edit would
        k.CalculateDB();
        // CalculateDB() leaves its outcome in k, so a value read back from k is what keeps the
        // work observable.
        benchmark::DoNotOptimize(k.IsCalculateDB());
    }
}
BENCHMARK(BM_CalculateDB_Automatic)->Unit(benchmark::kMillisecond);

void BM_Calculate_Single(benchmark::State& state) {
    TKio k(4);
    kiotest::FillParapetCase(k);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetL(650);
    for (auto _ : state) {
        // The inputs stay fixed between passes, unlike in the automatic benchmark above.
        TKIOResult r = k.Calculate();
        benchmark::DoNotOptimize(r.MaxWorkload);
    }
}
BENCHMARK(BM_Calculate_Single)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
