// The window changes a design only when the user means it: the wheel scrolls the panel instead of
// turning a box, the focus stays in a field whose check spoke, undo and redo never bring back a refused
// value, deleted members come back with undo, files keep their extension and their name in the title,
// recent files, and a calculation that keeps a pick still belonging to its inputs. German locale;
// messages, dialogs and file names answer from prepared values.
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "InputUndo.h"
#include "KioExpander.h"
#include "KioGuiCases.h"
#include "KioInputs.h"
#include "KioMessages.h"
#include "KioResult.h"
#include "KioStyle.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "TabHandling.h"
#include "WheelGuard.h"
#include "WindowFixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

QString German(const char* key) {
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}

// The workflow tests' member as a file stores it: the setter's form of "no section", which the window
// writes back unchanged.
std::unique_ptr<TKio> StoredDirectWindCase() {
    auto k = DirectWindCase();
    k->SetBuildingArea(u'z');
    return k;
}

std::unique_ptr<TKioProject> ProjectOf(const QStringList& positions) {
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Test");
    for (const QString& p : positions) {
        auto member = std::make_unique<TKioComponent>(StoredDirectWindCase(), p.toStdString(), "Bauteil", 1);
        project->AddKioComponent(member);
    }
    return project;
}

// The shown, active window with a settings dialog, a new project and the recent files kept in the
// temporary folder. A message takes the focus away as a real box does while it is open.
struct TFixture : kiotest::TWindowFixture {
    TFixture() {
        messageTakesFocus = true;
        form->Presenter().SetRecentFilesStore(dir.filePath(QStringLiteral("recent.conf")));
        ShowActive(1366, 700);
        form->NewProject();
    }

    QScrollArea* SidePanel() const { return Get<QScrollArea>("VertScrollBoxPSM"); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key(key),
                        modifiers);
    }
    // Selects the field's text and types over it, as a user does after clicking into it.
    void TypeInto(QLineEdit* edit, const QString& text) const {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// A wheel turn as the window system delivers it: to the window, at a point of the control.
void Wheel(QWidget* control, int notches) {
    QWidget* window = control->window();
    const QPoint local = control->mapTo(window, control->rect().center());
    const QPointF global = window->mapToGlobal(local);
    QWheelEvent event(local, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// The keys of every action and shortcut object of the window and its dialogs, each with the window
// where it acts ("*" for the whole application) and its owner; an action counts once per window.
std::multimap<QString, QString> Shortcuts(const QWidget& window) {
    std::multimap<QString, QString> found;
    auto add = [&](const QObject* owner, const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                   const QList<const QWidget*>& widgets) {
        QSet<QString> places;
        for (const QWidget* w : widgets)
            if (!qobject_cast<const QMenu*>(w)) // a menu's keys act only while the menu is open
                places << (context == Qt::ApplicationShortcut ? QStringLiteral("*")
                                                              : w->window()->objectName());
        for (const QString& place : places)
            for (const QKeySequence& key : keys)
                found.emplace(place + QLatin1Char(' ') + key.toString(QKeySequence::PortableText),
                              owner->objectName());
    };
    for (const QAction* a : window.findChildren<QAction*>()) {
        QList<const QWidget*> widgets;
        for (const QObject* o : a->associatedObjects())
            if (o->isWidgetType())
                widgets << static_cast<const QWidget*>(o);
        add(a, a->shortcuts(), a->shortcutContext(), widgets);
    }
    for (const QShortcut* s : window.findChildren<QShortcut*>())
        if (const auto* parent = qobject_cast<const QWidget*>(s->parent()))
            add(s, s->keys(), s->context(), {parent});
    return found;
}

} // namespace

class TestIntent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        kio::ui::ApplyKioStyle(*qApp);
    }

    void wheelOverAnInputScrollsThePanel();
    void wheelTurnsOnlyAFocusedBox();
    void focusStaysInTheFieldWhoseCheckSpoke_data();
    void focusStaysInTheFieldWhoseCheckSpoke();
    void undoNeverBringsBackARefusedValue();
    void redoByBothKeys();
    void noTwoCommandsShareAKey();
    void deletedMemberComesBackWithItsPick();
    void addedMemberGoesWithUndo();
    void saveAsAddsTheExtension_data();
    void saveAsAddsTheExtension();
    void saveAsByItsKey();
    void titleShowsFileAndUnsavedMark();
    void recentFiles();
    void calculateKeepsACurrentPick();
};

