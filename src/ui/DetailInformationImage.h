#pragma once

// The wind-zone map of Germany in the current language.

#include <QDialog>

class QPushButton;
class TKioSvgPicture;

class TDetailInformationImageForm : public QDialog {
    Q_OBJECT
public:
    explicit TDetailInformationImageForm(QWidget* parent = nullptr);

    // Fills picture, button and caption in the current language without showing.
    void PrepareWindZone();
    void ShowDetailInfoWindZone();
    void OnClickOK() { accept(); }

private:
    TKioSvgPicture* ImgWindZone;
    QPushButton* BtOK;
};
