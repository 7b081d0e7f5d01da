// The print-outs of real, calculated projects: variables, documents as text (pdftotext), page counts,
// number formats in German and English, parts list and tender texts.

#include <gtest/gtest.h>

#include <set>

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../common/KioDesignCases.h"
#include "ClassKioPrintOut.h"
#include "ClassLanguage.h"
#include "KioPrintJobs.h"
#include "KioPrintTemplates.h"
#include "KioProofAppendix.h"
#include "KioProofCatalogue.h"
#include "KioResult.h"
#include "PrintTestProjects.h"

using namespace printtest;
using kio::print::TKioPrintOuts;
using kio::report::TDocumentInfo;
using kio::report::TReport;

namespace {

// Prints small projects whose anchors were mostly calculated for real and compares the print-outs
// at two levels: the variables and rows the print objects hold, and the text, outline and
// properties of the written PDF. A test builds a project, adds members, prints through the
// fixture's print-out object and reads the report it gets back; expected numbers are formatted
// from the selected result itself, so they follow the calculation. For rare situations a test
// copies the selected result, edits it, selects it again and prints once more. Reports are reused
// between prints, so what a print left in a report must be checked before the next print of that
// kind. The fixed date keeps titles reproducible.
const QDate kDate(2024, 5, 6);

// GoogleTest builds a new fixture for each test, so directory, print-outs and document data start
// fresh; state carried from one print to the next arises only inside a single test.
class PrintOutTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test tries to write a PDF into
    // a directory that could not be created.
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        ASSERT_TRUE(FDir.isValid());
    }
    // The language is not part of the fixture and would outlive it, so a test that switched to
    // English hands German back to the next one.
    void TearDown() override { UseGerman(); }

    // Writes the report as PDF and returns its pages as text.
    QStringList Pdf(TReport& report, const TDocumentInfo& info, const QString& name) {
        // Writing the same name twice in one test replaces the earlier file, so the earlier text
        // must have been read by then.
        const QString path = FDir.filePath(name);
        report.WritePdf(path, info);
        return PdfPages(path);
    }

    // Removes itself with its files when the fixture is destroyed, so the PDFs do not outlast the
    // test.
    QTemporaryDir FDir;
    // Owns the reports that the print calls return by reference; such a reference stays usable for
    // the whole test, but a later print may refill the report behind it.
    TKioPrintOuts FOuts;
    // Filled by the print call and then handed to the PDF writer. Both can stand in one expression
    // because the helper takes it by reference and reads it only after the print has returned.
    TDocumentInfo FInfo;
};

// A copy of the member's selected result, for results that a real calculation does not give easily.
TKIOResult EditableResult(const TKio& kio) { return kio.GetSelectedKIOResult(); }

// The result with one proof replaced, in a table of its own (a calculated table is never written).
void SetProof(TKIOResult& r, ProofKey key, const TKIOProof& proof) {
    // The result holds its proofs through a shared pointer, so other copies of the result may
    // point to the same table. Copying the table first keeps the edit to this one result; the
    // result must have a table, because it is dereferenced here.
    auto table = std::make_shared<TProofTable>(*r.ProofDB);
    table->AddOrSet(key, proof);
    r.ProofDB = table;
}

// The first page (0-based) whose text contains `text`; -1 when none.
int PageWith(const QStringList& pages, const QString& text) {
    // Callers use the index as a position too: a check such as "greater than 4" fails both when
    // the text stands too early and when it is missing, since -1 is smaller than any page.
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(text))
            return i;
    return -1;
}

} // namespace

// --- Numbers and derived texts ---------------------------------------------------------------------

TEST_F(PrintOutTest, RSUsesTheLocaleSeparatorAndRoundsHalvesAwayFromZero) {
    // Each row pins one rule: 2.5 without decimals gives 3, where rounding to even would give 2;
    // 1234567.891 gets no thousands separator; -0.001 with two decimals prints 0,00 without a
    // minus sign.
    const struct {
        double value;
        int digits;
        const char* de;
        const char* en;
    } cases[] = {
        {0.85, 2, "0,85", "0.85"},   {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},       {1234567.891, 2, "1234567,89", "1234567.89"},
        {-0.001, 2, "0,00", "0.00"}, {100, 2, "100,00", "100.00"},
        {0.05, 1, "0,1", "0.1"},
    };
    for (const auto& c : cases) {
        // Both languages are set anew for each value, because the separator follows the language
        // in force at the time of the call.
        UseGerman();
        EXPECT_EQ(TKioPrintOut::RS(c.value, c.digits), QString::fromUtf8(c.de)) << c.value;
        UseEnglish();
        EXPECT_EQ(TKioPrintOut::RS(c.value, c.digits), QString::fromUtf8(c.en)) << c.value;
    }
}

TEST_F(PrintOutTest, ConcreteClassFromTheIntegerPartOfFck) {
    // 30.9 is cut to 30 and still gives C30/37, whereas 32 and 55 match no class and give an empty
    // text rather than the nearest one. NaN must also end in the empty text.
    const struct {
        double f_ck;
        const char* text;
    } cases[] = {{20, "C20/25"}, {25, "C25/30"}, {30, "C30/37"}, {30.9, "C30/37"},  {32, ""},
                 {45, "C45/55"}, {50, "C50/60"}, {55, ""},       {std::nan(""), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TKioPrintOut::ConcreteClass(c.f_ck), QString::fromLatin1(c.text)) << c.f_ck;
}

TEST_F(PrintOutTest, VersionCodeAndSetName) {
    TKIOResult r;
    const struct {
        TKIOAnchorVersion version;
        bool adjustable;
        const char* code;
    } codes[] = {{TKIOAnchorVersion::NORMAL, false, "N"},
                 {TKIOAnchorVersion::NORMAL, true, "NJ"},
                 {TKIOAnchorVersion::ATTIKA, false, "A"},
                 {TKIOAnchorVersion::ATTIKA, true, "AJ"},
                 {TKIOAnchorVersion::UNSET_ANCHOR_VERSION, true, "–J"},
                 {TKIOAnchorVersion::UNSET_ANCHOR_VERSION, false, "–"}};
    // The code is put together from two independent parts, a letter for the version and a J for
    // adjustable anchors. An unset version prints a dash in place of the letter, so the J can
    // still follow it.
    for (const auto& c : codes) {
        r.AnchorVersion = c.version;
        r.IsModalityAdjustable = c.adjustable;
        EXPECT_EQ(TKioPrintOut::VersionCode(r), QString::fromUtf8(c.code));
    }
    // The set name depends on the group a size falls into, and the groups differ between the two
    // kinds: size 6 belongs to 5/6/7/8 in the fixed sets but to 5/6 in the adjustable ones. A size
    // outside the groups, here 9, gives an empty name.
    EXPECT_EQ(TKioPrintOut::SetName(1, false), "KIO-Set-1");
    EXPECT_EQ(TKioPrintOut::SetName(4, false), "KIO-Set-2/3/4");
    EXPECT_EQ(TKioPrintOut::SetName(8, false), "KIO-Set-5/6/7/8");
    EXPECT_EQ(TKioPrintOut::SetName(2, true), "KIO-SetJ-2");
    EXPECT_EQ(TKioPrintOut::SetName(6, true), "KIO-SetJ-5/6");
    EXPECT_EQ(TKioPrintOut::SetName(7, true), "KIO-SetJ-7/8");
    EXPECT_EQ(TKioPrintOut::SetName(9, true), "");
}

// --- Design print-outs -------------------------------------------------------------------------------

// The last page draws the member to scale with the entered dimensions, numbers in German.
TEST_F(PrintOutTest, FullPrintEndsWithTheMemberToScale) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const QStringList pages = Pdf(FOuts.FullPrint(*project, 0, false, FInfo, kDate), FInfo, "scale.pdf");
    ASSERT_GT(pages.size(), 5);
    const QString& last = pages.back();
    EXPECT_TRUE(last.contains(QStringLiteral("Maßstäbliche Darstellung des Bauteils"))) << last.toStdString();
    // Labels and values are searched one by one, because the order in which text is extracted from
    // a drawing is not a matter of the layout.
    for (const char* value :
         {"= 1100 mm", "= 4000 mm", "= 160 mm", "= 2600 mm", "= 120 mm", "Seitenansicht 1:", "Draufsicht 1:"})
        EXPECT_TRUE(last.contains(QString::fromUtf8(value))) << value << "\n" << last.toStdString();
    // Both markers are replaced by the one argument, so a document of 9 pages must show 9/9 on its
    // last page.
    EXPECT_TRUE(last.contains(QStringLiteral("%1/%1").arg(pages.size())));
}

