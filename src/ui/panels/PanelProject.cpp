/*
 * Builds the panel that lists a project's members and edits the selected one, and reports user
 * actions to its owner through signals without changing the project itself. Data comes in through
 * ShowMembers, AppendMember, Refresh and ShowMemberFields, and the owner reads the edited texts
 * back with MemberName, MemberPosition and MemberQuantityText. Row i of the list stands for
 * component i of the project, so the owner must add and remove rows in step with the project. An
 * event filter on the list and the three edits decides when an edit counts as finished and which
 * keys reach the widgets.
 */
#include "PanelProject.h"

#include "ClassKioProject.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassStandardFncUi.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioTr.h"
#include "KioValidation.h"
#include "NumEditBinding.h"
#include "PanelKit.h"
#include "ProjectFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace kio::ui {

using namespace panel;

// Creates the widgets in a grid of four columns: heading, list, three field rows, buttons. The
// list stays empty until ShowMembers or AppendMember runs, and the button hints come with
// ApplyLanguage. The tab number pointer is only passed on to the binding of the quantity edit.
TProjectPanel::TProjectPanel(int* lastClickedTabNumber, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelPSMProject"));
    auto* grid = NewInputGrid(this);
    LblProject = NewLabel(QStringLiteral("LblProject"), this);
    LblProjectName = new QLabel(this);
    LblProjectName->setObjectName(QStringLiteral("LblProjectName"));
    LblProjectName->setProperty("kioHeading", true);
    LblProjectName->setWordWrap(true);
    BtProjectSettings =
        NewIconButton(QStringLiteral("BtProjectSettings"), kio::artwork::kIconProjectSettings, 20, this);
    auto* head = new QHBoxLayout;
    head->addWidget(LblProject);
    head->addWidget(LblProjectName, 1);
    head->addWidget(BtProjectSettings);
    grid->addLayout(head, 0, 0, 1, 4);

    LBoxKioProjectComponent = new QListWidget(this);
    LBoxKioProjectComponent->setObjectName(QStringLiteral("LBoxKioProjectComponent"));
    LBoxKioProjectComponent->setAlternatingRowColors(true);
    // A view does not take ownership of its delegate, so the list is made the delegate's parent
    // and frees it.
    LBoxKioProjectComponent->setItemDelegate(new TKioProjectListDelegate(LBoxKioProjectComponent));
    LBoxKioProjectComponent->setFixedHeight(120);
    LBoxKioProjectComponent->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may measure one row and use that height for the others, so the delegate must give
    // rows the same height.
    LBoxKioProjectComponent->setUniformItemSizes(true);
    // Lets eventFilter see the list's arrow keys before the list does.
    LBoxKioProjectComponent->installEventFilter(this);
    grid->addWidget(LBoxKioProjectComponent, 1, 0, 1, 4);
    // itemClicked comes from the mouse, not from setCurrentRow, so a selection made by
    // SetCurrentMember is not reported back as a click.
    connect(LBoxKioProjectComponent, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit MemberClicked(LBoxKioProjectComponent->row(item)); });

    LblSelectedProjectComponent = NewLabel(QStringLiteral("LblSelectedProjectComponent"), this);
    EditSelectedProjectComponent = new QLineEdit(this);
    EditSelectedProjectComponent->setObjectName(QStringLiteral("EditSelectedProjectComponent"));
    LblSelectedProjectComponentPosition =
        NewLabel(QStringLiteral("LblSelectedProjectComponentPosition"), this);
    EditSelectedProjectComponentPosition = new QLineEdit(this);
    EditSelectedProjectComponentPosition->setObjectName(
        QStringLiteral("EditSelectedProjectComponentPosition"));
    LblSelectedProjectComponentQuantity =
        NewLabel(QStringLiteral("LblSelectedProjectComponentQuantity"), this);
    EditSelectedProjectComponentQuantity =
        NewEdit(QStringLiteral("EditSelectedProjectComponentQuantity"), this);
    LblMeasureParts = NewLabel(QStringLiteral("LblMeasureParts"), this, "MeasureParts");
    LblMeasureParts->setProperty("kioUnit", true);
    grid->addWidget(LblSelectedProjectComponent, 2, 0);
    grid->addWidget(EditSelectedProjectComponent, 2, 1, 1, 3);
    grid->addWidget(LblSelectedProjectComponentPosition, 3, 0);
    grid->addWidget(EditSelectedProjectComponentPosition, 3, 1, 1, 3);
    grid->addWidget(LblSelectedProjectComponentQuantity, 4, 0);
    grid->addWidget(EditSelectedProjectComponentQuantity, 4, 1);
    grid->addWidget(LblMeasureParts, 4, 2);
    grid->setColumnStretch(0, 0);
    // Column 3 takes the spare width, which keeps the unit label right beside the quantity edit
    // while the name and position edits, spanning columns 1 to 3, grow with the panel.
    grid->setColumnStretch(3, 1);

    BtNewProjectComponent =
        NewIconButton(QStringLiteral("BtNewProjectComponent"), kio::artwork::kIconMemberAdd, 22, this);
    BtDeletSelectedProjectComponent = NewIconButton(QStringLiteral("BtDeletSelectedProjectComponent"),
                                                    kio::artwork::kIconMemberDelete, 22, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtNewProjectComponent);
    buttons->addWidget(BtDeletSelectedProjectComponent);
    grid->addLayout(buttons, 5, 0, 1, 4);

    // The quantity: a whole number of at least the member's minimum.
    TNumEditBinding::Bind(
        EditSelectedProjectComponentQuantity, true,
        [](QLineEdit* e) { TStandardFncUi::OnChangeNumValidation(e, 0, TKioComponent::MinQuantity, true); },
        lastClickedTabNumber);
    // textEdited fires for typing but not for setText, so filling the field in ShowMemberFields
    // does not announce an edited quantity.
    connect(EditSelectedProjectComponentQuantity, &QLineEdit::textEdited, this,
            &TProjectPanel::QuantityEdited);
    // The filter is what turns a loss of focus in one of these edits into MemberEditsFinished.
    for (QLineEdit* e : {EditSelectedProjectComponent, EditSelectedProjectComponentPosition,
                         EditSelectedProjectComponentQuantity})
        e->installEventFilter(this);
    // No more than a project file holds (UTF-16 code units: never more characters than that).
    for (QLineEdit* e : {EditSelectedProjectComponent, EditSelectedProjectComponentPosition})
        e->setMaxLength(static_cast<int>(MaxProjectTextLength));
    connect(BtProjectSettings, &QToolButton::clicked, this, &TProjectPanel::ProjectSettingsRequested);
    connect(BtNewProjectComponent, &QToolButton::clicked, this, &TProjectPanel::NewMemberRequested);
    connect(BtDeletSelectedProjectComponent, &QToolButton::clicked, this,
            &TProjectPanel::DeleteMemberRequested);
}

