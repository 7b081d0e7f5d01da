// Member schedules and the results table through the real window: the commands under the open button's
// arrow, in the documents menu and on the board; a schedule written and read back gives the same
// members; a schedule with a bad cell lists it and changes nothing on Cancel, or brings only the sound
// rows; an import is one undo step that gives back the very members it replaced. German locale; file
// dialogs and dialogs answer from prepared values.
#include "ClassDictionaryGerman.h"
#include "ClassKio.h"
#include "ClassLanguage.h"
#include "InputUndo.h"
#include "InstallationSettings.h"
#include "KioInputs.h"
#include "KioMessages.h"
#include "Main.h"
#include "MainPresenter.h"
#include "QuorixMessageBox.h"
#include "ScheduleProblemsDialog.h"
#include "Settings.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

struct TMemberState {
    std::string Position, Name;
    int Quantity = 0;
    kio::ui::TInputSnapshot Inputs;
    const TKio* Kio = nullptr;
};

std::vector<TMemberState> Members(const TKioProject& project) {
    std::vector<TMemberState> members;
    for (int i = 0; i < project.Count(); ++i) {
        const TKioComponent& c = project.Component(i);
        members.push_back({c.GetPosition(), c.GetComponent(), c.GetQuantity(),
                           kio::ui::TakeInputs(c.GetKio()), &c.GetKio()});
    }
    return members;
}

// Same position, name, quantity and inputs; `sameObjects` also asks for the very design cases.
// Same position, name, quantity and inputs; `sameObjects` also asks for the very design cases. The
// anchor length FL is the calculation's, not an input of a schedule.
bool Same(const TMemberState& a, const TMemberState& b, bool sameObjects = false) {
    if (a.Position != b.Position || a.Name != b.Name || a.Quantity != b.Quantity ||
        a.Inputs.size() != b.Inputs.size() || (sameObjects && a.Kio != b.Kio))
        return false;
    std::size_t k = 0;
    for (const TKioInputRow& row : KioInputs())
        if (row.Group != TKioInputGroup::Settings)
            for (int i = 0; i < row.Count; ++i, ++k)
                if (row.Id != TKioInput::L && !kio::ui::SameInputs({a.Inputs[k]}, {b.Inputs[k]}))
                    return false;
    return true;
}

bool Same(const std::vector<TMemberState>& a, const std::vector<TMemberState>& b, bool sameObjects = false) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i], sameObjects))
            return false;
    return true;
}

// The shown, active window with a settings dialog on the three-member project.
struct TWindow : kiotest::TWindowFixture {
    TWindow() {
        ShowActive(1366, 760);
        form->OpenProject(QStringLiteral(KIO_TEST_DATA_DIR "/project_three_members.kio"));
    }
    TKioProject& Project() const { return *form->Project(); }
    QUndoStack& Undo() const { return form->Presenter().UndoStack(); }
    // An item of a menu of the head, where the user finds it.
    QAction* Item(const char* menu, const char* name) const {
        auto* m = form->findChild<QMenu*>(QString::fromLatin1(menu));
        for (QAction* a : m->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        qFatal("no item %s in %s", name, menu);
    }
    // A button of the board's tool row, clicked on the board's tab.
    void ClickBoard(const char* name) const {
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("TabControlWork"));
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Export(const char* fileName) {
        saveAnswer = Path(fileName);
        Item("MenuHeadRecent", "MItemHeadExportSchedule")->trigger();
    }
    void Import(const QString& fileName) {
        openAnswer = fileName;
        ClickBoard("BtBoardImportSchedule");
    }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a .csv the window wrote, without the byte-order mark and the empty last line.
QStringList CsvLines(const QString& path) {
    QString text = QString::fromUtf8(ReadAll(path));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteCsv(const QString& path, const QStringList& lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

// Sets the cell of column `name` (first word of the header) in line `line` (0: the header).
void SetCell(QStringList& lines, int line, const QString& name, const QString& text) {
    const QStringList header = lines[0].split(u';');
    int column = -1;
    for (int c = 0; c < header.size(); ++c)
        if (header[c].section(u' ', 0, 0) == name)
            column = c;
    QVERIFY2(column >= 0, qPrintable(name));
    QStringList cells = lines[line].split(u';');
    cells[column] = text;
    lines[line] = cells.join(u';');
}

} // namespace

class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/test_kio.conf"));
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    }

    void commandsWhereTheUserFindsThem();
    void exportThenImportGivesTheSameMembers_data();
    void exportThenImportGivesTheSameMembers();
    void badCellListedAndNothingOrOnlyTheValidRows_data();
    void badCellListedAndNothingOrOnlyTheValidRows();
    void headerProblemLeavesNoRowToImport();
    void importIsOneUndoStep();
    void resultsTableOneRowPerMember_data();
    void resultsTableOneRowPerMember();
};

void TestSchedule::commandsWhereTheUserFindsThem() {
    TWindow w;
    QCOMPARE(w.Item("MenuHeadRecent", "MItemHeadImportSchedule")->text(),
             QStringLiteral("Bauteilliste importieren…"));
    QCOMPARE(w.Item("MenuHeadRecent", "MItemHeadExportSchedule")->text(),
             QStringLiteral("Bauteilliste exportieren…"));
    QCOMPARE(w.Item("MenuHeadPrintDocs", "MItemHeadResultsTable")->text(),
             QStringLiteral("Ergebnistabelle…"));
    // Opening a project rebuilds the recent files; the schedule commands stay, once each.
    w.form->OpenProject(QStringLiteral(KIO_TEST_DATA_DIR "/project_two_members.kio"));
    auto* recent = w.form->findChild<QMenu*>(QStringLiteral("MenuHeadRecent"));
    int found = 0;
    for (QAction* a : recent->actions())
        found += a->objectName() == QLatin1String("MItemHeadImportSchedule");
    QCOMPARE(found, 1);
    w.form->findChild<QAction*>(QStringLiteral("MItemHeadLanguageEnglish"))->trigger();
    QCOMPARE(w.Item("MenuHeadRecent", "MItemHeadImportSchedule")->text(),
             QStringLiteral("Import member schedule…"));
    QCOMPARE(w.Item("MenuHeadPrintDocs", "MItemHeadResultsTable")->text(), QStringLiteral("Results table…"));
    QCOMPARE(w.form->findChild<QPushButton*>(QStringLiteral("BtBoardExportSchedule"))->toolTip(),
             QStringLiteral("Export member schedule…"));
    w.form->findChild<QAction*>(QStringLiteral("MItemHeadLanguageGerman"))->trigger();
}

void TestSchedule::exportThenImportGivesTheSameMembers_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addRow("csv") << QStringLiteral("schedule.csv");
    QTest::addRow("xlsx") << QStringLiteral("schedule.xlsx");
}

