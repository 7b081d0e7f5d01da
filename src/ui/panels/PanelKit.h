#pragma once

// Building blocks of the side menu's panels: the controls they create, the report of missing inputs
// that the completeness test assembles, and how a problem of the validation is shown at its control.

#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>

#include "KioValidation.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kio::ui::panel {

QIcon SvgIcon(const char* resource);

// A label whose text comes from the dictionary key `key` (the object name when none is given).
QLabel* NewLabel(const QString& name, QWidget* parent, const char* key = nullptr);
// A symbol label in rich text ("h<sub>br</sub>") and a unit label.
QLabel* NewSymbol(const QString& name, const QString& richText, QWidget* parent);
QLabel* NewUnit(const QString& name, const QString& text, QWidget* parent);
// A numeric edit, right-aligned, wide enough for "0000000,00".
QLineEdit* NewEdit(const QString& name, QWidget* parent);
QComboBox* NewCombo(const QString& name, QWidget* parent);
// A flat icon button that takes the focus by Tab.
QToolButton* NewIconButton(const QString& name, const char* icon, int iconSize, QWidget* parent);
QToolButton* NewInfoButton(const QString& name, QWidget* parent);
// A grid whose columns are: label (stretching, wrapping), symbol, edit, unit, extra.
QGridLayout* NewInputGrid(QWidget* parent);

// The inputs the completeness test found missing, by the sections of its message.
struct TCompleteness {
    enum TSection { Anchor, Wall, Wind, Temperature, LiveLoads, SectionCount };
    std::array<QStringList, SectionCount> Missing;

    // Colours the label crimson when the input is missing, black otherwise, and lists a missing one.
    void Require(TSection section, QLabel* label, bool present);
    bool IsComplete() const;
};

// The allowed range of a problem's input in words and symbols: "0 &lt; q<sub>p</sub> ≤ 50 kN/m²" (rich
// text; numbers in the locale's format). `symbol` names the value ("" gives the input's own symbol).
QString AllowedRangeText(const TKioProblem& problem, const QString& symbol = {});
// The problem in a sentence of the current language, numbers in the locale's format.
QString ProblemSentence(const TKioProblem& problem);
// Shows the problem at its control: a red frame, and the sentence with the allowed range as the
// control's tool tip; a null problem clears the mark.
void MarkProblem(QWidget* control, const TKioProblem* problem, const QString& symbol = {});
bool HasProblemMark(const QWidget* control);

} // namespace kio::ui::panel
