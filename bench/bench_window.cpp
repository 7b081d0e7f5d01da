// Opening a large project in the main window against kio-cli calculating the same file: a project of
// n members, each with a chosen anchor (so both recalculate every member), written once per size.
// The window's time runs from the open command until the event queue is empty.

#include <benchmark/benchmark.h>

#include "Main.h"
#include "ProjectFile.h"
#include "QuorixMessageBox.h"
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// The first member of the two-member fixture (a chosen anchor) repeated n times.
QString ProjectFile(int members) {
    static std::map<int, QString> files;
    if (const auto it = files.find(members); it != files.end())
        return it->second;
    std::ifstream in(KIO_TEST_DATA_DIR "/project_two_members.kio", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    nlohmann::json project = nlohmann::json::parse(DecodeProjectFile(bytes.str()));
    nlohmann::json& list = project["fields"]["FKioComponentList"];
    const nlohmann::json first = list.at(0);
    list = nlohmann::json::array();
    int id = 2;
    for (int i = 0; i < members; ++i) {
        nlohmann::json m = first;
        m["id"] = id++;
        m["fields"]["FKio"]["id"] = id++;
        m["fields"]["FPosition"] = "Pos " + std::to_string(i + 1);
        m["fields"]["FKio"]["fields"]["Fl_br"] = 3000 + (i % 10) * 100;
        list.push_back(std::move(m));
    }
    const QString path = Folder().filePath(QStringLiteral("members_%1.kio").arg(members));
    std::ofstream(path.toStdString(), std::ios::binary) << EncodeProjectFile(project.dump());
    files[members] = path;
    return path;
}

void BM_WindowOpensProject(benchmark::State& state) {
    const QString file = ProjectFile(static_cast<int>(state.range(0)));
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TMainForm>();
        form->SetSettingsForm(new TSettingsForm(form.get()));
        form->NewProject();
        QApplication::processEvents();
        state.ResumeTiming();
        form->OpenProject(file);
        QApplication::processEvents();
        state.PauseTiming();
        if (!form->Project() || form->Project()->Count() != state.range(0))
            state.SkipWithError("project not opened");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpensProject)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_CliCalculatesProject(benchmark::State& state) {
    const QString file = ProjectFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(KIO_CLI), {QStringLiteral("calc"), file, QStringLiteral("--json")});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            state.SkipWithError("kio-cli failed");
    }
}
BENCHMARK(BM_CliCalculatesProject)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

// Switching the shown member in a project of n members, each with a chosen anchor, as a click on the
// board does: the member fields are applied, the form goes into the member left, the next member is
// shown, and the window is painted.
void BM_WindowSwitchesMember(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    TMainForm form;
    form.SetSettingsForm(new TSettingsForm(&form));
    form.resize(1366, 768);
    form.show();
    form.OpenProject(ProjectFile(members));
    QApplication::processEvents();
    if (!form.Project() || form.Project()->Count() != members)
        state.SkipWithError("project not opened");
    int next = 0;
    for (auto _ : state) {
        next = (next + 37) % members;
        form.Presenter().ApplyMemberEdits();
        form.SelectComponent(next);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowSwitchesMember)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
