/*
 * Fills the variables of a report with the texts and numbers of a calculation, and serves the rows
 * of the parts list and tender texts through data set callbacks. The full and the short print
 * fetch the member through MemberWithResult, which throws without a current result, then set
 * header, design body and settings page; the full print also sets the proof rows and adds
 * derivations, assumptions and a drawing. The two lists go through all members of the project
 * instead. Variables are addressed by name, and that name is often the language key too, so
 * renaming one touches the template and the dictionaries.
 */
#include "ClassKioPrintOut.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <span>

#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "KioAssumptions.h"
#include "KioPrintDrawing.h"
#include "KioPrintTemplates.h"
#include "KioProofAppendix.h"
#include "KioProofCatalogue.h"
#include "KioProofDerivation.h"
#include "KioResult.h"
#include "ProjectFile.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Value, calculation and pass variables of one proof row and its proof.
struct TProofRow {
    // Also the stem of further variables: SetProofRows appends Limit, Reason, OK and Formula to
    // it, so RFifthlyTwoWebValue brings RFifthlyTwoWebValueLimit with it.
    const char* value;
    const char* calculation;
    ProofKey proof;
};

const TProofRow kProofRows[] = {
    {"RFourthlyOneReinforcementValue", "R41Calculation", ProofKey::Reinforcement},
    {"RFourthlyTwoConcreteValue", "R42Calculation", ProofKey::Concrete},
    {"RFourthlyThreeWeldseamValue", "R43Calculation", ProofKey::Weldseam},
    {"RFifthlyTwoWebValue", "R52Calculation", ProofKey::Web},
    {"RFifthlyThreeThreadedPlateValue1", "R531Calculation", ProofKey::LLI_1},
    {"RFifthlyThreeThreadedPlateValue2", "R532Calculation", ProofKey::LLI_2},
    {"RFifthlyThreeThreadedPlateValue3", "R533Calculation", ProofKey::LLI_3},
    {"RFifthlyFourthWeldseamValue", "R54Calculation", ProofKey::LLI_4},
    {"RFifthlyFiveAdjustingScrewValue", "R55Calculation", ProofKey::LLI_5},
    {"RFifthlySixPunchingValue", "R56Calculation", ProofKey::LLI_6},
    {"RFifthlySevenConcreteValue", "R57Calculation", ProofKey::LLI_7},
    {"RSixthsOneBeltValue1", "R611Calculation", ProofKey::LLA_1},
    {"RSixthsOneBeltValue2", "R612Calculation", ProofKey::LLA_2},
    {"RSixthsOneBeltValue3", "R613Calculation", ProofKey::LLA_3},
    {"RSixthsTwoToothingValue", "R62Calculation", ProofKey::LLA_4},
};

// Rows of the X-washer, filled only with the standard washer.
const TProofRow kWasherRows[] = {
    {"RSixthsThreeZDirectionValue1", "R631Calculation", ProofKey::Z_V2_1},
    {"RSixthsThreeZDirectionValue2", "R632Calculation", ProofKey::Z_V2_2},
    {"RSixthsThreeZDirectionValue3", "R633Calculation", ProofKey::Z_V2_3},
    {"RSixthsFourthXYDirectionValue1", "R641Calculation", ProofKey::XY_V2_1},
    {"RSixthsFourthXYDirectionValue2", "R642Calculation", ProofKey::XY_V2_2},
    {"RSixthsFourthXYDirectionValue3", "R643Calculation", ProofKey::XY_V2_3},
};

constexpr int kSectionDecimals = 2;

QString PassText(bool fulfilled) { return TextOf(fulfilled ? "RPass" : "RFail"); }
QString PassText(const TKIOProof& p) { return PassText(p.IsProof); }

// A proof outside the range of its formula: no number, the words say so.
bool NotComputable(const TKIOProof& p) { return p.Operator == "!"; }

// Utilisation and the sign before the limit that the template prints after it.
QString ValueText(const TKIOProof& p) {
    if (NotComputable(p))
        return TextOf("RAppendixNotComputable");
    // A fulfilled proof shows its own operator, a failed one the relation that holds instead. With
    // a decimal point, a fulfilled "<=" proof of 0.85 gives "0.85 ≤" and a failed one of 1.07
    // gives "1.07 >"; the limit of 1 follows from LimitText.
    QString sign;
    if (p.IsProof)
        sign = p.Operator == "<=" ? QStringLiteral(" ≤") : Q(p.Operator);
    else
        sign = p.Operator == ">" ? QStringLiteral(" ≤") : QStringLiteral(" >");
    return TKioPrintOut::RS(p.Value1, 2) + sign;
}

// The limit printed after the utilisation: 1 unless there is no utilisation.
QString LimitText(const TKIOProof& p) { return NotComputable(p) ? QString() : TKioPrintOut::RS(1, 2); }

// Acting value and resistance of a utilisation proof as the calculation recorded them, in the unit the
// catalogue gives the proof (a stress, force or moment with its resistance).
QString CalculationText(const TKIOProof& p, ProofKey key) {
    const char* u = ProofInfo(key).Unit;
    const QString unit = QStringLiteral(" ") + QString::fromUtf8(u);
    // The decimals are chosen once from both numbers, so that the acting value and the resistance
    // print with the same precision.
    const int decimals = kio::print::ProofValueDecimals(u, p.Acting, p.Resistance);
    return TKioPrintOut::RS(p.Acting, decimals) + unit + " / " + TKioPrintOut::RS(p.Resistance, decimals) +
           unit + " =";
}

