// The presenter's project commands: members and their numbering, files with the save question, the
// calculation and the result overview.
#include "MainPresenter.h"
#include "PresenterHelpers.h"

#include "CalculateAll.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "KioAdminLock.h"
#include "KioMessages.h"
#include "KioPrintJobs.h"
#include "KioResult.h"
#include "KioResultForm.h"
#include "KioTr.h"
#include "OutputFile.h"
#include "ProjectBoardModel.h"
#include "ProjectFile.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <pcre2.h>

#include <algorithm>
#include <charconv>

namespace kio::ui {

namespace {

// Line break of the assembled messages: LF, then CR.
const QString LineBreak = QStringLiteral("\n\r");
const QString ProjectFilter = QStringLiteral("KioProject (*.kio)");

// Every match of `pattern` in `subject` replaced by `replacement` ("$1" names a group), with
// PCRE2's global substitution on UTF-8 text; a text PCRE2 refuses comes back unchanged.
std::string ReplaceAll(const std::string& subject, const char* pattern, const char* replacement) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF, &error,
                      &errorOffset, nullptr),
        [](pcre2_code* c) { pcre2_code_free(c); });
    if (!code)
        return subject;
    std::string out(subject.size() + 32, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE length = out.size();
        const int rc =
            pcre2_substitute(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                             PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                             reinterpret_cast<PCRE2_SPTR>(replacement), PCRE2_ZERO_TERMINATED,
                             reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (rc >= 0) {
            out.resize(length);
            return out;
        }
        if (rc != PCRE2_ERROR_NOMEMORY)
            return subject;
        out.resize(length); // the size PCRE2 asked for
    }
    return subject;
}

