/*
 * Picks the CSV or the workbook code for a member schedule and prepares the texts an import and
 * its reports need. On export the project's rows are built once and handed to the writer of the
 * chosen format. On import the bytes must pass a size check before the matching reader sees them.
 * An unknown extension or too many bytes end in EScheduleFileError.
 */
#include "ScheduleFile.h"

#include "ClassKioProject.h"
#include "ClassLanguage.h"

namespace kio::schedule {

TScheduleFormat ScheduleFormatOf(const QString& fileName) {
    // section() returns the whole name when it has no dot, so a file called just "csv" would match
    // without the contains() tests.
    const QString suffix = fileName.section(u'.', -1).toLower();
    if (fileName.contains(u'.') && suffix == u"csv")
        return TScheduleFormat::Csv;
    if (fileName.contains(u'.') && suffix == u"xlsx")
        return TScheduleFormat::Xlsx;
    throw EScheduleFileError("a member schedule is a .xlsx or .csv file");
}

QByteArray ScheduleBytes(const TKioProject& project, TScheduleFormat format, const QLocale& locale) {
    const std::vector<TScheduleRow> rows = ScheduleRows(project);
    return format == TScheduleFormat::Csv ? ScheduleCsvBytes(rows, locale) : ScheduleXlsxBytes(rows, locale);
}

std::vector<TScheduleRow> ReadScheduleBytes(const QByteArray& bytes, TScheduleFormat format) {
    if (bytes.size() > MaxScheduleBytes)
        throw EScheduleFileError("the file is too large for a member schedule");
    return format == TScheduleFormat::Csv ? ReadScheduleCsv(bytes) : ReadScheduleXlsx(bytes);
}

TScheduleReadOptions ScheduleReadOptions(bool admin, const QLocale& locale) {
    TScheduleReadOptions options;
    options.Admin = admin;
    // The dictionary is asked at each call of the lambda, whereas DefaultComponent below is a text
    // fetched once, now.
    options.Translate = [](std::string_view key, const std::vector<std::string>& args) {
        return kio::Language().PrintL(key, args);
    };
    options.DecimalSeparator = locale.decimalPoint().toStdString();
    options.DefaultComponent = kio::Language().PrintL("DefaultNewComponentComponent");
    return options;
}

std::vector<std::string> ScheduleProblemLines(const std::vector<TScheduleProblem>& problems,
                                              std::size_t maxLines) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < problems.size() && i < maxLines; ++i)
        lines.push_back(ScheduleProblemLine(problems[i]));
    // 130 problems with a limit of 100 give 100 lines and one more that reports 30.
    if (problems.size() > maxLines)
        lines.push_back(
            kio::Language().PrintL("ScheduleMoreProblems", {std::to_string(problems.size() - maxLines)}));
    return lines;
}

} // namespace kio::schedule