void TestSchedule::exportThenImportGivesTheSameMembers() {
    QFETCH(QString, fileName);
    TWindow w;
    const std::vector<TMemberState> written = Members(w.Project());
    QCOMPARE(written.size(), std::size_t(3));
    w.Export(qPrintable(fileName));
    QVERIFY(QFileInfo::exists(w.Path(qPrintable(fileName))));
    QCOMPARE(w.opened.size(), 1);

    // Into a new project: its one member stays, the three come after it, as they were written.
    w.form->NewProject();
    w.form->Presenter().ReadDesignCase(); // the new member as the form holds it
    const std::vector<TMemberState> fresh = Members(w.Project());
    w.Import(w.Path(qPrintable(fileName)));
    QCOMPARE(w.modals.size(), 0);
    const std::vector<TMemberState> read = Members(w.Project());
    QCOMPARE(read.size(), fresh.size() + written.size());
    QVERIFY(Same(read[0], fresh[0]));
    for (std::size_t i = 0; i < written.size(); ++i) {
        QVERIFY2(Same(read[fresh.size() + i], written[i]), written[i].Position.c_str());
        // Calculated on import, with the pre-selected anchor.
        QVERIFY(
            w.Project().Component(static_cast<int>(fresh.size() + i)).GetKio().IsSelectedKIOResultCurrent());
    }
    QVERIFY(w.form->Presenter().IsChangeForSave());
}

void TestSchedule::badCellListedAndNothingOrOnlyTheValidRows_data() {
    QTest::addColumn<bool>("validRows");
    QTest::addRow("cancel") << false;
    QTest::addRow("only the valid rows") << true;
}

void TestSchedule::badCellListedAndNothingOrOnlyTheValidRows() {
    QFETCH(bool, validRows);
    TWindow w;
    const std::vector<TMemberState> written = Members(w.Project());
    w.Export("schedule.csv");
    QStringList lines = CsvLines(w.Path("schedule.csv"));
    QCOMPARE(lines.size(), 4);
    SetCell(lines, 2, QStringLiteral("Fh_br"), QStringLiteral("1,2x"));
    WriteCsv(w.Path("bad.csv"), lines);

    w.form->NewProject();
    w.form->Presenter().ReadDesignCase();
    const std::vector<TMemberState> before = Members(w.Project());
    const int steps = w.Undo().count();
    QStringList listed;
    bool canChooseValidRows = false;
    w.onModal = [&](QDialog& d) {
        auto* dialog = qobject_cast<kio::ui::TScheduleProblemsDialog*>(&d);
        // Asked again after the choice: the sound rows were not what was imported.
        if (!dialog || w.modals.size() > 1)
            return int(QDialog::Rejected);
        QTableWidget* table = dialog->Problems();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                listed << table->item(r, c)->text();
        listed << QString::number(table->item(0, 3)->text().isEmpty());
        canChooseValidRows = dialog->ValidRowsButton()->isEnabled();
        return int(validRows ? QDialog::Accepted : QDialog::Rejected);
    };
    w.Import(w.Path("bad.csv"));
    QCOMPARE(w.modals.size(), 1);
    // Row 3 of the sheet (the second member), the column, the cell as written, and a reason.
    QCOMPARE(listed, (QStringList{"3", "Fh_br", "1,2x", "0"}));
    QVERIFY(canChooseValidRows);
    if (!validRows) {
        QVERIFY(Same(Members(w.Project()), before, true));
        QCOMPARE(w.Undo().count(), steps);
        QVERIFY(!w.form->Presenter().IsChangeForSave());
        return;
    }
    const std::vector<TMemberState> read = Members(w.Project());
    QCOMPARE(read.size(), before.size() + 2);
    QVERIFY(Same(read[1], written[0]));
    QVERIFY(Same(read[2], written[2]));
    QCOMPARE(w.Undo().count(), steps + 1);
}

