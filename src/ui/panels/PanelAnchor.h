#pragma once

// The anchor panel: size (automatic, KIO - 1 .. 8, the special anchor while unlocked) with the 34
// dimensions of the special anchor, length (automatic or entered) with the entered length, version and
// modality.

#include "InputPanel.h"

#include <array>

class QComboBox;
class TKioRadioButton;

namespace kio::ui {

class TAnchorPanel : public TInputPanel {
    Q_OBJECT
public:
    static constexpr int SpecialSizeFieldCount = 34;
    // Size box: item 0 automatic, 1..8 the standard sizes, 9 the special anchor (unlocked only).
    static constexpr int NonStandardSizeItem = 9;

    explicit TAnchorPanel(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ResetMissingMarks() override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;

    // Adds the special anchor's size item while the settings are unlocked, removes it while locked;
    // a member shown with the special anchor then becomes automatic.
    void UpdateNonStandardSizeItem(TKio* shown);
    // The special-size and special-length panels follow the two boxes.
    void UpdateAnchorPanels();
    bool IsAttika() const;

signals:
    // The version changed: the pictures follow it.
    void VersionChanged();

private:
    int SizeItemFor(const TKio& kio) const;
    int LengthItemFor(const TKio& kio, int sizeItem) const;
    bool NeedsSpecialLength() const;
    void OnChangeAnchorSpecialLength(QLineEdit* edit);

    QComboBox* CBoxAnchorSize = nullptr;
    QWidget* PanelAnchorSpecialSize = nullptr;
    QLabel* LblAnchorSpecialSize = nullptr;
    std::array<TInputField*, SpecialSizeFieldCount> FSpecial{};
    QComboBox* CBoxAnchorLength = nullptr;
    QWidget* PanelAnchorSpecialLength = nullptr;
    TInputField* FSpecialLength = nullptr;
    QComboBox* CBoxAnchorVersion = nullptr;
    QLabel* LblAnchorVersion = nullptr;
    TKioRadioButton *RadioBtAnchorModalityNotAdjustable = nullptr, *RadioBtAnchorModalityAdjustable = nullptr;
};

} // namespace kio::ui
