#pragma once

// Whole-project outputs of the main window: the dialog that chooses the members (and full or short
// print-out) for one PDF, and the menu items of the project's print-outs and office exports.

#include <QDialog>
#include <QObject>

#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QRadioButton;
class TKioProject;

namespace kio::ui {

class TMainPresenter;

// One check box per member ("position – name"); members without a current selected result cannot be
// chosen. OK only with at least one member chosen.
class TProjectPrintDialog : public QDialog {
    Q_OBJECT
public:
    TProjectPrintDialog(const TKioProject& project, bool full, QWidget* parent = nullptr);

    std::vector<int> ChosenMembers() const; // project order
    bool IsFull() const;

private:
    void UpdateOk();
    std::vector<QCheckBox*> FMembers;
    QRadioButton *FFull = nullptr, *FShort = nullptr;
    QPushButton* FOk = nullptr;
};

// The items "full / short print-outs of all members", "print-outs of chosen members" and the office
// exports of the parts list and the tender texts, appended to a menu of the window.
class TProjectOutputMenu : public QObject {
    Q_OBJECT
public:
    TProjectOutputMenu(QMenu& menu, TMainPresenter& presenter);
    void ApplyLanguage();

private:
    QAction *FFullAll, *FShortAll, *FChosen, *FPartsList, *FTenderText;
    QAction* FDerivations; // check item: full print-outs derive every proof
};

} // namespace kio::ui
