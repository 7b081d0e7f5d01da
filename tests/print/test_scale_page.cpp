// The to-scale page of the full print-out: over calculated members of every kind (models, adjustable
// or not, attika or normal, panel sizes, gaps, loads and their points) no label of the views is crossed
// by a line or an arrow of the drawing, or lies over another label or outside its view.

#include <gtest/gtest.h>

#include <sstream>

#include "ClassKio.h"
#include "KioPrintDrawing.h"
#include "KioResult.h"
#include "PrintTestProjects.h"

using namespace printtest;

namespace {

// A segment enters the box when an end lies inside it or it meets one of the box's edges; touching
// does not count.
bool Enters(const QLineF& segment, const QRectF& box) {
    // Shrinking the box by 1e-6 on each side is what lets a line touch it: with a box from x = 10
    // to 20, a segment running along x = 10 stays left of the inner edge at 10.000001 and is not
    // counted.
    const QRectF inner = box.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
    if (inner.contains(segment.p1()) || inner.contains(segment.p2()))
        return true;
    // A long line can pass right through a label with both ends outside it, so the end points
    // alone do not settle the question.
    const QLineF edges[4] = {{inner.topLeft(), inner.topRight()},
                             {inner.topRight(), inner.bottomRight()},
                             {inner.bottomRight(), inner.bottomLeft()},
                             {inner.bottomLeft(), inner.topLeft()}};
    // Only a bounded intersection counts; an unbounded one means the two lines would meet only if
    // extended beyond their ends.
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Returns one line of text per fault, or an empty string for a view without faults, so a failed
// comparison with "" prints the whole list.
std::string Faults(const kio::print::TScaleViewGeometry& view) {
    std::ostringstream o;
    const auto& texts = view.Drawn.Texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A label flush with the border of the view still counts as inside.
        if (!view.Box.contains(texts[i].Box))
            o << "  \"" << texts[i].Text.toStdString() << "\" outside its view\n";
        for (const QLineF& s : view.Drawn.Segments)
            if (Enters(s, texts[i].Box)) {
                o << "  \"" << texts[i].Text.toStdString() << "\" crossed by a line\n";
                // One crossing is enough to report a label, however many segments meet it.
                break;
            }
        // Starting at i + 1 reports each pair once and never compares a label with itself. Boxes
        // that merely share an edge do not intersect.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].Box.intersects(texts[j].Box))
                o << "  \"" << texts[i].Text.toStdString() << "\" over \"" << texts[j].Text.toStdString()
                  << "\"\n";
    }
    return o.str();
}

// One test case as plain values; by default only the first load acts and the second is zero.
struct TMember {
    TCase Kind;
    double Height = 1100, Length = 4000, Thickness = 160;
    double H1 = 1.0, V1 = 0.5, A1z = 0, A1y = 40;
    double H2 = 0, V2 = 0, A2z = 0, A2y = 0;
    int Model = 0; // 0: picked by the calculation

