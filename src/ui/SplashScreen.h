#pragma once

// The splash window of the start: the splash picture fades in over one second, stays, and fades out;
// after five seconds the main window appears and the splash closes.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class TKioSvgPicture;

class TSplashScreenForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int DisplayTime = 5000;  // ms
    static constexpr int FadeTime = 1000;     // ms
    static constexpr int FadeOutDelay = 3000; // ms after the fade-in

    explicit TSplashScreenForm(QWidget* parent = nullptr);

    // Shows the splash; `mainWindow` is shown when the time is over.
    void ShowSplash(QWidget* mainWindow);
    void OnSplashScreenTimer();
    QTimer* Timer() { return &TimerSplashScreen; }
    double PictureOpacity() const;

private:
    TKioSvgPicture* ImgSplashScreen;
    QGraphicsOpacityEffect* FOpacity;
    QTimer TimerSplashScreen;
    QPointer<QWidget> FMainWindow;
};