TEST_F(PrintOutTest, FullPrintHasFourPagesAndFiveInAdministratorMode) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
    ASSERT_FALSE(IsKIOResultEmpty(r));
    // An adjustable anchor is a precondition here: another template is used for the fixed one, and
    // the section 5.3 expected below is absent from it.
    ASSERT_TRUE(r.IsModalityAdjustable);

    QStringList pages = Pdf(FOuts.FullPrint(*project, 0, false, FInfo, kDate), FInfo, "full.pdf");
    // Four fixed pages, then the proof appendix.
    ASSERT_GT(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains("Version 1.3.3")) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("admin-mode"));
    // The total counts the appendix too, so the expected text is built from the real page count
    // instead of a fixed four.
    EXPECT_TRUE(pages[3].contains(QStringLiteral("4/%1").arg(pages.size())));
    // The assumptions follow the fixed pages, then the appendix.
    EXPECT_TRUE(pages[4].contains("Annahmen der Berechnung"));
    EXPECT_GT(PageWith(pages, "Anhang: alle Nachweise des gewählten Ergebnisses"), 4);
    // The numbers of the calculation, in German.
    EXPECT_TRUE(pages[0].contains("Gesamtergebnis der Bemessung: OK (maximale Auslastung " +
                                  De(r.MaxWorkload, 2) + "%)"))
        << pages[0].toStdString();
    // The result's load is for the pair of anchors, the print-out states it for one, hence the
    // half.
    EXPECT_TRUE(pages[1].contains(De(r.Gk / 2, 2)));
    EXPECT_TRUE(
        pages[1].contains("Anmerkung: Temperaturlast ermittelt für ΔT= 60 K maximaler Temperaturdifferenz"));
    EXPECT_FALSE(pages[1].contains("Anmerkung: Windlast")); // guided wind: no comment line
    // The reference points into the table of the selected result, which stays in place because
    // nothing selects another result during this test.
    const TKIOProof& a = r.ProofDB->Get(ProofKey::StructuralSafetyA);
    EXPECT_TRUE(pages[1].contains(De(a.Value1, 2) + " ≤ 1,00 OK")) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains("5.3 Gewindeplatte"));
    EXPECT_TRUE(pages[3].contains("Alle Nachweise der Tragfähigkeit sind OK. Die maximale Ausnutzung unter "
                                  "Berücksichtigung aller Nachweise beträgt " +
                                  De(r.MaxWorkload, 2) + "%."));
    // User texts print as entered.
    EXPECT_TRUE(pages[0].contains("Bürohaus <Nord> & Co"));

    // Kept before the list is overwritten, so that the administrator print can be compared with
    // the same document without its extra page.
    const qsizetype userPages = pages.size();
    pages = Pdf(FOuts.FullPrint(*project, 0, true, FInfo, kDate), FInfo, "full_admin.pdf");
    // The settings page goes in behind the four fixed pages. Everything after it moves by one: the
    // assumptions stand at index 5 instead of 4, and the total in the page numbers grows as well.
    ASSERT_EQ(pages.size(), userPages + 1);
    EXPECT_TRUE(pages[0].contains("Version 1.3.3 admin-mode"));
    EXPECT_TRUE(pages[4].contains("Administratoreinstellungen"));
    EXPECT_TRUE(pages[4].contains("Betonstahl fy,k = 500 N/mm²")) << pages[4].toStdString();
    EXPECT_TRUE(pages[4].contains("Ausführung: Drop"));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("5/%1").arg(pages.size())));
    EXPECT_TRUE(pages[5].contains("Annahmen der Berechnung"));
    EXPECT_GT(PageWith(pages, "Anhang: alle Nachweise"), 5);
}

TEST_F(PrintOutTest, EnglishFullPrintWritesDecimalPoints) {
    // The language has to be switched before printing, because the texts and numbers are written
    // into the report at that moment.
    UseEnglish();
    auto project = MakeProject();
    AddMember(*project, TCase{.directWind = true});
    const TKio& kio = project->Component(0).GetKio();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    const QStringList pages = Pdf(FOuts.FullPrint(*project, 0, true, FInfo, kDate), FInfo, "full_en.pdf");
    ASSERT_GT(pages.size(), 5);
    EXPECT_TRUE(pages[5].contains("Assumptions of the calculation"));
    EXPECT_GT(PageWith(pages, "Appendix: every proof of the selected result"), 5);
    EXPECT_TRUE(pages[0].contains("Overall result of the design: OK (maximum utilisation " +
                                  En(r.MaxWorkload, 2) + "%)"))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Version 1.3.3 admin-mode"));
    EXPECT_TRUE(pages[1].contains("-0.65 kN/m²")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("0.85 kN/m²"));
    EXPECT_TRUE(pages[1].contains(En(r.FT_k, 2)));
    EXPECT_TRUE(pages[1].contains(" ≤ 1.00 OK"));
    // The limit of the proofs is the number most likely to be a fixed text, so its German form is
    // searched for explicitly after the English one has been found.
    EXPECT_FALSE(pages[1].contains("1,00"));
    EXPECT_TRUE(pages[2].contains(En(r.ProofDB->Get(ProofKey::Takeoff).Value1, 2) + " kN > 0.00 kN"));
}

TEST_F(PrintOutTest, DirectWindPrintsTheAreaLoadsInTheComment) {
    auto project = MakeProject();
    AddMember(*project, TCase{.directWind = true});
    TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    // The variable carries markup for the indices, which is taken off so that the comparison
    // concerns the wording, signs and numbers.
    EXPECT_EQ(kio::report::StripMarkup(report.Variable("RWindLoadComment")),
              "Anmerkung: Windlast ermittelt für wneg= -0,65 kN/m² Winddruck und wpos= 0,85 kN/m² Windsog");
}