// Runs the validation anew on each call and gives an empty string when it finds nothing; two
// problems give two lines with one line break between them.
QString TProjectPanel::ProblemsOf(const TKioComponent& component) {
    QStringList lines;
    for (const TKioProblem& p : ValidateKio(component.GetKio()))
        lines << ProblemSentence(p);
    return lines.join(QLatin1Char('\n'));
}

// The row must already exist, because the item is used without a null check. The cast holds as
// long as rows are created as TKioProjectListBoxItem, which ShowMembers and AppendMember do.
void TProjectPanel::SetRow(int index, const TKioComponent& component) {
    auto* item = static_cast<TKioProjectListBoxItem*>(LBoxKioProjectComponent->item(index));
    item->setText(QString::fromStdString(component.GetPosition()));
    item->SetQuantity(component.GetQuantity());
    item->SetProblems(ProblemsOf(component));
}

void TProjectPanel::ShowMembers(const TKioProject& project) {
    // Painting is held back while the rows are rebuilt, so the list is not drawn half filled; it
    // must be switched on again at the end.
    LBoxKioProjectComponent->setUpdatesEnabled(false);
    LBoxKioProjectComponent->clear();
    for (int i = 0; i < project.Count(); ++i) {
        // Created with the list as its parent, the item goes to the end of the list, which then
        // owns it. That makes it row i, which SetRow looks up next.
        new TKioProjectListBoxItem(LBoxKioProjectComponent);
        SetRow(i, project.Component(i));
    }
    LBoxKioProjectComponent->setUpdatesEnabled(true);
    LblProjectName->setText(QString::fromStdString(project.GetProject()));
}

