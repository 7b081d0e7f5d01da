// The project board through the real window: the status of each member after a calculation and an
// edit, sorting and filtering, one value set for several chosen members with one undo step, calculating
// all members with progress and Cancel, duplicating members, and the question before printing members
// without a pick. German locale; messages and dialogs answer from prepared values.
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "KioGuiCases.h"
#include "KioMessages.h"
#include "KioResult.h"
#include "KioResultText.h"
#include "KioTr.h"
#include "Main.h"
#include "ProjectBoard.h"
#include "ProjectBoardModel.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using kio::ui::TMemberStatus;
using kio::ui::TProjectBoardModel;

namespace {

QString German(const char* key) {
    // at() throws on an unknown key, so a misspelt key stops the test instead of comparing against
    // an empty text.
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}

// A complete member whose panel is `height` mm high (so that members differ), or one without inputs.
std::unique_ptr<TKioComponent> Member(const std::string& position, double height = 1100,
                                      bool complete = true) {
    std::unique_ptr<TKio> kio;
    if (complete) {
        kio = DirectWindCase();
        kio->SetBuildingArea(u'z');
        kio->SetH_br(height);
    } else {
        // A bare case with just this one flag set lacks the inputs of a calculation. The tests use
        // it as the member that shows the Problems status.
        kio = std::make_unique<TKio>();
        kio->SetW_International(true);
    }
    // The name "Wand " plus position and the quantity 2 are checked again in the duplication test,
    // and the name also takes part in the text filter. Changing them here changes what those tests
    // expect.
    return std::make_unique<TKioComponent>(std::move(kio), position, "Wand " + position, 2);
}

std::unique_ptr<TKioProject> ProjectOf(std::vector<std::unique_ptr<TKioComponent>> members) {
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Board");
    for (auto& m : members)
        project->AddKioComponent(m);
    return project;
}

// The shown, active window with a settings dialog.
struct TFixture : kiotest::TWindowFixture {
    // Key events go to the focused widget in several tests, so the window has to be active before
    // a test body starts.
    TFixture() { ShowActive(1366, 760); }

    QTableView* Table() const { return Get<QTableView>("TableBoard"); }
    TProjectBoardModel& Model() const { return Get<kio::ui::TProjectBoard>("PanelProjectBoard")->Model(); }
    // The board's tab, chosen with a click on its tab.
    void ShowBoard() const {
        auto* tabs = Get<QTabWidget>("TabControlWork");
        QTabBar* bar = tabs->tabBar();
        // The tab is hit by its place in the bar: index 1 is the board. A tab inserted before it
        // would send the click to another page.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QVERIFY(Get<QWidget>("PanelProjectBoard")->isVisible());
    }
    // The row is counted as the table shows it, after sorting and filtering, and is therefore not
    // the member's index in the project.
    QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
    QStringList Column(int column) const {
        QStringList texts;
        for (int r = 0; r < Table()->model()->rowCount(); ++r)
            texts << Cell(r, column);
        return texts;
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) const {
        // visualRect gives viewport coordinates, so the click must go to the viewport and not to
        // the table itself. The modifiers let a test extend a selection with Shift or add a row
        // with Ctrl.
        const QRect rect = Table()->visualRect(Table()->model()->index(row, 0));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    void TypeInto(const char* name, const QString& text) const {
        auto* edit = Get<QLineEdit>(name);
        // The field is left with a real Tab key, unlike Type() of the base, which calls the
        // end-of-edit check itself. The value therefore reaches the members by the same path as a
        // user's entry.
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The design case of a member by its index; Kio() is the selected member's.
    using TWindowFixture::Kio;
    // A Kio declared here hides the inherited one of the same name, which is why the using
    // declaration above is needed to keep both overloads callable.
    TKio& Kio(int member) const { return form->Project()->Component(member).GetKio(); }
    // Counts the picks that still fit their inputs. A member whose inputs changed after the
    // calculation no longer counts, even if it had a result before.
    int PickCount() const {
        int n = 0;
        for (int i = 0; i < form->Project()->Count(); ++i)
            n += Kio(i).IsSelectedKIOResultCurrent() ? 1 : 0;
        return n;
    }
};

// The overview of a calculation accepts its pre-selection.
int AcceptOverview(QDialog& d) {
    // The dialog is accepted without running its event loop, so nothing is waited for and the
    // result is Accepted with whatever was pre-selected when it was built.
    d.accept();
    return d.result();
}

} // namespace

// Each test builds its own TFixture with its own window, project and prepared answers. What they
// share is the locale and the dictionary from initTestCase, which Qt Test runs before the first of
// them.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Sets the default for QLocale() and for widgets made later, so it must come before the
        // first window. The numbers expected below, such as "0,95", depend on it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_unique<TDictionaryGerman>());
    }
    void statusFollowsCalculationAndEdit();
    void sortAndFilter();
    void oneValueForSeveralMembersAndOneUndo();
    void calculateAllWithCancel();
    void duplicateChosenMembers();
    void doubleClickOpensTheInputs();
    void printingAllAsksAboutMembersWithoutPick();
};