// What the proof compares, in the catalogue's symbols, with the locale's decimal separator.
QString FormulaText(ProofKey key) {
    QString text = QString::fromUtf8(ProofInfo(key).Formula);
    const QString point = QLocale().decimalPoint();
    // Only a point between two digits is replaced, so 1.5 becomes 1,5 in a comma locale while
    // points in symbols or abbreviations stay.
    if (point != QStringLiteral("."))
        text.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
                     QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    return text + QStringLiteral(" =");
}

} // namespace

QString TextOf(const char* key) { return Q(kio::Language().PrintL(key)); }

// The arguments are handed over by position, so a changed order at a caller has to be matched by
// the text in every language.
QString FormatOf(const char* key, const std::vector<QString>& args) {
    std::vector<std::string> a;
    a.reserve(args.size());
    for (const QString& s : args)
        a.push_back(s.toStdString());
    return Q(kio::Language().PrintL(key, a));
}

TKIOAnchor::TKIOAnchor(TKIOAnchorVersion version, bool modalityAdjustable, int model, double length,
                       double gapE, int quantity, double d_1, double d_s, bool isSpecialScrew,
                       bool isStainlessSteel, bool ceilingTileCrackedConcrete, double ceilingTileF_ck,
                       double h_1, double c_1)
    : Version(version), ModalityAdjustable(modalityAdjustable), Model(model), Length(length), GapE(gapE),
      Quantity(quantity), D_1(d_1), D_s(d_s), IsSpecialScrew(isSpecialScrew),
      IsStainlessSteel(isStainlessSteel), CeilingTile_CrackedConcrete(ceilingTileCrackedConcrete),
      CeilingTile_F_ck(ceilingTileF_ck), H_1(h_1), C_1(c_1) {}

// Keeps plain pointers to the report and the project, so both must stay alive while this object
// prints. Either may be null: the Create methods then return without doing anything.
TKioPrintOut::TKioPrintOut(kio::report::TReport* frxReport, TKIOPrintType printType,
                           const TKioProject* kioProject, int kioComponentIndex)
    : FFrxReport(frxReport), FPrintType(printType), FKioProject(kioProject),
      FKioComponentIndex(kioComponentIndex) {}

// The first eight hex digits, 32 bits, of a SHA-256 over the member's JSON text. Two sheets with
// different checksums rest on different records. A change in how ComponentToJsonText writes a
// member also changes the checksum of inputs that stayed the same.
QString TKioPrintOut::InputChecksum(const TKioComponent& member) {
    const std::string record = ComponentToJsonText(member);
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(record.data(), qsizetype(record.size())),
                                                     QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(8));
}

// --- Numbers and derived texts ---------------------------------------------------------------------

QString TKioPrintOut::RS(double Number, int Digit) {
    // The separator comes from the application's default QLocale, so the printed numbers follow it
    // and not the language of the texts.
    const std::string sep = QLocale().decimalPoint().toStdString();
    // A negative Digit is raised to 0, because -1 has its own use as an argument of FloatToString,
    // see RSGeneral.
    return Q(TStandardFnc::FloatToString(Number, std::max(0, Digit), sep));
}

QString TKioPrintOut::RSGeneral(double Number) {
    const std::string sep = QLocale().decimalPoint().toStdString();
    return Q(TStandardFnc::FloatToString(Number, -1, sep));
}

// Reads only the version and the adjustable flag of the result; CreateTenderText relies on this
// and fills in no other field. An adjustable ATTIKA anchor gives "AJ", a fixed NORMAL one "N".
QString TKioPrintOut::VersionCode(const TKIOResult& result) {
    QString code;
    if (result.AnchorVersion == TKIOAnchorVersion::NORMAL)
        code = QStringLiteral("N");
    else if (result.AnchorVersion == TKIOAnchorVersion::ATTIKA)
        code = QStringLiteral("A");
    else
        code = QStringLiteral("–"); // no version: a visible gap, not a designation that looks complete
    if (result.IsModalityAdjustable)
        code += u'J';
    return code;
}

// The tables are indexed by model - 1, and neighbouring models may share a set. Fixed model 3
// reads index 2, the set shared by models 2 to 4, while the adjustable model 3 has a set of its
// own.
QString TKioPrintOut::SetName(int model, bool adjustable) {
    static const char* const kFixed[] = {"KIO-Set-1",       "KIO-Set-2/3/4",   "KIO-Set-2/3/4",
                                         "KIO-Set-2/3/4",   "KIO-Set-5/6/7/8", "KIO-Set-5/6/7/8",
                                         "KIO-Set-5/6/7/8", "KIO-Set-5/6/7/8"};
    static const char* const kAdjustable[] = {"KIO-SetJ-1",   "KIO-SetJ-2",   "KIO-SetJ-3",   "KIO-SetJ-4",
                                              "KIO-SetJ-5/6", "KIO-SetJ-5/6", "KIO-SetJ-7/8", "KIO-SetJ-7/8"};
    // Model 9, which the tender text prints as a special size, ends here with an empty name, as do
    // all other numbers outside the tables.
    if (model < 1 || model > 8)
        return {};
    return QString::fromLatin1(adjustable ? kAdjustable[model - 1] : kFixed[model - 1]);
}

