// Commands of the main window: members and their numbering, files with the save question,
// calculation and result panel, print-outs with the preview, design notes, web links, update,
// picture export and closing.
#include "Main.h"

#include "ClassKioIDListBoxItem.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "KioNotes.h"
#include "KioPrintJobs.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "KioSvgPicture.h"
#include "KioValidation.h"
#include "OutputFile.h"
#include "ProjectFile.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"
#include "UpdateChecker.h"
#include "UpdaterForm.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <pcre2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace {

// Line break of the assembled messages: LF, then CR.
const QString LineBreak = QStringLiteral("\n\r");
const QString ProjectFilter = QStringLiteral("KioProject (*.kio)");
const QString PictureFilter = QStringLiteral("JPEG (*.jpg *.jpeg);;24-Bit-Bitmap (*.bmp)");
// Longer side of an exported picture, px: the drawings are vector art and print sharply at this size.
constexpr double ExportPictureSize = 2000;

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

std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The suggested folder of a file dialog: the open project's, else the working directory.
QString DialogFolder(const QString& fileName) {
    return fileName.isEmpty() ? QDir::currentPath() : QFileInfo(fileName).absolutePath();
}

// Restores the cursor however the block is left.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The core's answer: a pick that belongs to the member's inputs.
bool HasCurrentPick(const TKio& kio) { return kio.IsSelectedKIOResultCurrent(); }

} // namespace

// Defined here, where the owned print-outs, export settings and notes folder are complete types.
TMainForm::~TMainForm() = default;

// --- Platform dialogs -------------------------------------------------------------------------------

int TMainForm::RunModal(QDialog& dialog) { return FModalRunner ? FModalRunner(dialog) : dialog.exec(); }

bool TMainForm::OpenUrl(const QUrl& url) {
    return FUrlOpener ? FUrlOpener(url) : QDesktopServices::openUrl(url);
}

// Addresses come from the installation settings: only http and https reach the desktop.
bool TMainForm::OpenWebAddress(const QString& address) {
    if (!TUpdateChecker::IsWebAddress(address))
        return false;
    return OpenUrl(QUrl(address));
}

TKioResultForm* TMainForm::ResultForm() {
    if (!FResultForm)
        SetResultForm(new TKioResultForm(this));
    return FResultForm;
}

TUpdaterForm* TMainForm::UpdaterForm() {
    if (!FUpdaterForm)
        FUpdaterForm = new TUpdaterForm(this);
    return FUpdaterForm;
}

TQuorixFrxPrintPreviewForm* TMainForm::PrintPreviewForm() {
    if (!FPrintPreviewForm)
        SetPrintPreviewForm(new TQuorixFrxPrintPreviewForm(this));
    return FPrintPreviewForm;
}

void TMainForm::SetResultForm(TKioResultForm* form) {
    FResultForm = form;
    if (form) // the proof report opens only while the administrator settings are unlocked
        form->SetAdminUnlockedQuery([this] { return IsSettingsUnlocked(); });
}

void TMainForm::SetUpdaterForm(TUpdaterForm* form) { FUpdaterForm = form; }

void TMainForm::SetPrintPreviewForm(TQuorixFrxPrintPreviewForm* form) {
    FPrintPreviewForm = form;
    if (!form)
        return;
    if (!FPDFExport)
        FPDFExport = std::make_unique<TKioPdfExport>();
    form->SetPDFExport(FPDFExport.get());
    TranslatePrintPreview();
}

// --- Members ----------------------------------------------------------------------------------------

