// The derivations of the full print-out and the reasons beside its verdicts, read as the checking
// engineer reads them (text of the PDF) against what the calculation recorded: every value substituted
// is the record's to the printed decimals, a failed check that does not count says why, a proof that
// could not be computed names the two values that decide it, and no verdict wraps.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "ClassKio.h"
#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioProofAppendix.h"
#include "KioProofCatalogue.h"
#include "KioProofDerivation.h"
#include "PrintTestProjects.h"
#include "ProjectFile.h"

using namespace printtest;

namespace {

const QDate kDate(2024, 5, 6);

// A member that passes although its geometry check fails: of the results of a gap of 150 mm, a passing
// one whose anchor leaves no room for point B in the panel (a failed top chord besides, where found).
std::unique_ptr<TKio> PassingWithFailedGeometry() {
    TCase c;
    c.e = 150;
    c.adjustable = false;
    std::unique_ptr<TKio> k = MakeKio(c);
    TKIOModelResultDB db;
    k->GetKIOModelResultDB(db);
    const TKIOResult* best = nullptr;
    for (const TKIOModelResult& m : db)
        for (const TKIOResult& r : m.Lall) {
            if (!r.ProofDB || TKioPrintOut::IsDesignFailed(r) ||
                r.ProofDB->Get(ProofKey::GeometryCheckAB).IsProof)
                continue;
            if (!best || !r.ProofDB->Get(ProofKey::Buckling1).IsProof)
                best = &r;
        }
    if (best)
        k->SetSelectedKIOResult(*best);
    return k;
}

// The number as the print-out of the language writes it.
QString Num(bool english, double v, int decimals) { return english ? En(v, decimals) : De(v, decimals); }

// Decimals of a recorded value as a sheet of calculation shows it: by its unit, three digits at least.
int TermDecimals(const std::string& unit, double v) {
    int least = unit == "N/mm²" || unit == "mm" || unit == "kN²" ? 1
                : unit == "mm²" || unit == "mm³" || unit == "N"  ? 0
                : unit.empty()                                   ? 3
                                                                 : 2;
    const double a = std::fabs(v);
    if (!(a > 0))
        return least;
    return std::max(least, std::min(4, 2 - static_cast<int>(std::floor(std::log10(a)))));
}

// The lines of the main pages (1 to 4) as pdftotext lays them out (rows stay rows).
QStringList LayoutLines(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("4"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
             QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

class DerivationsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        EnsureApplication();
        if (GetParam())
            UseEnglish();
        else
            UseGerman();
        ASSERT_TRUE(FDir.isValid());
    }
    void TearDown() override { UseGerman(); }

    // The full print-out of a project with the one member as PDF; its pages as text.
    QStringList Print(const TCase& c, bool all, const QString& name) {
        FProject = MakeProject();
        AddMember(*FProject, c);
        return Print(all, name);
    }
    QStringList Print(std::unique_ptr<TKio> kio, bool all, const QString& name) {
        FProject = MakeProject();
        auto member = std::make_unique<TKioComponent>(std::move(kio), "Pos. 1", "Achse 1", 2);
        FProject->AddKioComponent(member);
        return Print(all, name);
    }
    QStringList Print(bool all, const QString& name) {
        FOuts.KioFullPrintOut().SetAllDerivations(all);
        FOuts.KioFullPrintOutNotAdjustable().SetAllDerivations(all);
        kio::report::TDocumentInfo info;
        FPath = FDir.filePath(name);
        FOuts.FullPrint(*FProject, 0, false, info, kDate).WritePdf(FPath, info);
        return PdfPages(FPath);
    }
    const TKio& Kio() const { return FProject->Component(0).GetKio(); }
    bool English() const { return GetParam(); }

    QTemporaryDir FDir;
    QString FPath;
    std::unique_ptr<TKioProject> FProject;
    kio::print::TKioPrintOuts FOuts;
};

} // namespace