QString TKioPrintOut::ConcreteClass(double f_ck) {
    // NaN and infinity have no integer value, and converting them in the switch below would be
    // undefined behaviour.
    if (!std::isfinite(f_ck))
        return {};
    // The fraction is cut off, not rounded: 25.9 still gives C25/30. A strength that is not
    // listed, such as 28, gives an empty text.
    switch (static_cast<long long>(std::trunc(f_ck))) {
    case 20: return QStringLiteral("C20/25");
    case 25: return QStringLiteral("C25/30");
    case 30: return QStringLiteral("C30/37");
    case 35: return QStringLiteral("C35/45");
    case 40: return QStringLiteral("C40/50");
    case 45: return QStringLiteral("C45/55");
    case 50: return QStringLiteral("C50/60");
    default: return {};
    }
}

bool TKioPrintOut::IsDesignFailed(const TKIOResult& result) { return !IsResultSuitable(result); }

// --- Variables ---------------------------------------------------------------------------------------

void TKioPrintOut::SetText(const char* name) {
    // One name serves twice, as the report variable and as the key of its text.
    FFrxReport->SetVariable(QString::fromLatin1(name), TextOf(name));
}

void TKioPrintOut::Set(const char* name, const QString& markupText) {
    // The text goes in as markup, unlike SetPlainVariable, which the header uses for what the user
    // typed.
    FFrxReport->SetVariable(QString::fromLatin1(name), markupText);
}

const TKIOProof& TKioPrintOut::Proof(const TKIOResult& result, ProofKey key) const {
    // A missing proof stops the print with its name instead of leaving a gap in the sheet. Callers
    // that can do without a proof must ask Contains first, as the geometry checks do.
    if (!result.ProofDB || !result.ProofDB->Contains(key))
        throw EPrintOutError("the selected result has no proof " + std::string(KeyName(key)));
    return result.ProofDB->Get(key);
}

// The lists call this with withMember false because they cover the whole project: component,
// position and the checksum of inputs are then left out. With true, FKioComponentIndex must be
// valid, which MemberWithResult has checked by then.
void TKioPrintOut::SetHeaderFooter(bool withMember) {
    for (const char* key :
         {"RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc", "RProjectDesc", "RComponentDesc",
          "RDateDesc", "RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware", "RFooterPage"})
        SetText(key);
    // Texts typed by the user print exactly as entered.
    FFrxReport->SetPlainVariable("RCompany", Q(FKioProject->GetCompany()));
    FFrxReport->SetPlainVariable("RCompanyAdress", Q(FKioProject->GetCompanyAddress()));
    FFrxReport->SetPlainVariable("RCompanyReviser", Q(FKioProject->GetCompanyReviser()));
    FFrxReport->SetPlainVariable("RProject", Q(FKioProject->GetProject()));
    // Without a valid print date the current day is used.
    const QDate date = FPrintDate.isValid() ? FPrintDate : QDate::currentDate();
    // The locale's short date with a four-digit year: a signed calculation must name its year.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test is needed because "yy" also occurs inside "yyyy": a format that already has four
    // digits would grow to eight. With it, dd.MM.yy becomes dd.MM.yyyy and longer formats stay as
    // they are.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    FFrxReport->SetPlainVariable("RDate", QLocale().toString(date, format));
    if (withMember) {
        const TKioComponent& member = FKioProject->Component(FKioComponentIndex);
        FFrxReport->SetPlainVariable("RComponent", Q(member.GetComponent()));
        FFrxReport->SetPlainVariable("RPosition", Q(member.GetPosition()));
        SetText("RPositionDesc");
    }
    // The file and, on a member's sheets, the checksum of its inputs.
    QString file;
    if (withMember)
        file = FormatOf("RFooterInputs", {InputChecksum(FKioProject->Component(FKioComponentIndex))});
    // The separator is put in only when a checksum stands before the file name. With neither a
    // member nor a file name the text stays empty.
    if (!FProjectFileName.isEmpty())
        file += (file.isEmpty() ? QString() : QStringLiteral(" · ")) + FProjectFileName;
    FFrxReport->SetPlainVariable("RFooterFile", file);
    QString version = FormatOf("RFooterSoftwareVersion", {QString::fromLatin1(kio::Version)});
    if (FIsAdminMode)
        version += QStringLiteral(" admin-mode");
    Set("RFooterSoftwareVersion", version);
}

