/*
 * Shows a report in a Qt print preview and lets the user page, zoom, print and export it as PDF.
 * Load prepares the report and sets FIsSetReport before it refreshes the preview. The preview then
 * emits paintRequested, and OnPaintRequested renders the prepared pages into it. The toolbar
 * handlers change the preview first and then write the value it really took back into the zoom or
 * page field. FIsSetReport guards painting, printing, export and typed entries while no document
 * is loaded.
 */
#include "QuorixFrxPrintPreviewForm.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioPrintJobs.h"
#include "OutputFile.h"

namespace {

// Zoom range of the preview (factor 1.0 = 100 %).
constexpr double kMinZoom = 0.1;
// Limits only what is typed into the zoom field; the fit buttons set their zoom without this
// clamp.
constexpr double kMaxZoom = 5.0;

// Renders the picture at 32 pixels, the size the buttons show, and at 64, so that a screen with a
// scale factor of 2 gets a sharp one.
QIcon SvgIcon(const char* resource) {
    // Rendered here rather than through an icon engine plugin, so the pictures never go missing.
    QSvgRenderer svg(QString::fromLatin1(resource));
    QIcon icon;
    for (int size : {32, 64}) {
        QPixmap pm(size, size);
        // A new pixmap holds undefined pixels, and the picture does not have to cover them all.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p, QRectF(0, 0, size, size));
        // The painter has to let go of the pixmap before the icon takes its copy.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Places a 40 by 40 button at x. The toolbar has no layout, so the caller keeps the positions
// apart: print covers 0 to 40, export 40 to 80, and the separator at 85 leads to the next group at
// 90.
QToolButton* Button(QWidget* parent, const char* name, const char* resource, int x) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 0, 40, 40);
    b->setIcon(SvgIcon(resource));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    return b;
}

QFrame* Separator(QWidget* parent, int x) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, 4, 4, 32);
    return f;
}

} // namespace

