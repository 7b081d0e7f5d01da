#include "KioPrintDrawing.h"

#include "ClassKioPrintOut.h"
#include "KioDrawingInput.h"
#include "KioPrintTemplates.h"
#include "KioScaleDrawing.h"

#include <QFont>
#include <QLocale>
#include <QPainter>

namespace kio::print {

namespace {

// Printable area below the page head and above the foot (mm): heading, side view, plan view.
constexpr double kTop = 45;
constexpr double kWidth = 168;
constexpr double kSideTop = 58, kSideHeight = 122;
constexpr double kPlanTop = 184, kPlanHeight = 70;
// Text height and thin line on paper (mm).
constexpr double kTextMm = 2.5;
constexpr double kLineMm = 0.18;

report::TPictureItem View(double top, double height, drawing::TScaleView view,
                          const drawing::TScaleDrawingInput& input, const QString& title,
                          const QString& note) {
    report::TPictureItem item;
    item.x = 0;
    item.y = top;
    item.width = kWidth;
    item.height = height;
    item.paint = [view, input, title, note](QPainter& painter, const QRectF& box, double dotsPerMm) {
        drawing::TScaleDrawingStyle style;
        style.DeviceUnitsPerMm = dotsPerMm;
        style.FontSize = kTextMm * dotsPerMm;
        style.LineWidth = kLineMm * dotsPerMm;
        style.Locale = QLocale();
        style.Title = title;
        style.Note = note;
        // The report's font (fontconfig gives Liberation Sans for it), not the device default.
        painter.save();
        painter.setFont(QFont(QStringLiteral("Arial")));
        drawing::DrawScaleView(painter, box, view, input, style);
        painter.restore();
    };
    return item;
}

} // namespace

void AddScaleDrawingPage(report::TReport& report, const TKio& kio) {
    const drawing::TScaleDrawingInput input = drawing::DrawingInputOf(kio);
    report::TReportPage& page = report.AddPage();
    page.outlineTitle = report::StripMarkup(TextOf("RScaleDrawingHeading"));
    page.content.Append(PageHead(true));
    page.content.Append(PageFoot());
    report.SetVariable(QStringLiteral("RScaleDrawingHeading"), TextOf("RScaleDrawingHeading"));
    report.SetVariable(QStringLiteral("RScaleDrawingNote"), TextOf("RScaleDrawingNote"));
    page.content.Text(0, kTop, kWidth, QStringLiteral("[RScaleDrawingHeading]"), 11).bold = true;
    page.content.Text(0, kTop + 6, kWidth, QStringLiteral("[RScaleDrawingNote]"), 8);
    page.content.pictures.push_back(View(kSideTop, kSideHeight, drawing::TScaleView::Side, input,
                                         TextOf("TabSideView"),
                                         input.Attika ? TextOf("DrawAreaVersionAttika") : QString()));
    page.content.pictures.push_back(
        View(kPlanTop, kPlanHeight, drawing::TScaleView::Plan, input, TextOf("TabPlanView"), QString()));
}

} // namespace kio::print