// "Position 2" gives "Position 3"; a position without a number ("Wand Nord") gives "Wand Nord 1";
// a proposal that exists already is replaced by the base name with the first free number.
std::string TMainForm::NewMemberPosition(const TKioProject* project, const std::string& defaultPosition) {
    const bool hasMembers = project && project->Count() > 0;
    std::string proposal;
    std::string baseName = defaultPosition;
    bool proposed = false;
    if (hasMembers) {
        const std::string last = project->Component(project->Count() - 1).GetPosition();
        int n = 0;
        if (ParseInteger(ReplaceAll(last, "^[A-Za-z ]+([0-9]+)", "$1"), n)) {
            const std::string prefix = ReplaceAll(last, "([A-Za-z ]+)([0-9]+)", "$1");
            proposal = prefix + std::to_string(static_cast<long long>(n) + 1);
            baseName = TrimRight(prefix);
            proposed = true;
        }
        if (!proposed) {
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

void TMainForm::OnClickNewProjectComponent() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    const std::string position =
        NewMemberPosition(FKioProject.get(), Tr("DefaultNewComponentPosition").toStdString());
    std::unique_ptr<TKio> kio;
    if (TKio* selected = SelectedDesignCase()) {
        ReadDesignCase();
        kio = std::make_unique<TKio>(*selected);
    } else {
        kio = std::make_unique<TKio>();
    }
    auto component = std::make_unique<TKioComponent>(std::move(kio), position,
                                                     Tr("DefaultNewComponentComponent").toStdString(), 1);
    if (!FKioProject->AddKioComponent(component))
        return;
    FIsChangeForSave = true;
    AddMemberListItem(FKioProject->Component(FKioProject->Count() - 1));
}

void TMainForm::OnClickDeleteProjectComponent() {
    if (!FKioProject)
        return;
    if (FKioProject->Count() < 2) {
        kio::ui::ShowErrorMessage(this, Tr("ErrorLastProjectComponent"));
        return;
    }
    const int index = FSelectedKioComponentIndex;
    if (index < 0 || index >= FKioProject->Count())
        return;
    // The form belongs to the member being deleted: it is written into no other.
    FSelectedKioComponentIndex = -1;
    delete LBoxKioProjectComponent->takeItem(index);
    FKioProject->RemoveKioComponent(index);
    FIsChangeForSave = true;
    SelectComponent(FKioProject->Count() - 1);
}

// --- Files ------------------------------------------------------------------------------------------

bool TMainForm::AskSaveChanges() {
    if (!FIsChangeForSave)
        return true;
    if (!FMessageBox)
        FMessageBox = new TMessageBox(this);
    switch (FMessageBox->ShowModal(Tr("SaveQuestion"))) {
    case TMessageBoxAction::mbaYes: return SaveProject();
    case TMessageBoxAction::mbaNo: return true;
    case TMessageBoxAction::mbaCancel: break;
    }
    return false;
}

void TMainForm::OnClickMenuNew() {
    if (AskSaveChanges())
        NewProject();
}

void TMainForm::OnClickMenuOpen() { OpenProject(); }

void TMainForm::OnClickMenuSave() { SaveProject(); }

void TMainForm::OnClickMenuSaveAs() { SaveProjectAs(); }

void TMainForm::OpenProjectFile(const QString& fileName) { OpenProject(fileName); }

// The member fields being edited and the inputs go into the project before it is written, so the
// file holds what the user sees.
bool TMainForm::WriteProject(const QString& fileName) {
    ApplyMemberEdits();
    ReadDesignCase();
    // A read-only file is replaced only when the user says so.
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    if (readOnly && !kio::ui::AskReplaceReadOnlyFile(this, fileName))
        return false;
    try {
        WriteProjectFile(*FKioProject, FilePath(fileName), {.ReplaceReadOnly = readOnly});
    } catch (const std::exception& e) {
        kio::ui::ShowErrorMessage(this,
                                  Tr("ErrorSaveProjectData") + LineBreak + QString::fromStdString(e.what()));
        return false;
    }
    FIsChangeForSave = false;
    return true;
}

bool TMainForm::SaveProject() {
    if (!FKioProject)
        return false;
    if (FFilename.isEmpty())
        return SaveProjectAs();
    return WriteProject(FFilename);
}

bool TMainForm::SaveProjectAs() {
    if (!FKioProject)
        return false;
    const QString suggested =
        FFilename.isEmpty() ? QDir(DialogFolder({})).filePath(QStringLiteral("KioProject.kio")) : FFilename;
    const QString fileName =
        FSaveFileDialog ? FSaveFileDialog(suggested, ProjectFilter)
                        : QFileDialog::getSaveFileName(this, Tr("TTipHeadSaveAs"), suggested, ProjectFilter);
    if (fileName.isEmpty())
        return false;
    if (!WriteProject(fileName))
        return false;
    FFilename = fileName;
    return true;
}

void TMainForm::OpenProject(const QString& fileName) {
    if (!AskSaveChanges())
        return;
    QString name = fileName;
    if (name.isEmpty()) {
        const QString folder = DialogFolder(FFilename);
        name = FOpenFileDialog
                   ? FOpenFileDialog(folder, ProjectFilter)
                   : QFileDialog::getOpenFileName(this, Tr("TTipHeadOpen"), folder, ProjectFilter);
        if (name.isEmpty())
            return;
    }
    std::unique_ptr<TKioProject> project;
    try {
        // Members with a chosen anchor are calculated again while reading.
        const TWaitCursor wait;
        project = ReadProjectFile(FilePath(name));
    } catch (const std::exception&) {
        kio::ui::ShowErrorMessage(this, Tr("ErrorLoadProjectData"));
        return;
    }
    if (!IsSettingsUnlocked() && ProjectNeedsUnlockedSettings(*project)) {
        kio::ui::ShowErrorMessage(this, Tr("ErrorLoadAdminProjectData"));
        return;
    }
    ShowProject(std::move(project));
    FFilename = QFileInfo(name).absoluteFilePath();
}

// --- Calculation and result -------------------------------------------------------------------------

void TMainForm::OnClickCalculateKIO() { CalculateSelectedMember(); }

void TMainForm::CalculateSelectedMember() {
    if (!FKioProject || !CheckFormComplete(true))
        return;
    TKio* kio = SelectedDesignCase();
    if (!kio)
        return;
    // An impossible case is not calculated; each problem is named.
    if (const std::vector<TKioProblem> problems = ValidateKio(*kio); !problems.empty()) {
        const std::string separator = QLocale().decimalPoint().toStdString();
        QString text = Tr("ProblemsHeading");
        for (const TKioProblem& p : problems)
            text += LineBreak + QStringLiteral("- ") +
                    QString::fromStdString(ProblemText(
                        p,
                        [](std::string_view key, const std::vector<std::string>& args) {
                            return kio::Language().PrintL(key, args);
                        },
                        separator));
        kio::ui::ShowErrorMessage(this, text);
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
        kio::ui::ShowErrorMessage(this, Tr("UnknowErrorInCalculation") + LineBreak +
                                            QStringLiteral("CalcError: 1"));
        return;
    }
    ShowResultOverview(true);
}

void TMainForm::OnClickShowResult() {
    const TKio* kio = SelectedDesignCase();
    if (kio && kio->AreResultsCurrent())
        ShowResultOverview(false);
    else
        CalculateSelectedMember();
}

void TMainForm::ShowResultOverview() { ShowResultOverview(false); }

// The overview is filled for the selected member right before it is shown, and its choice goes back
// into that member when it closes: a choice never reaches a member it was not made for.
void TMainForm::ShowResultOverview(bool preselect) {
    TKio* kio = SelectedDesignCase();
    if (!kio || !kio->AreResultsCurrent())
        return;
    TKIOModelResultDB db;
    kio->GetKIOModelResultDB(db);
    TKioResultForm* form = ResultForm();
    if (preselect)
        form->SetKioModelResultDB(db);
    else
        form->SetKioModelResultDB(db, kio->GetSelectedKIOResult());
    RunModal(*form);
    const TKIOResult before = kio->GetSelectedKIOResult();
    const TKIOResult chosen = form->GetSelectedKIOResult();
    kio->SetSelectedKIOResult(chosen);
    // The pick is saved with the project: another pick is a change.
    if (before.Model != chosen.Model || before.Length != chosen.Length)
        FIsChangeForSave = true;
    ShowResultPanel();
}

void TMainForm::ShowResultPanel() {
    const TKio* kio = SelectedDesignCase();
    if (!kio || !HasCurrentPick(*kio)) {
        kio::ui::SetPanelStyle(PanelResult, QStringLiteral("PanelHeadStyleWhite"));
        LblResult->setText(
            Tr(kio && kio->AreResultsCurrent() ? "LblResultNotKio" : "LblResultNotCalculated"));
        MItemHeadPrint->setEnabled(false);
    } else {
        const TKIOResult& r = kio->GetSelectedKIOResult();
        // The calculation's pass/fail decision, the same as the result overview's colours.
        kio::ui::SetPanelStyle(PanelResult, IsResultSuitable(r) ? QStringLiteral("PanelStyleGreen")
                                                                : QStringLiteral("PanelStyleRed"));
        QString version;
        if (r.AnchorVersion == TKIOAnchorVersion::NORMAL)
            version = QStringLiteral("N");
        else if (r.AnchorVersion == TKIOAnchorVersion::ATTIKA)
            version = QStringLiteral("A");
        if (r.IsModalityAdjustable)
            version += QStringLiteral("J");
        const QString dash = QStringLiteral(" \u2013 ");
        LblResult->setText(QStringLiteral("KIO-") + version + dash + QString::fromStdString(r.ModelAlias) +
                           dash + TStandardFncUi::FloatToString(r.Length, 0) + dash +
                           TStandardFncUi::FloatToString(r.E_, 0));
        MItemHeadPrint->setEnabled(true);
    }
    bool anyPick = false;
    for (int i = 0; FKioProject && i < FKioProject->Count() && !anyPick; ++i)
        anyPick = HasCurrentPick(FKioProject->Component(i).GetKio());
    MItemHeadPrintDocs->setEnabled(anyPick);
}

// --- Print-outs -------------------------------------------------------------------------------------

void TMainForm::MItemHeadPrintFullClick() { PrintMember(true); }

void TMainForm::MItemHeadPrintShortClick() { PrintMember(false); }

void TMainForm::PrintMember(bool full) {
    const TKio* kio = SelectedDesignCase();
    if (!kio || !HasCurrentPick(*kio))
        return;
    if (!FPrintOuts)
        FPrintOuts = std::make_unique<kio::print::TKioPrintOuts>();
    kio::report::TDocumentInfo info;
    try {
        const TWaitCursor wait;
        kio::report::TReport& report =
            full ? FPrintOuts->FullPrint(*FKioProject, FSelectedKioComponentIndex, IsSettingsUnlocked(), info)
                 : FPrintOuts->ShortPrint(*FKioProject, FSelectedKioComponentIndex, IsSettingsUnlocked(),
                                          info);
        ShowPrintPreview(report, info);
    } catch (const EPrintOutError& e) {
        qWarning("print-out not made: %s", e.what());
        kio::ui::ShowErrorMessage(this, Tr("UnknowErrorInCalculation"));
    }
}

void TMainForm::MItemHeadPrintPartsListClick() {
    if (!FKioProject)
        return;
    if (!FPrintOuts)
        FPrintOuts = std::make_unique<kio::print::TKioPrintOuts>();
    kio::report::TDocumentInfo info;
    kio::report::TReport& report = FPrintOuts->PartsList(*FKioProject, IsSettingsUnlocked(), info);
    ShowPrintPreview(report, info);
}

void TMainForm::MItemHeadPrintTenderTextClick() {
    if (!FKioProject)
        return;
    if (!FPrintOuts)
        FPrintOuts = std::make_unique<kio::print::TKioPrintOuts>();
    kio::report::TDocumentInfo info;
    kio::report::TReport& report = FPrintOuts->TenderText(*FKioProject, IsSettingsUnlocked(), info);
    ShowPrintPreview(report, info);
}

void TMainForm::ShowPrintPreview(kio::report::TReport& report, const kio::report::TDocumentInfo& info) {
    TQuorixFrxPrintPreviewForm* preview = PrintPreviewForm();
    FPDFExport->Info = info;
    FPDFExport->FileName = info.title;
    preview->SetPDFExport(FPDFExport.get());
    preview->SetReport(&report);
    preview->Load();
    RunModal(*preview);
}

void TMainForm::TranslatePrintPreview() {
    if (!FPrintPreviewForm)
        return;
    FPrintPreviewForm->SetTranslation({Tr("QuorixFrxPrintPreviewForm"), Tr("TTipPrint"), Tr("TTipExportPDF"),
                                       Tr("TTipZoomPage"), Tr("TTipZoomPageWidth"), Tr("TTipZoomPercent100"),
                                       Tr("TTipPageBack"), Tr("TTipPageNext")});
}

// --- Design notes, links, update --------------------------------------------------------------------

// The notes go into a folder of their own under the system's temporary directory (created private
// to the user, removed when the program ends), never into the working directory.
QString TMainForm::WriteDesignNotes() {
    QFile source(kio::notes::NotesResource(Tr("LShortCut")));
    if (source.fileName().isEmpty() || !source.open(QIODevice::ReadOnly))
        return {};
    if (!FNotesDir)
        FNotesDir =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kio-notes-XXXXXX")));
    if (!FNotesDir->isValid())
        return {};
    // Only the name of the dictionary text counts: it can never point outside the folder.
    const QString name = QFileInfo(Tr("DesignNotesFileName")).fileName();
    if (name.isEmpty())
        return {};
    QSaveFile target(FNotesDir->filePath(name));
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit())
        return {};
    return target.fileName();
}

void TMainForm::OnClickDocShow() {
    const QString path = WriteDesignNotes();
    if (path.isEmpty()) {
        qWarning("design notes could not be written to the temporary folder");
        return;
    }
    OpenUrl(QUrl::fromLocalFile(path));
}

void TMainForm::OnClickBimSave() { OpenWebAddress(TInstallationSettings::Instance().BimUrl()); }

void TMainForm::OnClickMenuWeb() {
    OpenWebAddress(TInstallationSettings::Instance().MakerWebUrl(Tr("LShortCut")));
}

void TMainForm::OnClickMenuUpdate() { RunModal(*UpdaterForm()); }

// --- Picture export ---------------------------------------------------------------------------------

void TMainForm::OnClickGToolSave() {
    QWidget* page = TabControlDrawArea->currentWidget();
    const auto* picture = page ? page->findChild<TKioSvgPicture*>() : nullptr;
    if (!picture || !picture->IsValid())
        return;
    const QString caption = TabControlDrawArea->tabText(TabControlDrawArea->currentIndex());
    const QString suggested =
        QDir(DialogFolder(FFilename)).filePath(QStringLiteral("Kio-") + caption + QStringLiteral(".jpg"));
    const QString fileName = FSaveFileDialog ? FSaveFileDialog(suggested, PictureFilter)
                                             : QFileDialog::getSaveFileName(this, Tr("TTipGToolsSaveImage"),
                                                                            suggested, PictureFilter);
    if (fileName.isEmpty())
        return;
    const QSizeF size = picture->DefaultSize();
    const double scale = ExportPictureSize / std::max(size.width(), size.height());
    const QImage image = picture->Render((size * scale).toSize()).convertToFormat(QImage::Format_RGB888);
    const bool bitmap = QFileInfo(fileName).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    if (readOnly && !kio::ui::AskReplaceReadOnlyFile(this, fileName))
        return;
    // Encoded in memory, then written as every output file is (devices, links, atomic replacement).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bitmap ? "BMP" : "JPEG");
    if (!bitmap)
        writer.setQuality(95);
    if (!writer.write(image)) {
        kio::ui::ShowErrorMessage(this, fileName + LineBreak + writer.errorString());
        return;
    }
    try {
        kio::WriteOutputFile(FilePath(fileName), std::string_view(bytes.constData(), bytes.size()),
                             {.ReplaceReadOnly = readOnly});
    } catch (const kio::EOutputFileError& e) {
        kio::ui::ShowErrorMessage(this, fileName + LineBreak + QString::fromStdString(e.what()));
    }
}

// --- Closing ------------------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!AskSaveChanges()) {
        event->ignore();
        return;
    }
    // The settings dialog is not modal: it would keep the program running.
    if (FSettingsForm)
        FSettingsForm->hide();
    event->accept();
    QMainWindow::closeEvent(event);
}
