#pragma once

// A dialog whose focus follows the tab numbers of its controls (TabHandling.h): Tab, and Enter in
// any control but a push button, move to the next numbered control that can take the focus, after the
// last one round again from above number 1; Enter on a push button keeps the button's meaning;
// Shift+Tab keeps Qt's order.

#include <QDialog>

class TTabOrderDialog : public QDialog {
    Q_OBJECT
public:
    // `maxTabOrder`: the highest tab number among the dialog's controls.
    TTabOrderDialog(int maxTabOrder, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int FMaxTabOrder;
};
