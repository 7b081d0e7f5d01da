// The presenter's output commands: print-outs in the preview, design notes, web links, the language
// and the picture export.
#include "MainPresenter.h"
#include "PresenterHelpers.h"

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "KioNotes.h"
#include "KioPrintJobs.h"
#include "KioStyle.h"
#include "KioSvgPicture.h"
#include "KioTr.h"
#include "OutputFile.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace kio::ui {

namespace {

const QString LineBreak = QStringLiteral("\n\r");
const QString PictureFilter = QStringLiteral("JPEG (*.jpg *.jpeg);;24-Bit-Bitmap (*.bmp)");
// Longer side of an exported picture, px: the drawings are vector art and print sharply at this size.
constexpr double ExportPictureSize = 2000;

// A key missing from the dictionary gives a null QString, and Qt counts that as equal to an empty
// string. SwapDefaultNames compares names with this result, so the keys it passes must exist in
// both dictionaries, or an empty name would pass for a default one.
QString DictionaryText(const IDictionary& dictionary, const char* key) {
    const auto& map = dictionary.GetDictionary();
    const auto it = map.find(std::string_view(key));
    return it == map.end() ? QString() : QString::fromStdString(it->second);
}

} // namespace

// A file, folder or address the desktop could not open is named in a message.
bool TMainPresenter::OpenUrl(const QUrl& url) {
    // An opener set in FUrlOpener takes the place of the desktop service, and its result decides
    // in the same way whether a message follows.
    if (FUrlOpener ? FUrlOpener(url) : QDesktopServices::openUrl(url))
        return true;
    if (url.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        // A path that does not exist is not a folder either, so it gets the message for files.
        ShowErrorMessage(FView.Window(),
                         Tr(QFileInfo(path).isDir() ? "ErrorOpenFolder" : "ErrorOpenFile", {path}));
    } else {
        ShowErrorMessage(FView.Window(), Tr("ErrorOpenAddress", {url.toDisplayString()}));
    }
    return false;
}

// Addresses come from the installation settings: only http and https reach the desktop.
bool TMainPresenter::OpenWebAddress(const QString& address) {
    // The refusal is reported here, while a failure further on is reported by OpenUrl. Callers can
    // therefore ignore the result without losing a message.
    if (!TUpdateChecker::IsWebAddress(address)) {
        ShowErrorMessage(FView.Window(), Tr("ErrorOpenAddress", {address}));
        return false;
    }
    return OpenUrl(QUrl(address));
}

// --- Print-outs -------------------------------------------------------------------------------------------

kio::print::TKioPrintOuts& TMainPresenter::PrintOuts() {
    // Created on first use and then kept, so that options such as SetAllDerivations hold for the
    // print-outs that follow.
    if (!FPrintOuts)
        FPrintOuts = std::make_unique<kio::print::TKioPrintOuts>();
    // Set again on each call because the project's file name may have changed since the last
    // print-out. The folder is cut off: "/jobs/hall.abc" is passed on as "hall.abc".
    FPrintOuts->SetProjectFileName(QFileInfo(FileName()).fileName());
    return *FPrintOuts;
}

// May be called before the first print-out, since PrintOuts() creates the object that keeps the
// setting.
void TMainPresenter::SetAllDerivations(bool all) { PrintOuts().SetAllDerivations(all); }

// Needs a selected member whose chosen result still matches its inputs; otherwise nothing is
// printed and no message appears. TMainForm::ShowResultPanel enables the print button under the
// same condition.
void TMainPresenter::PrintMember(bool full) {
    const TKio* kio = SelectedDesignCase();
    if (!kio || !kio->IsSelectedKIOResultCurrent())
        return;
    // The print-out receives this record along with the project, and ShowPrintPreview then takes
    // the title and document data of the PDF export from it.
    kio::report::TDocumentInfo info;
    const bool unlocked = FView.IsSettingsUnlocked();
    try {
        const TWaitCursor wait;
        kio::report::TReport& report =
            full ? PrintOuts().FullPrint(*FKioProject, FSelectedKioComponentIndex, unlocked, info)
                 : PrintOuts().ShortPrint(*FKioProject, FSelectedKioComponentIndex, unlocked, info);
        // Inside the try block because the report is a reference to an object held elsewhere,
        // bound only there. An EPrintOutError thrown while the print-out is made skips the preview
        // altogether.
        ShowPrintPreview(report, info);
    } catch (const EPrintOutError& e) {
        qWarning("print-out not made: %s", e.what());
        ShowErrorMessage(FView.Window(), Tr("UnknowErrorInCalculation"));
    }
}

