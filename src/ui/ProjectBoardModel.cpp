/*
 * Keeps one computed row per project member and serves it to the view, with a proxy that sorts and
 * filters on top. FRows runs parallel to the project's members, so each insertion, removal or
 * change must be reported by index after the project itself has changed. Compute derives a row
 * from the member, and Count keeps the totals per status in step with the rows. The proxy reads
 * through data(): StatusRole for filtering by status, SortRole for comparing, and the display text
 * for the text search.
 */
#include "ProjectBoardModel.h"

#include "ClassKioProject.h"
#include "KioInputs.h"
#include "KioResult.h"
#include "KioResultText.h"
#include "KioTr.h"
#include "KioUtilisationMap.h"
#include "KioValidation.h"
#include "PanelProject.h"

#include <QBrush>
#include <QCollator>

#include <cmath>

namespace kio::ui {

// A value not yet given is NaN. Only required inputs with a count of 1 and a getter are tested
// here; the getter is checked before it is called. The special length counts only when the length
// method is INPUT.
bool IsInputComplete(const TKio& kio) {
    if (kio.GetModelLengthMethod() == TKIOModelLength::INPUT && std::isnan(kio.GetModelSpecialLength()))
        return false;
    for (const TKioInputRow& row : KioInputs())
        if (row.Required && row.Count == 1 && row.Get && std::isnan(row.Get(kio)))
            return false;
    return true;
}

const char* MemberStatusKey(TMemberStatus status) {
    switch (status) {
    case TMemberStatus::Problems: return "BoardStatusProblems";
    case TMemberStatus::NotCalculated: return "BoardStatusNotCalculated";
    case TMemberStatus::PickNotCurrent: return "BoardStatusPickNotCurrent";
    case TMemberStatus::Failed: return "BoardStatusFailed";
    case TMemberStatus::OK: return "BoardStatusOK";
    }
    // Reached only by a value outside the enumeration, for instance from a cast of a wrong number.
    return "BoardStatusNotCalculated";
}

TProjectBoardModel::TProjectBoardModel(QObject* parent) : QAbstractTableModel(parent) {}

// The order of the tests decides. A current pick comes first, so such a member is OK or Failed
// without its inputs being checked. Example: a picked member gets a new input that is complete and
// valid; neither pick nor results are current any more, so with hadPick it becomes PickNotCurrent,
// and without it NotCalculated.
TMemberStatus TProjectBoardModel::Status(const TKioComponent& component, bool hadPick) {
    const TKio& kio = component.GetKio();
    if (kio.IsSelectedKIOResultCurrent())
        return IsResultSuitable(kio.GetSelectedKIOResult()) ? TMemberStatus::OK : TMemberStatus::Failed;
    if (!IsInputComplete(kio) || !ValidateKio(kio).empty())
        return TMemberStatus::Problems;
    // Calculated for these inputs, and no anchor stands: none was suitable, or the choice was cleared.
    if (kio.AreResultsCurrent())
        return TMemberStatus::Failed;
    return hadPick ? TMemberStatus::PickNotCurrent : TMemberStatus::NotCalculated;
}

// Needs a project and a valid index; the callers check both. Besides building the row it records a
// current pick, so it changes the model's memory too.
TProjectBoardModel::TRow TProjectBoardModel::Compute(int index) {
    const TKioComponent& component = FProject->Component(index);
    const TKio& kio = component.GetKio();
    const bool picked = kio.IsSelectedKIOResultCurrent();
    // Remembered while the pick still stands, because later the member alone no longer tells that
    // it had one. A pick that lapsed before any call here leaves the member NotCalculated.
    if (picked)
        FHadPick.insert(&component);
    TRow row;
    row.Status = Status(component, FHadPick.count(&component) > 0);
    if (picked) {
        const TKIOResult& pick = kio.GetSelectedKIOResult();
        row.Anchor = KioResultText(pick);
        row.Utilisation = pick.MaxWorkload;
        row.Shade = TKioUtilisationMap::Colour(TKioUtilisationMap::ShadeOf(pick));
        // An empty proof or the text "not found" names no proof, so the cell stays empty.
        if (!pick.DecisiveProof.empty() && pick.DecisiveProof != "not found")
            row.Decisive = Tr(pick.DecisiveProof);
    }
    if (row.Status == TMemberStatus::Problems) {
        // A member can have this status through a missing input alone, with no text from
        // ProblemsOf. The line for missing inputs goes first, and the line break is added only if
        // other problems follow.
        row.Problems = TProjectPanel::ProblemsOf(component);
        if (!IsInputComplete(kio))
            row.Problems = row.Problems.isEmpty()
                               ? Tr("BoardInputsMissing")
                               : Tr("BoardInputsMissing") + QLatin1Char('\n') + row.Problems;
    }
    return row;
}

// The sign is 1 for a row that enters and -1 for one that leaves. The row must still hold the
// status it was counted with, or two totals drift apart.
void TProjectBoardModel::Count(const TRow& row, int sign) { FCounts[static_cast<int>(row.Status)] += sign; }

void TProjectBoardModel::SetProject(const TKioProject* project) {
    beginResetModel();
    // Compared before FProject is overwritten. Setting the same project again rebuilds the rows
    // but keeps the memory of picks, so PickNotCurrent survives.
    if (project != FProject)
        FHadPick.clear();
    FProject = project;
    FRows.clear();
    FCounts = {};
    if (FProject) {
        FRows.reserve(static_cast<std::size_t>(FProject->Count()));
        for (int i = 0; i < FProject->Count(); ++i) {
            FRows.push_back(Compute(i));
            Count(FRows.back(), 1);
        }
    }
    endResetModel();
    emit CountsChanged();
}

// The project must already hold the new member, since Compute reads it at this index. An index
// equal to the number of rows appends: with 3 rows, 3 is accepted and 4 is ignored.
void TProjectBoardModel::MemberInserted(int index) {
    if (!FProject || index < 0 || index > static_cast<int>(FRows.size()) || index >= FProject->Count())
        return;
    beginInsertRows({}, index, index);
    FRows.insert(FRows.begin() + index, Compute(index));
    Count(FRows[static_cast<std::size_t>(index)], 1);
    endInsertRows();
    emit CountsChanged();
}

// Needs only the kept row and not the member, so it works after the project has dropped it.
void TProjectBoardModel::MemberRemoved(int index) {
    if (index < 0 || index >= static_cast<int>(FRows.size()))
        return;
    beginRemoveRows({}, index, index);
    // Uncounted before the erase, while the row and its status still exist.
    Count(FRows[static_cast<std::size_t>(index)], -1);
    FRows.erase(FRows.begin() + index);
    endRemoveRows();
    emit CountsChanged();
}

void TProjectBoardModel::MemberChanged(int index) {
    if (!FProject || index < 0 || index >= static_cast<int>(FRows.size()) || index >= FProject->Count())
        return;
    TRow& row = FRows[static_cast<std::size_t>(index)];
    // The old status leaves the totals before the row is overwritten. From Problems to OK, the
    // first total falls by one and the last rises by one.
    Count(row, -1);
    row = Compute(index);
    Count(row, 1);
    emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
    emit CountsChanged();
}

// data() reads these three columns straight from the members, so telling the view to fetch them
// again is enough; no status or total changes.
void TProjectBoardModel::FieldsChanged() {
    if (!FRows.empty())
        emit dataChanged(index(0, ColPosition), index(static_cast<int>(FRows.size()) - 1, ColQuantity));
}

// Updates the rows in place instead of resetting the model, so the view keeps its selection and
// current row. The totals start from zero because every row is counted anew.
void TProjectBoardModel::AllChanged() {
    if (!FProject)
        return;
    FCounts = {};
    for (int i = 0; i < static_cast<int>(FRows.size()) && i < FProject->Count(); ++i) {
        FRows[static_cast<std::size_t>(i)] = Compute(i);
        Count(FRows[static_cast<std::size_t>(i)], 1);
    }
    if (!FRows.empty())
        emit dataChanged(index(0, 0), index(static_cast<int>(FRows.size()) - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    emit CountsChanged();
}

int TProjectBoardModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and no cell has children.
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TProjectBoardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TProjectBoardModel::data(const QModelIndex& index, int role) const {
    // The project may already be shorter than the rows when the view asks, before MemberRemoved
    // has run, so both lengths are checked.
    if (!FProject || !index.isValid() || index.row() >= static_cast<int>(FRows.size()) ||
        index.row() >= FProject->Count())
        return {};
    const TRow& row = FRows[static_cast<std::size_t>(index.row())];
    const TKioComponent& c = FProject->Component(index.row());
    const int column = index.column();
    if (role == StatusRole)
        return static_cast<int>(row.Status);
    // Quantity, utilisation and status give bare numbers, so that the % sign and the translated
    // names play no part in the order. The utilisation of a member without a pick is -1 and sorts
    // below 0 %.
    if (role == SortRole) {
        switch (column) {
        case ColQuantity: return c.GetQuantity();
        case ColUtilisation: return row.Utilisation;
        case ColStatus: return static_cast<int>(row.Status);
        default: return data(index, Qt::DisplayRole);
        }
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
        case ColPosition: return QString::fromStdString(c.GetPosition());
        case ColName: return QString::fromStdString(c.GetComponent());
        case ColQuantity: return c.GetQuantity();
        case ColAnchor: return row.Anchor;
        case ColUtilisation:
            return row.Utilisation >= 0 ? FixedNumber(row.Utilisation, 1) + QStringLiteral(" %") : QString();
        case ColDecisive: return row.Decisive;
        case ColStatus: return Tr(MemberStatusKey(row.Status));
        default: return {};
        }
    }
    // The shade is set only with a current pick; otherwise the colour is invalid and the cell
    // keeps the view's background.
    if (role == Qt::BackgroundRole && column == ColUtilisation && row.Shade.isValid())
        return QBrush(row.Shade);
    if (role == Qt::ForegroundRole && column == ColStatus) {
        switch (row.Status) {
        case TMemberStatus::OK: return QBrush(QColor(0x00, 0x64, 0x00));
        case TMemberStatus::Failed:
        case TMemberStatus::Problems: return QBrush(QColor(0x8b, 0x00, 0x00));
        case TMemberStatus::PickNotCurrent: return QBrush(QColor(0xa0, 0x52, 0x00));
        case TMemberStatus::NotCalculated: break;
        }
        return {};
    }
    // The value replaces the whole alignment, so vertical centring has to be given along with the
    // right edge.
    if (role == Qt::TextAlignmentRole && (column == ColQuantity || column == ColUtilisation))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && column == ColStatus && !row.Problems.isEmpty())
        return row.Problems;
    return {};
}

QVariant TProjectBoardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by column number, so the order must be that of TColumn.
    static const char* const keys[ColumnCount] = {
        "BoardColPosition",    "BoardColName",     "BoardColQuantity", "BoardColAnchor",
        "BoardColUtilisation", "BoardColDecisive", "BoardColStatus"};
    return section >= 0 && section < ColumnCount ? Tr(keys[section]) : QVariant();
}

