// kio-cli export: the member schedule of a project as a spreadsheet (.xlsx) or as text (.csv).

#include <QString>

#include "ClassKioProject.h"
#include "CliCommon.h"
#include "CliOptions.h"
#include "ScheduleFile.h"

int CmdExport(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"-o", "--lang", "--locale"}, {"--admin"});
    if (a.positional.size() != 1)
        throw EUsageError("export: exactly one project file expected");
    // Get yields an empty string for a missing -o as well as for an empty value, so one test
    // covers both.
    const std::string out = a.Get("-o");
    if (out.empty())
        throw EUsageError("export: -o SCHEDULE.xlsx or SCHEDULE.csv is required");
    // Set before the password prompt and the checks on the opened project, whose texts come from
    // the dictionary in force.
    SelectDictionary(a.Get("--lang"));
    const QLocale locale = SelectNumberLocale(a.Get("--locale"), a.Get("--lang"));
    using kio::schedule::TScheduleFormat;
    // Standard output has no file ending to judge by, so "-" stays at CSV. A bad ending is refused
    // here, before a password is asked for or the project is read.
    TScheduleFormat format = TScheduleFormat::Csv;
    try {
        if (out != "-")
            format = kio::schedule::ScheduleFormatOf(QString::fromStdString(out));
    } catch (const kio::schedule::EScheduleFileError& e) {
        throw EUsageError(out + ": " + e.what());
    }
    const bool admin = a.Has("--admin");
    if (admin)
        RequireAdministrator();
    // A schedule holds inputs, not picks: the members need no calculation.
    const std::unique_ptr<TKioProject> project =
        OpenProjectFile(a.positional.front(), admin, {.RestoreSelection = false});
    QByteArray bytes;
    try {
        bytes = kio::schedule::ScheduleBytes(*project, format, locale);
    } catch (const kio::schedule::EScheduleFileError& e) {
        throw EUsageError(out + ": " + e.what());
    }
    // A workbook is binary; toStdString copies by length, so zero bytes survive.
    WriteOutputFile(out, bytes.toStdString());
    return 0;
}
