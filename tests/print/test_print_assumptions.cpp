// The page of assumptions of the full print-out, in both languages, for each source of the wind.

#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioProofAppendix.h"
#include "PrintTestProjects.h"

using namespace printtest;

namespace {

// Checks the page of assumptions by reading it back from a real PDF: a case builds a project with
// one member, prints it in full, and the extracted text is searched for strings that must or must
// not appear. The fixture holds the temporary directory, print-outs and document data, and resets
// the language, which is global to the process, around each test. A separate test takes the direct
// wind through a recalculation without printing. The fixed date keeps the print-out independent of
// the day of the run.
const QDate kDate(2024, 5, 6);

// Returns the zero-based index of the first page holding the text, or -1 if none does, so callers
// have to rule out -1 before indexing with it.
int PageWith(const QStringList& pages, const QString& text) {
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(text))
            return i;
    return -1;
}

// GoogleTest builds a new fixture object for each test, so no two tests share a directory and a
// fixed file name such as assumptions.pdf cannot collide.
class AssumptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        // A fatal failure in SetUp keeps the test body from running, so nothing is printed to a
        // directory that was not created.
        ASSERT_TRUE(FDir.isValid());
    }
    // An English case would otherwise leave its language set for whatever test runs next in the
    // same process.
    void TearDown() override { UseGerman(); }

    // Writes the report and returns the text of each page as read from the finished file, so the
    // checks see what a reader of the PDF would.
    QStringList Pdf(kio::report::TReport& report, const kio::report::TDocumentInfo& info,
                    const QString& name) {
        const QString path = FDir.filePath(name);
        report.WritePdf(path, info);
        return PdfPages(path);
    }

    QTemporaryDir FDir;
    kio::print::TKioPrintOuts FOuts;
    kio::report::TDocumentInfo FInfo;
};

} // namespace

// The page of assumptions, in both languages, for each source of the wind: every value is the design
// case's or the calculation constants', every text the dictionary's.
struct TAssumptionsCase {
    // Becomes part of the test's name, so it must be unique in the suite and use only letters,
    // digits and underscores.
    const char* name;
    TCase member;
    // Selects the print language and also the headings searched for, so the expected strings must
    // be in the same language, decimal sign included: 1,35 in German, 1.35 in English.
    bool english;
    std::vector<QString> expected;
    // Texts that belong to another source of the wind; they catch a page that prints the rows of
    // several sources together.
    std::vector<QString> absent;
};
// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TAssumptionsCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AssumptionsPage : public AssumptionsFixture, public ::testing::WithParamInterface<TAssumptionsCase> {};

TEST_P(AssumptionsPage, NamesFactorsWindLoadsAndMaterials) {
    const TAssumptionsCase& c = GetParam();
    // The switch comes before the project is built and printed; SetUp has already chosen German
    // for the other cases.
    if (c.english)
        UseEnglish();
    auto project = MakeProject();
    AddMember(*project, c.member);
    const QStringList pages =
        Pdf(FOuts.FullPrint(*project, 0, false, FInfo, kDate), FInfo, "assumptions.pdf");
    const int first =
        PageWith(pages, c.english ? "Assumptions of the calculation" : "Annahmen der Berechnung");
    const int appendix = PageWith(pages, c.english ? "Appendix: every proof" : "Anhang: alle Nachweise");
    // Index 4 is the fifth page, so four pages must precede the assumptions. A heading that is not
    // found gives -1 and fails here.
    ASSERT_EQ(first, 4);
    // Also covers a missing appendix heading, since -1 is never greater than 4, and guarantees
    // that the loop below reads at least one page.
    ASSERT_GT(appendix, first);
    QString text;
    // The assumptions may run over several pages: with first = 4 and appendix = 6, pages 4 and 5
    // are joined. The appendix stays out, so its text can neither satisfy an expected string nor
    // trip an absent one.
    for (int i = first; i < appendix; ++i)
        text += pages[i] + " ";
    // Non-fatal checks, so one run reports every missing string of the case.
    for (const QString& e : c.expected)
        EXPECT_TRUE(text.contains(e)) << c.name << ": " << e.toStdString() << "\n" << text.toStdString();
    for (const QString& e : c.absent)
        EXPECT_FALSE(text.contains(e)) << c.name << ": " << e.toStdString();
}

