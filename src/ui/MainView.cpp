// The main window as the presenter's view: the member list, showing and reading a member's inputs
// through the panels, the completeness test's message, problems and the result panel, the settings
// dialog's values, the texts and the picture tabs.
#include "Main.h"

#include "ClassKioCheckBox.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassStandardFncUi.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioCallout.h"
#include "KioDrawingInput.h"
#include "KioExpander.h"
#include "KioMessages.h"
#include "KioProjectSettings.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "KioSvgPicture.h"
#include "KioTr.h"
#include "ProjectBoard.h"
#include "ProjectBoardModel.h"
#include "ProjectPrintDialog.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "UpdaterForm.h"
#include "panels/DrawArea.h"
#include "panels/PanelAnchor.h"
#include "panels/PanelFixtures.h"
#include "panels/PanelLoads.h"
#include "panels/PanelProject.h"
#include "panels/PanelResult.h"
#include "panels/PanelWall.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace kio::ui;
using kio::ui::panel::TCompleteness;

namespace {

// Line break of the assembled messages: LF, then CR.
const QString LineBreak = QStringLiteral("\n\r");

} // namespace

// --- Member list -------------------------------------------------------------------------------------------

void TMainForm::ShowMemberList(const TKioProject& project) {
    // Panel and board show the same members and are addressed by the same index, so the methods
    // here that fill, extend or shrink the list update both.
    FProjectPanel->ShowMembers(project);
    // An empty stand-in project has no rows of its own to show.
    FProjectBoard->Model().SetProject(&project == Project() ? &project : nullptr);
}

// The panel must be extended first, because the board's new index is taken from its count: with
// three members before the call the count is then 4 and the new row has index 3.
void TMainForm::AppendMemberRow(const TKioComponent& component) {
    FProjectPanel->AppendMember(component);
    FProjectBoard->Model().MemberInserted(FProjectPanel->MemberCount() - 1);
}

// The index is the member's row before removal and is valid for both lists, since they run in the
// same order.
void TMainForm::RemoveMemberRow(int index) {
    FProjectPanel->RemoveMember(index);
    FProjectBoard->Model().MemberRemoved(index);
}

void TMainForm::SetCurrentMemberRow(int index) {
    FProjectPanel->SetCurrentMember(index);
    FProjectBoard->SetCurrentMember(index);
}

// Rows selected on the board come first. If there are none, the current member stands in, and
// without a current member the result is empty, so callers must be ready for an empty list.
std::vector<int> TMainForm::SelectedMembers() const {
    std::vector<int> members = FProjectBoard->SelectedMembers();
    if (members.empty() && SelectedComponentIndex() >= 0)
        members.push_back(SelectedComponentIndex());
    return members;
}

// For changes that may touch every member: all board rows and all problem marks are renewed.
// RefreshMemberRow does the same for a single row.
void TMainForm::RefreshBoard() {
    if (!Project())
        return;
    FProjectBoard->Model().AllChanged();
    FProjectPanel->RefreshProblems(*Project());
}

void TMainForm::ShowBoardCounts() { LblBoardCounts->setText(FProjectBoard->CountsText()); }

void TMainForm::OpenMemberInputs(int index) {
    // Selecting comes first, so that the input panels already belong to this member when the focus
    // arrives.
    FPresenter->SelectComponent(index);
    // The section is opened before the scrolling below, as a control in a collapsed section could
    // not be brought into view or take the focus.
    if (!ExpanderPSMAnchor->IsExpanded())
        ExpanderPSMAnchor->SetExpanded(true);
    // After the view has finished with the click, which would take the focus back to the board.
    QTimer::singleShot(0, this, [this] {
        // The control is looked up by its object name when the timer fires. If the name in the
        // panel changes, the search finds nothing and the focus simply stays where it is. With the
        // window as the timer's context, the call is dropped if the window is destroyed first.
        if (auto* first = FAnchorPanel->findChild<QWidget*>(QStringLiteral("CBoxAnchorSize"))) {
            VertScrollBoxPSM->ensureWidgetVisible(first, 10, 40);
            first->setFocus(Qt::OtherFocusReason);
        }
    });
}