TEST_F(PrintOutTest, NonAdjustableAttikaAnchorUsesItsTemplateAndDrawing) {
    auto project = MakeProject();
    AddMember(*project, TCase{.adjustable = false, .attika = true});
    const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
    TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    // Comparing addresses shows which of the report objects was filled; equal texts alone would
    // not tell the two templates apart.
    EXPECT_EQ(&report, &FOuts.FrxFullPrintNotAdjustable());
    EXPECT_FALSE(report.Bool("RAnchorType"));
    EXPECT_TRUE(
        report.Variable("RAnchor").contains("KIO-A – " + QString::fromStdString(r.ModelAlias) + " – "));
    EXPECT_TRUE(report.Variable("RAnchor").contains("KIO-Set-"));
    const QStringList pages = Pdf(report, FInfo, "full_na.pdf");
    ASSERT_GT(pages.size(), 4);
    // The sections that concern adjustment are left out while the numbers of the others stay as
    // they are, so 5.7 is still called 5.7 and not moved up.
    EXPECT_FALSE(pages[2].contains("5.3"));
    EXPECT_FALSE(pages[2].contains("5.6"));
    EXPECT_TRUE(pages[2].contains("5.7 Beton"));
}

TEST_F(PrintOutTest, CustomXWasherPrintsDashesAlsoAfterAStandardPrint) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    AddMember(*project, TCase{.zLineStandard = false});
    // The standard member is printed first on purpose. Both members use the same report object, so
    // a variable that the second print did not write would still show the value of the first.
    TReport& standard = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    // Shows that the first print really left a text in this variable; without it the empty text
    // expected later would prove nothing. It must be read before the second print, which refills
    // the same object.
    EXPECT_TRUE(standard.Variable("R631Calculation").endsWith(" kN =")); // shear of the washer in z
    TReport& custom = FOuts.FullPrint(*project, 1, false, FInfo, kDate);
    // If the two prints used different objects, nothing could be left over and the checks below
    // would lose their point.
    ASSERT_EQ(&standard, &custom);
    for (const char* base : {"RSixthsThreeZDirectionValue", "RSixthsFourthXYDirectionValue"})
        for (int i = 1; i <= 3; ++i) {
            // Builds the names from base and number, such as RSixthsThreeZDirectionValue1, and the
            // verdict's name by adding OK, which covers twelve variables.
            const QString v = QString::fromLatin1(base) + QString::number(i);
            EXPECT_EQ(custom.Variable(v), "-") << v.toStdString();
            EXPECT_EQ(custom.Variable(v + "OK"), "-");
        }
    // The calculation texts become empty and not a dash, because they stand in front of the value,
    // which already prints as one.
    for (const char* calc : {"R631Calculation", "R632Calculation", "R633Calculation", "R641Calculation",
                             "R642Calculation", "R643Calculation"})
        EXPECT_EQ(custom.Variable(calc), "") << calc;
    // The limit 1,00 is still printed between the two dashes: only the value and the verdict are
    // missing for the custom washer.
    const QStringList pages = Pdf(custom, FInfo, "ninja.pdf");
    EXPECT_TRUE(pages[3].contains("6.3 X-Scheibe, z-Richtung Schub Vd / Vpl,Rd = - 1,00 -"))
        << pages[3].toStdString();
}

TEST_F(PrintOutTest, ValueTextSignAndCalculationText) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    // The sign follows the verdict and not just the stored operator: a failed "<=" with 1.2 prints
    // "1,20 >", and a failed ">" with 1.2 prints "1,20 ≤". An operator without a sign of its own
    // is printed as it is and without a blank, as in "1,50>=".
    const struct {
        bool passed;
        const char* op;
        double value1;
        const char* text;
    } cases[] = {{true, "<=", 0.85, "0,85 ≤"},
                 {false, "<=", 1.2, "1,20 >"},
                 {false, ">", 1.2, "1,20 ≤"},
                 {true, ">=", 1.5, "1,50>="},
                 {false, "!", 0, "nicht berechenbar"}};
    for (const auto& c : cases) {
        // From the second round on this copy already contains the edits of the round before. That
        // does no harm because each round sets the same fields again for all three proofs.
        TKIOResult r = EditableResult(kio);
        TKIOProof p = r.ProofDB->Get(ProofKey::Reinforcement);
        p.IsProof = c.passed;
        p.Operator = c.op;
        p.Value1 = c.value1;
        // Chosen so that acting value over resistance gives the utilisation of the case: 0.85
        // times 3.2 is 2.72, so the line reads "2,72 kNm / 3,20 kNm =".
        p.Acting = c.value1 * 3.2; // the moment at C against the inner moment of resistance, kNm
        p.Resistance = 3.2;
        SetProof(r, ProofKey::Reinforcement, p);
        TKIOProof web = r.ProofDB->Get(ProofKey::Web);
        web.Acting = 2.1; // the moment at A and the reduced plastic moment it was compared with
        web.Resistance = 4.2;
        SetProof(r, ProofKey::Web, web);
        TKIOProof screw = r.ProofDB->Get(ProofKey::LLI_5);
        screw.Acting = 30;
        screw.Resistance = 60; // buckling resistance of the adjusting screw, kN
        SetProof(r, ProofKey::LLI_5, screw);
        // The edited copy has no effect on the print until it is selected again, since the
        // print-out takes the member's selected result.
        kio.SetSelectedKIOResult(r);
        TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        // The variable ends with the sign, because the limit is a variable of its own; that is why
        // the limit can be emptied separately when there is no value.
        EXPECT_EQ(report.Variable("RFourthlyOneReinforcementValue"), QString::fromUtf8(c.text)) << c.op;
        EXPECT_EQ(report.Variable("RFourthlyOneReinforcementValueOK"), c.passed ? "OK" : "nicht OK");
        // A proof that could not be computed says so in words, without a number or a limit.
        const bool computable = std::string(c.op) != "!";
        EXPECT_EQ(report.Variable("RFourthlyOneReinforcementValueLimit"), computable ? "1,00" : "") << c.op;
        EXPECT_EQ(report.Variable("R41Calculation"),
                  computable ? De(c.value1 * 3.2, 2) + " kNm / 3,20 kNm =" : QString());
        // These two lines belong to other proofs and must print the same in all rounds, also when
        // the reinforcement proof cannot be computed.
        EXPECT_EQ(report.Variable("R52Calculation"), "2,10 kNm / 4,20 kNm =");
        EXPECT_EQ(report.Variable("R55Calculation"), "30,00 kN / 60,00 kN =");
    }
}