void TestBoard::statusFollowsCalculationAndEdit() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    members.push_back(Member("Pos 1"));
    members.push_back(Member("Pos 2", 1100, false));
    members.push_back(Member("Pos 3"));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    QCOMPARE(f.Column(TProjectBoardModel::ColStatus),
             QStringList({German("BoardStatusNotCalculated"), German("BoardStatusProblems"),
                          German("BoardStatusNotCalculated")}));
    // The problem status has to explain itself: the incomplete member in row 1 must carry some
    // tooltip text, whose wording is left open here.
    QVERIFY(!f.Table()
                 ->model()
                 ->index(1, TProjectBoardModel::ColStatus)
                 .data(Qt::ToolTipRole)
                 .toString()
                 .isEmpty());
    // Calculate the first member with F9; the overview's proposal is taken.
    f.ClickRow(0);
    QCOMPARE(f.form->SelectedComponentIndex(), 0);
    f.onModal = AcceptOverview;
    QTest::keyClick(f.form.get(), Qt::Key_F9);
    const TKIOResult pick = f.Kio(0).GetSelectedKIOResult();
    QVERIFY(f.Kio(0).IsSelectedKIOResultCurrent());
    // Whether the proposed anchor passes depends on the calculation, so the expected status is
    // derived from the pick itself instead of being fixed to OK.
    QCOMPARE(f.Cell(0, TProjectBoardModel::ColStatus),
             German(IsResultSuitable(pick) ? "BoardStatusOK" : "BoardStatusFailed"));
    QCOMPARE(f.Cell(0, TProjectBoardModel::ColAnchor), kio::ui::KioResultText(pick));
    // Percent with the German decimal comma and the map's shade.
    QCOMPARE(f.Cell(0, TProjectBoardModel::ColUtilisation),
             QLocale().toString(pick.MaxWorkload, 'f', 1).remove(QLocale().groupSeparator()) +
                 QStringLiteral(" %"));
    QVERIFY(f.Cell(0, TProjectBoardModel::ColUtilisation).contains(QLatin1Char(',')));
    QVERIFY(
        f.Table()->model()->index(0, TProjectBoardModel::ColUtilisation).data(Qt::BackgroundRole).isValid());
    QCOMPARE(f.Cell(0, TProjectBoardModel::ColDecisive), kio::ui::Tr(pick.DecisiveProof));
    const QString counts = f.Get<QLabel>("LblBoardCounts")->text();
    // Of the three members the first now has a result, which leaves one not calculated and one
    // with problems.
    QVERIFY2(counts.contains(German("BoardStatusNotCalculated") + QStringLiteral(": 1")), qPrintable(counts));
    QVERIFY2(counts.contains(German("BoardStatusProblems") + QStringLiteral(": 1")), qPrintable(counts));
    // An edit takes the pick away: the board says so, and the anchor columns empty.
    f.TypeInto("EditWallHeight", QStringLiteral("1150"));
    // 1150 differs from the 1100 the member was built with, so this is a true change of input and
    // the stored result no longer belongs to it.
    QVERIFY(!f.Kio(0).IsSelectedKIOResultCurrent());
    // The status is not the same as for a member that was never calculated: the board keeps apart
    // a lost pick and a missing one.
    QCOMPARE(f.Cell(0, TProjectBoardModel::ColStatus), German("BoardStatusPickNotCurrent"));
    QVERIFY(f.Cell(0, TProjectBoardModel::ColAnchor).isEmpty());
    QVERIFY(f.Cell(0, TProjectBoardModel::ColUtilisation).isEmpty());
    // The arrow keys move through the board's members.
    f.ClickRow(0);
    // The click before this brings the focus back from the input fields to the table. The focused
    // widget is asked for again before each key, so the second Down also proves that changing the
    // member left the focus on the board.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.form->SelectedComponentIndex(), 2);
    QVERIFY(f.messages.isEmpty());
}

