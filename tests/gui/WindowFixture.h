#pragma once

// The main window of the GUI tests with prepared answers, so that nothing waits for a user: messages
// are recorded, a save question answers No, the file dialogs return the prepared names, a modal
// dialog runs `onModal` (without it, it returns `modalAnswer`) and addresses handed to the desktop are
// recorded. A test's fixture derives from it and adds what only that test needs.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

#include "Main.h"

class QAction;
class QLineEdit;
class TKio;
class TSettingsForm;

namespace kiotest {

struct TWindowFixture {
    enum class TSettingsDialog { With, Without };

    explicit TWindowFixture(TSettingsDialog settingsDialog = TSettingsDialog::With);
    ~TWindowFixture();
    TWindowFixture(const TWindowFixture&) = delete;
    TWindowFixture& operator=(const TWindowFixture&) = delete;

    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    TSettingsForm* settings = nullptr; // owned by the window; nullptr without a settings dialog
    QTemporaryDir dir;
    QStringList messages;
    bool messageTakesFocus = false; // a message takes the focus away, as a real box does while it is open
    QStringList modals;             // object names of the modal dialogs shown
    std::function<int(QDialog&)> onModal; // what the "user" does in a modal dialog
    int modalAnswer = QDialog::Rejected;
    QString openAnswer;    // file the open dialog returns ("" cancels)
    QString saveAnswer;    // file the save dialog returns ("" cancels)
    QString saveSuggested; // what the last save dialog was offered
    int openAsked = 0;
    int saveAsked = 0;
    QList<QUrl> opened;       // addresses handed to the desktop
    bool desktopOpens = true; // the desktop has a program for every address

    // Shown at that size and active; a window that does not become active ends the test program.
    void ShowActive(int width, int height) const;

    template <typename T = QWidget> T* Get(const char* name) const {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* Edit(const char* name) const;
    QAction* Action(const char* name) const;
    QString Path(const char* name) const;
    // The design case of the selected member.
    TKio& Kio() const;
    // The settings dialog's lock, as an unlock with the administrator password leaves it.
    void SetUnlocked(bool unlocked) const;
    // Types into the field as a user does after clicking into it: focus, select all, delete, type.
    void TypeOnly(const char* name, const QString& text) const;
    // The same, then the field's end-of-edit check as leaving it runs it.
    void Type(const char* name, const QString& text) const;
};

} // namespace kiotest
