// The desktop behaviour of the main window, each case in German and English: Cancel in the result
// overview, the keyboard path to the commands, undo and redo of inputs, and the messages when a file,
// folder or address cannot be opened.
#include "../common/KioInputCases.h"
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "DesignCaseFile.h"
#include "InstallationSettings.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "KioResult.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "KioUtilisationMap.h"
#include "Main.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "TabHandling.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

const std::string DataDir = KIO_TEST_DATA_DIR;

QString Text(bool english, const char* key) {
    return QString::fromStdString(english ? TDictionaryEnglish().GetDictionary().at(key)
                                          : TDictionaryGerman().GetDictionary().at(key));
}

bool SamePick(const TKIOResult& a, const TKIOResult& b) { return a.Model == b.Model && a.Length == b.Length; }

// The window with a settings dialog in the given language with the complete case of the shared table
// as its one member.
struct TFixture : kiotest::TWindowFixture {
    explicit TFixture(bool english) {
        form->NewProject();
        form->ChangeLanguage(english);
        LoadCase();
    }
    ~TFixture() { kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }

    void LoadCase() const {
        auto kio = std::make_unique<TKio>();
        ReadDesignCase(kiotest::ReadJsonFile(DataDir + "/case_complete.json").dump(), *kio);
        auto project = std::make_unique<TKioProject>();
        auto member = std::make_unique<TKioComponent>(std::move(kio), "Pos 1", "Achse", 1);
        project->AddKioComponent(member);
        form->ShowProject(std::move(project));
    }
    void ShowWithCase() const {
        ShowActive(1300, 800);
        LoadCase(); // showing starts a new project
    }
    void Key(QKeyCombination key) const {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    // Opens the overview with the result button; `user` acts in it.
    void Overview(std::function<void(TKioResultForm&)> user) {
        onModal = [user](QDialog& d) {
            if (auto* overview = qobject_cast<TKioResultForm*>(&d)) {
                overview->show();
                user(*overview);
            }
            return d.result();
        };
        QTest::mouseClick(Get<QToolButton>("BtKioResult"), Qt::LeftButton);
        onModal = nullptr;
    }
};

void Ok(TKioResultForm& f) { QTest::mouseClick(f.BtOK(), Qt::LeftButton); }
void Cancel(TKioResultForm& f) { QTest::mouseClick(f.BtCancel(), Qt::LeftButton); }

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::ui::ApplyKioStyle(*qApp);
        TInstallationSettings::SetFileForTesting(QString::fromStdString(DataDir + "/settings/test_kio.conf"));
    }
    void languages_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }
    void cancelKeepsThePickTheOverviewOpenedWith_data() { languages_data(); }
    void cancelKeepsThePickTheOverviewOpenedWith();
    void shortcutsReachTheCommands_data() { languages_data(); }
    void shortcutsReachTheCommands();
    void undoAndRedoOfInputs_data() { languages_data(); }
    void undoAndRedoOfInputs();
    void undoAndRedoOfMemberFields_data() { languages_data(); }
    void undoAndRedoOfMemberFields();
    void toolBarIsReachedByKeyboard_data() { languages_data(); }
    void toolBarIsReachedByKeyboard();
    void failedOpeningIsReported_data() { languages_data(); }
    void failedOpeningIsReported();
    void windowFitsSmallScreens_data() { languages_data(); }
    void windowFitsSmallScreens();
    void utilisationMapShowsAndPicks_data() { languages_data(); }
    void utilisationMapShowsAndPicks();
};

// Clearing the pick and OK leaves no pick; the overview pre-selects an anchor when opened again, and
// Cancel does not apply it. With a pick, choosing another row and Cancel keeps the pick.
void TestDesktop::cancelKeepsThePickTheOverviewOpenedWith() {
    QFETCH(bool, english);
    TFixture f(english);
    f.Overview(Ok); // calculates, then OK on the pre-selection
    const TKIOResult picked = f.Kio().GetSelectedKIOResult();
    QVERIFY(picked.Model > 0);
    QVERIFY(f.Kio().IsSelectedKIOResultCurrent());

    f.Overview([](TKioResultForm& o) {
        QTest::mouseClick(o.BtUncheck(), Qt::LeftButton);
        Ok(o);
    });
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    f.Overview([](TKioResultForm& o) {
        QVERIFY(o.GetSelectedKIOResult().Model > 0); // the pre-selection is offered
        Cancel(o);
    });
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    QCOMPARE(f.Get<QLabel>("LblResult")->text().startsWith(QStringLiteral("KIO-")), false);

    f.Overview(Ok);
    const TKIOResult again = f.Kio().GetSelectedKIOResult();
    QVERIFY(again.Model > 0);
    f.Overview([again](TKioResultForm& o) {
        QTreeWidgetItem* row = o.SelectedItem();
        QTreeWidgetItem* other = row->parent()->child(row->parent()->indexOfChild(row) + 1);
        o.TreeViewResult()->setCurrentItem(other);
        QVERIFY(!SamePick(o.GetSelectedKIOResult(), again));
        Cancel(o);
    });
    QVERIFY(SamePick(f.Kio().GetSelectedKIOResult(), again));
    QCOMPARE(f.form->ResultForm()->BtCancel()->text(), Text(english, "BtCancel"));
}