// The buckling line states the group's verdict, as the result overview's summary row does: a failed web
// or bottom chord fails it even when the top chord passes; a failed top chord overruled by the checks
// under the minimum stress does not.
TEST_F(PrintOutTest, BucklingLineFollowsTheGroupVerdict) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    // The flags are in the order of the checks array below: top chord, web, bottom chord, then the
    // two checks under the minimum stress. In the fourth case the first flag is false and both
    // last ones are true, so the group passes; in the last case 3.3.5 fails as well and the group
    // fails.
    const struct {
        const char* what;
        bool pass[5];
        const char* key;
    } cases[] = {
        {"all fulfilled", {true, true, true, true, true}, "REvidencePass"},
        {"web failed", {true, false, true, true, true}, "REvidenceFail"},
        {"bottom chord failed", {true, true, false, true, true}, "REvidenceFail"},
        {"top chord overruled", {false, true, true, true, true}, "REvidencePass"},
        {"top chord and 3.3.5 failed", {false, true, true, true, false}, "REvidenceFail"},
    };
    const ProofKey checks[] = {ProofKey::Buckling1, ProofKey::Buckling2, ProofKey::Buckling3,
                               ProofKey::Buckling4, ProofKey::Buckling5};
    for (const auto& c : cases) {
        TKIOResult r = EditableResult(kio);
        // All five verdicts are written in each round, so a failure set by an earlier case cannot
        // remain in the selected result and decide a later one.
        for (int i = 0; i < 5; ++i) {
            TKIOProof p = r.ProofDB->Get(checks[i]);
            p.IsProof = c.pass[i];
            SetProof(r, checks[i], p);
        }
        kio.SetSelectedKIOResult(r);
        TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        // The expected text is looked up by its key, so the test checks which verdict was chosen
        // and not how it is worded.
        EXPECT_EQ(report.Variable("RBuckling"), TextOf(c.key)) << c.what;
    }
}

TEST_F(PrintOutTest, UtilisationOfExactly100PassesAndAboveFails) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    TKIOResult r = EditableResult(kio);
    // The limit itself still counts as fulfilled. The other flags are set by hand so that the two
    // prints of this test differ in nothing but this number.
    r.MaxWorkload = 100.0;
    r.IsAllProof = true;
    r.IsWorkloadCalculate = true;
    r.Gk = 3.0;
    r.Gk_Anchor = 1.5; // the print-out states the load of one anchor, as the calculation records it
    kio.SetSelectedKIOResult(r);
    TReport& pass = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    EXPECT_EQ(pass.Variable("ROverallResult"),
              "Gesamtergebnis der Bemessung: OK (maximale Auslastung 100,00%)");
    // The total load is 3.0 and the load per anchor 1.5, so a print of the wrong field would show
    // 3,00 here.
    EXPECT_EQ(pass.Variable("RGk"), "1,50");
    EXPECT_TRUE(pass.Variable("RSeventhlySummaryValue").endsWith("<b>100,00%</b>."));

    // The flag for all proofs is still true, so it is the utilisation above 100 alone that turns
    // the verdict. The checks on the first print are done by now, which matters because this print
    // may refill the same report.
    r.MaxWorkload = 100.01;
    kio.SetSelectedKIOResult(r);
    TReport& fail = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    EXPECT_EQ(fail.Variable("ROverallResult"), "Gesamtergebnis der Bemessung: Nicht OK ");
    EXPECT_EQ(fail.Variable("RSeventhlySummaryValue"), "Nicht alle Nachweise der Tragfähigkeit sind OK.");
}

TEST_F(PrintOutTest, FailedDesignOfARealCalculation) {
    auto project = MakeProject();
    AddMember(*project, TCase{.failed = true});
    const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
    // An empty result would be refused by the print-out with an exception. The case has to be one
    // where a calculation yields a result whose proofs fail.
    ASSERT_FALSE(IsKIOResultEmpty(r));
    ASSERT_TRUE(TKioPrintOut::IsDesignFailed(r));
    const QStringList pages = Pdf(FOuts.FullPrint(*project, 0, false, FInfo, kDate), FInfo, "failed.pdf");
    ASSERT_GT(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains("Gesamtergebnis der Bemessung: Nicht OK"));
    EXPECT_TRUE(pages[3].contains("Nicht alle Nachweise der Tragfähigkeit sind OK."));
    EXPECT_TRUE(pages[1].contains("nicht OK"));
}

// The appendix lists every proof of the picked result under its group with its utilisation beside its
// name (also the proofs of the custom X-washer, which the fixed pages print as dashes), marks the decisive
// one and names the governing combinations with their factors.
TEST_F(PrintOutTest, AppendixListsEveryProofAndTheGoverningCombinations) {
    // Both washers run through the same checks, because the appendix must be complete for the
    // custom one as well, although the fixed pages show no values for it.
    for (const bool standardWasher : {true, false}) {
        auto project = MakeProject();
        AddMember(*project, TCase{.zLineStandard = standardWasher});
        const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
        TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        ASSERT_GT(report.PreparedPageCount(), 4);
        // Collected from the fifth page on, so that a proof named on a fixed page cannot stand in
        // for a missing entry in the appendix.
        QStringList fields; // every field of the appendix in drawing order
        for (int page = 4; page < report.PreparedPageCount(); ++page)
            fields += report.PageTexts(page);
        EXPECT_TRUE(fields.contains("Anhang: alle Nachweise des gewählten Ergebnisses"));
        const TProofTable& t = *r.ProofDB;
        for (int i = 0; i < t.Count(); ++i) {
            const TKIOProof& p = t.ProofAt(i);
            // The name is turned into a string first because a C string is needed; the temporary
            // lives until the end of this statement, which is long enough for the lookup.
            QString name = kio::report::StripMarkup(TextOf(std::string(KeyName(t.KeyAt(i))).c_str()));
            if (KeyName(t.KeyAt(i)) == r.DecisiveProof)
                name += " – maßgebend";
            // The whole field must equal the name, so a name that is part of a longer one is not
            // mistaken for it. For the decisive proof the suffix belongs to the field, and a
            // missing mark therefore shows up as a name that is not found.
            const qsizetype at = fields.indexOf(name);
            ASSERT_GE(at, 0) << name.toStdString();
            // Makes sure the fields read below exist: with the name at position 20 the verdict is
            // read at 24.
            ASSERT_LT(at + 4, fields.size());
            // Name, acting value, resistance, utilisation, verdict.
            if (ProofInfo(t.KeyAt(i)).Kind == TProofKind::Utilisation) {
                // Restricted to proofs whose value is a utilisation; for the other kinds just the
                // presence of the name is checked.
                EXPECT_EQ(fields[at + 3], De(p.Value1, 2)) << name.toStdString();
                EXPECT_EQ(fields[at + 4], p.IsProof ? "OK" : "nicht OK") << name.toStdString();
            }
        }
        // The custom washer's proofs print as dashes on the fixed pages, with their values here.
        if (!standardWasher) {
            // The same value that the fixed pages replace by a dash has to appear here with its
            // number.
            EXPECT_TRUE(fields.contains(De(t.Get(ProofKey::X_V1).Value1, 2)));
        }
        const qsizetype combinations = fields.indexOf("Maßgebende Lastkombinationen");
        ASSERT_GE(combinations, 0);
        // The search starts at the heading of the combinations, so that an equal field further up
        // is not taken.
        const qsizetype az = fields.indexOf("max |Az,d|", combinations);
        ASSERT_GE(az, 0);
        // The second field after the symbol names the combination, LFT or LFG with a number, and
        // the third holds its factors. The permanent load is expected with 1,35, the factor of the
        // LFT combinations.
        EXPECT_TRUE(QRegularExpression("^LF[TG][0-9]+$").match(fields[az + 2]).hasMatch())
            << fields[az + 2].toStdString();
        EXPECT_TRUE(fields[az + 3].startsWith("1,35 · Gk")) << fields[az + 3].toStdString();
    }
}