// Without a selected member, selected is null and the drawing area shows the project name with
// empty member fields.
void TMainForm::RefreshProjectInfo(const TKioProject& project, const TKioComponent* selected) {
    FProjectPanel->Refresh(project);
    FProjectBoard->Model().FieldsChanged();
    FDrawArea->ShowInfo(QString::fromStdString(project.GetProject()),
                        selected ? QString::fromStdString(selected->GetComponent()) : QString(),
                        selected ? QString::fromStdString(selected->GetPosition()) : QString());
}

// Meant for a change in one member's inputs; rows are neither added nor removed, so the index must
// be that of an existing one.
void TMainForm::RefreshMemberRow(int index, const TKioComponent& component) {
    // The row's problem mark follows the member's inputs.
    FProjectPanel->SetProblems(index, component);
    FProjectBoard->Model().MemberChanged(index);
}

void TMainForm::FocusMemberList() {
    // A member chosen on the board keeps the focus there, so that the arrow keys go on through it.
    if (FProjectBoard->Table()->hasFocus())
        return;
    FProjectPanel->MemberList()->setFocus();
}

// Moves data from the member to the controls; ReadForm is the way back. A project must be open,
// because its name is read without a test.
void TMainForm::ShowMember(const TKioComponent& component) {
    const TKio& kio = component.GetKio();
    for (TInputPanel* panel : InputPanels())
        panel->ShowCase(kio);
    FProjectPanel->ShowMemberFields(component);
    FDrawArea->ShowInfo(QString::fromStdString(Project()->GetProject()),
                        QString::fromStdString(component.GetComponent()),
                        QString::fromStdString(component.GetPosition()));
}

QString TMainForm::MemberName() const { return FProjectPanel->MemberName(); }

QString TMainForm::MemberPosition() const { return FProjectPanel->MemberPosition(); }

QString TMainForm::MemberQuantityText() const { return FProjectPanel->MemberQuantityText(); }

void TMainForm::SetMemberPosition(const QString& position) { FProjectPanel->SetPositionText(position); }

// The text shown comes from the project's component and not from the argument. The component must
// therefore hold the new name before this call, as it does in the presenter's SwapDefaultNames.
// Without a project or a selected member nothing happens.
void TMainForm::SetMemberName(const QString& name) {
    if (const TKioComponent* c = Project() && SelectedComponentIndex() >= 0
                                     ? &Project()->Component(SelectedComponentIndex())
                                     : nullptr)
        FProjectPanel->ShowMemberFields(*c);
    (void)name;
}

void TMainForm::ExpandProjectPanel() { ExpanderPSMProject->SetExpanded(true); }

// --- Inputs
// --------------------------------------------------------------------------------------------------

void TMainForm::ReadForm(TKio& kio) {
    // The settings are applied before the panels are read, so where both write the same value the
    // panel's input wins. As long as the settings dialog has not been created, this step is left
    // out and the case keeps the values it has.
    if (FSettingsForm)
        ApplySettingsToKio(FSettingsForm->GetSetttings(), kio);
    for (const TInputPanel* panel : InputPanels())
        panel->ReadCase(kio);
}

