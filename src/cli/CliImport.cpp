// kio-cli import: a member schedule read into a new project, or into a copy of an existing one. Every
// cell is checked before anything is written; the problems are listed one per line.

#include <QDate>
#include <QString>

#include <iostream>

#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "CliCommon.h"
#include "CliOptions.h"
#include "ProjectFile.h"
#include "ScheduleFile.h"
#include "TerminalText.h"

namespace {

// A project as the window starts a new one: its default name and today's date.
std::unique_ptr<TKioProject> NewProject() {
    auto project = std::make_unique<TKioProject>();
    project->SetProject(kio::Language().PrintL("DefaultNewProject"));
    const QDate today = QDate::currentDate();
    project->SetDate(kio::EncodeDate(today.year(), today.month(), today.day()));
    return project;
}

} // namespace

int CmdImport(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"-o", "--into", "--lang", "--locale"}, {"--admin"});
    if (a.positional.size() != 1)
        throw EUsageError("import: exactly one schedule file (.xlsx or .csv) expected");
    const std::string out = a.Get("-o");
    if (out.empty())
        throw EUsageError("import: -o PROJECT.kio is required");
    const std::string path = a.positional.front();
    SelectDictionary(a.Get("--lang"));
    const QLocale locale = SelectNumberLocale(a.Get("--locale"), a.Get("--lang"));
    const bool admin = a.Has("--admin");
    if (admin)
        RequireAdministrator();

    std::vector<TScheduleRow> rows;
    try {
        rows =
            kio::schedule::ReadScheduleBytes(QByteArray::fromStdString(ReadTextFile(path)),
                                             kio::schedule::ScheduleFormatOf(QString::fromStdString(path)));
    } catch (const kio::schedule::EScheduleFileError& e) {
        throw EUsageError(path + ": " + e.what());
    }
    // The existing project as the window opens it, picks restored, so that its other members keep them.
    std::unique_ptr<TKioProject> project =
        a.Has("--into") ? OpenProjectFile(a.Get("--into"), admin) : NewProject();

    const std::vector<TScheduleProblem> problems =
        ImportSchedule(rows, *project, kio::schedule::ScheduleReadOptions(admin, locale));
    if (!problems.empty()) {
        for (const std::string& line : kio::schedule::ScheduleProblemLines(problems))
            std::cerr << kio::TerminalSafeText(line) << "\n";
        return 2;
    }
    std::string bytes;
    try {
        bytes = EncodeProjectFile(ProjectToJsonText(*project));
    } catch (const EProjectSaveError& e) {
        throw EUsageError(out + ": " + e.what());
    }
    WriteOutputFile(out, bytes);
    return 0;
}
