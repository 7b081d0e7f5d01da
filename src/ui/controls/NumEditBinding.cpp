#include "NumEditBinding.h"

#include "ClassStandardFncUi.h"
#include "TabHandling.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

TNumEditBinding::TNumEditBinding(QLineEdit* edit, bool noFloatNumbers, TEndOfEdit endOfEdit,
                                 int* lastClickedTabNumber)
    : QObject(edit), FEdit(edit), FNoFloatNumbers(noFloatNumbers), FEndOfEdit(std::move(endOfEdit)),
      FLastClickedTabNumber(lastClickedTabNumber) {
    setObjectName(QStringLiteral("NumEditBinding"));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] { FEdited = true; });
    connect(edit, &QLineEdit::textChanged, this,
            [this] { TStandardFncUi::OnChangeTrackingNumValidation(FEdit); });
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

void TNumEditBinding::RunEndOfEdit() {
    // A message box opened by the handler takes the focus from the edit; that is no second end.
    if (FRunning)
        return;
    FRunning = true;
    FEdited = false;
    if (FEndOfEdit)
        FEndOfEdit(FEdit);
    else
        TStandardFncUi::OnChangeNumValidation(FEdit);
    FRunning = false;
}

void TNumEditBinding::FinishEdit() {
    if (FEdited)
        RunEndOfEdit();
}

bool TNumEditBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            FinishEdit();
            return false;
        }
        return TStandardFncUi::OnKeyDownNumValidation(FEdit, key, FNoFloatNumbers, FNegativeAllowed);
    }
    case QEvent::FocusOut:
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