void TProjectPanel::AppendMember(const TKioComponent& component) {
    new TKioProjectListBoxItem(LBoxKioProjectComponent);
    // The new item is the last row, so its index is the count less one.
    SetRow(LBoxKioProjectComponent->count() - 1, component);
}

// takeItem hands the item over to the caller, hence the delete; an index without a row gives null,
// which delete accepts. The rows behind it move up by one, so the project's component has to go as
// well to keep the indices equal.
void TProjectPanel::RemoveMember(int index) { delete LBoxKioProjectComponent->takeItem(index); }

void TProjectPanel::SetCurrentMember(int index) {
    // With the list's signals blocked, listeners are not told of a selection that the program
    // makes itself.
    const QSignalBlocker block(LBoxKioProjectComponent);
    LBoxKioProjectComponent->setCurrentRow(index);
    // An index without a row, such as -1, yields no item, and there is nothing to scroll to.
    if (QListWidgetItem* item = LBoxKioProjectComponent->item(index))
        LBoxKioProjectComponent->scrollToItem(item);
}

// Gives -1 while no row is current.
int TProjectPanel::CurrentMember() const { return LBoxKioProjectComponent->currentRow(); }

int TProjectPanel::MemberCount() const { return LBoxKioProjectComponent->count(); }

// Writes only texts and quantities that differ, so unchanged rows are not touched.
void TProjectPanel::Refresh(const TKioProject& project) {
    const QString name = QString::fromStdString(project.GetProject());
    if (LblProjectName->text() != name)
        LblProjectName->setText(name);
    // Stops at the shorter of the two: with 3 rows and 2 members, rows 0 and 1 are updated. It
    // neither adds nor removes rows.
    for (int i = 0; i < LBoxKioProjectComponent->count() && i < project.Count(); ++i) {
        auto* item = static_cast<TKioProjectListBoxItem*>(LBoxKioProjectComponent->item(i));
        const TKioComponent& component = project.Component(i);
        const QString position = QString::fromStdString(component.GetPosition());
        if (item->text() != position)
            item->setText(position);
        if (item->GetQuantity() != component.GetQuantity())
            item->SetQuantity(component.GetQuantity());
    }
}

// Unlike SetRow, accepts an index without a row and then does nothing.
void TProjectPanel::SetProblems(int index, const TKioComponent& component) {
    if (auto* item = static_cast<TKioProjectListBoxItem*>(LBoxKioProjectComponent->item(index)))
        item->SetProblems(ProblemsOf(component));
}

// Validates each listed member again, because the stored problem texts are sentences in the
// language that was active when they were made.
void TProjectPanel::RefreshProblems(const TKioProject& project) {
    for (int i = 0; i < LBoxKioProjectComponent->count() && i < project.Count(); ++i)
        SetProblems(i, project.Component(i));
}