// Every proof derived: the comparison line holds the record's acting value and resistance, and every
// step ends in the value the calculation recorded for its term.
TEST_P(DerivationsTest, SubstitutedValuesAreTheRecordsToThePrintedDecimals) {
    for (const TCase& c : {TCase{}, TCase{.adjustable = false, .zLineStandard = false}}) {
        const QString text = Print(c, true, QStringLiteral("all.pdf")).join(QLatin1Char(' '));
        const TKIOResult& r = Kio().GetSelectedKIOResult();
        const kio::print::TResultRun run = kio::print::RunOfResult(Kio(), r);
        ASSERT_TRUE(kio::print::Reproduces(run, r));
        int steps = 0;
        for (ProofKey key : kio::print::ProofsToDerive(*r.ProofDB, true)) {
            const TKIOProof& p = r.ProofDB->Get(key);
            const TProofInfo& info = ProofInfo(key);
            SCOPED_TRACE(std::string(KeyName(key)));
            if (info.Kind == TProofKind::Utilisation && p.Operator != "!") {
                const int d = kio::print::ProofValueDecimals(info.Unit, p.Acting, p.Resistance);
                const QString unit = QString::fromUtf8(info.Unit);
                const QString line = Num(English(), p.Acting, d) + " " + unit + " / " +
                                     Num(English(), p.Resistance, d) + " " + unit + " = " +
                                     Num(English(), p.Value1, 2);
                EXPECT_TRUE(text.contains(line)) << line.toStdString();
            }
            const kio::proofs::TTerms* terms = run.kio->ProofTerms(key);
            ASSERT_NE(terms, nullptr);
            for (int i = 0; i < terms->Count; ++i) {
                const kio::proofs::TTerm& t = terms->Items[i];
                QString v = Num(English(), t.Value, TermDecimals(t.Unit, t.Value));
                if (*t.Unit)
                    v += QStringLiteral(" ") + QString::fromUtf8(t.Unit);
                // An input stands as "symbol = value"; a step's line ends "= value".
                EXPECT_TRUE(text.contains(QStringLiteral("= ") + v)) << t.Symbol << " " << v.toStdString();
                ++steps;
            }
        }
        EXPECT_GT(steps, 0);
    }
}

// Every value substituted into a formula is one the calculation recorded for the proof, as printed; and
// the substituted lines stand in the PDF as the derivation gives them.
TEST_P(DerivationsTest, EveryValueInAFormulaIsARecordedOne) {
    static const QRegularExpression token(
        QStringLiteral("(-?\\d+(?:[.,]\\d+)?) (kNm|kN²|kN|N/mm²|mm³|mm²|mm|N)(?![a-z/])"));
    for (const TCase& c : {TCase{}, TCase{.adjustable = false, .zLineStandard = false}}) {
        const QString text = Print(c, true, QStringLiteral("tokens.pdf")).join(QLatin1Char(' '));
        const TKIOResult& r = Kio().GetSelectedKIOResult();
        const kio::print::TResultRun run = kio::print::RunOfResult(Kio(), r);
        int substituted = 0;
        for (ProofKey key : kio::print::ProofsToDerive(*r.ProofDB, true)) {
            SCOPED_TRACE(std::string(KeyName(key)));
            const kio::proofs::TTerms* terms = run.kio->ProofTerms(key);
            ASSERT_NE(terms, nullptr);
            QStringList recorded;
            for (int i = 0; i < terms->Count; ++i)
                recorded << Num(English(), terms->Items[i].Value,
                                TermDecimals(terms->Items[i].Unit, terms->Items[i].Value)) +
                                " " + QString::fromUtf8(terms->Items[i].Unit);
            for (const auto& line : kio::print::DerivationOf(key, r.ProofDB->Get(key), terms)) {
                if (line.kind != kio::print::TDerivationLine::Kind::Step || line.formula.isEmpty())
                    continue;
                // The values before the result.
                const QString values = line.substituted.section(QStringLiteral(" = "), 0, 0);
                for (auto it = token.globalMatch(kio::report::StripMarkup(values)); it.hasNext();) {
                    const QString t = it.next().captured(0);
                    EXPECT_TRUE(recorded.contains(t)) << t.toStdString() << " in " << values.toStdString();
                    ++substituted;
                }
                EXPECT_TRUE(text.contains(Collapse(kio::report::StripMarkup(line.substituted))))
                    << line.substituted.toStdString();
            }
        }
        EXPECT_GT(substituted, 50);
    }
}

