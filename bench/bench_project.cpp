// Speed of large projects: a project of 1000 members, each an automatic design with a saved pick, read
// (the reader recalculates every member on all cores) and calculated by kio-cli, beside the same 1000
// designs calculated one after the other on one thread; and the reading of a file of 10000 members
// that only name a position.
//
//   bench_project --benchmark_filter=Project
//
// kio-cli calc of the project should take at most 0.7 x the time of the 1000 single designs of the same
// run: BM_CliCalcProjectToSingles measures both in turns and gives the ratio (BM_CliCalcProject and
// BM_SingleDesigns measure each alone).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KioParallel.h"
#include "ProjectFile.h"

extern char** environ;

namespace {

constexpr int ProjectMembers = 1000;
constexpr int LargestProject = 10000;

// Small fixed generator: the same project in every run.
class TSequence {
public:
    int Pick(int count) {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((FState >> 33) % static_cast<std::uint64_t>(count));
    }

private:
    std::uint64_t FState = 12;
};

// Parapet panels of the usual range on a freestanding element, automatic model and length; the saved pick
// is model 4 at 600 mm, which every automatic run holds.
std::unique_ptr<TKio> Design(TSequence& s) {
    auto k = std::make_unique<TKio>();
    const double heights[] = {800, 1000, 1100, 1200, 1500};
    const double lengths[] = {3000, 4000, 5000};
    const double thicknesses[] = {140, 160, 180};
    const double eccentricities[] = {80, 120, 150};
    const double distances[] = {20, 30, 40};
    k->SetH_br(heights[s.Pick(5)]);
    k->SetL_br(lengths[s.Pick(3)]);
    k->SetF(thicknesses[s.Pick(3)]);
    k->SetL_0(2400);
    k->SetX(eccentricities[s.Pick(3)]);
    k->SetE_(distances[s.Pick(3)]);
    k->SetQ_p(0.5 + 0.01 * s.Pick(70));
    k->SetDetached(true);
    k->SetConservativeAssumptionDetached(false);
    k->SetX_w(12);
    k->SetH_w(3);
    k->SetH_g(18);
    k->SetDelta_T(60);
    k->SetH_1k(1.0);
    k->SetV_1k(0.5);
    k->SetA_1y(40);
    k->SetModalityAdjustable(s.Pick(2) == 0);
    k->SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    TKIOResult pick = EmptyKIOResult();
    pick.Model = 4;
    pick.Length = 600;
    k->SetSelectedKIOResult(pick);
    return k;
}

// The project of ProjectMembers designs, written once per run.
struct TProjectFile {
    std::string path;
    std::vector<std::unique_ptr<TKio>> designs;