// Besides testing, a complete form is read into the design case through the presenter, so a true
// result means that the inputs have been handed over. If something is missing, nothing is read.
bool TMainForm::CheckFormComplete(bool showMessage) {
    TCompleteness report;
    // All panels write into one report, so the message can name every gap at once instead of
    // stopping at the first panel.
    for (const TInputPanel* panel : InputPanels())
        panel->CheckComplete(report);
    if (report.IsComplete()) {
        FPresenter->ReadDesignCase();
        return true;
    }
    // With showMessage false the caller learns only the result, and the user is not interrupted.
    if (showMessage) {
        const QString workload = ExpanderPSMWorkload->Caption() + QStringLiteral(" - ");
        QTabWidget* tabs = FWorkloadPanel->Tabs();
        // The tab's caption is found through the object name of its page and not by position, so
        // the tabs may be reordered. The names passed below must match those given in the workload
        // panel.
        auto tabCaption = [tabs](const char* name) {
            return tabs->tabText(tabs->indexOf(tabs->findChild<QWidget*>(QString::fromLatin1(name))));
        };
        // The order must follow the section numbers of TCompleteness, because the loop uses the
        // same index for titles and Missing: 0 anchor, 1 wall, 2 wind, 3 temperature, 4 live load.
        // A new section needs its title here, or its heading would be empty.
        const QString titles[TCompleteness::SectionCount] = {
            ExpanderPSMAnchor->Caption(), ExpanderPSMWall->Caption(),
            workload + tabCaption("TabItemWorkloadWind"), workload + tabCaption("TabItemWorkloadTemperature"),
            workload + tabCaption("TabItemWorkloadLiveLoad")};
        QString text = Tr("FormValuesNotSet");
        for (int s = 0; s < TCompleteness::SectionCount; ++s) {
            // Sections without gaps get no heading. If only two wind inputs are missing, the text
            // holds the introduction, one heading and two lines that start with a dash.
            if (report.Missing[s].isEmpty())
                continue;
            text += LineBreak + LineBreak + titles[s] + QStringLiteral(":");
            for (const QString& label : report.Missing[s])
                text += LineBreak + QStringLiteral("- ") + label;
        }
        ShowErrorMessage(this, text);
    }
    return false;
}

// Clears the marks in every input panel, whichever section they belong to.
void TMainForm::ResetMissingMarks() {
    for (TInputPanel* panel : InputPanels())
        panel->ResetMissingMarks();
}

// Each panel receives the full list of problems, so the caller does not have to know which panel
// holds which input.
void TMainForm::ShowProblems(const std::vector<TKioProblem>& problems) {
    for (TInputPanel* panel : InputPanels())
        panel->ShowProblems(problems);
}

// The panels are asked in turn and the first that knows the input answers. The result is null if
// none has a control for it, so callers must test it.
QWidget* TMainForm::ControlOfInput(TKioInput input, int element) const {
    for (const TInputPanel* panel : InputPanels())
        if (QWidget* w = panel->ControlOf(input, element))
            return w;
    return nullptr;
}

// Without a design case an empty drawing input is passed, so that the drawing of the previous
// member does not stay on screen.
void TMainForm::ShowScaleDrawing(const TKio* kio) {
    FDrawArea->ShowScaleDrawing(kio ? kio::drawing::DrawingInputOf(*kio)
                                    : kio::drawing::TScaleDrawingInput{});
}

// Printing a member needs a current result of the selected case, the same condition that
// PrintMember tests. The project documents depend on anyPick instead and can be available while
// the selected member has no result.
void TMainForm::ShowResultPanel(const TKio* kio, bool anyPick) {
    FResultPanel->ShowResult(kio);
    MItemHeadPrint->setEnabled(kio && kio->IsSelectedKIOResultCurrent());
    MItemHeadPrintDocs->setEnabled(anyPick);
}

// --- Settings dialog ------------------------------------------------------------------------------------

bool TMainForm::IsSettingsUnlocked() const {
    // As long as the settings dialog has not been created, the settings count as locked.
    return FSettingsForm && FSettingsForm->GetSetttings().IsPassword;
}

// The record is built from the design case, but its three state flags belong to the dialog and are
// set separately below. Without a dialog there is nothing to update.
void TMainForm::PushDesignValuesToSettings(const TKio& kio, bool asDefaults) {
    if (!FSettingsForm)
        return;
    TKIOSettings record = SettingsFromKio(kio);
    // Read before anything is written, so that the flags below come from the state the dialog had
    // at the start of the call.
    const TKIOSettings current = FSettingsForm->GetSetttings();
    if (asDefaults) {
        record.IsPassword = false;
        record.IsInit = true;
        record.IsExpander = true;
        // The defaults are stored before the unlocked state is carried over below. In an unlocked
        // dialog they are thus saved with IsPassword false, while the active record set at the end
        // has it true.
        FSettingsForm->SetDefaultSettings(record);
    } else {
        // An ordinary update changes the design values only, so the dialog's own flags are copied
        // back into the record.
        record.IsPassword = current.IsPassword;
        record.IsInit = current.IsInit;
        record.IsExpander = current.IsExpander;
    }
    // Once unlocked, the administrator state stays until it is given up in the dialog.
    if (current.IsPassword)
        record.IsPassword = true;
    FSettingsForm->SetSettings(record);
}

