#pragma once

// The program's look: fonts, palette and the style sheet of the windows, and the colours that carry
// a meaning (missing inputs, result panel).

#include <QColor>
#include <QString>

class QApplication;
class QLabel;
class QWidget;

namespace kio::ui {

inline const QColor MissingColor{0xDC, 0x14, 0x3C}; // crimson: a required input is missing
inline const QColor GivenColor{0x00, 0x00, 0x00};

// Fusion style, Arial (Liberation Sans) 9 pt, a light palette and the style sheet.
void ApplyKioStyle(QApplication& app);

// Qt's own texts (file dialogs, standard buttons) in the program's language: German loads the
// toolkit's German translation when it is installed, English removes it.
void ApplyToolkitTranslation(bool english);

// Colours a label crimson (missing) or black (given); a disabled label stays grey.
void MarkLabel(QLabel* label, bool missing);
bool IsMarkedMissing(const QLabel* label);

// The named panel styles of the result panel: "PanelHeadStyleWhite", "PanelStyleGreen",
// "PanelStyleRed".
void SetPanelStyle(QWidget* panel, const QString& styleName);

} // namespace kio::ui