// F9 calculates and opens the overview, F1 the design notes, Ctrl+O and Ctrl+S ask for a file, Ctrl+N
// starts a new project; the hints name the shortcuts.
void TestDesktop::shortcutsReachTheCommands() {
    QFETCH(bool, english);
    TFixture f(english);
    f.ShowWithCase();
    f.Get<QLineEdit>("EditWallHeight")->setFocus();
    f.Key(Qt::Key_F9);
    QCOMPARE(f.modals, QStringList{QStringLiteral("KioResultForm")});
    QVERIFY(f.Kio().IsCalculateDB());
    f.Key(Qt::Key_F1);
    QCOMPARE(f.opened.size(), 1);
    QVERIFY(f.opened.front().isLocalFile());
    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_O));
    QCOMPARE(f.openAsked, 1);
    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    QCOMPARE(f.saveAsked, 1); // never saved: Save asks for the name
    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    QCOMPARE(f.form->Project()->Count(), 1);
    QCOMPARE(QString::fromStdString(f.form->Project()->Component(0).GetPosition()),
             Text(english, "DefaultNewComponentPosition") + QStringLiteral(" 1"));

    QCOMPARE(f.Get<QAction>("MItemHeadPrintFull")->shortcut(), QKeySequence(QKeySequence::Print));
    // Save As has its key also where the platform's standard keys have none for it.
    QCOMPARE(f.Get<QAction>("MItemHeadSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(TKioCallout::HintOf(f.Get<QAction>("MItemHeadCalculate")),
             Text(english, "TTipHeadCalculate") + QStringLiteral(" (F9)"));
    QCOMPARE(TKioCallout::HintOf(f.Get<QAction>("MItemHeadPrint")),
             Text(english, "TTipHeadPrint") + QStringLiteral(" (") +
                 QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) + QLatin1Char(')'));
    QCOMPARE(f.Get<QAction>("MItemEditUndo")->text(), Text(english, "MItemEditUndo"));
}