// The governing combinations printed are those of the picked model and length: each names the
// combination whose value is the envelope's, with that combination's factors.
TEST_F(PrintOutTest, GoverningForcesOfThePickedResult) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const TKio& kio = project->Component(0).GetKio();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    const auto forces = kio::print::GoverningForces(kio, r);
    // Five entries at least are required before the last one is read, as reading the last entry of
    // an empty list is undefined.
    ASSERT_GE(forces.size(), 5u);
    for (const auto& g : forces) {
        ASSERT_FALSE(g.Combination.isEmpty()) << g.Symbol.toStdString();
        // The factor of the permanent load must fit the kind of combination: 1,35 when the name
        // starts with LFT, otherwise 1,00. A mix-up between name and factors would fail here.
        EXPECT_TRUE(g.Factors.startsWith(g.Combination.startsWith("LFT") ? "1,35 · G" : "1,00 · G"))
            << g.Factors.toStdString();
    }
    // The largest support force at A is the one the picked result recorded for the anchor.
    EXPECT_TRUE(forces.back().Symbol.contains("B<sub>y,d</sub>"));
    // A result the run cannot reproduce names no combination rather than a wrong one.
    TKIOResult other = r;
    // Raising the utilisation by one gives a result that no new run of the same inputs yields. The
    // function then returns an empty list.
    other.MaxWorkload += 1;
    EXPECT_TRUE(kio::print::GoverningForces(kio, other).empty());
}

// Acting value and resistance print with three significant digits at least: a small bending moment of
// the washer keeps its digits, a stress keeps one decimal.
TEST_F(PrintOutTest, ProofValueDecimals) {
    // One number of decimals serves both values. For 0.0254 and 0.0299 kNm, three digits need four
    // decimals; 0.31 with 0.07 gives three, not the four that 0.07 alone would need. The unit sets
    // the minimum, one decimal for N/mm² and mm, two for kN and kNm. Zero and NaN fall back to
    // that minimum, and 0.00001 stops at four decimals.
    const struct {
        const char* unit;
        double acting, resistance;
        int decimals;
    } cases[] = {{"N/mm²", 129.3, 409.1, 1}, {"N/mm²", 0.5, 0.9, 3},
                 {"kNm", 2.85, 3.71, 2},     {"kNm", 0.0254, 0.0299, 4},
                 {"kNm", 0.31, 0.07, 3},     {"kN", 30, 60, 2},
                 {"mm", 160, 100, 1},        {"", 4.5, 5.7, 2},
                 {"kNm", NAN, NAN, 2},       {"kN", 0, 0, 2},
                 {"kNm", 0.00001, 0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(kio::print::ProofValueDecimals(c.unit, c.acting, c.resistance), c.decimals)
            << c.unit << " " << c.acting << " " << c.resistance;
}

// The appendix names the governing combination of the envelope values the decisive proof read: for the
// fixed end the moment at C, not at A. A line load at the top of the panel makes the reinforcement
// decisive for some lengths.
TEST_F(PrintOutTest, GoverningForcesAreThoseTheDecisiveProofRead) {
    // Built without a project, because all results of the calculation are examined here and not
    // just one selected result.
    TKio kio;
    kiotest::FillParapetPanel(kio);
    kio.SetW_International(true);
    kio.SetW_p(0.8);
    kio.SetW_n(0.6);
    kiotest::FillParapetLoads(kio);
    kio.SetH_1k(3); // kN/m instead of 1.0
    kio.SetModalityAdjustable(true);
    // The results exist after this call, so all inputs have to be set before it and the table is
    // fetched after it.
    kio.CalculateDB();
    TKIOModelResultDB db;
    kio.GetKIOModelResultDB(db);
    // Keeps the proofs already examined. The result of the first length at which a proof is
    // decisive stands for all others, which saves repeating the calculation for each length.
    std::set<std::string> decisive;
    for (const TKIOModelResult& model : db)
        for (const TKIOResult& r : model.Lall) {
            // Left out are results without a proof table, those without a decisive proof, and
            // those whose decisive proof has been examined. The table is tested first because it
            // is dereferenced below.
            if (!r.ProofDB || r.DecisiveProof == "not found" || decisive.count(r.DecisiveProof))
                continue;
            decisive.insert(r.DecisiveProof);
            const TKIOProof& p = r.ProofDB->Get(r.DecisiveProof);
            const auto forces = kio::print::GoverningForces(kio, r);
            // The list may be longer than what the proof read, but it has to begin with those
            // values and in the same order, as the loop compares them by index.
            ASSERT_GE(forces.size(), p.ReadCount) << r.DecisiveProof;
            // The run holds the anchor as calculated for this one result, so its envelope can be
            // compared with the printed forces; the object above covers all models and lengths.
            const kio::print::TResultRun run = kio::print::RunOfResult(kio, r);
            for (int i = 0; i < p.ReadCount; ++i) {
                const TEnvelopeKey read = p.Reads[i];
                // Turns the name of the envelope value into the index as printed: the first two
                // characters are cut off and underscores become commas, so a name like M_y_d_C
                // gives y,d,C between the sub tags.
                EXPECT_TRUE(forces[i].Symbol.contains(
                    QString::fromStdString("<sub>" + std::string(KeyName(read.Key)).substr(2) + "</sub>")
                        .replace('_', ',')))
                    << r.DecisiveProof << ": " << forces[i].Symbol.toStdString();
                // Compared exactly and not within a tolerance, because the printed force has to be
                // the envelope's own number.
                EXPECT_EQ(forces[i].Value, run.kio->GetMinMaxLoadingDB().Get(read.Kind, read.Key));
                EXPECT_EQ(forces[i].Combination.toStdString(),
                          TLoadingMX::CombinationName(run.kio->GetGoverningCombination(read.Kind, read.Key)));
            }
            // True for names that start with "4.", the proofs at the fixed end. Their first force
            // has to be the moment at C.
            if (r.DecisiveProof.rfind("4.", 0) == 0) {
                EXPECT_EQ(forces.front().Symbol, "max |M<sub>y,d,C</sub>|") << r.DecisiveProof;
            }
        }
    // Guards the branch above: if no length had the reinforcement as decisive proof, the test
    // would pass without having looked at the moment at C.
    EXPECT_TRUE(decisive.count("4.1_reinforcement"));
}

// The outline of a PDF as poppler reads it: "page|title" per item, nested items indented by two blanks.
QStringList PopplerOutline(const QString& pdfPath) {
    // The depth counts from 1, so a top entry gets no blanks and its children get two, as in "
    // 3|A1" for a nested entry that opens page 3.
    QStringList items;
    for (const TOutlineItem& item : PdfOutline(pdfPath))
        items << QString(2 * (item.depth - 1), ' ') + QString::number(item.page) + "|" + item.title;
    return items;
}

// Every PDF has an outline: the member with its sections (the settings page in administrator mode, the
// appendix), the parts list and the tender texts by name; each entry opens its page.
TEST_F(PrintOutTest, EveryPdfHasAnOutlineThatPopplerReads) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    for (const bool admin : {false, true}) {
        TReport& full = FOuts.FullPrint(*project, 0, admin, FInfo, kDate);
        // Page numbers in the outline count from 1. The assumptions follow four fixed pages, or
        // five with the settings page.
        const int assumptions = admin ? 6 : 5;
        const QStringList pdf = Pdf(full, FInfo, "outline_full.pdf");
        // A text that is not found gives -1 and thus page 0, which the order checks below reject.
        const int appendix = PageWith(pdf, "Anhang: alle Nachweise") + 1;
        const int drawing = PageWith(pdf, "Maßstäbliche Darstellung des Bauteils") + 1;
        ASSERT_GT(appendix, assumptions);
        ASSERT_GT(drawing, appendix);
        // The headings are expected on fixed pages because the first four pages do not change in
        // length. Appendix and drawing depend on the number of proofs and are therefore looked up
        // in the PDF.
        QStringList expected = {"1|Pos. 1 – Achse 1",
                                "  1|1. Eingabedaten",
                                "  2|2. Charakteristische Lasten je Brüstungsanker",
                                "  2|3. Nachweise des Ankerprofils",
                                "  3|4. Nachweise an der Stelle C (Fassadenplatte)",
                                "  3|5. Nachweise an der Stelle A (Drucklager)",
                                "  4|6. Nachweise an der Stelle B (Zuglager)",
                                "  4|7. Zusammenfassung"};
        // The settings entry belongs between the summary and the assumptions, just as its page
        // does, so it is added before the last three.
        if (admin)
            expected << "  5|" + kio::report::StripMarkup(TextOf("RSettings"));
        expected << QStringLiteral("  %1|Annahmen der Berechnung").arg(assumptions)
                 << QStringLiteral("  %1|Anhang: alle Nachweise des gewählten Ergebnisses").arg(appendix)
                 << QStringLiteral("  %1|Maßstäbliche Darstellung des Bauteils").arg(drawing);
        EXPECT_EQ(PopplerOutline(FDir.filePath("outline_full.pdf")), expected) << admin;
    }
    Pdf(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), FInfo, "outline_short.pdf");
    // Asking for the value at 0 gives an empty string when there is no outline, so the test fails
    // with a message instead of reading past the end.
    EXPECT_EQ(PopplerOutline(FDir.filePath("outline_short.pdf")).value(0), "1|Pos. 1 – Achse 1");
    Pdf(FOuts.PartsList(*project, false, FInfo, kDate), FInfo, "outline_parts.pdf");
    EXPECT_EQ(PopplerOutline(FDir.filePath("outline_parts.pdf")),
              QStringList{"1|" + kio::report::StripMarkup(TextOf("RPartsList"))});
}

