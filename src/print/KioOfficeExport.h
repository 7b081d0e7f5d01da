#pragma once

// The parts list and the tender texts for the office: the rows and columns of the printed list as a
// spreadsheet (.xlsx) or as text with separators (.csv) that a spreadsheet program in the user's locale
// opens as it is.

#include <QByteArray>
#include <QString>

#include <vector>

class TKioProject;

namespace kio::print {

struct TOfficeCell {
    QString text;        // as printed (numbers in the locale's form)
    bool number = false; // a count or number: written as a number
    double value = 0;
};

struct TOfficeTable {
    QString sheetName;
    std::vector<QString> header;
    std::vector<std::vector<TOfficeCell>> rows;
};

class TKioPrintOuts;

// The printed rows of the parts list and of the tender texts (the print-outs prepare them).
TOfficeTable PartsListTable(TKioPrintOuts& printOuts, const TKioProject& project);
TOfficeTable TenderTextTable(TKioPrintOuts& printOuts, const TKioProject& project);

// UTF-8 with byte-order mark; ";" between fields where the locale's decimal separator is a comma,
// "," otherwise; fields with a separator, quote or line break quoted.
QByteArray CsvBytes(const TOfficeTable& table);
// One worksheet: bold header row, numbers as numbers, column widths fitting the content. Throws
// EReportError when the workbook cannot be written.
QByteArray XlsxBytes(const TOfficeTable& table);

} // namespace kio::print
