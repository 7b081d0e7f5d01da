/*
 * Reads a workbook through an external Python program and compares its cells with the tables the
 * print-outs produce. ReadWorkbook turns the program's JSON answer into sheets of QVariant cells;
 * PrintedPartsList and PrintedTenderTexts run the print-outs and collect their rows under a header
 * row. CompareWithPrinted then walks both side by side and returns one line per difference, so an
 * empty list means they agree. The printed tables follow the current language and locale, so the
 * separator passed for comparison must match them.
 */
#include "WorkbookCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioReport.h"

namespace printtest {

// Each failure fills error and returns with read still false; read is set only after the whole
// answer has been converted. Callers should check it first, since a book without sheets may also
// be a failed one.
TWorkbook ReadWorkbook(const QString& path) {
    TWorkbook book;
    QProcess reader;
    // Debian's interpreter, where the distribution's openpyxl is installed.
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KIO_WORKBOOK_READER), path});
    if (!reader.waitForFinished(60000)) {
        book.error = QStringLiteral("the reader did not run: ") + reader.errorString();
        return book;
    }
    const QByteArray out = reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        // A Python traceback ends with the exception's message, so the last line says the most.
        // Trimming comes first, as a final line end would make the last section empty.
        book.error = QString::fromUtf8(reader.readAllStandardError()).trimmed().section(u'\n', -1);
        return book;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isArray()) {
        book.error = QStringLiteral("unexpected answer of the reader: ") + QString::fromUtf8(out.left(200));
        return book;
    }
    for (const QJsonValue sheet : doc.array()) {
        TWorkbookSheet s;
        s.title = sheet[QStringLiteral("title")].toString();
        for (const QJsonValue row : sheet[QStringLiteral("rows")].toArray()) {
            std::vector<QVariant> cells;
            // Numbers become double and texts QString, the two types CompareWithPrinted tells
            // apart. Anything else, null as well as true or false, becomes an invalid QVariant and
            // counts as an empty cell.
            for (const QJsonValue cell : row.toArray())
                cells.push_back(cell.isDouble()   ? QVariant(cell.toDouble())
                                : cell.isString() ? QVariant(cell.toString())
                                                  : QVariant());
            s.rows.push_back(std::move(cells));
        }
        book.sheets.push_back(std::move(s));
    }
    book.read = true;
    return book;
}

TPrintedTable PrintedPartsList(const TKioProject& project) {
    kio::print::TKioPrintOuts printOuts;
    kio::report::TDocumentInfo info;
    // Fills the list that is read from the same printOuts object below, so it has to run first.
    // The texts are kept as printed, markup included; CompareWithPrinted strips it.
    printOuts.PartsList(project, false, info);
    TPrintedTable table{{TextOf("RNumber"), TextOf("RPosition"), TextOf("RCountKio"), TextOf("RKio")}};
    for (const TKIOPartsListItem& r : printOuts.KioPartsListPrintOut().GetPartsList())
        table.push_back({QString::fromStdString(r.Number), QString::fromStdString(r.Position),
                         QString::fromStdString(r.CountKio), QString::fromStdString(r.Kio)});
    return table;
}

TPrintedTable PrintedTenderTexts(const TKioProject& project) {
    kio::print::TKioPrintOuts printOuts;
    kio::report::TDocumentInfo info;
    printOuts.TenderText(project, false, info);
    TPrintedTable table{{TextOf("RMatPos"), TextOf("RCount"), TextOf("RDescription")}};
    for (const TKIOTenderTextItem& r : printOuts.KioTenderTextPrintOut().GetTenderText())
        table.push_back({QString::fromStdString(r.MatPos), QString::fromStdString(r.Count),
                         QString::fromStdString(r.Description)});
    return table;
}

QStringList CompareWithPrinted(const TWorkbookSheet& sheet, const TPrintedTable& printed,
                               QChar decimalSeparator) {
    // With a comma as separator "12,5" and "-3" are numbers, while "1.234,5", "12," and "M10" are
    // texts. The separator is escaped because a bare point would match any character, and "1x5"
    // would pass for a number.
    const QRegularExpression number(
        QStringLiteral("^-?[0-9]+(%1[0-9]+)?$").arg(QRegularExpression::escape(QString(decimalSeparator))));
    QStringList problems;
    // The reader leaves out trailing empty rows and cells.
    for (std::size_t r = 0; r < std::max(printed.size(), sheet.rows.size()); ++r) {
        const std::size_t columns = std::max(r < printed.size() ? printed[r].size() : 0,
                                             r < sheet.rows.size() ? sheet.rows[r].size() : 0);
        for (std::size_t c = 0; c < columns; ++c) {
            const QString text = r < printed.size() && c < printed[r].size()
                                     ? kio::report::StripMarkup(printed[r][c])
                                     : QString();
            const QVariant cell =
                r < sheet.rows.size() && c < sheet.rows[r].size() ? sheet.rows[r][c] : QVariant();
            const QString where =
                QStringLiteral("row %1, column %2 (printed \"%3\"): ").arg(r + 1).arg(c + 1).arg(text);
            if (text.isEmpty()) {
                // Even a cell holding an empty string is valid and thus a difference; only a cell
                // without value passes.
                if (cell.isValid())
                    problems << where + QStringLiteral("a cell where nothing is printed");
            } else if (number.match(text).hasMatch()) {
                // Compared without tolerance: "2,5" is read as 2.5 and the cell must hold exactly
                // that. A cell with the unrounded 2.4999 is reported, even if a spreadsheet would
                // display it as 2,5.
                const double value = QString(text).replace(decimalSeparator, u'.').toDouble();
                if (cell.typeId() != QMetaType::Double)
                    problems << where + QStringLiteral("not a number but \"%1\"").arg(cell.toString());
                else if (cell.toDouble() != value)
                    problems << where + QStringLiteral("the number %1").arg(cell.toDouble());
            } else if (cell.typeId() != QMetaType::QString || cell.toString() != text) {
                problems << where + QStringLiteral("\"%1\"").arg(cell.toString());
            }
        }
    }
    return problems;
}

} // namespace printtest
