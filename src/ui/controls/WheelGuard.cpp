#include "WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

namespace kio::ui {

namespace {

bool TakesValueFromWheel(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTabBar*>(w))
        return true;
    // Scroll bars are what the wheel is for.
    return qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w);
}

bool HoldsFocus(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace

void TWheelGuard::Install() {
    static QPointer<TWheelGuard> installed;
    if (installed || !qApp)
        return;
    installed = new TWheelGuard(qApp);
    qApp->installEventFilter(installed);
}

QWidget* TWheelGuard::GuardedControl(QWidget* widget) {
    // Within one window only: the open list of a combo box is a window of its own and scrolls.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (TakesValueFromWheel(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool TWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::Polish) {
        // Combo and spin boxes take the focus from a wheel turned over them, and with it the wheel.
        auto* w = static_cast<QWidget*>(watched);
        if (TakesValueFromWheel(w) && (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    QWidget* control = GuardedControl(static_cast<QWidget*>(watched));
    if (!control || HoldsFocus(control) || control->isWindow())
        return false;
    // The parents get the wheel, innermost first, as if the control had declined it, until one takes
    // it (the scroll area of the panel).
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    bool taken = false;
    for (QWidget* w = control->parentWidget(); w && !taken; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWheelEvent forwarded(w->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source());
        forwarded.setAccepted(false);
        QCoreApplication::sendEvent(w, &forwarded);
        taken = forwarded.isAccepted();
    }
    event->setAccepted(true);
    return true;
}

} // namespace kio::ui
