#pragma once

// The page of assumptions of the full design print-out: the partial and combination factors, the wind
// with the source of its peak velocity pressure and the pressure coefficients, the temperature, the
// line loads, the concrete classes of panel and slab, the fastener, the steel strengths and the
// standards each group of proofs follows, read from the design case and its calculation.

#include <vector>

#include "KioReport.h"
#include "KioTypes.h"

class TKio;

namespace kio::print {

// Inserts the assumptions page(s) before page `atPage` of the report's template pages (after the
// fixed pages, before the proof appendix); the first one opens the section of the outline.
void InsertAssumptionsPage(report::TReport& report, int atPage, const TKio& kio, const TKIOResult& result);

// A setting whose value differs from that of a new design case: its label, value and default as printed.
struct TChangedSetting {
    QString label, value, standard;
};
// The settings of the case (strengths, bearings, tolerance, X-washer, play, screw and weld-seam tables)
// that differ from their defaults, in the order of the settings page.
std::vector<TChangedSetting> ChangedSettings(const TKio& kio);

// Removes the pages after the template's `fixedPages` and, when a setting differs from its default,
// appends a page that lists them (the short print-out, which has no page of assumptions).
void AppendChangedSettingsPage(report::TReport& report, int fixedPages, const TKio& kio);

// The source of the peak velocity pressure as printed: the table entry of wind zone, region and
// building height class when the case's q_p is that entry, otherwise the words for a typed value.
QString PeakVelocityPressureSource(const TKio& kio);

} // namespace kio::print