void TMainForm::UpdateNonStandardSizeItem() { FAnchorPanel->UpdateNonStandardSizeItem(SelectedDesignCase()); }

// The dialog keeps the project it was given, so it has to be told when another project takes its
// place.
void TMainForm::SetProjectOfDialogs(TKioProject* project) {
    if (FProjectSettingsForm)
        FProjectSettingsForm->SetKioProject(project);
}

// --- Picture tabs --------------------------------------------------------------------------------------

void TMainForm::SetViewMode(const QString& na, const QString& gl) { FDrawArea->SetViewMode(na, gl); }

// The first mark depends on the anchor panel, "A" with IsAttika and "N" without it, so call this
// again when that input changes. The second mark is "G" here and "L" in SetViewModeLoads.
void TMainForm::SetViewModeGeo() {
    SetViewMode(FAnchorPanel->IsAttika() ? QStringLiteral("A") : QStringLiteral("N"), QStringLiteral("G"));
}

void TMainForm::SetViewModeLoads() {
    SetViewMode(FAnchorPanel->IsAttika() ? QStringLiteral("A") : QStringLiteral("N"), QStringLiteral("L"));
}

QString TMainForm::ViewVersion() const { return FDrawArea->ViewVersion(); }

QString TMainForm::ViewKind() const { return FDrawArea->ViewKind(); }

const TKioSvgPicture* TMainForm::CurrentPicture() const { return FDrawArea->CurrentPicture(); }

QString TMainForm::CurrentPictureCaption() const { return FDrawArea->CurrentCaption(); }

bool TMainForm::IsAcceptableDrop(const QMimeData* data) { return TDrawArea::IsAcceptableDrop(data); }

// --- Texts
// ---------------------------------------------------------------------------------------------------

void TMainForm::ShowFileState(const QString& fileName, bool changed) {
    // Kept so that UpdateTitle can rebuild the title after a change of language, when no file name
    // is passed.
    FTitleFile = fileName;
    UpdateTitle();
    // Qt shows the modified state at the "[*]" in the title, so the title has to be set first.
    setWindowModified(changed);
}

void TMainForm::UpdateTitle() {
    // The title shows the name without its folder: "/jobs/hall.abc" appears as "hall.abc". An
    // unsaved project has an empty path and gets the translated text instead.
    const QString file = FTitleFile.isEmpty() ? Tr("TitleNotSaved") : QFileInfo(FTitleFile).fileName();
    // "[*]" is where the window shows its unsaved mark.
    setWindowTitle(file + QStringLiteral("[*] \u2013 ") + Tr("SoftwareName"));
}

