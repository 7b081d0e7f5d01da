/*
 * Sets up check boxes created in code.
 */
#include "ClassKioCheckBox.h"

TKioCheckBox::TKioCheckBox(QWidget* owner) : QCheckBox(owner) {}

TKioCheckBox::TKioCheckBox(QWidget* owner, bool isChecked) : QCheckBox(owner) { setChecked(isChecked); }

void TKioCheckBox::SetCheckBoxData(TKioCheckBox* checkBox, QWidget* owner, const QString& text, int width,
                                   int height, QPoint position) {
    // Changing the parent hides the box and resets its position, so move() comes later and the
    // caller must show it.
    checkBox->setParent(owner);
    checkBox->setText(text);
    checkBox->resize(width, height);
    checkBox->move(position);
}