// Every input control of every panel: a wheel turn over it while another control has the focus
// leaves the design case as it was, and the panel scrolls.
void TestIntent::wheelOverAnInputScrollsThePanel() {
    TFixture f;
    f.form->ShowProject(ProjectOf({"A"}));
    TKio& kio = f.Kio();
    const kio::ui::TInputSnapshot before = kio::ui::TakeInputs(kio);
    QWidget* content = f.SidePanel()->widget();
    QScrollBar* bar = f.SidePanel()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    int controls = 0;
    QStringList stuck;
    QList<QWidget*> inputs;
    for (QWidget* w : content->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w))
            if (!qobject_cast<QLineEdit*>(w) || !qobject_cast<QComboBox*>(w->parentWidget()))
                inputs << w;
    for (QWidget* w : inputs) {
        if (!w->isVisibleTo(content))
            continue;
        f.Get<QListWidget>("LBoxKioProjectComponent")->setFocus();
        f.SidePanel()->ensureWidgetVisible(w, 0, 60);
        QApplication::processEvents();
        if (w->visibleRegion().isEmpty())
            continue;
        ++controls;
        const auto* box = qobject_cast<QComboBox*>(w);
        const int index = box ? box->currentIndex() : -1;
        const int position = bar->value();
        // Down, or up where the bar is at its end.
        Wheel(w, position == bar->maximum() ? 2 : -2);
        // A box, spin box or tab bar hands the wheel to the panel (other controls pass it on by
        // themselves, for the window system's events).
        if (kio::ui::TWheelGuard::GuardedControl(w) == w && bar->value() == position)
            stuck << w->objectName();
        QVERIFY2(kio::ui::SameInputs(kio::ui::TakeInputs(kio), before), qPrintable(w->objectName()));
        if (box)
            QVERIFY2(box->currentIndex() == index, qPrintable(w->objectName()));
        QVERIFY2(!w->hasFocus(), qPrintable(w->objectName()));
    }
    QVERIFY2(controls > 30, qPrintable(QString::number(controls)));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(u',')));
    QVERIFY(f.messages.isEmpty());
}

// A box the user has clicked or tabbed into takes the wheel as usual.
void TestIntent::wheelTurnsOnlyAFocusedBox() {
    TFixture f;
    auto* box = f.Get<QComboBox>("CBoxCeilingWallCeilingTileConcreteQuality");
    f.SidePanel()->ensureWidgetVisible(box, 0, 60);
    QApplication::processEvents();
    const int index = box->currentIndex();
    const double fck = f.Kio().GetF_ck_CeilingTile();
    f.Get<QListWidget>("LBoxKioProjectComponent")->setFocus();
    Wheel(box, -2);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(f.Kio().GetF_ck_CeilingTile(), fck);
    box->setFocus(Qt::TabFocusReason);
    Wheel(box, -1);
    QCOMPARE(box->currentIndex(), index + 1);
    QVERIFY(f.Kio().GetF_ck_CeilingTile() > fck);
}

// Every field whose check can speak: after the message the focus is in that field again, Tab and
// Enter alike, and typing on goes into it.
void TestIntent::focusStaysInTheFieldWhoseCheckSpoke_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("key");
    for (const TKioInputRow& row : KioInputs()) {
        if (!*row.ClampMessageKey)
            continue;
        const QString value = QString::number(row.Clamp.Min - 1, 'f', 0);
        for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return)})
            QTest::addRow("%s %s", row.ControlName, key == Qt::Key_Tab ? "Tab" : "Enter")
                << QString::fromLatin1(row.ControlName) << value << German(row.ClampMessageKey) << key;
    }
    QTest::addRow("negative anchor spacing") << "EditWallGap"
                                             << "-50" << German("ErrorWallGap") << int(Qt::Key_Tab);
}

void TestIntent::focusStaysInTheFieldWhoseCheckSpoke() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, key);
    TFixture f;
    f.form->ShowProject(ProjectOf({"A"}));
    QLineEdit* edit = f.Edit(field.toLatin1().constData());
    f.SidePanel()->ensureWidgetVisible(edit, 0, 60);
    f.TypeInto(edit, typed);
    QTest::keyClick(edit, Qt::Key(key));
    // A shorter panel may cut the anchor spacing too, with a message of its own.
    QVERIFY(!f.messages.isEmpty());
    QCOMPARE(f.messages.first(), message);
    const qsizetype spoken = f.messages.size();
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), edit->text());
    // Typing on replaces the mended value of this field, and Tab then moves on by one.
    const QString good =
        field == QLatin1String("EditWallGap") ? QStringLiteral("2000") : QStringLiteral("450");
    QTest::keyClicks(edit, good);
    QCOMPARE(edit->text(), good);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(f.messages.size(), spoken);
    QCOMPARE(kio::ui::TabNumber(QApplication::focusWidget()), kio::ui::TabNumber(edit) + 1);
}

