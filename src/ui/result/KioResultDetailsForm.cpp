#include "KioResultDetailsForm.h"

#include <cmath>

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "KioResultText.h"

namespace {

// The report is a fixed German text: it is not translated.
constexpr QChar LineEnd = u'\r';

struct TProofLine {
    ProofKey Key;
    const char* Label;
};

QString Value4(double value) { return kio::ui::GeneralNumber(std::nearbyint(value * 10000) / 10000); }

// Heading: an empty line, then the heading text.
void AddHeading(QString& text, const char* heading) {
    text += LineEnd;
    text += QString::fromUtf8(heading);
    text += LineEnd;
}

void AddProofLine(QString& text, const TProofTable& proofs, const TProofLine& line) {
    // A result always holds the keys it is printed with; a table from elsewhere that lacks one
    // simply has no line for it.
    if (!proofs.Contains(line.Key))
        return;
    const TKIOProof& p = proofs.Get(line.Key);
    text += TKioResultDetailsForm::PassFail(p.IsProof);
    text += QString::fromUtf8(line.Label);
    text += Value4(p.Value1) + u' ' + QString::fromStdString(p.Operator) + u' ' + Value4(p.Value2);
    text += LineEnd;
}

void AddProofLines(QString& text, const TProofTable& proofs, std::initializer_list<TProofLine> lines) {
    for (const TProofLine& line : lines)
        AddProofLine(text, proofs, line);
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
    using K = ProofKey;

    AddHeading(text, "2. Nachweis Geometrie");
    AddProofLine(text, proofs, {K::SillPlateThickness, " - 2.0 Br\u00fcstungsplattendicke ---- "});
    AddHeading(text, "2.1 Nachweis Geometrie #2");
    AddProofLine(text, proofs, {K::GeometryCheckAB, " - 2.1 geometrie anker ---- "});

    AddHeading(text, "3. Nachweise der Tragsicherheit, Gebrauchstauglichkeit und Beulsicherheit");
    AddProofLines(text, proofs,
                  {{K::StructuralSafetyA, " - 3.1 Tragsicherheit: Stelle A ---- "},
                   {K::StructuralSafetyB, " - 3.1 Tragsicherheit: Stelle B ---- "},
                   {K::StructuralSafetyC, " - 3.1 Tragsicherheit: Stelle C ---- "},
                   {K::Buckling1, " - 3.2 Beulsicherheit: vorh (b/t)Obergurt ---- "},
                   {K::Buckling2, " - 3.2 Beulsicherheit: vorh (b/t)Steg ---- "},
                   {K::Buckling3, " - 3.2 Beulsicherheit: vorh (b/t)Untergurt ---- "},
                   {K::Buckling4, " - 3.2 Beulsicherheit: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz| ---- "},
                   {K::Buckling5, " - 3.2 Beulsicherheit: minFd - vorh (b/t)Obergurt ---- "}});

    AddHeading(text, "4. Nachweise inneres Bemessungsmoment der Einspannung");
    AddProofLines(text, proofs,
                  {{K::Reinforcement, " - 4.1 Bewehrung ---- "},
                   {K::Concrete, " - 4.2 Beton ---- "},
                   {K::Weldseam, " - 4.3 Schwei\u00dfn\u00e4hte ---- "}});

    AddHeading(text, "5. Nachweis lokale Lasteinleitung am vorderen Drucklager");
    AddProofLines(text, proofs, {{K::Takeoff, " - 5.1 Abheben ---- "}, {K::Web, " - 5.2 Steg ---- "}});
    if (proofs.Contains(K::LLI_1)) // adjustable modality
        AddProofLines(text, proofs,
                      {{K::LLI_1, " - 5.3a Gewindeplatte, Schub ---- "},
                       {K::LLI_2, " - 5.3b Gewindeplatte, Normal ---- "},
                       {K::LLI_3, " - 5.3c Gewindeplatte, Vergleich ---- "},
                       {K::LLI_4, " - 5.4 Schwei\u00dfn\u00e4hte ---- "},
                       {K::LLI_5, " - 5.5 Verstellschraube, Knicken ---- "},
                       {K::LLI_6, " - 5.6 Durchstanzen ---- "}});
    AddProofLine(text, proofs, {K::LLI_7, " - 5.7 Beton ---- "});

    AddHeading(text, "6. Nachweis lokale Lasteinleitung am hinteren Zuglager");
    // The label of 6.1a holds a backslash and the letter t, not a tab.
    AddProofLines(text, proofs,
                  {{K::LLA_1, " - 6.1a Gurt, Schub\\t---- "},
                   {K::LLA_2, " - 6.1b Gurt, Normal ---- "},
                   {K::LLA_3, " - 6.1c Gurt, Vergleich ---- "},
                   {K::LLA_4, " - 6.2 Zahnung ---- "}});

    // Z-line variant: each group preceded by an empty line.
    auto group = [&](std::initializer_list<TProofLine> lines) {
        text += LineEnd;
        AddProofLines(text, proofs, lines);
    };
    if (proofs.Contains(K::X_V1)) {
        group({{K::X_V1, " - 6.3a x-Richtung Variante 1 ---- "},
               {K::Y_V1, " - 6.3b y-Richtung Variante 1 ---- "}});
        group({{K::Z_V1_1, " - 6.4a Beanspruchung in z-Richtung Variante 1 - 1/3 ---- "},
               {K::Z_V1_2, " - 6.4b Beanspruchung in z-Richtung Variante 1 - 2/3 ---- "},
               {K::Z_V1_3, " - 6.4c Beanspruchung in z-Richtung Variante 1 - 3/3 ---- "}});
        group(
            {{K::XY_V1_1, " - 6.5a Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 1/3 ---- "},
             {K::XY_V1_2, " - 6.5b Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 2/3 ---- "},
             {K::XY_V1_3, " - 6.5c Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 3/3 ---- "}});
        group(
            {{K::XY_V1_4, " - 6.5d Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 1/3 ---- "},
             {K::XY_V1_5, " - 6.5e Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 2/3 ---- "},
             {K::XY_V1_6, " - 6.5f Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 3/3 ---- "}});
    } else {
        group({{K::X_V2, " - 6.3a Lochleibung x-Richtung ---- "},
               {K::Y_V2, " - 6.3b Lochleibung y-Richtung ---- "}});
        group({{K::Z_V2_1, " - 6.4a X-Scheibe, Schub ---- "},
               {K::Z_V2_2, " - 6.4b X-Scheibe, Normal ---- "},
               {K::Z_V2_3, " - 6.4c X-Scheibe, Vergleich ---- "}});
        group({{K::XY_V2_1, " - 6.5a X-Scheibe, Schub ---- "},
               {K::XY_V2_2, " - 6.5b X-Scheibe, Normal ---- "},
               {K::XY_V2_3, " - 6.5c X-Scheibe, Vergleich ---- "}});
    }

    text += QString(75, u'-');
    text += LineEnd;
    return text;
}
