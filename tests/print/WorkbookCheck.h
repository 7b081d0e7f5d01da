#pragma once

// Office workbooks as a spreadsheet program reads them, compared with the printed parts list and tender
// texts. Shared by the kio-cli tests and the window's tests.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TKioProject;

namespace printtest {

using TPrintedTable = std::vector<std::vector<QString>>; // header row, then the rows as printed

struct TWorkbookSheet {
    QString title;
    // Per cell: the reader's value (null, a number or a text).
    std::vector<std::vector<QVariant>> rows;
};

struct TWorkbook {
    bool read = false;
    QString error; // the reader's complaint when it refused the file
    std::vector<TWorkbookSheet> sheets;
};

// Opens the file with a real spreadsheet reader (openpyxl, run as a separate program).
TWorkbook ReadWorkbook(const QString& path);

// The parts list and the tender texts of the project as the print-outs print them, in the current
// language and locale: the column heads, then every row.
TPrintedTable PrintedPartsList(const TKioProject& project);
TPrintedTable PrintedTenderTexts(const TKioProject& project);

// Every cell of the sheet against the printed table: a cell is a number exactly when its printed text is
// a number (digits with at most one `decimalSeparator`), and then of that value; any other text is the
// same text (markup removed); an empty text is an empty cell. One line per difference.
QStringList CompareWithPrinted(const TWorkbookSheet& sheet, const TPrintedTable& printed,
                               QChar decimalSeparator);

} // namespace printtest