    TProjectFile() {
        TSequence s;
        TKioProject project;
        project.SetProject("Parkhaus Ost");
        for (int i = 0; i < ProjectMembers; ++i) {
            designs.push_back(Design(s));
            auto member = std::make_unique<TKioComponent>(std::make_unique<TKio>(*designs.back()),
                                                          "Pos " + std::to_string(i + 1), "Brüstung", 2);
            member->GetKio().SetSelectedKIOResult(designs.back()->GetSelectedKIOResult());
            project.AddKioComponent(member);
        }
        path = (std::filesystem::temp_directory_path() /
                ("kio_bench_project_" + std::to_string(::getpid()) + ".kio"))
                   .string();
        WriteProjectFile(project, path);
    }
    ~TProjectFile() { std::filesystem::remove(path); }
};

const TProjectFile& Project() {
    static const TProjectFile file;
    return file;
}

// The 1000 designs of the project, each calculated as a single automatic design (CalculateDB, which a
// click on "calculate" runs), one after the other on one thread.
void BM_SingleDesigns(benchmark::State& state) {
    const TProjectFile& file = Project();
    for (auto _ : state) {
        for (const auto& design : file.designs) {
            TKio k(*design);
            TKIOModelResultDB db;
            k.CalculateDB(db);
            benchmark::DoNotOptimize(db[3].Lall[4].MaxWorkload);
        }
    }
    state.counters["designs"] = ProjectMembers;
}
BENCHMARK(BM_SingleDesigns)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Reading the project as the window opens it: every member recalculated (on all cores) and its pick
// restored.
void BM_ReadProject(benchmark::State& state) {
    const TProjectFile& file = Project();
    for (auto _ : state) {
        const auto project = ReadProjectFile(file.path);
        benchmark::DoNotOptimize(project->Count());
    }
    state.counters["threads"] = kio::CalculationThreads();
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

#ifdef KIO_CLI_PROGRAM
// The whole program: kio-cli calc of the project, output to /dev/null.
void RunCli(benchmark::State& state, std::vector<std::string> args) {
    std::vector<char*> argv;
    std::string program = KIO_CLI_PROGRAM;
    argv.push_back(program.data());
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (error != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kio-cli failed");
            return;
        }
    }
}

void BM_CliCalcProject(benchmark::State& state) { RunCli(state, {"calc", Project().path}); }

// The two of the target side by side: each round calculates the 1000 single designs and then runs
// kio-cli calc of the project, so that both see the same state of a shared machine; "ratio" is the
// time of kio-cli over that of the single designs, summed over the rounds.
void BM_CliCalcProjectToSingles(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TProjectFile& file = Project();
    std::string program = KIO_CLI_PROGRAM;
    std::string command = "calc";
    std::string path = file.path;
    char* argv[] = {program.data(), command.data(), path.data(), nullptr};
    double singles = 0;
    double cli = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& design : file.designs) {
            TKio k(*design);
            TKIOModelResultDB db;
            k.CalculateDB(db);
            benchmark::DoNotOptimize(db[3].Lall[4].MaxWorkload);
        }
        const auto t1 = Clock::now();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (error != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kio-cli failed");
            return;
        }
        const auto t2 = Clock::now();
        singles += std::chrono::duration<double>(t1 - t0).count();
        cli += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["singles_ms"] = 1000 * singles / static_cast<double>(state.iterations());
    state.counters["cli_ms"] = 1000 * cli / static_cast<double>(state.iterations());
    state.counters["ratio"] = cli / singles;
}
BENCHMARK(BM_CliCalcProjectToSingles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(10);
BENCHMARK(BM_CliCalcProject)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_CliCalcProjectJson(benchmark::State& state) { RunCli(state, {"calc", Project().path, "--json"}); }
BENCHMARK(BM_CliCalcProjectJson)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
#endif

// The reader alone: the JSON text of the 1000-member project read without recalculation, on one thread
// (the whole text parsed at once) and on all cores (the member list cut and its members read in
// parallel).
void BM_ReadProjectText(benchmark::State& state) {
    TKioProject project;
    TSequence s;
    for (int i = 0; i < ProjectMembers; ++i) {
        auto member =
            std::make_unique<TKioComponent>(Design(s), "Pos " + std::to_string(i + 1), "Brüstung", 2);
        project.AddKioComponent(member);
    }
    const std::string text = ProjectToJsonText(project);
    const TProjectReadOptions options{.RestoreSelection = false,
                                      .Threads = static_cast<unsigned>(state.range(0))};
    for (auto _ : state) {
        const auto read = ProjectFromJsonText(text, options);
        benchmark::DoNotOptimize(read->Count());
    }
    state.counters["threads"] = state.range(0) == 0 ? kio::CalculationThreads() : state.range(0);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProjectText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading a file of 10000 members that name only a position (every field of the design case missing,
// so zero): what a member costs before it is calculated.
void BM_ReadLargestProject(benchmark::State& state) {
    std::string text = R"({"type":"JSONKioProject.TJSONKioProject","id":1,"fields":{"FKioComponentList":[)";
    for (int i = 0; i < LargestProject; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"type":"JSONKioComponent.TJSONKioComponent","id":)" + std::to_string(2 + 2 * i) +
                R"(,"fields":{"FKio":{"type":"JSONKio.TJSONKio","id":)" + std::to_string(3 + 2 * i) +
                R"(,"fields":{}},"FPosition":"P)" + std::to_string(i) + R"("}})";
    }
    text += "]}}";
    for (auto _ : state) {
        const auto project = ProjectFromJsonText(text);
        benchmark::DoNotOptimize(project->Count());
    }
    state.counters["members"] = LargestProject;
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
