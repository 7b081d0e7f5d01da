/*
 * Draws side and plan views of a façade panel into an image and checks the returned scale, extent
 * and text boxes rather than pixels. Each parameterised case starts from one normal input, changes
 * some fields and lists texts that must appear. Separate tests cover targets too small to draw in,
 * the series of scales, number formatting by locale, and the step from a design case to the
 * drawing's input. The drawing tests need a Qt application object, which is created once before
 * the first drawing and shared from then on.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "ClassKio.h"
#include "KioDrawingInput.h"
#include "KioScaleDrawing.h"

using namespace kio::drawing;

namespace {

// Safe to call before every test: only the first call creates the application. The argument count
// and array are static because Qt keeps referring to them for as long as the application object
// exists.
void EnsureApplication() {
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_scale_drawing";
    static char* argv[] = {name, nullptr};
    // Has to be set before the application is constructed, since Qt picks its platform plugin
    // there; offscreen lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv); // lives until the process ends
}

const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedKingdom);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Lengths carry 0 decimals, so 2400 is written "2400 mm". The symbol is decoded as UTF-8 because
// some contain ℓ; a false valid flag marks a value as refused, whatever its number.
TDrawValue Mm(double value, const char* symbol, bool valid = true) {
    return {value, valid, QString::fromUtf8(symbol), QStringLiteral("mm"), 0};
}
// Two decimals, so 1.5 becomes "1,50 kN/m" in German and "1.50 kN/m" in English.
TDrawValue Load(double value, const char* symbol) {
    return {value, true, QString::fromUtf8(symbol), QStringLiteral("kN/m"), 2};
}

// A façade panel 2400 × 4000 × 140 mm, 30 mm in front of a 220 mm slab, anchors 2800 mm apart, 650 mm long.
TScaleDrawingInput Normal() {
    TScaleDrawingInput in;
    in.PanelHeight = Mm(2400, "h<sub>br</sub>");
    in.PanelLength = Mm(4000, "ℓ<sub>br</sub>");
    in.PanelThickness = Mm(140, "f");
    in.AnchorSpacing = Mm(2800, "ℓ<sub>0</sub>");
    in.Eccentricity = Mm(900, "x");
    in.Gap = Mm(30, "e");
    in.SlabThickness = Mm(220, "h<sub>1</sub>");
    in.AnchorLength = Mm(650, "L");
    // Both loads start at zero but already have their symbols and units, so a case only needs to
    // set the values it is about.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        in.Loads[i].H = Load(0, "q<sub>h,k</sub>");
        in.Loads[i].V = Load(0, "q<sub>v,k</sub>");
        in.Loads[i].Az = Mm(0, "a<sub>z</sub>");
        in.Loads[i].Ay = Mm(0, "a<sub>y</sub>");
    }
    return in;
}

struct TCase {
    const char* Name;
    // May be empty, in which case the normal input is drawn as it is.
    std::function<void(TScaleDrawingInput&)> Change;
    TScaleView View;
    QSize Size;
    QLocale Locale;
    // Without the markup of the symbols: "h<sub>br</sub>" is looked for as "hbr". A symbol alone,
    // with no number, is the text expected for a missing or refused value.
    std::vector<const char*> Texts; // texts that must be drawn (plain form)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

TScaleDrawingResult Draw(const TCase& c, QImage& image) {
    TScaleDrawingInput in = Normal();
    if (c.Change)
        c.Change(in);
    image = QImage(c.Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    TScaleDrawingStyle style;
    style.Locale = c.Locale;
    style.Title = QStringLiteral("Side view");
    style.FontSize = 12;
    return DrawScaleView(painter, QRectF(QPointF(0, 0), QSizeF(c.Size)), c.View, in, style);
}

class ScaleDrawing : public ::testing::TestWithParam<TCase> {
protected:
    // Text can't be painted without the application object, so it must exist before a test body
    // draws.
    void SetUp() override { EnsureApplication(); }
};

} // namespace

TEST_P(ScaleDrawing, FitsTheTargetWithTheValuesOnItsDimensionLines) {
    const TCase& c = GetParam();
    QImage image;
    TScaleDrawingResult r;
    ASSERT_NO_THROW(r = Draw(c, image));
    const QRectF target(QPointF(0, 0), QSizeF(c.Size));
    ASSERT_GT(r.ScaleDenominator, 0);
    // A scale of the series maps to itself, 20 to 20. One outside it would be rounded up, 30 to 50
    // for instance, and fail here.
    EXPECT_EQ(ScaleDenominator(r.ScaleDenominator), r.ScaleDenominator) << "scale of the series";
    // Lines and texts inside the target (half a pen's width of tolerance).
    EXPECT_TRUE(target.adjusted(-2, -2, 2, 2).contains(r.Extent))
        << r.Extent.left() << " " << r.Extent.top() << " " << r.Extent.right() << " " << r.Extent.bottom();
    for (std::size_t i = 0; i < r.Texts.size(); ++i) {
        EXPECT_TRUE(target.contains(r.Texts[i].Box)) << r.Texts[i].Text.toStdString();
        // Starting at i + 1 compares each pair once and no box with itself. Boxes that only share
        // an edge do not count as intersecting.
        for (std::size_t j = i + 1; j < r.Texts.size(); ++j)
            EXPECT_FALSE(r.Texts[i].Box.intersects(r.Texts[j].Box))
                << r.Texts[i].Text.toStdString() << " overlaps " << r.Texts[j].Text.toStdString();
    }
    for (const char* expected : c.Texts) {
        const QString want = QString::fromUtf8(expected);
        // The whole text must match, so a wrong number, unit or decimal sign counts as missing.
        // Texts beyond the listed ones are allowed.
        const bool found =
            std::any_of(r.Texts.begin(), r.Texts.end(), [&](const TDrawnText& t) { return t.Text == want; });
        EXPECT_TRUE(found) << "missing text: " << expected;
    }
}

const QSize Window(520, 640);
const QSize Small(240, 260);

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Views, ScaleDrawing,
    ::testing::Values(
        TCase{"NormalSide",
              {},
              TScaleView::Side,
              Window,
              German,
              {"hbr = 2400 mm", "x = 900 mm", "f = 140 mm", "e = 30 mm", "h1 = 220 mm", "L = 650 mm",
               "Side view  1:20"}},
        TCase{"NormalPlan",
              {},
              TScaleView::Plan,
              Window,
              German,
              {"ℓbr = 4000 mm", "ℓ0 = 2800 mm", "e = 30 mm", "f = 140 mm"}},
        TCase{"AttikaSide",
              [](TScaleDrawingInput& in) { in.Attika = true; },
              TScaleView::Side,
              Window,
              English,
              {"hbr = 2400 mm", "h1 = 220 mm"}},
        TCase{"LoadsGerman",
              [](TScaleDrawingInput& in) {
                  in.Loads[0].H.Value = 1.5;
                  in.Loads[0].Az.Value = 300;
                  in.Loads[0].Ay.Value = 100;
                  // Negative loads and distances keep their sign in the text: "qv,k = -0,75 kN/m"
                  // and "ay = -200 mm".
                  in.Loads[1].V.Value = -0.75;
                  in.Loads[1].Ay.Value = -200;
              },
              TScaleView::Side,
              Window,
              German,
              {"qh,k = 1,50 kN/m", "az = 300 mm", "ay = 100 mm", "qv,k = -0,75 kN/m", "ay = -200 mm"}},
        TCase{"LoadsEnglish",
              [](TScaleDrawingInput& in) {
                  in.Loads[0].H.Value = 1.5;
                  in.Loads[0].V.Value = 2.25;
              },
              TScaleView::Side,
              Window,
              English,
              {"qh,k = 1.50 kN/m", "qv,k = 2.25 kN/m"}},
        TCase{"LargestPanel",
              [](TScaleDrawingInput& in) {
                  in.PanelHeight.Value = 100000;
                  in.PanelLength.Value = 100000;
                  in.AnchorSpacing.Value = 99800;
                  in.PanelThickness.Value = 1;
                  // A gap of zero is a value, not a missing one: the text is "e = 0 mm", not the
                  // bare symbol.
                  in.Gap.Value = 0;
                  in.Eccentricity.Value = -100000;
              },
              TScaleView::Side,
              Window,
              German,
              {"hbr = 100000 mm", "x = -100000 mm", "e = 0 mm"}},
        TCase{"LargestPanelPlan",
              [](TScaleDrawingInput& in) {
                  in.PanelLength.Value = 100000;
                  in.AnchorSpacing.Value = 99800;
                  in.PanelThickness.Value = 1;
              },
              TScaleView::Plan,
              Window,
              German,
              {"ℓbr = 100000 mm", "ℓ0 = 99800 mm", "f = 1 mm"}},
        TCase{"TinyValues",
              [](TScaleDrawingInput& in) {
                  // Far below a pixel at any scale of the series, and 0 when written without
                  // decimals; the case asks that such parts still leave a drawing with clear,
                  // separate labels.
                  in.PanelThickness.Value = 0.001;
                  in.SlabThickness.Value = 0.001;
                  in.AnchorLength.Value = 0.5;
              },
              TScaleView::Side,
              Small,
              German,
              {"hbr = 2400 mm"}},
        TCase{"AllMissing",
              [](TScaleDrawingInput& in) {
                  for (TDrawValue* v :
                       {&in.PanelHeight, &in.PanelLength, &in.PanelThickness, &in.AnchorSpacing,
                        &in.Eccentricity, &in.Gap, &in.SlabThickness, &in.AnchorLength})
                      v->Value = NaN;
                  // Set on its own because it is a plain number without symbol or validity flag,
                  // so it does not fit the loop above.
                  in.BearingToEdge = NaN;
              },
              TScaleView::Side,
              Window,
              German,
              {"hbr", "f", "e", "L"}},
        TCase{"AllMissingPlan",
              [](TScaleDrawingInput& in) {
                  for (TDrawValue* v : {&in.PanelLength, &in.PanelThickness, &in.AnchorSpacing, &in.Gap})
                      v->Value = NaN;
              },
              TScaleView::Plan,
              Window,
              German,
              {"ℓbr", "ℓ0", "f", "e"}},
        TCase{"RefusedValuesAreStandIns",
              [](TScaleDrawingInput& in) {
                  // Values are refused in two ways here: by a false flag, as with 1e20, -50 and 0,
                  // or by being infinite although flagged valid, as with the gap. The untouched
                  // eccentricity must still show its number, "x = 900 mm".
                  in.PanelHeight = Mm(1e20, "h<sub>br</sub>", false);
                  in.PanelThickness = Mm(-50, "f", false);
                  in.Gap = Mm(Inf, "e", true);
                  in.SlabThickness = Mm(0, "h<sub>1</sub>", false);
                  in.Loads[0].H = Load(Inf, "q<sub>h,k</sub>");
                  in.Loads[0].Az = Mm(1e300, "a<sub>z</sub>", false);
              },
              TScaleView::Side,
              Window,
              German,
              {"hbr", "f", "e", "h1", "x = 900 mm"}},
        TCase{"SpacingWiderThanPanel",
              [](TScaleDrawingInput& in) { in.AnchorSpacing.Value = 9000; },
              TScaleView::Plan,
              Window,
              German,
              {"ℓ0", "ℓbr = 4000 mm"}},
        TCase{"SmallWindow", {}, TScaleView::Side, Small, German, {"hbr = 2400 mm"}}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

TEST(ScaleDrawingTarget, EmptyTargetDrawsNothing) {
    EnsureApplication();
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A null rectangle, one without width, and one of 30 × 30 that has an area but too little room
    // for a view.
    for (const QRectF& target : {QRectF(), QRectF(0, 0, 0, 100), QRectF(0, 0, 30, 30)}) {
        const TScaleDrawingResult r = DrawScaleView(painter, target, TScaleView::Side, Normal(), {});
        // A denominator of 0 is the sign that nothing was drawn; a drawn view has one above 0.
        EXPECT_EQ(r.ScaleDenominator, 0);
        EXPECT_TRUE(r.Texts.empty());
    }
}

TEST(ScaleDrawingSeries, SmallestScaleOfTheSeriesThatFits) {
    // The result is the first step not below the need: 2.2 gives 5, 10.5 gives 20, and 1 stays 1.
    // NaN, infinity, zero and negative needs give 1, and 1e12 stops at the largest step,
    // 1000000000.
    const std::pair<double, int> cases[] = {
        {NaN, 1}, {-3, 1},  {0, 1},     {1, 1},     {1.2, 2},     {2.2, 5}, {9.99, 10},        {10.5, 20},
        {21, 25}, {26, 50}, {101, 200}, {240, 250}, {4000, 5000}, {Inf, 1}, {1e12, 1000000000}};
    for (auto [needed, n] : cases)
        EXPECT_EQ(ScaleDenominator(needed), n) << needed;
}

TEST(ScaleDrawingSeries, ValueTextInTheLocaleWithTheFieldsDecimals) {
    // Thousands are not grouped in either locale, so 12000 stays "12000". With -1 decimals 0.5 is
    // written "0,5" without padding, and an empty unit leaves no trailing space.
    const struct {
        TDrawValue Value;
        QLocale Locale;
        const char* Text;
    } cases[] = {
        {Load(1.5, "q"), German, "1,50 kN/m"},     {Load(1.5, "q"), English, "1.50 kN/m"},
        {Mm(12000, "h"), German, "12000 mm"},      {Mm(12000, "h"), English, "12000 mm"},
        {{0.5, true, "w", "", -1}, German, "0,5"}, {{-1234.5, true, "x", "mm", 1}, English, "-1234.5 mm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueText(c.Value, c.Locale).toStdString(), c.Text);
}

// The views read the case's inputs with the input table's symbols and take a refused value as missing.
TEST(ScaleDrawingInputOf, DimensionsOfTheDesignCase) {
    TKio kio;
    kio.SetH_br(2500);
    kio.SetL_br(3000);
    kio.SetF(150);
    kio.SetL_0(3100); // more than the panel length: the anchors lie outside the panel
    kio.SetX(-100);
    kio.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    kio.SetH_1k(1.25);
    kio.SetA_1z(200);
    const TScaleDrawingInput in = DrawingInputOf(kio);
    EXPECT_TRUE(in.Attika);
    EXPECT_TRUE(in.PanelHeight.IsUsable());
    EXPECT_EQ(in.PanelHeight.Value, 2500);
    EXPECT_EQ(in.PanelHeight.Symbol.toStdString(), "h<sub>br</sub>");
    EXPECT_EQ(in.PanelHeight.Unit.toStdString(), "mm");
    // 3100 exceeds the panel length of 3000, so the spacing is refused, whereas the negative
    // eccentricity of -100 below is accepted.
    EXPECT_FALSE(in.AnchorSpacing.IsUsable());
    EXPECT_TRUE(in.Eccentricity.IsUsable());
    EXPECT_FALSE(in.Gap.IsUsable()) << "not given";
    EXPECT_TRUE(in.SlabThickness.IsUsable()) << "160 mm by default";
    EXPECT_FALSE(in.AnchorLength.IsUsable()) << "chosen by the calculation";
    EXPECT_EQ(in.Loads[0].H.Value, 1.25);
    EXPECT_EQ(in.Loads[0].H.Decimals, 2);
    EXPECT_EQ(in.Loads[0].Az.Value, 200);
    EXPECT_EQ(in.BearingToEdge, 50);

    // With the length entered by hand, the same design case read again gives an anchor length of
    // 700 where it had none before.
    kio.SetModelLengthMethod(TKIOModelLength::INPUT);
    kio.SetModelSpecialLength(700);
    const TScaleDrawingInput entered = DrawingInputOf(kio);
    EXPECT_TRUE(entered.AnchorLength.IsUsable());
    EXPECT_EQ(entered.AnchorLength.Value, 700);
}
