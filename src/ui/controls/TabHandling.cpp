/*
 * Moves the keyboard focus between numbered controls; the number is a dynamic property on the
 * widget itself. DoTabHandling collects and sorts the numbered children of the window afresh on
 * each call, then offers them the focus through TryFocus until one really holds it. Hidden and
 * disabled controls are passed over at that moment, so they can keep their numbers.
 */
#include "TabHandling.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <map>

namespace kio::ui {

namespace {

constexpr char TabNumberProperty[] = "kioTabNumber";

// The tab widget whose page this is, or nullptr.
QTabWidget* TabWidgetOfPage(const QWidget* page) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!stack)
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
}

// A page is reachable when its tab is shown and enabled and the tab widget itself can be reached.
bool TryFocus(QWidget* window, QWidget* control) {
    if (QTabWidget* tabs = TabWidgetOfPage(control)) {
        const int index = tabs->indexOf(control);
        if (!tabs->isEnabled() || !tabs->isVisibleTo(window) || !tabs->isTabVisible(index) ||
            !tabs->isTabEnabled(index))
            return false;
        tabs->setCurrentIndex(index);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        return tabs->tabBar()->hasFocus() && tabs->currentIndex() == index;
    }
    if (!control->isEnabled() || !control->isVisibleTo(window))
        return false;
    QWidget* target = control;
    while (target->focusProxy())
        target = target->focusProxy();
    if (!(target->focusPolicy() & Qt::TabFocus) || !target->isEnabled() || !target->isVisibleTo(window))
        return false;
    // Both calls follow the focus proxy, so the check also holds when the proxy got the focus.
    control->setFocus(Qt::TabFocusReason);
    return control->hasFocus();
}

} // namespace

void SetTabNumber(QWidget* control, int number) {
    if (control)
        control->setProperty(TabNumberProperty, number);
}

int TabNumber(const QWidget* control) {
    if (!control)
        return 0;
    const QVariant v = control->property(TabNumberProperty);
    return v.isValid() ? v.toInt() : 0;
}

QWidget* FindByTabNumber(const QWidget* window, int number) {
    for (QWidget* w : window->findChildren<QWidget*>())
        if (TabNumber(w) == number)
            return w;
    return nullptr;
}

QWidget* DoTabHandling(QWidget* window, int tabOrder, int maxTabOrder) {
    if (!window || maxTabOrder < 1)
        return nullptr;
    // Sorted by number. Widgets without a number give 0 and stay out; emplace keeps the first
    // control found when two share a number.
    std::map<int, QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const int n = TabNumber(w);
        if (n > 0)
            controls.emplace(n, w);
    }
    // One full round at most: every number from 1 to the maximum is tried once.
    for (int step = 0; step <= maxTabOrder; ++step) {
        if (tabOrder >= maxTabOrder)
            tabOrder = 1;
        const auto next = controls.upper_bound(tabOrder);
        if (next == controls.end() || next->first > maxTabOrder) {
            // Nothing is left above, so the next pass wraps. With a maximum of 5 and controls 2
            // and 4, starting from 4 sets tabOrder to 5, then to 1, and control 2 is tried.
            tabOrder = maxTabOrder;
            continue;
        }
        if (TryFocus(window, next->second))
            return next->second;
        tabOrder = next->first;
    }
    return nullptr;
}

} // namespace kio::ui