// A whole text that is a decimal integer of the int range, with an optional minus sign.
bool ParseInteger(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return !text.empty() && ec == std::errc() && end == last;
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

TMainPresenter::TMainPresenter(TMainView& view, QObject* parent)
    : QObject(parent), FView(view), FUndo(new QUndoStack(this)) {}

// Defined here, where the owned print-outs, export settings and notes folder are complete types.
TMainPresenter::~TMainPresenter() = default;

int TMainPresenter::RunModal(QDialog& dialog) { return FModalRunner ? FModalRunner(dialog) : dialog.exec(); }

// --- Project and members ----------------------------------------------------------------------------------

void TMainPresenter::SetChangeForSave(bool changed) {
    FIsChangeForSave = changed;
    FView.ShowFileState(FFilename, FIsChangeForSave);
}

void TMainPresenter::SetFileName(const QString& fileName) {
    FFilename = fileName;
    FView.ShowFileState(FFilename, FIsChangeForSave);
}

void TMainPresenter::NewProject() {
    SetFileName({});
    auto project = std::make_unique<TKioProject>();
    const QDate today = QDate::currentDate();
    project->SetDate(kio::EncodeDate(today.year(), today.month(), today.day()));
    project->SetProject(Tr("DefaultNewProject").toStdString());
    // The user's login name as the reviser.
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    project->SetCompanyReviser(user.toStdString());
    auto kio = std::make_unique<TKio>();
    // The window's members give the wind directly (area loads); the pressure path is for stored cases.
    kio->SetW_International(true);
    auto component = std::make_unique<TKioComponent>(std::move(kio),
                                                     Tr("DefaultNewComponentPosition").toStdString() + " 1",
                                                     Tr("DefaultNewComponentComponent").toStdString(), 1);
    project->AddKioComponent(component);
    ShowProject(std::move(project));
}

void TMainPresenter::ShowProject(std::unique_ptr<TKioProject> project) {
    FUndo->clear();
    FSelectedKioComponentIndex = -1;
    FView.ResetMissingMarks();
    FKioProject = std::move(project);
    if (!FKioProject) {
        FView.ShowMemberList(TKioProject());
        return;
    }
    // All rows at once; then the last member is shown, once.
    FView.ShowMemberList(*FKioProject);
    FView.SetProjectOfDialogs(FKioProject.get());
    const TKio defaults;
    FView.PushDesignValuesToSettings(defaults, true);
    SelectComponent(FKioProject->Count() - 1);
    FView.UpdateNonStandardSizeItem();
    RefreshProjectInfo();
    SetChangeForSave(false);
    FView.ExpandProjectPanel();
}

TKio* TMainPresenter::SelectedDesignCase() const {
    if (!FKioProject || FSelectedKioComponentIndex < 0 || FSelectedKioComponentIndex >= FKioProject->Count())
        return nullptr;
    return &FKioProject->Component(FSelectedKioComponentIndex).GetKio();
}

void TMainPresenter::SelectComponent(int index) {
    if (!FKioProject)
        return;
    // The form belongs to the member shown so far.
    ReadDesignCase();
    if (index < 0 || index >= FKioProject->Count())
        return;
    FSelectedKioComponentIndex = index;
    FView.SetCurrentMemberRow(index);
    FView.ResetMissingMarks();
    const TKioComponent& c = FKioProject->Component(index);
    FView.ShowMember(c);
    // Filling the controls counts as a change of the project.
    SetChangeForSave(true);
    ShowMemberState();
    FView.PushDesignValuesToSettings(c.GetKio(), false);
    FView.FocusMemberList();
}

void TMainPresenter::ReadDesignCase() {
    if (TKio* kio = SelectedDesignCase())
        FView.ReadForm(*kio);
}

void TMainPresenter::OnInputChanged(const QObject* source) {
    SetChangeForSave(true);
    TKio* kio = SelectedDesignCase();
    if (!kio || FApplyingUndo) {
        ReadDesignCase();
        ShowMemberState();
        return;
    }
    TInputSnapshot before = TakeInputs(*kio);
    ReadDesignCase();
    TInputSnapshot after = TakeInputs(*kio);
    const void* mergeKey = source ? static_cast<const void*>(source) : QApplication::focusWidget();
    if (SameInputs(before, after)) {
        ShowMemberState();
        return;
    }
    const std::vector<int> others = BulkMembers();
    if (others.empty()) {
        FUndo->push(new TInputChangeCommand(
            FSelectedKioComponentIndex, std::move(before), std::move(after), mergeKey,
            [this](int member, const TInputSnapshot& inputs) { ApplyInputs(member, inputs); }));
        ShowMemberState();
        return;
    }
    // The values that changed go to every other chosen member; what differs among them otherwise stays.
    std::vector<std::size_t> changed;
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k)
        if (!SameInputs({before[k]}, {after[k]}))
            changed.push_back(k);
    std::vector<TBulkInputCommand::TEntry> entries;
    for (int member : others) {
        TKio& other = FKioProject->Component(member).GetKio();
        TInputSnapshot was = TakeInputs(other);
        TInputSnapshot now = was;
        for (std::size_t k : changed)
            if (k < now.size())
                now[k] = after[k];
        if (RestoreInputs(other, now))
            entries.push_back({member, std::move(was), TakeInputs(other)});
    }
    entries.push_back({FSelectedKioComponentIndex, std::move(before), std::move(after)});
    for (const TBulkInputCommand::TEntry& e : entries)
        if (e.Member != FSelectedKioComponentIndex)
            FView.RefreshMemberRow(e.Member, FKioProject->Component(e.Member));
    FUndo->push(
        new TBulkInputCommand(std::move(entries), mergeKey,
                              [this](const std::vector<std::pair<int, const TInputSnapshot*>>& inputs) {
                                  ApplyBulkInputs(inputs);
                              }));
    ShowMemberState();
}

std::vector<int> TMainPresenter::BulkMembers() const {
    if (!FKioProject || FSelectedKioComponentIndex < 0)
        return {};
    std::vector<int> chosen = FView.SelectedMembers();
    if (chosen.size() < 2 ||
        std::find(chosen.begin(), chosen.end(), FSelectedKioComponentIndex) == chosen.end())
        return {};
    std::erase_if(chosen, [this](int m) {
        return m == FSelectedKioComponentIndex || m < 0 || m >= FKioProject->Count();
    });
    return chosen;
}

