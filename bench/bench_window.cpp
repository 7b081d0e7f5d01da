// Opening a large project in the main window against kio-cli calculating the same file: a project of
// n members, each with a chosen anchor (so both recalculate every member), written once per size.
// The window's time runs from the open command until the event queue is empty. The board of 10000
// members: a sort by a heading and a page of scrolling, each painted.
//
// `bench_window --write-project N FILE` writes the project of N members and ends (for measurements of
// the program itself with such a project).

#include <benchmark/benchmark.h>

#include "Main.h"
#include "ProjectFile.h"
#include "QuorixMessageBox.h"
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>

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

// The first member of the two-member fixture (a chosen anchor) repeated n times, written to `path`.
void WriteProject(int members, const QString& path) {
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
    std::ofstream(path.toStdString(), std::ios::binary) << EncodeProjectFile(project.dump());
}

QString ProjectFile(int members) {
    static std::map<int, QString> files;
    if (const auto it = files.find(members); it != files.end())
        return it->second;
    const QString path = Folder().filePath(QStringLiteral("members_%1.kio").arg(members));
    WriteProject(members, path);
    files[members] = path;
    return path;
}

// The window with the project of n members open and its board shown.
std::unique_ptr<TMainForm> WindowWithBoard(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    auto form = std::make_unique<TMainForm>();
    form->SetSettingsForm(new TSettingsForm(form.get()));
    form->resize(1366, 768);
    form->show();
    form->OpenProject(ProjectFile(members));
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("TabControlWork"));
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    if (!form->Project() || form->Project()->Count() != members)
        state.SkipWithError("project not opened");
    return form;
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

// A sort by a heading, as a click on it: the columns in turn, each ascending then descending.
void BM_BoardSorts(benchmark::State& state) {
    const std::unique_ptr<TMainForm> form = WindowWithBoard(state);
    auto* table = form->findChild<QTableView*>(QStringLiteral("TableBoard"));
    const int columns = table->model()->columnCount();
    int step = 0;
    for (auto _ : state) {
        table->sortByColumn((step / 2) % columns, step % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        ++step;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BoardSorts)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolling by the mouse wheel, one notch (three rows) at a time, down and back up through the first
// thousand rows, each painted.
void BM_BoardScrolls(benchmark::State& state) {
    const std::unique_ptr<TMainForm> form = WindowWithBoard(state);
    auto* table = form->findChild<QTableView*>(QStringLiteral("TableBoard"));
    QWidget* viewport = table->viewport();
    const QPointF at = viewport->rect().center();
    table->scrollToTop(); // the window opens with the last member shown
    QApplication::processEvents();
    int notches = 0;
    for (auto _ : state) {
        const int delta = (notches / 300) % 2 ? 120 : -120; // 300 notches down, then up
        ++notches;
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        viewport->repaint();
    }
    state.counters["row"] = table->verticalScrollBar()->value(); // where the scrolling ended
}
BENCHMARK(BM_BoardScrolls)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write-project") {
        WriteProject(std::stoi(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
