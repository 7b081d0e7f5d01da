/*
 * Shows the problems found in a member schedule as a read-only table and asks whether to go on
 * without the rows concerned. The dialog changes no data: accepting or rejecting it is the answer,
 * and the caller drops the rows and tries again, or stops. The flag validRowsPossible selects the
 * explanation and decides whether accepting by button is possible at all.
 */
#include "ScheduleProblemsDialog.h"

#include "KioTr.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kio::ui {

TScheduleProblemsDialog::TScheduleProblemsDialog(const std::vector<TScheduleProblem>& problems,
                                                 bool validRowsPossible, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ScheduleProblemsForm"));
    setWindowTitle(Tr("ScheduleProblemsForm"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Tr(validRowsPossible ? "LblScheduleProblems" : "LblScheduleProblemsHeader",
                               {QString::number(problems.size())}),
                            this);
    text->setObjectName(QStringLiteral("LblScheduleProblems"));
    text->setWordWrap(true);
    layout->addWidget(text);

    FProblems = new QTableWidget(static_cast<int>(problems.size()), 4, this);
    FProblems->setObjectName(QStringLiteral("TableScheduleProblems"));
    FProblems->setHorizontalHeaderLabels({Tr("ScheduleProblemRow"), Tr("ScheduleProblemColumn"),
                                          Tr("ScheduleProblemCell"), Tr("ScheduleProblemReason")});
    FProblems->verticalHeader()->hide();
    FProblems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FProblems->setSelectionBehavior(QAbstractItemView::SelectRows);
    FProblems->setWordWrap(false);
    for (int r = 0; r < static_cast<int>(problems.size()); ++r) {
        const TScheduleProblem& p = problems[r];
        auto* row = new QTableWidgetItem;
        // Stored as an int and not as text, so that items of this column compare by value, 2
        // before 10.
        row->setData(Qt::DisplayRole, p.Row);
        FProblems->setItem(r, 0, row);
        FProblems->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(p.Column)));
        FProblems->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(p.Cell)));
        auto* reason = new QTableWidgetItem(QString::fromStdString(p.Reason));
        // Cells don't wrap, so a long reason can be cut off; the tooltip shows it whole.
        reason->setToolTip(reason->text());
        FProblems->setItem(r, 3, reason);
    }
    // Has to follow the filling of the rows, as the widths come from their contents. The last
    // column, the reason, then takes the width left over.
    FProblems->resizeColumnsToContents();
    FProblems->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FProblems, 1);

    auto* buttons = new QDialogButtonBox(this);
    FValidRows = buttons->addButton(Tr("BtScheduleValidRows"), QDialogButtonBox::AcceptRole);
    FValidRows->setObjectName(QStringLiteral("BtScheduleValidRows"));
    FValidRows->setEnabled(validRowsPossible);
    auto* cancel = buttons->addButton(Tr("BtCancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BtCancel"));
    // Enter cancels unless another button has the focus, so an import isn't started by accident.
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 420);
}

} // namespace kio::ui