void TProjectPanel::ShowMemberFields(const TKioComponent& component) {
    // Only the name and position edits are blocked. The quantity edit still sends textChanged when
    // it is filled, so whatever listens to that signal sees the new number.
    const QSignalBlocker b1(EditSelectedProjectComponent);
    const QSignalBlocker b2(EditSelectedProjectComponentPosition);
    EditSelectedProjectComponent->setText(QString::fromStdString(component.GetComponent()));
    EditSelectedProjectComponentPosition->setText(QString::fromStdString(component.GetPosition()));
    EditSelectedProjectComponentQuantity->setText(QString::number(component.GetQuantity()));
}

// Replaces the text without blocking signals; textChanged is sent, textEdited is not.
void TProjectPanel::SetPositionText(const QString& position) {
    EditSelectedProjectComponentPosition->setText(position);
}

QString TProjectPanel::MemberName() const { return EditSelectedProjectComponent->text(); }

QString TProjectPanel::MemberPosition() const { return EditSelectedProjectComponentPosition->text(); }

QString TProjectPanel::MemberQuantityText() const { return EditSelectedProjectComponentQuantity->text(); }

bool TProjectPanel::IsEditingMember() const {
    return EditSelectedProjectComponent->hasFocus() || EditSelectedProjectComponentPosition->hasFocus() ||
           EditSelectedProjectComponentQuantity->hasFocus();
}

void TProjectPanel::ApplyLanguage() {
    for (QLabel* label : findChildren<QLabel*>()) {
        // Labels without a text key are left alone. LblProjectName is created here without one, so
        // it keeps the project's name.
        const QString key = label->property("kioTextKey").toString();
        if (!key.isEmpty())
            label->setText(DisplayText(Tr(key.toStdString())));
    }
    // Hints are attached anew for the new language. The problem texts in the rows are not renewed
    // here; RefreshProblems does that.
    AttachHint(BtProjectSettings, Tr("TTipProjectSettings"));
    AttachHint(BtNewProjectComponent, Tr("TTipNewProjectComponent"));
    AttachHint(BtDeletSelectedProjectComponent, Tr("TTipDeletSelectedProjectComponent"));
}

QList<QWidget*> TProjectPanel::FocusChain() const {
    // This order is not the one on screen: the name edit comes before the list, and the add button
    // before position and quantity.
    return {BtProjectSettings,
            EditSelectedProjectComponent,
            LBoxKioProjectComponent,
            BtNewProjectComponent,
            EditSelectedProjectComponentPosition,
            EditSelectedProjectComponentQuantity,
            BtDeletSelectedProjectComponent};
}

// Returning true ends the handling of an event before the watched widget gets it; the other paths
// go on to the base class, so the widget still reacts as usual.
bool TProjectPanel::eventFilter(QObject* watched, QEvent* event) {
    // Qt asks the focused widget with ShortcutOverride before it tries shortcuts. A line edit
    // would claim undo and redo for itself; swallowing the question leaves the keys to the window.
    // The quantity edit is not part of this.
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == EditSelectedProjectComponent || watched == EditSelectedProjectComponentPosition)) {
        // Undo and redo are the window's (the member's fields and inputs), not the edit's own.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Ctrl+Shift+Z is tested separately, so it counts as redo even where the platform's
        // standard keys do not include it.
        if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
            key.keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Swallowed arrow keys would otherwise move the current row without a MemberClicked, and
        // the fields would show another member than the list.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The member changes only by a click.
        if (watched == LBoxKioProjectComponent &&
            (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
        // Enter is reported but not swallowed, so the edit handles it too. Leaving the field later
        // reports again, so a receiver must cope with a second signal for the same text.
        if ((watched == EditSelectedProjectComponent || watched == EditSelectedProjectComponentPosition) &&
            (key == Qt::Key_Return || key == Qt::Key_Enter))
            emit MemberEditsFinished();
    } else if (event->type() == QEvent::FocusOut && watched != LBoxKioProjectComponent) {
        // Moving from one member field to the next also counts, so each field left gives its own
        // signal. The list is excluded because it holds no edit to finish.
        emit MemberEditsFinished();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kio::ui
