// The presenter's whole-project outputs: the print-outs of all or chosen members in one PDF, and the
// parts list and tender texts for the office as .xlsx or .csv, written where the save dialog says with
// the rules of every output file (a read-only file only after the user's Yes), then opened.
#include "MainPresenter.h"
#include "PresenterHelpers.h"

#include "KioMessages.h"
#include "KioOfficeExport.h"
#include "KioPrintJobs.h"
#include "KioTr.h"
#include "OutputFile.h"
#include "ProjectPrintDialog.h"
#include "QuorixMessageBox.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace kio::ui {

namespace {

const QString LineBreak = QStringLiteral("\n\r");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");
const QString OfficeFilter = QStringLiteral("Excel (*.xlsx);;CSV (*.csv)");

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
    QByteArray pdf;
    try {
        const TWaitCursor wait;
        kio::report::TDocumentInfo info;
        pdf = PrintOuts().ProjectPdf(*FKioProject, members, full, FView.IsSettingsUnlocked(), info, {},
                                     chooseMembers);
    } catch (const EPrintOutError& e) {
        qWarning("print-out not made: %s", e.what());
        ShowErrorMessage(FView.Window(), Tr("UnknowErrorInCalculation"));
        return;
    } catch (const kio::report::EReportError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromUtf8(e.what()));
        return;
    }
    if (WriteOutput(fileName, pdf))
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

} // namespace kio::ui
