/*
 * Shows a result table as a grid of coloured cells and reports which one the user picks.
 * SetResults copies the table, decides which models get a row and has the cells created;
 * ApplyLanguage then writes headers, colours and texts into them. Cells do not store their result:
 * clicks, keys, painting and texts translate row and column through PositionAt. Picking only emits
 * a signal, and the frame moves when ShowPick is called. Since SetResults drops the pick, ShowPick
 * has to come after it.
 */
#include "KioUtilisationMap.h"

#include "ClassStandardFncUi.h"
#include "KioResultText.h"
#include "KioTr.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

using kio::ui::Tr;

namespace {

constexpr int LengthColumns = 12; // 400 .. 950 mm in steps of 50 mm
constexpr int AmberFrom = 80;     // %

// Cells without the style's own focus mark: the map draws its cursor itself, clearly visible.
class TCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills in the state, so the focus flag can only be removed afterwards.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

bool NotComputable(const TKIOProof& proof) { return proof.Operator == "!"; }

} // namespace

// The order of the tests matters. Emptiness comes first, so a missing result is never judged, and
// an unsuitable result is red whatever its utilisation; only suitable ones are split at 80, with
// 80 itself amber.
TKioUtilisationMap::TShade TKioUtilisationMap::ShadeOf(const TKIOResult& result) {
    if (IsKIOResultEmpty(result))
        return TShade::Missing;
    if (!IsResultSuitable(result))
        return TShade::Red;
    return result.MaxWorkload >= AmberFrom ? TShade::Amber : TShade::Green;
}

QColor TKioUtilisationMap::Colour(TShade shade) {
    switch (shade) {
    case TShade::Green: return QColor(0xc8, 0xe6, 0xc9);
    case TShade::Amber: return QColor(0xff, 0xe0, 0x82);
    case TShade::Red: return QColor(0xef, 0x9a, 0x9a);
    // Missing leaves the switch and takes the grey below, so an unexpected value also gets a
    // colour.
    case TShade::Missing: break;
    }
    return QColor(0xee, 0xee, 0xee);
}

QColor TKioUtilisationMap::PickFrameColour() { return QColor(Qt::black); }
QColor TKioUtilisationMap::CursorFrameColour() { return QColor(0x15, 0x65, 0xc0); }

// The text consists of the verdict line, one line for each listed proof and at most one closing
// line.
QString TKioUtilisationMap::CellToolTip(const TKIOResult& result) {
    if (IsKIOResultEmpty(result))
        return Tr("UtilisationMapMissing");
    const bool suitable = IsResultSuitable(result);
    QStringList lines{kio::ui::KioResultText(result) + QStringLiteral(": ") +
                      Tr(suitable ? "RPass" : "RFail")};
    const auto percent = [](double p) { return kio::ui::FixedNumber(p, 2) + QStringLiteral(" %"); };
    bool namedNotComputable = false;
    if (result.ProofDB) {
        const TProofTable& proofs = *result.ProofDB;
        for (int n = 0; n < proofs.Count(); ++n) {
            const ProofKey key = proofs.KeyAt(n);
            const TKIOProof& proof = proofs.ProofAt(n);
            QString state;
            // Tested before the verdict filter, so a proof that could not be computed is listed
            // even if it would not count against the verdict.
            if (NotComputable(proof)) {
                state = Tr("UtilisationMapNotComputable");
                namedNotComputable = true;
            } else if (!CountsAgainstVerdict(proofs, key)) {
                continue;
            } else if (proof.Value2 == 1.0) {
                // Only with a second value of exactly 1 is the first one shown as a percentage;
                // other failing proofs show just their verdict.
                state = percent(WorkloadPercent(proof.Value1));
            } else {
                state = Tr("RFail");
            }
            lines << Tr(KeyName(key)) + QStringLiteral(": ") + state;
        }
    }
    // The general remark appears only if no proof line has already said that something could not
    // be computed.
    if (!result.IsWorkloadCalculate && !namedNotComputable)
        lines << Tr("UtilisationLegendNotComputable");
    else if (result.MaxWorkload < 0)
        lines << Tr("UtilisationMapNoWorkload");
    else if (suitable && result.DecisiveProof != "not found")
        lines << Tr("UtilisationMapDecisive") + QStringLiteral(": ") + Tr(result.DecisiveProof) +
                     QStringLiteral(", ") + percent(result.MaxWorkload);
    return lines.join(QLatin1Char('\n'));
}

