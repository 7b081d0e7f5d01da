#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <random>
#include <sstream>
#include <string>

#include "KioScaleDrawing.h"

using namespace kio::drawing;

// No label of the to-scale views is crossed by a line, an arrow or another label, over many members:
// panels from small to very large, gaps, eccentricities, anchor lengths and loads at their points.

namespace {

void EnsureApplication() {
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_scale_labels";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv); // lives until the process ends
}

TDrawValue Mm(double value, const char* symbol) {
    return {value, true, QString::fromUtf8(symbol), QStringLiteral("mm"), 0};
}
TDrawValue Load(double value, const char* symbol) {
    return {value, true, QString::fromUtf8(symbol), QStringLiteral("kN/m"), 2};
}

struct TMember {
    double Height = 1100, Length = 4000, Thickness = 160, Gap = 30, X = 120, Anchor = 650;
    bool Attika = false;
    double H[2] = {0, 0}, V[2] = {0, 0}, Az[2] = {0, 0}, Ay[2] = {0, 0};

    std::string Describe() const {
        std::ostringstream o;
        o << "h_br " << Height << ", l_br " << Length << ", f " << Thickness << ", e " << Gap << ", x " << X
          << ", L " << Anchor << (Attika ? ", attika" : "");
        for (int i = 0; i < 2; ++i)
            o << ", load " << i + 1 << ": H " << H[i] << " V " << V[i] << " az " << Az[i] << " ay " << Ay[i];
        return o.str();
    }
};

TScaleDrawingInput InputOf(const TMember& m) {
    TScaleDrawingInput in;
    in.Attika = m.Attika;
    in.PanelHeight = Mm(m.Height, "h<sub>br</sub>");
    in.PanelLength = Mm(m.Length, "ℓ<sub>br</sub>");
    in.PanelThickness = Mm(m.Thickness, "f");
    in.AnchorSpacing = Mm(0.6 * m.Length, "ℓ<sub>0</sub>");
    in.Eccentricity = Mm(m.X, "x");
    in.Gap = Mm(m.Gap, "e");
    in.SlabThickness = Mm(200, "h<sub>1</sub>");
    in.AnchorLength = Mm(m.Anchor, "L");
    in.AnchorLength.Valid = m.Anchor > 0;
    const char* h[2] = {"H<sub>1</sub>", "H<sub>2</sub>"};
    const char* v[2] = {"V<sub>1</sub>", "V<sub>2</sub>"};
    const char* az[2] = {"a<sub>1z</sub>", "a<sub>2z</sub>"};
    const char* ay[2] = {"a<sub>1y</sub>", "a<sub>2y</sub>"};
    for (int i = 0; i < 2; ++i) {
        in.Loads[i].H = Load(m.H[i], h[i]);
        in.Loads[i].V = Load(m.V[i], v[i]);
        in.Loads[i].Az = Mm(m.Az[i], az[i]);
        in.Loads[i].Ay = Mm(m.Ay[i], ay[i]);
    }
    return in;
}

// Written apart from the drawing's own test: a segment enters the box when an end lies inside it or
// it meets one of the box's edges. The box is taken a hair smaller, so that touching does not count.
bool Enters(const QLineF& segment, const QRectF& box) {
    const QRectF inner = box.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
    if (inner.contains(segment.p1()) || inner.contains(segment.p2()))
        return true;
    const QLineF edges[4] = {{inner.topLeft(), inner.topRight()},
                             {inner.topRight(), inner.bottomRight()},
                             {inner.bottomRight(), inner.bottomLeft()},
                             {inner.bottomLeft(), inner.topLeft()}};
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Every fault of one drawing, as lines of text; empty when every label stands clear.
std::string Faults(const TScaleDrawingResult& r, const QRectF& target) {
    std::ostringstream o;
    for (std::size_t i = 0; i < r.Texts.size(); ++i) {
        const TDrawnText& t = r.Texts[i];
        if (!target.contains(t.Box))
            o << "  \"" << t.Text.toStdString() << "\" outside the view\n";
        for (const QLineF& s : r.Segments)
            if (Enters(s, t.Box)) {
                o << "  \"" << t.Text.toStdString() << "\" crossed by the line (" << s.x1() << ", " << s.y1()
                  << ")-(" << s.x2() << ", " << s.y2() << ")\n";
                break;
            }
        for (std::size_t j = i + 1; j < r.Texts.size(); ++j)
            if (t.Box.intersects(r.Texts[j].Box))
                o << "  \"" << t.Text.toStdString() << "\" over \"" << r.Texts[j].Text.toStdString()
                  << "\"\n";
    }
    return o.str();
}

struct TTarget {
    const char* Name;
    QSizeF Size; // device units
    double FontSize, DotsPerMm;
};

// The print-out's views (168 × 122 and 168 × 70 mm, text 2.5 mm) at 6 dots per mm, and the window's.
const TTarget PrintSide{"print side view", {168 * 6.0, 122 * 6.0}, 2.5 * 6, 6};
const TTarget PrintPlan{"print plan view", {168 * 6.0, 70 * 6.0}, 2.5 * 6, 6};
const TTarget Window{"window", {520, 640}, 12, 96 / 25.4};

TScaleDrawingResult Draw(const TMember& m, TScaleView view, const TTarget& t) {
    QImage image(t.Size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Arial")));
    TScaleDrawingStyle style;
    style.DeviceUnitsPerMm = t.DotsPerMm;
    style.FontSize = t.FontSize;
    style.LineWidth = 0.18 * t.DotsPerMm;
    style.Locale = QLocale(QLocale::German, QLocale::Germany);
    style.Title = QStringLiteral("Seitenansicht");
    style.Note = m.Attika ? QStringLiteral("Attika") : QString();
    return DrawScaleView(painter, QRectF(QPointF(0, 0), t.Size), view, InputOf(m), style);
}

// Members of the print tests and loads far off the panel (a long a_y once put its label on its own
// dimension line), then a fixed random sample of the ranges the input table accepts.
std::vector<TMember> Members() {
    std::vector<TMember> out;
    TMember base;
    base.H[0] = 1.0;
    base.V[0] = 0.5;
    base.Ay[0] = 40;
    out.push_back(base);
    TMember crossed = base;
    crossed.Ay[0] = 440;
    crossed.Az[0] = 300;
    out.push_back(crossed);
    crossed.Attika = true;
    out.push_back(crossed);
    TMember two = base;
    two.H[1] = -0.8;
    two.V[1] = -1.2;
    two.Az[1] = 600;
    two.Ay[1] = -200;
    out.push_back(two);

    std::mt19937 random(20261216);
    auto pick = [&](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> d(0, values.size() - 1);
        return *(values.begin() + d(random));
    };
    for (int i = 0; i < 300; ++i) {
        TMember m;
        m.Height = pick({300, 600, 1100, 2400, 6000, 12000});
        m.Length = pick({800, 2000, 4000, 8000, 20000});
        m.Thickness = pick({60, 100, 160, 250, 400});
        m.Gap = pick({0, 10, 30, 80, 150});
        m.X = pick({-800, -120, 0, 60, 120, 500, 1500});
        m.Anchor = pick({0, 250, 400, 650, 900, 1300});
        m.Attika = pick({0, 1}) > 0;
        for (int k = 0; k < 2; ++k) {
            if (k == 1 && pick({0, 1}) == 0)
                continue;
            m.H[k] = pick({0, 0.5, 1.0, -0.8, 12.5});
            m.V[k] = pick({0, 0.5, 2.25, -1.2});
            m.Az[k] = pick({0, 100, 300, 600, 2000});
            m.Ay[k] = pick({0, 40, 440, -200, 1500, -900});
        }
        out.push_back(m);
    }
    return out;
}

} // namespace

TEST(ScaleLabels, NoLabelCrossedByALineOrAnotherLabel) {
    EnsureApplication();
    const struct {
        TScaleView View;
        const TTarget* Target;
    } views[] = {{TScaleView::Side, &PrintSide}, {TScaleView::Plan, &PrintPlan}, {TScaleView::Side, &Window}};
    int drawn = 0;
    for (const TMember& m : Members())
        for (const auto& v : views) {
            const TScaleDrawingResult r = Draw(m, v.View, *v.Target);
            ASSERT_GT(r.ScaleDenominator, 0) << m.Describe();
            ASSERT_FALSE(r.Segments.empty());
            const std::string faults = Faults(r, QRectF(QPointF(0, 0), v.Target->Size));
            EXPECT_EQ(faults, "") << v.Target->Name << " of " << m.Describe();
            ++drawn;
        }
    EXPECT_GT(drawn, 900);
}

// The check itself: a label put on its own dimension line is reported.
TEST(ScaleLabels, TheCheckSeesALabelOnItsLine) {
    TScaleDrawingResult r;
    r.Segments.emplace_back(QPointF(10, 50), QPointF(200, 50));
    r.Texts.push_back({QStringLiteral("a1y = 440 mm"), QRectF(60, 44, 80, 12)});
    EXPECT_NE(Faults(r, QRectF(0, 0, 300, 100)), "");
    r.Texts.back().Box = QRectF(60, 30, 80, 12);
    EXPECT_EQ(Faults(r, QRectF(0, 0, 300, 100)), "");
    r.Segments.emplace_back(QPointF(100, 35), QPointF(100, 38)); // a short tick wholly inside the label
    EXPECT_NE(Faults(r, QRectF(0, 0, 300, 100)), "");
}
