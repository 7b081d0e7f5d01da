/*
 * Builds the proof appendix of a print-out: a table of the stored proofs, the load combinations
 * behind the governing forces, and the derivations. The stored result does not supply the
 * combinations itself, so the calculation is repeated on a fresh TKio with the same inputs, fixed
 * to the model and length of the result. That repeat is used only if it matches the stored proofs
 * exactly; otherwise a null run is passed on, and the table is still printed from the stored
 * result but names no combinations. The finished pages replace whatever follows the template's
 * fixed pages, so the appendix can be set again on the same report.
 */
#include "KioProofAppendix.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ClassKio.h"
#include "ClassKioPrintOut.h"
#include "KioFlowWriter.h"
#include "KioInputs.h"
#include "KioPrintTemplates.h"
#include "KioProofCatalogue.h"
#include "KioProofDerivation.h"
#include "KioResult.h"

namespace kio::print {

using report::TBand;
using report::THAlign;
using report::TReport;
using report::TReportPage;
using report::TTextItem;

namespace {

// The size is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "V_z_de_re_A" as V<sub>z,de,re,A</sub>; "G_k" as G<sub>k</sub>.
QString SymbolMarkup(std::string_view name) {
    // Only the first underscore separates symbol and index; later ones become commas. A name
    // without any is returned as plain text.
    const auto cut = name.find('_');
    if (cut == std::string_view::npos)
        return Q(name);
    QString sub = Q(name.substr(cut + 1));
    sub.replace(u'_', u',');
    return Q(name.substr(0, cut)) + QStringLiteral("<sub>") + sub + QStringLiteral("</sub>");
}

// The three special cases need a comma the key name lacks: SymbolMarkup would turn W_posk into
// W<sub>posk</sub>. The index is not checked, so action must lie below ActionKeyCount.
QString ActionSymbol(int action) {
    switch (static_cast<ActionKey>(action)) {
    case ActionKey::W_posk: return QStringLiteral("W<sub>pos,k</sub>");
    case ActionKey::W_negk: return QStringLiteral("W<sub>neg,k</sub>");
    case ActionKey::F_Tk: return QStringLiteral("F<sub>T,k</sub>");
    default: return SymbolMarkup(ActionKeyNames[action]);
    }
}

// The unit follows from the first letter of the key name: M gives kNm, f gives mm, anything else
// kN. A new design key whose name breaks this pattern would be printed with the wrong unit.
const char* DesignUnit(DesignKey key) {
    const std::string_view name = DesignKeyNames[static_cast<int>(key)];
    if (name.front() == 'M')
        return "kNm";
    if (name.front() == 'f')
        return "mm";
    return "kN";
}

// Actions with factor 0 are left out, so factors 1.35, 0 and 1.5 give two terms joined by one plus
// sign. If all are 0 the text is empty, and the combination table prints "-" for it.
QString FactorsText(int combination) {
    const auto f = TLoadingMX::Factors(combination);
    QString text;
    for (int a = 0; a < ActionKeyCount; ++a) {
        if (f[a] == 0)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(" + ");
        text += TKioPrintOut::RS(f[a], 2) + QStringLiteral(" · ") + ActionSymbol(a);
    }
    return text;
}

// Any kind other than Max and Min is written as an absolute value: MaxAbs of A_z_d becomes max
// |A<sub>z,d</sub>|.
QString EnvelopeSymbol(EnvelopeKind kind, DesignKey key) {
    const QString s = SymbolMarkup(DesignKeyNames[static_cast<int>(key)]);
    switch (kind) {
    case EnvelopeKind::Max: return QStringLiteral("max ") + s;
    case EnvelopeKind::Min: return QStringLiteral("min ") + s;
    default: return QStringLiteral("max |") + s + QStringLiteral("|");
    }
}

QString WithUnit(double value, const char* unit, int decimals) {
    // NaN and infinity print as a bare "-" without a unit.
    if (!std::isfinite(value))
        return QStringLiteral("-");
    const QString number = TKioPrintOut::RS(value, decimals);
    return *unit ? number + QStringLiteral(" ") + Q(unit) : number;
}

const char* GroupKey(TProofGroup group) {
    switch (group) {
    case TProofGroup::StructuralSafety: return "RAppendixGroupStructuralSafety";
    case TProofGroup::Buckling: return "RAppendixGroupBuckling";
    case TProofGroup::FixedEnd: return "RAppendixGroupFixedEnd";
    case TProofGroup::FrontBearing: return "RAppendixGroupFrontBearing";
    case TProofGroup::RearBearing: return "RAppendixGroupRearBearing";
    case TProofGroup::Washer: return "RAppendixGroupWasher";
    case TProofGroup::Geometry: return "RAppendixGroupGeometry";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so
    // compilers with switch warnings can report a newly added group that has no heading key.
    return "RAppendixGroupGeometry";
}

QString Relation(const std::string& op) {
    if (op == "<=")
        return QStringLiteral("≤");
    if (op == ">=")
        return QStringLiteral("≥");
    return Q(op);
}

} // namespace

// Acting value and resistance share one number of decimals, taken from the larger magnitude, so
// that they can be compared in print.
int ProofValueDecimals(const char* unit, double acting, double resistance) {
    const std::string_view u = unit;
    const int least = u == "N/mm²" || u == "mm" ? 1 : 2;
    const double larger = std::max(std::fabs(acting), std::fabs(resistance));
    // The logarithm needs a finite number above 0; when both values are 0 the unit's minimum
    // applies.
    if (!std::isfinite(larger) || !(larger > 0))
        return least;
    // Small values get more decimals. For kN, 0.5 has floor(log10) = -1 and gets 3 decimals, 0.05
    // gets 4, and 123 would get 0 but is raised to 2.
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(larger))), least, 4);
}

