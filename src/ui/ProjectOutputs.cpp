// The presenter's whole-project outputs: the print-outs of all or chosen members in one PDF, and the
// parts list and tender texts for the office as .xlsx or .csv, written where the save dialog says with
// the rules of every output file (a read-only file only after the user's Yes), then opened. Member
// schedules in and out, and the results table.
#include "MainPresenter.h"
#include "PresenterHelpers.h"

#include "ClassKio.h"
#include "KioMessages.h"
#include "KioOfficeExport.h"
#include "KioPrintJobs.h"
#include "KioResultsTable.h"
#include "KioTr.h"
#include "OutputFile.h"
#include "ProjectPrintDialog.h"
#include "QuorixMessageBox.h"
#include "ScheduleFile.h"
#include "ScheduleProblemsDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <set>

namespace kio::ui {

namespace {

const QString LineBreak = QStringLiteral("\n\r");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");
const QString OfficeFilter = QStringLiteral("Excel (*.xlsx);;CSV (*.csv)");
const QString ResultsFilter = QStringLiteral("PDF (*.pdf);;Excel (*.xlsx);;CSV (*.csv)");
const QString ScheduleFilter = QStringLiteral("Excel, CSV (*.xlsx *.csv)");

bool HasSuffix(const QString& fileName, const char* suffix) {
    return QFileInfo(fileName).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// A written document is handed to the desktop's program for it. Without one the document is still
// saved: the user learns where it is, and that nothing could show it, without an error.
void OpenWrittenFile(const TMainPresenter::TUrlOpener& opener, QWidget* window, const QString& fileName) {
    const QUrl url = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    if (opener ? opener(url) : QDesktopServices::openUrl(url))
        return;
    ShowInformationMessage(window, Tr("InfoOutputFileSaved") + LineBreak +
                                       QDir::toNativeSeparators(url.toLocalFile()) + LineBreak + LineBreak +
                                       Tr("InfoOutputFileNoViewer"));
}

// The file name suggested for a document of the project: the title and the project's name.
QString SuggestedName(const QString& folderOf, const char* titleKey, const TKioProject& project,
                      const char* suffix) {
    const QString title = Tr(titleKey) + QStringLiteral(" ") + QString::fromStdString(project.GetProject());
    return QDir(DialogFolder(folderOf)).filePath(kio::print::DocumentFileName(title) + QLatin1String(suffix));
}

// A copy of the members for a trial import: the inputs, name, position and quantity, not the results.
std::unique_ptr<TKioProject> TrialCopy(const TKioProject& project) {
    auto copy = std::make_unique<TKioProject>();
    for (int i = 0; i < project.Count(); ++i) {
        const TKioComponent& source = project.Component(i);
        auto kio = std::make_unique<TKio>(source.GetKio());
        kio->SetW_International(source.GetKio().GetW_International());
        auto member = std::make_unique<TKioComponent>(std::move(kio), source.GetPosition(),
                                                      source.GetComponent(), source.GetQuantity());
        copy->AddKioComponent(member);
    }
    return copy;
}

} // namespace

QString TMainPresenter::AskOutputFile(const QString& suggested, const QString& filter, const char* titleKey) {
    const QString fileName =
        FSaveFileDialog ? FSaveFileDialog(suggested, filter)
                        : QFileDialog::getSaveFileName(FView.Window(), Tr(titleKey), suggested, filter);
    return fileName;
}

bool TMainPresenter::WriteOutput(const QString& fileName, const QByteArray& bytes) {
    // A read-only file is replaced only when the user says so.
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    if (readOnly && !AskReplaceReadOnlyFile(FView.Window(), fileName))
        return false;
    try {
        kio::WriteOutputFile(FilePath(fileName), std::string_view(bytes.constData(), bytes.size()),
                             {.ReplaceReadOnly = readOnly});
    } catch (const kio::EOutputFileError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void TMainPresenter::PrintProject(bool full, bool chooseMembers) {
    if (!FKioProject || !AnyCurrentPick())
        return;
    std::vector<int> members;
    if (chooseMembers) {
        TProjectPrintDialog dialog(*FKioProject, full, FView.Window());
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        members = dialog.ChosenMembers();
        full = dialog.IsFull();
    } else {
        // Members without a current pick are left out of the print-out: the engineer is told which.
        QStringList missing;
        for (int i = 0; i < FKioProject->Count(); ++i) {
            members.push_back(i);
            if (!FKioProject->Component(i).GetKio().IsSelectedKIOResultCurrent())
                missing << QString::fromStdString(FKioProject->Component(i).GetPosition());
        }
        if (!missing.isEmpty()) {
            constexpr int Named = 10;
            QString list = QStringList(missing.mid(0, Named)).join(QStringLiteral(", "));
            if (missing.size() > Named)
                list += QStringLiteral(", …");
            if (FView.MessageBox()->ShowModal(
                    Tr("QuestionPrintWithoutPick", {QString::number(missing.size()), list})) !=
                TMessageBoxAction::mbaYes)
                return;
        }
    }
    const kio::report::TDocumentInfo named =
        kio::print::ProjectDocumentInfo(*FKioProject, full, chooseMembers);
    const QString fileName = AskOutputFile(
        QDir(DialogFolder(FFilename)).filePath(kio::print::DocumentFileName(named.title) + ".pdf"), PdfFilter,
        full ? "MItemHeadPrintFullAll" : "MItemHeadPrintShortAll");
    if (fileName.isEmpty())
        return;
    // A read-only file is replaced only when the user says so.
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    if (readOnly && !AskReplaceReadOnlyFile(FView.Window(), fileName))
        return;
    try {
        const TWaitCursor wait;
        kio::report::TDocumentInfo info;
        // Written as it is made: a project's print-outs run to thousands of pages.
        kio::WriteOutputFileStreamed(FilePath(fileName),
                                     [&](const kio::TOutputSink& sink) {
                                         PrintOuts().WriteProjectPdf(sink, *FKioProject, members, full,
                                                                     FView.IsSettingsUnlocked(), info, {},
                                                                     chooseMembers);
                                     },
                                     {.ReplaceReadOnly = readOnly});
    } catch (const EPrintOutError& e) {
        qWarning("print-out not made: %s", e.what());
        ShowErrorMessage(FView.Window(), Tr("UnknowErrorInCalculation"));
        return;
    } catch (const kio::report::EReportError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    } catch (const kio::EOutputFileError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromStdString(e.what()));
        return;
    }
    OpenWrittenFile(FUrlOpener, FView.Window(), fileName);
}

void TMainPresenter::ExportProjectList(bool partsList) {
    if (!FKioProject)
        return;
    const kio::report::TDocumentInfo named = kio::print::DocumentInfo(
        partsList ? TKIOPrintType::PARTS_LIST_PRINT : TKIOPrintType::TENDER_TEXT_PRINT, *FKioProject, -1);
    QString fileName = AskOutputFile(
        QDir(DialogFolder(FFilename)).filePath(kio::print::DocumentFileName(named.title) + ".xlsx"),
        OfficeFilter, partsList ? "MItemHeadExportPartsList" : "MItemHeadExportTenderText");
    if (fileName.isEmpty())
        return;
    // The format follows the name; a name without either ending becomes a workbook.
    const bool csv = HasSuffix(fileName, "csv");
    if (!csv && !HasSuffix(fileName, "xlsx"))
        fileName += QStringLiteral(".xlsx");
    QByteArray bytes;
    try {
        const TWaitCursor wait;
        const kio::print::TOfficeTable table = partsList
                                                   ? kio::print::PartsListTable(PrintOuts(), *FKioProject)
                                                   : kio::print::TenderTextTable(PrintOuts(), *FKioProject);
        bytes = csv ? kio::print::CsvBytes(table) : kio::print::XlsxBytes(table);
    } catch (const kio::report::EReportError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    }
    if (WriteOutput(fileName, bytes))
        OpenWrittenFile(FUrlOpener, FView.Window(), fileName);
}

void TMainPresenter::ExportSchedule() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    ReadDesignCase();
    QString fileName = AskOutputFile(SuggestedName(FFilename, "ScheduleTitle", *FKioProject, ".xlsx"),
                                     OfficeFilter, "MItemHeadExportSchedule");
    if (fileName.isEmpty())
        return;
    if (!HasSuffix(fileName, "csv") && !HasSuffix(fileName, "xlsx"))
        fileName += QStringLiteral(".xlsx");
    QByteArray bytes;
    try {
        const TWaitCursor wait;
        bytes =
            kio::schedule::ScheduleBytes(*FKioProject, kio::schedule::ScheduleFormatOf(fileName), QLocale());
    } catch (const kio::schedule::EScheduleFileError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    }
    if (WriteOutput(fileName, bytes))
        OpenWrittenFile(FUrlOpener, FView.Window(), fileName);
}

void TMainPresenter::ExportResultsTable() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    ReadDesignCase();
    QString fileName = AskOutputFile(SuggestedName(FFilename, "ResultsTableTitle", *FKioProject, ".pdf"),
                                     ResultsFilter, "MItemHeadResultsTable");
    if (fileName.isEmpty())
        return;
    const bool csv = HasSuffix(fileName, "csv"), xlsx = HasSuffix(fileName, "xlsx");
    if (!csv && !xlsx && !HasSuffix(fileName, "pdf"))
        fileName += QStringLiteral(".pdf");
    QByteArray bytes;
    try {
        const TWaitCursor wait;
        if (csv || xlsx) {
            const kio::print::TOfficeTable table = kio::print::ResultsTable(*FKioProject);
            bytes = csv ? kio::print::CsvBytes(table) : kio::print::XlsxBytes(table);
        } else {
            kio::report::TDocumentInfo info = kio::print::ProjectDocumentInfo(*FKioProject, false);
            info.title = Tr("ResultsTableTitle") + QStringLiteral(" ") +
                         QString::fromStdString(FKioProject->GetProject());
            bytes = kio::print::ResultsPdf(*FKioProject, info);
        }
    } catch (const kio::report::EReportError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    }
    if (WriteOutput(fileName, bytes))
        OpenWrittenFile(FUrlOpener, FView.Window(), fileName);
}

void TMainPresenter::ImportSchedule() {
    if (!FKioProject)
        return;
    ApplyMemberEdits();
    ReadDesignCase();
    const QString folder = DialogFolder(FFilename);
    const QString fileName = FOpenFileDialog
                                 ? FOpenFileDialog(folder, ScheduleFilter)
                                 : QFileDialog::getOpenFileName(FView.Window(), Tr("MItemHeadImportSchedule"),
                                                                folder, ScheduleFilter);
    if (fileName.isEmpty())
        return;
    std::vector<TScheduleRow> rows;
    try {
        const kio::schedule::TScheduleFormat format = kio::schedule::ScheduleFormatOf(fileName);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowErrorMessage(FView.Window(), fileName + LineBreak + file.errorString());
            return;
        }
        // One byte beyond the limit is enough for the reader to refuse the file.
        rows = kio::schedule::ReadScheduleBytes(file.read(kio::schedule::MaxScheduleBytes + 1), format);
    } catch (const kio::schedule::EScheduleFileError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    }
    const TScheduleReadOptions options =
        kio::schedule::ScheduleReadOptions(FView.IsSettingsUnlocked(), QLocale());
    // The row of the file each row read stands for, after rows with problems were left out.
    std::vector<int> sheetRow(rows.size());
    std::iota(sheetRow.begin(), sheetRow.end(), 1);
    for (;;) {
        // A trial on copies: the project changes only when every row read is sound.
        std::unique_ptr<TKioProject> trial = TrialCopy(*FKioProject);
        std::vector<const TKio*> before;
        for (int i = 0; i < trial->Count(); ++i)
            before.push_back(&trial->Component(i).GetKio());
        std::vector<TScheduleProblem> problems;
        {
            const TWaitCursor wait;
            problems = ::ImportSchedule(rows, *trial, options);
        }
        if (problems.empty()) {
            // An updated member has a new design case; the others are left as they are, with their picks.
            std::vector<int> replaced;
            for (int i = 0; i < static_cast<int>(before.size()); ++i)
                if (&trial->Component(i).GetKio() != before[i])
                    replaced.push_back(i);
            TakeImportedMembers(*trial, replaced);
            return;
        }
        // Rows with a problem can be left out; a problem of the header or of the file as a whole cannot.
        std::set<int> bad;
        bool rowsOnly = true;
        for (TScheduleProblem& p : problems) {
            if (p.Row <= 1 || p.Row > static_cast<int>(rows.size())) {
                rowsOnly = false;
                continue;
            }
            bad.insert(p.Row - 1);
            p.Row = sheetRow[p.Row - 1];
        }
        const bool validRows = rowsOnly && bad.size() + 1 < rows.size();
        TScheduleProblemsDialog dialog(problems, validRows, FView.Window());
        if (RunModal(dialog) != QDialog::Accepted || !validRows)
            return;
        std::vector<TScheduleRow> kept;
        std::vector<int> keptSheetRow;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (!bad.count(static_cast<int>(r))) {
                kept.push_back(std::move(rows[r]));
                keptSheetRow.push_back(sheetRow[r]);
            }
        rows = std::move(kept);
        sheetRow = std::move(keptSheetRow);
    }
}