// Used by both prints; isShort decides only which text heads the evidence section. Needs a result
// with a ProofDB that holds the sill plate proof, otherwise Proof throws partway through.
void TKioPrintOut::SetDesignBody(const TKio& kio, const TKIOResult& r, bool isShort) {
    for (const char* key : {"RFirstInputData", "RAnchorDesc", "RParapetDesc", "RCalculateFixturesExtra"})
        SetText(key);
    FFrxReport->SetBool("RAnchorType", r.AnchorVersion != TKIOAnchorVersion::ATTIKA);
    Set("RAnchor",
        FormatOf("RAnchor", {VersionCode(r), Q(r.ModelAlias), RS(r.Length, 0), RS(kio.GetE_(), 0),
                             RS(r.Model, 0), RS(r.Length, 0), SetName(r.Model, r.IsModalityAdjustable)}));
    // Here the variable name and the language key differ, so SetText cannot be used and both names
    // must be kept in step by hand.
    Set("New Variable1", FormatOf("RAnchor2", {RS(kio.GetE_(), 0), RS(kio.GetL_0(), 0)}));
    // Plastic resistances with the decimals of the proofs' forces and moments (kNm and kN: 2).
    Set("New Variable2",
        FormatOf("RSectionProps", {RS(r.M_plzd, kSectionDecimals), RS(r.M_plyd, kSectionDecimals),
                                   RS(r.V_plzd, kSectionDecimals), RS(r.V_plyd, kSectionDecimals),
                                   RS(r.N_pld, kSectionDecimals)}));
    Set("RParapet", FormatOf("RParapet", {RS(kio.GetH_br(), 0), RS(kio.GetL_br(), 0), RS(kio.GetF(), 0),
                                          RS(kio.GetX(), 0), ConcreteClass(kio.GetF_ck())}));
    // Decides both the overall result and the summary sentence further down, so the two cannot
    // contradict each other.
    const bool failed = IsDesignFailed(r);
    Set("ROverallResult",
        failed ? TextOf("ROverallResultFail") : FormatOf("ROverallResultPass", {RS(r.MaxWorkload, 2) + "%"}));
    // Kept apart from the overall verdict: the comment on the panel thickness appears whenever
    // this proof fails.
    const bool sillPlateOk = Proof(r, ProofKey::SillPlateThickness).IsProof;
    Set("RResultComment", sillPlateOk ? QStringLiteral(" ") : TextOf("RPanelThickness"));
    // The checks of the anchor's position in the panel, with why a failure does not count.
    QStringList geometry;
    for (ProofKey key : {ProofKey::GeometryCheckAB, ProofKey::GeometryCheckAdj}) {
        // The two position checks are optional, so a missing one is skipped. ProofDB can be
        // dereferenced because the Proof call for the sill plate has already thrown if it is null.
        if (!r.ProofDB->Contains(key))
            continue;
        // Both values are lengths here and print with their unit: 62 and 60 with ">=" give "62.0
        // mm ≥ 60.0 mm" in a locale with a decimal point.
        const TKIOProof& p = r.ProofDB->Get(key);
        QString line =
            FormatOf("RGeometryCheckLine", {TextOf(std::string(KeyName(key)).c_str()),
                                            RS(p.Value1, 1) + QStringLiteral(" mm ") +
                                                (p.Operator == ">=" ? QStringLiteral("≥") : Q(p.Operator)) +
                                                QStringLiteral(" ") + RS(p.Value2, 1) + QStringLiteral(" mm"),
                                            PassText(p)});
        // No run is passed because this part is shared with the short print, which does not repeat
        // the calculation.
        const QString reason = kio::print::VerdictReason(*r.ProofDB, key, nullptr);
        if (!reason.isEmpty())
            line += QStringLiteral(" – ") + reason;
        geometry << line;
    }
    Set("RGeometryChecks", geometry.join(QStringLiteral("; ")));

    for (const char* key :
         {"RSecondLoad", "RDeadLoad", "RGkDesc", "RWindLoad", "RWneg_kDesc", "RWpos_kDesc",
          "RTemperatureLoad", "RFT_kDesc", "RPayloads", "RLoadPoint", "RAz1Desc", "RAz2Desc", "RQh1_kDesc",
          "RQh2_kDesc", "RAy1Desc", "RAy2Desc", "RQv1_kDesc", "RQv2_kDesc"})
        SetText(key);
    // The loads of one anchor.
    Set("RGk", RS(r.Gk_Anchor, 2));
    Set("RWneg_k", RS(r.Wneg_k_Anchor, 2));
    Set("RWpos_k", RS(r.Wpos_k_Anchor, 2));
    // The comment quotes the wind values held by the calculation, beside the loads per anchor set
    // above. It is a single blank when GetW_International is false.
    Set("RWindLoadComment", kio.GetW_International()
                                ? FormatOf("RWindLoadComment", {RS(kio.GetW_n(), 2), RS(kio.GetW_p(), 2)})
                                : QStringLiteral(" "));
    Set("RFT_k", RS(r.FT_k, 2));
    Set("RTemperatureLoadComment", FormatOf("RTemperatureLoadComment", {RS(kio.GetDelta_T(), 0)}));
    Set("RAz1", RS(kio.GetA_1z(), 0));
    Set("RAz2", RS(kio.GetA_2z(), 0));
    Set("RAy1", RS(kio.GetA_1y(), 0));
    Set("RAy2", RS(kio.GetA_2y(), 0));
    Set("RQh1_k", RS(r.H_1k_Anchor, 2));
    Set("RQh2_k", RS(r.H_2k_Anchor, 2));
    Set("RQv1_k", RS(r.V_1k_Anchor, 2));
    Set("RQv2_k", RS(r.V_2k_Anchor, 2));
    // These are the payloads held by the calculation, for comparison with the loads of one anchor
    // from the result.
    Set("RPayLoadComment", FormatOf("RPayLoadComment", {RS(kio.GetH_1k(), 2), RS(kio.GetH_2k(), 2),
                                                        RS(kio.GetV_1k(), 2), RS(kio.GetV_2k(), 2)}));

    Set("RThirdlyEvidence", TextOf(isShort ? "RThirdlyEvidenceShort" : "RThirdlyEvidence"));
    for (const char* key : {"RAuslastung", "RThirdlyOneStructuralSafety", "RThirdlyTwoServiceability",
                            "RHorizontalDisplacementParapetAnchor", "RVerticalDisplacementParapetAnchor",
                            "RThirdlyThreeBuckling", "RSeventhlySummary"})
        SetText(key);
    // Both displacements are set as full texts here; the short print sets the same two variables
    // again with bare numbers.
    Set("RFy_k_C", FormatOf("RFy_k_C", {RS(r.F_y_k_C, 1)}));
    Set("RFz_k_C", FormatOf("RFz_k_C", {RS(r.F_z_k_C, 1)}));

    // Summary sentence and notes.
    QString summary;
    // A failed design names no workload, but adds the panel thickness text if the sill plate proof
    // is among the causes. In the other branch MaxWorkload is already a percentage and is not
    // scaled: 87.5 prints as 87.50%, while single proofs are measured against a limit of 1.
    if (failed) {
        summary = TextOf("RSeventhlySummaryPayloadFail") + " " + TextOf("RSeventhlySummaryPayload");
        if (!sillPlateOk)
            summary += " " + TextOf("RPanelThickness");
    } else {
        summary = TextOf("RSeventhlySummaryPayloadPass") + " " + TextOf("RSeventhlySummaryPayload") + " " +
                  FormatOf("RSeventhlySummaryMaxWorkloadd", {RS(r.MaxWorkload, 2) + "%"});
    }
    Set("RSeventhlySummaryValue", summary);
    // The limit of the utilisation proofs, printed after each value in the locale's number format.
    Set("RLimitValue", RS(1, 2));
    // The notes are joined with nothing between them, so any line break has to come from the
    // texts. Note 7 stands between 2 and 3: the order of this expression counts, not the number in
    // the key.
    Set("RSeventhlySummaryNotes",
        TextOf("RSeventhlySummaryNotes1") + TextOf("RSeventhlySummaryNotes2") +
            FormatOf("RSeventhlySummaryNotes7", {RS(r.D_s, 0)}) + TextOf("RSeventhlySummaryNotes3") +
            FormatOf("RSeventhlySummaryNotes4", {RS(r.MaxFd_B_z_d, 2), RS(r.MaxFd_B_x_d, 2), RS(r.C_1, 0)}) +
            TextOf("RSeventhlySummaryNotes5") + TextOf("RSeventhlySummaryNotes6"));
}

