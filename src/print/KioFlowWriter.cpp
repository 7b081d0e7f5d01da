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
    double height = 4;
    std::vector<TTextItem> items;
    for (const TCell& c : cells) {
        TTextItem item;
        item.x = c.x;
        item.width = c.width;
        item.pointSize = pointSize;
        item.bold = bold;
        item.align = c.align;
        height = std::max(height, report::MeasureTextHeight(item, c.text));
        const QString name = FPrefix + QString::number(FVariable++);
        FReport.SetVariable(name, c.text);
        item.text = QStringLiteral("[") + name + QStringLiteral("]");
        items.push_back(item);
    }
    if (FPages.empty() || FY + height > FBottom)
        NewPage();
    else if (!FKeepWithPrevious && FY > kTop)
        FPages.back().breaks.push_back(FY); // a grown head may continue the page from here
    FKeepWithPrevious = false;
    for (TTextItem& item : items) {
        item.y = FY;
        FPages.back().content.texts.push_back(item);
    }
    FY += height + gapAfter;
}

void TFlowWriter::Heading(const QString& text, double pointSize, double gapBefore, double x) {
    if (FPages.empty() || FY + gapBefore + 14 > FBottom)
        NewPage(); // a heading never ends a page
    else
        FY += gapBefore;
    Row({{x, 168 - x, text}}, true, pointSize);
    FKeepWithPrevious = true;
}

void TFlowWriter::Rule() {
    if (FPages.empty())
        NewPage();
    FPages.back().content.Line(0, FY, 168, FY, 0.2);
}

std::vector<report::TReportPage> TFlowWriter::TakePages() {
    std::vector<report::TReportPage> pages;
    pages.swap(FPages);
    return pages;
}

} // namespace kio::print
