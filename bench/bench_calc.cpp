// Speed of the design calculation.

#include <benchmark/benchmark.h>

#include "ClassKio.h"

namespace {

// A complete, realistic case: a 1.1 m parapet panel of 4 m, guided wind on a freestanding panel with
// the shielding inputs, temperature and two line loads.
void FillCase(TKio& k) {
    k.SetH_br(1100);
    k.SetL_br(4000);
    k.SetF(160);
    k.SetL_0(2600);
    k.SetX(120);
    k.SetE_(30);
    k.SetQ_p(0.95);
    k.SetDetached(true);
    k.SetConservativeAssumptionDetached(false);
    k.SetX_w(12);
    k.SetH_w(3);
    k.SetH_g(18);
    k.SetDelta_T(60);
    k.SetH_1k(1.0);
    k.SetA_1z(0);
    k.SetV_1k(0.5);
    k.SetA_1y(40);
    k.SetModalityAdjustable(true);
}

void BM_CalculateDB_Automatic(benchmark::State& state) {
    TKio k;
    FillCase(k);
    for (auto _ : state) {
        k.SetL_br(4000.0 + (state.iterations() & 1)); // invalidate, as an edit would
        k.CalculateDB();
        benchmark::DoNotOptimize(k.IsCalculateDB());
    }
}
BENCHMARK(BM_CalculateDB_Automatic)->Unit(benchmark::kMillisecond);

void BM_Calculate_Single(benchmark::State& state) {
    TKio k(4);
    FillCase(k);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetL(650);
    for (auto _ : state) {
        TKIOResult r = k.Calculate();
        benchmark::DoNotOptimize(r.MaxWorkload);
    }
}
BENCHMARK(BM_Calculate_Single)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
