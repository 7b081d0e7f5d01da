/*
 * Fills pages from top to bottom: a block of rows is measured first, then put on the current page
 * or a fresh one, and the vertical position moves down past it. Row and Heading both go through
 * Rows, which decides on the page break. A flag set by Heading keeps the spot between a heading
 * and its next row from being recorded as a place to break. Once TakePages has emptied the list,
 * the next row, heading or rule opens a page itself.
 */
#include "KioFlowWriter.h"

#include <algorithm>

#include "KioPrintTemplates.h"

namespace kio::print {

using report::TTextItem;

TFlowWriter::TFlowWriter(report::TReport& report, QString variablePrefix)
    : FReport(report), FPrefix(std::move(variablePrefix)),
      // The head grows with long texts and moves the page down: the rows end higher by as much.
      FBottom(std::max(kTop + 40, kBottom - report.HeadGrowth(PageHead(true)))) {
    NewPage();
}

void TFlowWriter::NewPage() {
    FPages.emplace_back();
    FPages.back().content.Append(PageHead(true));
    FPages.back().content.Append(PageFoot());
    FY = kTop;
}

void TFlowWriter::Row(const std::vector<TCell>& cells, bool bold, double pointSize, double gapAfter) {
    Rows({{cells, bold, pointSize, gapAfter}});
}

void TFlowWriter::Rows(const std::vector<TRow>& rows) {
    struct TPlaced {
        std::vector<TTextItem> items;
        double height = 4;
        double gapAfter = 0;
    };
    std::vector<TPlaced> placed;
    double total = 0;
    for (const TRow& row : rows) {
        TPlaced& p = placed.emplace_back();
        p.gapAfter = row.gapAfter;
        for (const TCell& c : row.cells) {
            TTextItem item;
            item.x = c.x;
            item.width = c.width;
            item.pointSize = row.pointSize;
            item.bold = row.bold;
            item.align = c.align;
            p.height = std::max(p.height, report::MeasureTextHeight(item, c.text));
            const QString name = FPrefix + QString::number(FVariable++);
            FReport.SetVariable(name, c.text);
            item.text = QStringLiteral("[") + name + QStringLiteral("]");
            p.items.push_back(item);
        }
        // The gap after the last row is left out, so it cannot push the block to a new page:
        // heights 5 and 6 with a gap of 1 need 12 mm.
        total += (placed.size() > 1 ? placed[placed.size() - 2].gapAfter : 0) + p.height;
    }
    if (placed.empty())
        return;
    if (FPages.empty() || FY + total > FBottom)
        NewPage();
    else if (!FKeepWithPrevious && FY > kTop)
        FPages.back().breaks.push_back(FY); // a grown head may continue the page from here
    FKeepWithPrevious = false;
    for (TPlaced& p : placed) {
        // The test on FY puts a row higher than a whole page at the top, without an empty page
        // before it.
        if (FY + p.height > FBottom && FY > kTop)
            NewPage(); // only a block taller than a page
        for (TTextItem& item : p.items) {
            item.y = FY;
            FPages.back().content.texts.push_back(item);
        }
        FY += p.height + p.gapAfter;
    }
}

void TFlowWriter::Heading(const QString& text, double pointSize, double gapBefore, double x) {
    if (FPages.empty() || FY + gapBefore + 14 > FBottom)
        NewPage(); // a heading never ends a page
    else
        FY += gapBefore;
    Row({{x, 168 - x, text}}, true, pointSize);
    // Set after Row, because Rows clears the flag.
    FKeepWithPrevious = true;
}

void TFlowWriter::Rule() {
    if (FPages.empty())
        NewPage();
    FPages.back().content.Line(0, FY, 168, FY, 0.2);
}

std::vector<report::TReportPage> TFlowWriter::TakePages() {
    std::vector<report::TReportPage> pages;
    // The swap leaves FPages empty, while FVariable runs on, so later rows do not overwrite the
    // variables of pages already handed out.
    pages.swap(FPages);
    return pages;
}

} // namespace kio::print
