#pragma once

// The five report templates with their print-out objects and data sets, as the main window keeps
// them, and the steps of each print command up to the prepared document with its properties. The
// desktop program shows the result in the print preview; kio-cli writes it as PDF.

#include <QDate>

#include <memory>
#include <vector>

#include "ClassKioPrintOut.h"
#include "KioReport.h"
#include "OutputFile.h"

class QIODevice;
class TKioProject;

namespace kio::print {

class TKioPrintOuts {
public:
    TKioPrintOuts();

    // Each returns the template filled for the member or project, laid out and ready for the
    // preview or for WritePdf, and sets `info` to the document properties (title, author, subject).
    // `date` is the print date (an invalid date means today). Throw EPrintOutError when the member
    // has no selected result or lacks a proof.
    report::TReport& FullPrint(const TKioProject& project, int memberIndex, bool adminMode,
                               report::TDocumentInfo& info, const QDate& date = {});
    report::TReport& ShortPrint(const TKioProject& project, int memberIndex, bool adminMode,
                                report::TDocumentInfo& info, const QDate& date = {});
    report::TReport& PartsList(const TKioProject& project, bool adminMode, report::TDocumentInfo& info,
                               const QDate& date = {});
    report::TReport& TenderText(const TKioProject& project, bool adminMode, report::TDocumentInfo& info,
                                const QDate& date = {});

    // The full (or short) print-outs of every member with a current selected result, in project order,
    // in one PDF with one outline entry per member (its sections below it); each print-out keeps its
    // own page numbers. Throws EPrintOutError when no member has a selected result.
    QByteArray ProjectPdf(const TKioProject& project, bool full, bool adminMode, report::TDocumentInfo& info,
                          const QDate& date = {});
    // The same for the members given (indices in project order; members without a current selected
    // result are left out), titled as chosen members when `chosen`. Throws EPrintOutError when none of
    // them has one.
    QByteArray ProjectPdf(const TKioProject& project, const std::vector<int>& members, bool full,
                          bool adminMode, report::TDocumentInfo& info, const QDate& date = {},
                          bool chosen = false);
    // The same written to `out` as it is made: the members are laid out and drawn on all cores (each
    // into a PDF of its own, bound in project order), and only the members at hand are held at a time.
    void WriteProjectPdf(QIODevice& out, const TKioProject& project, const std::vector<int>& members,
                         bool full, bool adminMode, report::TDocumentInfo& info, const QDate& date = {},
                         bool chosen = false);
    // The same handed piece by piece to an output file's sink (OutputFile.h), so that the document is
    // never held whole. An error of the sink comes through as it was thrown.
    void WriteProjectPdf(const kio::TOutputSink& sink, const TKioProject& project,
                         const std::vector<int>& members, bool full, bool adminMode,
                         report::TDocumentInfo& info, const QDate& date = {}, bool chosen = false);
    // Threads for the print-outs of many members: 0 (the default) all cores, or KIO_THREADS.
    void SetThreads(unsigned threads) { FThreads = threads; }

    // The name of the project's file, printed in the foot of every sheet ("" for an unsaved project).
    void SetProjectFileName(const QString& name) { FProjectFileName = name; }
    // Whether the full print-outs derive every proof (else the decisive and the failed ones).
    void SetAllDerivations(bool all);

    report::TReport& FrxFullPrint() { return *FFrxFullPrint; }
    report::TReport& FrxFullPrintNotAdjustable() { return *FFrxFullPrintNotAdjustable; }
    report::TReport& FrxShortPrint() { return *FFrxShortPrint; }
    report::TReport& FrxPartsListPrint() { return *FFrxPartsListPrint; }
    report::TReport& FrxTenderTextPrint() { return *FFrxTenderTextPrint; }
    TKioPrintOut& KioFullPrintOut() { return *FKioFullPrintOut; }
    TKioPrintOut& KioFullPrintOutNotAdjustable() { return *FKioFullPrintOutNotAdjustable; }
    TKioPrintOut& KioShortPrintOut() { return *FKioShortPrintOut; }
    TKioPrintOut& KioPartsListPrintOut() { return *FKioPartsListPrintOut; }
    TKioPrintOut& KioTenderTextPrintOut() { return *FKioTenderTextPrintOut; }

private:
    std::unique_ptr<report::TReport> FFrxFullPrint, FFrxFullPrintNotAdjustable, FFrxShortPrint,
        FFrxPartsListPrint, FFrxTenderTextPrint;
    std::unique_ptr<report::TUserDataSet> FFrxUDSPartsList, FFrxUDSTenderText;
    std::unique_ptr<TKioPrintOut> FKioFullPrintOut, FKioFullPrintOutNotAdjustable, FKioShortPrintOut,
        FKioPartsListPrintOut, FKioTenderTextPrintOut;
    QString FProjectFileName;
    bool FAllDerivations = false;
    unsigned FThreads = 0;
};

// Document properties: title from the title key formatted with the date (yyyy-mm-dd), the project
// name and, for a design print-out, the member name; author with the program version; subject.
report::TDocumentInfo DocumentInfo(TKIOPrintType type, const TKioProject& project, int memberIndex,
                                   const QDate& date = {});

// Document properties of the print-outs of a whole project, or of members the user chose, in one PDF
// (full or short).
report::TDocumentInfo ProjectDocumentInfo(const TKioProject& project, bool full, bool chosen = false,
                                          const QDate& date = {});

// Appends the outline entries of a member's design print-out whose first page is `firstPage` of the
// report: the member (position and name), then its sections.
void SetDesignOutline(report::TReport& report, TKIOPrintType type, const TKioProject& project,
                      int memberIndex, bool adminMode, int firstPage);

// A file name for the title: characters that file systems refuse are replaced by "_".
QString DocumentFileName(const QString& title);

// Numbers that a library writes with the C library (the workbook's XML among them) never follow the
// user's locale: constructing a Q*Application takes every C locale category from the environment, and
// this puts LC_NUMERIC back to "C". The user's locale shows only through QLocale. It also runs by itself
// when a Q*Application is constructed in a program that links the print jobs.
void KeepCNumericLocale();

} // namespace kio::print
