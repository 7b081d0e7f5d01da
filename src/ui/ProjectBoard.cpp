/*
 * Builds the member table's widgets and translates between the sorted, filtered rows on the screen
 * and the member indexes in project order used outside. Data reaches the view from the model
 * through the filter; clicks and Enter leave as signals, with MemberOfRow turning a row back into
 * a member index. SetCurrentMember is the way back in, and a flag keeps its change from being
 * signalled again. The constructor creates and connects everything before it calls ApplyLanguage,
 * which fills the texts, the status list and the column widths.
 */
#include "ProjectBoard.h"

#include "KioTr.h"
#include "ProjectBoardModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kio::ui {

TProjectBoard::TProjectBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelProjectBoard"));
    FModel = new TProjectBoardModel(this);
    FFilter = new TProjectBoardFilter(this);
    FFilter->setSourceModel(FModel);

    LblBoardFilter = new QLabel(this);
    LblBoardFilter->setObjectName(QStringLiteral("LblBoardFilter"));
    EditBoardFilter = new QLineEdit(this);
    EditBoardFilter->setObjectName(QStringLiteral("EditBoardFilter"));
    EditBoardFilter->setClearButtonEnabled(true);
    LblBoardFilter->setBuddy(EditBoardFilter);
    CBoxBoardStatus = new QComboBox(this);
    CBoxBoardStatus->setObjectName(QStringLiteral("CBoxBoardStatus"));
    BtBoardCalculateMissing = new QPushButton(this);
    BtBoardCalculateMissing->setObjectName(QStringLiteral("BtBoardCalculateMissing"));
    BtBoardCalculateAll = new QPushButton(this);
    BtBoardCalculateAll->setObjectName(QStringLiteral("BtBoardCalculateAll"));
    BtBoardDuplicate = new QPushButton(this);
    BtBoardDuplicate->setObjectName(QStringLiteral("BtBoardDuplicate"));
    BtBoardImportSchedule = new QPushButton(this);
    BtBoardImportSchedule->setObjectName(QStringLiteral("BtBoardImportSchedule"));
    BtBoardExportSchedule = new QPushButton(this);
    BtBoardExportSchedule->setObjectName(QStringLiteral("BtBoardExportSchedule"));
    BtBoardResultsTable = new QPushButton(this);
    BtBoardResultsTable->setObjectName(QStringLiteral("BtBoardResultsTable"));
    // Inside a dialog an auto-default button is pressed by Enter, the key that opens a member from
    // the table.
    for (QPushButton* b : {BtBoardCalculateMissing, BtBoardCalculateAll, BtBoardDuplicate,
                           BtBoardImportSchedule, BtBoardExportSchedule, BtBoardResultsTable})
        b->setAutoDefault(false);

    TableBoard = new QTableView(this);
    TableBoard->setObjectName(QStringLiteral("TableBoard"));
    // Setting a model gives the view a new selection model, so the connection to selectionModel()
    // further down has to come after this line.
    TableBoard->setModel(FFilter);
    TableBoard->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableBoard->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TableBoard->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableBoard->setAlternatingRowColors(true);
    // Enabling sorting sorts at once by the header's current section, so the call with column -1
    // must follow it to bring back the project order.
    TableBoard->setSortingEnabled(true);
    TableBoard->sortByColumn(-1, Qt::AscendingOrder); // project order until a heading is clicked
    TableBoard->setWordWrap(false);
    TableBoard->verticalHeader()->hide();
    // Rows of one height: the view lays out ten thousand rows without measuring each.
    TableBoard->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Taken once from the board's font: a font 16 pixels high gives rows of 24.
    TableBoard->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* header = TableBoard->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // Key presses go to the focused table and not to the board, so eventFilter sees them only when
    // installed here.
    TableBoard->installEventFilter(this);

    // Two lines: the filter, then the commands, so that no button text is cut at the usual widths.
    auto* filter = new QHBoxLayout;
    filter->addWidget(LblBoardFilter);
    filter->addWidget(EditBoardFilter, 2);
    filter->addWidget(CBoxBoardStatus, 1);
    auto* tools = new QHBoxLayout;
    tools->addWidget(BtBoardCalculateMissing);
    tools->addWidget(BtBoardCalculateAll);
    tools->addWidget(BtBoardDuplicate);
    tools->addSpacing(12);
    tools->addWidget(BtBoardImportSchedule);
    tools->addWidget(BtBoardExportSchedule);
    tools->addWidget(BtBoardResultsTable);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(filter);
    layout->addLayout(tools);
    layout->addWidget(TableBoard, 1);

    connect(EditBoardFilter, &QLineEdit::textChanged, FFilter, &TProjectBoardFilter::SetText);
    // The list has one entry more than there are statuses. Item 0 (all) becomes -1, which the
    // filter takes as no restriction; item 1 becomes 0 (Problems) and item 5 becomes 4 (OK).
    connect(CBoxBoardStatus, &QComboBox::currentIndexChanged, this,
            [this](int item) { FFilter->SetStatus(item - 1); });
    connect(BtBoardCalculateMissing, &QPushButton::clicked, this, [this] { emit CalculateRequested(false); });
    connect(BtBoardCalculateAll, &QPushButton::clicked, this, [this] { emit CalculateRequested(true); });
    connect(BtBoardDuplicate, &QPushButton::clicked, this, &TProjectBoard::DuplicateRequested);
    connect(BtBoardImportSchedule, &QPushButton::clicked, this, &TProjectBoard::ImportScheduleRequested);
    connect(BtBoardExportSchedule, &QPushButton::clicked, this, &TProjectBoard::ExportScheduleRequested);
    connect(BtBoardResultsTable, &QPushButton::clicked, this, &TProjectBoard::ResultsTableRequested);
    // Reacts to the current row, not the selection, so extending a selection activates the row
    // that becomes current. An invalid index, as when no row is left, is not reported.
    connect(TableBoard->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!FSettingCurrent && current.isValid())
                    emit MemberActivated(MemberOfRow(current.row()));
            });
    connect(TableBoard, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit MemberOpened(MemberOfRow(index.row())); });
    connect(FModel, &TProjectBoardModel::CountsChanged, this, &TProjectBoard::CountsChanged);
    // Comes last because it writes to the widgets created above and gives the status list its
    // entries.
    ApplyLanguage();
}