// Returns the new result together with the TKio that produced it, because the envelopes and
// governing combinations are read from that object afterwards.
TResultRun RunOfResult(const TKio& kio, const TKIOResult& result) {
    // Every input through the input table (the copy constructor leaves some at their defaults, among
    // them the direct wind input and the screw tables).
    auto run = std::make_unique<TKio>(result.Model);
    std::vector<double> elements;
    for (const TKioInputRow& row : KioInputs()) {
        // The buffer is reused and resized for each row. Rows without SetElements read
        // elements[0], so their Count must be at least 1.
        elements.resize(row.Count);
        for (int i = 0; i < row.Count; ++i)
            elements[i] = GetInputValue(kio, row, i);
        if (row.SetElements)
            row.SetElements(*run, elements.data());
        else
            row.Set(*run, elements[0]);
    }
    // Set after the input loop, so that nothing written there can replace the model and length of
    // the result. With automatic selection off and the length method on INPUT, the calculation
    // keeps to this one anchor.
    run->SetModel(result.Model);
    run->SetModelAutomatic(false);
    run->SetModelLengthMethod(TKIOModelLength::INPUT);
    run->SetModelSpecialLength(result.Length);
    run->SetL(result.Length);
    // Must come before Calculate, since the terms are recorded while the proofs are being
    // calculated.
    run->RecordProofTerms(true);
    TResultRun out;
    out.result = run->Calculate();
    out.kio = std::move(run);
    return out;
}

// Compares without tolerance: the same inputs should give the same bits, and any deviation means
// the run cannot explain the stored result. Proofs are compared by position, so their order must
// match too.
bool Reproduces(const TResultRun& run, const TKIOResult& result) {
    const TKIOResult& again = run.result;
    if (!result.ProofDB || !again.ProofDB || again.ProofDB->Count() != result.ProofDB->Count() ||
        again.DecisiveProof != result.DecisiveProof || again.MaxWorkload != result.MaxWorkload)
        return false;
    for (int i = 0; i < result.ProofDB->Count(); ++i) {
        const TKIOProof& a = result.ProofDB->ProofAt(i);
        const TKIOProof& b = again.ProofDB->ProofAt(i);
        // NaN never equals itself, so two NaN values are accepted explicitly as a match.
        if (result.ProofDB->KeyAt(i) != again.ProofDB->KeyAt(i) || a.IsProof != b.IsProof ||
            !(a.Value1 == b.Value1 || (std::isnan(a.Value1) && std::isnan(b.Value1))))
            return false;
    }
    return true;
}

// The returned forces hold their own texts and numbers, so the repeated run may be discarded on
// return. An empty list means there are no proofs or the run did not match.
std::vector<TGoverningForce> GoverningForces(const TKio& kio, const TKIOResult& result) {
    if (!result.ProofDB)
        return {};
    const TResultRun copy = RunOfResult(kio, result);
    return Reproduces(copy, result) ? GoverningForces(*copy.kio, result, true)
                                    : std::vector<TGoverningForce>{};
}

