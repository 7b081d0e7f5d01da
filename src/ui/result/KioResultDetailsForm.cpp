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

using K = ProofKey;

QString Value4(double value) { return kio::ui::GeneralNumber(std::nearbyint(value * 10000) / 10000); }

// Heading: an empty line, then the heading text.
void AddHeading(QString& text, const char* heading) {
    text += LineEnd;
    text += QString::fromUtf8(heading);
    text += LineEnd;
}

// A result always holds the keys it is printed with; a table from elsewhere that lacks one simply has no
// line for it.
void AddProofLine(QString& text, const TProofTable& proofs, const TProofInfo& line) {
    if (!proofs.Contains(line.Key))
        return;
    const TKIOProof& p = proofs.Get(line.Key);
    text += TKioResultDetailsForm::PassFail(p.IsProof);
    text += QString::fromUtf8(line.ReportLabel);
    text += Value4(p.Value1) + u' ' + QString::fromStdString(p.Operator) + u' ' + Value4(p.Value2);
    text += LineEnd;
}

// The lines of the catalogue's proofs of a group that the report labels and that `applies` admits, in
// the catalogue's order; a blank line before a washer section, also when the table lacks its lines.
template <typename F> void AddGroup(QString& text, const TProofTable& proofs, TProofGroup group, F applies) {
    for (const TProofInfo& info : ProofCatalogue()) {
        if (info.Group != group || !*info.ReportLabel || !applies(info))
            continue;
        if (info.ReportBlankLineBefore)
            text += LineEnd;
        AddProofLine(text, proofs, info);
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
    AddProofLine(text, proofs, ProofInfo(K::SillPlateThickness));
    AddHeading(text, "2.1 Nachweis Geometrie #2");
    AddProofLine(text, proofs, ProofInfo(K::GeometryCheckAB));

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
