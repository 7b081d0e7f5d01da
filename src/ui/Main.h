#pragma once

// The main window: the side menu with the inputs of the selected construction member in collapsible
// panels, the drawing area with the picture that belongs to the field being edited, and the head
// menu. Every input is written into the selected member's design case as soon as it changes
// (ReadDesignCase) and filled from it when a member is shown (ShowDesignCase). The commands of the
// head menu (files, calculation, print-outs, links, language) act on the open project.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClassKioProject.h"
#include "ClassKioRadioButton.h"
#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioProjectSettings.h"
#include "KioSettings.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"

class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTemporaryDir;
class QUrl;
class QVBoxLayout;
class TExpander;
class TKioCheckBox;
class TKioIDListBoxItem;
class TKioProjectListBoxItem;
class TKioSvgPicture;
class TKioResultForm;
class TUpdaterForm;
class TQuorixFrxPrintPreviewForm;
struct TKioPdfExport;
namespace kio::print {
class TKioPrintOuts;
}
namespace kio::report {
class TReport;
struct TDocumentInfo;
} // namespace kio::report

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int SpecialSizeFieldCount = 34;
    static constexpr int MaxTabOrder = 113;
    // Size box: item 0 automatic, 1..8 the standard sizes, 9 the special anchor (unlocked only).
    static constexpr int NonStandardSizeItem = 9;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;
    // Every showing by the program starts a new project; the first one goes through the splash.
    void setVisible(bool visible) override;

    // --- Dialogs, created after the main window (start-up order) --------------------------------
    void SetSettingsForm(TSettingsForm* form);
    void SetProjectSettingsForm(TKioProjectSettingsForm* form);
    void SetInformationForm(TInformationForm* form);
    void SetDetailInformationForms(TDetailInformationKioForm* kio, TDetailInformationWindForm* wind,
                                   TDetailInformationImageForm* image);
    void SetMessageBox(TMessageBox* box);
    void SetResultForm(TKioResultForm* form);
    void SetUpdaterForm(TUpdaterForm* form);
    void SetPrintPreviewForm(TQuorixFrxPrintPreviewForm* form);
    // The first showing hides the window behind the splash; nullptr shows it at once.
    void SetSplashScreen(TSplashScreenForm* splash);
    TSettingsForm* SettingsForm() const { return FSettingsForm; }
    TMessageBox* MessageBox() const { return FMessageBox; }
    // The dialog given by the program, or one of the window's own made on first use.
    TKioResultForm* ResultForm();
    TUpdaterForm* UpdaterForm();
    TQuorixFrxPrintPreviewForm* PrintPreviewForm();

    // --- Hooks for the dialogs of the platform, so that tests answer instead of a user ----------
    // A file name for the open or save dialog ("" cancels); `suggested` is a path, `filter` in Qt form.
    using TFileDialog = std::function<QString(const QString& suggested, const QString& filter)>;
    // Runs a modal dialog and returns its result.
    using TModalRunner = std::function<int(QDialog& dialog)>;
    // Hands a file or web address to the desktop.
    using TUrlOpener = std::function<bool(const QUrl& url)>;
    void SetOpenFileDialog(TFileDialog dialog) { FOpenFileDialog = std::move(dialog); }
    void SetSaveFileDialog(TFileDialog dialog) { FSaveFileDialog = std::move(dialog); }
    void SetModalRunner(TModalRunner runner) { FModalRunner = std::move(runner); }
    void SetUrlOpener(TUrlOpener opener) { FUrlOpener = std::move(opener); }

    // --- Project and members --------------------------------------------------------------------
    // A new project: today, the default names, the user's name as reviser and one member.
    void NewProject();
    // Takes the project over and shows its members; the last member is selected.
    void ShowProject(std::unique_ptr<TKioProject> project);
    TKioProject* Project() const { return FKioProject.get(); }
    int SelectedComponentIndex() const { return FSelectedKioComponentIndex; }
    // The selected member's design case, or nullptr when none is selected.
    TKio* SelectedDesignCase() const;
    // Stores the form into the selected member and shows member `index`.
    void SelectComponent(int index);
    // Appends a list row for the member and selects it.
    void AddMemberListItem(const TKioComponent& component);
    // Re-displays the project name and every row's position and quantity.
    void RefreshProjectInfo();
    // Rows of the member list rebuilt from the project, keeping the selection.
    void RebuildMemberList();
    bool IsChangeForSave() const { return FIsChangeForSave; }
    void SetChangeForSave(bool changed) { FIsChangeForSave = changed; }

    // --- Files ------------------------------------------------------------------------------------
    // True when the project may be replaced: no unsaved changes, or the save question answered with
    // No, or with Yes and the project saved.
    bool AskSaveChanges();
    // Saves to the known file (otherwise as SaveProjectAs); false when nothing was written.
    bool SaveProject();
    bool SaveProjectAs();
    // Opens a project file after the save question; without a name the open dialog asks for one.
    void OpenProject(const QString& fileName = {});
    QString FileName() const { return FFilename; }
    // A project named on the command line: opened once the window is shown.
    void SetStartupProjectFile(const QString& fileName) { FStartupProjectFile = fileName; }

    // --- Calculation and result -------------------------------------------------------------------
    void CalculateSelectedMember();
    // Shows the result overview modally for the selected member and takes the choice made there.
    void ShowResultOverview();
    // Result panel: white without a current result, green or red with the chosen anchor.
    void ShowResultPanel();

    // --- Design notes -----------------------------------------------------------------------------
    // Writes the notes of the current language to a file of the window's temporary folder; the path,
    // or "" when it could not be written.
    QString WriteDesignNotes();

    // --- Binding of the inputs --------------------------------------------------------------------
    void ShowDesignCase();
    void ShowSpecialAnchor();
    // Writes every input into the selected member's design case; nothing without a selection.
    void ReadDesignCase();
    // True (after ReadDesignCase) when every required input is given; otherwise marks the missing
    // ones and, with showMessage, reports them in an error message.
    bool CheckFormComplete(bool showMessage);
    // The text CheckFormComplete shows, for the current marks.
    QString MissingInputsMessage() const;
    void ResetMissingMarks();
    void UpdateWindPressure();
    void PushDesignValuesToSettings(const TKio& kio, bool asDefaults);
    void UpdateNonStandardSizeItem();
    bool IsSettingsUnlocked() const;

    // --- Picture tabs ---------------------------------------------------------------------------
    // na "N" or "A" (Normal, Attika), gl "G" or "L" (geometry, loads).
    void SetViewMode(const QString& na, const QString& gl);
    void SetViewModeGeo();
    void SetViewModeLoads();
    QString ViewVersion() const { return FViewNa; }
    QString ViewKind() const { return FViewGl; }

    // --- Texts ----------------------------------------------------------------------------------
    // Writes every text of the window and of the dialogs that exist.
    void ApplyLanguage();
    void ChangeLanguage(bool english);

    // --- Keyboard -------------------------------------------------------------------------------
    void DoTabHandlingXE(QWidget* comp, int tabOrder, int maxTabOrder);
    void AssignTabNumbers();

    // --- Expanders ------------------------------------------------------------------------------
    void SetAllExpanded(bool expanded);
    // What the window does when it becomes active again (also after the settings dialog).
    void OnActivateForm();
    bool IsExpanderExpanded() const { return FIsExpanderExpanded; }

    // Accepts a drag of exactly one file whose name ends with ".kio".
    static bool IsAcceptableDrop(const QMimeData* data);
    // Position proposed for a new member after the project's last member (see the naming rules).
    static std::string NewMemberPosition(const TKioProject* project, const std::string& defaultPosition);