// A value the formulas form from others is derived step by step with its formula, never listed among
// the values a derivation starts from: the washer's section stresses, the buckling ratios and limits
// with ε, the washer's net area, share and section modulus, the bolt's resultant.
TEST_P(DerivationsTest, FormedValuesAreDerivedNotGiven) {
    const QStringList formed = {"σ<sub>d</sub>",          "τ<sub>d</sub>",
                                "σ<sub>v,d</sub>",        "b/t",
                                "(b/t)<sub>lim</sub>",    "ε",
                                "ε<sub>σ</sub>",          "min σ<sub>d</sub><sup>A</sup>",
                                "A<sub>n</sub>",          "q",
                                "W<sub>s</sub>",          "V<sub>d</sub>",
                                "V<sub>pl,Rd</sub>",      "M<sub>d</sub>",
                                "M<sub>el,Rd</sub>",      "R<sub>d</sub>",
                                "A<sub>b</sub>",          "F<sub>b,Rd</sub>",
                                "M<sub>pl,y,d,red</sub>", "R<sub>dB</sub>"};
    for (const TCase& c : {TCase{}, TCase{.adjustable = false, .zLineStandard = false}}) {
        FProject = MakeProject();
        AddMember(*FProject, c);
        const TKIOResult& r = Kio().GetSelectedKIOResult();
        const kio::print::TResultRun run = kio::print::RunOfResult(Kio(), r);
        int derived = 0;
        for (ProofKey key : kio::print::ProofsToDerive(*r.ProofDB, true)) {
            SCOPED_TRACE(std::string(KeyName(key)));
            for (const auto& line :
                 kio::print::DerivationOf(key, r.ProofDB->Get(key), run.kio->ProofTerms(key))) {
                if (line.kind == kio::print::TDerivationLine::Kind::Step && !line.formula.isEmpty())
                    ++derived;
                if (line.kind != kio::print::TDerivationLine::Kind::Inputs)
                    continue;
                for (const QString& symbol : formed) {
                    // The smallest edge stress of 3.3.4 is where 3.3.5 starts from.
                    if (key == ProofKey::Buckling5 && symbol == "min σ<sub>d</sub><sup>A</sup>")
                        continue;
                    EXPECT_FALSE(("; " + line.substituted).contains("; " + symbol + " = "))
                        << symbol.toStdString() << " in " << line.substituted.toStdString();
                }
            }
        }
        EXPECT_GT(derived, 60);
    }
}

