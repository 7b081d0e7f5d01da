/*
 * Draws one member to scale as a side view and a plan view, either on a new report page or into a
 * temporary PDF whose drawing results are returned. Both routes convert the member the same way
 * and share one paint routine and one set of boxes in mm, so the returned geometry follows the
 * printed page. The report route only stores closures, which draw later when the report paints its
 * pictures. The geometry route paints at once, at the PDF's resolution.
 */
#include "KioPrintDrawing.h"

#include "ClassKioPrintOut.h"
#include "KioDrawingInput.h"
#include "KioPrintTemplates.h"
#include "KioReport.h"
#include "KioScaleDrawing.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kio::print {

namespace {

// Printable area below the page head and above the foot (mm): heading, side view, plan view.
constexpr double kTop = 45;
// The boxes span y 58 to 180 and y 184 to 254. That leaves 4 mm between the views and 5 mm above
// the foot line, which PageFoot draws at y 259.
constexpr double kWidth = 168;
constexpr double kSideTop = 58, kSideHeight = 122;
constexpr double kPlanTop = 184, kPlanHeight = 70;
// Text height and thin line on paper (mm).
constexpr double kTextMm = 2.5;
constexpr double kLineMm = 0.18;

drawing::TScaleDrawingResult Paint(QPainter& painter, const QRectF& box, double dotsPerMm,
                                   drawing::TScaleView view, const drawing::TScaleDrawingInput& input,
                                   const QString& title, const QString& note) {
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
    drawing::TScaleDrawingResult drawn = drawing::DrawScaleView(painter, box, view, input, style);
    painter.restore();
    return drawn;
}

report::TPictureItem View(double top, double height, drawing::TScaleView view,
                          const drawing::TScaleDrawingInput& input, const QString& title,
                          const QString& note) {
    report::TPictureItem item;
    item.x = 0;
    item.y = top;
    item.width = kWidth;
    item.height = height;
    // The closure copies the input and the texts because it runs after the function that built the
    // page has returned; references would dangle by then.
    item.paint = [view, input, title, note](QPainter& painter, const QRectF& box, double dotsPerMm) {
        Paint(painter, box, dotsPerMm, view, input, title, note);
    };
    return item;
}

QString SideNote(const drawing::TScaleDrawingInput& input) {
    return input.Attika ? TextOf("DrawAreaVersionAttika") : QString();
}

} // namespace

void AddScaleDrawingPage(report::TReport& report, const TKio& kio) {
    const drawing::TScaleDrawingInput input = drawing::DrawingInputOf(kio);
    report::TReportPage& page = report.AddPage();
    page.outlineTitle = report::StripMarkup(TextOf("RScaleDrawingHeading"));
    page.content.Append(PageHead(true));
    page.content.Append(PageFoot());
    // The text items below hold these names in brackets, so both variables must be set before the
    // report is prepared.
    report.SetVariable(QStringLiteral("RScaleDrawingHeading"), TextOf("RScaleDrawingHeading"));
    report.SetVariable(QStringLiteral("RScaleDrawingNote"), TextOf("RScaleDrawingNote"));
    page.content.Text(0, kTop, kWidth, QStringLiteral("[RScaleDrawingHeading]"), 11).bold = true;
    page.content.Text(0, kTop + 6, kWidth, QStringLiteral("[RScaleDrawingNote]"), 8);
    page.content.pictures.push_back(View(kSideTop, kSideHeight, drawing::TScaleView::Side, input,
                                         TextOf("TabSideView"), SideNote(input)));
    page.content.pictures.push_back(
        View(kPlanTop, kPlanHeight, drawing::TScaleView::Plan, input, TextOf("TabPlanView"), QString()));
}

std::vector<TScaleViewGeometry> ScaleDrawingGeometry(const TKio& kio) {
    const drawing::TScaleDrawingInput input = drawing::DrawingInputOf(kio);
    const double dotsPerMm = report::PdfDpi / 25.4;
    // The PDF bytes are dropped at the end; the writer is there to give the painter the same kind
    // of device as the print.
    QByteArray sink;
    QBuffer buffer(&sink);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    report::SetUpPdfPage(writer);
    QPainter painter(&writer);
    std::vector<TScaleViewGeometry> views;
    const QRectF side(0, kSideTop * dotsPerMm, kWidth * dotsPerMm, kSideHeight * dotsPerMm);
    views.push_back({side, Paint(painter, side, dotsPerMm, drawing::TScaleView::Side, input,
                                 TextOf("TabSideView"), SideNote(input))});
    const QRectF plan(0, kPlanTop * dotsPerMm, kWidth * dotsPerMm, kPlanHeight * dotsPerMm);
    views.push_back(
        {plan, Paint(painter, plan, dotsPerMm, drawing::TScaleView::Plan, input, TextOf("TabPlanView"), {})});
    painter.end();
    return views;
}

} // namespace kio::print