// The run supplies intermediate values for the reasons and may be null; verdicts and numbers come
// from the result alone. kio is needed only to decide which rows apply.
void TKioPrintOut::SetProofRows(const TKio& kio, const TKIOResult& r, const TKio* run) {
    // One row for each of the sections A, B and C, with its internal forces. The last five members
    // stand in the order in which the description text receives them.
    const struct {
        const char* desc;
        const char* value;
        const char* ok;
        ProofKey proof;
        double m_z, m_y, v_z, v_y, n;
    } safety[] = {
        {"RStructuralSafetyADesc", "RStructuralSafetyA", "RStructuralSafetyAOK", ProofKey::StructuralSafetyA,
         r.M_zdA, r.M_ydA, r.V_zdA, r.V_ydA, r.N_dA},
        {"RStructuralSafetyBDesc", "RStructuralSafetyB", "RStructuralSafetyBOK", ProofKey::StructuralSafetyB,
         r.M_zdB, r.M_ydB, r.V_zdB, r.V_ydB, r.N_dB},
        {"RStructuralSafetyCDesc", "RStructuralSafetyC", "RStructuralSafetyCOK", ProofKey::StructuralSafetyC,
         r.M_zdC, r.M_ydC, r.V_zdC, r.V_ydC, r.N_dC},
    };
    for (const auto& s : safety) {
        Set(s.desc, FormatOf(s.desc, {RS(s.m_z, 2), RS(s.m_y, 2), RS(s.v_z, 2), RS(s.v_y, 2), RS(s.n, 2)}));
        const TKIOProof& p = Proof(r, s.proof);
        Set(s.value, ValueText(p));
        // The joined name is a temporary that lives until the end of the statement. That is long
        // enough, since Set copies it into a QString before it returns.
        Set((std::string(s.value) + "Limit").c_str(), LimitText(p));
        Set(s.ok, PassText(p));
        Set((std::string(s.value) + "Reason").c_str(), kio::print::VerdictReason(*r.ProofDB, s.proof, run));
    }

    // The buckling line states the group's verdict, as the result overview's summary row does.
    for (ProofKey key : {ProofKey::Buckling1, ProofKey::Buckling2, ProofKey::Buckling3, ProofKey::Buckling4,
                         ProofKey::Buckling5})
        Proof(r, key);
    // The loop above discards what Proof returns on purpose: it throws if one of the five checks
    // is missing, so the group's verdict is never printed for an incomplete set.
    const bool bucklingOk = IsProofGroupFulfilled(*r.ProofDB, TProofGroup::Buckling);
    Set("RBuckling", TextOf(bucklingOk ? "REvidencePass" : "REvidenceFail"));
    // A failed check of the group that does not count says so beside the group's verdict.
    QStringList bucklingNotes;
    for (ProofKey key : {ProofKey::Buckling1, ProofKey::Buckling2, ProofKey::Buckling3, ProofKey::Buckling4,
                         ProofKey::Buckling5}) {
        const QString reason = kio::print::VerdictReason(*r.ProofDB, key, run);
        // An empty reason means there is nothing to explain, so in the usual case the list stays
        // empty and the flag below turns the notes off.
        if (!reason.isEmpty())
            bucklingNotes << FormatOf("RReasonOfCheck", {TextOf(std::string(KeyName(key)).c_str()),
                                                         PassText(Proof(r, key)), reason});
    }
    Set("RBucklingReason", bucklingNotes.join(QStringLiteral("; ")));
    FFrxReport->SetBool("RBucklingReasonShown", !bucklingNotes.isEmpty());

    for (const char* key : {"RFourthlyEvidence",
                            "RFourthlyOneReinforcement",
                            "RFourthlyTwoConcrete",
                            "RFourthlyThreeWeldseam",
                            "RFifthlyEvidence",
                            "RFifthlyOneRaise",
                            "RFifthlyTwoWeb",
                            "RFifthlyThreeThreadedPlate",
                            "RFifthlyFourthWeldseam",
                            "RFifthlyFiveAdjustingScrew",
                            "RFifthlySixPunching",
                            "RFifthlySevenConcrete",
                            "RSchub",
                            "RNormal",
                            "RVergleich",
                            "RSixthsEvidence",
                            "RSixthsOneBelt",
                            "RSixthsTwoToothing",
                            "RSixthsThreeZDirection",
                            "RSixthsFourthXYDirection"})
        SetText(key);

    // Writes six variables for a row: value, limit, calculation, reason, verdict and formula.
    // setDash has to write the same six, or a row that does not apply would lack some of its
    // cells.
    auto setRow = [&](const TProofRow& row, const TKIOProof& p) {
        Set(row.value, ValueText(p));
        Set((std::string(row.value) + "Limit").c_str(), LimitText(p));
        // Without a utilisation there is no quotient to show, so the calculation stays empty and
        // the reason takes its place.
        Set(row.calculation, NotComputable(p) ? QString() : CalculationText(p, row.proof));
        // The value cell says "not computable"; beside it the values that decide it.
        const QString reason = kio::print::NotComputableReason(*r.ProofDB, row.proof, run);
        // The value cell already says these words, so they are cut from the front of the reason:
        // the words, a colon, a blank and "a > b" leave "a > b". The cut works only while
        // NotComputableReason starts its text in exactly this way; any other reason prints as
        // empty.
        const QString words = TextOf("RAppendixNotComputable") + QStringLiteral(": ");
        Set((std::string(row.value) + "Reason").c_str(),
            reason.startsWith(words) ? reason.mid(words.size()) : QString());
        Set((std::string(row.value) + "OK").c_str(), PassText(p));
        Set((std::string(row.value) + "Formula").c_str(), FormulaText(row.proof));
    };
    auto setDash = [&](const TProofRow& row) {
        Set(row.value, QStringLiteral("-"));
        // Limit and formula are filled even here, so the row still tells what would be compared.
        Set((std::string(row.value) + "Limit").c_str(), RS(1, 2));
        Set(row.calculation, QString());
        Set((std::string(row.value) + "Reason").c_str(), QString());
        Set((std::string(row.value) + "OK").c_str(), QStringLiteral("-"));
        Set((std::string(row.value) + "Formula").c_str(), FormulaText(row.proof));
    };
    // Rows of proofs the calculation does not evaluate for this anchor show "-": the threaded plate,
    // adjusting screw and punching of a non-adjustable anchor (its template shows no such rows) and the
    // rows of the standard X-washer with the custom one.
    auto setRows = [&](std::span<const TProofRow> rows) {
        for (const TProofRow& row : rows) {
            // The question whether the proof applies has to come first, because Proof throws for a
            // key the result does not hold. A proof that applies but is missing therefore still
            // stops the print.
            if (ProofApplies(ProofInfo(row.proof), r.IsModalityAdjustable, kio.GetZLineStandard()))
                setRow(row, Proof(r, row.proof));
            else
                setDash(row);
        }
    };
    setRows(kProofRows);
    setRows(kWasherRows);

    const TKIOProof& takeoff = Proof(r, ProofKey::Takeoff);
    const QString zero = RS(0, 2);
    // This proof compares a force with zero, not a utilisation with 1, and the sign follows from
    // the verdict: a fulfilled 3.2 prints "3.20 kN > 0.00 kN", a failed -0.4 prints "-0.40 kN ≤
    // 0.00 kN".
    Set("RFifthlyOneRaiseValue",
        RS(takeoff.Value1, 2) + (takeoff.IsProof ? " kN > " : " kN ≤ ") + zero + " kN ");
    Set("RFifthlyOneRaiseValueOK", PassText(takeoff));
}