public slots:
    // --- Commands of the head menu and the project panel (hooks for the workflow) ---------------
    void OnClickMenuNew();
    void OnClickMenuOpen();
    void OnClickMenuSave();
    void OnClickMenuSaveAs();
    void OnClickCalculateKIO();
    void OnClickShowResult();
    void MItemHeadPrintShortClick();
    void MItemHeadPrintFullClick();
    void MItemHeadPrintPartsListClick();
    void MItemHeadPrintTenderTextClick();
    void OnClickDocShow();
    void OnClickBimSave();
    void OnClickMenuWeb();
    void OnClickMenuOption();
    void OnClickMenuUpdate();
    void OnClickMenuInformation();
    void OnClickShowKioProjectSettings();
    void OnClickNewProjectComponent();
    void OnClickDeleteProjectComponent();
    void OnClickGToolSave();
    void OnClickDetailInfoGabReinforcement();
    void OnClickDetailInfoSpecialScrew();
    void OnClickDetailInfoDowel();
    void OnClickDetailInfoWind();
    void OnClickDetailInfoWindZone();
    // A project file dropped on the window.
    void OpenProjectFile(const QString& fileName);
    void OnChangeValue();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TMainFormTestAccess;

    // Construction, by area.
    void CreateHead();
    QWidget* CreateDrawArea();
    QWidget* CreateSideMenu();
    QWidget* CreateProjectPanel();
    QWidget* CreateAnchorPanel();
    QWidget* CreateWallPanel();
    QWidget* CreateCeilingPanel();
    QWidget* CreateFixturesPanel();
    QWidget* CreateWorkloadPanel();
    QWidget* CreateResultPanel();
    void CreateRuntimeControls();
    void BindInputs();

    // Widgets that the layout helpers create.
    QLabel* NewLabel(const QString& name, QWidget* parent, const char* key = nullptr);
    QLabel* NewSymbol(const QString& name, const QString& richText, QWidget* parent);
    QLabel* NewUnit(const QString& name, const QString& text, QWidget* parent);
    QLineEdit* NewEdit(const QString& name, QWidget* parent);
    QComboBox* NewCombo(const QString& name, QWidget* parent);
    QToolButton* NewInfoButton(const QString& name, QWidget* parent);

    // End-of-edit rules.
    void BindNumeric(QLineEdit* edit, bool noFloatNumbers, void (TMainForm::*rule)(QLineEdit*));
    void OnChangeNumValidationMinValueForK(QLineEdit* edit);
    void OnChangeNumValidationMinValueForM(QLineEdit* edit);
    void OnChangeNumValidationMinValueForMMNegative(QLineEdit* edit);
    void OnChangeNumValidationMinValueForMM(QLineEdit* edit);
    void OnChangeNumValidationMinValueForTwoDP(QLineEdit* edit);
    void OnChangeWallHeight(QLineEdit* edit);
    void OnChangeWallLength(QLineEdit* edit);
    void OnChangeWallWeight(QLineEdit* edit);
    void OnChangeWallGap(QLineEdit* edit);
    void OnChangeWallGapE(QLineEdit* edit);
    void OnChangeAnchorT(QLineEdit* edit);
    void OnChangeAnchorSpecialLength(QLineEdit* edit);
    void CheckWallGap();

    // Box and button reactions.
    void OnChangeAnchorSize();
    void OnChangeAnchorLength();
    void OnChangeAnchorVersion();
    void OnChangeIdentifyKIOQp(QComboBox* sender);
    void FillRegionBox();
    void OnClickWorkloadDetachedGroup();
    void OnChangeWorkloadDetachedUnknownValues();
    void OnChangeWorkloadNotDetachedUnknownValues();
    void OnChangeWindInternational();
    void OnChangeWindInGermany();
    void UpdateAnchorPanels();
    void OnEnterWallInput(QWidget* control);
    void OnEnterLoadInput();
    void OnClickProjectComponentItem();
    void ApplyMemberEdits();
    void TranslateRegionBox();
    void SwapDefaultNames();
    // Commands.
    int RunModal(QDialog& dialog);
    bool OpenUrl(const QUrl& url);
    bool OpenWebAddress(const QString& address);
    bool WriteProject(const QString& fileName);
    void PrintMember(bool full);
    void ShowPrintPreview(kio::report::TReport& report, const kio::report::TDocumentInfo& info);
    void ShowResultOverview(bool preselect);
    void TranslatePrintPreview();
    QString Tr(const char* key) const;
    QString Tr(const std::string& key) const;

    // Project state.
    std::unique_ptr<TKioProject> FKioProject;
    int FSelectedKioComponentIndex = -1;
    bool FIsChangeForSave = false;
    bool FIsLanguageChange = false;
    bool FIsExpanderExpanded = true;
    int FOnShowCount = 0;
    int LastEditFocusAllSelect = 0;
    // True while the window fills its own controls: changes then reach no design case.
    int FFilling = 0;
    bool FApplyingMemberEdits = false;
    QString FViewNa = QStringLiteral("N");
    QString FViewGl = QStringLiteral("G");
    QString FFilename;
    QString FStartupProjectFile;
    std::unique_ptr<kio::print::TKioPrintOuts> FPrintOuts;
    std::unique_ptr<TKioPdfExport> FPDFExport;
    std::unique_ptr<QTemporaryDir> FNotesDir;
    TFileDialog FOpenFileDialog;
    TFileDialog FSaveFileDialog;
    TModalRunner FModalRunner;
    TUrlOpener FUrlOpener;

    // Dialogs (not owned).
    QPointer<TSettingsForm> FSettingsForm;
    QPointer<TKioProjectSettingsForm> FProjectSettingsForm;
    QPointer<TInformationForm> FInformationForm;
    QPointer<TDetailInformationKioForm> FDetailKioForm;
    QPointer<TDetailInformationWindForm> FDetailWindForm;
    QPointer<TDetailInformationImageForm> FDetailImageForm;
    QPointer<TMessageBox> FMessageBox;
    QPointer<TSplashScreenForm> FSplashScreen;
    QPointer<TKioResultForm> FResultForm;
    QPointer<TUpdaterForm> FUpdaterForm;
    QPointer<TQuorixFrxPrintPreviewForm> FPrintPreviewForm;

    // Head.
    TKioSvgPicture* ImgVelstra = nullptr;
    QToolBar* MBarHead = nullptr;
    QAction *MItemHeadNew = nullptr, *MItemHeadOpen = nullptr, *MItemHeadSave = nullptr,
            *MItemHeadSaveAs = nullptr;
    QAction *MItemHeadCalculate = nullptr, *MItemHeadPrint = nullptr, *MItemHeadPrintShort = nullptr,
            *MItemHeadPrintFull = nullptr;
    QAction *MItemHeadPrintDocs = nullptr, *MItemHeadPrintTenderText = nullptr,
            *MItemHeadPrintPartsList = nullptr;
    QAction *MItemHeadDocs = nullptr, *MItemHeadBim = nullptr, *MItemHeadOptions = nullptr,
            *MItemHeadUpdate = nullptr;
    QAction *MItemHeadInfos = nullptr, *MItemHeadLanguage = nullptr, *MItemHeadLanguageGerman = nullptr,
            *MItemHeadLanguageEnglish = nullptr, *MItemHeadWeb = nullptr;

    // Drawing area.
    QWidget* PanelDragDrop = nullptr;
    QWidget* PanelDrawArea = nullptr;
    QTabWidget* TabControlDrawArea = nullptr;
    QWidget *TabSideViewAtticaLoads = nullptr, *TabSideViewAtticaGeo = nullptr,
            *TabSideViewNormalGeo = nullptr, *TabPlanViewGeo = nullptr, *TabSideViewNormalLoads = nullptr,
            *TabPlanViewLoads = nullptr;
    QToolButton* BtGToolsSaveImage = nullptr;
    QLineEdit *EditDrawAreaProject = nullptr, *EditDrawAreaComponent = nullptr,
              *EditDrawAreaPosition = nullptr;
    QLabel *LblDrawAreaProject = nullptr, *LblDrawAreaComponent = nullptr, *LblDrawAreaPosition = nullptr;

    // Side menu.
    QScrollArea* VertScrollBoxPSM = nullptr;
    TExpander *ExpanderPSMProject = nullptr, *ExpanderPSMAnchor = nullptr, *ExpanderPSMWall = nullptr,
              *ExpanderPSMCeilingWall = nullptr, *ExpanderPSMFixtures = nullptr,
              *ExpanderPSMWorkload = nullptr, *ExpanderPSMResult = nullptr;

    // Project panel.
    QLabel *LblProject = nullptr, *LblProjectName = nullptr;
    QToolButton* BtProjectSettings = nullptr;
    QListWidget* LBoxKioProjectComponent = nullptr;
    QLabel *LblSelectedProjectComponent = nullptr, *LblSelectedProjectComponentPosition = nullptr,
           *LblSelectedProjectComponentQuantity = nullptr, *LblMeasureParts = nullptr;
    QLineEdit *EditSelectedProjectComponent = nullptr, *EditSelectedProjectComponentPosition = nullptr,
              *EditSelectedProjectComponentQuantity = nullptr;
    QToolButton *BtNewProjectComponent = nullptr, *BtDeletSelectedProjectComponent = nullptr;

    // Anchor panel.
    QWidget* PanelPSMAnchor = nullptr;
    QLabel* LblAnchorSize = nullptr;
    QComboBox* CBoxAnchorSize = nullptr;
    QWidget* PanelAnchorSpecialSize = nullptr;
    QLabel* LblAnchorSpecialSize = nullptr;
    std::array<QLineEdit*, SpecialSizeFieldCount> FSpecialSizeEdits{};
    std::array<QLabel*, SpecialSizeFieldCount> FSpecialSizeSymbols{};
    QLabel* LblAnchorLength = nullptr;
    QComboBox* CBoxAnchorLength = nullptr;
    QWidget* PanelAnchorSpecialLength = nullptr;
    QLabel* LblAnchorSpecialLength = nullptr;
    QLineEdit* EditAnchorSpecialLength = nullptr;
    QWidget* PanelAnchorKind = nullptr;
    QLabel *LblAnchorVersion = nullptr, *LblAnchorModality = nullptr;
    QComboBox* CBoxAnchorVersion = nullptr;

    // Façade panel.
    QLabel *LblWallHeight = nullptr, *LblWallLength = nullptr, *LblWallWeight = nullptr,
           *LblWallGap = nullptr, *LblWallMiddleX = nullptr, *LblWallGapE = nullptr,
           *LblWallPrecastConcrete = nullptr, *LblWallParapetConcreteQuality = nullptr;
    QLineEdit *EditWallHeight = nullptr, *EditWallLength = nullptr, *EditWallWeight = nullptr,
              *EditWallGap = nullptr, *EditWallMiddleX = nullptr, *EditWallGapE = nullptr;
    QComboBox* CBoxWallParapetConcreteQuality = nullptr;

    // Slab.
    QLabel *LblCeilingWallGabReinforcement = nullptr, *LblCeilingWallDescriptionCeilingPlate = nullptr,
           *LblCeilingWallCeilingTileConcreteQuality = nullptr, *LblCeilingWallAnchoringBase = nullptr,
           *LblCeilingWallConcreteThickness = nullptr;
    QToolButton* BtDetailInfoGabReinforcement = nullptr;
    QComboBox *CBoxCeilingWallCeilingTileConcreteQuality = nullptr, *CBoxCeilingWallAnchoringBase = nullptr;
    QLineEdit* EditCeilingWallConcreteThickness = nullptr;

    // Fastener.
    QWidget* PanelPSMFixtures = nullptr;
    QLabel *LblFixturesAssessmentFastenerSeparately = nullptr, *LblFixturesMaterial = nullptr;
    QToolButton *BtDetailInfoSpecialScrew = nullptr, *BtDetailInfoDowel = nullptr;

    // Loads.
    QTabWidget* TabControlPSMWorkload = nullptr;
    QWidget *TabItemWorkloadWind = nullptr, *TabItemWindIN = nullptr, *TabItemWorkloadTemperature = nullptr,
            *TabItemWorkloadLiveLoad = nullptr;
    QGroupBox* GBoxWindLoad = nullptr;
    QLabel *LblWindInternationalInfo = nullptr, *LblWindInternationalP = nullptr,
           *LblWindInternationalN = nullptr;
    QLineEdit *EditWindP = nullptr, *EditWindN = nullptr;
    QLabel *LblWorkloadWindPressureDinEn1991_1_4 = nullptr,
           *LblWorkloadWindBuildingHeightAttachment = nullptr, *LblWorkloadWindBuildingHeight = nullptr,
           *LblWorkloadWindZone = nullptr, *LblWorkloadWindRegion = nullptr,
           *LblWorkloadWindPressure = nullptr;
    QComboBox *CBoxWorkloadWindBuildingHeight = nullptr, *CBoxWorkloadWindZone = nullptr,
              *CBoxWorkloadWindRegion = nullptr;
    QToolButton *BtDetailInfoWind = nullptr, *BtDetailInfoWindZone = nullptr;
    QLineEdit* EditWorkloadWindPressure = nullptr;
    QWidget* GroupBoxWorkloadDetached = nullptr;
    QLabel *LblWorkloadSimpldBorderSituation = nullptr, *LblWorkloadDistanceShadingWall = nullptr,
           *LblWorkloadHeightShadingWall = nullptr, *LblWorkloadHeightAboveGround = nullptr;
    QLineEdit *EditWorkloadDistanceShadingWall = nullptr, *EditWorkloadHeightShadingWall = nullptr,
              *EditWorkloadHeightAboveGround = nullptr;
    QWidget* PanelNotDetached = nullptr;
    QLabel *LblWorkloadSimplExternalPressureCoefficient = nullptr, *LblWorkloadBuildingHeight = nullptr,
           *LblWorkloadBuildingDepth = nullptr, *LblWorkloadBuildingArea = nullptr;
    QLineEdit *EditWorkloadBuildingHeight = nullptr, *EditWorkloadBuildingDepth = nullptr;
    QComboBox* CBoxWorkloadBuildingArea = nullptr;
    QLabel *LblWorkloadMaxTemperatureDifference = nullptr, *LblWorkloadTemperatureDifference = nullptr;
    QLineEdit* EditWorkloadTemperatureDifference = nullptr;
    TKioSvgPicture *ImgCDetailInfoTemperature = nullptr, *ImgCDetailInfoQhik = nullptr,
                   *ImgCDetailInfoQvik = nullptr;
    QLabel *LblWorkloadDescriptionLiveLoad = nullptr, *LblWorkloadHorizontalLineLoad = nullptr,
           *LblWorkloadDistanceTopEdge = nullptr, *LblWorkloadVerticalLineLoad = nullptr,
           *LblWorkloadDistanceCenterLine = nullptr;
    QLineEdit *EditWorkloadQh1k = nullptr, *EditWorkloadQh2k = nullptr, *EditWorkloadA1z = nullptr,
              *EditWorkloadA2z = nullptr, *EditWorkloadQv1k = nullptr, *EditWorkloadQv2k = nullptr,
              *EditWorkloadA1y = nullptr, *EditWorkloadA2y = nullptr;

    // Result panel.
    QLabel* LblResultAnchor = nullptr;
    QFrame* PanelResult = nullptr;
    QLabel* LblResult = nullptr;
    QToolButton* BtKioResult = nullptr;

    // Run-time controls.
    TKioCheckBox *ChBoxWindInGermanyValues = nullptr, *ChBoxWindInternationalValues = nullptr,
                 *ChBoxWorkloadDetachedUnknownValues = nullptr,
                 *ChBoxWorkloadNotDetachedUnknownValues = nullptr;
    TKioRadioButton *RadioBtAnchorModalityNotAdjustable = nullptr, *RadioBtAnchorModalityAdjustable = nullptr,
                    *RadioBtFixturesSpecialScrew = nullptr, *RadioBtFixturesDowel = nullptr,
                    *RadioBtFixturesStainlessSteel = nullptr, *RadioBtFixturesGalvanizedSteel = nullptr,
                    *RadioBtWorkloadDetached = nullptr, *RadioBtWorkloadNotDetached = nullptr;
    // The region entries: "please select" and the five regions, owned by the window; the region box
    // shows copies.
    std::vector<std::unique_ptr<TKioIDListBoxItem>> FRegionItems;
    // Where the run-time controls are placed in the panels' layouts.
    QGridLayout *FAnchorKindGrid = nullptr, *FFixturesGrid = nullptr, *FDetachedGrid = nullptr,
                *FNotDetachedGrid = nullptr;
    QVBoxLayout *FWindINLayout = nullptr, *FWindLoadBoxLayout = nullptr, *FWorkloadWindLayout = nullptr;
};