// The unnamed bool only tells this overload from the one that recalculates. Here run must already
// be calculated, and result.ProofDB must be set.
std::vector<TGoverningForce> GoverningForces(const TKio& run, const TKIOResult& result, bool) {
    std::vector<TGoverningForce> forces;
    // The envelope values the decisive proof's acting value is built from, as the calculation recorded
    // them.
    std::vector<std::pair<EnvelopeKind, DesignKey>> wanted;
    // The forces of the decisive proof come first; the fixed anchor forces follow, without those
    // already listed. A negative index means the name matches no proof key, and then only the
    // anchor forces are shown.
    const int decisive = FindProofKey(result.DecisiveProof);
    if (decisive >= 0 && result.ProofDB->Contains(static_cast<ProofKey>(decisive)))
        for (const TEnvelopeKey& read : result.ProofDB->Get(static_cast<ProofKey>(decisive)).ReadKeys())
            wanted.emplace_back(read.Kind, read.Key);
    // The anchor forces: support force at the front bearing (largest and smallest), rear bearing.
    for (auto f :
         {std::pair{EnvelopeKind::MaxAbs, DesignKey::A_z_d}, std::pair{EnvelopeKind::Min, DesignKey::A_z_d},
          std::pair{EnvelopeKind::MaxAbs, DesignKey::B_z_d},
          std::pair{EnvelopeKind::MaxAbs, DesignKey::B_x_d},
          std::pair{EnvelopeKind::MaxAbs, DesignKey::B_y_d}})
        if (std::find(wanted.begin(), wanted.end(), f) == wanted.end())
            wanted.push_back(f);
    const TMinMaxLoadingDB& env = run.GetMinMaxLoadingDB();
    for (const auto& [kind, key] : wanted) {
        TGoverningForce g;
        g.Symbol = EnvelopeSymbol(kind, key);
        g.Value = env.Get(kind, key);
        g.Unit = QString::fromLatin1(DesignUnit(key));
        const int c = run.GetGoverningCombination(kind, key);
        // A negative index means no combination is known for this value; name and factors then
        // stay empty.
        if (c >= 0) {
            g.Combination = QString::fromStdString(TLoadingMX::CombinationName(c));
            g.Factors = FactorsText(c);
        }
        forces.push_back(g);
    }
    return forces;
}