// The positions are chosen so that project order, plain text order and number order all differ.
// Comparing characters would put "Pos 10" before "Pos 2", while the board must read the digits as
// numbers.
void TestBoard::sortAndFilter() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    members.push_back(Member("Pos 10"));
    members.push_back(Member("Pos 2", 1100, false));
    members.push_back(Member("Wand Nord"));
    members.push_back(Member("Pos 1"));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    QHeaderView* header = f.Table()->horizontalHeader();
    auto clickHeading = [&](int column) {
        // The click lands 5 pixels inside the section, because a press close to a header border
        // can be taken as the start of resizing the column instead of as a click for sorting.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    QCOMPARE(f.Column(0), QStringList({"Pos 10", "Pos 2", "Wand Nord", "Pos 1"}));
    clickHeading(TProjectBoardModel::ColPosition);
    QCOMPARE(f.Column(0), QStringList({"Pos 1", "Pos 2", "Pos 10", "Wand Nord"}));
    clickHeading(TProjectBoardModel::ColPosition);
    QCOMPARE(f.Column(0), QStringList({"Wand Nord", "Pos 10", "Pos 2", "Pos 1"}));
    // By status: the member with problems first.
    clickHeading(TProjectBoardModel::ColStatus);
    // Only "Pos 2" was built without inputs, so it is the one row with a fixed place in this
    // order. The other three share a status and are not compared.
    QCOMPARE(f.Cell(0, 0), QStringLiteral("Pos 2"));
    // A click on a sorted row shows that member.
    f.ClickRow(0);
    // Row 0 of the sorted table must lead to index 1, the place of "Pos 2" in the project. Sorting
    // changes the view and leaves the project's order alone.
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    // Filter by text (any case, position or name) and by status.
    auto* filter = f.Get<QLineEdit>("EditBoardFilter");
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("POS"));
    // "POS" matches the positions of three members. "Wand Nord" drops out because neither its
    // position nor its name, "Wand Wand Nord", contains the text.
    QCOMPARE(f.Table()->model()->rowCount(), 3);
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("wand nord"));
    // The other names begin with "Wand" too, for example "Wand Pos 10", so this holds only if the
    // typed text is searched as one piece and not word by word.
    QCOMPARE(f.Column(0), QStringList({"Wand Nord"}));
    filter->clear();
    QCOMPARE(f.Table()->model()->rowCount(), 4);
    auto* status = f.Get<QComboBox>("CBoxBoardStatus");
    status->setFocus();
    // Entry 0 of the list stands before the statuses, so a status is found at its enum value plus
    // one. The key presses below rest on the same shift.
    QCOMPARE(status->itemText(1 + static_cast<int>(TMemberStatus::Problems)), German("BoardStatusProblems"));
    // The loop runs up to and including the enum value, which makes one press more than that
    // value. Starting from entry 0, it ends on the Problems entry.
    for (int i = 0; i <= static_cast<int>(TMemberStatus::Problems); ++i)
        QTest::keyClick(status, Qt::Key_Down);
    QCOMPARE(f.Column(0), QStringList({"Pos 2"}));
    QTest::keyClick(status, Qt::Key_Down);
    // One entry further down the three complete members appear, none of which has been calculated
    // yet.
    QCOMPARE(f.Table()->model()->rowCount(), 3);
}

