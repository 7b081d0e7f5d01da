#pragma once

// Pages that flow with their content below the page head of the design print-outs: rows of text cells
// laid out top to bottom, a new page when a row does not fit, a heading never left at a page's end.
// The appendix and the assumptions of the full print-out are written with it.

#include <QString>

#include <vector>

#include "KioReport.h"

namespace kio::print {

class TFlowWriter {
public:
    // Texts go into the report's variables named `variablePrefix` and a running number, so that a
    // dictionary text is never read as a field name; the pages are kept until TakePages.
    TFlowWriter(report::TReport& report, QString variablePrefix);

    // A cell of a row: x and width in mm, markup text, alignment.
    struct TCell {
        double x, width;
        QString text;
        report::THAlign align = report::THAlign::Left;
    };
    // A row of cells as high as its highest cell (at least 4 mm), then `gapAfter` mm.
    void Row(const std::vector<TCell>& cells, bool bold = false, double pointSize = 9, double gapAfter = 1);
    struct TRow {
        std::vector<TCell> cells;
        bool bold = false;
        double pointSize = 9;
        double gapAfter = 1;
    };
    // Rows kept together on one page: a new page first when they do not fit below (a block taller than
    // a page is split where it must).
    void Rows(const std::vector<TRow>& rows);
    // A bold row that keeps at least 14 mm below it on its page.
    void Heading(const QString& text, double pointSize = 10, double gapBefore = 2, double x = 0);
    // The next row starts a new page.
    void BreakPage() { FY = FBottom + 1; }
    // A thin rule across the text width at the current position.
    void Rule();

    // The pages written so far (at least one); the writer starts a new page on its next row.
    std::vector<report::TReportPage> TakePages();

private:
    static constexpr double kTop = 45, kBottom = 255; // below the page head, above the foot (mm)
    void NewPage();

    report::TReport& FReport;
    QString FPrefix;
    std::vector<report::TReportPage> FPages;
    double FY = kTop;
    int FVariable = 0;
    bool FKeepWithPrevious = false; // the row after a heading stays with it
    double FBottom;                 // kBottom less the growth of the page head
};

} // namespace kio::print
