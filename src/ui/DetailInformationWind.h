#pragma once

// The simplified velocity-pressure table with its column headings and region names placed on the
// picture, in the current language.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class TKioSvgPicture;

class TDetailInformationWindForm : public QDialog {
    Q_OBJECT
public:
    explicit TDetailInformationWindForm(QWidget* parent = nullptr);

    void TranslationToFormObjects();
    void OnClickOK() { accept(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceLabels();

    TKioSvgPicture* ImgWindPressureTable;
    QLabel *LblWindZone, *LblWindPressureAndHeight;
    // Region cells top to bottom: Inland, Inland2, CoastAndIslandBalticSea, Inland3,
    // CoastAndIslandBalticSea2, Inland4, CoastAndIslandBalticSeaAndCoastNorthSea, IslandNorthSea.
    std::array<QLabel*, 8> FRegionLabels{};
    QPushButton* BtOK;
};
