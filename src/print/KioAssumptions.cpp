/*
 * Writes the pages of a print-out that state what a member's design was based on: factors, wind,
 * temperature, line loads, materials, changed settings and standards. InsertAssumptionsPage
 * recalculates the picked result to get at the wind coefficients, sends one flow writer through
 * the Write functions in printing order and inserts the finished pages into the report.
 * AppendChangedSettingsPage uses the same writer for the changed settings alone and puts them
 * behind a given number of pages. Both rely on ChangedSettings, which compares the member's
 * settings with those of a newly constructed TKio. Numbers that are not available are carried as
 * NaN and printed as "-".
 */
#include "KioAssumptions.h"

#include <cmath>

#include "ClassKio.h"
#include "ClassKioPrintOut.h"
#include "ClassStandardFnc.h"
#include "KioConstants.h"
#include "KioFlowWriter.h"
#include "KioProofAppendix.h"
#include "KioSettings.h"

namespace kio::print {

using report::TReport;
using report::TReportPage;

namespace {

namespace c = kio::calc;

// Hides the static TKioPrintOut::RS in this file to catch NaN and infinity, which print as "-".
// Callers can therefore pass a missing value on without testing it.
QString RS(double value, int decimals) {
    return std::isfinite(value) ? TKioPrintOut::RS(value, decimals) : QStringLiteral("-");
}
// A missing value prints as a bare "-", without the unit.
QString WithUnit(double value, int decimals, const char* unit) {
    return std::isfinite(value) ? RS(value, decimals) + QStringLiteral(" ") + QString::fromUtf8(unit)
                                : QStringLiteral("-");
}
// With an empty unit neither the unit nor the blank before it is printed. Symbol("h", 12.5, 2,
// "m") gives "h = 12,50 m" in a locale with a decimal comma.
QString Symbol(const char* symbol, double value, int decimals, const char* unit = "") {
    const QString number = *unit ? WithUnit(value, decimals, unit) : RS(value, decimals);
    return QString::fromUtf8(symbol) + QStringLiteral(" = ") + number;
}

// Dictionary key of the region's name; null for a value outside the five regions, which
// PeakVelocityPressureSource takes as "no table entry to name".
const char* RegionKey(TKIORegion region) {
    switch (region) {
    case TKIORegion::INLAND: return "LBoxItemInland";
    case TKIORegion::NORTH_SEA_ISLAND: return "LBoxItemNorthSeaIsland";
    case TKIORegion::NORTH_SEA_COAST: return "LBoxItemNorthSeaCoast";
    case TKIORegion::BALTIC_SEA_ISLAND: return "LBoxItemBalticSeaIsland";
    case TKIORegion::BALTIC_SEA_COAST: return "LBoxItemBalticSeaCoast";
    default: return nullptr;
    }
}

// The height classes as the window's box names them (formulas, the same in both languages).
const char* HeightClass(TKIOBuildingHeight height) {
    // The third class prints 18 m as its lower bound although its enumerator says 10, so the
    // printed classes adjoin without overlap. Any other value gives null, handled like a missing
    // region.
    switch (height) {
    case TKIOBuildingHeight::LESS_THAN_OR_EQUAL_10: return "h ≤ 10 m";
    case TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_18: return "10 m < h ≤ 18 m";
    case TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_25: return "18 m < h ≤ 25 m";
    default: return nullptr;
    }
}

// Label, value and an optional note in three columns.
class TAssumptionsWriter {
public:
    explicit TAssumptionsWriter(TFlowWriter& w) : FW(w) {}
    // The columns are start and width in mm and end at 168, the width of the page text. Without a
    // note the value takes over the note's column as well: 82 + 86 = 168, against 82 + 40 and 124
    // + 44 with one.
    void Item(const QString& label, const QString& value, const QString& note = {}) {
        if (note.isEmpty())
            FW.Row({{5, 75, label}, {82, 86, value}});
        else
            FW.Row({{5, 75, label}, {82, 40, value}, {124, 44, note}});
    }
    // Label, value and a note in narrower columns, for a wider note.
    void Triple(const QString& label, const QString& value, const QString& note) {
        FW.Row({{5, 50, label}, {57, 38, value}, {97, 71, note}});
    }
    void Text(const QString& text) { FW.Row({{5, 163, text}}); }
    void Heading(const char* key) { FW.Heading(TextOf(key)); }

private:
    TFlowWriter& FW;
};

// The numbers come from the constants in kio::calc and not from the dictionary texts, so a changed
// constant shows on the page without touching a translation.
void WriteFactors(TAssumptionsWriter& a) {
    a.Heading("RAssumptionsFactors");
    a.Item(TextOf("RAssumptionsGammaG"), Symbol("γ<sub>G</sub>", c::GammaG, 2));
    a.Item(TextOf("RAssumptionsGammaQ"), Symbol("γ<sub>Q</sub>", c::GammaQ, 2));
    // The product is a constant of its own and is not multiplied here. Whoever changes one of the
    // two factors has to see that Psi0GammaQ still matches, or the printed equation no longer adds
    // up.
    a.Item(TextOf("RAssumptionsPsi"), QStringLiteral("ψ<sub>0</sub> · γ<sub>Q</sub> = ") + RS(c::Psi0, 2) +
                                          QStringLiteral(" · ") + RS(c::GammaQ, 2) + QStringLiteral(" = ") +
                                          RS(c::Psi0GammaQ, 2));
    // One constant stands for both partial factors of the characteristic combination, hence the
    // double equation.
    a.Item(TextOf("RAssumptionsCharacteristic"), QStringLiteral("γ<sub>G</sub> = γ<sub>Q</sub> = ") +
                                                     RS(c::GammaServiceability, 2) +
                                                     QStringLiteral(", ψ<sub>0</sub> = ") + RS(c::Psi0, 2));
    a.Item(TextOf("RAssumptionsDisplacementAllowance"),
           QStringLiteral("× ") + RS(c::DisplacementAllowance, 2));
    a.Text(FormatOf("RAssumptionsCombinationRule", {QString::number(CombinationCount)}));
    a.Item(TextOf("RAssumptionsGammaMSteel"), Symbol("γ<sub>M</sub>", c::GammaM_Steel, 2));
    a.Item(TextOf("RAssumptionsGammaS"), Symbol("γ<sub>S</sub>", c::GammaS, 2));
    a.Item(TextOf("RAssumptionsGammaC"), Symbol("γ<sub>C</sub>", c::GammaC, 2) + QStringLiteral(", ") +
                                             Symbol("α<sub>cc</sub>", c::AlphaCC, 2) + QStringLiteral(", ") +
                                             Symbol("α<sub>ct</sub>", c::AlphaCT, 2));
}

// Prints one of three cases: wind pressures entered directly, a detached panel, or a panel on a
// building. Inputs are read from kio; the coefficients come from `values`, the intermediate values
// of the recalculated result, and are used only when haveValues is true.
void WriteWind(TAssumptionsWriter& a, const TKio& kio, const TValueDB& values, bool haveValues) {
    a.Heading("RAssumptionsWind");
    // Directly entered pressures need no velocity pressure, zones or coefficients, so the section
    // ends after the two values.
    if (kio.GetW_International()) {
        a.Text(TextOf("RAssumptionsWindDirect"));
        a.Item(TextOf("LblWindInternationalP"), Symbol("w<sub>pos</sub>", kio.GetW_p(), 2, "kN/m²"));
        // The minus sign belongs to the text, since GetW_n is printed as a magnitude: 0.8 appears
        // as -0.80.
        a.Item(TextOf("LblWindInternationalN"),
               QStringLiteral("w<sub>neg</sub> = -") + WithUnit(kio.GetW_n(), 2, "kN/m²"));
        return;
    }
    // NaN stands for a coefficient that the run did not deliver; the number helpers turn it into
    // "-", so the row stays on the page.
    auto value = [&](ValueKey key) {
        return haveValues && values.Contains(key) ? values.Get(key) : std::nan("");
    };
    a.Item(TextOf("RAssumptionsQp"), Symbol("q<sub>p</sub>", kio.GetQ_p(), 2, "kN/m²"));
    a.Item(TextOf("RAssumptionsQpSource"), PeakVelocityPressureSource(kio));
    if (kio.GetDetached()) {
        a.Item(TextOf("RAssumptionsPanelKind"), TextOf("RadioBtWorkloadDetached"));
        a.Text(TextOf("LblWorkloadSimpldBorderSituation"));
        // With incomplete wall data a sentence replaces the inputs and the shielding factor. The
        // net coefficients of the zones below are printed in both cases.
        if (kio.IsDetachedInputComplete()) {
            a.Item(TextOf("LblWorkloadDistanceShadingWall"), Symbol("x<sub>w</sub>", kio.GetX_w(), 2, "m"));
            a.Item(TextOf("LblWorkloadHeightShadingWall"), Symbol("h<sub>w</sub>", kio.GetH_w(), 2, "m"));
            a.Item(TextOf("LblWorkloadHeightAboveGround"), Symbol("h<sub>g</sub>", kio.GetH_g(), 2, "m"));
            a.Item(TextOf("RAssumptionsShielding"), Symbol("ψ<sub>s</sub>", value(ValueKey::Psi_s), 2));
        } else {
            a.Text(TextOf("ChBoxWorkloadDetachedUnknownValues"));
        }
        // One row for each wind zone with its coefficient and its length. The stored coefficients
        // already contain the shielding factor, as the printed symbol says, so they must not be
        // multiplied by it again.
        const struct {
            const char* zone;
            ValueKey coefficient, length;
        } zones[] = {{"A", ValueKey::Fcp_net_pos_A_Psi_s, ValueKey::l_A},
                     {"B", ValueKey::Fcp_net_pos_B_Psi_s, ValueKey::l_B},
                     {"C", ValueKey::Fcp_net_pos_C_Psi_s, ValueKey::l_C},
                     {"D", ValueKey::Fcp_net_pos_D_Psi_s, ValueKey::l_D}};
        for (const auto& z : zones)
            a.Item(FormatOf("RAssumptionsNetCoefficient", {QString::fromLatin1(z.zone)}),
                   QStringLiteral("c<sub>p,net</sub> · ψ<sub>s</sub> = ") + RS(value(z.coefficient), 2),
                   QStringLiteral("ℓ<sub>") + QString::fromLatin1(z.zone) + QStringLiteral("</sub> = ") +
                       WithUnit(value(z.length), 0, "mm"));
    } else {
        a.Item(TextOf("RAssumptionsPanelKind"), TextOf("RadioBtWorkloadNotDetached"));
        a.Text(TextOf("LblWorkloadSimplExternalPressureCoefficient"));
        if (kio.IsNotDetachedInputComplete()) {
            // The enumerator's numeric value serves as the character code of the letter, so 65
            // would print "A". Renumbering the enumeration would change the printed text.
            a.Item(TextOf("LblWorkloadBuildingArea"),
                   QString(QChar(static_cast<char16_t>(kio.GetBuildingArea()))));
            a.Item(TextOf("LblWorkloadBuildingHeight"), Symbol("h", kio.GetBuilding_h(), 2, "m"));
            a.Item(TextOf("LblWorkloadBuildingDepth"), Symbol("d", kio.GetBuilding_d(), 2, "m"));
        } else {
            a.Text(TextOf("ChBoxWorkloadNotDetachedUnknownValues"));
        }
        // The coefficient for pressure stands before the slash, the one for suction after it.
        a.Item(TextOf("RAssumptionsExternalCoefficients"),
               QStringLiteral("c<sub>pe,1</sub> = ") + RS(value(ValueKey::Fcpe_pos_1), 2) +
                   QStringLiteral(" / ") + RS(value(ValueKey::Fcpe_neg_1), 2));
    }
}

void WriteTemperatureAndLineLoads(TAssumptionsWriter& a, const TKio& kio) {
    a.Heading("RAssumptionsTemperature");
    a.Item(TextOf("LblWorkloadTemperatureDifference"), Symbol("ΔT", kio.GetDelta_T(), 0, "K"));
    // Scaled so that the power of ten can stand in the text: 1.2e-5 · 1e5 prints as 1.2, followed
    // by "· 10^-5". The factor and the exponent have to be changed together.
    a.Item(TextOf("RAssumptionsThermalExpansion"), QStringLiteral("α<sub>T</sub> = ") +
                                                       RS(c::AlphaT * 1e5, 1) +
                                                       QStringLiteral(" · 10<sup>-5</sup> 1/K"));
    a.Item(TextOf("RAssumptionsSteelModulus"), Symbol("E<sub>s</sub>", c::E_s, 0, "N/mm²"));

    a.Heading("RAssumptionsLineLoads");
    a.Text(TextOf("RAssumptionsLineLoadsIntro"));
    // Horizontal loads are located by their distance from the top edge, vertical ones by their
    // distance from the centre line. All four rows are printed, also for a load of zero, so the
    // reader sees that none was assumed.
    const struct {
        const char *label, *symbol, *distanceLabel, *distanceSymbol;
        double load, distance;
    } loads[] = {
        {"LblWorkloadHorizontalLineLoad", "q<sub>h1,k</sub>", "LblWorkloadDistanceTopEdge", "a<sub>1z</sub>",
         kio.GetH_1k(), kio.GetA_1z()},
        {"LblWorkloadHorizontalLineLoad", "q<sub>h2,k</sub>", "LblWorkloadDistanceTopEdge", "a<sub>2z</sub>",
         kio.GetH_2k(), kio.GetA_2z()},
        {"LblWorkloadVerticalLineLoad", "q<sub>v1,k</sub>", "LblWorkloadDistanceCenterLine", "a<sub>1y</sub>",
         kio.GetV_1k(), kio.GetA_1y()},
        {"LblWorkloadVerticalLineLoad", "q<sub>v2,k</sub>", "LblWorkloadDistanceCenterLine", "a<sub>2y</sub>",
         kio.GetV_2k(), kio.GetA_2y()},
    };
    // Triple and not Item, because the last column has to hold the distance's label as well as its
    // value.
    for (const auto& l : loads)
        a.Triple(TextOf(l.label), Symbol(l.symbol, l.load, 2, "kN/m"),
                 TextOf(l.distanceLabel) + QStringLiteral(" ") +
                     Symbol(l.distanceSymbol, l.distance, 0, "mm"));
}

void WriteMaterials(TAssumptionsWriter& a, const TKio& kio) {
    a.Heading("RAssumptionsConcrete");
    // Class and strength together, such as "C30/37 (f_ck = 30 N/mm²)". For a strength without a
    // class ConcreteClass returns an empty text, and the strength stands alone.
    auto concrete = [](double f_ck) {
        const QString cls = TKioPrintOut::ConcreteClass(f_ck);
        const QString strength = Symbol("f<sub>ck</sub>", f_ck, 0, "N/mm²");
        return cls.isEmpty() ? strength : cls + QStringLiteral(" (") + strength + QStringLiteral(")");
    };
    a.Item(TextOf("RAssumptionsPanelConcrete"), concrete(kio.GetF_ck()));
    a.Item(TextOf("RAssumptionsSlabConcrete"), concrete(kio.GetF_ck_CeilingTile()),
           TextOf(kio.GetAnchoringBaseCrackedConcrete() ? "LBoxItemAnchoringBaseCrackedConcrete"
                                                        : "LBoxItemAnchoringBaseNonCrackedConcrete"));
    a.Item(TextOf("LblCeilingWallConcreteThickness"), Symbol("h<sub>1</sub>", kio.GetH1(), 0, "mm"));
    a.Item(TextOf("RAssumptionsUnitWeight"), WithUnit(c::GammaConcrete, 0, "kN/m³"));

    a.Heading("RAssumptionsFastener");
    a.Item(TextOf("ExpanderPSMFixtures"),
           TextOf(kio.GetFixturesSpecialScrews() ? "RadioBtFixturesSpecialScrew" : "RadioBtFixturesDowel"));
    a.Item(TextOf("LblFixturesMaterial"),
           TextOf(kio.GetFixturesStainlessSteel() ? "RadioBtFixturesStainlessSteel"
                                                  : "RadioBtFixturesGalvanizedSteel"));
    // The same flag as in the note on the slab concrete above, repeated because it also belongs to
    // the conditions of the fastener.
    a.Item(TextOf("LblCeilingWallAnchoringBase"),
           TextOf(kio.GetAnchoringBaseCrackedConcrete() ? "LBoxItemAnchoringBaseCrackedConcrete"
                                                        : "LBoxItemAnchoringBaseNonCrackedConcrete"));
    a.Text(TextOf("RCalculateFixturesExtra"));

    a.Heading("RAssumptionsSteel");
    const struct {
        const char* key;
        double value;
    } strengths[] = {{"RFyk", kio.GetF_yk()},   {"RFysk", kio.GetF_ysk()}, {"RFyck", kio.GetF_yck()},
                     {"RFywk", kio.GetF_ywk()}, {"RFytk", kio.GetF_ytk()}, {"RredF", kio.GetRedf_ybk()},
                     {"RFusk", kio.GetF_usk()}, {"RFuck", kio.GetF_uck()}};
    for (const auto& s : strengths) {
        // The settings page's texts end with "= "; here the label and the value stand in columns.
        QString label = TextOf(s.key).trimmed();
        // Only one equals sign is removed here; the trimming in the Item call below takes away the
        // blank that stood before it.
        if (label.endsWith(u'='))
            label.chop(1);
        a.Item(label.trimmed(), WithUnit(s.value, 0, "N/mm²"));
    }
}

// Every setting that differs from a new design case's, with its default beside it; or the words that
// all are at their defaults.
void WriteChangedSettings(TAssumptionsWriter& a, const TKio& kio, bool sayWhenNone) {
    // With sayWhenNone an empty list is reported in words, so that the reader can tell "all
    // defaults" from a section left out; without it nothing is written, not even the heading.
    const std::vector<TChangedSetting> changed = ChangedSettings(kio);
    if (changed.empty() && !sayWhenNone)
        return;
    a.Heading("RAssumptionsSettings");
    if (changed.empty()) {
        a.Text(TextOf("RAssumptionsSettingsNone"));
        return;
    }
    a.Text(TextOf("RAssumptionsSettingsIntro"));
    // Inside this loop `c` is the setting and hides the namespace alias for kio::calc.
    for (const TChangedSetting& c : changed)
        a.Item(c.label, c.value, FormatOf("RAssumptionsSettingsDefault", {c.standard}));
}

// The numbers 3 to 6 are typed here in front of the proofs' own titles. If the proofs are
// renumbered, these literals have to follow.
void WriteStandards(TAssumptionsWriter& a) {
    a.Heading("RAssumptionsStandards");
    a.Text(TextOf("RAssumptionsStandardsIntro"));
    a.Item(TextOf("RAssumptionsActions"), TextOf("RAssumptionsActionsStandards"));
    a.Item(QStringLiteral("3. ") + TextOf("RThirdlyEvidence"), TextOf("RAssumptionsProfileStandards"));
    a.Item(QStringLiteral("4. ") + TextOf("RFourthlyEvidence"), TextOf("RAssumptionsPanelStandards"));
    a.Item(QStringLiteral("5. ") + TextOf("RFifthlyEvidence"), TextOf("RAssumptionsFrontBearingStandards"));
    a.Item(QStringLiteral("6. ") + TextOf("RSixthsEvidence"), TextOf("RAssumptionsRearBearingStandards"));
}

// A label of the settings page without its closing "= " or ": ".
QString SettingLabel(const char* key) {
    // Strips closing signs one at a time with the blanks between them: "b = ±" becomes "b =" and
    // then "b". An empty text ends the loop. ChangedSettings puts the "±" back in front of the
    // number.
    QString label = TextOf(key).trimmed();
    while (label.endsWith(u'=') || label.endsWith(u':') || label.endsWith(u'±'))
        label = label.chopped(1).trimmed();
    return label;
}

} // namespace

// Both sides pass through SettingsFromKio, so the comparison is between like values, and a default
// changed in TKio's constructor is picked up without a list of defaults here. The order of the
// calls below is the order of the printed rows. A new setting appears on the pages only once it is
// added here.
std::vector<TChangedSetting> ChangedSettings(const TKio& kio) {
    const TKIOSettings now = SettingsFromKio(kio);
    const TKIOSettings standard = SettingsFromKio(TKio());
    std::vector<TChangedSetting> out;
    // Adds a row only when the two values differ. The comparison is exact, so even a tiny change
    // is listed. Two NaN count as equal, which == alone would deny; a NaN on one side only is a
    // difference. RSGeneral prints the shortest form, so 42.5 is not rounded to a fixed number of
    // decimals.
    auto number = [&](const QString& label, double value, double def, const char* unit,
                      const char* prefix = "") {
        if (value == def || (std::isnan(value) && std::isnan(def)))
            return;
        const QString u = QStringLiteral(" ") + QString::fromUtf8(unit);
        const QString p = QString::fromUtf8(prefix);
        out.push_back({label, p + TKioPrintOut::RSGeneral(value) + u, p + TKioPrintOut::RSGeneral(def) + u});
    };
    // Pointers to members let one loop read the same field from both the current and the default
    // settings.
    const struct {
        const char* key;
        double TKIOSettings::*field;
    } strengths[] = {{"RFyk", &TKIOSettings::YSConcreteSteel}, {"RFysk", &TKIOSettings::YSSteel},
                     {"RFyck", &TKIOSettings::YSCastSteel},    {"RFywk", &TKIOSettings::YSSteelWeldedJoints},
                     {"RredF", &TKIOSettings::YSRedf_ybk},     {"RFytk", &TKIOSettings::YSF_ytk},
                     {"RFusk", &TKIOSettings::TSSteel},        {"RFuck", &TKIOSettings::TSCastSteel}};
    for (const auto& st : strengths)
        number(SettingLabel(st.key), now.*st.field, standard.*st.field, "N/mm²");
    number(SettingLabel("RBearingAItem"), now.FTBThrustBearingToFontEdge, standard.FTBThrustBearingToFontEdge,
           "mm");
    number(SettingLabel("RBearingBItem"), now.RTBL_l, standard.RTBL_l, "mm", "± ");
    // A flag has no number to print, so it is compared by itself and shown as the name of the
    // variant. These names bypass the dictionary and are the same in every language.
    if (now.ZLStandard != standard.ZLStandard) {
        auto washer = [](bool standardWasher) {
            return QString::fromLatin1(standardWasher ? "Drop" : "Ninja");
        };
        out.push_back({TextOf("RXWasher").trimmed() + QStringLiteral(", ") + SettingLabel("RXWasherVariant"),
                       washer(now.ZLStandard), washer(standard.ZLStandard)});
    }
    number(SettingLabel("RGame"), now.ZLBacklash, standard.ZLBacklash, "mm");
    number(SettingLabel("RredDist"), now.F_t_, standard.F_t_, "mm");
    // The labels count from 1 while the index starts at 0, so LKio[0] is "KIO - 1". Indexing the
    // defaults with the same i needs them to have at least as many entries, as it does for the
    // welding seams below.
    for (std::size_t i = 0; i < now.LKio.size(); ++i)
        number(TextOf("RScrew").trimmed() + QStringLiteral(" KIO - %1").arg(i + 1), now.LKio[i],
               standard.LKio[i], "mm");
    for (std::size_t i = 0; i < now.Lws.size(); ++i)
        number(TextOf("RWeldingSeam").trimmed() + QStringLiteral(" KIO - %1").arg(i + 1), now.Lws[i],
               standard.Lws[i], "mm");
    return out;
}

// May be called repeatedly on one report: whatever stands behind the first fixedPages pages is
// removed first. With fixedPages 3 and one page from an earlier call, the report goes from 4 back
// to 3 pages before the new page is added.
void AppendChangedSettingsPage(TReport& report, int fixedPages, const TKio& kio) {
    auto& pages = report.Pages();
    if (static_cast<int>(pages.size()) > fixedPages)
        pages.erase(pages.begin() + fixedPages, pages.end());
    // Tested after the removal, so that an earlier page also disappears once all settings are back
    // at their defaults.
    if (ChangedSettings(kio).empty())
        return;
    TFlowWriter w(report, QStringLiteral("RChg"));
    TAssumptionsWriter a(w);
    WriteChangedSettings(a, kio, false);
    std::vector<TReportPage> written = w.TakePages();
    // Only the first page gets an outline title, so a section running over several pages has a
    // single entry.
    written.front().outlineTitle = report::StripMarkup(TextOf("RAssumptionsSettings"));
    auto& all = report.Pages();
    all.insert(all.end(), written.begin(), written.end());
}

// Tells where the peak velocity pressure comes from: the table, with zone, region and height
// class, or a direct entry. The table is named only if all three choices are valid and its entry
// equals the member's pressure exactly. If the table gives 0.65 and the member holds 0.70, the
// pressure counts as entered directly; a typed value equal to the entry is credited to the table.
QString PeakVelocityPressureSource(const TKio& kio) {
    const char* region = RegionKey(kio.GetRegion());
    const char* height = HeightClass(kio.GetBuildingHeight());
    const auto zone = static_cast<int>(kio.GetWindZone());
    if (region && height && zone >= 1 && zone <= 4) {
        const double table = TKio::IdentifyQp(kio.GetWindZone(), kio.GetRegion(), kio.GetBuildingHeight());
        // The pressure is the table's entry for the three choices (the window writes it from them).
        if (!TStandardFnc::IsNullReal(table) && table == kio.GetQ_p())
            return FormatOf("RAssumptionsQpTable", {QStringLiteral("WZ %1").arg(zone),
                                                    TextOf(region).trimmed(), QString::fromUtf8(height)});
    }
    return TextOf("RAssumptionsQpDirect");
}

// Expects the result that the print-out shows, since the wind coefficients have to belong to it.
// All other figures are read from kio or from constants.
void InsertAssumptionsPage(TReport& report, int atPage, const TKio& kio, const TKIOResult& result) {
    // The coefficients of the wind are intermediate values of the calculation of the picked result.
    const TResultRun run = RunOfResult(kio, result);
    // Without calculated values the page is still written, and the coefficients of the wind appear
    // as "-".
    const bool haveValues = run.kio->IsValueDBCalculated();

    TFlowWriter w(report, QStringLiteral("RAsm"));
    TAssumptionsWriter a(w);
    w.Heading(TextOf("RAssumptionsHeading"), 11, 0);
    w.Row({{0, 168, TextOf("RAssumptionsIntro")}});
    WriteFactors(a);
    // The value database belongs to run.kio, so `run` has to stay alive until this section is
    // written.
    WriteWind(a, kio, run.kio->GetValueDB(), haveValues);
    WriteTemperatureAndLineLoads(a, kio);
    WriteMaterials(a, kio);
    WriteChangedSettings(a, kio, true);
    WriteStandards(a);

    std::vector<TReportPage> written = w.TakePages();
    written.front().outlineTitle = report::StripMarkup(TextOf("RAssumptionsHeading"));
    auto& pages = report.Pages();
    // Limits the position to the report: -1 inserts at the front, and 10 in a report of 4 pages
    // appends at the end. Pages behind the position move back by the number of pages written, so
    // indices noted earlier no longer fit.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(atPage, 0)), pages.size());
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(at), written.begin(), written.end());
}

} // namespace kio::print