// Ctrl+Z takes back a typed value (also while the field has the focus), Ctrl+Shift+Z brings it again;
// the member's case follows and another member is shown where the change was made.
void TestDesktop::undoAndRedoOfInputs() {
    QFETCH(bool, english);
    TFixture f(english);
    f.ShowWithCase();
    QVERIFY(!f.Get<QAction>("MItemEditUndo")->isEnabled());
    auto* height = f.Get<QLineEdit>("EditWallHeight");
    QCOMPARE(height->text(), QStringLiteral("1100"));
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("1250"));
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Kio().GetH_br(), 1250.0);
    auto* slab = f.Get<QLineEdit>("EditCeilingWallConcreteThickness");
    slab->setFocus();
    slab->selectAll();
    QTest::keyClicks(slab, QStringLiteral("200"));
    QCOMPARE(f.Kio().GetH1(), 200.0);

    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)); // the slab, typed in three keys, at once
    QCOMPARE(f.Kio().GetH1(), 160.0);
    QCOMPARE(slab->text(), QStringLiteral("160"));
    QCOMPARE(f.Kio().GetH_br(), 1250.0);
    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    QCOMPARE(f.Kio().GetH_br(), 1100.0);
    QCOMPARE(height->text(), QStringLiteral("1100"));
    QVERIFY(!f.Get<QAction>("MItemEditUndo")->isEnabled());
    f.Key(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
    QCOMPARE(f.Kio().GetH_br(), 1250.0);
    QCOMPARE(height->text(), QStringLiteral("1250"));
    f.Key(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
    QCOMPARE(f.Kio().GetH1(), 200.0);
    // Another project empties the history.
    f.Key(QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    QVERIFY(!f.Get<QAction>("MItemEditUndo")->isEnabled());
    QVERIFY(!f.Get<QAction>("MItemEditRedo")->isEnabled());
}

// Name, position and quantity: each edit is one step back (also with the focus in the field, the typed
// text counting as the edit); the member list shows the restored position.
void TestDesktop::undoAndRedoOfMemberFields() {
    QFETCH(bool, english);
    TFixture f(english);
    f.ShowWithCase();
    const TKioComponent& c = f.form->Project()->Component(0);
    const QString name0 = QString::fromStdString(c.GetComponent());
    const QString position0 = QString::fromStdString(c.GetPosition());
    const int quantity0 = c.GetQuantity();
    auto* name = f.Get<QLineEdit>("EditSelectedProjectComponent");
    auto* position = f.Get<QLineEdit>("EditSelectedProjectComponentPosition");
    auto* quantity = f.Get<QLineEdit>("EditSelectedProjectComponentQuantity");
    auto* list = f.Get<QListWidget>("LBoxKioProjectComponent");
    auto type = [&f](QLineEdit* edit, const QString& text, bool enter) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (enter)
            f.Key(Qt::Key_Return);
    };
    type(name, QStringLiteral("Attika West"), true);
    type(position, QStringLiteral("W 7"), true);
    QCOMPARE(list->item(0)->text(), QStringLiteral("W 7"));
    type(quantity, QStringLiteral("4"), false);

    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    f.Key(undo);
    QCOMPARE(c.GetQuantity(), quantity0);
    QCOMPARE(quantity->text(), QString::number(quantity0));
    QCOMPARE(QString::fromStdString(c.GetPosition()), QStringLiteral("W 7"));
    f.Key(undo);
    QCOMPARE(QString::fromStdString(c.GetPosition()), position0);
    QCOMPARE(position->text(), position0);
    QCOMPARE(list->item(0)->text(), position0);
    QCOMPARE(QString::fromStdString(c.GetComponent()), QStringLiteral("Attika West"));
    f.Key(undo);
    QCOMPARE(QString::fromStdString(c.GetComponent()), name0);
    QCOMPARE(name->text(), name0);
    QVERIFY(!f.Get<QAction>("MItemEditUndo")->isEnabled());

    f.Key(redo);
    f.Key(redo);
    QCOMPARE(name->text(), QStringLiteral("Attika West"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("W 7"));
    QCOMPARE(c.GetQuantity(), quantity0);
    f.Key(redo);
    QCOMPARE(c.GetQuantity(), 4);
    QCOMPARE(quantity->text(), QStringLiteral("4"));
}

// Tab from the last control reaches the tool bar; the arrow keys move along it and Space runs a command.
void TestDesktop::toolBarIsReachedByKeyboard() {
    QFETCH(bool, english);
    TFixture f(english);
    f.ShowWithCase();
    auto* newButton = f.Get<QToolButton>("MItemHeadNewButton");
    QCOMPARE(kio::ui::TabNumber(newButton), TMainForm::MaxTabOrder);
    f.form->DoTabHandlingXE(nullptr, TMainForm::MaxTabOrder - 1, TMainForm::MaxTabOrder);
    QVERIFY(newButton->hasFocus());
    f.Key(Qt::Key_Right);
    QVERIFY(f.Get<QToolButton>("MItemHeadOpenButton")->hasFocus());
    f.Key(Qt::Key_Space);
    QCOMPARE(f.openAsked, 1);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left); // wraps to the last button
    QVERIFY(f.Get<QToolButton>("MItemHeadWebButton")->hasFocus());
}

// The desktop cannot open the design notes or the web address: a message names the file or address.
void TestDesktop::failedOpeningIsReported() {
    QFETCH(bool, english);
    TFixture f(english);
    f.desktopOpens = false;
    f.Get<QAction>("MItemHeadDocs")->trigger();
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.messages.size(), 1);
    const QString path = QDir::toNativeSeparators(f.opened.front().toLocalFile());
    QCOMPARE(f.messages.front(), Text(english, "ErrorOpenFile").replace(QStringLiteral("%s"), path));

    f.Get<QAction>("MItemHeadWeb")->trigger();
    QCOMPARE(f.opened.size(), 2);
    QCOMPARE(f.messages.size(), 2);
    QVERIFY(f.opened.back().scheme().startsWith(QStringLiteral("http")));
    QCOMPARE(
        f.messages.back(),
        Text(english, "ErrorOpenAddress").replace(QStringLiteral("%s"), f.opened.back().toDisplayString()));

    f.desktopOpens = true; // no message when the desktop opens it
    f.Get<QAction>("MItemHeadDocs")->trigger();
    QCOMPARE(f.messages.size(), 2);
}