void TMainPresenter::ApplyBulkInputs(const std::vector<std::pair<int, const TInputSnapshot*>>& inputs) {
    if (!FKioProject || inputs.empty())
        return;
    // The member to be shown first, so that the form it leaves is written into it and no other.
    if (const int shown = inputs.back().first; shown != FSelectedKioComponentIndex) {
        const QScopedValueRollback<bool> applying(FApplyingUndo, true);
        SelectComponent(shown);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto& [member, snapshot] = inputs[i];
        if (member < 0 || member >= FKioProject->Count())
            continue;
        if (i + 1 == inputs.size()) {
            ApplyInputs(member, *snapshot);
        } else {
            RestoreInputs(FKioProject->Component(member).GetKio(), *snapshot);
            FView.RefreshMemberRow(member, FKioProject->Component(member));
        }
    }
}

void TMainPresenter::ApplyInputs(int member, const TInputSnapshot& inputs) {
    if (!FKioProject || member < 0 || member >= FKioProject->Count())
        return;
    const QScopedValueRollback<bool> applying(FApplyingUndo, true);
    if (member != FSelectedKioComponentIndex)
        SelectComponent(member);
    TKioComponent& component = FKioProject->Component(member);
    RestoreInputs(component.GetKio(), inputs);
    FView.ShowMember(component);
    SetChangeForSave(true);
    ShowMemberState();
}

bool TMainPresenter::AnyCurrentPick() const {
    for (int i = 0; FKioProject && i < FKioProject->Count(); ++i)
        if (FKioProject->Component(i).GetKio().IsSelectedKIOResultCurrent())
            return true;
    return false;
}

void TMainPresenter::ShowMemberState() {
    if (FCalculating)
        return;
    const TKio* kio = SelectedDesignCase();
    FView.ShowProblems(kio ? ValidateKio(*kio) : std::vector<TKioProblem>{});
    FView.ShowResultPanel(kio, AnyCurrentPick());
    FView.ShowScaleDrawing(kio);
    if (kio)
        FView.RefreshMemberRow(FSelectedKioComponentIndex,
                               FKioProject->Component(FSelectedKioComponentIndex));
}

void TMainPresenter::RefreshProjectInfo() {
    if (!FKioProject || FCalculating)
        return;
    const TKio* kio = SelectedDesignCase();
    FView.RefreshProjectInfo(*FKioProject,
                             kio ? &FKioProject->Component(FSelectedKioComponentIndex) : nullptr);
}

// "Position 2" gives "Position 3"; a position without a number ("Wand Nord") gives "Wand Nord 1";
// a proposal that exists already is replaced by the base name with the first free number.
std::string TMainPresenter::NewMemberPosition(const TKioProject* project,
                                              const std::string& defaultPosition) {
    const bool hasMembers = project && project->Count() > 0;
    std::string proposal;
    std::string baseName = defaultPosition;
    if (hasMembers) {
        const std::string last = project->Component(project->Count() - 1).GetPosition();
        int n = 0;
        if (ParseInteger(ReplaceAll(last, "^[A-Za-z ]+([0-9]+)", "$1"), n)) {
            const std::string prefix = ReplaceAll(last, "([A-Za-z ]+)([0-9]+)", "$1");
            proposal = prefix + std::to_string(static_cast<long long>(n) + 1);
            baseName = TrimRight(prefix);
        } else {
            proposal = last;
            baseName = last;
        }
    } else {
        proposal = defaultPosition + " 1";
    }
    for (long long k = 1; project && project->IsPositionExisting(proposal); ++k)
        proposal = baseName + " " + std::to_string(k);
    return proposal;
}

