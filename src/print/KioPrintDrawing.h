#pragma once

// Page of the full design print-out with the member drawn to scale: the side view (section through an
// anchor) and the plan view, with the entered dimensions on the dimension lines; the scales hold on
// the printed A4 page.

#include "KioReport.h"

class TKio;

namespace kio::print {

// Appends the page to the report.
void AddScaleDrawingPage(report::TReport& report, const TKio& kio);

} // namespace kio::print
