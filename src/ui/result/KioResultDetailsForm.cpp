#include "KioResultDetailsForm.h"

#include <cmath>

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "KioProofCatalogue.h"
#include "KioResultText.h"

namespace {

// The report is a fixed German text: it is not translated.
constexpr QChar LineEnd = u'\r';

// The report's fixed label of each proof it shows; a blank line stands before the lines marked.
struct TReportLabel {
    ProofKey Key;
    const char* Label;
    bool BlankLineBefore = false;
};

using K = ProofKey;
const TReportLabel ReportLabels[] = {
    {K::SillPlateThickness, " - 2.0 Br\u00fcstungsplattendicke ---- "},
    {K::GeometryCheckAB, " - 2.1 geometrie anker ---- "},
    {K::StructuralSafetyA, " - 3.1 Tragsicherheit: Stelle A ---- "},
    {K::StructuralSafetyB, " - 3.1 Tragsicherheit: Stelle B ---- "},
    {K::StructuralSafetyC, " - 3.1 Tragsicherheit: Stelle C ---- "},
    {K::Buckling1, " - 3.2 Beulsicherheit: vorh (b/t)Obergurt ---- "},
    {K::Buckling2, " - 3.2 Beulsicherheit: vorh (b/t)Steg ---- "},
    {K::Buckling3, " - 3.2 Beulsicherheit: vorh (b/t)Untergurt ---- "},
    {K::Buckling4, " - 3.2 Beulsicherheit: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz| ---- "},
    {K::Buckling5, " - 3.2 Beulsicherheit: minFd - vorh (b/t)Obergurt ---- "},
    {K::Reinforcement, " - 4.1 Bewehrung ---- "},
    {K::Concrete, " - 4.2 Beton ---- "},
    {K::Weldseam, " - 4.3 Schwei\u00dfn\u00e4hte ---- "},
    {K::Takeoff, " - 5.1 Abheben ---- "},
    {K::Web, " - 5.2 Steg ---- "},
    {K::LLI_1, " - 5.3a Gewindeplatte, Schub ---- "},
    {K::LLI_2, " - 5.3b Gewindeplatte, Normal ---- "},
    {K::LLI_3, " - 5.3c Gewindeplatte, Vergleich ---- "},
    {K::LLI_4, " - 5.4 Schwei\u00dfn\u00e4hte ---- "},
    {K::LLI_5, " - 5.5 Verstellschraube, Knicken ---- "},
    {K::LLI_6, " - 5.6 Durchstanzen ---- "},
    {K::LLI_7, " - 5.7 Beton ---- "},
    // The label of 6.1a holds a backslash and the letter t, not a tab.
    {K::LLA_1, " - 6.1a Gurt, Schub\\t---- "},
    {K::LLA_2, " - 6.1b Gurt, Normal ---- "},
    {K::LLA_3, " - 6.1c Gurt, Vergleich ---- "},
    {K::LLA_4, " - 6.2 Zahnung ---- "},
    {K::X_V1, " - 6.3a x-Richtung Variante 1 ---- ", true},
    {K::Y_V1, " - 6.3b y-Richtung Variante 1 ---- "},
    {K::Z_V1_1, " - 6.4a Beanspruchung in z-Richtung Variante 1 - 1/3 ---- ", true},
    {K::Z_V1_2, " - 6.4b Beanspruchung in z-Richtung Variante 1 - 2/3 ---- "},
    {K::Z_V1_3, " - 6.4c Beanspruchung in z-Richtung Variante 1 - 3/3 ---- "},
    {K::XY_V1_1, " - 6.5a Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 1/3 ---- ", true},
    {K::XY_V1_2, " - 6.5b Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 2/3 ---- "},
    {K::XY_V1_3, " - 6.5c Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 3/3 ---- "},
    {K::XY_V1_4, " - 6.5d Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 1/3 ---- ", true},
    {K::XY_V1_5, " - 6.5e Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 2/3 ---- "},
    {K::XY_V1_6, " - 6.5f Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 3/3 ---- "},
    {K::X_V2, " - 6.3a Lochleibung x-Richtung ---- ", true},
    {K::Y_V2, " - 6.3b Lochleibung y-Richtung ---- "},
    {K::Z_V2_1, " - 6.4a X-Scheibe, Schub ---- ", true},
    {K::Z_V2_2, " - 6.4b X-Scheibe, Normal ---- "},
    {K::Z_V2_3, " - 6.4c X-Scheibe, Vergleich ---- "},
    {K::XY_V2_1, " - 6.5a X-Scheibe, Schub ---- ", true},
    {K::XY_V2_2, " - 6.5b X-Scheibe, Normal ---- "},
    {K::XY_V2_3, " - 6.5c X-Scheibe, Vergleich ---- "},
    // 6.5.4 of the standard washer and the check of the adjustable anchor's position are not reported.
};

const TReportLabel* LabelOf(ProofKey key) {
    for (const TReportLabel& l : ReportLabels)
        if (l.Key == key)
            return &l;
    return nullptr;
}

QString Value4(double value) { return kio::ui::GeneralNumber(std::nearbyint(value * 10000) / 10000); }

// Heading: an empty line, then the heading text.
void AddHeading(QString& text, const char* heading) {
    text += LineEnd;
    text += QString::fromUtf8(heading);
    text += LineEnd;
}

// A result always holds the keys it is printed with; a table from elsewhere that lacks one simply has no
// line for it.
void AddProofLine(QString& text, const TProofTable& proofs, const TReportLabel& line) {
    if (!proofs.Contains(line.Key))
        return;
    const TKIOProof& p = proofs.Get(line.Key);
    text += TKioResultDetailsForm::PassFail(p.IsProof);
    text += QString::fromUtf8(line.Label);
    text += Value4(p.Value1) + u' ' + QString::fromStdString(p.Operator) + u' ' + Value4(p.Value2);
    text += LineEnd;
}

// The lines of the catalogue's proofs of a group that the report labels and that `applies` admits, in
// the catalogue's order; a blank line before a washer section, also when the table lacks its lines.
template <typename F> void AddGroup(QString& text, const TProofTable& proofs, TProofGroup group, F applies) {
    for (const TProofInfo& info : ProofCatalogue()) {
        const TReportLabel* label = info.Group == group ? LabelOf(info.Key) : nullptr;
        if (!label || !applies(info))
            continue;
        if (label->BlankLineBefore)
            text += LineEnd;
        AddProofLine(text, proofs, *label);
    }
}

// Label of the length in the header line, by how the result's length was found.
const char* LengthLabel(TKIOModelLength method) {
    switch (method) {
    case TKIOModelLength::L_MIN: return "Lmin: ";
    case TKIOModelLength::L_MED: return "Lmed: ";
    case TKIOModelLength::L_MAX: return "Lmax: ";
    default: return "L: "; // automatic lengths, an entered length, all standard lengths
    }
}

} // namespace