void TMainPresenter::AddMember() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    const std::string position =
        NewMemberPosition(FKioProject.get(), Tr("DefaultNewComponentPosition").toStdString());
    std::unique_ptr<TKio> kio;
    if (TKio* selected = SelectedDesignCase()) {
        ReadDesignCase();
        kio = std::make_unique<TKio>(*selected);
        // The copy gives the wind as the member it copies.
        kio->SetW_International(selected->GetW_International());
    } else {
        kio = std::make_unique<TKio>();
        kio->SetW_International(true);
    }
    auto component = std::make_unique<TKioComponent>(std::move(kio), position,
                                                     Tr("DefaultNewComponentComponent").toStdString(), 1);
    if (!FKioProject->AddKioComponent(component))
        return;
    SetChangeForSave(true);
    FView.AppendMemberRow(FKioProject->Component(FKioProject->Count() - 1));
    SelectComponent(FKioProject->Count() - 1);
    FUndo->push(new TMemberListCommand(
        FKioProject->Count() - 1, nullptr, [this](int index) { return TakeMember(index); },
        [this](int index, std::unique_ptr<TKioComponent> member) { PutMember(index, std::move(member)); }));
}

void TMainPresenter::DuplicateMembers() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    ReadDesignCase();
    const std::vector<int> chosen = FView.SelectedMembers();
    if (chosen.empty())
        return;
    auto* step = new QUndoCommand;
    const std::string defaultPosition = Tr("DefaultNewComponentPosition").toStdString();
    for (int index : chosen) {
        if (index < 0 || index >= FKioProject->Count())
            continue;
        const TKioComponent& source = FKioProject->Component(index);
        // The copy takes the inputs, not the results or the pick: it is calculated on its own.
        auto kio = std::make_unique<TKio>(source.GetKio());
        kio->SetW_International(source.GetKio().GetW_International());
        auto copy = std::make_unique<TKioComponent>(std::move(kio),
                                                    NewMemberPosition(FKioProject.get(), defaultPosition),
                                                    source.GetComponent(), source.GetQuantity());
        if (!FKioProject->AddKioComponent(copy))
            continue;
        FView.AppendMemberRow(FKioProject->Component(FKioProject->Count() - 1));
        new TMemberListCommand(
            FKioProject->Count() - 1, nullptr, [this](int i) { return TakeMember(i); },
            [this](int i, std::unique_ptr<TKioComponent> member) { PutMember(i, std::move(member)); }, step);
    }
    if (step->childCount() == 0) {
        delete step;
        return;
    }
    SetChangeForSave(true);
    SelectComponent(FKioProject->Count() - 1);
    FUndo->push(step);
}

void TMainPresenter::DeleteMember() {
    if (!FKioProject)
        return;
    if (FKioProject->Count() < 2) {
        ShowErrorMessage(FView.Window(), Tr("ErrorLastProjectComponent"));
        return;
    }
    const int index = FSelectedKioComponentIndex;
    if (index < 0 || index >= FKioProject->Count())
        return;
    // The member leaves with what the fields hold, so that undo brings back what the user saw.
    ApplyMemberEdits();
    ReadDesignCase();
    std::unique_ptr<TKioComponent> removed = TakeMember(index);
    FUndo->push(new TMemberListCommand(
        index, std::move(removed), [this](int i) { return TakeMember(i); },
        [this](int i, std::unique_ptr<TKioComponent> member) { PutMember(i, std::move(member)); }));
}

std::unique_ptr<TKioComponent> TMainPresenter::TakeMember(int index) {
    if (!FKioProject || index < 0 || index >= FKioProject->Count())
        return nullptr;
    if (index != FSelectedKioComponentIndex)
        ReadDesignCase();
    // The form belongs to the member being taken out: it is written into no other.
    FSelectedKioComponentIndex = -1;
    FView.RemoveMemberRow(index);
    std::unique_ptr<TKioComponent> member = FKioProject->TakeKioComponent(index);
    SetChangeForSave(true);
    SelectComponent(FKioProject->Count() - 1);
    return member;
}

