#pragma once

// The façade panel's inputs: height, length, thickness, anchor distance, eccentricity, distance to the
// slab and the panel's concrete; and the slab panel: its concrete, anchoring base and thickness.

#include "InputPanel.h"

class QComboBox;
class QToolButton;

namespace kio::ui {

class TWallPanel : public TInputPanel {
    Q_OBJECT
public:
    explicit TWallPanel(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ResetMissingMarks() override;
    QList<QWidget*> FocusChain() const override;

private:
    void CheckWallGap();

    TInputField *FHeight = nullptr, *FLength = nullptr, *FThickness = nullptr, *FGap = nullptr,
                *FMiddleX = nullptr, *FGapE = nullptr;
    QComboBox* CBoxWallParapetConcreteQuality = nullptr;
};

class TCeilingPanel : public TInputPanel {
    Q_OBJECT
public:
    explicit TCeilingPanel(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    QList<QWidget*> FocusChain() const override;
    void ApplyLanguage() override;

signals:
    void DetailRequested();

private:
    QToolButton* BtDetailInfoGabReinforcement = nullptr;
    QComboBox *CBoxCeilingWallCeilingTileConcreteQuality = nullptr, *CBoxCeilingWallAnchoringBase = nullptr;
    TInputField* FThickness = nullptr;
};

// Index of a concrete class (N/mm²) in a list of classes, or -1 when the list does not hold it: the box
// then shows nothing and the stored strength stays.
int ConcreteClassIndex(const int* classes, int count, double fck);

} // namespace kio::ui
