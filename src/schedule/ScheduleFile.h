#pragma once

// Member schedules as files: a project's members written as .xlsx or .csv, and a schedule file read
// into a project. The window's import and export commands and kio-cli call these; what the cells mean
// and how they are checked is MemberSchedule.h.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

#include "MemberSchedule.h"

class TKioProject;

namespace kio::schedule {

// A file that is not a readable schedule (not a workbook, not text, too large); the message names the
// reason.
class EScheduleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest schedule file read, and largest part of a workbook unpacked: far beyond the most members a
// project holds.
inline constexpr qsizetype MaxScheduleBytes = qsizetype(64) << 20;

enum class TScheduleFormat { Csv, Xlsx };
// By the file name's extension (case-insensitive); throws EScheduleFileError for any other.
TScheduleFormat ScheduleFormatOf(const QString& fileName);

// .csv: UTF-8 with byte-order mark, separator ";" where the locale's decimal separator is a comma and
// "," otherwise; numbers in their shortest exact form with the locale's decimal separator.
QByteArray ScheduleCsvBytes(const std::vector<TScheduleRow>& rows, const QLocale& locale);
// The cells of a .csv (all texts): UTF-8 with or without byte-order mark (UTF-16 with its mark, and
// Windows-1252 when the bytes are no UTF-8); separator ";" or "," as the header row uses it; quoted
// cells with "" for a quote and line breaks inside.
std::vector<TScheduleRow> ReadScheduleCsv(const QByteArray& bytes);

// .xlsx: the first worksheet holds the schedule (bold header, numbers as numbers, texts as texts,
// widths fitting the content, header frozen); the second lists each column's meaning, unit and valid
// values in the current dictionary's language, numbers in `locale`. Throws EScheduleFileError when the
// workbook cannot be written.
QByteArray ScheduleXlsxBytes(const std::vector<TScheduleRow>& rows, const QLocale& locale);
// The cells of the first worksheet: shared strings, inline strings, numbers, Booleans (as 0 and 1),
// results of formulas; empty cells stay empty. Throws EScheduleFileError.
std::vector<TScheduleRow> ReadScheduleXlsx(const QByteArray& bytes);

// The schedule of every member of the project in the format of `fileName`.
QByteArray ScheduleBytes(const TKioProject& project, TScheduleFormat format, const QLocale& locale);
// The cells of a schedule file's bytes in the given format.
std::vector<TScheduleRow> ReadScheduleBytes(const QByteArray& bytes, TScheduleFormat format);

// Options of an import with the texts of the current dictionary: reasons in its language, numbers with
// `locale`'s decimal separator, new members named as the window names them.
TScheduleReadOptions ScheduleReadOptions(bool admin, const QLocale& locale);

// Problems as the lines that kio-cli writes: one per problem, at most `maxLines`, then one line with
// the number of the rest.
std::vector<std::string> ScheduleProblemLines(const std::vector<TScheduleProblem>& problems,
                                              std::size_t maxLines = 100);

} // namespace kio::schedule
