/*
 * Builds one table of display texts and numbers per project member, and prints that same table as
 * a PDF list. ResultsTable turns each member and its current pick into a row. ResultsPdf calls it
 * first, lays out a head cell and a data cell per column, then lets the report pull the rows
 * through callbacks that walk the finished table. The column numbers tie everything together: they
 * index the header, the row cells, the x and width arrays and the numbered placeholders.
 */
#include "KioResultsTable.h"

#include <QDate>
#include <QLocale>

#include "ClassKioPrintOut.h"
#include "ClassKioProject.h"
#include "ClassStandardFnc.h"
#include "KioKeys.h"
#include "KioPrintTemplates.h"
#include "KioProofCatalogue.h"
#include "KioResult.h"

namespace kio::print {

namespace {

// Strips the markup because sheet names, headers and cells are kept as plain text.
QString Plain(const char* key) { return report::StripMarkup(TextOf(key)); }

QString General(double value) {
    return QString::fromStdString(
        TStandardFnc::FloatToString(value, -1, QLocale().decimalPoint().toStdString()));
}

// "KIO-NJ – 3 – 550 – 80": version code, model alias, length and gap e.
QString ResultText(const TKIOResult& r) {
    const QString dash = QStringLiteral(" \u2013 ");
    return QStringLiteral("KIO-") + TKioPrintOut::VersionCode(r) + dash +
           QString::fromStdString(r.ModelAlias) + dash + General(r.Length) + dash + General(r.E_);
}

// Gives an empty text when the result's decisive proof is not in the catalogue, so the cell stays
// blank.
QString DecisiveProofName(const TKIOResult& r) {
    const int key = FindProofKey(r.DecisiveProof);
    if (key < 0)
        return {};
    // The copy supplies the zero-terminated string that Plain takes.
    const std::string label(ProofInfo(static_cast<ProofKey>(key)).LabelKey());
    return Plain(label.c_str());
}

// The order must match the header list in ResultsTable and the X and W arrays in ResultsPdf;
// ColumnCount stays last so that it equals the number of columns.
enum TColumn { Position, Name, Quantity, Anchor, Workload, Decisive, Verdict, ColumnCount };

} // namespace

// Rows follow the order of the project's member list, and a project without members gives a header
// with no rows.
TOfficeTable ResultsTable(const TKioProject& project) {
    TOfficeTable t;
    t.sheetName = Plain("ResultsTitle");
    t.header = {Plain("LblSelectedProjectComponentPosition"),
                Plain("LblSelectedProjectComponent"),
                Plain("LblSelectedProjectComponentQuantity"),
                Plain("ResultsAnchor"),
                Plain("ResultsWorkload"),
                Plain("ResultsDecisiveProof"),
                Plain("ResultsVerdict")};
    for (const auto& member : project.GetKioComponentList()) {
        // All cells exist from the start, so those not filled below stay empty and can still be
        // read by index.
        std::vector<TOfficeCell> row(ColumnCount);
        // Text cells pass false and 0; quantity and workload pass true with the number itself
        // beside its formatted text.
        row[Position] = {QString::fromStdString(member->GetPosition()), false, 0};
        row[Name] = {QString::fromStdString(member->GetComponent()), false, 0};
        row[Quantity] = {QString::number(member->GetQuantity()), true,
                         static_cast<double>(member->GetQuantity())};
        const TKio& kio = member->GetKio();
        // A pick that is no longer current is not shown, which leaves the last four cells empty.
        if (kio.IsSelectedKIOResultCurrent()) {
            const TKIOResult& r = kio.GetSelectedKIOResult();
            row[Anchor] = {ResultText(r), false, 0};
            // A negative workload leaves only this cell blank; the anchor, proof and verdict are
            // still written.
            if (r.MaxWorkload >= 0)
                row[Workload] = {QString::fromStdString(TStandardFnc::FloatToString(
                                     r.MaxWorkload, 2, QLocale().decimalPoint().toStdString())),
                                 true, r.MaxWorkload};
            row[Decisive] = {DecisiveProofName(r), false, 0};
            row[Verdict] = {Plain(IsResultSuitable(r) ? "RPass" : "RFail"), false, 0};
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

// The PDF is made from the finished table, so both outputs show the same texts.
QByteArray ResultsPdf(const TKioProject& project, const report::TDocumentInfo& info) {
    const TOfficeTable table = ResultsTable(project);
    report::TReport report(QStringLiteral("ResultsTable"));
    report.PageHead() = PageHead(false);
    report.PageFoot() = PageFoot();
    // Column x and width in mm on the 168 mm of the page.
    constexpr double X[ColumnCount] = {0, 20, 52, 64, 99, 120, 150};
    // Each column ends 1 mm before the next one starts, for example 20 + 31 = 51 against 52, and
    // the last ends at 150 + 18 = 168.
    constexpr double W[ColumnCount] = {19, 31, 11, 34, 20, 29, 18};
    report::TBand& head = report.ColumnHead();
    head.height = 27;
    head.Text(0, 5, 168, QStringLiteral("[ResultsTitle]"), 11);
    for (int c = 0; c < ColumnCount; ++c) {
        report::TTextItem& t = head.Text(X[c], 13, W[c], QStringLiteral("[Head%1]").arg(c), 8);
        t.bold = true;
        // The cell text "[Head0]" is replaced by the variable Head0. The header texts have already
        // lost their markup, so they are set as plain.
        report.SetPlainVariable(QStringLiteral("Head%1").arg(c), table.header[c]);
    }
    head.Line(0, 25, 168, 25, 0.3);
    report::TBand& data = report.DataBand();
    data.height = 8;
    for (int c = 0; c < ColumnCount; ++c) {
        report::TTextItem& t =
            data.Text(X[c], 1, W[c], QStringLiteral("[Cell%1]").arg(c), 8,
                      c == Quantity || c == Workload ? report::THAlign::Right : report::THAlign::Left);
        // Starting at 1 mm, the field ends at 8 mm, exactly the height of the band.
        t.height = 7;
        t.clip = true;
        // Texts of more than one line (a long name, a proof's name) grow the row rather than run into
        // the next one.
        t.grow = c == Position || c == Name || c == Anchor || c == Decisive;
        // The floor for shrinking the 8 pt font; a value above 8 would allow no shrinking.
        t.minPointSize = kSmallestUserTextPt;
    }
    report.SetListBottom(258);

    // Dictionary texts go in with their markup, unlike the stripped ones in the table.
    for (const char* key :
         {"RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc", "RProjectDesc", "RDateDesc",
          "RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware", "RFooterPage", "ResultsTitle"})
        report.SetVariable(QString::fromLatin1(key), TextOf(key));
    // Texts entered for the project are set as plain, so that their characters are not taken for
    // markup.
    report.SetPlainVariable(QStringLiteral("RCompany"), QString::fromStdString(project.GetCompany()));
    report.SetPlainVariable(QStringLiteral("RCompanyAdress"),
                            QString::fromStdString(project.GetCompanyAddress()));
    report.SetPlainVariable(QStringLiteral("RCompanyReviser"),
                            QString::fromStdString(project.GetCompanyReviser()));
    report.SetPlainVariable(QStringLiteral("RProject"), QString::fromStdString(project.GetProject()));
    // The printed date is today's, with a four-digit year: "dd.MM.yy" becomes "dd.MM.yyyy".
    // Without the test, a format that already has "yyyy" would have both its halves doubled.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    report.SetPlainVariable(QStringLiteral("RDate"), QLocale().toString(QDate::currentDate(), format));
    report.SetVariable(QStringLiteral("RFooterSoftwareVersion"),
                       FormatOf("RFooterSoftwareVersion", {QString::fromLatin1(kio::Version)}));

    // These names must match the "[Cell%1]" placeholders of the data band, and OnGetValue reads
    // the column number back out of them.
    QStringList fields;
    for (int c = 0; c < ColumnCount; ++c)
        fields << QStringLiteral("Cell%1").arg(c);
    report::TUserDataSet rows(fields);
    std::size_t index = 0;
    // Resetting the index lets the rows be walked again from the start.
    rows.OnFirst = [&] { index = 0; };
    rows.OnNext = [&] { ++index; };
    // True at once for an empty table. OnGetValue indexes without a check of its own, so a value
    // may be asked for only while this is false.
    rows.OnCheckEOF = [&] { return index >= table.rows.size(); };
    rows.OnGetValue = [&](const QString& field, QString& value) {
        // Skips the four letters of "Cell": "Cell3" gives column 3, the anchor.
        value = table.rows[index][field.mid(4).toInt()].text;
    };
    // The report is given the address of a local whose callbacks refer to table and index, so the
    // PDF must be produced before this function returns.
    report.SetRowSource(&rows);
    return report.PdfBytes(info);
}

} // namespace kio::print