TKioUtilisationMap::TKioUtilisationMap(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("TableUtilisationMap"));
    setItemDelegate(new TCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false); // one stop in the dialog's focus chain; the arrows move inside
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(38);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fill multiplies this row height by the number of rows to get the height of the whole widget.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        TKIOResultPosition position;
        // A click on a cell without a result ends here and leaves the pick as it is.
        if (PositionAt(row, column, position))
            emit Picked(position);
    });
}

void TKioUtilisationMap::SetResults(const TKIOModelResultDB& db) {
    FDb = db;
    FModels.clear();
    FHasInput = false;
    FPick.reset();
    for (int n = 1; n <= static_cast<int>(db.size()); ++n) {
        const TKIOModelResult& m = db[n - 1];
        // The first entry of Lall speaks for the calculated lengths: a model with neither it nor
        // an entered length gets no row. Rows therefore do not match model numbers; if just models
        // 2 and 5 have results, FModels is {2, 5} and row 1 stands for model 5.
        if (IsKIOResultEmpty(m.Lall[0]) && IsKIOResultEmpty(m.Input))
            continue;
        FModels.push_back(n);
        // One model with an entered length is enough to add the last column; models without one
        // show it as missing.
        FHasInput = FHasInput || !IsKIOResultEmpty(m.Input);
    }
    Fill();
}

bool TKioUtilisationMap::PositionAt(int row, int column, TKIOResultPosition& position) const {
    if (row < 0 || row >= static_cast<int>(FModels.size()) || column < 0 || column >= columnCount())
        return false;
    const int n = FModels[row];
    // Indexes into Lall start at 1 here: column 3, headed 550, becomes index 4, and column 12
    // becomes the entered length. The position is written even when the cell turns out to be
    // empty, so callers must go by the return value.
    position = column < LengthColumns ? TKIOResultPosition{n, TKIOResultSlot::Lall, column + 1}
                                      : TKIOResultPosition{n, TKIOResultSlot::Input, 0};
    return !IsKIOResultEmpty(ResultAt(FDb, position));
}

void TKioUtilisationMap::Fill() {
    // This removes the header labels along with the cells, which is why ApplyLanguage has to run
    // again at the end.
    clear();
    setRowCount(static_cast<int>(FModels.size()));
    setColumnCount(LengthColumns + (FHasInput ? 1 : 0));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // The table takes ownership in setItem. Each cell needs an item, because ApplyLanguage
            // and ShowPick use item(r, c) without a null check.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
        }
    ApplyLanguage();
    // As tall as its rows (up to the nine models), so the tree below keeps the room.
    const int rowsShown = std::clamp(rowCount(), 1, 9);
    // An empty map keeps the height of one row, and beyond nine rows the vertical scroll bar takes
    // over.
    setFixedHeight(horizontalHeader()->sizeHint().height() +
                   rowsShown * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
}