// The smallest window (1366 × 768 and 1920 × 1080 at 150 % with title and task bar) holds the pinned
// result panel and the drawing; the input column grows with the window.
void TestDesktop::windowFitsSmallScreens() {
    QFETCH(bool, english);
    TFixture f(english);
    f.ShowWithCase();
    QVERIFY(TMainForm::MinimumHeight + 30 <= 700);
    QVERIFY(TMainForm::MinimumHeight + 30 <= 720 - 40);
    f.form->resize(TMainForm::MinimumWidth, TMainForm::MinimumHeight);
    QApplication::processEvents();
    QCOMPARE(f.form->size(), QSize(TMainForm::MinimumWidth, TMainForm::MinimumHeight));
    const QRect window = f.form->rect();
    for (const char* name :
         {"ExpanderPSMResult", "BtKioResult", "LblResult", "PanelDrawArea", "MItemHeadWebButton"}) {
        QWidget* w = f.Get(name);
        QVERIFY2(w->isVisible(), name);
        const QRect r(w->mapTo(f.form.get(), QPoint(0, 0)), w->size());
        QVERIFY2(window.contains(r), name);
    }
    // After a calculation the result is in view without scrolling.
    f.Overview(Ok);
    QVERIFY(f.Get<QLabel>("LblResult")->text().startsWith(QStringLiteral("KIO-")));
    QVERIFY(!f.Get("ExpanderPSMResult")->visibleRegion().isEmpty());

    QWidget* column = f.Get("PanelSideColumn");
    const int narrow = column->width();
    f.form->resize(1900, 1000);
    QApplication::processEvents();
    QVERIFY2(column->width() > narrow + 100, qPrintable(QString::number(column->width())));
}

// The map holds a row per calculated model and a cell per length, coloured by the verdict and the
// utilisation; a click on a cell picks that anchor, the tree follows, OK takes it.
void TestDesktop::utilisationMapShowsAndPicks() {
    QFETCH(bool, english);
    TFixture f(english);
    TKIOResult clicked;
    QString title;
    f.Overview([&](TKioResultForm& o) {
        TKioUtilisationMap* map = o.UtilisationMap();
        title = o.findChild<QLabel*>(QStringLiteral("LblUtilisationMap"))->text();
        QCOMPARE(map->columnCount(), 12);
        QVERIFY(map->rowCount() >= 1);
        int green = 0;
        for (int r = 0; r < map->rowCount(); ++r)
            for (int c = 0; c < map->columnCount(); ++c) {
                TKIOResultPosition p;
                const bool has = map->PositionAt(r, c, p);
                const QColor shown = map->item(r, c)->background().color();
                if (!has) {
                    QCOMPARE(shown, TKioUtilisationMap::Colour(TKioUtilisationMap::TShade::Missing));
                    QCOMPARE(map->item(r, c)->text(), QStringLiteral("–"));
                    continue;
                }
                green += shown == TKioUtilisationMap::Colour(TKioUtilisationMap::TShade::Green) ? 1 : 0;
            }
        QVERIFY(green > 0); // the complete case has suitable anchors
        // A click on the first suitable cell of the last row picks it.
        const int row = map->rowCount() - 1;
        for (int c = 0; c < map->columnCount(); ++c) {
            TKIOResultPosition p;
            if (!map->PositionAt(row, c, p) ||
                map->item(row, c)->background().color() ==
                    TKioUtilisationMap::Colour(TKioUtilisationMap::TShade::Red))
                continue;
            const QRect cell = map->visualItemRect(map->item(row, c));
            QTest::mouseClick(map->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(o.GetSelectedKIOResult().Model, p.Model);
            QCOMPARE(o.GetSelectedKIOResult().Length, 400.0 + 50 * c);
            QVERIFY(map->item(row, c)->font().bold());
            clicked = o.GetSelectedKIOResult();
            break;
        }
        Ok(o);
    });
    QCOMPARE(title, Text(english, "UtilisationMapTitle"));
    QVERIFY(clicked.Model > 0);
    QVERIFY(SamePick(f.Kio().GetSelectedKIOResult(), clicked));
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
