#pragma once

// The five report templates of the print-outs, built in code. Positions in mm inside the printable
// area of an A4 portrait page (margins left 22, right 20, top 15, bottom 10; width 168 mm).

#include <memory>

#include "KioReport.h"

namespace kio::print {

// The smallest size (pt) a text typed by the user is set in before it is cut with "…".
inline constexpr double kSmallestUserTextPt = 6;

// Page indices of the administrator settings page.
inline constexpr int kFullPrintSettingsPage = 4;
inline constexpr int kShortPrintSettingsPage = 2;
// Pages of the full print-out's template; the proof appendix follows them.
inline constexpr int kFullPrintPageCount = 5;
// Pages of the short print-out's template; the settings that differ from their defaults follow them.
inline constexpr int kShortPrintPageCount = 3;

// Full design print-out: five pages, the fifth (settings) hidden until switched on. The template
// for non-adjustable anchors has no sections 5.3 to 5.6.
std::unique_ptr<report::TReport> CreateFullPrintTemplate(bool adjustable);
// Short design print-out: three pages, the third (settings) printed only when RAdminPwd is true.
std::unique_ptr<report::TReport> CreateShortPrintTemplate();
// List documents; the caller sets the row source.
std::unique_ptr<report::TReport> CreatePartsListTemplate();
std::unique_ptr<report::TReport> CreateTenderTextTemplate();

// Head and foot of every page (also used by the design notes).
report::TBand PageHead(bool designPrint);
report::TBand PageFoot();

} // namespace kio::print