// Entries of pages the document does not have are left out; a section before any member becomes a top
// entry; the document keeps its properties and pages.
TEST_F(PrintOutTest, OutlineOfArbitraryEntries) {
    TReport report;
    for (int i = 0; i < 3; ++i)
        report.AddPage().content.Text(0, 0, 50, QStringLiteral("Seite %1").arg(i + 1));
    report.Prepare();
    // Each entry has a title, a page counted from 0 and a level. "Vorab" asks for level 1 with no
    // parent before it and so becomes a top entry on page 2; "fehlt" points to page index 7 of
    // three pages and is dropped; "A1" stays nested below the entry before it.
    report.Outline() = {{"Vorab", 1, 1}, {"A <&> (B)", 0, 0}, {"A1", 2, 1}, {"fehlt", 7, 1}, {"B", 2, 0}};
    Pdf(report, TDocumentInfo{"Titel", "Autor", "Thema"}, "outline.pdf");
    // The title with angle brackets and an ampersand must come back unchanged, so it is neither
    // read as markup nor left escaped. The expected list stands in parentheses because the macro
    // would otherwise split it at its commas.
    EXPECT_EQ(PopplerOutline(FDir.filePath("outline.pdf")),
              (QStringList{"2|Vorab", "1|A <&> (B)", "  3|A1", "3|B"}));
    EXPECT_EQ(PdfPages(FDir.filePath("outline.pdf")).size(), 3);
    QProcess info;
    info.start("pdfinfo", {FDir.filePath("outline.pdf")});
    // Returns false also when the tool cannot be started, so a missing pdfinfo is reported here
    // and not as a wrong title.
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Title:\\s+Titel")));
}

TEST_F(PrintOutTest, ShortPrintHasTwoPagesAndThreeInAdministratorMode) {
    auto project = MakeProject();
    AddMember(*project, TCase{.adjustable = false});
    const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
    QStringList pages = Pdf(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), FInfo, "short.pdf");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("1. Eingabedaten"));
    EXPECT_TRUE(pages[1].contains("3. Nachweise (Auszug)"));
    // The result stores the key of the decisive proof, while the page shows its text in the
    // current language; the key is translated in the same way before comparing.
    const QString decisive = QString::fromStdString(kio::Language().PrintL(r.DecisiveProof));
    EXPECT_TRUE(pages[1].contains("maßgebender Nachweis: " + decisive)) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(De(r.F_y_k_C, 1) + " mm,"));
    EXPECT_TRUE(pages[1].contains("2/2"));
    pages = Pdf(FOuts.ShortPrint(*project, 0, true, FInfo, kDate), FInfo, "short_admin.pdf");
    // The settings page is the last one here, since the short print has no appendix behind it.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains("Administratoreinstellungen"));
    EXPECT_TRUE(pages[2].contains("admin-mode"));
}

TEST_F(PrintOutTest, MissingProofEndsThePrint) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    TKIOResult r = kio.GetSelectedKIOResult();
    // The table is rebuilt without one key by copying the others, so the rest of the result stays
    // that of a real calculation and the missing proof is the one reason for the exception.
    auto table = std::make_shared<TProofTable>();
    for (int i = 0; i < r.ProofDB->Count(); ++i)
        if (r.ProofDB->KeyAt(i) != ProofKey::LLA_4)
            table->Add(r.ProofDB->KeyAt(i), r.ProofDB->ProofAt(i));
    r.ProofDB = table;
    kio.SetSelectedKIOResult(r);
    EXPECT_THROW(FOuts.FullPrint(*project, 0, false, FInfo, kDate), EPrintOutError);
    // An empty result is the second way to be unprintable: the member counts as having nothing
    // selected. The print has to end with the same exception type, which callers can catch in one
    // place.
    kio.SetSelectedKIOResult(EmptyKIOResult());
    EXPECT_THROW(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), EPrintOutError);
}

