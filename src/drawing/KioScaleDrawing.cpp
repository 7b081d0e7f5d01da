#include "KioScaleDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kio::drawing {

bool TDrawValue::IsUsable() const { return Valid && std::isfinite(Value); }

int ScaleDenominator(double needed) {
    if (!(needed > 1) || !std::isfinite(needed))
        return 1;
    // 2^31 is far beyond any element; the largest value the inputs admit needs about 1:100000.
    if (needed > 1e9)
        return 1000000000;
    // 1:2.5 is no scale of the series; from 1:25 on the quarter steps count.
    for (double decade = 1; decade <= 1e9; decade *= 10)
        for (double step : {1.0, 2.0, 2.5, 5.0})
            if ((decade > 1 || step != 2.5) && step * decade >= needed * (1 - 1e-12))
                return static_cast<int>(std::lround(step * decade));
    return 1000000000;
}

QString ValueText(const TDrawValue& value, const QLocale& locale) {
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = value.Decimals >= 0 ? l.toString(value.Value, 'f', value.Decimals)
                                               : l.toString(value.Value, 'g', QLocale::FloatingPointShortest);
    return value.Unit.isEmpty() ? number : number + QChar(' ') + value.Unit;
}

namespace {

// Stand-in sizes (mm) for values that are missing or refused: a panel of common proportions.
constexpr double StandInHeight = 1200;
constexpr double StandInLength = 2400;
constexpr double StandInThickness = 120;
constexpr double StandInGap = 30;
constexpr double StandInSlab = 200;
constexpr double StandInAnchorBehindBearing = 250;

double Use(const TDrawValue& v, double standIn) { return v.IsUsable() ? v.Value : standIn; }

// Pieces of a symbol's markup: plain and subscript runs; other tags are dropped.
struct TRun {
    QString Text;
    bool Sub = false;
};

std::vector<TRun> ParseMarkup(const QString& markup) {
    std::vector<TRun> runs;
    bool sub = false;
    QString text;
    for (qsizetype i = 0; i < markup.size();) {
        if (markup[i] == QChar('<')) {
            const qsizetype end = markup.indexOf(QChar('>'), i);
            if (end < 0)
                break;
            const QString tag = markup.mid(i + 1, end - i - 1).toLower();
            if (tag == QLatin1String("sub") || tag == QLatin1String("/sub")) {
                if (!text.isEmpty())
                    runs.push_back({text, sub});
                text.clear();
                sub = tag == QLatin1String("sub");
            }
            i = end + 1;
            continue;
        }
        text += markup[i++];
    }
    if (!text.isEmpty())
        runs.push_back({text, sub});
    return runs;
}

// A label: the symbol (markup), and when the value is usable " = value unit".
struct TLabel {
    std::vector<TRun> Runs;
    bool Missing = false;
    QString Plain;
};

TLabel MakeLabel(const TDrawValue& value, const QLocale& locale) {
    TLabel label;
    label.Runs = ParseMarkup(value.Symbol);
    label.Missing = !value.IsUsable();
    if (!label.Missing)
        label.Runs.push_back({QStringLiteral(" = ") + ValueText(value, locale), false});
    for (const TRun& run : label.Runs)
        label.Plain += run.Text;
    return label;
}

TLabel PlainLabel(const QString& text) {
    TLabel label;
    label.Runs.push_back({text, false});
    label.Plain = text;
    return label;
}

// Whether a straight piece enters the rectangle (its edges count as inside).
bool Crosses(const QLineF& l, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double p[4] = {-l.dx(), l.dx(), -l.dy(), l.dy()};
    const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Where a label may stand: the centre of its box, level or turned.
struct TSpot {
    QPointF Centre;
    bool Vertical = false;
};

// World (mm, y upwards) to device units, and the drawing primitives with their record. Labels are
// placed once every line is drawn, so that none of them lands on a line drawn after it.
class TCanvas {
public:
    TCanvas(QPainter& painter, const QRectF& target, const TScaleDrawingStyle& style)
        : P(painter), Target(target), St(style), Fh(std::max(1.0, style.FontSize)) {
        Font = P.font();
        Font.setPixelSize(std::max(1, static_cast<int>(std::lround(Fh))));
        SubFont = Font;
        SubFont.setPixelSize(std::max(1, static_cast<int>(std::lround(Fh * 0.72))));
        Lw = style.LineWidth > 0 ? style.LineWidth : 1;
    }

    QPointF Map(double x, double y) const { return {Origin.x() + x * S, Origin.y() - y * S}; }
    double Dx(double x) const { return Origin.x() + x * S; }
    double Dy(double y) const { return Origin.y() - y * S; }

    QPen Pen(double width, const QColor& color, Qt::PenStyle style = Qt::SolidLine) const {
        QPen pen(color, width * Lw, style, Qt::FlatCap, Qt::MiterJoin);
        return pen;
    }
    void Line(QPointF a, QPointF b, const QPen& pen) {
        P.setPen(pen);
        P.drawLine(a, b);
        Grow(QRectF(a, b).normalized());
        Record(a, b, pen.widthF());
    }
    void Polyline(const QPolygonF& poly, const QPen& pen) {
        P.setPen(pen);
        P.setBrush(Qt::NoBrush);
        P.drawPolyline(poly);
        Grow(poly.boundingRect());
        for (qsizetype i = 1; i < poly.size(); ++i)
            Record(poly[i - 1], poly[i], pen.widthF());
    }
    void Box(const QRectF& r, const QPen& pen, const QBrush& brush) {
        P.setPen(pen);
        P.setBrush(brush);
        P.drawRect(r);
        Grow(r);
        if (pen.style() != Qt::NoPen) {
            const QPointF c[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            for (int i = 0; i < 4; ++i)
                Record(c[i], c[(i + 1) % 4], pen.widthF());
        }
    }
    void Arrow(QPointF tail, QPointF head, const QColor& color) {
        Line(tail, head, Pen(1.6, color));
        const QLineF l(head, tail);
        if (l.length() <= 0)
            return;
        const QPointF u = (tail - head) / l.length();
        const QPointF n(-u.y(), u.x());
        const double len = 0.8 * Fh, w = 0.3 * Fh;
        QPolygonF tip{head, head + u * len + n * w, head + u * len - n * w};
        P.setPen(Qt::NoPen);
        P.setBrush(color);
        P.drawPolygon(tip);
        Grow(tip.boundingRect());
        for (int i = 0; i < 3; ++i)
            Record(tip[i], tip[(i + 1) % 3], 0);
    }
    // Oblique tick of a dimension line's end.
    void Tick(QPointF at, const QColor& color) {
        const double d = 0.35 * Fh;
        Line(at + QPointF(-d, d), at + QPointF(d, -d), Pen(1.8, color));
    }

    double TextWidth(const TLabel& label) const {
        double w = 0;
        for (const TRun& run : label.Runs)
            w += QFontMetricsF(run.Sub ? SubFont : Font, P.device()).horizontalAdvance(run.Text);
        return w;
    }
    QSizeF LabelSize(const TLabel& label) const { return {TextWidth(label) + 0.3 * Fh, 1.25 * Fh}; }
    QRectF BoxAt(const QSizeF& size, const TSpot& spot) const {
        const QSizeF s = spot.Vertical ? size.transposed() : size;
        return {spot.Centre - QPointF(s.width() / 2, s.height() / 2), s};
    }

    // Queues a label with the spots it may take, best first.
    void Text(const TLabel& label, std::vector<TSpot> spots, const QColor& color) {
        Pending.push_back({label, std::move(spots), color});
    }

    // Horizontal dimension from x1 to x2 (world) on the device line y, with reference lines from the
    // device ys ref1, ref2; the text above the line (or below when `below`), else beside its ends.
    void HDim(double x1, double x2, double y, double ref1, double ref2, const TLabel& label, bool below) {
        const QColor c = label.Missing ? St.Missing : St.Ink;
        const QPointF a(Dx(x1), y), b(Dx(x2), y);
        Line(a, b, Pen(1, c));
        for (auto [p, ref] : {std::pair{a, ref1}, std::pair{b, ref2}}) {
            const double ext = y > ref ? 0.4 * Fh : -0.4 * Fh;
            Line(QPointF(p.x(), ref), QPointF(p.x(), y + ext), Pen(0.8, c));
            Tick(p, c);
        }
        const double dir = below ? 1 : -1;
        const double w = LabelSize(label).width();
        const double mid = (a.x() + b.x()) / 2, lo = std::min(a.x(), b.x()), hi = std::max(a.x(), b.x());
        std::vector<TSpot> spots{{{mid, y + dir * Off}}, {{mid, y - dir * Off}}};
        for (double side : {1.0, -1.0}) {
            const double x = side > 0 ? hi + 0.7 * Fh + w / 2 : lo - 0.7 * Fh - w / 2;
            spots.push_back({{x, y}});
        }
        for (int k = 1; k <= 3; ++k)
            spots.push_back({{mid, y + dir * (Off + k * 1.3 * Fh)}});
        Text(label, std::move(spots), St.Ink);
    }
    // Vertical dimension from y1 to y2 (world) on the device line x; the text turned left of the line
    // (or right when `right`), or level beside it when the line is too short for it.
    void VDim(double y1, double y2, double x, double ref1, double ref2, const TLabel& label, bool right) {
        const QColor c = label.Missing ? St.Missing : St.Ink;
        const QPointF a(x, Dy(y1)), b(x, Dy(y2));
        Line(a, b, Pen(1, c));
        for (auto [p, ref] : {std::pair{a, ref1}, std::pair{b, ref2}}) {
            const double ext = x > ref ? 0.4 * Fh : -0.4 * Fh;
            Line(QPointF(ref, p.y()), QPointF(x + ext, p.y()), Pen(0.8, c));
            Tick(p, c);
        }
        const double dir = right ? 1 : -1;
        const QSizeF size = LabelSize(label);
        const double mid = (a.y() + b.y()) / 2, top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
        std::vector<TSpot> spots;
        if (size.width() < bottom - top)
            for (double side : {dir, -dir})
                spots.push_back({{x + side * Off, mid}, true});
        for (double side : {dir, -dir})
            spots.push_back({{x + side * (0.7 * Fh + size.width() / 2), mid}});
        spots.push_back({{x, top - 0.7 * Fh - size.height() / 2}});
        spots.push_back({{x, bottom + 0.7 * Fh + size.height() / 2}});
        for (int k = 1; k <= 3; ++k)
            for (double shift : {1.0, -1.0})
                spots.push_back({{x + dir * (0.7 * Fh + size.width() / 2), mid + shift * k * 1.3 * Fh}});
        Text(label, std::move(spots), St.Ink);
    }

    // Places the queued labels in their order and paints them over the lines: each at its first spot
    // whose box lies inside the target clear of every line and of the labels placed before it, else at
    // the nearest such place around its first spot.
    void PlaceLabels() {
        for (const TPending& label : Pending) {
            const QSizeF size = LabelSize(label.Label);
            const TSpot spot = FreeSpot(size, label.Spots);
            PaintLabel(label.Label, BoxAt(size, spot), spot.Vertical, label.Color);
        }
        Pending.clear();
    }

    void Grow(const QRectF& r) { Extent = Extent.isNull() ? r : Extent.united(r); }

    QPainter& P;
    QRectF Target;
    const TScaleDrawingStyle& St;
    double Fh;
    double Lw = 1;
    double Off = 0.8 * Fh; // from a dimension line to the centre of its text
    QFont Font, SubFont;
    double S = 1;   // device units per mm of the element
    QPointF Origin; // device point of the world origin
    QRectF Extent;
    std::vector<TDrawnText> Texts;
    std::vector<QLineF> Segments;

private:
    struct TPending {
        TLabel Label;
        std::vector<TSpot> Spots;
        QColor Color;
    };
    void Record(QPointF a, QPointF b, double width) {
        Segments.emplace_back(a, b);
        Widths.push_back(width);
    }
    bool IsFree(const QRectF& box) const {
        if (!Target.contains(box))
            return false;
        const double gap = 0.1 * Fh;
        const QRectF clear = box.adjusted(-gap, -gap, gap, gap);
        for (const TDrawnText& t : Texts)
            if (t.Box.intersects(clear))
                return false;
        for (std::size_t i = 0; i < Segments.size(); ++i) {
            const double m = Widths[i] / 2 + 0.05 * Fh;
            if (Crosses(Segments[i], box.adjusted(-m, -m, m, m)))
                return false;
        }
        return true;
    }
    TSpot FreeSpot(const QSizeF& size, const std::vector<TSpot>& spots) const {
        for (const TSpot& spot : spots)
            if (IsFree(BoxAt(size, spot)))
                return spot;
        if (spots.empty())
            return {Target.center()};
        // Rings of growing radius around the first spot, level text; the first free place wins.
        const TSpot first = spots.front();
        constexpr int kDirections = 16;
        const double pi = std::acos(-1.0);
        for (int ring = 1; ring <= 60; ++ring) {
            const double r = ring * 0.5 * Fh;
            for (int k = 0; k < kDirections; ++k) {
                const double angle = 2 * pi * k / kDirections;
                const TSpot spot{first.Centre + QPointF(r * std::cos(angle), r * std::sin(angle))};
                if (IsFree(BoxAt(size, spot)))
                    return spot;
            }
        }
        // A drawing crowded everywhere: the first spot, inside the target.
        const QRectF box = Inside(BoxAt(size, first));
        return {box.center(), first.Vertical};
    }
    QRectF Inside(QRectF r) const {
        if (r.right() > Target.right())
            r.moveRight(Target.right());
        if (r.bottom() > Target.bottom())
            r.moveBottom(Target.bottom());
        if (r.left() < Target.left())
            r.moveLeft(Target.left());
        if (r.top() < Target.top())
            r.moveTop(Target.top());
        return r;
    }
    void PaintLabel(const TLabel& label, const QRectF& box, bool vertical, const QColor& color) {
        P.save();
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 255, 255, 225));
        P.drawRect(box);
        P.translate(box.center());
        if (vertical)
            P.rotate(-90);
        P.setPen(label.Missing ? St.Missing : color);
        double x = -TextWidth(label) / 2;
        const double base = QFontMetricsF(Font, P.device()).ascent() / 2 - 0.1 * Fh;
        for (const TRun& run : label.Runs) {
            P.setFont(run.Sub ? SubFont : Font);
            P.drawText(QPointF(x, base + (run.Sub ? 0.3 * Fh : 0)), run.Text);
            x += QFontMetricsF(run.Sub ? SubFont : Font, P.device()).horizontalAdvance(run.Text);
        }
        P.restore();
        Texts.push_back({label.Plain, box});
        Grow(box);
    }

    std::vector<double> Widths; // pen width of each segment
    std::vector<TPending> Pending;
};

// Fits the world box into the target less the margins (device units): sets the scale and the origin.
// False when there is no room.
bool Fit(TCanvas& c, const QRectF& world, double left, double top, double right, double bottom, int& n) {
    const QRectF inner = c.Target.adjusted(left, top, -right, -bottom);
    if (inner.width() < 4 || inner.height() < 4 || !(world.width() > 0) || !(world.height() > 0))
        return false;
    const double s = std::min(inner.width() / world.width(), inner.height() / world.height());
    n = ScaleDenominator(c.St.DeviceUnitsPerMm / s);
    c.S = c.St.DeviceUnitsPerMm / n;
    // Centre the world box in the inner rectangle (y upwards in the world).
    const QPointF centre = inner.center();
    c.Origin = QPointF(centre.x() - (world.left() + world.width() / 2) * c.S,
                       centre.y() + (world.top() + world.height() / 2) * c.S);
    return true;
}

// Zigzag break line across a cut-off part, device units.
QPolygonF BreakLine(QPointF from, QPointF to, double size) {
    const QPointF mid = (from + to) / 2;
    const QLineF l(from, to);
    const QPointF u = l.length() > 0 ? (to - from) / l.length() : QPointF(0, 1);
    const QPointF n(-u.y(), u.x());
    return {from,
            mid - u * size,
            mid - u * size * 0.33 + n * size,
            mid + u * size * 0.33 - n * size,
            mid + u * size,
            to};
}

void Title(TCanvas& c, int n) {
    QString text = c.St.Title;
    text += (text.isEmpty() ? QString() : QStringLiteral("  ")) + QStringLiteral("1:") + QString::number(n);
    if (!c.St.Note.isEmpty())
        text += QStringLiteral("  ") + c.St.Note;
    const TLabel label = PlainLabel(text);
    const double w = c.TextWidth(label) + 0.3 * c.Fh;
    c.Text(label, {{{c.Target.left() + 0.4 * c.Fh + w / 2, c.Target.top() + 0.9 * c.Fh}}}, c.St.Ink);
}

bool HasLoad(const TDrawLineLoad& load) {
    auto nonzero = [](const TDrawValue& v) { return v.IsUsable() && v.Value != 0; };
    return nonzero(load.H) || nonzero(load.V);
}

TScaleDrawingResult SideView(TCanvas& c, const TScaleDrawingInput& in) {
    TScaleDrawingResult result;
    const double h = Use(in.PanelHeight, StandInHeight);
    const double f = Use(in.PanelThickness, StandInThickness);
    const double e = Use(in.Gap, StandInGap);
    const double x = Use(in.Eccentricity, 0);
    const double h1 = Use(in.SlabThickness, StandInSlab);
    const double bearing = std::isfinite(in.BearingToEdge) && in.BearingToEdge >= 0 ? in.BearingToEdge : 50;
    const double xo = -e - f, xi = -e, xc = -e - f / 2; // outer face, inner face, centre line
    const double yTop = x + h / 2, yBot = x - h / 2;
    const double length = Use(in.AnchorLength, -xc + bearing + StandInAnchorBehindBearing);
    const double xFront = xc, xRear = xc + length;
    const double slabEnd = std::max({xRear, bearing, 0.0}) + std::max(0.2 * (xRear - xo), 0.1 * h1);

    // World box with y upwards: top() is the lowest point.
    double left = xo, right = slabEnd, low = std::min(yBot, -h1), high = std::max(yTop, 0.0);
    bool loads = false;
    for (const TDrawLineLoad& load : in.Loads) {
        if (!HasLoad(load))
            continue;
        loads = true;
        const double px = xc - Use(load.Ay, 0), py = yTop + Use(load.Az, 0);
        left = std::min(left, px);
        right = std::max(right, px);
        low = std::min(low, py);
        high = std::max(high, py);
    }
    const QRectF world(QPointF(left, low), QPointF(right, high));
    const double fh = c.Fh;
    int n = 0;
    if (!Fit(c, world, 7 * fh, (loads ? 8 : 3) * fh, 5 * fh, 6 * fh, n))
        return result;
    result.ScaleDenominator = n;
    Title(c, n);

    const bool panelMissing = !in.PanelHeight.IsUsable() || !in.PanelThickness.IsUsable() ||
                              !in.Gap.IsUsable() || !in.Eccentricity.IsUsable();
    const QColor ink = c.St.Ink, grey = c.St.Missing;

    // Slab: front edge at x = 0, top at y = 0, cut off behind the anchor.
    const QRectF slab(c.Map(0, 0), c.Map(slabEnd, -h1));
    const QColor slabInk = in.SlabThickness.IsUsable() ? ink : grey;
    c.Box(slab, Qt::NoPen, QColor(0xec, 0xeb, 0xe7));
    c.Line(slab.topLeft(), slab.topRight(), c.Pen(2.2, slabInk));
    c.Line(slab.bottomLeft(), slab.bottomRight(), c.Pen(2.2, slabInk));
    c.Line(slab.topLeft(), slab.bottomLeft(), c.Pen(2.2, slabInk));
    c.Polyline(BreakLine(slab.topRight(), slab.bottomRight(), std::min(0.6 * fh, slab.height() / 3)),
               c.Pen(1, slabInk));

    // Panel with its centre lines.
    const QRectF panel(c.Map(xo, yTop), c.Map(xi, yBot));
    c.Box(panel, c.Pen(2.2, panelMissing ? grey : ink, panelMissing ? Qt::DashLine : Qt::SolidLine),
          QColor(0xec, 0xeb, 0xe7));
    const QPen centre = c.Pen(0.8, QColor(0x4d, 0x4d, 0x4d), Qt::DashDotLine);
    c.Line(QPointF(c.Dx(xc), panel.top() - 0.8 * fh), QPointF(c.Dx(xc), panel.bottom() + 0.8 * fh), centre);
    c.Line(QPointF(panel.left() - 1.5 * fh, c.Dy(x)), QPointF(panel.right() + 0.8 * fh, c.Dy(x)), centre);
    if (in.Attika) {
        // Coping over the top of the attika panel.
        const double lip = std::max(0.6 * fh, 0.15 * panel.width());
        c.Polyline(QPolygonF{{panel.left() - lip, panel.top() + 1.2 * fh},
                             {panel.left() - lip, panel.top() - 0.3 * fh},
                             {panel.right() + lip, panel.top() - 0.3 * fh},
                             {panel.right() + lip, panel.top() + 0.8 * fh}},
                   c.Pen(2.4, QColor(0x56, 0x62, 0x6e)));
    }

    // Anchor on the slab top: cast into the panel up to its centre line, bearing A behind the edge.
    const bool anchorKnown = in.AnchorLength.IsUsable();
    const double ay = c.Dy(0) - 0.3 * fh;
    const QColor steel = anchorKnown ? QColor(0x56, 0x62, 0x6e) : grey;
    c.Line(QPointF(c.Dx(xi), ay), QPointF(c.Dx(xRear), ay), c.Pen(4, steel));
    c.Line(QPointF(c.Dx(xFront), ay), QPointF(c.Dx(xi), ay), c.Pen(1.4, steel, Qt::DashLine));
    const QRectF pad(QPointF(c.Dx(bearing) - 0.4 * fh, ay + 0.1 * fh),
                     QPointF(c.Dx(bearing) + 0.4 * fh, c.Dy(0)));
    c.Box(pad, c.Pen(0.8, ink), QColor(0x56, 0x62, 0x6e));

    // Dimensions: h_br and x left of the panel, f and e below, h_1 at the slab's end, L above the anchor.
    c.VDim(yBot, yTop, panel.left() - 4.5 * fh, panel.left() - 0.3 * fh, panel.left() - 0.3 * fh,
           MakeLabel(in.PanelHeight, c.St.Locale), false);
    if (std::abs(x) > 0 || !in.Eccentricity.IsUsable())
        c.VDim(0, x, panel.left() - 2 * fh, slab.left(), panel.left() - 1.5 * fh,
               MakeLabel(in.Eccentricity, c.St.Locale), false);
    const double yChain = std::max(panel.bottom(), slab.bottom()) + 2.2 * fh;
    c.HDim(xo, xi, yChain, panel.bottom(), panel.bottom(), MakeLabel(in.PanelThickness, c.St.Locale), true);
    c.HDim(xi, 0, yChain, panel.bottom(), slab.bottom(), MakeLabel(in.Gap, c.St.Locale), true);
    c.VDim(-h1, 0, slab.right() + 1.8 * fh, slab.right() + 0.3 * fh, slab.right() + 0.3 * fh,
           MakeLabel(in.SlabThickness, c.St.Locale), true);
    c.HDim(xFront, xRear, ay - 2.2 * fh, ay, ay, MakeLabel(in.AnchorLength, c.St.Locale), false);

    // Line loads at their points: H outwards, V downwards; a_z above the top edge, a_y from the centre.
    int shown = 0;
    for (int i = 0; i < 2; ++i) {
        const TDrawLineLoad& load = in.Loads[i];
        if (!HasLoad(load))
            continue;
        const double az = Use(load.Az, 0), ayLoad = Use(load.Ay, 0);
        const QPointF p = c.Map(xc - ayLoad, yTop + az);
        const double arm = 3 * fh;
        // H from the right and V from above end at the point; their texts beside the arrows' tails.
        if (load.H.IsUsable() && load.H.Value != 0) {
            const double sgn = load.H.Value > 0 ? 1 : -1; // outwards: the arrow points to the left
            const QPointF tail = p + QPointF(sgn * arm, 0);
            c.Arrow(tail, p, c.St.Load);
            const TLabel label = MakeLabel(load.H, c.St.Locale);
            const double w = c.TextWidth(label) + 0.3 * fh;
            const QPointF beyond = tail + QPointF(sgn * (w / 2 + 0.4 * fh), 0);
            c.Text(label,
                   {{beyond},
                    {beyond - QPointF(0, 1.3 * fh)},
                    {beyond + QPointF(0, 1.3 * fh)},
                    {(tail + p) / 2 - QPointF(0, 1.1 * fh)},
                    {(tail + p) / 2 + QPointF(0, 1.1 * fh)}},
                   c.St.Load);
        }
        if (load.V.IsUsable() && load.V.Value != 0) {
            const double sgn = load.V.Value > 0 ? 1 : -1; // downwards: the arrow comes from above
            const QPointF tail = p - QPointF(0, sgn * arm);
            c.Arrow(tail, p, c.St.Load);
            const TLabel label = MakeLabel(load.V, c.St.Locale);
            const double w = c.TextWidth(label) + 0.3 * fh;
            const double h = 1.25 * fh;
            c.Text(label,
                   {{tail - QPointF(w / 2 + 0.4 * fh, 0)},
                    {tail + QPointF(w / 2 + 0.4 * fh, 0)},
                    {tail - QPointF(0, sgn * (0.4 * fh + h / 2))},
                    {(tail + p) / 2 - QPointF(w / 2 + 0.6 * fh, 0)},
                    {(tail + p) / 2 + QPointF(w / 2 + 0.6 * fh, 0)}},
                   c.St.Load);
        }
        // a_z on the lines of x and h_br left of the panel, a_y above the point.
        if (az != 0)
            c.VDim(yTop, yTop + az, panel.left() - (shown == 0 ? 2 : 4.5) * fh, p.x(),
                   panel.left() - 0.3 * fh, MakeLabel(load.Az, c.St.Locale), false);
        if (ayLoad != 0)
            c.HDim(xc, xc - ayLoad, p.y() - arm - (1.2 + 1.6 * shown) * fh, std::min(panel.top(), p.y()),
                   p.y(), MakeLabel(load.Ay, c.St.Locale), false);
        ++shown;
    }
    // The bearing A and the anchor's end C in the panel: small marks placed where room is left.
    const double mark = 0.9 * fh;
    c.Text(PlainLabel(QStringLiteral("A")),
           {{{c.Dx(bearing), c.Dy(0) + mark}},
            {{c.Dx(bearing) + mark, c.Dy(0) + mark}},
            {{c.Dx(bearing) - mark, c.Dy(0) + mark}}},
           ink);
    c.Text(PlainLabel(QStringLiteral("C")),
           {{{c.Dx(xc) - mark, ay - mark}}, {{c.Dx(xc) + mark, ay - mark}}, {{c.Dx(xc) - mark, ay + mark}}},
           ink);
    c.PlaceLabels();
    result.Extent = c.Extent;
    result.Texts = c.Texts;
    result.Segments = c.Segments;
    return result;
}

TScaleDrawingResult PlanView(TCanvas& c, const TScaleDrawingInput& in) {
    TScaleDrawingResult result;
    const double lbr = Use(in.PanelLength, StandInLength);
    // Anchors outside the panel cannot be drawn where they were entered: the spacing is a stand-in then.
    TDrawValue spacing = in.AnchorSpacing;
    if (spacing.IsUsable() && spacing.Value > lbr)
        spacing.Valid = false;
    const double l0 = Use(spacing, 0.5 * lbr);
    const double f = Use(in.PanelThickness, StandInThickness);
    const double e = Use(in.Gap, StandInGap);
    const double bearing = std::isfinite(in.BearingToEdge) && in.BearingToEdge >= 0 ? in.BearingToEdge : 50;
    const double yc = -e - f / 2;
    const double length = Use(in.AnchorLength, -yc + bearing + StandInAnchorBehindBearing);
    const double yRear = yc + length;
    const double depth = std::max(yRear, bearing) + std::max(0.15 * (yRear + e + f), 0.02 * lbr);
    const double overhang = 0.06 * lbr;
    const QRectF world(QPointF(-overhang, -e - f), QPointF(lbr + overhang, depth));
    const double fh = c.Fh;
    int n = 0;
    if (!Fit(c, world, 2 * fh, 3 * fh, 10 * fh, 8 * fh, n))
        return result;
    result.ScaleDenominator = n;
    Title(c, n);
    const QColor ink = c.St.Ink, grey = c.St.Missing;

    // Slab seen from above, cut off at the back and at both sides.
    const QRectF slab(c.Map(-overhang, depth), c.Map(lbr + overhang, 0));
    c.Box(slab, Qt::NoPen, QColor(0xf3, 0xf2, 0xee));
    c.Line(slab.bottomLeft(), slab.bottomRight(), c.Pen(2, in.Gap.IsUsable() ? ink : grey));
    c.Polyline(BreakLine(slab.topLeft(), slab.topRight(), std::min(0.6 * fh, slab.width() / 4)),
               c.Pen(1, ink));

    // Panel, cut.
    const bool panelMissing = !in.PanelLength.IsUsable() || !in.PanelThickness.IsUsable();
    const QRectF panel(c.Map(0, -e), c.Map(lbr, -e - f));
    c.Box(panel, c.Pen(2.2, panelMissing ? grey : ink, panelMissing ? Qt::DashLine : Qt::SolidLine),
          QColor(0xec, 0xeb, 0xe7));
    const QPen centre = c.Pen(0.8, QColor(0x4d, 0x4d, 0x4d), Qt::DashDotLine);
    c.Line(QPointF(panel.left() - 0.8 * fh, c.Dy(yc)), QPointF(panel.right() + 0.8 * fh, c.Dy(yc)), centre);

    // Two anchors symmetric about the middle of the panel.
    const bool anchorKnown = in.AnchorLength.IsUsable();
    const QColor steel = anchorKnown ? QColor(0x56, 0x62, 0x6e) : grey;
    const double xa1 = lbr / 2 - l0 / 2, xa2 = lbr / 2 + l0 / 2;
    for (double xa : {xa1, xa2}) {
        c.Line(QPointF(c.Dx(xa), panel.bottom() + 0.8 * fh), QPointF(c.Dx(xa), c.Dy(yRear) - 0.8 * fh),
               centre);
        c.Line(QPointF(c.Dx(xa), panel.top()), QPointF(c.Dx(xa), c.Dy(yRear)), c.Pen(4, steel));
        c.Line(QPointF(c.Dx(xa), c.Dy(yc)), QPointF(c.Dx(xa), panel.top()), c.Pen(1.4, steel, Qt::DashLine));
    }

    // ℓ_0 between the anchors and ℓ_br below the panel; e and f right of it.
    c.HDim(xa1, xa2, panel.bottom() + 2.2 * fh, panel.bottom(), panel.bottom(),
           MakeLabel(spacing, c.St.Locale), true);
    c.HDim(0, lbr, panel.bottom() + 5 * fh, panel.bottom(), panel.bottom(),
           MakeLabel(in.PanelLength, c.St.Locale), true);
    const double dimX = slab.right() + 1.6 * fh;
    c.VDim(-e, 0, dimX, panel.right(), slab.right(), MakeLabel(in.Gap, c.St.Locale), true);
    c.VDim(-e - f, -e, dimX, panel.right(), panel.right(), MakeLabel(in.PanelThickness, c.St.Locale), true);
    c.PlaceLabels();
    result.Extent = c.Extent;
    result.Texts = c.Texts;
    result.Segments = c.Segments;
    return result;
}

} // namespace

TScaleDrawingResult DrawScaleView(QPainter& painter, const QRectF& target, TScaleView view,
                                  const TScaleDrawingInput& input, const TScaleDrawingStyle& style) {
    if (!target.isValid() || target.width() < 1 || target.height() < 1 || !painter.isActive())
        return {};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(target);
    TCanvas canvas(painter, target, style);
    TScaleDrawingResult result = view == TScaleView::Side ? SideView(canvas, input) : PlanView(canvas, input);
    painter.restore();
    return result;
}

} // namespace kio::drawing