void TMainForm::ShowRecentFiles(const QStringList& files) {
    // ApplyLanguage passes this stored list back in to build the menu again with new texts.
    FRecentFiles = files;
    // The item being triggered may be the one that rebuilds the menu: the old items go later.
    for (QAction* old : MenuHeadRecent->actions()) {
        // The two schedule commands are permanent actions of the window. They are only taken out
        // of the menu here and added again below; all other items, separators included, are made
        // anew and the old ones deleted.
        MenuHeadRecent->removeAction(old);
        if (old == MItemHeadImportSchedule || old == MItemHeadExportSchedule)
            continue;
        // Until the event loop deletes the old item, it exists beside its successor. Without its
        // name, a search by object name cannot find the old one.
        old->setObjectName({});
        old->deleteLater();
    }
    // The schedule commands stay below the files, however many there are.
    const auto addScheduleItems = [this] {
        MItemHeadImportSchedule->setText(Tr("MItemHeadImportSchedule"));
        MItemHeadExportSchedule->setText(Tr("MItemHeadExportSchedule"));
        MenuHeadRecent->addSeparator();
        MenuHeadRecent->addAction(MItemHeadImportSchedule);
        MenuHeadRecent->addAction(MItemHeadExportSchedule);
    };
    MenuHeadRecent->setTitle(Tr("MenuHeadRecent"));
    for (int i = 0; i < files.size(); ++i) {
        // The number is filled in first, then file name and folder in one arg call. Replaced
        // together, they cannot disturb each other, even if a file name contains "%3". The first
        // file "/jobs/hall.abc" gives "&1  hall.abc  (/jobs)" on systems with forward slashes.
        const QFileInfo info(files[i]);
        // The number is the item's key; the folder tells two projects of the same name apart.
        QAction* item = MenuHeadRecent->addAction(
            QStringLiteral("&%1  %2  (%3)")
                .arg(i + 1)
                .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())));
        item->setObjectName(QStringLiteral("MItemRecentFile%1").arg(i + 1));
        // The lambda keeps its own copy of the path, because it runs long after the caller's list
        // may be gone, and opening a project can rebuild this menu.
        const QString path = files[i];
        connect(item, &QAction::triggered, this, [this, path] { FPresenter->OpenProject(path); });
    }
    // The disabled entry tells the user that the list is empty. There is nothing to clear then, so
    // the clear command is left out.
    if (files.isEmpty()) {
        QAction* none = MenuHeadRecent->addAction(Tr("MItemRecentEmpty"));
        none->setObjectName(QStringLiteral("MItemRecentEmpty"));
        none->setEnabled(false);
        addScheduleItems();
        return;
    }
    MenuHeadRecent->addSeparator();
    QAction* clear = MenuHeadRecent->addAction(Tr("MItemRecentClear"));
    clear->setObjectName(QStringLiteral("MItemRecentClear"));
    connect(clear, &QAction::triggered, this, [this] { FPresenter->ClearRecentFiles(); });
    addScheduleItems();
}