// Each case sets only the TCase fields that differ from the defaults; an empty TCase{} is the
// typed qp. Its factor row shows a product to keep consistent: 0,90 · 1,50 = 1,35.
INSTANTIATE_TEST_SUITE_P(
    WindSources, AssumptionsPage,
    ::testing::Values(
        TAssumptionsCase{"guided_typed_qp_de",
                         TCase{},
                         false,
                         {"Teilsicherheits- und Kombinationsbeiwerte",
                          "γG = 1,35",
                          "γQ = 1,50",
                          "ψ0 · γQ = 0,90 · 1,50 = 1,35",
                          "γM = 1,10",
                          "γS = 1,15",
                          "γC = 1,50",
                          "Je 103 Kombinationen",
                          "qp = 0,95 kN/m²",
                          "Herkunft von qp direkt eingegeben",
                          "xw = 12,00 m",
                          "hw = 3,00 m",
                          "hg = 18,00 m",
                          "cp,net · ψs =",
                          "ΔT = 60 K",
                          "qh1,k = 1,00 kN/m",
                          "a1y = 40 mm",
                          "C30/37 (fck = 30 N/mm²)",
                          "C20/25 (fck = 20 N/mm²)",
                          "gerissener Beton",
                          "Ankerschiene mit Schraube",
                          "Betonstahl fy,k 500 N/mm²",
                          "DIN 18800",
                          "EN 1992"},
                         {"Windzone WZ", "wpos"}},
        TAssumptionsCase{"guided_table_building_en",
                         TCase{.windTable = true, .notDetached = true},
                         true,
                         {"Partial safety factors and combination factors", "γG = 1.35",
                          "Source of qp DIN EN 1991-1-4/NA, Table NA.B.3: wind zone WZ 2, Inland, building "
                          "height h ≤ 10 m",
                          "Non-freestanding parapet", "h = 12.00 m", "d = 30.00 m", "cpe,1 = 0.00 / -1.40",
                          "ΔT = 60 K", "Floor slab C20/25", "cracked concrete", "Standards"},
                         {"direct input", "cp,net"}},
        TAssumptionsCase{"direct_wind_en",
                         TCase{.directWind = true},
                         true,
                         {"Wind loads entered directly as area loads", "wpos = 0.85 kN/m²",
                          "wneg = -0.65 kN/m²", "Façade panel C30/37", "Reinforcing steel fy,k 500 N/mm²"},
                         {"Source of qp", "cp,net", "cpe,1"}},
        TAssumptionsCase{"direct_wind_de",
                         TCase{.directWind = true},
                         false,
                         {"Windlasten direkt als Flächenlasten", "wpos = 0,85 kN/m²", "wneg = -0,65 kN/m²"},
                         {"Herkunft von qp"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The picked result is calculated again with every input of the case: also the wind given directly
// (the copy constructor leaves it out), so its coefficients and combinations are the picked result's.
TEST_F(AssumptionsFixture, RecalculationOfThePickedResultKeepsTheDirectWind) {
    auto project = MakeProject();
    AddMember(*project, TCase{.directWind = true});
    const TKio& kio = project->Component(0).GetKio();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    const kio::print::TResultRun run = kio::print::RunOfResult(kio, r);
    EXPECT_TRUE(run.kio->GetW_International());
    // Compared exactly, without tolerance: the second calculation has to arrive at the same value,
    // not merely a close one.
    EXPECT_EQ(run.result.MaxWorkload, r.MaxWorkload);
    EXPECT_FALSE(kio::print::GoverningForces(kio, r).empty());
}
