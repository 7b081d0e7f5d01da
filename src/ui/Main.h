#pragma once

// The main window: a frame of panel widgets. The side menu holds the panels of the selected member's
// inputs in collapsible expanders (project, anchor, façade panel, slab, fastener, loads, result), the
// drawing area the picture that belongs to the field being edited, the head the tool bar of commands.
// The panels bind their fields through the input table; the presenter (TMainPresenter) owns the project
// and runs the commands. The focus order follows from the panels and their fields.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

#include "ClassKioProject.h"
#include "MainPresenter.h"

class QAction;
class QMenu;
class QDialog;
class QMimeData;
class QLabel;
class QScrollArea;
class QTabWidget;
class QToolBar;
class TExpander;
class TInformationForm;
class TKioProjectSettingsForm;
class TDetailInformationKioForm;
class TDetailInformationWindForm;
class TDetailInformationImageForm;
class TSettingsForm;
class TSplashScreenForm;
class TKioSvgPicture;

namespace kio::ui {
class TInputPanel;
class TProjectPanel;
class TAnchorPanel;
class TWallPanel;
class TCeilingPanel;
class TFixturesPanel;
class TWorkloadPanel;
class TResultPanel;
class TDrawArea;
class TProjectOutputMenu;
class TProjectBoard;
} // namespace kio::ui

class TMainForm : public QMainWindow, private kio::ui::TMainView {
    Q_OBJECT
public:
    // Controls in the focus order (the tab routine's numbers 1 .. MaxTabOrder).
    static constexpr int MaxTabOrder = 113;
    // Size box: item 0 automatic, 1..8 the standard sizes, 9 the special anchor (unlocked only).
    static constexpr int NonStandardSizeItem = 9;
    // Smallest window (logical pixels) and the room kept for title bar and task bar at the first size.
    static constexpr int MinimumWidth = 960;
    static constexpr int MinimumHeight = 600;
    static constexpr int TitleAndTaskBarAllowance = 100;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;
    // Every showing by the program starts a new project; the first one goes through the splash.
    void setVisible(bool visible) override;
    kio::ui::TMainPresenter& Presenter() const { return *FPresenter; }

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
    TSettingsForm* SettingsForm() const;
    TMessageBox* MessageBox() override;
    // The dialog given by the program, or one of the window's own made on first use.
    TKioResultForm* ResultForm() override;
    TUpdaterForm* UpdaterForm() override;
    TQuorixFrxPrintPreviewForm* PrintPreviewForm() override;

    // --- Hooks for the dialogs of the platform, so that tests answer instead of a user ----------
    using TFileDialog = kio::ui::TMainPresenter::TFileDialog;
    using TModalRunner = kio::ui::TMainPresenter::TModalRunner;
    using TUrlOpener = kio::ui::TMainPresenter::TUrlOpener;
    void SetOpenFileDialog(TFileDialog dialog) { FPresenter->SetOpenFileDialog(std::move(dialog)); }
    void SetSaveFileDialog(TFileDialog dialog) { FPresenter->SetSaveFileDialog(std::move(dialog)); }
    void SetModalRunner(TModalRunner runner) { FPresenter->SetModalRunner(std::move(runner)); }
    void SetUrlOpener(TUrlOpener opener) { FPresenter->SetUrlOpener(std::move(opener)); }