void TKioPrintOut::SetSettingsPage(const TKio& kio) {
    // The head of the screw table names the anchor size in the print's language.
    SetText("LblAnchorSize");
    for (const char* key : {"RSettings", "RYield", "RUltimate", "RBearingA", "RBearingB", "RXWasher",
                            "RScrew", "RTolerance", "RWeldingSeam"})
        SetText(key);
    // The text of each key is the label in front of the number. Nothing is put between them, so
    // the label has to bring its own separator.
    const struct {
        const char* key;
        double value;
    } strengths[] = {{"RFyk", kio.GetF_yk()},   {"RFysk", kio.GetF_ysk()},    {"RFyck", kio.GetF_yck()},
                     {"RFywk", kio.GetF_ywk()}, {"RredF", kio.GetRedf_ybk()}, {"RFytk", kio.GetF_ytk()},
                     {"RFusk", kio.GetF_usk()}, {"RFuck", kio.GetF_uck()}};
    for (const auto& s : strengths)
        Set(s.key, TextOf(s.key) + RS(s.value, 0) + " N/mm²");
    Set("RBearingAItem", TextOf("RBearingAItem") + RS(kio.GetL_l_thrustBearingToFontEdge(), 0) + " mm");
    Set("RBearingBItem", TextOf("RBearingBItem") + RS(kio.GetL_l(), 0) + " mm");
    // The two variant names are fixed words and are not looked up in the dictionary.
    Set("RXWasherVariant", TextOf("RXWasherVariant") + (kio.GetZLineStandard() ? "Drop" : "Ninja"));
    Set("RGame", TextOf("RGame") + RS(kio.GetG_t(), 1) + " mm");
    Set("RredDist", TextOf("RredDist") + RS(kio.GetF_t_(), 1) + " mm");
    // One pair of table cells for each of the anchor sizes 1 to 8: index 0 fills R1s and R1w,
    // index 7 fills R8s and R8w. Both arrays need at least eight entries.
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        Set(("R" + n + "s").c_str(), RS(kio.GetLKio()[i], 0) + " mm");
        Set(("R" + n + "w").c_str(), RS(kio.GetLws()[i], 0) + " mm");
    }
}

