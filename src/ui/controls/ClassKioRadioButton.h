#pragma once

// A radio button whose group is a shared member list instead of its parent: checking one button
// unchecks the one checked before, and the checked button cannot be unchecked, neither by a click nor
// by the program.

#include <QPoint>
#include <QRadioButton>

#include <memory>
#include <vector>

class TKioRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TKioRadioButton(QWidget* owner = nullptr);
    TKioRadioButton(QWidget* owner, bool isChecked);
    ~TKioRadioButton() override;

    // Joins `groupMember` (and its group) to this button's group; ignored for this button itself
    // and for a member already in the group.
    void AddGroupMember(TKioRadioButton* groupMember);
    const std::vector<TKioRadioButton*>& GroupMembers() const { return *FGroupMemberList; }

    // Text, size and position of a run-time created button, inserted into `owner`.
    static void SetRadioButtonData(TKioRadioButton* radioButton, QWidget* owner, const QString& text,
                                   int width, int height, QPoint position);

signals:
    // After the group has settled on a change of this button.
    void OnChange();

private:
    void OnGroupChange();

    std::shared_ptr<std::vector<TKioRadioButton*>> FGroupMemberList;
    bool FIsCheckedOldValue = false;
};