    // --- Project and members (the presenter's) ---------------------------------------------------
    void NewProject() { FPresenter->NewProject(); }
    void ShowProject(std::unique_ptr<TKioProject> project) { FPresenter->ShowProject(std::move(project)); }
    TKioProject* Project() const { return FPresenter->Project(); }
    int SelectedComponentIndex() const { return FPresenter->SelectedComponentIndex(); }
    TKio* SelectedDesignCase() const { return FPresenter->SelectedDesignCase(); }
    void SelectComponent(int index) { FPresenter->SelectComponent(index); }
    bool IsChangeForSave() const { return FPresenter->IsChangeForSave(); }
    void SetChangeForSave(bool changed) { FPresenter->SetChangeForSave(changed); }
    bool AskSaveChanges() { return FPresenter->AskSaveChanges(); }
    bool SaveProject() { return FPresenter->SaveProject(); }
    bool SaveProjectAs() { return FPresenter->SaveProjectAs(); }
    void OpenProject(const QString& fileName = {}) { FPresenter->OpenProject(fileName); }
    QString FileName() const { return FPresenter->FileName(); }
    // A project named on the command line: opened once the window is shown.
    void SetStartupProjectFile(const QString& fileName) { FStartupProjectFile = fileName; }
    void CalculateSelectedMember() { FPresenter->CalculateSelectedMember(); }
    void ShowResultOverview() { FPresenter->ShowResultOverview(false); }
    QString WriteDesignNotes() { return FPresenter->WriteDesignNotes(); }
    void ChangeLanguage(bool english);
    static std::string NewMemberPosition(const TKioProject* project, const std::string& defaultPosition) {
        return kio::ui::TMainPresenter::NewMemberPosition(project, defaultPosition);
    }

    // --- Binding of the inputs --------------------------------------------------------------------
    // Writes every input into the selected member's design case; nothing without a selection.
    void ReadDesignCase() { FPresenter->ReadDesignCase(); }
    // True (after ReadDesignCase) when every required input is given; otherwise marks the missing
    // ones and, with showMessage, reports them in an error message.
    bool CheckFormComplete(bool showMessage) override;
    void ResetMissingMarks() override;
    void UpdateNonStandardSizeItem() override;
    bool IsSettingsUnlocked() const override;
    void PushDesignValuesToSettings(const TKio& kio, bool asDefaults) override;
    // The control that shows an input (an element of the special anchor), or nullptr.
    QWidget* ControlOfInput(TKioInput input, int element = -1) const;

    // --- Picture tabs ---------------------------------------------------------------------------
    // na "N" or "A" (Normal, Attika), gl "G" or "L" (geometry, loads).
    void SetViewMode(const QString& na, const QString& gl);
    void SetViewModeGeo();
    void SetViewModeLoads();
    QString ViewVersion() const;
    QString ViewKind() const;

    // --- Texts, keyboard, expanders -------------------------------------------------------------
    // Writes every text of the window and of the dialogs that exist.
    void ApplyLanguage() override;
    void DoTabHandlingXE(QWidget* comp, int tabOrder, int maxTabOrder);
    // Numbers the controls in the order of the panels and their fields.
    void AssignTabNumbers();
    void SetAllExpanded(bool expanded);
    // What the window does when it becomes active again (also after the settings dialog).
    void OnActivateForm();
    bool IsExpanderExpanded() const { return FIsExpanderExpanded; }
    // Accepts a drag of exactly one file whose name ends with ".kio".
    static bool IsAcceptableDrop(const QMimeData* data);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction.
    void CreateHead();
    // Standard shortcuts, undo and redo, and the arrow keys along the tool bar.
    void CreateKeyboard();
    // The tool bar button next to `from` (direction +1 or -1) that can take the focus.
    QWidget* NextToolButton(QWidget* from, int direction) const;
    QWidget* CreateSideMenu();
    void ConnectPanels();
    QList<kio::ui::TInputPanel*> InputPanels() const;

