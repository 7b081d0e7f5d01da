/*
 * Lets the user pick the members that go into one print-out, and fills a menu with the project's
 * output commands. The dialog builds its check boxes in project order, so a box's place in
 * FMembers is the index ChosenMembers returns for that member. Toggling a box leads to UpdateOk,
 * which ties the OK button to a choice that isn't empty. The presenter reads ChosenMembers and
 * IsFull once the dialog was accepted. The menu object keeps no state of the project: its actions
 * call the presenter, and their object names serve as the keys of their texts.
 */
#include "ProjectPrintDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ClassKioProject.h"
#include "KioTr.h"
#include "MainPresenter.h"

namespace kio::ui {

TProjectPrintDialog::TProjectPrintDialog(const TKioProject& project, bool full, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ProjectPrintForm"));
    setWindowTitle(Tr("ProjectPrintForm"));
    auto* layout = new QVBoxLayout(this);
    // Both radio buttons have the dialog as parent, which makes them exclude each other; IsFull
    // therefore needs to look at one of them only.
    FFull = new QRadioButton(Tr("MItemHeadPrintFull"), this);
    FFull->setObjectName(QStringLiteral("RadioBtProjectPrintFull"));
    FShort = new QRadioButton(Tr("MItemHeadPrintShort"), this);
    FShort->setObjectName(QStringLiteral("RadioBtProjectPrintShort"));
    (full ? FFull : FShort)->setChecked(true);
    auto* kind = new QHBoxLayout;
    kind->addWidget(FFull);
    kind->addWidget(FShort);
    kind->addStretch();
    layout->addLayout(kind);
    layout->addWidget(new QLabel(Tr("LblProjectPrintMembers"), this));

    // A long project scrolls; the list keeps the project's order.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    // A member that can't be printed gets a box too. Leaving it out would shift the indices that
    // ChosenMembers derives from the places in FMembers.
    for (int i = 0; i < project.Count(); ++i) {
        const TKioComponent& member = project.Component(i);
        auto* box = new QCheckBox(QString::fromStdString(member.GetPosition()) + QStringLiteral(" – ") +
                                      QString::fromStdString(member.GetComponent()),
                                  list);
        // Object names count from 1 while members count from 0: the box of member 0 is
        // ChBoxProjectPrintMember1.
        box->setObjectName(QStringLiteral("ChBoxProjectPrintMember%1").arg(i + 1));
        const bool printable = member.GetKio().IsSelectedKIOResultCurrent();
        box->setEnabled(printable);
        box->setChecked(printable);
        if (!printable)
            box->setToolTip(Tr("LblProjectPrintNoResult"));
        // Connected after the first setChecked, because UpdateOk uses FOk, which is still null
        // while the rows are built.
        connect(box, &QCheckBox::toggled, this, &TProjectPrintDialog::UpdateOk);
        rows->addWidget(box);
        FMembers.push_back(box);
    }
    rows->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    // A button with ResetRole neither accepts nor rejects, so the dialog stays open after "all" or
    // "none".
    auto* all = buttons->addButton(Tr("BtProjectPrintAll"), QDialogButtonBox::ResetRole);
    all->setObjectName(QStringLiteral("BtProjectPrintAll"));
    auto* none = buttons->addButton(Tr("BtUncheck"), QDialogButtonBox::ResetRole);
    none->setObjectName(QStringLiteral("BtProjectPrintNone"));
    FOk = buttons->addButton(Tr("BtOK"), QDialogButtonBox::AcceptRole);
    FOk->setObjectName(QStringLiteral("BtOK"));
    buttons->addButton(Tr("BtCancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BtCancel"));
    // Skips disabled boxes, so "all" can't tick a member without a current result. A box that
    // changes emits toggled, which keeps the OK button up to date. The click handlers below hold
    // their own copy, as this lambda ends with the constructor.
    auto setAll = [this](bool checked) {
        for (QCheckBox* box : FMembers)
            if (box->isEnabled())
                box->setChecked(checked);
    };
    connect(all, &QPushButton::clicked, this, [setAll] { setAll(true); });
    connect(none, &QPushButton::clicked, this, [setAll] { setAll(false); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 420);
    // Sets the first state of OK, since the boxes were ticked before they were connected. With no
    // printable member the dialog opens with OK disabled.
    UpdateOk();
}

// Returns project indices in ascending order. With three members, the first unticked, the second
// disabled and the third ticked, the result is {2}.
std::vector<int> TProjectPrintDialog::ChosenMembers() const {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < FMembers.size(); ++i)
        if (FMembers[i]->isEnabled() && FMembers[i]->isChecked())
            chosen.push_back(static_cast<int>(i));
    return chosen;
}

bool TProjectPrintDialog::IsFull() const { return FFull->isChecked(); }

void TProjectPrintDialog::UpdateOk() { FOk->setEnabled(!ChosenMembers().empty()); }

// The menu becomes the parent and deletes this object with itself. The presenter is the context of
// the connections, so they end when it is destroyed.
TProjectOutputMenu::TProjectOutputMenu(QMenu& menu, TMainPresenter& presenter) : QObject(&menu) {
    menu.addSeparator();
    // Actions start without text; ApplyLanguage sets it at the end of the constructor from the
    // object name, which must therefore be a translation key.
    auto item = [&](const char* name) {
        QAction* a = menu.addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    FFullAll = item("MItemHeadPrintFullAll");
    FShortAll = item("MItemHeadPrintShortAll");
    FChosen = item("MItemHeadPrintChosen");
    FDerivations = item("RDerivationsOption");
    FDerivations->setCheckable(true);
    menu.addSeparator();
    FPartsList = item("MItemHeadExportPartsList");
    FTenderText = item("MItemHeadExportTenderText");
    TMainPresenter* p = &presenter;
    connect(FFullAll, &QAction::triggered, p, [p] { p->PrintProject(true, false); });
    connect(FShortAll, &QAction::triggered, p, [p] { p->PrintProject(false, false); });
    // Here "full" is just the dialog's first setting; PrintProject takes the final one from
    // IsFull.
    connect(FChosen, &QAction::triggered, p, [p] { p->PrintProject(true, true); });
    connect(FPartsList, &QAction::triggered, p, [p] { p->ExportProjectList(true); });
    connect(FTenderText, &QAction::triggered, p, [p] { p->ExportProjectList(false); });
    // Uses toggled, not triggered, so a change of the check mark made by code reaches the
    // presenter as well.
    connect(FDerivations, &QAction::toggled, p, [p](bool all) { p->SetAllDerivations(all); });
    ApplyLanguage();
}

// Can be called again after a change of language; an item added to the menu must be added to this
// list too, or it stays blank.
void TProjectOutputMenu::ApplyLanguage() {
    for (QAction* a : {FFullAll, FShortAll, FChosen, FDerivations, FPartsList, FTenderText})
        a->setText(Tr(a->objectName().toStdString()));
}

} // namespace kio::ui
