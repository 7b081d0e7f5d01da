#pragma once

// Proof detail report: every proof of one result as a line of plain German text, for checking a
// calculation by hand. Opened from the result overview while the administrator settings are unlocked.

#include <QDialog>
#include <QString>

#include "KioTypes.h"

class QPlainTextEdit;

class TKioResultDetailsForm : public QDialog {
    Q_OBJECT
public:
    explicit TKioResultDetailsForm(QWidget* parent = nullptr);

    // Sets the caption and the report text of the result; the caller shows the window (exec()).
    void PrintProof(const TKIOResult& result);
    // The report text exactly as ProofToStr gave it (lines end in a single carriage return).
    const QString& GetReportText() const { return FReportText; }

    // The report: a header line, the proof lines under their section headings and a closing rule.
    // Empty for an empty result. Numbers in the current locale, values rounded to four decimals.
    static QString ProofToStr(const TKIOResult& result);
    static QString PassFail(bool isProof);

private:
    QPlainTextEdit* MemoAllProof = nullptr;
    QString FReportText;
};