namespace {

void WriteCombinations(TFlowWriter& w, const std::vector<TGoverningForce>& forces);

// Needs result.ProofDB. A null run is allowed and leaves the governing forces empty.
void WriteAppendix(TFlowWriter& w, const TKio* run, const TKIOResult& result, bool allDerivations) {
    const TProofTable& table = *result.ProofDB;
    w.Heading(TextOf("RAppendixHeading"), 11, 0);
    w.Row({{0, 168, TextOf("RAppendixIntro")}});
    // Each cell is start and width in mm. The columns join without gaps up to the full width: 5 +
    // 71 = 76, then 104, 132, 150 and 168. The proof rows below repeat these numbers and must be
    // changed along with them.
    const std::vector<TFlowWriter::TCell> head = {{5, 71, TextOf("RAppendixProof")},
                                                  {76, 28, TextOf("RAppendixActing"), THAlign::Right},
                                                  {104, 28, TextOf("RAppendixResistance"), THAlign::Right},
                                                  {132, 18, TextOf("RAppendixUtilisation"), THAlign::Right},
                                                  {150, 18, TextOf("RAppendixVerdict"), THAlign::Right}};
    bool groupOpen = false;
    TProofGroup group{};
    for (const TProofInfo& info : ProofCatalogue()) {
        if (info.Kind == TProofKind::Summary || !table.Contains(info.Key))
            continue;
        // A heading is written only once a group has a proof to show, so groups without one leave
        // no empty table. The catalogue must keep a group's proofs together, or its heading would
        // appear twice. The flag is needed because the initial value of group may equal the first
        // real group.
        if (!groupOpen || info.Group != group) {
            group = info.Group;
            groupOpen = true;
            w.Heading(TextOf(GroupKey(group)));
            w.Row(head, true, 8);
        }
        const TKIOProof& p = table.Get(info.Key);
        const bool decisive = KeyName(info.Key) == result.DecisiveProof;
        QString name = TextOf(std::string(info.LabelKey()).c_str());
        if (decisive)
            name += QStringLiteral(" – ") + TextOf("RAppendixDecisive");
        const int decimals = ProofValueDecimals(info.Unit, p.Acting, p.Resistance);
        QString acting = WithUnit(p.Acting, info.Unit, decimals);
        QString resistance = WithUnit(p.Resistance, info.Unit, decimals);
        QString utilisation, verdict = TextOf(p.IsProof ? "RPass" : "RFail");
        if (p.Operator == "!") {
            // Not computable: the calculation's range was left; the reason follows below the row.
            utilisation = QStringLiteral("–");
        } else if (info.Kind == TProofKind::Utilisation) {
            utilisation = std::isfinite(p.Value1) ? TKioPrintOut::RS(p.Value1, 2) : QStringLiteral("-");
        } else {
            // A proof that is a plain comparison shows its relation in front of the limit, such as
            // "≤ 15.0 mm", and a dash for the utilisation.
            resistance = Relation(p.Operator) + QStringLiteral(" ") + resistance;
            utilisation = QStringLiteral("–");
        }
        const QString reason = VerdictReason(table, info.Key, run);
        w.Row({{5, 71, name},
               {76, 28, acting, THAlign::Right},
               {104, 28, resistance, THAlign::Right},
               {132, 18, utilisation, THAlign::Right},
               {150, 18, verdict, THAlign::Right}},
              decisive, 9, reason.isEmpty() ? 1 : 0);
        if (!reason.isEmpty())
            w.Row({{10, 158, reason, THAlign::Right}}, false, 8);
    }

    w.Heading(TextOf("RAppendixCombinations"), 11, 6);
    const std::vector<TGoverningForce> forces =
        run ? GoverningForces(*run, result, true) : std::vector<TGoverningForce>{};
    if (forces.empty())
        w.Row({{0, 168, TextOf("RAppendixNoCombination")}});
    else
        WriteCombinations(w, forces);
    WriteDerivations(w, result, run, allDerivations);
}

void WriteCombinations(TFlowWriter& w, const std::vector<TGoverningForce>& forces) {
    w.Row({{0, 168, TextOf("RAppendixCombinationsIntro")}});
    // The value column ends at 60 and the next starts at 63; the gap keeps right-aligned values
    // apart from the left-aligned names.
    w.Row({{5, 30, TextOf("RAppendixForce")},
           {35, 25, TextOf("RAppendixValue"), THAlign::Right},
           {63, 22, TextOf("RAppendixCombination")},
           {85, 83, TextOf("RAppendixFactors")}},
          true, 8);
    for (const TGoverningForce& g : forces)
        w.Row({{5, 30, g.Symbol},
               {35, 25,
                TKioPrintOut::RS(g.Value, g.Unit == QStringLiteral("mm") ? 1 : 2) + QStringLiteral(" ") +
                    g.Unit,
                THAlign::Right},
               {63, 22, g.Combination.isEmpty() ? QStringLiteral("-") : g.Combination},
               {85, 83, g.Factors.isEmpty() ? QStringLiteral("-") : g.Factors}});
}

} // namespace

void SetProofAppendix(TReport& report, int fixedPages, const TKio& kio, const TKIOResult& result,
                      bool allDerivations) {
    // Without proofs there is nothing to recalculate, but the call is still needed to remove the
    // pages of an earlier appendix.
    if (!result.ProofDB) {
        SetProofAppendix(report, fixedPages, nullptr, result, allDerivations);
        return;
    }
    const TResultRun run = RunOfResult(kio, result);
    // The pointer is valid only while the local run exists, which covers this call.
    SetProofAppendix(report, fixedPages, Reproduces(run, result) ? run.kio.get() : nullptr, result,
                     allDerivations);
}

void SetProofAppendix(TReport& report, int fixedPages, const TKio* run, const TKIOResult& result,
                      bool allDerivations) {
    auto& pages = report.Pages();
    // Drops the pages of an earlier appendix before the check for proofs, so none remain when the
    // new result has no proofs. With fixedPages 5, the pages from index 5 on are removed.
    if (static_cast<int>(pages.size()) > fixedPages)
        pages.erase(pages.begin() + fixedPages, pages.end());
    if (!result.ProofDB)
        return;
    TFlowWriter w(report, QStringLiteral("RApx"));
    WriteAppendix(w, run, result, allDerivations);
    std::vector<TReportPage> written = w.TakePages();
    // Only the first page carries the title, giving the appendix a single outline entry. At least
    // one page must exist here; WriteAppendix always writes its heading.
    written.front().outlineTitle = report::StripMarkup(TextOf("RAppendixHeading"));
    pages.insert(pages.end(), written.begin(), written.end());
}

} // namespace kio::print