// The decisive proof of each group is derived without the option: the interaction at the points and the
// web's R_dB with its reduced moment.
TEST_P(DerivationsTest, DecisiveProofsShowTheInteractionAndRdB) {
    const QString text = Print(TCase{}, false, QStringLiteral("decisive.pdf")).join(QLatin1Char(' '));
    const TKIOResult& r = Kio().GetSelectedKIOResult();
    const kio::print::TResultRun run = kio::print::RunOfResult(Kio(), r);
    EXPECT_TRUE(text.contains(TextOf("RDerivHeading")));
    const auto keys = kio::print::ProofsToDerive(*r.ProofDB, false);
    // Of the three points the one of the largest utilisation.
    ProofKey point = ProofKey::StructuralSafetyA;
    for (ProofKey k : {ProofKey::StructuralSafetyB, ProofKey::StructuralSafetyC})
        if (r.ProofDB->Get(k).Value1 > r.ProofDB->Get(point).Value1)
            point = k;
    EXPECT_NE(std::find(keys.begin(), keys.end(), point), keys.end());
    for (ProofKey other :
         {ProofKey::StructuralSafetyA, ProofKey::StructuralSafetyB, ProofKey::StructuralSafetyC}) {
        if (other != point && r.ProofDB->Get(other).IsProof) {
            EXPECT_EQ(std::find(keys.begin(), keys.end(), other), keys.end());
        }
    }
    // The web's resistance to crippling, in its derivation when the web is derived.
    if (std::find(keys.begin(), keys.end(), ProofKey::Web) != keys.end()) {
        const kio::proofs::TTerms* web = run.kio->ProofTerms(ProofKey::Web);
        ASSERT_NE(web, nullptr);
        for (int i = 0; i < web->Count; ++i)
            if (std::string(web->Items[i].Symbol) == "R<sub>dB</sub>") {
                EXPECT_TRUE(text.contains("= " + Num(English(), web->Items[i].Value, 2) + " kN"));
            }
    }
    const kio::proofs::TTerms* terms = run.kio->ProofTerms(point);
    ASSERT_NE(terms, nullptr);
    for (int i = 0; i < terms->Count; ++i) {
        const std::string symbol = terms->Items[i].Symbol;
        if (symbol == "M<sub>pl,y,d,red</sub>" || symbol == "M<sub>eq,d</sub>") {
            EXPECT_TRUE(text.contains("= " + Num(English(), terms->Items[i].Value, 2) + " kNm")) << symbol;
        }
    }
}

// A passing member with a failed geometry check: beside the overall result the check with its values
// and why it does not count, and the same beside its verdict in the appendix.
TEST_P(DerivationsTest, FailedChecksThatDoNotCountSayWhy) {
    const QStringList pages = Print(PassingWithFailedGeometry(), false, QStringLiteral("geometry.pdf"));
    const TKIOResult& r = Kio().GetSelectedKIOResult();
    ASSERT_FALSE(TKioPrintOut::IsDesignFailed(r));
    ASSERT_FALSE(r.ProofDB->Get(ProofKey::GeometryCheckAB).IsProof)
        << "no passing result with a failed geometry";
    const TKIOProof& g = r.ProofDB->Get(ProofKey::GeometryCheckAB);
    const QString reason = TextOf("ProofNotCountedGeometry");
    const QString line = Num(English(), g.Value1, 1) + " mm ≥ " + Num(English(), 0, 1) + " mm " +
                         TextOf("RFail") + " – " + reason;
    EXPECT_TRUE(pages[0].contains(line)) << pages[0].toStdString();
    const QString all = pages.join(QLatin1Char(' '));
    EXPECT_GE(all.count(reason), 2);
    // The top chord: a failure while the checks under the smallest stress hold says so too.
    const TKIOProof& b1 = r.ProofDB->Get(ProofKey::Buckling1);
    const bool notCounted = !b1.IsProof && !ProofCounts(*r.ProofDB, ProofKey::Buckling1);
    EXPECT_EQ(pages[1].contains(TextOf("ProofNotCountedBuckling1")), notCounted);
}

