#pragma once

// Projects of the print-out tests, made in code: real design cases, calculated, with a chosen result.

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "ClassKioProject.h"

namespace printtest {

struct TCase {
    bool adjustable = true;
    bool attika = false;
    bool zLineStandard = true;    // X-washer "Drop"; false: "Ninja"
    bool directWind = false;      // wind as area loads instead of the guided calculation
    bool windTable = false;       // q_p from wind zone 2, inland, h <= 10 m instead of a typed value
    bool notDetached = false;     // a parapet of a building (section A, 12 m high, 30 m deep)
    bool failed = false;          // an overloaded panel on the smallest anchor
    bool changedSettings = false; // f_yk 520 N/mm², play g_t 0.8 mm, adjusting screw of KIO - 3 57 mm
    int quantity = 2;
    double e = 30; // gap between slab and panel, mm
};

// A calculated design case with its selected result: the pre-selected one, or for a failed design
// the result of model 1 at 400 mm.
std::unique_ptr<TKio> MakeKio(const TCase& c);
// Appends a member "Pos. n" / "Achse n" with the case; `calculated` false leaves it without result.
void AddMember(TKioProject& project, const TCase& c, bool calculated = true);
std::unique_ptr<TKioProject> MakeProject();

// A Qt GUI application (offscreen) for the font system, created on first use.
void EnsureApplication();
// German or English dictionary and locale (de_DE, en_GB).
void UseGerman();
void UseEnglish();

// The text of a PDF per page (pdftotext), whitespace collapsed to single blanks.
QStringList PdfPages(const QString& pdfPath);
// The outline of a PDF as poppler reads it (pdftohtml -xml), in document order; nothing when it
// cannot be read. Depth 1 for top entries; titles with the XML entities of <, > and & resolved.
struct TOutlineItem {
    int depth = 0;
    int page = 0;
    QString title;
};
std::vector<TOutlineItem> PdfOutline(const QString& pdfPath);
QString Collapse(const QString& text);
// The number as the German or English print-out writes it, formatted independently of the code
// under test (printf rounding of the exact binary value, then the separator).
QString De(double value, int decimals);
QString En(double value, int decimals);

} // namespace printtest
