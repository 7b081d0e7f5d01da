/*
 * Runs a fade animation and a single-shot timer side by side, both started by the same call. The
 * animation changes only the opacity effect on the picture, while the timer shows the main window
 * and closes the splash. Neither waits for the other, so their lengths must agree: 1000 ms in,
 * 3000 ms pause and 1000 ms out fill the timer's 5000 ms.
 */
#include "SplashScreen.h"

#include "KioArtwork.h"
#include "KioSvgPicture.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

TSplashScreenForm::TSplashScreenForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ImgSplashScreen(new TKioSvgPicture(QString::fromLatin1(kio::artwork::kSplash), this)),
      FOpacity(new QGraphicsOpacityEffect(this)) {
    setObjectName(QStringLiteral("SplashScreenForm"));
    setAttribute(Qt::WA_TranslucentBackground);
    ImgSplashScreen->setObjectName(QStringLiteral("ImgSplashScreen"));
    FOpacity->setOpacity(0.0);
    ImgSplashScreen->setGraphicsEffect(FOpacity);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ImgSplashScreen);
    resize(796, 596);
    TimerSplashScreen.setObjectName(QStringLiteral("TimerSplashScreen"));
    TimerSplashScreen.setInterval(DisplayTime);
    TimerSplashScreen.setSingleShot(true);
    connect(&TimerSplashScreen, &QTimer::timeout, this, &TSplashScreenForm::OnSplashScreenTimer);
}

double TSplashScreenForm::PictureOpacity() const { return FOpacity->opacity(); }

void TSplashScreenForm::ShowSplash(QWidget* mainWindow) {
    FMainWindow = mainWindow;
    // The constructor has already set the size, so rect() is usable before the first show: 796 x
    // 596 gives the centre (397, 297).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FOpacity->setOpacity(0.0);
    auto* fade = new QSequentialAnimationGroup(this);
    auto* fadeIn = new QPropertyAnimation(FOpacity, "opacity", fade);
    fadeIn->setDuration(FadeTime);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fade->addAnimation(fadeIn);
    fade->addPause(FadeOutDelay);
    auto* fadeOut = new QPropertyAnimation(FOpacity, "opacity", fade);
    fadeOut->setDuration(FadeTime);
    fadeOut->setStartValue(1.0);
    fadeOut->setEndValue(0.0);
    fade->addAnimation(fadeOut);
    // The group owns its animations, so deleting it when it stops frees them too.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    show();
    TimerSplashScreen.start();
}

void TSplashScreenForm::OnSplashScreenTimer() {
    TimerSplashScreen.stop();
    // The QPointer turns null if the main window was destroyed meanwhile; then only the splash
    // closes.
    if (FMainWindow)
        FMainWindow->show();
    close();
}
