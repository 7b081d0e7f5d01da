#pragma once

// The project board: every construction member of the project in one sortable table with its picked
// anchor, utilisation and status, a filter by text and by status, and the commands that act on many
// members (calculate those without a current pick or all, duplicate the selected ones). A click shows
// the member's inputs in the side menu; with several rows selected, a value set there goes to all of
// them. Double-click or Enter takes the focus to the member's inputs.

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kio::ui {

class TProjectBoardModel;
class TProjectBoardFilter;

class TProjectBoard : public QWidget {
    Q_OBJECT
public:
    explicit TProjectBoard(QWidget* parent = nullptr);

    TProjectBoardModel& Model() const { return *FModel; }
    QTableView* Table() const { return TableBoard; }
    // Makes the member's row the current one; a selection of several rows that holds it stays.
    void SetCurrentMember(int index);
    // The members of the selected rows in project order (those hidden by the filter are not selected).
    std::vector<int> SelectedMembers() const;
    // "Not calculated: 3 · Problems: 1 · …" for the status bar.
    QString CountsText() const;
    void ApplyLanguage();

signals:
    void MemberActivated(int index);
    void MemberOpened(int index);
    // all: every member whose inputs are complete; otherwise those without a current pick.
    void CalculateRequested(bool all);
    void DuplicateRequested();
    void ImportScheduleRequested();
    void ExportScheduleRequested();
    void ResultsTableRequested();
    void CountsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int MemberOfRow(int proxyRow) const;

    TProjectBoardModel* FModel = nullptr;
    TProjectBoardFilter* FFilter = nullptr;
    bool FSettingCurrent = false;
    QLabel* LblBoardFilter = nullptr;
    QLineEdit* EditBoardFilter = nullptr;
    QComboBox* CBoxBoardStatus = nullptr;
    QPushButton *BtBoardCalculateMissing = nullptr, *BtBoardCalculateAll = nullptr,
                *BtBoardDuplicate = nullptr, *BtBoardImportSchedule = nullptr,
                *BtBoardExportSchedule = nullptr, *BtBoardResultsTable = nullptr;
    QTableView* TableBoard = nullptr;
};

} // namespace kio::ui