void TMainPresenter::PutMember(int index, std::unique_ptr<TKioComponent> member) {
    if (!FKioProject || !member)
        return;
    ReadDesignCase();
    // Undo restores the list as it was: the position is free again and the place exists.
    if (!FKioProject->InsertKioComponent(std::clamp(index, 0, FKioProject->Count()), member))
        return;
    FSelectedKioComponentIndex = -1;
    FView.ShowMemberList(*FKioProject);
    SetChangeForSave(true);
    SelectComponent(index);
}

void TMainPresenter::ApplyMemberEdits() {
    if (FApplyingMemberEdits || !SelectedDesignCase())
        return;
    // The message box takes the focus from the field, which would apply the edits a second time.
    const QScopedValueRollback<bool> applying(FApplyingMemberEdits, true);
    TKioComponent& c = FKioProject->Component(FSelectedKioComponentIndex);
    const TMemberFields before{c.GetComponent(), c.GetPosition(), c.GetQuantity()};
    const QString typed = FView.MemberPosition();
    const std::string position = typed.toStdString();
    if (position != c.GetPosition() && FKioProject->IsPositionExisting(position)) {
        FView.SetMemberPosition(QString::fromStdString(c.GetPosition()));
        ShowErrorMessage(FView.Window(), Tr("ErrorProjectPositionAlreadyExist") + typed);
    } else {
        c.SetPosition(position);
        c.SetComponent(FView.MemberName().toStdString());
        bool ok = false;
        const int quantity = FView.MemberQuantityText().toInt(&ok);
        if (ok)
            c.SetQuantity(quantity);
    }
    const TMemberFields after{c.GetComponent(), c.GetPosition(), c.GetQuantity()};
    if (!(after == before) && !FApplyingUndo)
        FUndo->push(new TMemberFieldsCommand(
            FSelectedKioComponentIndex, before, after,
            [this](int member, const TMemberFields& fields) { ApplyMemberFields(member, fields); }));
    RefreshProjectInfo();
}

void TMainPresenter::ApplyMemberFields(int member, const TMemberFields& fields) {
    if (!FKioProject || member < 0 || member >= FKioProject->Count())
        return;
    const QScopedValueRollback<bool> applying(FApplyingUndo, true);
    const QScopedValueRollback<bool> editing(FApplyingMemberEdits, true);
    if (member != FSelectedKioComponentIndex)
        SelectComponent(member);
    TKioComponent& c = FKioProject->Component(member);
    // Positions stay unique: the history is linear, so the position is free again; checked all the same.
    if (fields.Position == c.GetPosition() || !FKioProject->IsPositionExisting(fields.Position))
        c.SetPosition(fields.Position);
    c.SetComponent(fields.Name);
    c.SetQuantity(fields.Quantity);
    FView.SetMemberName(QString::fromStdString(fields.Name));
    SetChangeForSave(true);
    RefreshProjectInfo();
}

void TMainPresenter::Undo() {
    ApplyMemberEdits();
    FUndo->undo();
}

void TMainPresenter::Redo() {
    ApplyMemberEdits();
    FUndo->redo();
}

// --- Files ------------------------------------------------------------------------------------------------

bool TMainPresenter::AskSaveChanges() {
    if (!FIsChangeForSave)
        return true;
    switch (FView.MessageBox()->ShowModal(Tr("SaveQuestion"))) {
    case TMessageBoxAction::mbaYes: return SaveProject();
    case TMessageBoxAction::mbaNo: return true;
    case TMessageBoxAction::mbaCancel: break;
    }
    return false;
}

// The member fields being edited and the inputs go into the project before it is written, so the
// file holds what the user sees.
bool TMainPresenter::WriteProject(const QString& fileName) {
    ApplyMemberEdits();
    ReadDesignCase();
    // A read-only file is replaced only when the user says so.
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    if (readOnly && !AskReplaceReadOnlyFile(FView.Window(), fileName))
        return false;
    try {
        WriteProjectFile(*FKioProject, FilePath(fileName), {.ReplaceReadOnly = readOnly});
    } catch (const std::exception& e) {
        ShowErrorMessage(FView.Window(),
                         Tr("ErrorSaveProjectData") + LineBreak + QString::fromStdString(e.what()));
        return false;
    }
    SetChangeForSave(false);
    return true;
}