// The gate for both member prints. The tests build on each other: the index is checked before the
// member is fetched, and an empty result is reported before an outdated one, so each case gets its
// own message. The reference belongs to the project and is no longer valid once the member is
// removed.
const TKio& TKioPrintOut::MemberWithResult() const {
    if (FKioComponentIndex < 0 || FKioComponentIndex >= FKioProject->Count())
        throw EPrintOutError("no construction member selected");
    const TKio& kio = FKioProject->Component(FKioComponentIndex).GetKio();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    // A result without ProofDB is refused as well, since the design body and the proof rows
    // dereference it.
    if (IsKIOResultEmpty(r) || !r.ProofDB)
        throw EPrintOutError("the construction member has no selected result");
    // A pick of other inputs would print the old anchor for the new inputs.
    if (!kio.IsSelectedKIOResultCurrent())
        throw EPrintOutError("the selected result does not belong to the member's inputs");
    return kio;
}

void TKioPrintOut::CreateFullPrint() {
    if (!FFrxReport || !FKioProject)
        return;
    // Called before the first variable is set, so a missing or outdated result leaves the report
    // untouched.
    const TKio& kio = MemberWithResult();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    SetHeaderFooter(true);
    SetDesignBody(kio, r, false);
    // One run of the picked model and length records the proofs' intermediate values for the reasons
    // and the derivations; a run that does not reproduce the result is not quoted.
    const kio::print::TResultRun again = kio::print::RunOfResult(kio, r);
    // run points into the object held by again, so again must stay in scope until the appendix has
    // been set. A null run is a normal case: the rows then print without the values that only a
    // run can supply.
    const TKio* run = kio::print::Reproduces(again, r) ? again.kio.get() : nullptr;
    SetProofRows(kio, r, run);
    SetSettingsPage(kio);
    kio::print::SetProofAppendix(*FFrxReport, kio::print::kFullPrintPageCount, run, r, FAllDerivations);
    kio::print::InsertAssumptionsPage(*FFrxReport, kio::print::kFullPrintPageCount, kio, r);
    kio::print::AddScaleDrawingPage(*FFrxReport, kio);
}

void TKioPrintOut::CreateShortPrint() {
    if (!FFrxReport || !FKioProject)
        return;
    // The same gate as in the full print, but no repeated run follows, because the single proof
    // rows are not set here.
    const TKio& kio = MemberWithResult();
    const TKIOResult& r = kio.GetSelectedKIOResult();
    SetHeaderFooter(true);
    SetDesignBody(kio, r, true);
    FFrxReport->SetBool("RAdminPwd", FIsAdminMode);
    // The decisive proof by its display name.
    Set("RStructuralSafetyValue", TextOf("RDecisiveProof") + TextOf(r.DecisiveProof.c_str()));
    // Has to come after SetDesignBody, which writes the same two variables as sentences; in the
    // other order the bare millimetres would be lost.
    Set("RFy_k_C", RS(r.F_y_k_C, 1) + " mm");
    Set("RFz_k_C", RS(r.F_z_k_C, 1) + " mm");
    SetSettingsPage(kio);
    kio::print::AppendChangedSettingsPage(*FFrxReport, kio::print::kShortPrintPageCount, kio);
}

// --- Parts list and tender texts --------------------------------------------------------------------

void TKioPrintOut::SetFrxUserDataSet(kio::report::TUserDataSet* dataSet) {
    // The callbacks capture this object, so it must stay at its address and outlive the data set's
    // use of them. They share FMasterIndex as cursor and read the row lists when called, so the
    // lists may be filled after this method has run.
    FFrxUserDataSet = dataSet;
    if (!dataSet)
        return;
    dataSet->OnFirst = [this] { FMasterIndex = 0; };
    dataSet->OnNext = [this] { ++FMasterIndex; };
    dataSet->OnCheckEOF = [this] {
        // The size becomes an int before 1 is taken off: an empty list gives -1, and index 0 is
        // past the end at once. In an unsigned type the result would wrap to a huge number and the
        // report would ask for rows that do not exist.
        const int last = FPrintType == TKIOPrintType::PARTS_LIST_PRINT
                             ? static_cast<int>(FMasterPartsList.size()) - 1
                             : static_cast<int>(FMasterTenderText.size()) - 1;
        return FMasterIndex > last;
    };
    dataSet->OnGetValue = [this](const QString& field, QString& value) {
        if (FPrintType == TKIOPrintType::PARTS_LIST_PRINT) {
            // After the last row the index equals the size, so a value asked for at that point is
            // left as it came in. A field name that is not listed below leaves it unchanged too.
            if (FMasterIndex < 0 || FMasterIndex >= static_cast<int>(FMasterPartsList.size()))
                return;
            const TKIOPartsListItem& row = FMasterPartsList[FMasterIndex];
            if (field == u"RNumberValue")
                value = Q(row.Number);
            else if (field == u"RPositionValue")
                value = Q(row.Position);
            else if (field == u"RCountKioValue")
                value = Q(row.CountKio);
            else if (field == u"RKioValue")
                value = Q(row.Kio);
            else if (field == u"RCountFixturesValue")
                value = Q(row.CountFixtures);
            else if (field == u"RFixturesValue")
                value = Q(row.Fixtures);
        } else {
            if (FMasterIndex < 0 || FMasterIndex >= static_cast<int>(FMasterTenderText.size()))
                return;
            const TKIOTenderTextItem& row = FMasterTenderText[FMasterIndex];
            if (field == u"RMatPosValue")
                value = Q(row.MatPos);
            else if (field == u"RCountValue")
                value = Q(row.Count);
            else if (field == u"RDescriptionValue")
                value = Q(row.Description);
        }
    };
}

