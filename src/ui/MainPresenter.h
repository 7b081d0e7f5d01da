#pragma once

// The presenter of the main window: it owns the open project and runs the window's commands (members,
// files with the save question, calculation and result, print-outs, design notes, links, language,
// picture export). It reaches the window only through TMainView, and the platform's dialogs through
// hooks that tests replace by prepared answers.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClassKioProject.h"
#include "InputUndo.h"
#include "KioValidation.h"

class QDialog;
class QTemporaryDir;
class QUndoStack;
class QUrl;
class QWidget;
class TKioResultForm;
class TKioSvgPicture;
class TMessageBox;
class TQuorixFrxPrintPreviewForm;
class TUpdaterForm;
struct TKioPdfExport;
namespace kio::print {
class TKioPrintOuts;
}
namespace kio::report {
class TReport;
struct TDocumentInfo;
} // namespace kio::report

namespace kio::ui {

// What the presenter asks of the window.
class TMainView {
public:
    virtual ~TMainView() = default;
    virtual QWidget* Window() = 0;

    // Member list: all rows in one pass, one row more or less, the current row, and a refresh of the
    // project name, the rows and the selected member's name and position wherever they are shown.
    virtual void ShowMemberList(const TKioProject& project) = 0;
    virtual void AppendMemberRow(const TKioComponent& component) = 0;
    virtual void RemoveMemberRow(int index) = 0;
    virtual void SetCurrentMemberRow(int index) = 0;
    virtual void RefreshProjectInfo(const TKioProject& project, const TKioComponent* selected) = 0;
    // The row of one member: its position, quantity and problem mark.
    virtual void RefreshMemberRow(int index, const TKioComponent& component) = 0;
    virtual void FocusMemberList() = 0;
    // The members chosen on the project board, in project order (the selected member alone when the
    // board has no selection).
    virtual std::vector<int> SelectedMembers() const = 0;
    // Every member's row on the board anew (after many members changed at once).
    virtual void RefreshBoard() = 0;
    // The member's inputs and its name, position and quantity into the controls.
    virtual void ShowMember(const TKioComponent& component) = 0;
    // What the member fields hold.
    virtual QString MemberName() const = 0;
    virtual QString MemberPosition() const = 0;
    virtual QString MemberQuantityText() const = 0;
    virtual void SetMemberPosition(const QString& position) = 0;
    virtual void SetMemberName(const QString& name) = 0;
    virtual void ExpandProjectPanel() = 0;

    // The inputs: written into a case, the completeness test, marks and problems.
    virtual void ReadForm(TKio& kio) = 0;
    virtual bool CheckFormComplete(bool showMessage) = 0;
    virtual void ResetMissingMarks() = 0;
    virtual void ShowProblems(const std::vector<TKioProblem>& problems) = 0;
    // The result panel for the selected member; the print commands follow.
    virtual void ShowResultPanel(const TKio* kio, bool anyPick) = 0;
    // The to-scale views of the selected member's dimensions (none: stand-ins).
    virtual void ShowScaleDrawing(const TKio* kio) = 0;

    // Settings dialog: administrator state and the material values of a case.
    virtual bool IsSettingsUnlocked() const = 0;
    virtual void PushDesignValuesToSettings(const TKio& kio, bool asDefaults) = 0;
    virtual void UpdateNonStandardSizeItem() = 0;
    virtual void SetProjectOfDialogs(TKioProject* project) = 0;
    // Every text of the window and its dialogs in the current language.
    virtual void ApplyLanguage() = 0;
    // The project's file ("" before the first save) and whether it has unsaved changes.
    virtual void ShowFileState(const QString& fileName, bool changed) = 0;
    // The recently used project files, newest first.
    virtual void ShowRecentFiles(const QStringList& files) = 0;

    virtual TKioResultForm* ResultForm() = 0;
    virtual TQuorixFrxPrintPreviewForm* PrintPreviewForm() = 0;
    virtual TMessageBox* MessageBox() = 0;
    virtual TUpdaterForm* UpdaterForm() = 0;
    // The picture of the drawing area's current tab and its caption.
    virtual const TKioSvgPicture* CurrentPicture() const = 0;
    virtual QString CurrentPictureCaption() const = 0;
};

class TMainPresenter : public QObject {
    Q_OBJECT
public:
    // A file name for the open or save dialog ("" cancels); `suggested` is a path, `filter` in Qt form.
    using TFileDialog = std::function<QString(const QString& suggested, const QString& filter)>;
    // Runs a modal dialog and returns its result.
    using TModalRunner = std::function<int(QDialog& dialog)>;
    // Hands a file or web address to the desktop.
    using TUrlOpener = std::function<bool(const QUrl& url)>;

