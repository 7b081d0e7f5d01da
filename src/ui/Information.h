#pragma once

// The information dialog: the maker and the coding firm with their web addresses, the program
// version and its release date.

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class TKioSvgPicture;

class TInformationForm : public QDialog {
    Q_OBJECT
public:
    explicit TInformationForm(QWidget* parent = nullptr);

    void TranslationToFormObjects();
    void OnClickWebVelstra();
    void OnClickWebCoder();
    void OnClickOK() { accept(); }

    // The maker's web page in the current language and the coding firm's page (installation settings).
    static QUrl MakerUrl();
    static QUrl CoderUrl();
    // Tests: receives the addresses instead of the browser.
    static void SetOpenUrlForTesting(std::function<void(const QUrl&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKioSvgPicture *ImgInfoVelstra, *ImgInfoCoder;
    QLabel *LblInfoVelstraDescription, *LblInfoVelstraWebsite, *LblInfoCoderDescription, *LblInfoCoderWebsite;
    QLabel *LblInfoReleaseVersion, *LblInfoReleaseDate, *LblReleaseVersion, *LblReleaseDate;
    QPushButton* BtOK;
};