// A value typed and refused (ℓ₀ = 150 mm, below the 200 mm the field demands) is not an undo step:
// undo goes back to what the field held before, redo to the mended value, never to 150.
void TestIntent::undoNeverBringsBackARefusedValue() {
    TFixture f;
    f.form->ShowProject(ProjectOf({"A"}));
    QLineEdit* gap = f.Edit("EditWallGap");
    f.TypeInto(gap, QStringLiteral("150"));
    QTest::keyClick(gap, Qt::Key_Tab);
    QCOMPARE(f.messages, QStringList{German("ErrorWallGap")});
    QCOMPARE(f.Kio().GetL_0(), 200.0);
    QList<double> seen;
    for (int i = 0; i < 3; ++i) {
        f.Key(Qt::Key_Z, Qt::ControlModifier);
        seen << f.Kio().GetL_0();
    }
    QCOMPARE(f.Kio().GetL_0(), 2600.0);
    QCOMPARE(gap->text(), QStringLiteral("2600"));
    for (int i = 0; i < 3; ++i) {
        f.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        seen << f.Kio().GetL_0();
    }
    QCOMPARE(f.Kio().GetL_0(), 200.0);
    QVERIFY2(!seen.contains(150.0) && !seen.contains(15.0) && !seen.contains(1.0),
             qPrintable(QString::number(seen.size())));
}

void TestIntent::redoByBothKeys() {
    TFixture f;
    f.form->ShowProject(ProjectOf({"A"}));
    QLineEdit* height = f.Edit("EditWallHeight");
    f.TypeInto(height, QStringLiteral("1250"));
    QTest::keyClick(height, Qt::Key_Tab);
    QCOMPARE(f.Kio().GetH_br(), 1250.0);
    for (const QKeyCombination redo : {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        f.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Kio().GetH_br(), 1100.0);
        f.Key(redo.key(), redo.keyboardModifiers());
        QCOMPARE(f.Kio().GetH_br(), 1250.0);
        QCOMPARE(height->text(), QStringLiteral("1250"));
    }
}

// A key bound twice is ambiguous and does nothing: every key names one command of the window and its
// dialogs, and every command that has a key is reached by it.
void TestIntent::noTwoCommandsShareAKey() {
    TFixture f;
    // The dialogs made on first use are there too.
    f.form->ResultForm();
    f.form->PrintPreviewForm();
    f.form->UpdaterForm();
    const std::multimap<QString, QString> keys = Shortcuts(*f.form);
    QVERIFY(keys.size() > 8);
    for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
        QStringList owners;
        for (auto [a, b] = keys.equal_range(it->first); a != b; ++a)
            owners << a->second;
        QVERIFY2(owners.size() == 1, qPrintable(it->first + QStringLiteral(": ") + owners.join(u',')));
    }
    for (const char* key : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+O", "F9"})
        QVERIFY2(keys.count(QStringLiteral("MainForm ") + QString::fromLatin1(key)) == 1, key);
}

// Deleting is an undo step: the member comes back at its place with its inputs, results and pick.
void TestIntent::deletedMemberComesBackWithItsPick() {
    TFixture f;
    auto project = ProjectOf({"A", "B", "C"});
    TKio& b = project->Component(1).GetKio();
    b.SetH_br(1234);
    b.CalculateDB();
    TKIOModelResultDB db;
    b.GetKIOModelResultDB(db);
    b.SetSelectedKIOResult(db[4].Lall[2]);
    QVERIFY(b.IsSelectedKIOResultCurrent());
    f.form->ShowProject(std::move(project));
    f.form->SelectComponent(1);
    QVERIFY(f.Kio().IsSelectedKIOResultCurrent());
    QTest::mouseClick(f.Get<QToolButton>("BtDeletSelectedProjectComponent"), Qt::LeftButton);
    QCOMPARE(f.form->Project()->Count(), 2);
    QVERIFY(f.form->IsChangeForSave());
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    TKioProject* p = f.form->Project();
    QCOMPARE(p->Count(), 3);
    QCOMPARE(p->Component(1).GetPosition(), std::string("B"));
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->count(), 3);
    QCOMPARE(f.Edit("EditSelectedProjectComponentPosition")->text(), QStringLiteral("B"));
    const TKio& back = p->Component(1).GetKio();
    QCOMPARE(back.GetH_br(), 1234.0);
    QVERIFY(back.IsSelectedKIOResultCurrent());
    QCOMPARE(back.GetSelectedKIOResult().Model, 5);
    QCOMPARE(back.GetSelectedKIOResult().Length, 500.0);
    QVERIFY(p->IsPositionExisting("B"));
    // Redo deletes it again; a new member may then take its position.
    f.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->Count(), 2);
    QCOMPARE(p->Component(1).GetPosition(), std::string("C"));
    QVERIFY(!p->IsPositionExisting("B"));
    QVERIFY(f.messages.isEmpty());
}