    explicit TMainPresenter(TMainView& view, QObject* parent = nullptr);
    ~TMainPresenter() override;

    void SetOpenFileDialog(TFileDialog dialog) { FOpenFileDialog = std::move(dialog); }
    void SetSaveFileDialog(TFileDialog dialog) { FSaveFileDialog = std::move(dialog); }
    void SetModalRunner(TModalRunner runner) { FModalRunner = std::move(runner); }
    void SetUrlOpener(TUrlOpener opener) { FUrlOpener = std::move(opener); }
    int RunModal(QDialog& dialog);

    // --- Project and members ------------------------------------------------------------------------
    // A new project: today, the default names, the user's name as reviser and one member.
    void NewProject();
    // Takes the project over and shows it in one pass: all rows, then the last member selected.
    void ShowProject(std::unique_ptr<TKioProject> project);
    TKioProject* Project() const { return FKioProject.get(); }
    int SelectedComponentIndex() const { return FSelectedKioComponentIndex; }
    // The selected member's design case, or nullptr when none is selected.
    TKio* SelectedDesignCase() const;
    // Stores the form into the selected member and shows member `index`.
    void SelectComponent(int index);
    // Adding and deleting members are undo steps; the member comes back with its results and pick.
    void AddMember();
    void DeleteMember();
    // Copies of the members chosen on the board, appended with new positions numbered as a new member's;
    // one undo step.
    void DuplicateMembers();
    // Position (unique), name and quantity from the member fields into the selected member.
    void ApplyMemberEdits();
    // Writes the form into the selected member.
    void ReadDesignCase();
    bool IsChangeForSave() const { return FIsChangeForSave; }
    // Unsaved changes; the window's title follows.
    void SetChangeForSave(bool changed);
    // An input changed in the window: the form goes into the member, its problems and result follow.
    // `source` is the control that changed: the changes of one control in a row are one undo step, also
    // when a check of the control mends its value after a message.
    void OnInputChanged(const QObject* source = nullptr);
    // Undo and redo of input changes, member fields and members added or deleted; emptied when another
    // project is shown.
    QUndoStack& UndoStack() const { return *FUndo; }
    // Undo and redo of the window: member fields still being edited count as an edit first.
    void Undo();
    void Redo();
    // The problems, the result panel and the member's mark after a change of its inputs.
    void ShowMemberState();
    // The project name, the member rows and the selected member wherever the window shows them.
    void RefreshProjectInfo();
    // Position proposed for a new member after the project's last member (see the naming rules).
    static std::string NewMemberPosition(const TKioProject* project, const std::string& defaultPosition);

    // --- Files ----------------------------------------------------------------------------------------
    bool AskSaveChanges();
    bool SaveProject();
    bool SaveProjectAs();
    // Opens a project file after the save question; without a name the open dialog asks for one.
    void OpenProject(const QString& fileName = {});
    QString FileName() const { return FFilename; }
    // The project files opened or saved last, newest first (at most MaxRecentFiles), kept in the user's
    // configuration folder.
    static constexpr int MaxRecentFiles = 8;
    QStringList RecentFiles() const { return FRecentFiles; }
    // Where the list is kept (tests use a folder of their own); reads the list from there.
    void SetRecentFilesStore(const QString& path);
    // The user's configuration folder: what the desktop program uses.
    static QString DefaultRecentFilesStore();
    void ClearRecentFiles();

    // --- Calculation and result -----------------------------------------------------------------------
    void CalculateSelectedMember();
    // Calculates the members whose inputs are complete (all: every one; otherwise those without a current
    // pick) on all cores, with progress and Cancel, and gives each member without a current pick the
    // anchor the result overview pre-selects. Not an undo step: no input changes, and a pick that stood
    // stays.
    void CalculateAll(bool all);
    bool IsCalculating() const { return FCalculating; }
    // The result button: the overview of current results, or a calculation.
    void ShowResult();
    // Shows the result overview modally for the selected member and takes the choice made there.
    void ShowResultOverview(bool preselect);

