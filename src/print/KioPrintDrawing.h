#pragma once

// Page of the full design print-out with the member drawn to scale: the side view (section through an
// anchor) and the plan view, with the entered dimensions on the dimension lines; the scales hold on
// the printed A4 page.

#include "KioReport.h"
#include "KioScaleDrawing.h"

#include <vector>

class TKio;

namespace kio::print {

// Appends the page to the report.
void AddScaleDrawingPage(report::TReport& report, const TKio& kio);

// A view of the page as it prints: its box and what was drawn in it (lines and labels), in device
// units of the PDF's resolution.
struct TScaleViewGeometry {
    QRectF Box;
    drawing::TScaleDrawingResult Drawn;
};
// The side view and the plan view of the member's page, drawn as for the PDF.
std::vector<TScaleViewGeometry> ScaleDrawingGeometry(const TKio& kio);

} // namespace kio::print