// A member whose shear at a point exceeds the plastic shear resistance: the proof is not computable,
// and its row names the two values; the verdicts stay on their line.
TEST_P(DerivationsTest, NotComputableProofNamesItsValues) {
    TCase c;
    c.failed = true;
    const QStringList pages = Print(c, false, QStringLiteral("failed.pdf"));
    const TKIOResult& r = Kio().GetSelectedKIOResult();
    const kio::print::TResultRun run = kio::print::RunOfResult(Kio(), r);
    bool any = false;
    for (ProofKey key :
         {ProofKey::StructuralSafetyA, ProofKey::StructuralSafetyB, ProofKey::StructuralSafetyC}) {
        if (r.ProofDB->Get(key).Operator != "!")
            continue;
        const kio::proofs::TTerms* terms = run.kio->ProofTerms(key);
        ASSERT_NE(terms, nullptr);
        double V = 0, Vpl = 0, ratio = 0;
        for (int i = 0; i < terms->Count; ++i) {
            const std::string s = terms->Items[i].Symbol;
            if (s == "V<sub>z,d</sub>")
                V = terms->Items[i].Value;
            if (s == "V<sub>pl,z,d</sub>")
                Vpl = terms->Items[i].Value;
            if (s == "V<sub>z,d</sub> / V<sub>pl,z,d</sub>")
                ratio = terms->Items[i].Value;
        }
        if (ratio <= 1)
            continue;
        any = true;
        EXPECT_TRUE(pages[1].contains(Num(English(), V, 2) + " kN >")) << pages[1].toStdString();
        EXPECT_TRUE(pages[1].contains(Num(English(), Vpl, 2) + " kN"));
        EXPECT_TRUE(pages[1].contains(TextOf("RAppendixNotComputable") + ":"));
    }
    EXPECT_TRUE(any) << "the overloaded member has no shear above its plastic resistance";
    // The web of the overloaded member: its reduced moment of resistance is not positive, and its row says
    // so beside "not computable".
    const TKIOProof& web = r.ProofDB->Get(ProofKey::Web);
    ASSERT_EQ(web.Operator, "!");
    EXPECT_TRUE(pages[2].contains(Num(English(), web.Resistance, 2) + " kNm ≤ 0")) << pages[2].toStdString();
    // The verdict and value cells: "nicht OK" / "not OK" and "nicht berechenbar" / "not computable" never
    // split over two lines.
    for (const QString& words : {TextOf("RFail"), TextOf("RAppendixNotComputable")}) {
        const QString first = words.section(QLatin1Char(' '), 0, 0),
                      rest = words.section(QLatin1Char(' '), 1);
        for (const QString& line : LayoutLines(FPath)) {
            const QString trimmed = line.trimmed();
            EXPECT_FALSE(trimmed.endsWith(QLatin1Char(' ') + first) || trimmed == first ||
                         trimmed.startsWith(rest))
                << "wraps: " << line.toStdString();
        }
    }
}

#ifdef KIO_CLI_PATH
// kio-cli print: --derivations derives every proof of a full print-out and goes with no other document.
TEST(DerivationsCli, FlagDerivesEveryProofOfTheFullPrintOut) {
    EnsureApplication();
    UseGerman();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const QString file = dir.filePath(QStringLiteral("p.kio"));
    WriteProjectFile(*project, file.toStdString());
    auto run = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KIO_TEST_SETTINGS_FILE", KIO_TEST_DATA_DIR "/settings/test_kio.conf");
        p.setProcessEnvironment(env);
        p.start(KIO_CLI_PATH, QStringList{"print", file} + args);
        p.waitForFinished(120000);
        return p.exitCode();
    };
    const struct {
        QStringList args;
        int exitCode;
        const char* heading; // "" no PDF
    } cases[] = {
        {{"--full", "Pos. 1", "--lang", "de"}, 0, "RDerivHeading"},
        {{"--full", "Pos. 1", "--lang", "de", "--derivations"}, 0, "RDerivHeadingAll"},
        {{"--full-all", "--lang", "de", "--derivations"}, 0, "RDerivHeadingAll"},
        {{"--short", "Pos. 1", "--derivations"}, 2, ""},
        {{"--parts-list", "--derivations"}, 2, ""},
    };
    for (const auto& c : cases) {
        const QString out = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(out);
        EXPECT_EQ(run(c.args + QStringList{"-o", out}), c.exitCode) << c.args.join(' ').toStdString();
        if (!*c.heading)
            continue;
        const QString text = PdfPages(out).join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(TextOf(c.heading))) << c.args.join(' ').toStdString();
        EXPECT_TRUE(text.contains(TextOf("RDerivHeadingAll")) ==
                    (std::string(c.heading) == "RDerivHeadingAll"));
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Languages, DerivationsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "German"; });
