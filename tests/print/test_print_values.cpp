// The numbers of a full print-out as the checking engineer reads them (text of the PDF) against the
// calculation: each proof section prints the utilisation of its own proof, in order, and the member's
// dimensions and concrete classes stand where their labels say. The sections and their proofs are
// listed here from the design document's numbering, not from the print-out's own tables.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioProofCatalogue.h"
#include "KioResult.h"
#include "PrintTestProjects.h"

using namespace printtest;

namespace printtest {
// Names the member in test names (not the record's bytes).
void PrintTo(const TCase& c, std::ostream* os) {
    *os << (c.adjustable ? "adjustable" : "fixed") << (c.attika ? " Attika" : " Normal")
        << (c.zLineStandard ? " washer 2" : " washer 1");
}
} // namespace printtest

namespace {

const QDate kDate(2024, 5, 6);

// The section headings of the print-out and the proofs whose utilisations follow them, in order.
struct TSection {
    const char* heading;
    std::vector<ProofKey> proofs;
};

std::vector<TSection> Sections(bool adjustable, bool standardWasher) {
    using P = ProofKey;
    std::vector<TSection> s = {
        {"3.1 ", {P::StructuralSafetyA, P::StructuralSafetyB, P::StructuralSafetyC}},
        {"4.1 ", {P::Reinforcement}},
        {"4.2 ", {P::Concrete}},
        {"4.3 ", {P::Weldseam}},
        {"5.2 ", {P::Web}},
    };
    if (adjustable) {
        s.push_back({"5.3 ", {P::LLI_1, P::LLI_2, P::LLI_3}});
        s.push_back({"5.4 ", {P::LLI_4}});
        s.push_back({"5.5 ", {P::LLI_5}});
        s.push_back({"5.6 ", {P::LLI_6}});
    }
    s.push_back({"5.7 ", {P::LLI_7}});
    s.push_back({"6.1 ", {P::LLA_1, P::LLA_2, P::LLA_3}});
    s.push_back({"6.2 ", {P::LLA_4}});
    if (standardWasher) {
        // The standard washer: its z-direction, then its x- and y-direction (shear, normal, equivalent).
        s.push_back({"6.3 ", {P::Z_V2_1, P::Z_V2_2, P::Z_V2_3}});
        s.push_back({"6.4 ", {P::XY_V2_1, P::XY_V2_2, P::XY_V2_3}});
    }
    return s;
}

// The lines of the PDF as pdftotext lays them out (rows stay rows).
QStringList LayoutLines(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// German number with two decimals, as the print-out writes a utilisation.
QString De2(double v) { return QLocale(QLocale::German).toString(v, 'f', 2); }

// The utilisations printed from the heading up to the next numbered heading ("n.m ").
QStringList UtilisationsAfter(const QStringList& lines, const QString& heading) {
    static const QRegularExpression nextHeading(QStringLiteral("^\\s{1,6}\\d\\.\\d "));
    static const QRegularExpression utilisation(QStringLiteral("(-?\\d+,\\d\\d) (≤|>) 1,00"));
    QStringList found;
    int i = 0;
    while (i < lines.size() && !lines[i].trimmed().startsWith(heading))
        ++i;
    for (++i; i < lines.size() && !nextHeading.match(lines[i]).hasMatch(); ++i)
        if (const auto m = utilisation.match(lines[i]); m.hasMatch())
            found << m.captured(1);
    return found;
}

// The proof rows printed from the heading up to the next numbered heading: what stands before the first
// "=" (the formula in symbols, blanks removed), and the acting value and resistance with their units.
struct TPrintedRow {
    QString formula;
    double acting, resistance;
    QString unit;
    int decimals;
};
std::vector<TPrintedRow> RowsAfter(const QStringList& lines, const QString& heading) {
    static const QRegularExpression nextHeading(QStringLiteral("^\\s{1,6}\\d\\.\\d "));
    static const QRegularExpression row(
        QStringLiteral("^\\s*(?:Schub|Normal|Vergleich)?\\s*(\\S.*\\S) =\\s+(-?[\\d.]+,(\\d+)) "
                       "(kNm|kN|N/mm²) / (-?[\\d.]+,\\d+) \\4 ="));
    std::vector<TPrintedRow> found;
    int i = 0;
    while (i < lines.size() && !lines[i].trimmed().startsWith(heading))
        ++i;
    const QLocale de(QLocale::German);
    for (++i; i < lines.size() && !nextHeading.match(lines[i]).hasMatch(); ++i)
        if (const auto m = row.match(lines[i]); m.hasMatch())
            found.push_back({m.captured(1).remove(u' '), de.toDouble(m.captured(2)),
                             de.toDouble(m.captured(5)), m.captured(4),
                             static_cast<int>(m.captured(3).size())});
    return found;
}

// The catalogue's formula as the PDF's text shows it: tags and blanks gone, decimal comma.
QString PlainFormula(ProofKey key) {
    QString f = QString::fromUtf8(ProofInfo(key).Formula);
    f.remove(QRegularExpression(QStringLiteral("</?su[bp]>"))).remove(u' ');
    f.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"));
    return f;
}

class PrintValuesTest : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        ASSERT_TRUE(FDir.isValid());
    }
    void TearDown() override { UseGerman(); }
    QTemporaryDir FDir;
};