TKioResultDetailsForm::TKioResultDetailsForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KioResultDetailsForm"));
    MemoAllProof = new QPlainTextEdit(this);
    MemoAllProof->setObjectName(QStringLiteral("MemoAllProof"));
    MemoAllProof->setReadOnly(true);
    MemoAllProof->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = MemoAllProof->font();
    font.setPixelSize(16);
    MemoAllProof->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MemoAllProof);
    resize(1043, 681);
}

QString TKioResultDetailsForm::PassFail(bool isProof) {
    return isProof ? QStringLiteral("Pass") : QStringLiteral("Fail");
}

void TKioResultDetailsForm::PrintProof(const TKIOResult& result) {
    setWindowTitle(QStringLiteral("Ergebnis im Detail f\u00fcr: KIO - ") + QString::number(result.Model) +
                   QStringLiteral(", L = ") + kio::ui::GeneralNumber(result.Length) + QStringLiteral(" mm"));
    FReportText = ProofToStr(result);
    // The text box breaks lines at line feeds; the report itself keeps its carriage returns.
    QString shown = FReportText;
    shown.replace(LineEnd, u'\n');
    MemoAllProof->setPlainText(shown);
}

QString TKioResultDetailsForm::ProofToStr(const TKIOResult& result) {
    if (result.Model == -1)
        return {};
    QString text = QStringLiteral("-=: KIO - ") + QString::number(result.Model) + QStringLiteral(", ") +
                   QString::fromUtf8(LengthLabel(result.KioModelLengthMethod)) +
                   kio::ui::GeneralNumber(result.Length) + QStringLiteral(" mm - ") +
                   PassFail(result.IsAllProof) + QStringLiteral(" :=-");
    text += LineEnd;

    static const TProofTable NoProofs;
    const TProofTable& proofs = result.ProofDB ? *result.ProofDB : NoProofs;
    auto all = [](const TProofInfo&) { return true; };

    AddHeading(text, "2. Nachweis Geometrie");
    AddProofLine(text, proofs, *LabelOf(K::SillPlateThickness));
    AddHeading(text, "2.1 Nachweis Geometrie #2");
    AddProofLine(text, proofs, *LabelOf(K::GeometryCheckAB));

    AddHeading(text, "3. Nachweise der Tragsicherheit, Gebrauchstauglichkeit und Beulsicherheit");
    AddGroup(text, proofs, TProofGroup::StructuralSafety, all);
    AddGroup(text, proofs, TProofGroup::Buckling, all);
    AddHeading(text, "4. Nachweise inneres Bemessungsmoment der Einspannung");
    AddGroup(text, proofs, TProofGroup::FixedEnd, all);
    // The proofs of the adjustable anchor stand where the table holds them.
    AddHeading(text, "5. Nachweis lokale Lasteinleitung am vorderen Drucklager");
    AddGroup(text, proofs, TProofGroup::FrontBearing, all);
    AddHeading(text, "6. Nachweis lokale Lasteinleitung am hinteren Zuglager");
    AddGroup(text, proofs, TProofGroup::RearBearing, all);
    // The block of the washer variant that the table holds.
    const TProofApplies variant =
        proofs.Contains(K::X_V1) ? TProofApplies::WasherCustom : TProofApplies::WasherStandard;
    AddGroup(text, proofs, TProofGroup::Washer,
             [variant](const TProofInfo& info) { return info.Applies == variant; });

    text += QString(75, u'-');
    text += LineEnd;
    return text;
}
