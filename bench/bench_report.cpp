// Speed of the design print-out with an ordinary and with hostile names (one word without blanks).

#include <benchmark/benchmark.h>

#include "KioPrintJobs.h"
#include "PrintTestProjects.h"

namespace {

void BM_FullPrintPdf(benchmark::State& state) {
    printtest::EnsureApplication();
    printtest::UseGerman();
    auto project = printtest::MakeProject();
    printtest::AddMember(*project, printtest::TCase{});
    const std::string name(static_cast<std::size_t>(state.range(0)), 'x');
    project->SetProject(name);
    project->Component(0).SetComponent(name);
    kio::print::TKioPrintOuts outs;
    kio::report::TDocumentInfo info;
    for (auto _ : state) {
        kio::report::TReport& report = outs.FullPrint(*project, 0, false, info);
        benchmark::DoNotOptimize(report.PdfBytes(info));
    }
}
BENCHMARK(BM_FullPrintPdf)->Arg(20)->Arg(300'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
