/*
 * Shows the installed and the offered release side by side in a fixed-size dialog, lets the user
 * ask the server and open the download address, and can raise that dialog by itself after program
 * start. Button clicks go to a TUpdateChecker, whose CheckFinished signal brings back 1, 0 or a
 * failure that the dialog turns into texts and button states. The start-up check owns a second
 * checker and touches the dialog only after a later release was found, handing its values over
 * through SetForm. Addresses reach the browser through one replaceable opener, which is shared by
 * the whole process.
 */
#include "UpdaterForm.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrl>

#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "InstallationSettings.h"
#include "KioArtwork.h"

namespace {

// Looks the key up on each call, so running TranslationToFormObjects again is enough to change the
// language.
QString Tr(std::string_view key) { return QString::fromStdString(kio::Language().PrintL(key)); }

const QColor DarkBlue(0x00, 0x46, 0x87);

// Returns a reference to the one stored function, so SetUrlOpener replaces it by assigning to the
// call. The static is built on first use and does not depend on the initialisation order of other
// globals.
std::function<bool(const QUrl&)>& UrlOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

// Positions are pixels inside the dialog, with no layout behind them: a longer text does not move
// its neighbours. The parent owns the label and deletes it.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    return label;
}

void SetColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

} // namespace

TUpdaterForm::TUpdaterForm(QWidget* parent)
    : TUpdaterForm(TInstallationSettings::Instance().VersionFileUrl(), parent) {}

TUpdaterForm::TUpdaterForm(const QString& versionFileUrl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    OnCreateForm(versionFileUrl);
}