TQuorixFrxPrintPreviewForm::TQuorixFrxPrintPreviewForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuorixFrxPrintPreviewForm"));
    resize(860, 660);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    PanelHeadMenu = new QWidget(this);
    PanelHeadMenu->setObjectName(QStringLiteral("PanelHeadMenu"));
    PanelHeadMenu->setFixedHeight(40);
    BtPrint = Button(PanelHeadMenu, "BtPrint", kio::artwork::kIconPrint, 0);
    BtExportPDF = Button(PanelHeadMenu, "BtExportPDF", kio::artwork::kIconExportPdf, 40);
    Separator(PanelHeadMenu, 85);
    BtZoomPage = Button(PanelHeadMenu, "BtZoomPage", kio::artwork::kIconZoomPage, 90);
    BtZoomPageWidth = Button(PanelHeadMenu, "BtZoomPageWidth", kio::artwork::kIconZoomPageWidth, 130);
    BtZoomPercent100 = Button(PanelHeadMenu, "BtZoomPercent100", kio::artwork::kIconZoom100, 170);
    EditZoomPercent = new QLineEdit(QStringLiteral("100 %"), PanelHeadMenu);
    EditZoomPercent->setObjectName(QStringLiteral("EditZoomPercent"));
    EditZoomPercent->setGeometry(215, 9, 50, 22);
    EditZoomPercent->setAlignment(Qt::AlignCenter);
    Separator(PanelHeadMenu, 270);
    BtPageBack = Button(PanelHeadMenu, "BtPageBack", kio::artwork::kIconPageBack, 275);
    BtPageNext = Button(PanelHeadMenu, "BtPageNext", kio::artwork::kIconPageNext, 315);
    EditPageNumber = new QLineEdit(QStringLiteral("0"), PanelHeadMenu);
    EditPageNumber->setObjectName(QStringLiteral("EditPageNumber"));
    EditPageNumber->setGeometry(360, 9, 25, 22);
    EditPageNumber->setAlignment(Qt::AlignCenter);
    // Whole numbers only.
    EditPageNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPageNumber));
    LblPageMax = new QLabel(QStringLiteral(" / 0"), PanelHeadMenu);
    LblPageMax->setObjectName(QStringLiteral("LblPageMax"));
    LblPageMax->setGeometry(387, 9, 60, 22);

    PanelPreview = new QWidget(this);
    PanelPreview->setObjectName(QStringLiteral("PanelPreview"));
    // The printer only describes the page to the preview and is not printed to; OnClickPrint makes
    // its own. With the full page set, the origin is the corner of the paper, as it is for the
    // real print.
    FPrinter = new QPrinter(QPrinter::HighResolution);
    FPrinter->setFullPage(true);
    FPrinter->setPageSize(QPageSize(QPageSize::A4));
    FPrinter->setPageOrientation(QPageLayout::Portrait);
    FPreview = new QPrintPreviewWidget(FPrinter, PanelPreview);
    FPreview->setObjectName(QStringLiteral("FPreview"));
    auto* previewLayout = new QVBoxLayout(PanelPreview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(FPreview);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(PanelHeadMenu);
    layout->addWidget(PanelPreview, 1);

    connect(FPreview, &QPrintPreviewWidget::paintRequested, this,
            &TQuorixFrxPrintPreviewForm::OnPaintRequested);
    // Comes after each new preview and when scrolling changes the current page, so both fields
    // follow the view without a button being pressed.
    connect(FPreview, &QPrintPreviewWidget::previewChanged, this, [this] {
        ShowPageNumber();
        ShowZoomPercent();
    });
    connect(BtPrint, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickPrint);
    connect(BtExportPDF, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickExportPDF);
    connect(BtZoomPage, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickZoomPage);
    connect(BtZoomPageWidth, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickZoomPageWidth);
    connect(BtZoomPercent100, &QToolButton::clicked, this,
            &TQuorixFrxPrintPreviewForm::OnClickZoomPercent100);
    connect(BtPageBack, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickPageBack);
    connect(BtPageNext, &QToolButton::clicked, this, &TQuorixFrxPrintPreviewForm::OnClickPageNext);
    // The zoom applies when the entry is finished (Enter or leaving the field): applied key by key,
    // the first digit of "150" would zoom to 1 %.
    connect(EditZoomPercent, &QLineEdit::editingFinished, this,
            &TQuorixFrxPrintPreviewForm::OnChangeZoomPercent);
    // textEdited comes only from the user's typing. The setText calls in this class do not trigger
    // it, so OnChangePageNumber can correct the field without calling itself.
    connect(EditPageNumber, &QLineEdit::textEdited, this, &TQuorixFrxPrintPreviewForm::OnChangePageNumber);
    EditZoomPercent->installEventFilter(this);
    EditPageNumber->installEventFilter(this);

    // Nothing can be operated until Load has found a report with content.
    SetToolBarEnabled(false);
}

TQuorixFrxPrintPreviewForm::~TQuorixFrxPrintPreviewForm() {
    // Hiding the dialog takes the focus from the zoom field, whose end of edit would zoom the preview
    // deleted here.
    EditZoomPercent->disconnect(this);
    EditPageNumber->disconnect(this);
    // The preview uses the printer without owning it, so it goes first. Deleting it also takes it
    // out of PanelPreview, which therefore does not delete it again. The printer is no QObject and
    // has no parent to delete it.
    delete FPreview;
    FPreview = nullptr;
    delete FPrinter;
}

// Loads and runs the dialog until it is closed, and returns the dialog's result. A null report
// keeps the one set earlier, which is prepared again.
int TQuorixFrxPrintPreviewForm::ShowModal(kio::report::TReport* report) {
    if (report)
        SetReport(report);
    Load();
    return exec();
}

