// Speed of the design print-out with an ordinary and with hostile names (one word without blanks), and
// of whole-project PDFs: N full print-outs laid out on one thread and on all cores.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "KioPrintJobs.h"
#include "OutputFile.h"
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

// Arguments: members, threads (0: all cores). The members alternate between the kinds of anchor.
void BM_ProjectPdf(benchmark::State& state) {
    printtest::EnsureApplication();
    printtest::UseGerman();
    auto project = printtest::MakeProject();
    const printtest::TCase kinds[] = {{}, {.adjustable = false}, {.attika = true}};
    for (int i = 0; i < state.range(0); ++i)
        printtest::AddMember(*project, kinds[i % 3]);
    kio::print::TKioPrintOuts outs;
    outs.SetThreads(static_cast<unsigned>(state.range(1)));
    kio::report::TDocumentInfo info;
    std::vector<int> all;
    for (int i = 0; i < project->Count(); ++i)
        all.push_back(i);
    // Written to a file as kio-cli and the window write it, piece by piece as it is made.
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("project.pdf")).toStdString();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        kio::WriteOutputFileStreamed(path, [&](const kio::TOutputSink& file) {
            outs.WriteProjectPdf(
                [&](std::string_view piece) {
                    bytes += piece.size();
                    file(piece);
                },
                *project, all, true, false, info);
        });
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ProjectPdf)
    ->Args({30, 1})
    ->Args({30, 0})
    ->Args({300, 1})
    ->Args({300, 0})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
