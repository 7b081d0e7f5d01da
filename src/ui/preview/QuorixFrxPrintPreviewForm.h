#pragma once

// The print preview: shows a prepared report with a slim tool bar of its own (print, PDF export,
// whole page, page width, 100 %, zoom percentage, page back and next, page number and count).

#include <QDialog>
#include <QString>

#include <functional>

#include "KioReport.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;
class QWidget;

struct TQuorixFrxPrintPreviewTranslation {
    QString FormCaption;
    QString TTipPrint;
    QString TTipExportPDF;
    QString TTipZoomPage;
    QString TTipZoomPageWidth;
    QString TTipZoomPercent100;
    QString TTipPageBack;
    QString TTipPageNext;
};

// The PDF export settings that the main window hands over before each preview: document
// properties and the default file name (the title).
struct TKioPdfExport {
    kio::report::TDocumentInfo Info;
    QString FileName;
    bool OpenAfterExport = true;
};

class TQuorixFrxPrintPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuorixFrxPrintPreviewForm(QWidget* parent = nullptr);
    ~TQuorixFrxPrintPreviewForm() override;

    // Binds the report (not owned), loads it and shows the window modally.
    int ShowModal(kio::report::TReport* report);
    // The same, not modal.
    void Show(kio::report::TReport* report);
    // Prepares and shows the bound report; without a report with pages the tool bar is disabled.
    void Load();
    void SetReport(kio::report::TReport* report) { FReport = report; }
    // The export settings (not owned); the main window sets them each time it is shown.
    void SetPDFExport(TKioPdfExport* pdfExport) { FPDFExport = pdfExport; }
    void SetTranslation(const TQuorixFrxPrintPreviewTranslation& trans);

    // Replaceable dialogs, so that tests never block: the file to export to ("" cancels), the
    // print dialog (false cancels), and the opening of the exported file.
    std::function<QString(const QString& suggestedPath)> AskSaveFileName;
    std::function<bool(QPrinter& printer)> AskPrinter;
    std::function<void(const QString& path)> OpenFile;

    // Event handlers of the tool bar.
    void OnClickPrint();
    void OnClickExportPDF();
    void OnClickZoomPage();
    void OnClickZoomPageWidth();
    void OnClickZoomPercent100();
    void OnChangeZoomPercent();
    void OnClickPageBack();
    void OnClickPageNext();
    void OnChangePageNumber();
    void OnResizePreview();

    bool IsSetReport() const { return FIsSetReport; }
    double ZoomFactor() const;
    int CurrentPage() const;
    int PageCount() const;

    QToolButton* BtPrint;
    QToolButton* BtExportPDF;
    QToolButton* BtZoomPage;
    QToolButton* BtZoomPageWidth;
    QToolButton* BtZoomPercent100;
    QToolButton* BtPageBack;
    QToolButton* BtPageNext;
    QLineEdit* EditZoomPercent;
    QLineEdit* EditPageNumber;
    QLabel* LblPageMax;
    QWidget* PanelHeadMenu;
    QWidget* PanelPreview;
    QPrintPreviewWidget* FPreview;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowZoomPercent();
    void ShowPageNumber();
    void ShowFirstPage();
    void SetToolBarEnabled(bool enabled);
    void OnPaintRequested(QPrinter* printer);

    kio::report::TReport* FReport = nullptr;
    TKioPdfExport* FPDFExport = nullptr;
    bool FIsSetReport = false;
    bool FFirstPagePending = false; // loaded while hidden: to the first page once shown
    QPrinter* FPrinter;
};