// A pick belongs to the inputs it was calculated from: after a change of the version (which keeps the
// calculated table valid) the old pick is gone, and a pick taken from that table is refused.
TEST_F(PrintOutTest, APickOfOtherInputsIsNotPrinted) {
    // The second member stays untouched and serves as a control: the lists further down must lose
    // the first member's anchor and keep the second's.
    auto project = MakeProject();
    AddMember(*project, TCase{});
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    TKIOModelResultDB db;
    kio.GetKIOModelResultDB(db);
    // Taken as a copy because the change of version drops the selected result, and the old one is
    // needed again afterwards.
    const TKIOResult normal = kio.GetSelectedKIOResult();
    kio.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    EXPECT_THROW(FOuts.FullPrint(*project, 0, false, FInfo, kDate), EPrintOutError); // no pick
    kio.SetSelectedKIOResult(normal);
    // The table still counts as calculated, so the exceptions that follow come from the pick not
    // fitting the inputs and not from a missing calculation.
    ASSERT_TRUE(kio.IsCalculateDB());
    EXPECT_THROW(FOuts.FullPrint(*project, 0, false, FInfo, kDate), EPrintOutError);
    EXPECT_THROW(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), EPrintOutError);
    // The parts list and the tender texts leave it out, as a member without a pick.
    FOuts.PartsList(*project, false, FInfo, kDate);
    // The row of the first member is kept but left empty, while the tender texts below drop the
    // member altogether and hold a single row.
    EXPECT_TRUE(FOuts.KioPartsListPrintOut().GetPartsList()[0].Kio.empty());
    EXPECT_FALSE(FOuts.KioPartsListPrintOut().GetPartsList()[1].Kio.empty());
    FOuts.TenderText(*project, false, FInfo, kDate);
    ASSERT_EQ(FOuts.KioTenderTextPrintOut().GetTenderText().size(), 1u);
    // A quantity counts pairs of anchors, hence the factor of two.
    EXPECT_EQ(FOuts.KioTenderTextPrintOut().GetTenderText()[0].Count,
              std::to_string(2 * project->Component(1).GetQuantity())); // the second member's pairs only

    // Calculated again for the new inputs, a pick prints the new version.
    kio.CalculateDB();
    // Fetched again because the table read at the start belongs to the old version; a pick from it
    // would be refused as above.
    kio.GetKIOModelResultDB(db);
    kio.SetSelectedKIOResult(PreselectKIOResult(db));
    TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    EXPECT_TRUE(report.Variable("RAnchor").contains("KIO-AJ")) << report.Variable("RAnchor").toStdString();
}

TEST_F(PrintOutTest, DocumentProperties) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    // The print call also fills the document data, so the three texts below are a result of this
    // line.
    TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
    EXPECT_EQ(FInfo.title, "[2024-05-06] KIO-Projekt Bürohaus <Nord> & Co - Bauteil Achse 1 - Langausdruck");
    EXPECT_EQ(FInfo.author, "VELSTRA® ARVENT Brüstungsanker KIO - Version 1.3.3");
    EXPECT_EQ(FInfo.subject, "VELSTRA® ARVENT KIO Formular");
    const QString path = FDir.filePath("info.pdf");
    report.WritePdf(path, FInfo);
    QProcess info;
    // The encoding is given explicitly because the title contains umlauts, which are decoded as
    // UTF-8 below.
    info.start("pdfinfo", {"-enc", "UTF-8", path});
    info.waitForFinished(30000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo pads its labels to a column; with the white space collapsed, the expected texts can
    // be written with a single blank after the colon.
    const QString fields = Collapse(out);
    EXPECT_TRUE(fields.contains("Title: [2024-05-06] KIO-Projekt Bürohaus <Nord> & Co - Bauteil Achse 1 - "
                                "Langausdruck"))
        << out.toStdString();
    EXPECT_TRUE(fields.contains("Author: VELSTRA® ARVENT Brüstungsanker KIO - Version 1.3.3"));
    EXPECT_TRUE(fields.contains("Subject: VELSTRA® ARVENT KIO Formular"));
    QProcess fonts;
    fonts.start("pdffonts", {path});
    fonts.waitForFinished(30000);
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(fontList.contains("LiberationSans")) << fontList.toStdString();
    // Reads the columns of pdffonts from the end of the line: two numbers of the object, two
    // yes/no columns, and before them the column for embedding. A match means that a font has "no"
    // there; the multiline option makes the end mark apply to each line.
    EXPECT_FALSE(fontList.contains(
        QRegularExpression("(TrueType|Type 1|Type 3).*\\s+no\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+$",
                           QRegularExpression::MultilineOption)))
        << "every font embedded: " << fontList.toStdString();

    UseEnglish();
    // A print of the whole project has no member, which is why the index is -1 and the title goes
    // from the project straight to the kind of print-out.
    EXPECT_EQ(kio::print::DocumentInfo(TKIOPrintType::TENDER_TEXT_PRINT, *project, -1, kDate).title,
              "[2024-05-06] KIO project Bürohaus <Nord> & Co - Tender texts");
    // Slash, colon and question mark each become an underscore, while blanks and brackets stay.
    EXPECT_EQ(kio::print::DocumentFileName("[2024] a/b: c?"), "[2024] a_b_ c_");
}

// --- Parts list and tender texts ---------------------------------------------------------------------

TEST_F(PrintOutTest, PartsListKeepsAnEmptyRowForAMemberWithoutResult) {
    auto project = MakeProject();
    AddMember(*project, TCase{.quantity = 2});
    AddMember(*project, TCase{}, false);
    // Chosen to differ from the first member in each printed part: fixed instead of adjustable,
    // the other version, another quantity and a gap with a decimal.
    AddMember(*project, TCase{.adjustable = false, .attika = true, .quantity = 5, .e = 42.5});
    TReport& report = FOuts.PartsList(*project, false, FInfo, kDate);
    const auto& rows = FOuts.KioPartsListPrintOut().GetPartsList();
    ASSERT_EQ(rows.size(), 3u);
    const TKIOResult& r1 = project->Component(0).GetKio().GetSelectedKIOResult();
    const TKIOResult& r3 = project->Component(2).GetKio().GetSelectedKIOResult();
    EXPECT_EQ(rows[0].Number, "1");
    EXPECT_EQ(rows[0].Position, "Pos. 1");
    EXPECT_EQ(rows[0].CountKio, "4");
    // The dashes are figure dashes, not the en dashes used in the design print-outs, so the
    // expected text must keep exactly this character. The gap prints without decimals when it is
    // whole, 30, and with a comma when it is not, 42,5.
    EXPECT_EQ(rows[0].Kio, "KIO-NJ ‒ " + r1.ModelAlias + " ‒ " + De(r1.Length, 0).toStdString() + " ‒ 30");
    EXPECT_TRUE(rows[1].Number.empty() && rows[1].Position.empty() && rows[1].Kio.empty());
    // Numbers follow the member's place in the project. The empty row uses up number 2, and the
    // next filled one is 3.
    EXPECT_EQ(rows[2].Number, "3");
    EXPECT_EQ(rows[2].CountKio, "10");
    EXPECT_EQ(rows[2].Kio, "KIO-A ‒ " + r3.ModelAlias + " ‒ " + De(r3.Length, 0).toStdString() + " ‒ 42,5");

    const QStringList pages = Pdf(report, FInfo, "parts.pdf");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Benötigte Stückzahlen"));
    EXPECT_TRUE(pages[0].contains("1 Pos. 1 4 KIO-NJ ‒")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("3 Pos. 3 10 KIO-A ‒"));
    // The position of the member without a result must not appear, although its row still exists
    // in the data.
    EXPECT_FALSE(pages[0].contains("Pos. 2"));
    EXPECT_TRUE(pages[0].contains("1/1"));
}

