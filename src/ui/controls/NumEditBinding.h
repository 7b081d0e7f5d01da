#pragma once

// Binds the number validation to one numeric edit: the key filter, the while-typing check, the
// select-all rule and the end-of-edit handler, which runs when the user leaves the edit or presses
// Enter after changing its text. A text set by the program does not count as an edit.
// In a locale with a decimal comma a "." typed or pasted into a decimal field is the decimal comma. A
// character the field does not take is refused visibly (a short beep and the callout saying what the
// field takes), and the digits typed right after it are refused too, so that "12,7" in a millimetre
// field never becomes 127; a key that edits or moves the caret ends that state. A pasted text that is
// no number leaves the field as it was.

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
    // Runs the end-of-edit handler now (also when the text is unchanged). When the check showed a
    // message, the focus goes back to the edit, its text selected, and the result is true: the user
    // goes on where the message was about, not in the next field.
    bool RunEndOfEdit();
    // What the field takes, in the current language (the callout's text after a refused key).
    QString AcceptedInputText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNumEditBinding(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit, int* lastClickedTabNumber);
    // The end-of-edit check when the text was changed; true when it showed a message.
    bool FinishEdit();
    // Handles a key with text; true when the key is consumed.
    bool OnTypedText(const QString& typed);
    void Refuse();
    void OnTextEdited();

    QLineEdit* FEdit;
    bool FNoFloatNumbers;
    bool FNegativeAllowed = true;
    TEndOfEdit FEndOfEdit;
    int* FLastClickedTabNumber;
    bool FEdited = false;
    bool FRunning = false;
    bool FRefusing = false; // digits after a refused character are refused as well
    QString FLastGoodText;  // the text before an edit that was no number
    bool FRestoring = false;
};
