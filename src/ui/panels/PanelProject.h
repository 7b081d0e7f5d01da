#pragma once

// The project panel: the project's name with the project settings button, the list of construction
// members (position, quantity, and a mark on a member whose inputs have problems), and the name,
// position and quantity of the selected member with the buttons that add and delete members.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class TKioComponent;
class TKioProject;

namespace kio::ui {

class TProjectPanel : public QWidget {
    Q_OBJECT
public:
    TProjectPanel(int* lastClickedTabNumber, QWidget* parent = nullptr);

    // Rows for every member, in one pass; no member is selected.
    void ShowMembers(const TKioProject& project);
    void AppendMember(const TKioComponent& component);
    void RemoveMember(int index);
    // Makes the row current without a click.
    void SetCurrentMember(int index);
    int CurrentMember() const;
    int MemberCount() const;
    // Positions and quantities of every row, and the project name. The problem marks follow a member's
    // inputs when they change (SetProblems), not on every refresh: that would check every member.
    void Refresh(const TKioProject& project);
    void SetProblems(int index, const TKioComponent& component);
    // The problem marks of every row (after a language switch).
    void RefreshProblems(const TKioProject& project);
    // The member's name, position and quantity into its fields.
    void ShowMemberFields(const TKioComponent& component);
    void SetPositionText(const QString& position);

    QString MemberName() const;
    QString MemberPosition() const;
    QString MemberQuantityText() const;
    // Whether the member fields hold the focus (their edits are applied when they lose it).
    bool IsEditingMember() const;

    void ApplyLanguage();
    QList<QWidget*> FocusChain() const;
    QListWidget* MemberList() const { return LBoxKioProjectComponent; }

    // The problems of a member as the member list shows them: one line per problem.
    static QString ProblemsOf(const TKioComponent& component);

signals:
    void MemberClicked(int index);
    // Enter in the name or position field, or one of the three member fields lost the focus.
    void MemberEditsFinished();
    void QuantityEdited();
    void NewMemberRequested();
    void DeleteMemberRequested();
    void ProjectSettingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetRow(int index, const TKioComponent& component);

    QLabel *LblProject = nullptr, *LblProjectName = nullptr;
    QToolButton* BtProjectSettings = nullptr;
    QListWidget* LBoxKioProjectComponent = nullptr;
    QLabel *LblSelectedProjectComponent = nullptr, *LblSelectedProjectComponentPosition = nullptr,
           *LblSelectedProjectComponentQuantity = nullptr, *LblMeasureParts = nullptr;
    QLineEdit *EditSelectedProjectComponent = nullptr, *EditSelectedProjectComponentPosition = nullptr,
              *EditSelectedProjectComponentQuantity = nullptr;
    QToolButton *BtNewProjectComponent = nullptr, *BtDeletSelectedProjectComponent = nullptr;
};

} // namespace kio::ui