TEST_F(PrintOutTest, PartsListBreaksPagesAndNumbersThem) {
    auto project = MakeProject();
    for (int i = 0; i < 30; ++i) {
        // The same anchor for each member, calculated for that member's inputs.
        auto kio = MakeKio(TCase{});
        auto member = std::make_unique<TKioComponent>(std::move(kio), "P" + std::to_string(i + 1), "A", 1);
        project->AddKioComponent(member);
    }
    TReport& report = FOuts.PartsList(*project, false, FInfo, kDate);
    // The page count is known from the prepared report before the PDF is written, and the PDF must
    // then have the same number.
    ASSERT_EQ(report.PreparedPageCount(), 2);
    const QStringList pages = Pdf(report, FInfo, "parts_long.pdf");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("1/2"));
    EXPECT_TRUE(pages[1].contains("2/2"));
    EXPECT_TRUE(pages[0].contains("Benötigte Stückzahlen"));
    EXPECT_FALSE(pages[1].contains("Benötigte Stückzahlen")); // the column head stands once
    EXPECT_TRUE(pages[1].contains("Firma:"));                 // the page head on every page
    // The last member is checked on the second page, which shows that the break loses no rows at
    // the end: number 30, position P30 and two anchors for a quantity of one.
    EXPECT_TRUE(pages[1].contains("30 P30 2"));
}

TEST_F(PrintOutTest, TenderTextsAggregateAnchorTypes) {
    auto project = MakeProject();
    AddMember(*project, TCase{.quantity = 2});
    AddMember(*project, TCase{.quantity = 3});
    AddMember(*project, TCase{.quantity = 1});
    AddMember(*project, TCase{.adjustable = false, .attika = true, .quantity = 4});
    // A member without a result adds no row here, unlike in the parts list.
    AddMember(*project, TCase{}, false);
    // The third member differs from the first only in the gap e.
    TKIOResult other = project->Component(2).GetKio().GetSelectedKIOResult();
    // Changing the gap is enough to keep two anchors apart, even though the tender text does not
    // mention it.
    other.E_ = 45;
    project->Component(2).GetKio().SetSelectedKIOResult(other);
    FOuts.TenderText(*project, false, FInfo, kDate);
    const auto& rows = FOuts.KioTenderTextPrintOut().GetTenderText();
    const TKIOResult& r1 = project->Component(0).GetKio().GetSelectedKIOResult();
    // Five members give three rows: the first two are merged, the third stands alone because of
    // its gap, the fourth is another type and the fifth has no result.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].MatPos, "1");
    // The quantities 2 and 3 are added and doubled for the pairs, which gives 10; the third row
    // gives 2 times 4, that is 8.
    EXPECT_EQ(rows[0].Count, "10");
    EXPECT_EQ(rows[1].Count, "2");
    EXPECT_EQ(rows[0].Description, rows[1].Description); // e is printed in no tender text
    // The position counts the rows of the list and not the members, so the fourth member appears
    // under number 3.
    EXPECT_EQ(rows[2].MatPos, "3");
    EXPECT_EQ(rows[2].Count, "8");
    const QString nj = QString::fromStdString(rows[0].Description);
    EXPECT_TRUE(nj.startsWith("VELSTRA<sup>®</sup> Brüstungsanker KIO-NJ mit VELSTRA<sup>®</sup> "
                              "Brüstungsanker-Set KIO-SetJ oder gleichwertig"));
    EXPECT_TRUE(nj.contains("Profilgröße (1 bis 8): " + QString::fromStdString(r1.ModelAlias)));
    EXPECT_TRUE(nj.contains("Länge L: " + De(r1.Length, 0) + " mm"));
    EXPECT_TRUE(QString::fromStdString(rows[2].Description)
                    .contains("KIO-A mit VELSTRA<sup>®</sup> "
                              "Brüstungsanker-Set KIO-Set oder"));

    // Written from the report that the print call above has filled, reached through its accessor
    // instead of the returned reference.
    const QStringList pages = Pdf(FOuts.FrxTenderTextPrint(), FInfo, "tender.pdf");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("1 10 VELSTRA® Brüstungsanker KIO-NJ")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("3 8 VELSTRA® Brüstungsanker KIO-A mit"));
}

TEST_F(PrintOutTest, TenderTextOfASpecialSectionNamesIt) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    TKio& kio = project->Component(0).GetKio();
    TKIOResult r = kio.GetSelectedKIOResult();
    // Sizes run from 1 to 8, and 9 lies outside them. The tender text then names a special section
    // in words, while the parts list goes on printing the alias.
    r.Model = 9;
    r.ModelAlias = "SK";
    kio.SetSelectedKIOResult(r);
    FOuts.TenderText(*project, false, FInfo, kDate);
    EXPECT_TRUE(QString::fromStdString(FOuts.KioTenderTextPrintOut().GetTenderText().at(0).Description)
                    .contains("Profilgröße (1 bis 8): Sonderprofil"));
    FOuts.PartsList(*project, false, FInfo, kDate);
    EXPECT_TRUE(QString::fromStdString(FOuts.KioPartsListPrintOut().GetPartsList().at(0).Kio)
                    .startsWith("KIO-NJ ‒ SK ‒ "));
}

TEST_F(PrintOutTest, ProjectWithoutResultsPrintsHeadsOnly) {
    auto project = MakeProject();
    AddMember(*project, TCase{}, false);
    AddMember(*project, TCase{}, false);
    FOuts.TenderText(*project, false, FInfo, kDate);
    // No result means no row at all, and the document still consists of one page with the column
    // heads.
    EXPECT_TRUE(FOuts.KioTenderTextPrintOut().GetTenderText().empty());
    QStringList pages = Pdf(FOuts.FrxTenderTextPrint(), FInfo, "tender_empty.pdf");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Pos.") && pages[0].contains("Anzahl") && pages[0].contains("Beschreibung"))
        << pages[0].toStdString();
    FOuts.PartsList(*project, false, FInfo, kDate);
    const auto& rows = FOuts.KioPartsListPrintOut().GetPartsList();
    // The parts list behaves differently from the tender texts: it keeps one row per member, each
    // of them empty.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].Number.empty() && rows[1].Number.empty());
}

// --- Report layer ------------------------------------------------------------------------------------

TEST_F(PrintOutTest, MarkupRendersAndUserTextsPrintLiterally) {
    TReport report;
    auto& page = report.AddPage();
    // The placeholders are set before the variables have values; they are filled in when the
    // report is prepared. Page number and page total are filled in the same way.
    page.content.Text(0, 0, 100, "f<sub>y,k</sub><sup>C</sup> = [A] / [B] [Page]/[TotalPages]");
    report.SetVariable("A", "<b>1,5</b>\r\nmm");
    // Set as plain text, so the tags in the value are printed as characters, whereas those in the
    // value of A act as markup and vanish from the text.
    report.SetPlainVariable("B", "<sub>x</sub>");
    // The hidden page must not count: one page is prepared, and the total on the first page is 1
    // and not 2.
    report.AddPage().visible = false;
    ASSERT_EQ(report.Prepare(), 1);
    EXPECT_EQ(report.PageTexts(0).at(0), "fy,kC = 1,5\nmm / <sub>x</sub> 1/1");
    // Tags are removed regardless of upper or lower case, and a Windows line end is reduced to a
    // single line feed while a plain one is kept.
    EXPECT_EQ(kio::report::StripMarkup("a<B>b</B>c\r\nd\ne"), "abc\nd\ne");
}