bool TMainPresenter::SaveProject() {
    if (!FKioProject)
        return false;
    if (FFilename.isEmpty())
        return SaveProjectAs();
    if (!WriteProject(FFilename))
        return false;
    RememberRecentFile(FFilename);
    return true;
}

bool TMainPresenter::SaveProjectAs() {
    if (!FKioProject)
        return false;
    const QString suggested =
        FFilename.isEmpty() ? QDir(DialogFolder({})).filePath(QStringLiteral("KioProject.kio")) : FFilename;
    const QString fileName =
        FSaveFileDialog
            ? FSaveFileDialog(suggested, ProjectFilter)
            : QFileDialog::getSaveFileName(FView.Window(), Tr("TTipHeadSaveAs"), suggested, ProjectFilter);
    if (fileName.isEmpty())
        return false;
    // Open lists only project files: a name without the extension gets it. The dialog asked about
    // replacing the name it was given, not this one.
    QString target = fileName;
    if (!target.endsWith(QLatin1String(".kio"), Qt::CaseInsensitive)) {
        target += QStringLiteral(".kio");
        if (QFileInfo::exists(target) && FView.MessageBox()->ShowModal(Tr("QuestionReplaceFile") + LineBreak +
                                                                       target) != TMessageBoxAction::mbaYes)
            return false;
    }
    if (!WriteProject(target))
        return false;
    SetFileName(QFileInfo(target).absoluteFilePath());
    RememberRecentFile(FFilename);
    return true;
}

void TMainPresenter::OpenProject(const QString& fileName) {
    if (!AskSaveChanges())
        return;
    QString name = fileName;
    if (name.isEmpty()) {
        const QString folder = DialogFolder(FFilename);
        name = FOpenFileDialog
                   ? FOpenFileDialog(folder, ProjectFilter)
                   : QFileDialog::getOpenFileName(FView.Window(), Tr("TTipHeadOpen"), folder, ProjectFilter);
        if (name.isEmpty())
            return;
    }
    std::unique_ptr<TKioProject> project;
    try {
        // Members with a chosen anchor are calculated again while reading.
        const TWaitCursor wait;
        project = ReadProjectFile(FilePath(name));
    } catch (const std::exception& e) {
        // The reader names the file and where and why it stopped (line and column), as kio-cli does.
        QString text = Tr("ErrorLoadProjectData");
        if (dynamic_cast<const EProjectFileError*>(&e))
            text += LineBreak + QString::fromUtf8(e.what());
        ShowErrorMessage(FView.Window(), text);
        // A file that is gone leaves the list of recent files; a damaged one stays, to be mended.
        if (!QFileInfo::exists(name))
            ForgetRecentFile(QFileInfo(name).absoluteFilePath());
        return;
    }
    if (!FView.IsSettingsUnlocked() && ProjectNeedsUnlockedSettings(*project)) {
        ShowErrorMessage(FView.Window(), Tr("ErrorLoadAdminProjectData"));
        return;
    }
    // What the reader had to change to load the file (a position that two members had), once the
    // project is shown.
    QStringList notes;
    for (const TProjectReadNote& note : project->GetReadNotes()) {
        QStringList args;
        for (const std::string& a : note.Args)
            args << QString::fromStdString(a);
        notes << Tr(note.Key, args);
    }
    ShowProject(std::move(project));
    SetFileName(QFileInfo(name).absoluteFilePath());
    RememberRecentFile(FFilename);
    if (!notes.isEmpty())
        ShowInformationMessage(FView.Window(), notes.join(LineBreak));
}

// --- Recent files ---------------------------------------------------------------------------------------

namespace {
const QString RecentFilesKey = QStringLiteral("RecentFiles");
}