void TestSchedule::headerProblemLeavesNoRowToImport() {
    TWindow w;
    w.Export("schedule.csv");
    QStringList lines = CsvLines(w.Path("schedule.csv"));
    lines[0].replace(QStringLiteral("Fh_br"), QStringLiteral("Fh_unknown"));
    WriteCsv(w.Path("bad.csv"), lines);
    const std::vector<TMemberState> before = Members(w.Project());
    bool canChooseValidRows = true;
    // Even an answer of "valid rows" imports nothing: there is none.
    w.onModal = [&](QDialog& d) {
        if (auto* dialog = qobject_cast<kio::ui::TScheduleProblemsDialog*>(&d))
            canChooseValidRows = dialog->ValidRowsButton()->isEnabled();
        return int(QDialog::Accepted);
    };
    w.Import(w.Path("bad.csv"));
    QCOMPARE(w.modals.size(), 1);
    QVERIFY(!canChooseValidRows);
    QVERIFY(Same(Members(w.Project()), before, true));
}

void TestSchedule::importIsOneUndoStep() {
    TWindow w;
    w.Export("schedule.csv");
    // The first member gets another height; one member more at the end.
    QStringList lines = CsvLines(w.Path("schedule.csv"));
    SetCell(lines, 1, QStringLiteral("Fh_br"), QStringLiteral("1234,5"));
    const QString last = lines[3];
    lines << last;
    SetCell(lines, 4, QStringLiteral("FPosition"), QStringLiteral("NEU-1"));
    WriteCsv(w.Path("changed.csv"), lines);
    const std::vector<TMemberState> before = Members(w.Project());
    const TKIOResult pick = w.Project().Component(0).GetKio().GetSelectedKIOResult();
    QVERIFY(w.Project().Component(0).GetKio().IsSelectedKIOResultCurrent());
    const int steps = w.Undo().count();

    w.Import(w.Path("changed.csv"));
    QCOMPARE(w.modals.size(), 0);
    QCOMPARE(w.Undo().count(), steps + 1);
    const std::vector<TMemberState> imported = Members(w.Project());
    QCOMPARE(imported.size(), std::size_t(4));
    QCOMPARE(w.Project().Component(0).GetKio().GetH_br(), 1234.5);
    QVERIFY(Same(imported[1], before[1]));
    QCOMPARE(imported[3].Position, std::string("NEU-1"));

    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
    // The very members as before, with their results and picks.
    QVERIFY(Same(Members(w.Project()), before, true));
    QVERIFY(w.Project().Component(0).GetKio().IsSelectedKIOResultCurrent());
    QCOMPARE(w.Project().Component(0).GetKio().GetSelectedKIOResult().Model, pick.Model);
    QCOMPARE(w.Project().Component(0).GetKio().GetSelectedKIOResult().Length, pick.Length);

    QTest::keyClick(w.form.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Same(Members(w.Project()), imported, true));
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Same(Members(w.Project()), before, true));
}

void TestSchedule::resultsTableOneRowPerMember_data() {
    QTest::addColumn<bool>("fromBoard");
    QTest::addRow("documents menu") << false;
    QTest::addRow("board") << true;
}

void TestSchedule::resultsTableOneRowPerMember() {
    QFETCH(bool, fromBoard);
    TWindow w;
    // A member without inputs has no pick: its row is there, its pick empty.
    w.form->Presenter().AddMember();
    QCOMPARE(w.Project().Count(), 4);
    w.saveAnswer = w.Path("results.csv");
    if (fromBoard)
        w.ClickBoard("BtBoardResultsTable");
    else
        w.Item("MenuHeadPrintDocs", "MItemHeadResultsTable")->trigger();
    const QStringList lines = CsvLines(w.saveAnswer);
    QCOMPARE(lines.size(), 1 + w.Project().Count());
    for (int i = 0; i < w.Project().Count(); ++i)
        QVERIFY2(
            lines[i + 1].startsWith(QString::fromStdString(w.Project().Component(i).GetPosition()) + u';'),
            qPrintable(lines[i + 1]));
    QCOMPARE(w.opened.size(), 1);

    // Without an ending the list becomes a PDF.
    w.saveAnswer = w.Path("results");
    w.Item("MenuHeadPrintDocs", "MItemHeadResultsTable")->trigger();
    QVERIFY(ReadAll(w.Path("results.pdf")).startsWith("%PDF"));
}

QTEST_MAIN(TestSchedule)
#include "test_schedule.moc"