void TMainPresenter::TakeImportedMembers(TKioProject& imported, const std::vector<int>& replaced) {
    const int firstAdded = FKioProject->Count();
    if (replaced.empty() && imported.Count() == firstAdded)
        return;
    FSelectedKioComponentIndex = -1; // the form was stored; the member shown may be replaced
    std::vector<TMemberImportCommand::TReplaced> held;
    std::vector<std::unique_ptr<TKioComponent>> added;
    // From the end, so that taking a member out moves no other.
    for (int i = imported.Count() - 1; i >= 0; --i) {
        std::unique_ptr<TKioComponent> member = imported.TakeKioComponent(i);
        if (i >= firstAdded) {
            added.push_back(std::move(member));
        } else if (std::binary_search(replaced.begin(), replaced.end(), i)) {
            std::unique_ptr<TKioComponent> old = FKioProject->TakeKioComponent(i);
            FKioProject->InsertKioComponent(i, member);
            held.push_back({i, std::move(old)});
        }
    }
    std::reverse(held.begin(), held.end());
    for (auto it = added.rbegin(); it != added.rend(); ++it)
        FKioProject->AddKioComponent(*it);
    const int first = replaced.empty() ? firstAdded : replaced.front();
    const auto show = [this, first] {
        FView.ShowMemberList(*FKioProject);
        SetChangeForSave(true);
        SelectComponent(std::min(first, FKioProject->Count() - 1));
    };
    show();
    FUndo->push(new TMemberImportCommand(
        std::move(held), firstAdded,
        [this]() -> TKioProject& {
            ReadDesignCase();
            FSelectedKioComponentIndex = -1;
            return *FKioProject;
        },
        show));
}

} // namespace kio::ui