void TestIntent::addedMemberGoesWithUndo() {
    TFixture f;
    f.form->ShowProject(ProjectOf({"Pos 1"}));
    QLineEdit* height = f.Edit("EditWallHeight");
    f.TypeInto(height, QStringLiteral("1500"));
    QTest::keyClick(height, Qt::Key_Tab);
    QTest::mouseClick(f.Get<QToolButton>("BtNewProjectComponent"), Qt::LeftButton);
    TKioProject* p = f.form->Project();
    QCOMPARE(p->Count(), 2);
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p->Count(), 1);
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->count(), 1);
    // The edit before the new member is the next step back.
    QCOMPARE(f.Kio().GetH_br(), 1500.0);
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Kio().GetH_br(), 1100.0);
    f.Key(Qt::Key_Y, Qt::ControlModifier);
    f.Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p->Count(), 2);
    QCOMPARE(p->Component(1).GetKio().GetH_br(), 1500.0);
}

void TestIntent::saveAsAddsTheExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "attika_nord"
                                  << "attika_nord.kio";
    QTest::newRow("extension") << "attika_nord.kio"
                               << "attika_nord.kio";
    QTest::newRow("upper case") << "ATTIKA.KIO"
                                << "ATTIKA.KIO";
    QTest::newRow("dot in the name") << "attika.nord"
                                     << "attika.nord.kio";
}

void TestIntent::saveAsAddsTheExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TFixture f;
    f.saveAnswer = f.dir.filePath(typed);
    QVERIFY(f.form->SaveProjectAs());
    QVERIFY(QFileInfo::exists(f.dir.filePath(written)));
    QCOMPARE(QFileInfo(f.form->FileName()).fileName(), written);
    if (typed != written)
        QVERIFY(!QFileInfo::exists(f.dir.filePath(typed)));
    // The name with the extension is a file that exists already: the user is asked; No keeps it.
    if (typed != written) {
        QFile::resize(f.dir.filePath(written), 3);
        f.form->SetChangeForSave(true);
        QVERIFY(!f.form->SaveProjectAs());
        QCOMPARE(QFileInfo(f.dir.filePath(written)).size(), 3);
        TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes);
        QVERIFY(f.form->SaveProjectAs());
        QVERIFY(QFileInfo(f.dir.filePath(written)).size() > 3);
    }
}

void TestIntent::saveAsByItsKey() {
    TFixture f;
    f.saveAnswer = f.dir.filePath(QStringLiteral("by_key"));
    f.Edit("EditWallHeight")->setFocus();
    f.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.saveAsked, 1);
    QVERIFY(QFileInfo::exists(f.dir.filePath(QStringLiteral("by_key.kio"))));
    // Save after Save As writes the same file without asking.
    f.Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.saveAsked, 1);
}

void TestIntent::titleShowsFileAndUnsavedMark() {
    TFixture f;
    QVERIFY(f.form->windowTitle().startsWith(German("TitleNotSaved") + QStringLiteral("[*]")));
    QVERIFY(f.form->windowTitle().endsWith(German("SoftwareName")));
    f.saveAnswer = f.dir.filePath(QStringLiteral("attika_nord"));
    QVERIFY(f.form->SaveProjectAs());
    QVERIFY(f.form->windowTitle().startsWith(QStringLiteral("attika_nord.kio[*]")));
    QVERIFY(!f.form->isWindowModified());
    QLineEdit* height = f.Edit("EditWallHeight");
    f.TypeInto(height, QStringLiteral("1300"));
    QTest::keyClick(height, Qt::Key_Tab);
    QVERIFY(f.form->isWindowModified());
    f.Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.form->isWindowModified());
    f.form->NewProject();
    QVERIFY(f.form->windowTitle().startsWith(German("TitleNotSaved")));
}

