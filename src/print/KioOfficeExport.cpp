/*
 * Turns the prepared rows of a print-out into a neutral table of cells and writes that table as
 * CSV or as a workbook. The two table functions first run the print-out, then copy its rows,
 * marking counts as numbers where the locale can read them. Both writers take the same table: CSV
 * uses the printed text of each cell, while the workbook stores the value of number cells.
 * Failures on the way to the workbook are thrown as EReportError.
 */
#include "KioOfficeExport.h"

#include <QLocale>
#include <QTemporaryDir>

#include <QFile>
#include <algorithm>
#include <xlsxwriter.h>

#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioReport.h"

namespace kio::print {

namespace {

TOfficeCell Text(const std::string& s) { return {QString::fromStdString(s), false, 0}; }

// A count as printed; a number only when the locale reads it as one.
TOfficeCell Number(const std::string& s) {
    // Starts as text and keeps the printed form even when a value is found, since CsvBytes writes
    // the text. With a German locale "1,5" gets the value 1.5, while "2a" stays plain text.
    TOfficeCell cell{QString::fromStdString(s), false, 0};
    bool ok = false;
    const double v = QLocale().toDouble(cell.text, &ok);
    if (ok && !cell.text.trimmed().isEmpty()) {
        cell.number = true;
        cell.value = v;
    }
    return cell;
}

QString Plain(const char* key) { return report::StripMarkup(TextOf(key)); }

} // namespace

TOfficeTable PartsListTable(TKioPrintOuts& printOuts, const TKioProject& project) {
    report::TDocumentInfo info;
    // Must run before GetPartsList, as it prepares the rows read below; the document it returns is
    // not needed here.
    printOuts.PartsList(project, false, info);
    TOfficeTable t;
    t.sheetName = Plain("RPartsList");
    t.header = {Plain("RNumber"), Plain("RPosition"), Plain("RCountKio"), Plain("RKio")};
    for (const TKIOPartsListItem& row : printOuts.KioPartsListPrintOut().GetPartsList())
        t.rows.push_back({Number(row.Number), Text(row.Position), Number(row.CountKio), Text(row.Kio)});
    return t;
}

TOfficeTable TenderTextTable(TKioPrintOuts& printOuts, const TKioProject& project) {
    report::TDocumentInfo info;
    printOuts.TenderText(project, false, info);
    TOfficeTable t;
    t.sheetName = Plain("RTenderText");
    t.header = {Plain("RMatPos"), Plain("RCount"), Plain("RDescription")};
    for (const TKIOTenderTextItem& row : printOuts.KioTenderTextPrintOut().GetTenderText())
        t.rows.push_back({Number(row.MatPos),
                          Number(row.Count),
                          // The description is a text of the program with markup: as printed.
                          {report::StripMarkup(QString::fromStdString(row.Description)), false, 0}});
    return t;
}

QByteArray CsvBytes(const TOfficeTable& table) {
    // A decimal comma inside a number would otherwise split the field, so such locales get the
    // semicolon.
    const QChar separator = QLocale().decimalPoint() == QStringLiteral(",") ? u';' : u',';
    auto field = [&](const QString& s) {
        if (!s.contains(separator) && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
            return s;
        // Quotes inside are doubled before the outer ones are added: a"b becomes "a""b".
        QString quoted = s;
        quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QStringLiteral("\"") + quoted + QStringLiteral("\"");
    };
    QString text;
    auto line = [&](const std::vector<QString>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? QString(separator) : QString()) + field(cells[i]);
        text += QStringLiteral("\r\n");
    };
    line(table.header);
    for (const auto& row : table.rows) {
        std::vector<QString> cells;
        for (const TOfficeCell& c : row)
            cells.push_back(c.text);
        line(cells);
    }
    // The byte-order mark lets spreadsheet programs recognise the text as UTF-8, so umlauts
    // survive.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray XlsxBytes(const TOfficeTable& table) {
    // The library writes files only: a workbook in a private temporary folder, read back.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw report::EReportError("no temporary folder for the workbook");
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("export.xlsx")));
    lxw_workbook* book = workbook_new(path.constData());
    if (!book)
        throw report::EReportError("cannot create the workbook");
    // Sheet names: at most 31 characters, none of []:*?/\ .
    QString name = table.sheetName.left(31);
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.replace(c, u'_');
    const QByteArray sheetName = (name.isEmpty() ? QStringLiteral("KIO") : name).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* wrap = workbook_add_format(book);
    format_set_text_wrap(wrap);
    format_set_align(wrap, LXW_ALIGN_VERTICAL_TOP);
    // One width per header column, starting at 4 characters; fit only ever widens them.
    std::vector<double> widths(table.header.size(), 4);
    // Measures the longest line of a cell, not its whole text, and adds 2 for the margin, up to
    // 80: "ab" over "abcdef" gives 6 + 2 = 8.
    auto fit = [&](std::size_t col, const QString& s) {
        qsizetype longest = 0;
        for (const QString& part : s.split(u'\n'))
            longest = std::max(longest, part.size());
        widths[col] = std::max(widths[col], std::min(80.0, static_cast<double>(longest) + 2));
    };
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.header[c].toUtf8().constData(),
                               bold);
        fit(c, table.header[c]);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Row 0 holds the header, so the data starts one row lower.
        const auto row = static_cast<lxw_row_t>(r + 1);
        // Cells beyond the header are dropped, because fit has no width to index for them.
        for (std::size_t c = 0; c < table.rows[r].size() && c < widths.size(); ++c) {
            const TOfficeCell& cell = table.rows[r][c];
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.number)
                worksheet_write_number(sheet, row, col, cell.value, nullptr);
            else if (!cell.text.isEmpty())
                worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(),
                                       cell.text.contains(u'\n') ? wrap : nullptr);
            fit(c, cell.text);
        }
    }
    // Set only now, when the header and all rows have been measured.
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c], nullptr);
    // Closing is what writes the file and frees the workbook, so it has to come before the file is
    // read back.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw report::EReportError("cannot write the workbook");
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        throw report::EReportError("cannot read the workbook back");
    // The bytes are in memory before the folder object goes out of scope and removes the file.
    return file.readAll();
}

} // namespace kio::print
