#pragma once

// Focus order by tab number, shared by the main window and the dialogs: every control that takes
// part carries a unique number from 1 up to the window's maximum, and Tab and Enter move the focus to
// the next enabled and visible control by number. A page of a tab widget takes part by being shown
// and its tab bar focused; a control with a focus proxy by focusing the proxy.

class QWidget;

namespace kio::ui {

void SetTabNumber(QWidget* control, int number);
// 0 when the control has no number.
int TabNumber(const QWidget* control);
// The control of `window` with that number, or nullptr.
QWidget* FindByTabNumber(const QWidget* window, int number);

// Moves the focus from `tabOrder` to the next control that can take it; after `maxTabOrder` the round
// starts again above 1. Stops after one full round when no control can take the focus (the focus
// stays). Returns the control that got the focus, or nullptr.
QWidget* DoTabHandling(QWidget* window, int tabOrder, int maxTabOrder);

} // namespace kio::ui
