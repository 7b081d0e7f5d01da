#pragma once

// Binds the number validation to one numeric edit: the key filter, the while-typing check, the
// select-all rule and the end-of-edit handler, which runs when the user leaves the edit or presses
// Enter after changing its text. A text set by the program does not count as an edit.

#include <QObject>

#include <functional>

class QLineEdit;

class TNumEditBinding : public QObject {
    Q_OBJECT
public:
    using TEndOfEdit = std::function<void(QLineEdit*)>;

    // The binding is a child of the edit. lastClickedTabNumber is the window's memory of the numeric
    // field clicked last (select-all rule); it must outlive the edit.
    static TNumEditBinding* Bind(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit,
                                 int* lastClickedTabNumber);
    static TNumEditBinding* Of(const QLineEdit* edit);

    bool NoFloatNumbers() const { return FNoFloatNumbers; }
    // Whether the key filter lets a minus sign through (true unless set otherwise).
    void SetNegativeAllowed(bool allowed) { FNegativeAllowed = allowed; }
    bool NegativeAllowed() const { return FNegativeAllowed; }
    // True while the user has changed the text since the last end-of-edit check.
    bool IsEdited() const { return FEdited; }
    // Runs the end-of-edit handler now (also when the text is unchanged).
    void RunEndOfEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNumEditBinding(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit, int* lastClickedTabNumber);
    void FinishEdit();

    QLineEdit* FEdit;
    bool FNoFloatNumbers;
    bool FNegativeAllowed = true;
    TEndOfEdit FEndOfEdit;
    int* FLastClickedTabNumber;
    bool FEdited = false;
    bool FRunning = false;
};
