#pragma once

// The cells of a member schedule that cannot be imported, one row each (sheet row, column, the cell's
// text, reason). Nothing has been imported yet: the user imports only the rows without problems, or
// nothing. A problem of the header (row 1) leaves no row to import.

#include <QDialog>

#include <vector>

#include "MemberSchedule.h"

class QPushButton;
class QTableWidget;

namespace kio::ui {

class TScheduleProblemsDialog : public QDialog {
    Q_OBJECT
public:
    TScheduleProblemsDialog(const std::vector<TScheduleProblem>& problems, bool validRowsPossible,
                            QWidget* parent = nullptr);

    QTableWidget* Problems() const { return FProblems; }
    // Accepts the dialog: import the rows without problems. Disabled when none can be imported.
    QPushButton* ValidRowsButton() const { return FValidRows; }

private:
    QTableWidget* FProblems = nullptr;
    QPushButton* FValidRows = nullptr;
};

} // namespace kio::ui