// Column 0 serves because only the row matters. If the filter hides members 0 and 1 and nothing is
// sorted, row 0 gives member 2. A row outside the filtered table gives -1.
int TProjectBoard::MemberOfRow(int proxyRow) const {
    return FFilter->mapToSource(FFilter->index(proxyRow, 0)).row();
}

// With rows 3 to 6 selected and 4 current, a call for the member in row 4 changes nothing, while
// one for row 8 leaves just row 8 selected.
void TProjectBoard::SetCurrentMember(int index) {
    const QModelIndex row = FFilter->mapFromSource(FModel->index(index, 0));
    QItemSelectionModel* selection = TableBoard->selectionModel();
    // The row clicked is current before the view selects it: its selection is the view's to make.
    if (row.isValid() && selection->currentIndex().row() == row.row())
        return;
    // The selection model signals the new row before setCurrentIndex returns, so the flag is up
    // just for these calls. Without it, a change made by the program would come back as
    // MemberActivated.
    FSettingCurrent = true;
    if (row.isValid()) {
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        TableBoard->scrollTo(row);
    } else {
        // The filter hides the member, or the index is outside the table. Rows left selected would
        // make SelectedMembers name members other than the one asked for.
        selection->clearSelection();
    }
    FSettingCurrent = false;
}