// Like ShowModal, but returns at once while the dialog stays open. If the dialog is already
// visible, Load goes to the first page directly; otherwise showEvent does it.
void TQuorixFrxPrintPreviewForm::Show(kio::report::TReport* report) {
    if (report)
        SetReport(report);
    Load();
    show();
}

void TQuorixFrxPrintPreviewForm::Load() {
    if (FReport && (FReport->IsList() || FReport->DesignPageCount() > 0)) {
        // Rendering and the page count below both work on the prepared pages, so this comes before
        // them.
        FReport->Prepare();
        EditPageNumber->setText(QStringLiteral("1"));
        SetToolBarEnabled(true);
        FIsSetReport = true;
        // Every document opens on its first page at the default zoom (page width), not where the
        // document before it was left.
        FPreview->fitToWidth();
        // Emits paintRequested during this call. FIsSetReport must be true by now, or
        // OnPaintRequested returns without drawing and the preview stays empty.
        FPreview->updatePreview();
        ShowFirstPage();
        FFirstPagePending = !isVisible();
        LblPageMax->setText(QStringLiteral("/ ") + QString::number(FReport->PreparedPageCount()));
    } else {
        SetToolBarEnabled(false);
        FIsSetReport = false;
        // With FIsSetReport false nothing is drawn, which clears the pages of the document shown
        // before.
        FPreview->updatePreview();
    }
}

void TQuorixFrxPrintPreviewForm::ShowFirstPage() {
    // The view keeps its scroll position over a new document while the page number is kept apart from
    // it: both go to the top.
    if (auto* view = FPreview->findChild<QGraphicsView*>()) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
    // Set after scrolling, because moving the scroll bars can itself change the current page. The
    // field is written directly, since ShowPageNumber skips it while it has the focus.
    FPreview->setCurrentPage(1);
    EditPageNumber->setText(QStringLiteral("1"));
    ShowZoomPercent();
}

void TQuorixFrxPrintPreviewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Loaded while hidden: the view is laid out for its size only now.
    if (FFirstPagePending) {
        // Cleared at once, so that a later show of the same document, such as after minimizing,
        // keeps the user's page.
        FFirstPagePending = false;
        // Waits for the event loop so that the layout is done. A Load without content may run in
        // between, hence the second look at FIsSetReport.
        QTimer::singleShot(0, this, [this] {
            if (FIsSetReport)
                ShowFirstPage();
        });
    }
}

// Sets the window title and the button hints. OnClickExportPDF uses the export hint again as the
// caption of its file dialog and in its warning, so that text is more than a tooltip.
void TQuorixFrxPrintPreviewForm::SetTranslation(const TQuorixFrxPrintPreviewTranslation& trans) {
    setWindowTitle(trans.FormCaption);
    // The program's tooltip callouts; the export button carries its hint too, as it is enabled.
    TKioCallout* callout = TKioCallout::Instance();
    callout->AttachHint(BtPrint, trans.TTipPrint);
    callout->AttachHint(BtExportPDF, trans.TTipExportPDF);
    callout->AttachHint(BtZoomPage, trans.TTipZoomPage);
    callout->AttachHint(BtZoomPageWidth, trans.TTipZoomPageWidth);
    callout->AttachHint(BtZoomPercent100, trans.TTipZoomPercent100);
    callout->AttachHint(BtPageBack, trans.TTipPageBack);
    callout->AttachHint(BtPageNext, trans.TTipPageNext);
}

// Reaches everything inside the toolbar, including labels and separators, so a control added there
// later is switched as well.
void TQuorixFrxPrintPreviewForm::SetToolBarEnabled(bool enabled) {
    for (QWidget* w : PanelHeadMenu->findChildren<QWidget*>())
        w->setEnabled(enabled);
}

