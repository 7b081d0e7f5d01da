#pragma once

// The mouse wheel changes no input by accident: over a combo box, spin box, slider or tab bar that
// does not hold the keyboard focus, the wheel goes to the control's parent, so the panel around it
// scrolls instead. A control with the focus takes the wheel as usual. One filter for the whole
// program, installed on the application.

#include <QObject>

class QWidget;

namespace kio::ui {

class TWheelGuard : public QObject {
    Q_OBJECT
public:
    // Installs the guard on the running application once; later calls do nothing.
    static void Install();
    // The control that would change its value under the wheel at `widget` (the widget or the input
    // control it is part of), or nullptr.
    static QWidget* GuardedControl(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kio::ui