void TestBoard::oneValueForSeveralMembersAndOneUndo() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    // The heights run 1000, 1010, 1020 and 1030, so that after undo each member can be recognised
    // by a value of its own.
    for (int i = 0; i < 4; ++i)
        members.push_back(Member("Pos " + std::to_string(i + 1), 1000 + 10 * i));
    auto project = ProjectOf(std::move(members));
    // Each member a panel length of its own, which the common edit leaves alone.
    for (int i = 0; i < 4; ++i)
        project->Component(i).GetKio().SetL_br(3000 + 100 * i);
    TKio& picked = project->Component(2).GetKio();
    // The calculation fills the result database, which is then fetched and searched for the
    // proposal, so these steps must keep their order. Done before the project is shown, they give
    // member 2 a valid pick while its neighbours have none.
    picked.CalculateDB();
    TKIOModelResultDB db;
    picked.GetKIOModelResultDB(db);
    picked.SetSelectedKIOResult(PreselectKIOResult(db));
    QVERIFY(picked.IsSelectedKIOResultCurrent());
    f.form->ShowProject(std::move(project));
    f.ShowBoard();
    f.ClickRow(1);
    f.ClickRow(3, Qt::ShiftModifier);
    // Shift extends the choice from row 1 to row 3. The row clicked last becomes the selected
    // member, and its values are the ones shown in the input fields.
    QCOMPARE(f.form->SelectedComponentIndex(), 3);
    f.TypeInto("EditWallHeight", QStringLiteral("1500"));
    f.TypeInto("EditWindP", QStringLiteral("0,95"));
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(f.Kio(i).GetH_br(), 1500.0);
        QCOMPARE(f.Kio(i).GetW_p(), 0.95);
        // The panel length was not edited, so each member must keep its own, 3100, 3200 and 3300.
        // Copying the whole case of the selected member to the others would fail here.
        QCOMPARE(f.Kio(i).GetL_br(), 3000.0 + 100 * i);
    }
    // Member 0 lies outside the chosen rows and must keep both its height and the wind value 0.85
    // that the test cases start with.
    QCOMPARE(f.Kio(0).GetH_br(), 1000.0);
    QCOMPARE(f.Kio(0).GetW_p(), 0.85);
    // The pick of the member edited with the others is gone, and the board says so.
    QVERIFY(!f.Kio(2).IsSelectedKIOResultCurrent());
    QCOMPARE(f.Cell(2, TProjectBoardModel::ColStatus), German("BoardStatusPickNotCurrent"));
    // Member 1 was edited in the same way but never had a pick to lose, so its status stays at not
    // calculated.
    QCOMPARE(f.Cell(1, TProjectBoardModel::ColStatus), German("BoardStatusNotCalculated"));
    // One step back per edit brings every chosen member back.
    QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
    // The first undo takes back the later edit alone. The wind value returns to 0.85 in three
    // members at once, while the height of 1500 stays.
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(f.Kio(i).GetW_p(), 0.85);
        QCOMPARE(f.Kio(i).GetH_br(), 1500.0);
    }
    QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
    // The second undo must restore four different heights and not one common value, so the undo
    // step has to remember the old value of each member.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.Kio(i).GetH_br(), 1000.0 + 10 * i);
    // The field follows the undo as well: the selected member is number 3, whose height was 1000 +
    // 10 * 3 = 1030.
    QCOMPARE(f.Get<QLineEdit>("EditWallHeight")->text(), QStringLiteral("1030"));
    QTest::keyClick(f.form.get(), Qt::Key_Y, Qt::ControlModifier);
    // One redo repeats the height edit for the same three members, although the selection was made
    // long before.
    for (int i = 1; i < 4; ++i)
        QCOMPARE(f.Kio(i).GetH_br(), 1500.0);
    QCOMPARE(f.Kio(0).GetH_br(), 1000.0);
    QVERIFY(f.messages.isEmpty());
}