TEST_P(PrintValuesTest, EverySectionPrintsItsOwnProofs) {
    const TCase c = GetParam();
    auto project = MakeProject();
    AddMember(*project, c);
    const TKio& kio = project->Component(0).GetKio();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    ASSERT_FALSE(IsKIOResultEmpty(r));
    kio::print::TKioPrintOuts outs;
    kio::report::TDocumentInfo info;
    const QString path = FDir.filePath("full.pdf");
    outs.FullPrint(*project, 0, false, info, kDate).WritePdf(path, info);
    const QStringList lines = LayoutLines(path);

    int checked = 0;
    for (const TSection& s : Sections(c.adjustable, c.zLineStandard)) {
        QStringList expected;
        for (const ProofKey key : s.proofs)
            expected << De2(r.ProofDB->Get(key).Value1);
        EXPECT_EQ(UtilisationsAfter(lines, s.heading).join(u' ').toStdString(),
                  expected.join(u' ').toStdString())
            << s.heading;
        checked += static_cast<int>(expected.size());
    }
    EXPECT_GE(checked, 14);

    // Every proof row of sections 4 to 6: the catalogue's formula and the record's acting value and
    // resistance, to the printed decimals.
    int rows = 0;
    for (const TSection& s : Sections(c.adjustable, c.zLineStandard)) {
        if (s.heading[0] == '3')
            continue;
        const std::vector<TPrintedRow> printed = RowsAfter(lines, s.heading);
        ASSERT_EQ(printed.size(), s.proofs.size()) << s.heading;
        for (size_t n = 0; n < printed.size(); ++n) {
            const ProofKey key = s.proofs[n];
            const TKIOProof& p = r.ProofDB->Get(key);
            const TPrintedRow& row = printed[n];
            const double half = 0.5 * std::pow(10.0, -row.decimals) * 1.0001;
            EXPECT_EQ(row.formula.toStdString(), PlainFormula(key).toStdString()) << KeyName(key);
            EXPECT_EQ(row.unit.toStdString(), ProofInfo(key).Unit) << KeyName(key);
            EXPECT_NEAR(row.acting, p.Acting, half) << KeyName(key);
            EXPECT_NEAR(row.resistance, p.Resistance, half) << KeyName(key);
            ++rows;
        }
    }
    EXPECT_GE(rows, 10);

    // The internal forces beside each point's utilisation, the loads, the displacements at C and the
    // forces the fixings must carry, each where its label stands, to the printed decimals.
    const QString text = lines.join('\n');
    const QLocale de(QLocale::German);
    auto number = [&](const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(text);
        EXPECT_TRUE(m.hasMatch()) << pattern.toStdString();
        return de.toDouble(m.captured(1));
    };
    const QString n = QStringLiteral("(-?\\d+,\\d+)");
    const struct {
        const char* point;
        double m_z, m_y, v_z, v_y, n;
    } points[] = {{"A", r.M_zdA, r.M_ydA, r.V_zdA, r.V_ydA, r.N_dA},
                  {"B", r.M_zdB, r.M_ydB, r.V_zdB, r.V_ydB, r.N_dB},
                  {"C", r.M_zdC, r.M_ydC, r.V_zdC, r.V_ydC, r.N_dC}};
    for (const auto& p : points) {
        const QString at = QString::fromLatin1(p.point);
        const QString head = "Stelle " + at + ": ";
        EXPECT_NEAR(number(head + "Mz,d" + at + "= " + n), p.m_z, 0.005001) << p.point;
        EXPECT_NEAR(number(head + ".*My,d" + at + "= " + n), p.m_y, 0.005001) << p.point;
        EXPECT_NEAR(number(head + ".*Vz,d" + at + "= " + n), p.v_z, 0.005001) << p.point;
        EXPECT_NEAR(number(head + ".*Vy,d" + at + "= " + n), p.v_y, 0.005001) << p.point;
        EXPECT_NEAR(number(head + ".*Nd" + at + "= " + n), p.n, 0.005001) << p.point;
    }
    EXPECT_NEAR(number("Gk \\[kN\\]\\s+" + n), r.Gk_Anchor, 0.005001);
    EXPECT_NEAR(number("Wneg,k \\[kN\\]\\s+Wpos,k \\[kN\\]\\s+" + n), r.Wneg_k_Anchor, 0.005001);
    EXPECT_NEAR(number("Wneg,k \\[kN\\]\\s+Wpos,k \\[kN\\]\\s+-?\\d+,\\d+\\s+" + n), r.Wpos_k_Anchor,
                0.005001);
    EXPECT_NEAR(number("FT,k \\[kN\\]\\s+" + n), r.FT_k, 0.005001);
    EXPECT_NEAR(number("fy,kC =\\s+" + n + " mm"), r.F_y_k_C, 0.05001);
    EXPECT_NEAR(number("fz,kC =\\s+" + n + " mm"), r.F_z_k_C, 0.05001);
    EXPECT_NEAR(number("Bemessungszugkraft Bz,d = " + n + " kN"), r.MaxFd_B_z_d, 0.005001);
    EXPECT_NEAR(number("Bemessungsquerkraft ±Bx,d = " + n + " kN"), r.MaxFd_B_x_d, 0.005001);

    // The panel's dimensions and the two concrete classes where their labels stand.
    const QString dims = QStringLiteral("hbr = %1 mm / ℓbr = %2 mm / f = %3 mm")
                             .arg(kio.GetH_br())
                             .arg(kio.GetL_br())
                             .arg(kio.GetF());
    EXPECT_TRUE(text.contains(dims)) << dims.toStdString();
    const QRegularExpression panel(
        QStringLiteral("Fassadenplatte\\s+C\\d\\d/\\d\\d \\(fck = (\\d+) N/mm²\\)"));
    const QRegularExpression slab(QStringLiteral("Deckenplatte\\s+C\\d\\d/\\d\\d \\(fck = (\\d+) N/mm²\\)"));
    const auto p = panel.match(text), d = slab.match(text);
    ASSERT_TRUE(p.hasMatch() && d.hasMatch());
    EXPECT_EQ(p.captured(1).toDouble(), kio.GetF_ck());
    EXPECT_EQ(d.captured(1).toDouble(), kio.GetF_ck_CeilingTile());
}

