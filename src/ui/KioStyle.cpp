/*
 * Sets the application's style, font, palette and style sheet, switches the language of Qt's own
 * texts, and recolours labels and panels at run time. The style sheet selects many widgets by
 * dynamic properties such as kioExpanderHeader or kioPanelStyle, so code elsewhere changes a look
 * by setting a property. Qt does not restyle a widget when such a property changes, so
 * SetPanelStyle repolishes the panel itself. MarkLabel instead gives the label a style sheet of
 * its own.
 */
#include "KioStyle.h"

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace kio::ui {

namespace {

// Order matters among rules of equal weight, where the later one wins: the kioProblem rule follows
// those for focus, disabled and read-only, so a problem field keeps its red border and background
// in these states. The :!checked rule rounds the lower corners of a closed expander header, which
// has no content below it. The names after # are object names and must match those set in the
// code.
const char* const StyleSheet = R"(
QMainWindow, QDialog { background: #eef2f6; }
QToolBar#MBarHead { background: #ffffff; border: none; border-bottom: 1px solid #c9d3dd; padding: 4px 8px; spacing: 2px; }
QToolBar#MBarHead QToolButton { padding: 4px; border-radius: 4px; }
QToolBar#MBarHead QToolButton:hover { background: #e3ecf5; }
QToolBar#MBarHead QToolButton:focus { background: #d6e4f2; }
QScrollArea#VertScrollBoxPSM { background: #eef2f6; border: none; }
QWidget#VertScrollBoxPSMContent { background: #eef2f6; }
QToolButton[kioExpanderHeader="true"] {
    background: #1f4e79; color: #ffffff; font-weight: bold; border: none;
    border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 5px 8px; text-align: left; }
QToolButton[kioExpanderHeader="true"]:hover { background: #2a6298; }
QToolButton[kioExpanderHeader="true"]:focus { background: #2f6fab; }
QToolButton[kioExpanderHeader="true"]:!checked { border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }
QWidget[kioExpanderContent="true"] { background: #ffffff; border: 1px solid #c9d3dd; border-top: none; }
QWidget[kioExpanderContent="true"] QLineEdit, QWidget[kioExpanderContent="true"] QComboBox,
QWidget[kioExpanderContent="true"] QListWidget {
    background: #ffffff; border: 1px solid #aab6c2; border-radius: 3px; padding: 1px 3px; }
QComboBox { combobox-popup: 0; }
QComboBox QAbstractItemView { background: #ffffff; color: #000000; border: 1px solid #aab6c2;
    selection-background-color: #2f6fab; selection-color: #ffffff; outline: none; }
QWidget[kioExpanderContent="true"] QLineEdit:focus, QWidget[kioExpanderContent="true"] QComboBox:focus {
    border: 1px solid #2f6fab; }
QWidget[kioExpanderContent="true"] QLineEdit:disabled, QWidget[kioExpanderContent="true"] QComboBox:disabled {
    background: #f0f2f4; color: #8a939c; border-color: #cfd6dd; }
QWidget[kioExpanderContent="true"] QLineEdit[readOnly="true"] { background: #f4f6f8; }
QWidget[kioExpanderContent="true"] QLineEdit[kioProblem="true"], QWidget[kioExpanderContent="true"] QComboBox[kioProblem="true"] {
    background: #fdecea; border: 1px solid #c62828; }
QWidget[kioExpanderContent="true"] QTabWidget::pane { border: 1px solid #c9d3dd; background: #ffffff; top: -1px; }
QWidget[kioExpanderContent="true"] QTabBar::tab { background: #e7edf3; border: 1px solid #c9d3dd; padding: 4px 8px; margin-right: 2px; }
QWidget[kioExpanderContent="true"] QTabBar::tab:selected { background: #ffffff; border-bottom-color: #ffffff; }
QWidget[kioExpanderContent="true"] QGroupBox { border: 1px solid #d5dde5; border-radius: 3px; margin-top: 2px; }
QLabel[kioHeading="true"] { font-weight: bold; color: #1f4e79; }
QLabel[kioNote="true"] { color: #3d4852; }
QLabel[kioSymbol="true"] { color: #000000; font-size: 11pt; }
QLabel[kioUnit="true"] { color: #3d4852; }
QWidget#PanelDrawArea { background: #ffffff; border: 1px solid #c9d3dd; border-radius: 4px; }
QWidget#PanelDrawArea QTabWidget::pane { border: none; border-top: 1px solid #c9d3dd; }
QWidget#PanelDrawArea QTabBar::tab { background: #e7edf3; border: 1px solid #c9d3dd; padding: 5px 12px; margin-right: 2px;
    border-top-left-radius: 3px; border-top-right-radius: 3px; }
QWidget#PanelDrawArea QTabBar::tab:selected { background: #ffffff; border-bottom-color: #ffffff; }
QWidget#PanelDrawArea QLineEdit { background: #f4f6f8; border: 1px solid #cfd6dd; border-radius: 3px; padding: 2px 4px; }
QFrame#PanelResult { border-radius: 4px; border: 1px solid #c9d3dd; }
QFrame#PanelResult[kioPanelStyle="PanelHeadStyleWhite"] { background: #ffffff; }
QFrame#PanelResult[kioPanelStyle="PanelStyleGreen"] { background: #2e8b57; border-color: #22683f; }
QFrame#PanelResult[kioPanelStyle="PanelStyleGreen"] QLabel { color: #ffffff; font-weight: bold; }
QFrame#PanelResult[kioPanelStyle="PanelStyleRed"] { background: #c62828; border-color: #8e1c1c; }
QFrame#PanelResult[kioPanelStyle="PanelStyleRed"] QLabel { color: #ffffff; font-weight: bold; }
QPushButton { padding: 4px 14px; }
)";

} // namespace

void ApplyToolkitTranslation(bool english) {
    // Kept between calls because QCoreApplication does not take ownership of an installed
    // translator; this function has to remove and delete it.
    static QTranslator* translator = nullptr;
    // The old translator goes first in either language, so repeated calls for German never stack
    // several.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    // Qt's built-in texts are English already, so no translator is needed.
    if (english)
        return;
    auto german = std::make_unique<QTranslator>();
    // Looks for qtbase_de_DE and then for shorter names such as qtbase_de. If none loads, the
    // unique_ptr deletes the translator, the static pointer stays null and Qt's texts remain
    // English.
    if (german->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator = german.release();
        QCoreApplication::installTranslator(translator);
    }
}

void ApplyKioStyle(QApplication& app) {
    // Comes first because the palette below starts from the standard palette of the style then in
    // force. The application takes ownership of the style.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    app.setFont(font);
    QPalette pal = app.style()->standardPalette();
    // Setting a role without a group sets it for all groups, so the two Disabled colours have to
    // follow the general ones, or they would be overwritten. The window and highlight colours
    // repeat #eef2f6 and #2f6fab of the style sheet; change them together.
    pal.setColor(QPalette::Window, QColor(0xEE, 0xF2, 0xF6));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xF1, 0xF5, 0xF9));
    pal.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xAB));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8A, 0x93, 0x9C));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8A, 0x93, 0x9C));
    app.setPalette(pal);
    app.setStyleSheet(QString::fromLatin1(StyleSheet));
}

// The property records the state for IsMarkedMissing, while the label's own style sheet does the
// colouring and takes precedence over text colours from the application's sheet, such as that of
// kioUnit. #DC143C is MissingColor written out, so the two must be changed together. A disabled
// label that is missing shows a pale red, a given one grey.
void MarkLabel(QLabel* label, bool missing) {
    if (!label)
        return;
    label->setProperty("kioMissing", missing);
    label->setStyleSheet(
        missing ? QStringLiteral("QLabel { color: #DC143C; } QLabel:disabled { color: #e8a0b0; }")
                : QStringLiteral("QLabel { color: #000000; } QLabel:disabled { color: #8A939C; }"));
}

// A null label, or one never passed to MarkLabel, counts as not missing.
bool IsMarkedMissing(const QLabel* label) { return label && label->property("kioMissing").toBool(); }

void SetPanelStyle(QWidget* panel, const QString& styleName) {
    if (!panel)
        return;
    // A name without a matching rule leaves the panel with just its general border rule.
    panel->setProperty("kioPanelStyle", styleName);
    panel->style()->unpolish(panel);
    panel->style()->polish(panel);
    // The green and red styles also set the text of the labels inside through descendant rules, so
    // the children at every depth must be repolished too; otherwise they would keep the colours of
    // the previous style.
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        child->style()->unpolish(child);
        child->style()->polish(child);
    }
    panel->update();
}

} // namespace kio::ui