// Covers the whole project, so an open project is enough and no member needs to be selected or
// calculated.
void TMainPresenter::PrintPartsList() {
    if (!FKioProject)
        return;
    kio::report::TDocumentInfo info;
    kio::report::TReport& report = PrintOuts().PartsList(*FKioProject, FView.IsSettingsUnlocked(), info);
    ShowPrintPreview(report, info);
}

// Like the parts list, this depends on the project alone and not on the selected member.
void TMainPresenter::PrintTenderText() {
    if (!FKioProject)
        return;
    kio::report::TDocumentInfo info;
    kio::report::TReport& report = PrintOuts().TenderText(*FKioProject, FView.IsSettingsUnlocked(), info);
    ShowPrintPreview(report, info);
}

// The preview gets a plain pointer, while the presenter keeps ownership through FPDFExport. The
// export object must therefore outlive the preview's use of it; it is created once and shared by
// later previews.
void TMainPresenter::AttachPrintPreview(TQuorixFrxPrintPreviewForm* preview) {
    if (!preview)
        return;
    if (!FPDFExport)
        FPDFExport = std::make_unique<TKioPdfExport>();
    preview->SetPDFExport(FPDFExport.get());
}

void TMainPresenter::ShowPrintPreview(kio::report::TReport& report, const kio::report::TDocumentInfo& info) {
    TQuorixFrxPrintPreviewForm* preview = FView.PrintPreviewForm();
    // Must come before the next lines, because this call creates the FPDFExport object they write
    // to.
    AttachPrintPreview(preview);
    // The export object is shared, so both values are replaced for each report. Otherwise a PDF
    // would carry the data and the suggested name of the print-out shown before.
    FPDFExport->Info = info;
    FPDFExport->FileName = info.title;
    // The report has to be set before Load. The preview receives only its address, so the report
    // must stay alive until the dialog is closed.
    preview->SetReport(&report);
    preview->Load();
    RunModal(*preview);
}

// --- Design notes, links, update ----------------------------------------------------------------------

// The notes go into a folder of their own under the system's temporary directory (created private
// to the user, removed when the program ends), never into the working directory.
QString TMainPresenter::WriteDesignNotes() {
    // The language's short mark selects the resource, so the notes follow the current dictionary.
    // An empty path returned from here means failure at any step, and ShowDesignNotes turns it
    // into a message.
    QFile source(kio::notes::NotesResource(Tr("LShortCut")));
    if (source.fileName().isEmpty() || !source.open(QIODevice::ReadOnly))
        return {};
    // Qt replaces the six X with characters that make the folder name unique. The folder is
    // created once and reused, so opening the notes repeatedly does not leave a row of folders
    // behind.
    if (!FNotesDir)
        FNotesDir =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kio-notes-XXXXXX")));
    if (!FNotesDir->isValid())
        return {};
    // Only the name of the dictionary text counts: it can never point outside the folder.
    const QString name = QFileInfo(Tr("DesignNotesFileName")).fileName();
    if (name.isEmpty())
        return {};
    // QSaveFile writes beside the target and puts the file in place on commit. The tests run from
    // left to right, so a failed open or write never reaches commit and an earlier copy of the
    // notes stays as it was.
    QSaveFile target(FNotesDir->filePath(name));
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit())
        return {};
    return target.fileName();
}

// Only a failure to write the notes is reported here; if the desktop cannot open the finished
// file, OpenUrl shows the message.
void TMainPresenter::ShowDesignNotes() {
    const QString path = WriteDesignNotes();
    if (path.isEmpty()) {
        ShowErrorMessage(FView.Window(),
                         Tr("ErrorOpenFile", {QDir::toNativeSeparators(QDir::temp().filePath(
                                                 QFileInfo(Tr("DesignNotesFileName")).fileName()))}));
        return;
    }
    OpenUrl(QUrl::fromLocalFile(path));
}

void TMainPresenter::OpenBim() { OpenWebAddress(TInstallationSettings::Instance().BimUrl()); }

void TMainPresenter::OpenWeb() {
    OpenWebAddress(TInstallationSettings::Instance().MakerWebUrl(Tr("LShortCut")));
}

// --- Language ---------------------------------------------------------------------------------------------