std::vector<int> TProjectBoard::SelectedMembers() const {
    std::vector<int> members;
    // Selected rows come in no fixed order and carry the filter's numbering. Each is mapped first
    // and the result sorted after, so members picked as 7, 2, 5 are returned as 2, 5, 7.
    for (const QModelIndex& row : TableBoard->selectionModel()->selectedRows())
        members.push_back(FFilter->mapToSource(row).row());
    std::sort(members.begin(), members.end());
    return members;
}

// Counts cover the whole project whatever the filter hides, and a status with no members is still
// listed with 0.
QString TProjectBoard::CountsText() const {
    const auto counts = FModel->Counts();
    QStringList parts;
    for (int s = 0; s < MemberStatusCount; ++s)
        parts << Tr(MemberStatusKey(static_cast<TMemberStatus>(s))) + QStringLiteral(": ") +
                     QString::number(counts[static_cast<std::size_t>(s)]);
    return parts.join(QStringLiteral("  ·  "));
}

void TProjectBoard::ApplyLanguage() {
    LblBoardFilter->setText(Tr("LblBoardFilter"));
    EditBoardFilter->setPlaceholderText(Tr("EditBoardFilter"));
    // Keeps the chosen status by its position, since the texts change with the language. The list
    // is empty on the first call and its index -1, which becomes 0, the entry for all.
    const int item = std::max(0, CBoxBoardStatus->currentIndex());
    {
        // Clearing and refilling would otherwise signal passing indexes and run the filter each
        // time. The filter needs no call afterwards, as the same item is chosen again.
        const QSignalBlocker block(CBoxBoardStatus);
        CBoxBoardStatus->clear();
        CBoxBoardStatus->addItem(Tr("BoardStatusAll"));
        for (int s = 0; s < MemberStatusCount; ++s)
            CBoxBoardStatus->addItem(Tr(MemberStatusKey(static_cast<TMemberStatus>(s))));
        CBoxBoardStatus->setCurrentIndex(item);
    }
    BtBoardCalculateMissing->setText(Tr("BtBoardCalculateMissing"));
    BtBoardCalculateAll->setText(Tr("BtBoardCalculateAll"));
    BtBoardDuplicate->setText(Tr("BtBoardDuplicate"));
    // Short texts on the board; the whole command in the tooltip.
    BtBoardImportSchedule->setText(Tr("BtBoardImportSchedule"));
    BtBoardImportSchedule->setToolTip(Tr("MItemHeadImportSchedule"));
    BtBoardExportSchedule->setText(Tr("BtBoardExportSchedule"));
    BtBoardExportSchedule->setToolTip(Tr("MItemHeadExportSchedule"));
    BtBoardResultsTable->setText(Tr("MItemHeadResultsTable"));
    // The rows hold texts already translated, so they are computed again for the new language.
    FModel->AllChanged();
    // Wide enough for the usual contents and for the heading of the current language; measured once,
    // not over ten thousand rows.
    const int ch = fontMetrics().averageCharWidth();
    // In the order of TColumn, as the loop below uses the column number as index.
    const int widths[TProjectBoardModel::ColumnCount] = {10 * ch, 16 * ch, 6 * ch, 19 * ch,
                                                         9 * ch,  24 * ch, 14 * ch};
    QHeaderView* header = TableBoard->horizontalHeader();
    // With an average character of 7 pixels, the first column gets at least 70; a heading 60 wide
    // needs 60 + 21 = 81 and wins. Widths dragged by the user are replaced on each call.
    for (int c = 0; c < TProjectBoardModel::ColumnCount; ++c)
        header->resizeSection(c, std::max(widths[c], header->fontMetrics().horizontalAdvance(
                                                         FModel->headerData(c, Qt::Horizontal).toString()) +
                                                         3 * ch));
}

// Handles both Enter keys, the main one and that of the number pad. With no current row the key
// goes on to the table as usual.
bool TProjectBoard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TableBoard && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            TableBoard->currentIndex().isValid()) {
            emit MemberOpened(MemberOfRow(TableBoard->currentIndex().row()));
            // Consumes the key, so that the table does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kio::ui