// --- Sorting and filtering ------------------------------------------------------------------------------

TProjectBoardFilter::TProjectBoardFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(TProjectBoardModel::SortRole);
    // A changed member stays in its place and visible, even if it no longer fits the order or
    // filter. Sorting again or setting a filter brings the table up to date, so rows do not jump
    // during editing.
    setDynamicSortFilter(false);
}

void TProjectBoardFilter::SetText(const QString& text) {
    // Spaces alone leave an empty text, which lets every member through.
    FText = text.trimmed();
    invalidateFilter();
}

void TProjectBoardFilter::SetStatus(int status) {
    FStatus = status;
    invalidateFilter();
}

// Both conditions must hold, the status first. With status 0 and the text "pos 1", a member named
// "Pos 12" is shown if it has problems and hidden if it is OK.
bool TProjectBoardFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    if (FStatus >= 0 &&
        model->index(sourceRow, 0, sourceParent).data(TProjectBoardModel::StatusRole).toInt() != FStatus)
        return false;
    if (FText.isEmpty())
        return true;
    for (int column : {TProjectBoardModel::ColPosition, TProjectBoardModel::ColName})
        if (model->index(sourceRow, column, sourceParent)
                .data()
                .toString()
                .contains(FText, Qt::CaseInsensitive))
            return true;
    return false;
}

bool TProjectBoardFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Both cells come from the same column, so the type of the left one decides for both.
    if (a.typeId() == QMetaType::QString) {
        // Built once and shared, since a sort compares many pairs.
        static const QCollator natural = [] {
            QCollator c;
            c.setNumericMode(true);
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int order = natural.compare(a.toString(), b.toString());
        // Equal texts keep the project's order.
        return order != 0 ? order < 0 : left.row() < right.row();
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    // Equal numbers fall back to the source row, which is the project order, so that ties have a
    // definite order.
    return x != y ? x < y : left.row() < right.row();
}

} // namespace kio::ui
