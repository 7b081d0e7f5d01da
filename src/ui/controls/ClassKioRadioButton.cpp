#include "ClassKioRadioButton.h"

#include <algorithm>

TKioRadioButton::TKioRadioButton(QWidget* owner)
    : QRadioButton(owner), FGroupMemberList(std::make_shared<std::vector<TKioRadioButton*>>()) {
    FGroupMemberList->push_back(this);
    // The group is the member list, not the parent widget.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, &TKioRadioButton::OnGroupChange);
}

TKioRadioButton::TKioRadioButton(QWidget* owner, bool isChecked) : TKioRadioButton(owner) {
    const QSignalBlocker block(this);
    setChecked(isChecked);
    FIsCheckedOldValue = isChecked;
}

TKioRadioButton::~TKioRadioButton() {
    auto& list = *FGroupMemberList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TKioRadioButton::AddGroupMember(TKioRadioButton* groupMember) {
    if (!groupMember || groupMember == this)
        return;
    auto& list = *FGroupMemberList;
    if (std::find(list.begin(), list.end(), groupMember) != list.end())
        return;
    // The new member brings its whole group; everybody then shares this one list.
    const auto theirs = groupMember->FGroupMemberList;
    for (TKioRadioButton* b : *theirs)
        if (std::find(list.begin(), list.end(), b) == list.end())
            list.push_back(b);
    for (TKioRadioButton* b : list)
        b->FGroupMemberList = FGroupMemberList;
}

void TKioRadioButton::SetRadioButtonData(TKioRadioButton* radioButton, QWidget* owner, const QString& text,
                                         int width, int height, QPoint position) {
    radioButton->setParent(owner);
    radioButton->setText(text);
    radioButton->resize(width, height);
    radioButton->move(position);
}

void TKioRadioButton::OnGroupChange() {
    // A copy: unchecking a member runs its own reaction, which may not change the list, but must
    // not invalidate this loop either.
    const auto members = *FGroupMemberList;
    const bool becameChecked = isChecked() && !FIsCheckedOldValue;
    for (TKioRadioButton* b : members)
        if (b != this && becameChecked && b->isChecked())
            b->setChecked(false);
    const bool anyChecked =
        std::any_of(members.begin(), members.end(), [](const TKioRadioButton* b) { return b->isChecked(); });
    if (!anyChecked)
        setChecked(true);
    FIsCheckedOldValue = isChecked();
    emit OnChange();
}
