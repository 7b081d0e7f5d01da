#pragma once

// The two wind pages of the loads panel. The guided page derives the peak velocity pressure from the
// building height, wind zone and region (or takes it as given) and holds the freestanding and
// building inputs of the pressure coefficients; the direct page takes the wind suction and pressure as
// area loads. The switch to the guided page is created hidden: the program turns it on only to show a
// case whose wind is derived from the pressure.

#include "InputPanel.h"

#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QToolButton;
class TKioCheckBox;
class TKioIDListBoxItem;
class TKioRadioButton;

namespace kio::ui {

class TGuidedWindPage : public TInputPanel {
    Q_OBJECT
public:
    explicit TGuidedWindPage(const TPanelContext& context);
    ~TGuidedWindPage() override;

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    // The freestanding or building inputs, whichever path of the wind is taken.
    void CheckComplete(panel::TCompleteness& report) const override;
    // The peak velocity pressure when the wind is derived from it: given, or the three boxes chosen.
    void CheckPressureComplete(panel::TCompleteness& report) const;
    void ResetMissingMarks() override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;

    TKioCheckBox* InternationalBox() const { return ChBoxWindInternationalValues; }
    // The pressure of the table for the three boxes, or the field emptied when one is not chosen.
    void UpdateWindPressure();

signals:
    void TableRequested();
    void ZoneMapRequested();

private:
    void FillRegionBox();
    void OnChangeIdentifyKIOQp(QComboBox* sender);
    void OnClickWorkloadDetachedGroup();
    void OnChangeWorkloadDetachedUnknownValues();
    void OnChangeWorkloadNotDetachedUnknownValues();
    void TranslateRegionBox();

    QGroupBox* GBoxWindLoad = nullptr;
    TKioCheckBox* ChBoxWindInternationalValues = nullptr;
    QComboBox *CBoxWorkloadWindBuildingHeight = nullptr, *CBoxWorkloadWindZone = nullptr,
              *CBoxWorkloadWindRegion = nullptr, *CBoxWorkloadBuildingArea = nullptr;
    QLabel *LblWorkloadWindBuildingHeight = nullptr, *LblWorkloadWindZone = nullptr,
           *LblWorkloadWindRegion = nullptr, *LblWorkloadBuildingArea = nullptr;
    QToolButton *BtDetailInfoWind = nullptr, *BtDetailInfoWindZone = nullptr;
    TInputField* FPressure = nullptr;
    QWidget *GroupBoxWorkloadDetached = nullptr, *PanelNotDetached = nullptr;
    TKioRadioButton *RadioBtWorkloadDetached = nullptr, *RadioBtWorkloadNotDetached = nullptr;
    TKioCheckBox *ChBoxWorkloadDetachedUnknownValues = nullptr,
                 *ChBoxWorkloadNotDetachedUnknownValues = nullptr;
    TInputField *FDistanceWall = nullptr, *FHeightWall = nullptr, *FHeightAboveGround = nullptr;
    TInputField *FBuildingHeight = nullptr, *FBuildingDepth = nullptr;
    // "please select" and the five regions, owned here; the region box shows copies.
    std::vector<std::unique_ptr<TKioIDListBoxItem>> FRegionItems;
};

class TDirectWindPage : public TInputPanel {
    Q_OBJECT
public:
    explicit TDirectWindPage(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;

    TKioCheckBox* GermanyBox() const { return ChBoxWindInGermanyValues; }

private:
    TKioCheckBox* ChBoxWindInGermanyValues = nullptr;
    TInputField *FSuction = nullptr, *FPressure = nullptr;
};

} // namespace kio::ui
