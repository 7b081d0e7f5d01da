/*
 * Shows who made the program and which release is running, and opens the two web pages on a click.
 * The labels have no click signal, so the dialog installs itself as their event filter and
 * eventFilter() turns a left-button release into OnClickWebVelstra() or OnClickWebCoder(). Both
 * take their address from the installation settings at the moment of the click and pass it to
 * OpenUrl(), which checks the scheme before handing it to the browser or to a replacement set by
 * tests.
 */
#include "Information.h"

#include "ClassStandardFnc.h"
#include "InstallationSettings.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioSvgPicture.h"
#include "KioTr.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kio::ui::Tr;

// The replacement lives in a function-local static, so it is created on first use and shared by
// all dialogs of the process. While it is empty, addresses go to the browser.
std::function<void(const QUrl&)>& OpenUrlHook() {
    static std::function<void(const QUrl&)> hook;
    return hook;
}

void OpenUrl(const QUrl& url) {
    // Only web addresses go to the browser.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    // The replacement is called only after the check above, so it receives just the addresses that
    // the browser would get. The error message belongs to the browser path alone and appears when
    // Qt reports that the address could not be opened.
    if (OpenUrlHook())
        OpenUrlHook()(url);
    else if (!QDesktopServices::openUrl(url))
        kio::ui::ShowErrorMessage(QApplication::activeWindow(),
                                  Tr("ErrorOpenAddress", {url.toDisplayString()}));
}

QLabel* NewLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

} // namespace

void TInformationForm::SetOpenUrlForTesting(std::function<void(const QUrl&)> open) {
    // The setting lasts until the next call; passing an empty function brings the browser back.
    OpenUrlHook() = std::move(open);
}

QUrl TInformationForm::MakerUrl() {
    // The language is looked up on each call, so the page follows a language change without the
    // dialog being built again.
    return QUrl(TInstallationSettings::Instance().MakerWebUrl(Tr("LShortCut")));
}

QUrl TInformationForm::CoderUrl() { return QUrl(TInstallationSettings::Instance().CoderWebUrl()); }

TInformationForm::TInformationForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InformationForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    ImgInfoVelstra = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kLogoMaker), this);
    ImgInfoVelstra->setObjectName(QStringLiteral("ImgInfoVelstra"));
    ImgInfoVelstra->setFixedSize(200, 46);
    // The coding firm has no logo of its own in the artwork; the product mark stands in its place.
    ImgInfoCoder = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kLogoProduct), this);
    ImgInfoCoder->setObjectName(QStringLiteral("ImgInfoCoder"));
    ImgInfoCoder->setFixedSize(120, 46);
    LblInfoVelstraDescription = NewLabel("LblInfoVelstraDescription", this);
    LblInfoVelstraWebsite = NewLabel("LblInfoVelstraWebsite", this);
    LblInfoCoderDescription = NewLabel("LblInfoCoderDescription", this);
    LblInfoCoderWebsite = NewLabel("LblInfoCoderWebsite", this);
    LblInfoReleaseVersion = NewLabel("LblInfoReleaseVersion", this);
    LblInfoReleaseDate = NewLabel("LblInfoReleaseDate", this);
    LblReleaseVersion = NewLabel("LblReleaseVersion", this);
    LblReleaseDate = NewLabel("LblReleaseDate", this);
    for (QLabel* link : {LblInfoVelstraWebsite, LblInfoCoderWebsite}) {
        link->setStyleSheet(QStringLiteral("color: #1a55c4; text-decoration: underline;"));
        link->setCursor(Qt::PointingHandCursor);
    }
    for (QLabel* value : {LblReleaseVersion, LblReleaseDate})
        value->setStyleSheet(QStringLiteral("color: #8b4513; font-weight: bold;"));
    // Six labels are watched: the two web addresses and the four release labels. eventFilter()
    // tells only the maker's address apart from the rest, so a label added here would open the
    // coding firm's page unless it gets its own branch there.
    for (QLabel* l : {LblInfoVelstraWebsite, LblInfoCoderWebsite, LblInfoReleaseVersion, LblInfoReleaseDate,
                      LblReleaseVersion, LblReleaseDate})
        l->installEventFilter(this);
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    connect(BtOK, &QPushButton::clicked, this, &TInformationForm::OnClickOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(10);
    layout->addWidget(ImgInfoVelstra);
    layout->addWidget(LblInfoVelstraDescription);
    layout->addWidget(LblInfoVelstraWebsite);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(6);
    layout->addWidget(line);
    layout->addWidget(ImgInfoCoder);
    layout->addWidget(LblInfoCoderDescription);
    layout->addWidget(LblInfoCoderWebsite);
    auto* release = new QGridLayout;
    release->addWidget(LblInfoReleaseVersion, 0, 0);
    release->addWidget(LblReleaseVersion, 0, 1);
    release->addWidget(LblInfoReleaseDate, 1, 0);
    release->addWidget(LblReleaseDate, 1, 1);
    release->setColumnStretch(1, 1);
    layout->addSpacing(6);
    layout->addLayout(release);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    // Needs all labels and the button to exist. Version and date are set once afterwards because
    // they do not depend on the language.
    TranslationToFormObjects();
    LblReleaseVersion->setText(QString::fromLatin1(kio::Version));
    LblReleaseDate->setText(QString::fromLatin1(kio::ReleaseDate));
}

void TInformationForm::TranslationToFormObjects() {
    setWindowTitle(Tr("InformationForm"));
    LblInfoVelstraDescription->setText(
        kio::ui::DisplayText(Tr("LblInfoVelstraDescription") + Tr("LblInfoVelstraDescription2")));
    // This text comes from the translations, whereas the click opens MakerUrl() from the settings,
    // so changing one does not change the other. The coding firm's label below is derived from its
    // actual address.
    LblInfoVelstraWebsite->setText(Tr("LblInfoVelstraWebsite"));
    LblInfoCoderDescription->setText(kio::ui::DisplayText(Tr("LblInfoCoderDescription")));
    // The coding firm's address as shown text: host and path without the scheme.
    QString coder = CoderUrl().toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    // Removing the scheme leaves the two slashes in front of the host, so "//host/path" becomes
    // "host/path".
    if (coder.startsWith(QLatin1String("//")))
        coder.remove(0, 2);
    // Takes off any slash still at the end, so that "//host/", already cut to "host/" above, is
    // shown as "host". An empty text ends the loop at once.
    while (coder.endsWith(QLatin1Char('/')))
        coder.chop(1);
    LblInfoCoderWebsite->setText(coder);
    LblInfoReleaseVersion->setText(Tr("LblInfoReleaseVersion"));
    LblInfoReleaseDate->setText(Tr("LblInfoReleaseDate"));
    BtOK->setText(Tr("BtOK"));
}

void TInformationForm::OnClickWebVelstra() { OpenUrl(MakerUrl()); }

void TInformationForm::OnClickWebCoder() { OpenUrl(CoderUrl()); }

bool TInformationForm::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast to QMouseEvent is valid only for a mouse event.
    // Reacting to the release means that other buttons and the press itself take the normal path
    // below.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LblInfoVelstraWebsite)
            OnClickWebVelstra();
        else
            OnClickWebCoder();
        // The release counts as handled and does not reach the label; all other events go on to
        // the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
