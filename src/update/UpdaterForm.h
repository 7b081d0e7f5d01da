#pragma once

// The update dialog, and the start-up check that opens it by itself when the version file names a
// later release.
//
// Main window:
//   FUpdaterForm = new TUpdaterForm(this);                       // once
//   FUpdateStartup = new TUpdateStartupCheck(FUpdaterForm, this);
//   FUpdateStartup->Start();                                     // while the window is created
//   update menu item: FUpdaterForm->exec();  language switch: FUpdaterForm->TranslationToFormObjects();

#include <functional>

#include <QDate>
#include <QDialog>
#include <QPointer>

#include "UpdateChecker.h"

class QLabel;
class QPushButton;
class QTimer;
class QUrl;

class TUpdaterForm : public QDialog {
    Q_OBJECT
public:
    // Asks the version file of the installation settings.
    explicit TUpdaterForm(QWidget* parent = nullptr);
    TUpdaterForm(const QString& versionFileUrl, QWidget* parent);

    // Shows a known newer release and enables its download.
    void SetForm(const QString& version, const QDate& date, const QString& downloadUrl);
    // Writes the texts and resets the status to "not checked".
    void TranslationToFormObjects();
    TUpdateChecker* GetUpdateChecker() const { return FUpdateChecker; }

    // Opens a web address in the browser; QDesktopServices unless replaced (tests).
    static void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    // Opens an http or https address; any other address is refused (false).
    static bool OpenWebAddress(const QString& url);
    // A date as the user's short date format writes it, with a four-digit year.
    static QString ShortDate(const QDate& date);

    QLabel* LblUpdateAvailable() const { return FLblUpdateAvailable; }
    QLabel* LblVersionAvailable() const { return FLblVersionAvailable; }
    QLabel* LblVersionDateAvailable() const { return FLblVersionDateAvailable; }
    QLabel* LblVersionInstalled() const { return FLblVersionInstalled; }
    QLabel* LblVersionDateInstalled() const { return FLblVersionDateInstalled; }
    QPushButton* BtCheckVersion() const { return FBtCheckVersion; }
    QPushButton* BtLoadVersion() const { return FBtLoadVersion; }
    QPushButton* BtOK() const { return FBtOK; }

public slots:
    void OnClickVersionsUpdate();
    void OnClickVersionsDownload();
    void BtOKClick();

private:
    void OnCreateForm(const QString& versionFileUrl);
    void OnCheckFinished(int result);

    TUpdateChecker* FUpdateChecker = nullptr;
    QLabel* FImgVelstra = nullptr;
    QLabel* FLblVelstraUpdate = nullptr;
    QLabel* FLblUpdateAvailable = nullptr;
    QLabel* FLblInfoVersionInstalled = nullptr;
    QLabel* FLblVersionInstalled = nullptr;
    QLabel* FLblVersionDateInstalled = nullptr;
    QLabel* FLblInfoVersionAvailable = nullptr;
    QLabel* FLblVersionAvailable = nullptr;
    QLabel* FLblVersionDateAvailable = nullptr;
    QPushButton* FBtCheckVersion = nullptr;
    QPushButton* FBtLoadVersion = nullptr;
    QPushButton* FBtOK = nullptr;
};

// The start-up check of the main window: one request at once; when it finds a later release, the
// one-shot UpdateTimer opens the update dialog DelayMs later. A failed request shows nothing.
class TUpdateStartupCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMs = 6000;

    // Asks the version file of the installation settings.
    TUpdateStartupCheck(TUpdaterForm* form, QObject* parent);
    TUpdateStartupCheck(TUpdaterForm* form, const QString& versionFileUrl, QObject* parent);

    void Start();
    TUpdateChecker* GetUpdateChecker() const { return FUpdateChecker; }
    QTimer* UpdateTimer() const { return FUpdateTimer; }
    // Shows the dialog modally; exec() unless replaced (tests).
    void SetModalRunner(std::function<void(QDialog&)> runner) { FRunModal = std::move(runner); }

private:
    void OnCheckFinished(int result);
    void OnUpdateTimer();

    QPointer<TUpdaterForm> FForm;
    TUpdateChecker* FUpdateChecker = nullptr;
    QTimer* FUpdateTimer = nullptr;
    std::function<void(QDialog&)> FRunModal;
};
