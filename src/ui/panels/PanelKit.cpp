/*
 * Creates the panels' controls with common sizes and tags them with dynamic properties such as
 * kioTextKey, kioUnit and kioProblem, by which other code can recognise them. It also gathers
 * missing inputs by section and turns a validation problem into text. MarkProblem joins
 * ProblemSentence and AllowedRangeText into one tool tip and records the mark in kioProblem, which
 * HasProblemMark reads back. Controls belong to the parent they are given, so callers don't delete
 * them.
 */
#include "PanelKit.h"

#include "ClassStandardFncUi.h"
#include "KioArtwork.h"
#include "KioStyle.h"
#include "KioTr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace kio::ui::panel {

QIcon SvgIcon(const char* resource) { return QIcon(QString::fromLatin1(resource)); }

QLabel* NewLabel(const QString& name, QWidget* parent, const char* key) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Without a key the object name is the dictionary key, so renaming such a label also changes
    // which text it gets. The label stays empty here, as only the key is stored.
    label->setProperty("kioTextKey", key ? QString::fromLatin1(key) : name);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

QLabel* NewSymbol(const QString& name, const QString& richText, QWidget* parent) {
    auto* label = new QLabel(richText, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setProperty("kioSymbol", true);
    label->setMinimumWidth(36);
    return label;
}

QLabel* NewUnit(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("kioUnit", true);
    label->setMinimumWidth(36);
    return label;
}

QLineEdit* NewEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured once, in the font the edit has at creation; a later font change does
    // not adjust it.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000,00")) + 12);
    return edit;
}

QComboBox* NewCombo(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // With this policy the width follows the 12 characters set below and not the longest item, so
    // long translations don't widen the panel.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    return box;
}

QToolButton* NewIconButton(const QString& name, const char* icon, int iconSize, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(SvgIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton* NewInfoButton(const QString& name, QWidget* parent) {
    return NewIconButton(name, kio::artwork::kIconDetailInfo, 18, parent);
}

QGridLayout* NewInputGrid(QWidget* parent) {
    // Passing the parent installs the grid as its layout. A widget holds one layout, so call this
    // once per panel.
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    return grid;
}

// Sets the mark both ways: a present input clears an earlier mark on the same label. The list
// takes the label's displayed text, in the language shown at that moment, and is not emptied here,
// so each test needs a fresh report.
void TCompleteness::Require(TSection section, QLabel* label, bool present) {
    kio::ui::MarkLabel(label, !present);
    if (!present)
        Missing[section] << label->text();
}

bool TCompleteness::IsComplete() const {
    for (const QStringList& m : Missing)
        if (!m.isEmpty())
            return false;
    return true;
}

namespace {

QString Number(double value) { return TStandardFncUi::FloatToString(value, -1); }

} // namespace

QString AllowedRangeText(const TKioProblem& problem, const QString& symbol) {
    const TKioInputRow& row = problem.Row();
    // The caller's symbol comes first, then the one of the input's row, and "x" if both are empty.
    const QString sym = symbol.isEmpty() ? QString::fromUtf8(row.Symbol) : symbol;
    const QString name = sym.isEmpty() ? QStringLiteral("x") : sym;
    const TKioRange& r = problem.Range;
    // Rich text (the symbols carry sub- and superscripts): the comparison signs as entities.
    const QString lower = r.MinExclusive ? QStringLiteral(" &lt; ") : QStringLiteral(" ≤ ");
    const QString upper = r.MaxExclusive ? QStringLiteral(" &lt; ") : QStringLiteral(" ≤ ");
    QString text;
    // A NaN bound means that this side is open. With an exclusive Min of 0 and a Max of 50 the
    // text reads 0 < x ≤ 50; with Min alone the name moves to the front and the sign turns round,
    // x > 0. If both are NaN, no range is written and at most the unit remains.
    if (!std::isnan(r.Min) && !std::isnan(r.Max))
        text = Number(r.Min) + lower + name + upper + Number(r.Max);
    else if (!std::isnan(r.Min))
        text = name + (r.MinExclusive ? QStringLiteral(" &gt; ") : QStringLiteral(" ≥ ")) + Number(r.Min);
    else if (!std::isnan(r.Max))
        text = name + upper + Number(r.Max);
    const std::string_view unit = InputUnit(row, problem.Element);
    if (!unit.empty())
        text += QLatin1Char(' ') + QString::fromUtf8(unit.data(), static_cast<int>(unit.size()));
    return text;
}

QString ProblemSentence(const TKioProblem& problem) {
    const std::string separator = QString(TStandardFncUi::DecimalSeparator()).toStdString();
    // ProblemText works with std::string, so the lambda converts the arguments to Qt strings,
    // looks up the key in the current language and converts the result back as UTF-8.
    const std::string text = ProblemText(
        problem,
        [](std::string_view key, const std::vector<std::string>& args) {
            QStringList list;
            for (const std::string& a : args)
                list << QString::fromStdString(a);
            return kio::ui::Tr(key, list).toStdString();
        },
        separator);
    QString sentence = QString::fromStdString(text);
    // An empty sentence has no first character to replace, hence the test.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

void MarkProblem(QWidget* control, const TKioProblem* problem, const QString& symbol) {
    if (!control)
        return;
    const bool marked = problem != nullptr;
    // Qt does not re-evaluate style sheet rules when a dynamic property changes, so the control is
    // unpolished and polished again, but only if the mark really changed. A property that was
    // never set reads as false.
    if (control->property("kioProblem").toBool() != marked) {
        control->setProperty("kioProblem", marked);
        control->style()->unpolish(control);
        control->style()->polish(control);
    }
    // The tool tip is renewed even if the mark stays, as the problem may be a different one. The
    // sentence is plain text and gets escaped; the range is already rich text, and escaping it
    // would show its entities and sub tags literally. Clearing the mark empties the tool tip
    // altogether.
    control->setToolTip(
        marked ? QStringLiteral("<p>") + ProblemSentence(*problem).toHtmlEscaped() + QStringLiteral("<br>") +
                     kio::ui::Tr("ProblemAllowedRange", {AllowedRangeText(*problem, symbol)}) +
                     QStringLiteral("</p>")
               : QString());
}

bool HasProblemMark(const QWidget* control) { return control && control->property("kioProblem").toBool(); }

} // namespace kio::ui::panel