void TMainPresenter::SetRecentFilesStore(const QString& path) {
    FRecentFilesStore = path;
    FRecentFiles.clear();
    if (!path.isEmpty()) {
        const QSettings store(path, QSettings::IniFormat);
        for (const QString& file : store.value(RecentFilesKey).toStringList())
            if (!file.isEmpty() && !FRecentFiles.contains(file) && FRecentFiles.size() < MaxRecentFiles)
                FRecentFiles << file;
    }
    FView.ShowRecentFiles(FRecentFiles);
}

void TMainPresenter::ClearRecentFiles() {
    FRecentFiles.clear();
    StoreRecentFiles();
    FView.ShowRecentFiles(FRecentFiles);
}

void TMainPresenter::RememberRecentFile(const QString& fileName) {
    FRecentFiles.removeAll(fileName);
    FRecentFiles.prepend(fileName);
    while (FRecentFiles.size() > MaxRecentFiles)
        FRecentFiles.removeLast();
    StoreRecentFiles();
    FView.ShowRecentFiles(FRecentFiles);
}

void TMainPresenter::ForgetRecentFile(const QString& fileName) {
    if (FRecentFiles.removeAll(fileName) == 0)
        return;
    StoreRecentFiles();
    FView.ShowRecentFiles(FRecentFiles);
}

void TMainPresenter::StoreRecentFiles() const {
    if (FRecentFilesStore.isEmpty())
        return;
    QSettings store(FRecentFilesStore, QSettings::IniFormat);
    store.setValue(RecentFilesKey, FRecentFiles);
}

QString TMainPresenter::DefaultRecentFilesStore() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KIO/recent-files.conf");
}

// --- Calculation and result -----------------------------------------------------------------------------

void TMainPresenter::CalculateSelectedMember() {
    if (!FKioProject || !FView.CheckFormComplete(true))
        return;
    ReadDesignCase();
    TKio* kio = SelectedDesignCase();
    if (!kio)
        return;
    // An impossible case is not calculated; each problem is named.
    if (const std::vector<TKioProblem> problems = ValidateKio(*kio); !problems.empty()) {
        const std::string separator = QString(TStandardFncUi::DecimalSeparator()).toStdString();
        QString text = Tr("ProblemsHeading");
        for (const TKioProblem& p : problems)
            text += LineBreak + QStringLiteral("- ") +
                    QString::fromStdString(ProblemText(
                        p,
                        [](std::string_view key, const std::vector<std::string>& args) {
                            return kio::Language().PrintL(key, args);
                        },
                        separator));
        ShowErrorMessage(FView.Window(), text);
        return;
    }
    // The lock rule of opening holds for calculating: a member can have become one after it was opened.
    if (!FView.IsSettingsUnlocked() && NeedsUnlockedSettings(*kio)) {
        ShowErrorMessage(FView.Window(), Tr("ErrorCalculateAdminDesignCase"));
        return;
    }
    bool failed = false;
    try {
        const TWaitCursor wait;
        kio->CalculateDB();
    } catch (const std::exception& e) {
        // A table without the key a proof reads: this case cannot be calculated.
        qWarning("calculation aborted: %s", e.what());
        failed = true;
    }
    TKIOModelResultDB db;
    if (!failed)
        kio->GetKIOModelResultDB(db);
    if (failed || IsKioModelResultDBEmpty(db)) {
        ShowErrorMessage(FView.Window(),
                         Tr("UnknowErrorInCalculation") + LineBreak + QStringLiteral("CalcError: 1"));
        return;
    }
    // A pick that still belongs to the inputs stays chosen; otherwise the overview proposes one.
    ShowResultOverview(!kio->IsSelectedKIOResultCurrent());
}

