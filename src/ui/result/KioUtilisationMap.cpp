#include "KioUtilisationMap.h"

#include "ClassStandardFncUi.h"
#include "KioTr.h"

#include <QHeaderView>

#include <algorithm>

using kio::ui::Tr;

namespace {

constexpr int LengthColumns = 12; // 400 .. 950 mm in steps of 50 mm
constexpr int AmberFrom = 80;     // %

} // namespace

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
    case TShade::Missing: break;
    }
    return QColor(0xee, 0xee, 0xee);
}

TKioUtilisationMap::TKioUtilisationMap(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("TableUtilisationMap"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(38);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        TKIOResultPosition position;
        if (PositionAt(row, column, position))
            emit Picked(position);
    });
    connect(this, &QTableWidget::cellActivated, this, [this](int row, int column) {
        TKIOResultPosition position;
        if (PositionAt(row, column, position))
            emit Picked(position);
    });
}

void TKioUtilisationMap::SetResults(const TKIOModelResultDB& db) {
    FDb = db;
    FModels.clear();
    FHasInput = false;
    for (int n = 1; n <= static_cast<int>(db.size()); ++n) {
        const TKIOModelResult& m = db[n - 1];
        if (IsKIOResultEmpty(m.Lall[0]) && IsKIOResultEmpty(m.Input))
            continue;
        FModels.push_back(n);
        FHasInput = FHasInput || !IsKIOResultEmpty(m.Input);
    }
    Fill();
}

bool TKioUtilisationMap::PositionAt(int row, int column, TKIOResultPosition& position) const {
    if (row < 0 || row >= static_cast<int>(FModels.size()) || column < 0 || column >= columnCount())
        return false;
    const int n = FModels[row];
    position = column < LengthColumns ? TKIOResultPosition{n, TKIOResultSlot::Lall, column + 1}
                                      : TKIOResultPosition{n, TKIOResultSlot::Input, 0};
    return !IsKIOResultEmpty(ResultAt(FDb, position));
}

void TKioUtilisationMap::Fill() {
    clear();
    setRowCount(static_cast<int>(FModels.size()));
    setColumnCount(LengthColumns + (FHasInput ? 1 : 0));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
        }
    ApplyLanguage();
    // As tall as its rows (up to the nine models), so the tree below keeps the room.
    const int rowsShown = std::clamp(rowCount(), 1, 9);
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
            cell->setForeground(QColor(Qt::black));
            QString text;
            if (shade == TShade::Missing)
                text = QStringLiteral("–");
            else if (!result.IsWorkloadCalculate || result.MaxWorkload < 0)
                text = QStringLiteral("✕");
            else
                text = TStandardFncUi::FloatToString(result.MaxWorkload, 0);
            cell->setText(text);
            cell->setToolTip(shade == TShade::Missing
                                 ? Tr("UtilisationMapMissing")
                                 : rows.value(r) + QStringLiteral(", L = ") +
                                       QString::number(result.Length, 'f', 0) + QStringLiteral(" mm: ") +
                                       (IsResultSuitable(result) ? Tr("RPass") : Tr("RFail")));
        }
}

void TKioUtilisationMap::ShowPick(const TKIOResultPosition* position) {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            TKIOResultPosition p;
            const bool picked = position && PositionAt(r, c, p) && p.Model == position->Model &&
                                p.Slot == position->Slot && p.Index == position->Index;
            QFont font = item(r, c)->font();
            font.setBold(picked);
            font.setUnderline(picked);
            item(r, c)->setFont(font);
            if (picked)
                setCurrentCell(r, c);
        }
}