// Only fills the rows; the report fetches them later through the callbacks. FPrintType must be
// PARTS_LIST_PRINT by then, otherwise the callbacks serve the tender texts.
void TKioPrintOut::CreatePartsList() {
    if (!FFrxReport || !FKioProject)
        return;
    SetHeaderFooter(false);
    for (const char* key : {"RPartsList", "RAmountRequired", "RNumber", "RPosition", "RCountKio", "RKio"})
        SetText(key);
    // One blank row for each member, so that row i belongs to member i. The assignment also drops
    // the rows of an earlier call.
    FMasterPartsList.assign(FKioProject->Count(), TKIOPartsListItem{});
    const QString dash = QString(QChar(0x2012));
    for (int i = 0; i < FKioProject->Count(); ++i) {
        const TKioComponent& member = FKioProject->Component(i);
        const TKIOResult& r = member.GetKio().GetSelectedKIOResult();
        if (!member.GetKio().IsSelectedKIOResultCurrent())
            continue; // an empty row keeps the member's place
        TKIOPartsListItem& row = FMasterPartsList[i];
        row.Number = std::to_string(i + 1);
        row.Position = member.GetPosition();
        // Each unit of quantity counts as two, as in the tender text: a quantity of 3 prints 6.
        // The value is widened before it is doubled, so a large int cannot overflow.
        row.CountKio = std::to_string(2 * static_cast<long long>(member.GetQuantity()));
        // Length and gap come from the selected result. They go through RSGeneral, so this text
        // sets no fixed number of decimals for them.
        row.Kio = ("KIO-" + VersionCode(r) + " " + dash + " " + Q(r.ModelAlias) + " " + dash + " " +
                   RSGeneral(r.Length) + " " + dash + " " + RSGeneral(r.E_))
                      .toStdString();
    }
}

std::vector<TKIOAnchor> TKioPrintOut::AnchorTypes(const TKioProject& project) {
    // Collects equal anchors in the order of their first appearance. Two members with the same
    // version, adjustability, model, length and gap and quantities of 3 and 4 become one type with
    // a quantity of 7.
    std::vector<TKIOAnchor> types;
    for (int i = 0; i < project.Count(); ++i) {
        const TKioComponent& member = project.Component(i);
        const TKIOResult& r = member.GetKio().GetSelectedKIOResult();
        // Members without a current result leave no trace here, whereas the parts list keeps a
        // blank row for them.
        if (!member.GetKio().IsSelectedKIOResultCurrent())
            continue;
        bool found = false;
        for (TKIOAnchor& t : types) {
            // Exact comparison: the lengths and gaps are the same numbers when they come from the
            // same catalogue length and the same input.
            if (t.Version == r.AnchorVersion && t.ModalityAdjustable == r.IsModalityAdjustable &&
                t.Model == r.Model && t.Length == r.Length && t.GapE == r.E_) {
                t.Quantity += member.GetQuantity();
                found = true;
                break;
            }
        }
        // The values after the quantity are passed as zero or false: the comparison above does not
        // look at them, and the tender text does not read them.
        if (!found)
            types.emplace_back(r.AnchorVersion, r.IsModalityAdjustable, r.Model, r.Length, r.E_,
                               member.GetQuantity(), 0.0, 0.0, false, false, false, 0.0, 0.0, 0.0);
    }
    return types;
}

void TKioPrintOut::CreateTenderText() {
    if (!FFrxReport || !FKioProject)
        return;
    SetHeaderFooter(false);
    for (const char* key : {"RTenderText", "RMatPos", "RCount", "RDescription"})
        SetText(key);
    const std::vector<TKIOAnchor> types = AnchorTypes(*FKioProject);
    // Rows and types share one index, so the positions run from 1 without gaps.
    FMasterTenderText.assign(types.size(), TKIOTenderTextItem{});
    for (std::size_t i = 0; i < types.size(); ++i) {
        const TKIOAnchor& t = types[i];
        TKIOResult code; // only the fields that the version code reads
        code.AnchorVersion = t.Version;
        code.IsModalityAdjustable = t.ModalityAdjustable;
        // Model 9 prints as a text of its own instead of a number.
        const QString model = t.Model == 9 ? TextOf("RAnchorSpecialSize") : RS(t.Model, 0);
        const QString description =
            FormatOf("RDescKio1",
                     {VersionCode(code), t.ModalityAdjustable ? QStringLiteral("J") : QString()}) +
            TextOf("RDescKio2") + FormatOf("RDescKio3", {model}) + FormatOf("RDescKio4", {RS(t.Length, 0)}) +
            TextOf("RDescKio6");
        FMasterTenderText[i].MatPos = std::to_string(i + 1);
        // Doubled only here, after the quantities were added up: a type with 7 prints 14.
        FMasterTenderText[i].Count = std::to_string(2 * static_cast<long long>(t.Quantity));
        FMasterTenderText[i].Description = description.toStdString();
    }
}