    // TMainView.
    QWidget* Window() override { return this; }
    void ShowMemberList(const TKioProject& project) override;
    void AppendMemberRow(const TKioComponent& component) override;
    void RemoveMemberRow(int index) override;
    void SetCurrentMemberRow(int index) override;
    void RefreshProjectInfo(const TKioProject& project, const TKioComponent* selected) override;
    void RefreshMemberRow(int index, const TKioComponent& component) override;
    void FocusMemberList() override;
    std::vector<int> SelectedMembers() const override;
    void RefreshBoard() override;
    // The member's inputs in view with the focus on the first one.
    void OpenMemberInputs(int index);
    void ShowBoardCounts();
    void ShowMember(const TKioComponent& component) override;
    QString MemberName() const override;
    QString MemberPosition() const override;
    QString MemberQuantityText() const override;
    void SetMemberPosition(const QString& position) override;
    void SetMemberName(const QString& name) override;
    void ExpandProjectPanel() override;
    void ReadForm(TKio& kio) override;
    void ShowProblems(const std::vector<TKioProblem>& problems) override;
    void ShowResultPanel(const TKio* kio, bool anyPick) override;
    void ShowScaleDrawing(const TKio* kio) override;
    void SetProjectOfDialogs(TKioProject* project) override;
    const TKioSvgPicture* CurrentPicture() const override;
    QString CurrentPictureCaption() const override;
    void TranslatePrintPreview();
    void ShowFileState(const QString& fileName, bool changed) override;
    void ShowRecentFiles(const QStringList& files) override;
    // The title: the project's file, its unsaved mark and the program's name.
    void UpdateTitle();

    std::unique_ptr<kio::ui::TMainPresenter> FPresenter;
    bool FIsExpanderExpanded = true;
    int FOnShowCount = 0;
    int LastEditFocusAllSelect = 0;
    QString FStartupProjectFile;
    QString FTitleFile;
    QStringList FRecentFiles;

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
    QToolBar* MBarHead = nullptr;
    QAction *MItemHeadNew = nullptr, *MItemHeadOpen = nullptr, *MItemHeadSave = nullptr,
            *MItemHeadSaveAs = nullptr, *MItemHeadCalculate = nullptr, *MItemHeadPrint = nullptr,
            *MItemHeadPrintShort = nullptr, *MItemHeadPrintFull = nullptr, *MItemHeadPrintDocs = nullptr,
            *MItemHeadPrintTenderText = nullptr, *MItemHeadPrintPartsList = nullptr, *MItemHeadDocs = nullptr,
            *MItemHeadBim = nullptr, *MItemHeadOptions = nullptr, *MItemHeadUpdate = nullptr,
            *MItemHeadInfos = nullptr, *MItemHeadLanguage = nullptr, *MItemHeadLanguageGerman = nullptr,
            *MItemHeadLanguageEnglish = nullptr, *MItemHeadWeb = nullptr;
    // The recently used project files, under the open command, and the member schedule in and out.
    QMenu* MenuHeadRecent = nullptr;
    QAction *MItemHeadImportSchedule = nullptr, *MItemHeadExportSchedule = nullptr;
    // The results table, in the documents menu.
    QAction* MItemHeadResultsTable = nullptr;
    // Commands of the keyboard only: undo, redo, close.
    QAction *MItemEditUndo = nullptr, *MItemEditRedo = nullptr, *MItemClose = nullptr;

    // Side menu and drawing area.
    QScrollArea* VertScrollBoxPSM = nullptr;
    TExpander *ExpanderPSMProject = nullptr, *ExpanderPSMAnchor = nullptr, *ExpanderPSMWall = nullptr,
              *ExpanderPSMCeilingWall = nullptr, *ExpanderPSMFixtures = nullptr,
              *ExpanderPSMWorkload = nullptr, *ExpanderPSMResult = nullptr;
    kio::ui::TProjectPanel* FProjectPanel = nullptr;
    kio::ui::TAnchorPanel* FAnchorPanel = nullptr;
    kio::ui::TWallPanel* FWallPanel = nullptr;
    kio::ui::TCeilingPanel* FCeilingPanel = nullptr;
    kio::ui::TFixturesPanel* FFixturesPanel = nullptr;
    kio::ui::TWorkloadPanel* FWorkloadPanel = nullptr;
    kio::ui::TResultPanel* FResultPanel = nullptr;
    kio::ui::TDrawArea* FDrawArea = nullptr;
    // The right-hand side: the drawing area and the project board as tabs.
    QTabWidget* TabControlWork = nullptr;
    kio::ui::TProjectBoard* FProjectBoard = nullptr;
    QLabel* LblBoardCounts = nullptr;                          // members per status, in the status bar
    kio::ui::TProjectOutputMenu* FProjectOutputMenu = nullptr; // whole-project items of the documents menu
};