void TMainPresenter::CalculateAll(bool all) {
    if (!FKioProject || FCalculating)
        return;
    ApplyMemberEdits();
    ReadDesignCase();
    const bool unlocked = FView.IsSettingsUnlocked();
    std::vector<int> members;
    std::vector<TKio*> cases;
    for (int i = 0; i < FKioProject->Count(); ++i) {
        TKio& kio = FKioProject->Component(i).GetKio();
        if (!all && kio.IsSelectedKIOResultCurrent())
            continue;
        // Incomplete or impossible inputs stay as they are; the board shows their problems.
        if (!IsInputComplete(kio) || !ValidateKio(kio).empty() || (!unlocked && NeedsUnlockedSettings(kio)))
            continue;
        members.push_back(i);
        cases.push_back(&kio);
    }
    if (members.empty()) {
        ShowInformationMessage(FView.Window(), Tr("BoardNothingToCalculate"));
        return;
    }
    TCalculateAllJob job(std::move(cases));
    QProgressDialog progress(Tr("BoardCalculating", {QString::number(members.size())}), Tr("BtCancel"), 0,
                             static_cast<int>(members.size()), FView.Window());
    progress.setObjectName(QStringLiteral("CalculateAllProgress"));
    progress.setWindowTitle(Tr("BtBoardCalculateAll"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QTimer poll(&progress);
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        progress.setValue(job.Done());
        if (job.IsFinished())
            progress.accept();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&job] { job.Cancel(); });
    {
        // The cases belong to the run until it ends: the window reads none of them meanwhile.
        const QScopedValueRollback<bool> calculating(FCalculating, true);
        job.Start();
        poll.start(40);
        if (RunModal(progress) != QDialog::Accepted)
            job.Cancel();
        poll.stop();
        job.Wait();
    }
    QStringList failed;
    bool picked = false;
    for (std::size_t n = 0; n < members.size(); ++n) {
        const TCalculateAllJob::TOutcome& outcome = job.Outcomes()[n];
        if (!outcome.Ran)
            continue;
        TKioComponent& component = FKioProject->Component(members[n]);
        TKio& kio = component.GetKio();
        if (outcome.Failed) {
            failed << QString::fromStdString(component.GetPosition());
            continue;
        }
        // A pick that still belongs to the inputs stays, as after the calculation of one member.
        if (!kio.IsSelectedKIOResultCurrent() && !IsKIOResultEmpty(outcome.Pick)) {
            kio.SetSelectedKIOResult(outcome.Pick);
            picked = true;
        }
    }
    if (picked)
        SetChangeForSave(true);
    FView.RefreshBoard();
    ShowMemberState();
    if (!failed.isEmpty()) {
        constexpr int Named = 10;
        QString list = QStringList(failed.mid(0, Named)).join(QStringLiteral(", "));
        if (failed.size() > Named)
            list += QStringLiteral(", …");
        ShowErrorMessage(FView.Window(),
                         Tr("UnknowErrorInCalculation") + LineBreak +
                             Tr("BoardCalculationFailed", {QString::number(failed.size()), list}));
    }
}

void TMainPresenter::ShowResult() {
    const TKio* kio = SelectedDesignCase();
    if (kio && kio->AreResultsCurrent())
        ShowResultOverview(false);
    else
        CalculateSelectedMember();
}

// The overview is filled for the selected member right before it is shown, and its choice goes back
// into that member when it closes: a choice never reaches a member it was not made for.
void TMainPresenter::ShowResultOverview(bool preselect) {
    TKio* kio = SelectedDesignCase();
    if (!kio || !kio->AreResultsCurrent())
        return;
    TKIOModelResultDB db;
    kio->GetKIOModelResultDB(db);
    TKioResultForm* form = FView.ResultForm();
    if (preselect)
        form->SetKioModelResultDB(db);
    else
        form->SetKioModelResultDB(db, kio->GetSelectedKIOResult());
    const TKIOResult before = kio->GetSelectedKIOResult();
    // Cancel (Escape, the close button) keeps exactly the pick the overview opened with, also none.
    if (RunModal(*form) == QDialog::Accepted) {
        const TKIOResult chosen = form->GetSelectedKIOResult();
        kio->SetSelectedKIOResult(chosen);
        // The pick is saved with the project: another pick is a change.
        if (before.Model != chosen.Model || before.Length != chosen.Length)
            SetChangeForSave(true);
    }
    ShowMemberState();
}

} // namespace kio::ui