void TestBoard::calculateAllWithCancel() {
    TFixture f;
    // The run has to last longer than a few steps of the 5 ms timer below, so that Cancel can
    // arrive while members are still waiting. With a handful of members it could end first, and
    // the check on a partial result would fail.
    constexpr int Complete = 240;
    std::vector<std::unique_ptr<TKioComponent>> members;
    // The heights repeat after 40 members, from 1000 up to 1195, so members 0 and 40 are equal.
    for (int i = 0; i < Complete; ++i)
        members.push_back(Member("Pos " + std::to_string(i + 1), 1000 + 5 * (i % 40)));
    members.push_back(Member("Leer", 1100, false));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    // First run: Cancel once the first members are done.
    int progressDialogs = 0;
    f.onModal = [&](QDialog& d) {
        auto* progress = qobject_cast<QProgressDialog*>(&d);
        // Other modal dialogs are turned down and not counted, so progressDialogs really tells how
        // many progress windows appeared.
        if (!progress)
            return int(QDialog::Rejected);
        ++progressDialogs;
        // exec() below blocks, so the click has to come from a timer inside the dialog's event
        // loop. As a child of the dialog the timer ends with it, and waiting for a value above 0
        // makes sure that some progress was made before the click.
        auto* poll = new QTimer(&d);
        QObject::connect(poll, &QTimer::timeout, &d, [progress, poll] {
            if (progress->isVisible() && progress->value() > 0) {
                // The timer is stopped before the click, so that a further timeout cannot click a
                // second time while the dialog is closing.
                poll->stop();
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        poll->start(5);
        return d.exec();
    };
    QTest::mouseClick(f.Get<QPushButton>("BtBoardCalculateMissing"), Qt::LeftButton);
    QCOMPARE(progressDialogs, 1);
    const int afterCancel = f.PickCount();
    // Both bounds matter. Zero would mean that Cancel threw away the finished work, and 240 that
    // it came too late to stop anything.
    QVERIFY2(afterCancel > 0 && afterCancel < Complete, qPrintable(QString::number(afterCancel)));
    // What was calculated before Cancel keeps its pick; the board counts it.
    const auto counts = f.Model().Counts();
    // The statuses must add up to the 241 members. With 30 picks, for example, OK and Failed
    // together give 30, 210 stay not calculated and one has problems.
    QCOMPARE(counts[static_cast<int>(TMemberStatus::OK)] + counts[static_cast<int>(TMemberStatus::Failed)],
             afterCancel);
    QCOMPARE(counts[static_cast<int>(TMemberStatus::NotCalculated)], Complete - afterCancel);
    QCOMPARE(counts[static_cast<int>(TMemberStatus::Problems)], 1);
    std::vector<TKIOResult> kept;
    // Members that Cancel left out have an empty result here, which the comparison after the
    // second run has to skip.
    for (int i = 0; i < Complete; ++i)
        kept.push_back(f.Kio(i).GetSelectedKIOResult());
    // Second run to the end: every complete member gets what the overview pre-selects.
    f.onModal = [&](QDialog& d) {
        ++progressDialogs;
        return d.exec();
    };
    QTest::mouseClick(f.Get<QPushButton>("BtBoardCalculateMissing"), Qt::LeftButton);
    QCOMPARE(progressDialogs, 2);
    QCOMPARE(f.PickCount(), Complete);
    // Steps of 17 check 15 members, from 0 to 238, spread over the part done before Cancel and the
    // part done after it. The expected pick is worked out anew from the member's own results.
    for (int i = 0; i < Complete; i += 17) {
        TKIOModelResultDB db;
        f.Kio(i).GetKIOModelResultDB(db);
        const TKIOResult expected = PreselectKIOResult(db);
        QCOMPARE(f.Kio(i).GetSelectedKIOResult().Model, expected.Model);
        QCOMPARE(f.Kio(i).GetSelectedKIOResult().Length, expected.Length);
        // A member finished in the first run must still have the same anchor length now.
        if (!IsKIOResultEmpty(kept[static_cast<std::size_t>(i)]))
            QCOMPARE(kept[static_cast<std::size_t>(i)].Length, expected.Length);
    }
    QCOMPARE(f.Model().Counts()[static_cast<int>(TMemberStatus::Problems)], 1);
    QCOMPARE(f.Model().Counts()[static_cast<int>(TMemberStatus::NotCalculated)], 0);
    QVERIFY(f.form->IsChangeForSave());
    // Nothing left to calculate: said, and no progress shown.
    QTest::mouseClick(f.Get<QPushButton>("BtBoardCalculateMissing"), Qt::LeftButton);
    // The count stays at 2 because the message comes in place of the progress window. The
    // incomplete member does not count as something left to calculate.
    QCOMPARE(progressDialogs, 2);
    QCOMPARE(f.messages, QStringList({German("BoardNothingToCalculate")}));
}

void TestBoard::duplicateChosenMembers() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    members.push_back(Member("Pos 1", 1010));
    members.push_back(Member("Pos 2", 1020));
    members.push_back(Member("Pos 3", 1030));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    f.ClickRow(0);
    // Ctrl adds row 2 without the row between, so the choice has a gap. The heights checked below,
    // 1010 and 1030, show that "Pos 2" with 1020 was not copied.
    f.ClickRow(2, Qt::ControlModifier);
    QTest::mouseClick(f.Get<QPushButton>("BtBoardDuplicate"), Qt::LeftButton);
    // The pointer is used again after undo and redo, so both must change this project in place.
    // Replacing the project object would leave p dangling.
    TKioProject* p = f.form->Project();
    QCOMPARE(p->Count(), 5);
    // Copies go to the end in the order of their originals and take the next free positions. Name
    // and quantity are taken over unchanged, so the copy "Pos 4" is still called "Wand Pos 1".
    QCOMPARE(p->Component(3).GetPosition(), std::string("Pos 4"));
    QCOMPARE(p->Component(4).GetPosition(), std::string("Pos 5"));
    QCOMPARE(p->Component(3).GetComponent(), std::string("Wand Pos 1"));
    QCOMPARE(p->Component(4).GetQuantity(), 2);
    QCOMPARE(f.Kio(3).GetH_br(), 1010.0);
    QCOMPARE(f.Kio(4).GetH_br(), 1030.0);
    QCOMPARE(f.Kio(4).GetW_p(), 0.85);
    QCOMPARE(f.Table()->model()->rowCount(), 5);
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->count(), 5);
    // The selection moves to the last copy, index 4 of 5.
    QCOMPARE(f.form->SelectedComponentIndex(), 4);
    QCOMPARE(f.Cell(4, TProjectBoardModel::ColStatus), German("BoardStatusNotCalculated"));
    QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
    // A single undo removes both copies, and their positions are free again.
    QCOMPARE(p->Count(), 3);
    QCOMPARE(f.Table()->model()->rowCount(), 3);
    QVERIFY(!p->IsPositionExisting("Pos 4"));
    QTest::keyClick(f.form.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p->Count(), 5);
    // Redo brings the copies back under the same positions.
    QCOMPARE(p->Component(4).GetPosition(), std::string("Pos 5"));
}

void TestBoard::doubleClickOpensTheInputs() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    members.push_back(Member("Pos 1"));
    members.push_back(Member("Pos 2"));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    const QRect rect = f.Table()->visualRect(f.Table()->model()->index(0, 1));
    // A double-click as the window system delivers it: a click, then the second press as a double-click.
    QTest::mouseClick(f.Table()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(f.Table()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(f.form->SelectedComponentIndex(), 0);
    // The comparison is repeated for a while, because the focus may move only after the event loop
    // has run. A plain QCOMPARE could look too early.
    QTRY_COMPARE(QApplication::focusWidget(), f.Get<QWidget>("CBoxAnchorSize"));
    // Enter on a row does the same.
    f.ClickRow(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The member index shows that the key acted on row 1 and did not merely return to the inputs
    // of the member opened before.
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), f.Get<QWidget>("CBoxAnchorSize"));
    QCOMPARE(f.Get<QLineEdit>("EditSelectedProjectComponentPosition")->text(), QStringLiteral("Pos 2"));
}

void TestBoard::printingAllAsksAboutMembersWithoutPick() {
    TFixture f;
    std::vector<std::unique_ptr<TKioComponent>> members;
    members.push_back(Member("Pos 1"));
    members.push_back(Member("Pos 2"));
    f.form->ShowProject(ProjectOf(std::move(members)));
    f.ShowBoard();
    f.ClickRow(0);
    f.onModal = AcceptOverview;
    QTest::keyClick(f.form.get(), Qt::Key_F9);
    // Member 0 now has a pick and member 1 has none, which is the mix that the question below is
    // about.
    QVERIFY(f.Kio(0).IsSelectedKIOResultCurrent());
    // No: nothing is printed, and no file is asked for.
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    f.form->Presenter().PrintProject(true, false);
    QVERIFY(TMessageBox::LastMessageForTesting().contains(QStringLiteral("Pos 2")));
    // The question names the members concerned and begins with their number, here 1, so the
    // calculated "Pos 1" is not counted.
    QVERIFY(TMessageBox::LastMessageForTesting().startsWith(QStringLiteral("1 ")));
    QCOMPARE(f.saveAsked, 0);
    // Yes: the other members go on to the file dialog.
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes);
    f.form->Presenter().PrintProject(true, false);
    // The fixture's saveAnswer is still empty, which cancels the file dialog. The test therefore
    // sees that a file was asked for without one being written.
    QCOMPARE(f.saveAsked, 1);
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