// Order matters: TranslationToFormObjects writes to the labels and buttons without null checks, so
// it runs after they are created.
void TUpdaterForm::OnCreateForm(const QString& versionFileUrl) {
    setObjectName(QStringLiteral("UpdaterForm"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    FImgVelstra = MakeLabel(this, "ImgVelstra", 272, 10, 170, 56);
    FImgVelstra->setPixmap(
        kio::artwork::RenderRightAligned(kio::artwork::kLogoMaker, QSize(170, 56), devicePixelRatioF()));

    FLblVelstraUpdate = MakeLabel(this, "LblVelstraUpdate", 5, 28, 260, 30);
    QFont title = FLblVelstraUpdate->font();
    title.setPointSize(18);
    FLblVelstraUpdate->setFont(title);
    SetColour(FLblVelstraUpdate, DarkBlue);

    auto* rule = new QFrame(this);
    rule->setGeometry(0, 72, 450, 4);
    // A child widget does not paint its own background by default; without this the grey palette
    // colour would not show and the line would be invisible.
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, QColor(0xD3, 0xD3, 0xD3));
    rule->setPalette(rulePalette);

    FLblUpdateAvailable = MakeLabel(this, "LblUpdateAvailable", 5, 90, 440, 40);
    FLblUpdateAvailable->setWordWrap(true);
    FLblUpdateAvailable->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont status = FLblUpdateAvailable->font();
    status.setPointSize(12);
    FLblUpdateAvailable->setFont(status);
    SetColour(FLblUpdateAvailable, DarkBlue);

    QFont bold = font();
    bold.setBold(true);
    FLblInfoVersionInstalled = MakeLabel(this, "LblInfoVersionInstalled", 5, 130, 440, 20);
    FLblInfoVersionInstalled->setFont(bold);
    FLblVersionInstalled = MakeLabel(this, "LblVersionInstalled", 5, 150, 440, 20);
    FLblVersionDateInstalled = MakeLabel(this, "LblVersionDateInstalled", 5, 170, 440, 20);
    FLblInfoVersionAvailable = MakeLabel(this, "LblInfoVersionAvailable", 5, 200, 440, 20);
    FLblInfoVersionAvailable->setFont(bold);
    FLblVersionAvailable = MakeLabel(this, "LblVersionAvailable", 5, 220, 440, 20);
    FLblVersionDateAvailable = MakeLabel(this, "LblVersionDateAvailable", 5, 240, 440, 20);
    // The version text comes from the network: shown as it is, never interpreted as markup.
    FLblVersionAvailable->setTextFormat(Qt::PlainText);

    FBtCheckVersion = new QPushButton(this);
    FBtCheckVersion->setObjectName(QStringLiteral("BtCheckVersion"));
    FBtCheckVersion->setGeometry(5, 275, 180, 28);
    FBtLoadVersion = new QPushButton(this);
    FBtLoadVersion->setObjectName(QStringLiteral("BtLoadVersion"));
    FBtLoadVersion->setGeometry(193, 275, 180, 28);
    FBtOK = new QPushButton(this);
    FBtOK->setObjectName(QStringLiteral("BtOK"));
    // Keeps 8 pixels to the right and bottom edges of the 450 x 350 window: x = 362 and y = 314,
    // so the button ends at 442 and 342.
    FBtOK->setGeometry(450 - 8 - 80, 350 - 8 - 28, 80, 28);
    FBtOK->setDefault(true);

    connect(FBtCheckVersion, &QPushButton::clicked, this, &TUpdaterForm::OnClickVersionsUpdate);
    connect(FBtLoadVersion, &QPushButton::clicked, this, &TUpdaterForm::OnClickVersionsDownload);
    connect(FBtOK, &QPushButton::clicked, this, &TUpdaterForm::BtOKClick);

    TranslationToFormObjects();
    // The installed version and date do not depend on the language, so they are set once here and
    // survive a later language switch.
    FLblVersionInstalled->setText(QString::fromLatin1(kio::Version));
    FLblVersionDateInstalled->setText(QString::fromLatin1(kio::ReleaseDate));
    setFixedSize(450, 350);

    FUpdateChecker = new TUpdateChecker(versionFileUrl, TUpdateChecker::ProgramReleaseDate(), this);
    connect(FUpdateChecker, &TUpdateChecker::CheckFinished, this, &TUpdaterForm::OnCheckFinished);
}

// Also discards a displayed check result, while the checker keeps the values it read. The check
// button's enabled state is left alone, so a request still running keeps it disabled until its
// answer.
void TUpdaterForm::TranslationToFormObjects() {
    setWindowTitle(Tr("UpdaterForm"));
    FLblVelstraUpdate->setText(Tr("LblVelstraUpdate"));
    FLblInfoVersionInstalled->setText(Tr("LblInfoVersionInstalled"));
    FLblInfoVersionAvailable->setText(Tr("LblInfoVersionAvailable"));
    FBtCheckVersion->setText(Tr("BtCheckVersion"));
    FBtLoadVersion->setText(Tr("BtLoadVersion"));
    FBtOK->setText(Tr("BtOK"));
    FLblUpdateAvailable->setText(Tr("LblUpdateNotCheckAvailable"));
    FLblVersionAvailable->setText(QStringLiteral("-"));
    FLblVersionDateAvailable->setText(QStringLiteral("-"));
    FBtLoadVersion->setEnabled(false);
}

// Widens a two-digit year in the locale's pattern: "dd.MM.yy" becomes "dd.MM.yyyy", so 31 January
// 2025 reads 31.01.2025. The test for "yyyy" comes first because the replacement would otherwise
// double a four-digit year to eight letters.
QString TUpdaterForm::ShortDate(const QDate& date) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year is ambiguous across centuries.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

void TUpdaterForm::SetForm(const QString& version, const QDate& date, const QString& downloadUrl) {
    // The download button reads the address from this dialog's own checker, which did not make the
    // request when the start-up check calls.
    FUpdateChecker->SetDownloadURL(downloadUrl);
    FBtLoadVersion->setEnabled(true);
    FLblUpdateAvailable->setText(Tr("LblUpdateAvailable"));
    FLblVersionAvailable->setText(version);
    FLblVersionDateAvailable->setText(ShortDate(date));
}

void TUpdaterForm::OnClickVersionsUpdate() {
    if (FUpdateChecker->IsChecking())
        return;
    // The window stays responsive while the server is asked; a second click waits for the answer.
    FBtCheckVersion->setEnabled(false);
    // Even an unusable source address is reported later from the event loop, so OnCheckFinished
    // enables the button again after this call has returned.
    FUpdateChecker->StartCheck();
}

void TUpdaterForm::OnCheckFinished(int result) {
    FBtCheckVersion->setEnabled(true);
    switch (result) {
    case 1:
        FBtLoadVersion->setEnabled(true);
        FLblUpdateAvailable->setText(Tr("LblUpdateAvailable"));
        break;
    // The server's release is still shown below, although there is nothing newer to download.
    case 0:
        FBtLoadVersion->setEnabled(false);
        FLblUpdateAvailable->setText(Tr("LblUpdateNotAvailable"));
        break;
    default:
        FBtLoadVersion->setEnabled(false);
        FLblUpdateAvailable->setText(Tr("LblUpdateErrorAvailable"));
        FLblVersionAvailable->setText(QStringLiteral("-"));
        FLblVersionDateAvailable->setText(QStringLiteral("-"));
        // Leaves before the checker is read: after a failure it still holds the values of an
        // earlier successful check, which would look like a fresh answer.
        return;
    }
    FLblVersionAvailable->setText(FUpdateChecker->GetNewVersion());
    FLblVersionDateAvailable->setText(ShortDate(FUpdateChecker->GetNewVersionDate()));
}

// An empty function restores the default, since calling an empty std::function throws.
void TUpdaterForm::SetUrlOpener(std::function<bool(const QUrl&)> opener) {
    if (opener)
        UrlOpener() = std::move(opener);
    else
        UrlOpener() = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool TUpdaterForm::OpenWebAddress(const QString& url) {
    // The address comes from the network: never hand the shell a file, a program or another scheme.
    if (!TUpdateChecker::IsWebAddress(url))
        return false;
    // Parsed in the same strict mode as in IsWebAddress, so the address opened is the one that was
    // checked. The result is the opener's own.
    return UrlOpener()(QUrl(url, QUrl::StrictMode));
}

void TUpdaterForm::OnClickVersionsDownload() { OpenWebAddress(FUpdateChecker->GetDownloadURL()); }

// Closing only hides the dialog, so the same object can be shown again.
void TUpdaterForm::BtOKClick() { accept(); }

TUpdateStartupCheck::TUpdateStartupCheck(TUpdaterForm* form, QObject* parent)
    : TUpdateStartupCheck(form, TInstallationSettings::Instance().VersionFileUrl(), parent) {}

TUpdateStartupCheck::TUpdateStartupCheck(TUpdaterForm* form, const QString& versionFileUrl, QObject* parent)
    : QObject(parent), FForm(form),
      FUpdateChecker(new TUpdateChecker(versionFileUrl, TUpdateChecker::ProgramReleaseDate(), this)),
      FUpdateTimer(new QTimer(this)) {
    FUpdateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    // The delay counts from the answer, not from Start: an answer after 2 seconds opens the dialog
    // about 8 seconds after the start.
    FUpdateTimer->setInterval(DelayMs);
    FUpdateTimer->setSingleShot(true);
    connect(FUpdateChecker, &TUpdateChecker::CheckFinished, this, &TUpdateStartupCheck::OnCheckFinished);
    connect(FUpdateTimer, &QTimer::timeout, this, &TUpdateStartupCheck::OnUpdateTimer);
}

void TUpdateStartupCheck::Start() { FUpdateChecker->StartCheck(); }

void TUpdateStartupCheck::OnCheckFinished(int result) {
    // Nothing is shown for an up-to-date program or an unreachable server.
    if (result == 1)
        FUpdateTimer->start();
}

void TUpdateStartupCheck::OnUpdateTimer() {
    FUpdateTimer->stop();
    // The form may have been destroyed during the delay; the QPointer is then null.
    if (!FForm)
        return;
    // Filled in before the dialog runs, because exec does not return until it is closed.
    FForm->SetForm(FUpdateChecker->GetNewVersion(), FUpdateChecker->GetNewVersionDate(),
                   FUpdateChecker->GetDownloadURL());
    if (FRunModal)
        FRunModal(*FForm);
    else
        FForm->exec();
}
