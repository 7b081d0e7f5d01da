/*
 * Builds a main window whose questions, dialogs and desktop calls are answered from the fixture's
 * own fields. The constructor installs callbacks that capture the fixture and look up the answer
 * at the moment of each call, so a test can change an answer between two steps. The file, modal
 * and URL callbacks sit on the form, but the message hook and the message box answer are shared by
 * the whole program, so the destructor has to take them back.
 */
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "KioMessages.h"
#include "NumEditBinding.h"
#include "QuorixMessageBox.h"
#include "Settings.h"

namespace kiotest {

TWindowFixture::TWindowFixture(TSettingsDialog settingsDialog) {
    if (settingsDialog == TSettingsDialog::With) {
        settings = new TSettingsForm(form.get());
        form->SetSettingsForm(settings);
    }
    kio::ui::SetMessageHookForTesting([this](const QString& text) {
        messages << text;
        if (messageTakesFocus)
            if (QWidget* w = QApplication::focusWidget())
                w->clearFocus();
    });
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    form->SetOpenFileDialog([this](const QString&, const QString&) {
        ++openAsked;
        return openAnswer;
    });
    form->SetSaveFileDialog([this](const QString& suggested, const QString&) {
        ++saveAsked;
        saveSuggested = suggested;
        return saveAnswer;
    });
    form->SetModalRunner([this](QDialog& d) {
        modals << d.objectName();
        return onModal ? onModal(d) : modalAnswer;
    });
    form->SetUrlOpener([this](const QUrl& url) {
        opened << url;
        return desktopOpens;
    });
}

TWindowFixture::~TWindowFixture() {
    // The hook holds a pointer to this fixture. It is cleared while the members still exist, so a
    // message raised as the form is torn down cannot reach a destroyed list.
    kio::ui::SetMessageHookForTesting(nullptr);
    TMessageBox::SetAnswerForTesting(std::nullopt);
}

void TWindowFixture::ShowActive(int width, int height) const {
    form->resize(width, height);
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("window not active");
}

QLineEdit* TWindowFixture::Edit(const char* name) const { return Get<QLineEdit>(name); }

QAction* TWindowFixture::Action(const char* name) const { return Get<QAction>(name); }

QString TWindowFixture::Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

TKio& TWindowFixture::Kio() const { return *form->SelectedDesignCase(); }

void TWindowFixture::SetUnlocked(bool unlocked) const {
    // The settings are read whole and written back with one flag changed, so the others keep their
    // values. It needs a fixture built with the settings dialog, because `settings` is null
    // otherwise.
    TKIOSettings s = settings->GetSetttings();
    s.IsPassword = unlocked;
    settings->SetSettings(s);
    form->UpdateNonStandardSizeItem();
}

void TWindowFixture::TypeOnly(const char* name, const QString& text) const {
    QLineEdit* e = Edit(name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

void TWindowFixture::Type(const char* name, const QString& text) const {
    TypeOnly(name, text);
    // The end-of-edit check is called directly, so the focus stays in the field.
    TNumEditBinding::Of(Edit(name))->RunEndOfEdit();
}

} // namespace kiotest