// Draws the whole document each time the preview asks for it, not just the visible page. Each
// newPage call becomes a further page of the preview.
void TQuorixFrxPrintPreviewForm::OnPaintRequested(QPrinter* printer) {
    if (!FIsSetReport || !FReport)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // Converts dots per inch to dots per millimetre: 600 dpi gives 600 / 25.4, about 23.6.
    const double dotsPerMm = printer->resolution() / 25.4;
    for (int i = 0; i < FReport->PreparedPageCount(); ++i) {
        // begin() has already opened the first page, so three pages need two calls; one before the
        // first would leave a blank sheet.
        if (i > 0)
            printer->newPage();
        FReport->RenderPage(painter, i, dotsPerMm);
    }
    painter.end();
}

double TQuorixFrxPrintPreviewForm::ZoomFactor() const { return FPreview->zoomFactor(); }
int TQuorixFrxPrintPreviewForm::CurrentPage() const { return FPreview->currentPage(); }
int TQuorixFrxPrintPreviewForm::PageCount() const { return FPreview->pageCount(); }

// Shows the zoom rounded to whole percent: a factor of 0.876 reads "88 %". The preview keeps the
// exact factor.
void TQuorixFrxPrintPreviewForm::ShowZoomPercent() {
    EditZoomPercent->setText(QString::number(std::lround(FPreview->zoomFactor() * 100)) +
                             QStringLiteral(" %"));
}

void TQuorixFrxPrintPreviewForm::ShowPageNumber() {
    // While the user is in the field, a change of the view must not overwrite a half-typed number.
    if (FIsSetReport && !EditPageNumber->hasFocus())
        EditPageNumber->setText(QString::number(FPreview->currentPage()));
}

