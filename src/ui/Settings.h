#pragma once

// The settings dialog. Locked it offers one view option (input panels shown expanded); unlocked
// with the administrator password (Ctrl+J) it shows the material strengths, bearing dimensions,
// the Z-line and the adjusting-screw and weld-seam lengths of the current member. It stores nothing
// on disk: the values travel with the member's design case.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ClassKio.h"
#include "KioSettings.h"
#include "TabOrderDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TKioCheckBox;
class TKioRadioButton;

class TSettingsForm : public TTabOrderDialog {
    Q_OBJECT
public:
    static constexpr int MaxTabOrder = 34;

    explicit TSettingsForm(QWidget* parent = nullptr);
    ~TSettingsForm() override;

    void SetSettings(const TKIOSettings& settings);
    TKIOSettings GetSetttings() const { return FSettings; }
    void SetDefaultSettings(const TKIOSettings& settings);
    TKIOSettings GetDefaultSetttings() const { return FDefaultSettings; }
    void TranslationToFormObjects();

    // Checks every edit; marks the invalid ones. With a message, reports them in an error message box.
    bool Validate(bool showMessage);
    // The message for the current edits (empty when all are valid).
    QString ValidationMessage() const;
    // Asks for the administrator password (masked); a correct one unlocks, a wrong one is ignored.
    void OnUnlockRequested();
    // Unlocks when `typed` is the administrator password of the installation settings.
    bool TryUnlock(const QString& typed);
    bool IsAdminPartShown() const;

    void OnClickOK();
    void OnClickCancel();
    void OnClickStandardValue();

    // Tests: the answer of the password box (nullopt: cancelled) instead of asking.
    using TPasswordPrompt = std::function<std::optional<QString>()>;
    static void SetPasswordPromptForTesting(TPasswordPrompt prompt);

signals:
    // After OK or an unlock: the main window takes the new state.
    void SettingsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TEditEntry;
    void FillControls(const TKIOSettings& record);
    void TakeControls();
    void UpdateOverhangs();
    void ShowAdminPart(bool shown);
    void CenterOnOwner();
    QLineEdit* NewEdit(const QString& name, int decimals, double lowerLimit, bool allowDecimals);
    QString CollectErrors(bool mark);

    TKIOSettings FSettings;
    TKIOSettings FDefaultSettings;
    bool FIsPressedStandardValue = false;
    bool FWasPasswordSet = false;
    int FLastClicked = 0;
    std::unique_ptr<TKio> FDefaultKio; // model heights for the overhangs

    TKioCheckBox* ChBoxExpander = nullptr;
    TKioRadioButton* RadioBtZLCustomBuild = nullptr;
    TKioRadioButton* RadioBtZLStandard = nullptr;
    QLabel* LblView = nullptr;
    QFrame* LineAdminSettings = nullptr;
    QWidget* PanelAdminSettings = nullptr;
    QLineEdit *EditYSConcreteSteel = nullptr, *EditYSSteel = nullptr, *EditYSCastSteel = nullptr,
              *EditYSSteelWeldedJoints = nullptr, *EditYSRedf_ybk = nullptr, *EditYSF_ytk = nullptr,
              *EditTSSteel = nullptr, *EditTSCastSteel = nullptr, *EditFTBThrustBearingToFontEdge = nullptr,
              *EditRTBL_l = nullptr, *EditZLBacklash = nullptr, *EditF_t_ = nullptr;
    std::array<QLineEdit*, 8> EditTRASkioL{};
    std::array<QLineEdit*, 8> EditTRASkioUe{};
    std::array<QLineEdit*, 8> EditWas{};
    std::array<QLabel*, 8> LblTRASkio{};
    std::array<QLabel*, 8> LblTRASkioSym{};
    std::array<QLabel*, 8> LblWas{};
    std::array<QLabel*, 8> LblWasSym{};
    QPushButton *BtStandardValue = nullptr, *BtOK = nullptr, *BtCancel = nullptr;
};