void TKioUtilisationMap::ApplyLanguage() {
    setToolTip(Tr("UtilisationMapHint"));
    QStringList columns;
    for (int j = 0; j < LengthColumns; ++j)
        columns << QString::number(400 + 50 * j);
    if (FHasInput)
        columns << Tr("UtilisationMapEntered");
    setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int n : FModels) {
        const TKIOModelResult& m = FDb[n - 1];
        // SetResults let the model in because at least one of these two is filled, so the alias
        // comes from a real result.
        const TKIOResult& any = IsKIOResultEmpty(m.Lall[0]) ? m.Input : m.Lall[0];
        rows << QString::fromStdString(any.ModelAlias);
    }
    setVerticalHeaderLabels(rows);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            TKIOResultPosition position;
            const bool has = PositionAt(r, c, position);
            const TKIOResult& result = has ? ResultAt(FDb, position) : EmptyKIOResult();
            const TShade shade = ShadeOf(result);
            cell->setBackground(Colour(shade));
            // The cell colours are fixed and light, so the text is fixed too instead of following
            // the palette, which may be dark.
            cell->setForeground(QColor(Qt::black));
            QString text;
            if (shade == TShade::Missing)
                text = QStringLiteral("–");
            else if (!result.IsWorkloadCalculate || result.MaxWorkload < 0)
                text = QStringLiteral("✕");
            else
                text = TStandardFncUi::FloatToString(result.MaxWorkload, 0);
            cell->setText(text);
            cell->setToolTip(CellToolTip(result));
        }
}

bool TKioUtilisationMap::IsPickedCell(int row, int column) const {
    TKIOResultPosition p;
    // Comparing positions rather than rows keeps this independent of skipped models. A pick that
    // matches no filled cell simply marks nothing.
    return FPick && PositionAt(row, column, p) && p.Model == FPick->Model && p.Slot == FPick->Slot &&
           p.Index == FPick->Index;
}

// The position is copied, so the caller's object need not outlive the call. Every cell is visited
// because the previous pick must lose its bold, underlined font.
void TKioUtilisationMap::ShowPick(const TKIOResultPosition* position) {
    if (position)
        FPick = *position;
    else
        FPick.reset();
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const bool picked = IsPickedCell(r, c);
            QFont font = item(r, c)->font();
            font.setBold(picked);
            font.setUnderline(picked);
            item(r, c)->setFont(font);
            // Moves the keyboard cursor along with the pick. This does not emit Picked, so showing
            // a pick cannot trigger another one.
            if (picked)
                setCurrentCell(r, c);
        }
    // The frames are drawn in paintEvent and belong to no item, so the whole viewport is
    // repainted.
    viewport()->update();
}

void TKioUtilisationMap::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const QModelIndex cursor = currentIndex();
    TKIOResultPosition position;
    const bool hasResult = cursor.isValid() && PositionAt(cursor.row(), cursor.column(), position);
    // Enter on the pick (or on an empty map) is the dialog's: its label already names that anchor.
    if (key != Qt::Key_Space &&
        (!cursor.isValid() || (hasResult && IsPickedCell(cursor.row(), cursor.column())))) {
        // An ignored key event travels on to the parent, where the dialog can press its default
        // button.
        event->ignore();
        return;
    }
    // Accepted even when the cell has no result: otherwise Enter on an empty cell would reach the
    // dialog and close it with a choice the user was not pointing at.
    event->accept();
    if (hasResult)
        emit Picked(position);
}

void TKioUtilisationMap::paintEvent(QPaintEvent* event) {
    // The cells go first, since they would paint over the frames.
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    painter.setBrush(Qt::NoBrush);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (IsPickedCell(r, c)) {
                painter.setPen(QPen(PickFrameColour(), 2));
                painter.drawRect(visualRect(model()->index(r, c)).adjusted(1, 1, -1, -1));
            }
    if (hasFocus() && currentIndex().isValid()) {
        painter.setPen(QPen(CursorFrameColour(), 2));
        // Inset by 4 px against 1 px for the pick, so both frames stay visible on the same cell.
        painter.drawRect(visualRect(currentIndex()).adjusted(4, 4, -4, -4));
    }
}

void TKioUtilisationMap::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // The cursor frame depends on having the focus, so gaining or losing it needs a repaint of the
    // viewport.
    viewport()->update();
}

void TKioUtilisationMap::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}