// Expects the new dictionary to be in place already; the presenter's ChangeLanguage sees to that
// before it calls the view. Texts that were assembled earlier, such as the title, menu and counts,
// are built again, since they do not change by themselves.
void TMainForm::ApplyLanguage() {
    UpdateTitle();
    ShowRecentFiles(FRecentFiles);
    FProjectPanel->ApplyLanguage();
    for (TInputPanel* panel : InputPanels())
        panel->ApplyLanguage();
    FResultPanel->ApplyLanguage();
    FDrawArea->ApplyLanguage();
    FProjectBoard->ApplyLanguage();
    // The tabs are found through their widgets, so their order can change without mixing up the
    // captions.
    TabControlWork->setTabText(TabControlWork->indexOf(FDrawArea), Tr("TabItemDrawing"));
    TabControlWork->setTabText(TabControlWork->indexOf(FProjectBoard), Tr("TabItemBoard"));
    if (Project())
        FProjectPanel->RefreshProblems(*Project());
    // The counts are a finished text from the board, so they are fetched after the board has
    // switched its language.
    ShowBoardCounts();
    if (FProjectOutputMenu)
        FProjectOutputMenu->ApplyLanguage();
    MItemHeadResultsTable->setText(Tr("MItemHeadResultsTable"));
    // The object name of each section is also its dictionary key. Renaming a section in the form
    // therefore needs a dictionary entry of the same name.
    for (TExpander* e : {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMCeilingWall,
                         ExpanderPSMFixtures, ExpanderPSMWorkload, ExpanderPSMResult})
        e->SetCaption(Tr(e->objectName().toStdString()));

    // Head: icons with callout tooltips; the sub-items carry texts.
    const std::pair<QAction*, const char*> tips[] = {
        {MItemHeadNew, "TTipHeadNew"},
        {MItemHeadOpen, "TTipHeadOpen"},
        {MItemHeadSave, "TTipHeadSave"},
        {MItemHeadSaveAs, "TTipHeadSaveAs"},
        {MItemHeadCalculate, "TTipHeadCalculate"},
        {MItemHeadPrint, "TTipHeadPrint"},
        {MItemHeadPrintDocs, "TTipHeadPrintDocs"},
        {MItemHeadDocs, "TTipHeadDocs"},
        {MItemHeadBim, "TTipHeadBim"},
        {MItemHeadOptions, "TTipHeadOptions"},
        {MItemHeadUpdate, "TTipHeadUpdate"},
        {MItemHeadInfos, "TTipHeadInfos"},
        {MItemHeadLanguage, "TTipHeadLanguage"},
        {MItemHeadWeb, "TTipHeadWeb"},
    };
    // The hints name the shortcut of the command (of its full print-out for the print button).
    auto withShortcut = [](const QString& text, const QAction* shortcutOf) {
        // An action without a shortcut keeps the plain text. With one, the key is added in the
        // platform's notation, so a hint "Save" with Ctrl+S becomes "Save (Ctrl+S)" on Windows.
        const QKeySequence key = shortcutOf->shortcut();
        return key.isEmpty()
                   ? text
                   : text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
    };
    for (const auto& [action, key] : tips) {
        // The action's own text stays without the shortcut; only the hint names it. The print
        // button has its own tooltip text but shows the key of the full print-out.
        action->setText(Tr(key));
        AttachHint(action, withShortcut(Tr(key), action == MItemHeadPrint ? MItemHeadPrintFull : action));
    }
    MItemEditUndo->setText(Tr("MItemEditUndo"));
    MItemEditRedo->setText(Tr("MItemEditRedo"));
    MItemClose->setText(Tr("MItemClose"));
    MItemHeadPrintShort->setText(Tr("MItemHeadPrintShort"));
    MItemHeadPrintFull->setText(Tr("MItemHeadPrintFull"));
    MItemHeadPrintTenderText->setText(Tr("MItemHeadPrintTenderText"));
    MItemHeadPrintPartsList->setText(Tr("MItemHeadPrintPartsList"));
    MItemHeadLanguageGerman->setText(Tr("German"));
    MItemHeadLanguageEnglish->setText(Tr("English"));

    // The result panel's texts and number format follow the language.
    FPresenter->ShowMemberState();

    // The dialogs below may not have been created yet, so each is tested before its texts are
    // renewed.
    if (FSettingsForm)
        FSettingsForm->TranslationToFormObjects();
    if (FProjectSettingsForm)
        FProjectSettingsForm->TranslationToFormObjects();
    if (FInformationForm)
        FInformationForm->TranslationToFormObjects();
    if (FDetailWindForm)
        FDetailWindForm->TranslationToFormObjects();
    if (FMessageBox)
        FMessageBox->TranslateButtons();
    if (FResultForm)
        FResultForm->TranslationToFormObjects();
    if (FUpdaterForm)
        FUpdaterForm->TranslationToFormObjects();
    TranslatePrintPreview();
}

// Only the icon is set here. The presenter exchanges the dictionary and then calls ApplyLanguage
// of this window, which renews the texts.
void TMainForm::ChangeLanguage(bool english) {
    MItemHeadLanguage->setIcon(english ? MItemHeadLanguageEnglish->icon() : MItemHeadLanguageGerman->icon());
    FPresenter->ChangeLanguage(english);
}

void TMainForm::TranslatePrintPreview() {
    if (!FPrintPreviewForm)
        return;
    // The texts are passed by position, not by key, so their order must match what SetTranslation
    // expects: window title, print, PDF export, the three zoom steps, then page back and page
    // next.
    FPrintPreviewForm->SetTranslation({Tr("QuorixFrxPrintPreviewForm"), Tr("TTipPrint"), Tr("TTipExportPDF"),
                                       Tr("TTipZoomPage"), Tr("TTipZoomPageWidth"), Tr("TTipZoomPercent100"),
                                       Tr("TTipPageBack"), Tr("TTipPageNext")});
}
