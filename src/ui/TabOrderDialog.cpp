/*
 * Routes Enter and forward Tab through one override, focusNextPrevChild, which hands the number of
 * the focused control to DoTabHandling.
 */
#include "TabOrderDialog.h"

#include "TabHandling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

TTabOrderDialog::TTabOrderDialog(int maxTabOrder, QWidget* parent)
    : QDialog(parent), FMaxTabOrder(maxTabOrder) {}

void TTabOrderDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Handled here because QDialog would otherwise let Enter click the default button.
    if (enter && !qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TTabOrderDialog::focusNextPrevChild(bool next) {
    if (!next)
        return QDialog::focusNextPrevChild(next);
    // A control without a number of its own counts as the numbered control it lies in.
    int number = 0;
    // The nearest non-zero number up the parent chain wins; without a focused widget it stays 0.
    for (QWidget* w = QApplication::focusWidget(); w && !number; w = w->parentWidget())
        number = kio::ui::TabNumber(w);
    kio::ui::DoTabHandling(this, number, FMaxTabOrder);
    return true;
}
