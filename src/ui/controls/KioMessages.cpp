/*
 * Sends each error and information message through Show, which counts it and then passes the text
 * to the hook or, without one, opens a modal box. The question about a read-only file uses a box
 * of its own and touches neither count nor hook.
 */
#include "KioMessages.h"

#include "KioCallout.h"
#include "KioTr.h"
#include "QuorixMessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kio::ui {

namespace {

TMessageHook& Hook() {
    static TMessageHook hook;
    return hook;
}

unsigned& Count() {
    static unsigned count = 0;
    return count;
}

void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    // Counted before the hook is asked, so MessageCount rises in tests too.
    ++Count();
    if (Hook()) {
        // The hook gets the text before DisplayText changes its line breaks.
        Hook()(text);
        return;
    }
    QMessageBox box(icon, Tr("SoftwareName"), DisplayText(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorMessageBox"));
    box.button(QMessageBox::Ok)->setText(Tr("BtOK"));
    box.exec();
}

} // namespace

void ShowErrorMessage(QWidget* parent, const QString& text) { Show(parent, text, QMessageBox::Critical); }

void ShowInformationMessage(QWidget* parent, const QString& text) {
    Show(parent, text, QMessageBox::Information);
}

bool AskReplaceReadOnlyFile(QWidget* parent, const QString& path) {
    TMessageBox box(parent);
    const QString question = Tr("QuestionReplaceReadOnlyFile");
    return box.ShowModal(question + QStringLiteral("\n\r") + path) == TMessageBoxAction::mbaYes;
}

unsigned MessageCount() { return Count(); }

void SetMessageHookForTesting(TMessageHook hook) { Hook() = std::move(hook); }

} // namespace kio::ui