    // --- Print-outs, notes, links, language, picture --------------------------------------------------
    void PrintMember(bool full);
    void PrintPartsList();
    void PrintTenderText();
    // Full print-outs derive every proof (otherwise the decisive one of each group).
    void SetAllDerivations(bool all);
    void AttachPrintPreview(TQuorixFrxPrintPreviewForm* preview);
    // The full or short print-outs of all members with a current pick, or of the members chosen in a
    // dialog, in one PDF written where the save dialog says, then opened on the desktop.
    void PrintProject(bool full, bool chooseMembers);
    // The parts list or the tender texts as .xlsx or .csv (by the name the save dialog gives).
    void ExportProjectList(bool partsList);
    // The member schedule of the project as .xlsx or .csv (by the name the save dialog gives).
    void ExportSchedule();
    // Reads a member schedule (.xlsx or .csv) into the project as one undo step: rows of positions the
    // project has update those members, others are appended; the members read are calculated. With
    // problems nothing is read until the user chooses to import only the rows without problems.
    void ImportSchedule();
    // The results table of the project (one row per member) as PDF, .xlsx or .csv.
    void ExportResultsTable();
    // Writes the notes of the current language to a file of a temporary folder; the path, or "".
    QString WriteDesignNotes();
    void ShowDesignNotes();
    void OpenBim();
    void OpenWeb();
    void ChangeLanguage(bool english);
    void ExportPicture();

private:
    bool WriteProject(const QString& fileName);
    void SetFileName(const QString& fileName);
    void RememberRecentFile(const QString& fileName);
    void ForgetRecentFile(const QString& fileName);
    void StoreRecentFiles() const;
    // Puts a member (back) into the list at `index` and shows it; takes one out.
    void PutMember(int index, std::unique_ptr<TKioComponent> member);
    std::unique_ptr<TKioComponent> TakeMember(int index);
    bool OpenUrl(const QUrl& url);
    bool OpenWebAddress(const QString& address);
    void ShowPrintPreview(kio::report::TReport& report, const kio::report::TDocumentInfo& info);
    kio::print::TKioPrintOuts& PrintOuts();
    QString AskOutputFile(const QString& suggested, const QString& filter, const char* titleKey);
    bool WriteOutput(const QString& fileName, const QByteArray& bytes);
    // Replaces and appends the members of a successful import in the project (`imported` holds its
    // first `replaced` places, then the members to append) and pushes the undo step.
    void TakeImportedMembers(TKioProject& imported, const std::vector<int>& replaced);
    void SwapDefaultNames();
    bool AnyCurrentPick() const;
    // The members that an input change of the selected member goes to as well: the other members chosen
    // on the board when the selected one is among them.
    std::vector<int> BulkMembers() const;
    // Gives several members the inputs of undo snapshots; the selected member's shown last.
    void ApplyBulkInputs(const std::vector<std::pair<int, const TInputSnapshot*>>& inputs);
    // Shows member `member` with the inputs of an undo snapshot.
    void ApplyInputs(int member, const TInputSnapshot& inputs);
    // Shows member `member` with the name, position and quantity of an undo step.
    void ApplyMemberFields(int member, const TMemberFields& fields);

    TMainView& FView;
    std::unique_ptr<TKioProject> FKioProject;
    int FSelectedKioComponentIndex = -1;
    bool FIsChangeForSave = false;
    bool FIsLanguageChange = false;
    bool FApplyingMemberEdits = false;
    bool FApplyingUndo = false;
    bool FCalculating = false; // members are being calculated off the window's thread
    QUndoStack* FUndo = nullptr;
    QString FFilename;
    QStringList FRecentFiles;
    QString FRecentFilesStore;
    std::unique_ptr<kio::print::TKioPrintOuts> FPrintOuts;
    std::unique_ptr<TKioPdfExport> FPDFExport;
    std::unique_ptr<QTemporaryDir> FNotesDir;
    TFileDialog FOpenFileDialog;
    TFileDialog FSaveFileDialog;
    TModalRunner FModalRunner;
    TUrlOpener FUrlOpener;
};

} // namespace kio::ui