void TQuorixFrxPrintPreviewForm::OnClickPrint() {
    if (!FIsSetReport || !FReport)
        return;
    // A printer of its own, so the choices made in the dialog do not change the page of the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    if (FPDFExport)
        printer.setDocName(FPDFExport->Info.title);
    bool accepted = false;
    // AskPrinter, when set, takes the place of the print dialog; its result decides in the same
    // way whether to print.
    if (AskPrinter) {
        accepted = AskPrinter(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) {
        // The report places its fields from the paper's corner.
        printer.setFullPage(true);
        // Prints through the report itself rather than through OnPaintRequested, so the preview is
        // not involved.
        FReport->Print(printer);
    }
}

// Asks for a path, writes the PDF and opens it if wanted. The suggested name is the file name of
// the export settings, or their title when that is empty. An empty path means the user cancelled.
void TQuorixFrxPrintPreviewForm::OnClickExportPDF() {
    if (!FIsSetReport || !FReport)
        return;
    kio::report::TDocumentInfo info;
    QString name;
    if (FPDFExport) {
        info = FPDFExport->Info;
        name = FPDFExport->FileName;
    }
    if (name.isEmpty())
        name = info.title;
    const QString suggested =
        QDir::current().filePath(kio::print::DocumentFileName(name) + QStringLiteral(".pdf"));
    QString path;
    if (AskSaveFileName)
        path = AskSaveFileName(suggested);
    else // the dialog asks before overwriting an existing file
        path = QFileDialog::getSaveFileName(this, TKioCallout::HintOf(BtExportPDF), suggested,
                                            QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // A read-only file is replaced only when the user says so.
    const bool readOnly = kio::IsReadOnlyOutputFile(QFile::encodeName(path).toStdString());
    if (readOnly && !kio::ui::AskReplaceReadOnlyFile(this, path))
        return;
    // Only report errors end in the warning; other exceptions pass through. After a failure the
    // method returns, so no file is opened.
    try {
        FReport->WritePdf(path, info, readOnly);
    } catch (const kio::report::EReportError&) {
        QMessageBox::warning(this, windowTitle(),
                             TKioCallout::HintOf(BtExportPDF) + QStringLiteral(":\n") + path);
        return;
    }
    // Without export settings the finished file is opened. OpenFile, when set, does this in place
    // of the desktop's default program.
    if (!FPDFExport || FPDFExport->OpenAfterExport) {
        if (OpenFile)
            OpenFile(path);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

void TQuorixFrxPrintPreviewForm::OnClickZoomPage() {
    // The preview stays in this mode and fits the page again on each resize, until another zoom is
    // chosen.
    FPreview->fitInView();
    ShowZoomPercent();
}

void TQuorixFrxPrintPreviewForm::OnClickZoomPageWidth() {
    FPreview->fitToWidth();
    ShowZoomPercent();
}

void TQuorixFrxPrintPreviewForm::OnClickZoomPercent100() {
    // A fixed factor ends the fit modes, so resizing the window then leaves the zoom at 100 %.
    FPreview->setZoomFactor(1.0);
    ShowZoomPercent();
}

// Takes whole percent with or without blanks and the sign: "150 %" becomes 150 and then 1.5. "7"
// is raised to 0.1 and "900" lowered to 5.0. Text that is no whole number, such as "12.5", leaves
// the zoom alone.
void TQuorixFrxPrintPreviewForm::OnChangeZoomPercent() {
    if (!FIsSetReport)
        return;
    QString text = EditZoomPercent->text();
    text.remove(u' ');
    text.remove(u'%');
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        FPreview->setZoomFactor(std::clamp(n / 100.0, kMinZoom, kMaxZoom));
    // Also runs after a rejected entry and puts the valid zoom back into the field.
    ShowZoomPercent();
}

void TQuorixFrxPrintPreviewForm::OnClickPageBack() {
    // On page 1 this stays at 1. The field is set here because it may still have the focus, which
    // a click on a tool button does not take away, and ShowPageNumber would then skip it.
    FPreview->setCurrentPage(std::max(1, FPreview->currentPage() - 1));
    EditPageNumber->setText(QString::number(FPreview->currentPage()));
}

void TQuorixFrxPrintPreviewForm::OnClickPageNext() {
    // On the last page, say 3 of 3, min(3, 4) stays at 3.
    FPreview->setCurrentPage(std::min(FPreview->pageCount(), FPreview->currentPage() + 1));
    EditPageNumber->setText(QString::number(FPreview->currentPage()));
}

// Follows the page number while it is typed and keeps it between 1 and the page count. With 12
// pages, "15" becomes 12, "0" becomes 1 and "007" is rewritten as "7".
void TQuorixFrxPrintPreviewForm::OnChangePageNumber() {
    if (!FIsSetReport)
        return;
    const QString text = EditPageNumber->text();
    if (text.isEmpty())
        return; // the user is still typing
    bool ok = false;
    qlonglong page = text.toLongLong(&ok);
    // At least 1, so the range is valid even when the preview has no page.
    const int count = std::max(1, FPreview->pageCount());
    // The validator admits only digits, so a failed conversion means a number too large for the
    // type; it counts as past the end.
    if (!ok || page > count)
        page = count;
    if (page < 1)
        page = 1;
    // Rewritten only when it differs, as setText moves the cursor to the end.
    if (text != QString::number(page))
        EditPageNumber->setText(QString::number(page));
    FPreview->setCurrentPage(static_cast<int>(page));
}

// In a fit mode the zoom changes with the window size, so the field is brought up to date; at a
// fixed zoom the text stays the same.
void TQuorixFrxPrintPreviewForm::OnResizePreview() {
    if (FIsSetReport)
        ShowZoomPercent();
}

void TQuorixFrxPrintPreviewForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The preview refits its page after the layout has run.
    QTimer::singleShot(0, this, &TQuorixFrxPrintPreviewForm::OnResizePreview);
}

bool TQuorixFrxPrintPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    // A click into the zoom or page field selects its whole text.
    if ((watched == EditZoomPercent || watched == EditPageNumber) &&
        event->type() == QEvent::MouseButtonRelease) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // Delayed until the field has handled the release itself. The field is the timer's
        // context, so the call is dropped if the field is deleted first.
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    // The event is passed on, so the field still gets its normal mouse handling.
    return QDialog::eventFilter(watched, event);
}