    std::string Describe() const {
        std::ostringstream o;
        o << (Kind.adjustable ? "adjustable" : "fixed") << (Kind.attika ? " attika" : " normal") << ", e "
          << Kind.e << ", h_br " << Height << ", l_br " << Length << ", f " << Thickness << ", H1 " << H1
          << " V1 " << V1 << " a1z " << A1z << " a1y " << A1y << ", H2 " << H2 << " V2 " << V2 << " a2z "
          << A2z << " a2y " << A2y << ", model " << Model;
        return o.str();
    }
};

// The member calculated again with its sizes and loads; a chosen model is picked at its shortest length.
std::unique_ptr<TKio> Calculated(const TMember& m) {
    std::unique_ptr<TKio> k = MakeKio(m.Kind);
    k->SetH_br(m.Height);
    k->SetL_br(m.Length);
    // L_0 follows the panel length, so 4000 gives 2600.
    k->SetL_0(0.65 * m.Length);
    k->SetF(m.Thickness);
    k->SetH_1k(m.H1);
    k->SetV_1k(m.V1);
    k->SetA_1z(m.A1z);
    k->SetA_1y(m.A1y);
    k->SetH_2k(m.H2);
    k->SetV_2k(m.V2);
    k->SetA_2z(m.A2z);
    k->SetA_2y(m.A2y);
    if (m.Model > 0) {
        k->SetModelAutomatic(false);
        k->SetModel(m.Model);
    }
    // The results depend on the values set above, so the calculation comes after all setters and
    // before the result list is fetched.
    k->CalculateDB();
    TKIOModelResultDB db;
    k->GetKIOModelResultDB(db);
    // Without results nothing is selected, but the member is still returned and its drawing
    // checked.
    if (!db.empty())
        k->SetSelectedKIOResult(m.Model > 0 ? db[0].Input : PreselectKIOResult(db));
    return k;
}

// Yields 42 members: 24 from the first loops (2 x 2 x 3 kinds, each with two load points) and 18
// from panels, loads and attika.
std::vector<TMember> Members() {
    std::vector<TMember> out;
    for (const bool adjustable : {true, false})
        for (const bool attika : {false, true})
            for (const double e : {10.0, 30.0, 80.0}) {
                // A fresh member per pass keeps the long a_y of the previous pass from carrying
                // over.
                TMember m;
                m.Kind.adjustable = adjustable;
                m.Kind.attika = attika;
                m.Kind.e = e;
                out.push_back(m);
                m.A1y = 440; // a long a_y above the panel: its label beside its dimension line
                m.A1z = 300;
                out.push_back(m);
            }
    const struct {
        double Height, Length, Thickness;
    } panels[] = {{600, 2000, 120}, {2500, 7000, 250}, {1800, 3000, 200}};
    const struct {
        double H1, V1, A1z, A1y, H2, V2, A2z, A2y;
    } loads[] = {{0, 0, 0, 0, 0, 0, 0, 0},
                 {2.5, 0, 600, -200, 0, 1.5, 100, 300},
                 {0.8, 1.2, 150, 900, -0.6, 0, 0, 60}};
    int model = 0;
    for (const auto& p : panels)
        for (const auto& l : loads)
            for (const bool attika : {false, true}) {
                TMember m;
                m.Kind.attika = attika;
                m.Kind.adjustable = model % 2 == 0;
                m.Height = p.Height;
                m.Length = p.Length;
                m.Thickness = p.Thickness;
                m.H1 = l.H1;
                m.V1 = l.V1;
                m.A1z = l.A1z;
                m.A1y = l.A1y;
                m.H2 = l.H2;
                m.V2 = l.V2;
                m.A2z = l.A2z;
                m.A2y = l.A2y;
                // The counter runs from 0 to 17, so each value from 0 to 8 comes up twice, with
                // opposite parity. Counts 3 and 12 both ask for model 3, first as a fixed attika
                // member, then as an adjustable normal one. The increment must stay after the
                // parity test above.
                m.Model = model++ % 9; // 0 lets the calculation pick
                out.push_back(m);
            }
    return out;
}

// The parameter selects the language of the labels: true for German, false for English.
class ScalePage : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        EnsureApplication();
        if (GetParam())
            UseGerman();
        else
            UseEnglish();
    }
    // Puts German back after the English run, so that later tests do not inherit English.
    void TearDown() override { UseGerman(); }
};

} // namespace

TEST_P(ScalePage, NoLabelCrossedOverManyMembers) {
    int lengths = 0;
    for (const TMember& m : Members()) {
        const std::unique_ptr<TKio> kio = Calculated(m);
        lengths += kio->IsResultCurrent(kio->GetSelectedKIOResult()) ? 1 : 0;
        const std::vector<kio::print::TScaleViewGeometry> views = kio::print::ScaleDrawingGeometry(*kio);
        ASSERT_EQ(views.size(), 2u);
        for (const kio::print::TScaleViewGeometry& v : views) {
            ASSERT_GT(v.Drawn.ScaleDenominator, 0) << m.Describe();
            // Guards against an empty pass: a view without labels would have no faults to report.
            ASSERT_GT(v.Drawn.Texts.size(), 3u);
            EXPECT_EQ(Faults(v), "") << m.Describe();
        }
    }
    // At least 21 of the 42 members need a current selected result; otherwise the label checks
    // could pass on drawings made without one.
    EXPECT_GT(lengths, 20) << "most members drawn with the anchor of their result";
}

INSTANTIATE_TEST_SUITE_P(Languages, ScalePage, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Ends the test names in German or English instead of an index.
                             return std::string(info.param ? "German" : "English");
                         });
