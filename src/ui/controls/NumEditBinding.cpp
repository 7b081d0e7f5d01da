#include "NumEditBinding.h"

#include "ClassStandardFncUi.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioTr.h"
#include "TabHandling.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

TNumEditBinding::TNumEditBinding(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit,
                                 int* lastClickedTabNumber)
    : QObject(edit), FEdit(edit), FNoFloatNumbers(noFloatNumbers), FEndOfEdit(std::move(endOfEdit)),
      FLastClickedTabNumber(lastClickedTabNumber) {
    setObjectName(QStringLiteral("NumEditBinding"));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] {
        FEdited = true;
        OnTextEdited();
    });
    // The program's texts (a stored value, also 0,5 in a millimetre field) are kept as they are.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!FRestoring)
            FLastGoodText = FEdit->text();
    });
    FLastGoodText = edit->text();
}

QString TNumEditBinding::AcceptedInputText() const {
    if (FNoFloatNumbers)
        return kio::ui::Tr("NumInputWholeNumbers");
    return kio::ui::Tr("NumInputDecimals", {QString(TStandardFncUi::DecimalSeparator())});
}

void TNumEditBinding::Refuse() {
    FRefusing = true;
    QApplication::beep();
    TKioCallout::Instance()->ShowNote(FEdit, AcceptedInputText());
}

bool TNumEditBinding::OnTypedText(const QString& typed) {
    const QChar sep = TStandardFncUi::DecimalSeparator();
    QString text = typed;
    // A decimal point typed where the locale writes a comma.
    if (!FNoFloatNumbers && sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if ((FRefusing && digit) ||
            !TStandardFncUi::IsKeyAccepted(*FEdit, QString(c), FNoFloatNumbers, FNegativeAllowed)) {
            Refuse();
            return true;
        }
        FRefusing = false;
    }
    if (text == typed)
        return false;
    FEdit->insert(text);
    FEdited = true;
    return true;
}

void TNumEditBinding::OnTextEdited() {
    if (FRestoring)
        return;
    const QString text = FEdit->text();
    const QChar sep = TStandardFncUi::DecimalSeparator();
    QString mended = text;
    if (!FNoFloatNumbers && sep != QLatin1Char('.') && !text.contains(sep))
        mended.replace(QLatin1Char('.'), sep);
    const bool number = mended.isEmpty() || mended == QLatin1String("-") ||
                        (TStandardFncUi::IsNumber(mended) && (!FNoFloatNumbers || !mended.contains(sep)));
    if (number && mended == text)
        return;
    // A pasted point becomes the comma; a pasted text that is no number leaves the field as it was.
    const QScopedValueRollback<bool> restoring(FRestoring, true);
    if (number) {
        const int caret = FEdit->cursorPosition();
        FEdit->setText(mended);
        FEdit->setCursorPosition(caret);
        FLastGoodText = mended;
    } else {
        FEdit->setText(FLastGoodText);
        Refuse();
        FRefusing = false;
    }
}

TNumEditBinding* TNumEditBinding::Bind(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit,
                                       int* lastClickedTabNumber) {
    return new TNumEditBinding(edit, noFloatNumbers, std::move(endOfEdit), lastClickedTabNumber);
}

TNumEditBinding* TNumEditBinding::Of(const QLineEdit* edit) {
    return edit ? edit->findChild<TNumEditBinding*>(QStringLiteral("NumEditBinding"),
                                                    Qt::FindDirectChildrenOnly)
                : nullptr;
}

bool TNumEditBinding::RunEndOfEdit() {
    // A message box opened by the handler takes the focus from the edit; that is no second end.
    if (FRunning)
        return false;
    FRunning = true;
    FEdited = false;
    const unsigned messages = kio::ui::MessageCount();
    if (FEndOfEdit)
        FEndOfEdit(FEdit);
    else
        TStandardFncUi::OnChangeNumValidation(FEdit);
    FRunning = false;
    const bool spoke = kio::ui::MessageCount() != messages;
    if (spoke && FEdit->isVisible() && FEdit->isEnabled()) {
        // Also when the window is not active yet (the box just closed): it gets this focus back.
        FEdit->setFocus(Qt::OtherFocusReason);
        FEdit->selectAll();
    }
    return spoke;
}

bool TNumEditBinding::FinishEdit() { return FEdited && RunEndOfEdit(); }

bool TNumEditBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Undo and redo are the window's (all inputs of the member), not the edit's own.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
               key.keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
               key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    }
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // After a message the Enter stays here: it does not move on to the next field.
            return FinishEdit();
        }
        const QString typed = key.text();
        const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 &&
                               typed.at(0).unicode() != 127 &&
                               !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!printable) {
            // Editing and caret keys end the refusal.
            FRefusing = false;
            return false;
        }
        return OnTypedText(typed);
    }
    case QEvent::FocusOut:
        FRefusing = false;
        if (static_cast<const QFocusEvent&>(*event).reason() != Qt::PopupFocusReason)
            FinishEdit();
        return false;
    case QEvent::MouseButtonRelease: {
        const int number = kio::ui::TabNumber(FEdit);
        if (FLastClickedTabNumber && number != *FLastClickedTabNumber) {
            *FLastClickedTabNumber = number;
            // After the edit has placed the caret for this click.
            QTimer::singleShot(0, FEdit, &QLineEdit::selectAll);
        }
        return false;
    }
    default: return false;
    }
}
