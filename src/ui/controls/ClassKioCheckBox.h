#pragma once

// The program's check box for controls created at run time.

#include <QCheckBox>
#include <QPoint>

class TKioCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TKioCheckBox(QWidget* owner = nullptr);
    TKioCheckBox(QWidget* owner, bool isChecked);

    // Text, size and position of a run-time created box, inserted into `owner`.
    static void SetCheckBoxData(TKioCheckBox* checkBox, QWidget* owner, const QString& text, int width,
                                int height, QPoint position);
};