// The files saved or opened last, newest first, eight at most, kept across starts; one that is gone
// leaves the list when it fails to open.
void TestIntent::recentFiles() {
    QTemporaryDir store;
    const QString storeFile = store.filePath(QStringLiteral("recent.conf"));
    QStringList saved;
    {
        TFixture f;
        f.form->Presenter().SetRecentFilesStore(storeFile);
        QVERIFY(f.form->findChild<QAction*>(QStringLiteral("MItemRecentEmpty")));
        for (int i = 1; i <= 10; ++i) {
            f.saveAnswer = store.filePath(QStringLiteral("p%1").arg(i));
            QVERIFY(f.form->SaveProjectAs());
            saved.prepend(f.form->FileName());
        }
        f.saveAnswer = store.filePath(QStringLiteral("p4"));
        TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes); // replace p4.kio
        QVERIFY(f.form->SaveProjectAs());
        saved.removeAll(f.form->FileName());
        saved.prepend(f.form->FileName());
        QCOMPARE(f.form->Presenter().RecentFiles(), saved.mid(0, 8));
    }
    TFixture f;
    f.form->Presenter().SetRecentFilesStore(storeFile);
    QCOMPARE(f.form->Presenter().RecentFiles(), saved.mid(0, 8));
    auto* menu = f.Get<QMenu>("MenuHeadRecent");
    // Eight files, a line, clear, then a line and the two member-schedule commands.
    QVERIFY(menu->actions().size() == 13);
    QCOMPARE(f.Get<QToolButton>("MItemHeadOpenButton")->popupMode(), QToolButton::MenuButtonPopup);
    QAction* second = f.Get<QAction>("MItemRecentFile2");
    QVERIFY(second->text().contains(QFileInfo(saved[1]).fileName()));
    second->trigger();
    QCOMPARE(f.form->FileName(), saved[1]);
    QCOMPARE(f.form->Presenter().RecentFiles().first(), saved[1]);
    QVERIFY(f.form->windowTitle().startsWith(QFileInfo(saved[1]).fileName()));
    // A file that is gone.
    QVERIFY(QFile::remove(saved[2]));
    f.Get<QAction>("MItemRecentFile3")->trigger();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(!f.form->Presenter().RecentFiles().contains(saved[2]));
    QCOMPARE(f.form->FileName(), saved[1]);
    f.Get<QAction>("MItemRecentClear")->trigger();
    QVERIFY(f.form->Presenter().RecentFiles().isEmpty());
    f.form->Presenter().SetRecentFilesStore(storeFile);
    QVERIFY(f.form->Presenter().RecentFiles().isEmpty());
}

// F9 with unchanged inputs shows the overview on the pick the member has, and OK keeps it; after a
// change the overview proposes again.
void TestIntent::calculateKeepsACurrentPick() {
    TFixture f;
    f.form->ShowProject(ProjectOf({"A"}));
    int overviews = 0;
    f.onModal = [&](QDialog& d) {
        ++overviews;
        d.accept();
        return d.result();
    };
    f.Key(Qt::Key_F9);
    QCOMPARE(overviews, 1);
    TKio& kio = f.Kio();
    QVERIFY(kio.IsSelectedKIOResultCurrent());
    const TKIOResult proposed = kio.GetSelectedKIOResult();
    TKIOModelResultDB db;
    kio.GetKIOModelResultDB(db);
    const TKIOResult other = db[proposed.Model == 5 ? 5 : 4].Lall[proposed.Length == 500 ? 3 : 2];
    QVERIFY(!IsKIOResultEmpty(other));
    kio.SetSelectedKIOResult(other);
    QVERIFY(kio.IsSelectedKIOResultCurrent());
    f.Key(Qt::Key_F9);
    QCOMPARE(overviews, 2);
    QCOMPARE(kio.GetSelectedKIOResult().Model, other.Model);
    QCOMPARE(kio.GetSelectedKIOResult().Length, other.Length);
    QVERIFY(kio.IsSelectedKIOResultCurrent());
    // Changed inputs: the old pick is gone and the overview proposes.
    QLineEdit* height = f.Edit("EditWallHeight");
    f.TypeInto(height, QStringLiteral("1150"));
    QTest::keyClick(height, Qt::Key_Tab);
    QVERIFY(!kio.IsSelectedKIOResultCurrent());
    f.Key(Qt::Key_F9);
    QCOMPARE(overviews, 3);
    QVERIFY(kio.IsSelectedKIOResultCurrent());
    QVERIFY(f.messages.isEmpty());
}

QTEST_MAIN(TestIntent)
#include "test_intent.moc"
