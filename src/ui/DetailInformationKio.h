#pragma once

// Pictures that explain an input of the slab and fastener panels: the gap reinforcement, the anchor
// channel with T-bolt and the dowel, each with a topic, a description and a caption.

#include <QDialog>

class QLabel;
class QPushButton;
class TKioSvgPicture;

class TDetailInformationKioForm : public QDialog {
    Q_OBJECT
public:
    enum class TDetail { GapReinforcement, SpecialScrew, Dowel };

    explicit TDetailInformationKioForm(QWidget* parent = nullptr);

    void HideAllDetails();
    // Fills the dialog for one picture without showing it.
    void PrepareDetail(TDetail detail);
    void ShowDetailInfoGapReinforcement();
    void ShowDetailInfoSpecialScrew();
    void ShowDetailInfoDowel();
    void OnClickOK() { accept(); }

private:
    void ShowDetail(TDetail detail);

    TKioSvgPicture *ImgGapReinforcement, *ImgSpecialScrew, *ImgDowel;
    QLabel *LblTopic, *LblDescription, *LblImgDescription;
    QPushButton* BtOK;
};
