#pragma once

// The project board's table: one row per construction member with its position, name, quantity, picked
// anchor, largest utilisation, decisive proof and status. The status and the result columns are kept
// per row and computed again only for the rows the presenter names, so a project of many thousand
// members is sorted and filtered without running a check over every member on each paint.

#include <QAbstractTableModel>
#include <QColor>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <unordered_set>
#include <vector>

class TKio;
class TKioComponent;
class TKioProject;

namespace kio::ui {

// In the order the board sorts them: what needs work first.
enum class TMemberStatus { Problems, NotCalculated, PickNotCurrent, Failed, OK };
inline constexpr int MemberStatusCount = 5;
// Whether the window's completeness test would let the member's inputs be calculated: every required
// input given, and the entered anchor length when the length is entered (the calculation takes the
// length from it).
bool IsInputComplete(const TKio& kio);
// Dictionary key of a status's name.
const char* MemberStatusKey(TMemberStatus status);

class TProjectBoardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn {
        ColPosition,
        ColName,
        ColQuantity,
        ColAnchor,
        ColUtilisation,
        ColDecisive,
        ColStatus,
        ColumnCount
    };
    // The status as an int of TMemberStatus, on every column.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // What the column sorts by: numbers for quantity, utilisation and status, texts otherwise.
    static constexpr int SortRole = Qt::UserRole + 2;

    explicit TProjectBoardModel(QObject* parent = nullptr);

    // Every row anew; for another project (nullptr: none) what was remembered of earlier picks is gone.
    void SetProject(const TKioProject* project);
    const TKioProject* Project() const { return FProject; }
    void MemberInserted(int index);
    void MemberRemoved(int index);
    // The member's inputs, results or pick changed.
    void MemberChanged(int index);
    // Positions, names and quantities (kept nowhere but in the members).
    void FieldsChanged();
    // Every row's status and results anew (texts after a language switch).
    void AllChanged();

    TMemberStatus StatusOf(int row) const { return FRows.at(static_cast<std::size_t>(row)).Status; }
    std::array<int, MemberStatusCount> Counts() const { return FCounts; }
    // The status of a member; `hadPick`: it had a current pick in this session.
    static TMemberStatus Status(const TKioComponent& component, bool hadPick);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void CountsChanged();

private:
    struct TRow {
        TMemberStatus Status = TMemberStatus::NotCalculated;
        QString Anchor;
        double Utilisation = -1; // % of the pick; -1 without one
        QString Decisive;
        QString Problems; // one line per problem
        QColor Shade;
    };
    TRow Compute(int index);
    void Count(const TRow& row, int sign);

    const TKioProject* FProject = nullptr;
    std::vector<TRow> FRows;
    std::array<int, MemberStatusCount> FCounts{};
    // Members that had a current pick: without one now, their pick went with a change of their inputs.
    std::unordered_set<const TKioComponent*> FHadPick;
};

// Sorting (positions in natural order: "Pos 2" before "Pos 10") and filtering by a text found in
// position or name and by status.
class TProjectBoardFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TProjectBoardFilter(QObject* parent = nullptr);
    void SetText(const QString& text);
    // -1: every status.
    void SetStatus(int status);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString FText;
    int FStatus = -1;
};

} // namespace kio::ui
