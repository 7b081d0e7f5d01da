// Member schedules as text with separators.

#include <charconv>

#include "ProjectFile.h"
#include "ScheduleFile.h"

namespace kio::schedule {

namespace {

// The shortest text that reads back as the same double, with the locale's decimal separator.
QString ExactNumber(double value, QChar decimal) {
    // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so
    // 32 are enough.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating NUL, so the length comes from `end`.
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    if (decimal != u'.')
        text.replace(u'.', decimal);
    return text;
}

} // namespace

QByteArray ScheduleCsvBytes(const std::vector<TScheduleRow>& rows, const QLocale& locale) {
    // A decimal comma moves the separator to ";", otherwise 1,5 would read as two cells. With it,
    // 1.5 and 2 become `1,5;2`. Any decimal sign other than a comma is written as a point.
    const QChar decimal = locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.';
    const QChar separator = decimal == u',' ? u';' : u',';
    QString text;
    for (const TScheduleRow& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += separator;
            const TScheduleCell& cell = row[c];
            if (cell.Kind == TScheduleCellKind::Number) {
                text += ExactNumber(cell.Number, decimal);
                continue;
            }
            QString s = QString::fromStdString(cell.Text);
            // Quotes also keep blanks at either end of a text, which spreadsheet programs drop.
            if (s.contains(separator) || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r') ||
                s != s.trimmed()) {
                // Inner quotes are doubled before the outer pair is added, or that pair would be
                // doubled too: a"b becomes "a""b".
                s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
                s = u'"' + s + u'"';
            }
            text += s;
        }
        text += QStringLiteral("\r\n");
    }
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Cells come back as text or empty, never as numbers, and rows may differ in length.
std::vector<TScheduleRow> ReadScheduleCsv(const QByteArray& bytes) {
    std::string text;
    try {
        text = DecodeJsonTextFile(bytes.toStdString());
    } catch (const EProjectFileError& e) {
        // Rethrown so that a decoding failure reaches the caller as the same type as a fault in
        // the cells.
        throw EScheduleFileError(e.what());
    }
    // The separator of the header row (outside quotes): ";" when it has one, else ",".
    char separator = ',';
    // A doubled quote flips this twice and so stays inside the cell. The header `"a;b",c`
    // therefore keeps the comma.
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';') {
            separator = ';';
            break;
        }
    }

    std::vector<TScheduleRow> rows;
    TScheduleRow row;
    std::string field;
    bool wasQuoted = false;
    auto endField = [&] {
        // Nothing between separators gives a default cell, while "" gives a text cell with an
        // empty text.
        if (field.empty() && !wasQuoted)
            row.emplace_back();
        else
            row.push_back(TScheduleCell::OfText(std::move(field)));
        // A moved-from string has no specified content, so it is cleared before the next cell.
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        // A quote opens a quoted cell only at the cell's start; in ab"c it is an ordinary
        // character.
        if (c == '"' && field.empty() && !wasQuoted) {
            // A quoted cell: up to the quote that is not doubled.
            wasQuoted = true;
            for (++i; i < n; ++i) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        break;
                    }
                } else {
                    field += text[i];
                }
            }
            // On a proper close, i rests on the closing quote, and the outer loop steps past it.
            if (i >= n)
                throw EScheduleFileError("a quoted cell is not closed");
        } else if (c == separator) {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one line end, otherwise each would add a row with one empty cell.
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            endRow();
        } else {
            field += c;
        }
    }
    // Ends a last row that has no line break. `a,` still gets its empty second cell because `row`
    // is not empty, while a text ending in a line break adds no row.
    if (!field.empty() || wasQuoted || !row.empty())
        endRow();
    return rows;
}

} // namespace kio::schedule
