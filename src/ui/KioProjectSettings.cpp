/*
 * Builds the modal dialog for the project's header data and moves that data between the project
 * and the fields. Each showing fills the fields from the project; OK writes them back and closes,
 * while Cancel closes without writing. Without a project set, filling and applying do nothing. The
 * object names given to the labels and buttons also serve as the keys of their translated texts.
 */
#include "KioProjectSettings.h"

#include "ClassKioProject.h"
#include "ClassStandardFnc.h"
#include "KioTr.h"
#include "ProjectFile.h"
#include "TabHandling.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using kio::ui::Tr;

// Keeps the calendar day only; a time of day within the day number is lost here, which is why the
// form remembers the full value in FShownDate.
QDate ToQDate(double days) {
    int y = 0, m = 0, d = 0;
    kio::DecodeDate(days, y, m, d);
    return QDate(y, m, d);
}

} // namespace

TKioProjectSettingsForm::TKioProjectSettingsForm(QWidget* parent) : TTabOrderDialog(MaxTabOrder, parent) {
    setObjectName(QStringLiteral("KioProjectSettingsForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto newEdit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // No more than a project file holds (UTF-16 code units: never more characters than that).
        e->setMaxLength(static_cast<int>(MaxProjectTextLength));
        return e;
    };
    // The name is more than a label for the object: TranslationToFormObjects looks up the text by
    // it, so renaming a label here also changes its translation key.
    auto newLabel = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    EditJPSFProject = newEdit("EditJPSFProject");
    EditJPSFCompany = newEdit("EditJPSFCompany");
    EditJPSFCompanyAdress = newEdit("EditJPSFCompanyAdress");
    EditJPSFCompanyReviser = newEdit("EditJPSFCompanyReviser");
    TimeEditJPSFDate = new QDateEdit(this);
    TimeEditJPSFDate->setObjectName(QStringLiteral("TimeEditJPSFDate"));
    TimeEditJPSFDate->setCalendarPopup(true);
    TimeEditJPSFDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    LblJPSFProject = newLabel("LblJPSFProject");
    LblJPSFCompany = newLabel("LblJPSFCompany");
    LblJPSFCompanyAdress = newLabel("LblJPSFCompanyAdress");
    LblJPSFCompanyReviser = newLabel("LblJPSFCompanyReviser");
    LblJPSFDate = newLabel("LblJPSFDate");
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel = new QPushButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));

    // Created without a parent because addLayout below hands it to the dialog's main layout, which
    // then owns it.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;
    // The first pair spells out its type so that the braced pairs after it can be deduced. Their
    // order is the order of the rows, from 0 for the project to 4 for the date.
    for (auto [label, field] : {std::pair<QLabel*, QWidget*>{LblJPSFProject, EditJPSFProject},
                                {LblJPSFCompany, EditJPSFCompany},
                                {LblJPSFCompanyAdress, EditJPSFCompanyAdress},
                                {LblJPSFCompanyReviser, EditJPSFCompanyReviser},
                                {LblJPSFDate, TimeEditJPSFDate}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    EditJPSFProject->setMinimumWidth(240);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(BtOK, &QPushButton::clicked, this, &TKioProjectSettingsForm::OnClickOK);
    connect(BtCancel, &QPushButton::clicked, this, &TKioProjectSettingsForm::OnClickCancel);

    using kio::ui::SetTabNumber;
    // The numbers follow the rows from top to bottom and then the buttons. The last one, 8, equals
    // the MaxTabOrder passed to the base class, so a further control concerns both.
    SetTabNumber(EditJPSFProject, 2);
    SetTabNumber(EditJPSFCompany, 3);
    SetTabNumber(EditJPSFCompanyAdress, 4);
    SetTabNumber(EditJPSFCompanyReviser, 5);
    SetTabNumber(TimeEditJPSFDate, 6);
    SetTabNumber(BtOK, 7);
    SetTabNumber(BtCancel, 8);
    TranslationToFormObjects();
}

// Sets texts only and leaves the field contents alone, so it can be called again after a change of
// language.
void TKioProjectSettingsForm::TranslationToFormObjects() {
    setWindowTitle(Tr("KioProjectSettingsForm"));
    for (QLabel* l :
         {LblJPSFProject, LblJPSFCompany, LblJPSFCompanyAdress, LblJPSFCompanyReviser, LblJPSFDate})
        l->setText(Tr(l->objectName().toLatin1().constData()));
    BtOK->setText(Tr("BtOK"));
    BtCancel->setText(Tr("BtCancel"));
}

void TKioProjectSettingsForm::FillFromProject() {
    if (!FKioProject)
        return;
    EditJPSFProject->setText(QString::fromStdString(FKioProject->GetProject()));
    EditJPSFCompany->setText(QString::fromStdString(FKioProject->GetCompany()));
    EditJPSFCompanyAdress->setText(QString::fromStdString(FKioProject->GetCompanyAddress()));
    EditJPSFCompanyReviser->setText(QString::fromStdString(FKioProject->GetCompanyReviser()));
    // Stored together with the displayed date, since ApplyToProject compares the two to tell
    // whether the user picked another day.
    FShownDate = FKioProject->GetDate();
    TimeEditJPSFDate->setDate(ToQDate(FShownDate));
}

// Relies on FillFromProject having run before, which showEvent sees to; otherwise the fields and
// FShownDate would not belong to this project.
void TKioProjectSettingsForm::ApplyToProject() {
    if (!FKioProject)
        return;
    FKioProject->SetProject(EditJPSFProject->text().toStdString());
    FKioProject->SetCompany(EditJPSFCompany->text().toStdString());
    FKioProject->SetCompanyAddress(EditJPSFCompanyAdress->text().toStdString());
    FKioProject->SetCompanyReviser(EditJPSFCompanyReviser->text().toStdString());
    const QDate date = TimeEditJPSFDate->date();
    // Both sides are whole days. A project date of 45000.75 left on its day is not written, so its
    // .75 stays; another day is encoded from year, month and day alone, without a time.
    if (date != ToQDate(FShownDate))
        FKioProject->SetDate(kio::EncodeDate(date.year(), date.month(), date.day()));
}

void TKioProjectSettingsForm::OnClickOK() {
    ApplyToProject();
    accept();
}

// The edited texts stay in the fields, but the next showing overwrites them from the project.
void TKioProjectSettingsForm::OnClickCancel() { reject(); }

void TKioProjectSettingsForm::showEvent(QShowEvent* event) {
    FillFromProject();
    // Centres the dialog over the parent's window. With that centre at (500, 400) and a dialog of
    // 300 x 200, whose own centre is (149, 99), the corner goes to (351, 301). This comes before
    // QDialog::showEvent, which places a dialog that has not been moved yet.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    EditJPSFProject->setFocus();
}