// Every dictionary key the catalogue names has a text in both languages.
TEST(PrintCatalogueTexts, EveryKeyOfTheCatalogueHasATextInBothLanguages) {
    EnsureApplication();
    for (const char* language : {"German", "English"}) {
        language[0] == 'G' ? UseGerman() : UseEnglish();
        for (const TProofInfo& info : ProofCatalogue()) {
            for (const std::string& key : {std::string(info.LabelKey()), std::string(info.HeadingKey),
                                           std::string(info.NotCountedReasonKey())}) {
                if (key.empty())
                    continue;
                const QString text = TextOf(key.c_str());
                EXPECT_FALSE(text.isEmpty() || text == QStringLiteral("Translation not found!"))
                    << language << ": " << key;
            }
        }
    }
    UseGerman();
}

// Panel and slab of different concrete, and panel height and length far apart, so that a swap shows.
INSTANTIATE_TEST_SUITE_P(
    Members, PrintValuesTest,
    ::testing::Values(TCase{}, TCase{.adjustable = false, .attika = true},
                      TCase{.adjustable = true, .zLineStandard = false, .directWind = true}),
    [](const ::testing::TestParamInfo<TCase>& info) {
        const TCase& c = info.param;
        return std::string(c.adjustable ? "Adjustable" : "Fixed") + (c.attika ? "Attika" : "Normal") +
               (c.zLineStandard ? "Washer2" : "Washer1");
    });

} // namespace