void TMainPresenter::ChangeLanguage(bool english) {
    // The dictionary has to be exchanged first, since Tr takes its texts from it in ApplyLanguage
    // and in SwapDefaultNames.
    if (english)
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    else
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    ApplyToolkitTranslation(english);
    FIsLanguageChange = true;
    FView.ApplyLanguage();
    if (FKioProject)
        SwapDefaultNames();
}

// The default names of a new project follow the language until the user gives other names: a default
// name of either language becomes the one of the current language (choosing a language twice keeps it).
void TMainPresenter::SwapDefaultNames() {
    // Both dictionaries are built here because the current one alone could not recognise a default
    // name given in the other language.
    const TDictionaryGerman german;
    const TDictionaryEnglish english;
    // Returns the current language's default if the name equals the default of either language,
    // and otherwise the name unchanged. The comparison is by exact text, so a default with one
    // added character counts as the user's own name.
    auto swap = [&](const std::string& name, const char* key) {
        const QString n = QString::fromStdString(name);
        if (n == DictionaryText(german, key) || n == DictionaryText(english, key))
            return Tr(key).toStdString();
        return name;
    };
    FKioProject->SetProject(swap(FKioProject->GetProject(), "DefaultNewProject"));
    for (int i = 0; i < FKioProject->Count(); ++i) {
        TKioComponent& c = FKioProject->Component(i);
        c.SetComponent(swap(c.GetComponent(), "DefaultNewComponentComponent"));
    }
    // The names must already be stored in the project, because the displays are filled from it.
    RefreshProjectInfo();
    if (SelectedDesignCase())
        FView.SetMemberName(
            QString::fromStdString(FKioProject->Component(FSelectedKioComponentIndex).GetComponent()));
}

// --- Picture export -----------------------------------------------------------------------------------

void TMainPresenter::ExportPicture() {
    // Without a valid picture in the current tab the command ends silently, before any dialog
    // opens.
    const TKioSvgPicture* picture = FView.CurrentPicture();
    if (!picture || !picture->IsValid())
        return;
    const QString suggested =
        QDir(DialogFolder(FFilename))
            .filePath(QStringLiteral("Kio-") + FView.CurrentPictureCaption() + QStringLiteral(".jpg"));
    // A function set in FSaveFileDialog replaces Qt's dialog and gets the same suggestion and
    // filter. An empty name from either one means that the user cancelled.
    const QString fileName = FSaveFileDialog
                                 ? FSaveFileDialog(suggested, PictureFilter)
                                 : QFileDialog::getSaveFileName(FView.Window(), Tr("TTipGToolsSaveImage"),
                                                                suggested, PictureFilter);
    if (fileName.isEmpty())
        return;
    const QSizeF size = picture->DefaultSize();
    // The longer side becomes 2000 px and the ratio is kept: a drawing of 400 x 250 gets the
    // factor 5 and is rendered at 2000 x 1250.
    const double scale = ExportPictureSize / std::max(size.width(), size.height());
    // RGB888 holds 24 bits per pixel without an alpha channel, which suits both JPEG and the
    // 24-bit bitmap offered in the filter.
    const QImage image = picture->Render((size * scale).toSize()).convertToFormat(QImage::Format_RGB888);
    // The file name decides the format, not the filter chosen in the dialog. "plan.BMP" becomes a
    // bitmap; a name with another suffix or none is written as JPEG.
    const bool bitmap = QFileInfo(fileName).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    const bool readOnly = kio::IsReadOnlyOutputFile(FilePath(fileName));
    // Asked before the picture is encoded; a refusal leaves the existing file untouched.
    if (readOnly && !AskReplaceReadOnlyFile(FView.Window(), fileName))
        return;
    // Encoded in memory, then written as every output file is (devices, links, atomic replacement).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bitmap ? "BMP" : "JPEG");
    if (!bitmap)
        writer.setQuality(95);
    // A failed encoding ends here, before the target file has been opened.
    if (!writer.write(image)) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + writer.errorString());
        return;
    }
    try {
        // The view points into bytes without copying, so the array must live until the call
        // returns. ReplaceReadOnly is set only if the file was found read-only and the user agreed
        // above.
        kio::WriteOutputFile(FilePath(fileName), std::string_view(bytes.constData(), bytes.size()),
                             {.ReplaceReadOnly = readOnly});
    } catch (const kio::EOutputFileError& e) {
        ShowErrorMessage(FView.Window(), fileName + LineBreak + QString::fromStdString(e.what()));
    }
}

} // namespace kio::ui
