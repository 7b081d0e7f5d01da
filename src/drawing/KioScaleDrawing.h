#pragma once

// Side view (section through an anchor) and plan view of a member drawn to scale from its entered
// dimensions: façade panel, slab, gap, anchors and the line loads at their points. One scale per view,
// the largest of the series 1:1, 1:2, 1:5, 1:10, 1:20, 1:25, 1:50 … that lets the element and its
// dimension lines fit the target; the entered values stand on the dimension lines. A value that is missing or
// refused is drawn in grey at a stand-in size with its symbol only. Needs QtGui alone: the windows and the
// print-outs draw with it.

#include <QColor>
#include <QLineF>
#include <QLocale>
#include <QRectF>
#include <QString>

#include <limits>
#include <vector>

class QPainter;

namespace kio::drawing {

// One entered value as the input table knows it. Lengths in mm, line loads in kN/m.
struct TDrawValue {
    double Value = std::numeric_limits<double>::quiet_NaN();
    bool Valid = false; // given and inside the range the calculation accepts
    QString Symbol;     // markup as the window's symbol labels: "h<sub>br</sub>"
    QString Unit;       // "mm", "kN/m"
    int Decimals = 0;   // decimals shown; -1 the shortest general form

    bool IsUsable() const;
};

struct TDrawLineLoad {
    TDrawValue H;  // horizontal, outwards positive (kN/m)
    TDrawValue V;  // vertical, downwards positive (kN/m)
    TDrawValue Az; // height of the load point above the panel's top edge (mm)
    TDrawValue Ay; // distance of the load point outwards of the panel's centre line (mm)
};

struct TScaleDrawingInput {
    bool Attika = false;
    TDrawValue PanelHeight;    // h_br
    TDrawValue PanelLength;    // ℓ_br
    TDrawValue PanelThickness; // f
    TDrawValue AnchorSpacing;  // ℓ_0
    TDrawValue Eccentricity;   // x: panel centre above the slab top
    TDrawValue Gap;            // e: slab edge to the inner face of the panel
    TDrawValue SlabThickness;  // h_1
    TDrawValue AnchorLength;   // L, when known (entered or of the picked result)
    double BearingToEdge = 50; // front compression bearing behind the slab edge (mm)
    TDrawLineLoad Loads[2];
};

enum class TScaleView { Side, Plan };

struct TScaleDrawingStyle {
    double DeviceUnitsPerMm = 96.0 / 25.4; // of the paper or screen, for the scale 1:n
    double FontSize = 12;                  // text height in device units
    double LineWidth = 1;                  // thin line in device units
    QLocale Locale;
    QString Title; // caption of the view, "Side view"; the scale is added
    QString Note;  // added after the scale, e.g. the version "Attika"
    QColor Ink = QColor(0x1a, 0x1a, 0x1a);
    QColor Load = QColor(0xc0, 0x39, 0x2b);
    QColor Missing = QColor(0x9a, 0xa3, 0xad);
};

// A text as drawn, for the views' checks and for tests.
struct TDrawnText {
    QString Text; // plain: symbol without markup, " = ", number, unit
    QRectF Box;   // in device units
};

struct TScaleDrawingResult {
    int ScaleDenominator = 0; // n of 1:n; 0 when nothing was drawn (empty target)
    QRectF Extent;            // every line and text drawn, in device units
    std::vector<TDrawnText> Texts;
    // Every straight piece drawn, in device units: outlines, centre lines, dimension and reference
    // lines, their ticks, the break lines and the load arrows with their heads. No text box is crossed
    // by one of them.
    std::vector<QLineF> Segments;
};

// Draws the view into `target` (device units of the painter without a transform of its own).
TScaleDrawingResult DrawScaleView(QPainter& painter, const QRectF& target, TScaleView view,
                                  const TScaleDrawingInput& input, const TScaleDrawingStyle& style);

// Smallest n of the series 1, 2, 5, 10, 20, 25, 50, 100, … (1, 2, 2.5, 5 · 10^k, whole numbers only)
// with n ≥ `needed`; 1 for a value that is no number or ≤ 1.
int ScaleDenominator(double needed);

// The value as shown on a dimension line: the number in the locale with the value's decimals, then
// the unit ("2400 mm", "1,50 kN/m").
QString ValueText(const TDrawValue& value, const QLocale& locale);

} // namespace kio::drawing
