// Result overview by keyboard, on the real dialog with real key events: the utilisation map is one focus
// stop with a cell cursor, Space and Enter pick, and whatever accepts the dialog applies the anchor its
// label names. Also the map's tool tips and its colour legend. Runs in the locale of the environment
// (German and English runs are registered), with the dictionary of that language.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "KioResult.h"
#include "KioResultForm.h"
#include "KioResultText.h"
#include "KioUtilisationLegend.h"
#include "KioUtilisationMap.h"
#include "ResultFixtures.h"

namespace {

bool German() { return QLocale().language() == QLocale::German; }

QString Dict(const char* key) { return QString::fromStdString(kio::Language().PrintL(key)); }

// What the label shows for a pick: its result text, nothing for the cleared choice.
QString LabelFor(const TKIOResult& r) { return r.Model < 0 ? QString() : kio::ui::KioResultText(r); }

// A utilisation as the user's locale writes it, two decimals and " %".
QString Percent(double percent) { return QLocale().toString(percent, 'f', 2) + QStringLiteral(" %"); }

struct TKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys of a user who walks the dialog without a mouse, weighted towards the ones that move focus or pick.
const TKey Keys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Keypad-Enter"},
    // In the tree these move the current row without selecting it, or take the selection away.
    {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
    {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
    {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
};

} // namespace

class TestResultKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (German())
            kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        else
            kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
        FAutomatic = CalculatedCase();
        FDb = ResultTable(*FAutomatic);
        QVERIFY(!IsKioModelResultDBEmpty(FDb));
    }

    // Random walks through the dialog. Whenever a key accepts it, the anchor it hands back is the one the
    // label named just before that key; after every key the label names the pick.
    void randomKeySequencesApplyWhatTheLabelNames() {
        int accepted = 0;
        int acceptedAfterMapMove = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            std::mt19937 random(seed);
            std::uniform_int_distribution<int> pickKey(0, int(std::size(Keys)) - 1);
            // A new window each time: the off-screen platform does not activate a window shown again.
            TKioResultForm form;
            form.SetKioModelResultDB(FDb);
            form.show();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QString walk;
            bool movedInMap = false;
            for (int step = 0; step < 14 && form.isVisible(); ++step) {
                const TKey& k = Keys[pickKey(random)];
                walk += QLatin1String(k.name) + QLatin1Char(' ');
                const QString named = form.LblResultKioResult()->text();
                QWidget* target = QApplication::focusWidget();
                QVERIFY2(target && form.isAncestorOf(target), qPrintable(QString::number(seed) + walk));
                movedInMap = movedInMap || (target == form.UtilisationMap() && k.key != Qt::Key_Tab &&
                                            k.key != Qt::Key_Backtab);
                QTest::keyClick(target, k.key, k.modifiers);
                const QString context = QStringLiteral("seed %1: %2").arg(seed).arg(walk);
                if (!form.isVisible()) {
                    if (form.result() == QDialog::Accepted) {
                        ++accepted;
                        acceptedAfterMapMove += movedInMap ? 1 : 0;
                        QVERIFY2(LabelFor(form.GetSelectedKIOResult()) == named,
                                 qPrintable(context + QStringLiteral("applied ") +
                                            LabelFor(form.GetSelectedKIOResult()) +
                                            QStringLiteral(", label named ") + named));
                    }
                    break;
                }
                QVERIFY2(form.LblResultKioResult()->text() == LabelFor(form.GetSelectedKIOResult()),
                         qPrintable(context));
            }
            form.hide();
        }
        // The walks did reach the end that matters, also after moving about in the map.
        QVERIFY2(accepted >= 40, qPrintable(QString::number(accepted)));
        QVERIFY2(acceptedAfterMapMove >= 10, qPrintable(QString::number(acceptedAfterMapMove)));
    }

    // The reported walk: from the tree Tab reaches the map, the next Tab leaves it, Enter on the button
    // there does what that button does; the applied anchor never differs from the label.
    void tabEntersAndLeavesTheMapInOnePress() {
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TKioUtilisationMap* map = form.UtilisationMap();
        QCOMPARE(QApplication::focusWidget(), map); // the first stop of the dialog
        QTest::keyClick(map, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.TreeViewResult());
        QTest::keyClick(form.TreeViewResult(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), map);
        QTest::keyClick(map, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.BtCancel()); // the chain wraps round
        QTest::keyClick(form.BtCancel(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), map);
        form.hide();
    }

    // Arrows move the cursor, not the pick; Space picks the cell under the cursor and the label follows.
    // Enter on another cell picks it and keeps the dialog open; Enter on the pick accepts it.
    void spaceAndEnterPickTheCellUnderTheCursor() {
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TKioUtilisationMap* map = form.UtilisationMap();
        QCOMPARE(QApplication::focusWidget(), map);
        const TKIOResult preselected = form.GetSelectedKIOResult();
        QVERIFY(preselected.Model > 0);
        QCOMPARE(map->currentRow(), preselected.Model - 1); // the cursor starts on the pick
        const int column = map->currentColumn();
        QVERIFY(column < 11);

        QTest::keyClick(map, Qt::Key_Right);
        QTest::keyClick(map, Qt::Key_Down);
        QCOMPARE(map->currentColumn(), column + 1);
        QCOMPARE(form.LblResultKioResult()->text(), LabelFor(preselected)); // moving does not pick
        TKIOResultPosition under;
        QVERIFY(map->PositionAt(map->currentRow(), map->currentColumn(), under));
        const TKIOResult& cell = ResultAt(FDb, under);

        QTest::keyClick(map, Qt::Key_Space);
        QCOMPARE(form.LblResultKioResult()->text(), kio::ui::KioResultText(cell));
        QCOMPARE(form.GetSelectedKIOResult().Model, cell.Model);
        QCOMPARE(form.GetSelectedKIOResult().Length, cell.Length);
        QCOMPARE(form.TreeViewResult()->currentItem(), form.ItemAt(under)); // the tree follows
        QVERIFY(map->item(map->currentRow(), map->currentColumn())->font().bold());

        QTest::keyClick(map, Qt::Key_Left);
        QTest::keyClick(map, Qt::Key_Return);
        QVERIFY(form.isVisible());
        const QString named = form.LblResultKioResult()->text();
        QCOMPARE(form.GetSelectedKIOResult().Length, cell.Length - 50);
        QTest::keyClick(map, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(LabelFor(form.GetSelectedKIOResult()), named);
    }

    // After the choice is cleared the tree has no selected row; Enter from anywhere still applies the
    // label (the cleared choice), never a row the keyboard merely passed.
    void clearedChoiceStaysClearedOnEnter() {
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.BtUncheck()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.BtUncheck(), Qt::Key_Space);
        QCOMPARE(form.LblResultKioResult()->text(), QString());
        QTest::keyClick(form.BtUncheck(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.TreeViewResult());
        QTest::keyClick(form.TreeViewResult(), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.GetSelectedKIOResult().Model, -1);
    }

    // A failed cell names every proof that fails the anchor, by its display name, with its utilisation in
    // the user's number format; a proof that could not be computed says so; passed proofs are not named.
    void failedCellToolTipNamesTheProofs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("utilisation above 100 %") << int(ProofKey::Concrete) << "123,46 %"
                                                 << "123.46 %";
        QTest::newRow("second utilisation") << int(ProofKey::Weldseam) << "100,01 %"
                                            << "100.01 %";
        QTest::newRow("comparison failed") << int(ProofKey::Takeoff) << "nicht OK"
                                           << "not OK";
        QTest::newRow("not computable") << int(ProofKey::StructuralSafetyA) << "nicht berechenbar"
                                        << "not computable";
    }
    void failedCellToolTipNamesTheProofs() {
        QFETCH(int, key);
        QFETCH(QString, german);
        QFETCH(QString, english);
        TKIOModelResultDB db{};
        db[2].Input = HandMadeResult(3, 550,
                                     {{ProofKey::StructuralSafetyA, NotComputable()},
                                      {ProofKey::Reinforcement, Utilisation(0.5)},
                                      {ProofKey::Concrete, Utilisation(1.23456)},
                                      {ProofKey::Weldseam, Utilisation(1.0001)},
                                      {ProofKey::Takeoff, Comparison(false, 0, 0)},
                                      {ProofKey::SillPlateThickness, Comparison(true, 160, 120)}},
                                     TKIOModelLength::INPUT);
        db[2].Input.IsWorkloadCalculate = false;
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        TKioUtilisationMap* map = form.UtilisationMap();
        QCOMPARE(map->rowCount(), 1);
        const int column = map->columnCount() - 1; // the entered length
        const QString tip = map->item(0, column)->toolTip();
        const QStringList lines = tip.split(QLatin1Char('\n'));
        QCOMPARE(lines.front(), kio::ui::KioResultText(db[2].Input) + QStringLiteral(": ") + Dict("RFail"));
        const QString proofLine =
            Dict(KeyName(ProofKey(key)).data()) + QStringLiteral(": ") + (German() ? german : english);
        QVERIFY2(lines.contains(proofLine), qPrintable(tip));
        for (ProofKey passed : {ProofKey::Reinforcement, ProofKey::SillPlateThickness})
            QVERIFY2(!tip.contains(Dict(KeyName(passed).data())), qPrintable(tip));

        // The tip a user gets by resting the mouse on the cell.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint at = map->visualItemRect(map->item(0, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, map->viewport()->mapToGlobal(at));
        QApplication::sendEvent(map->viewport(), &help);
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
        form.hide();
    }

    // Every red cell of a real calculation names each proof that fails it, with its utilisation.
    void realFailedCellsNameTheirProofs() {
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        TKioUtilisationMap* map = form.UtilisationMap();
        int red = 0;
        for (int r = 0; r < map->rowCount(); ++r)
            for (int c = 0; c < map->columnCount(); ++c) {
                TKIOResultPosition p;
                if (!map->PositionAt(r, c, p))
                    continue;
                const TKIOResult& result = ResultAt(FDb, p);
                const QString tip = map->item(r, c)->toolTip();
                if (IsResultSuitable(result)) {
                    QVERIFY(tip.startsWith(kio::ui::KioResultText(result) + QStringLiteral(": ") +
                                           Dict("RPass")));
                    continue;
                }
                ++red;
                const TProofTable& proofs = *result.ProofDB;
                for (int n = 0; n < proofs.Count(); ++n) {
                    const TKIOProof& proof = proofs.ProofAt(n);
                    if (!CountsAgainstVerdict(proofs, proofs.KeyAt(n)) || proof.Value2 != 1.0)
                        continue;
                    const QString line = Dict(KeyName(proofs.KeyAt(n)).data()) + QStringLiteral(": ") +
                                         Percent(std::nearbyint(proof.Value1 * 10000) / 100);
                    QVERIFY2(tip.split(QLatin1Char('\n')).contains(line), qPrintable(tip + " / " + line));
                }
            }
        QVERIFY(red > 0); // the case has anchors that are too short or too weak
    }

    // The legend shows each colour the map uses, with its text from the dictionary, and sits between map
    // and tree without overlapping either, at the dialog's size.
    void legendShowsTheMapColours() {
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* legend = form.findChild<TKioUtilisationLegend*>(QStringLiteral("UtilisationLegend"));
        QVERIFY(legend);
        const QImage picture = legend->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        using TShade = TKioUtilisationMap::TShade;
        const struct {
            TShade shade;
            const char* text;
        } expected[] = {{TShade::Green, "UtilisationLegendGreen"},
                        {TShade::Amber, "UtilisationLegendAmber"},
                        {TShade::Red, "UtilisationLegendRed"},
                        {TShade::Red, "UtilisationLegendNotComputable"},
                        {TShade::Missing, "UtilisationMapMissing"}};
        QVERIFY(legend->EntryCount() >= int(std::size(expected)));
        for (int i = 0; i < int(std::size(expected)); ++i) {
            QCOMPARE(legend->EntryText(i), Dict(expected[i].text));
            const QRect swatch = legend->SwatchRect(i);
            QVERIFY(legend->rect().contains(swatch));
            const QPoint inside = (swatch.topLeft() + QPoint(3, 3)) * ratio;
            QCOMPARE(picture.pixelColor(inside), TKioUtilisationMap::Colour(expected[i].shade));
            QVERIFY2(legend->rect().contains(legend->TextRect(i)), expected[i].text);
            for (int j = 0; j < i; ++j)
                QVERIFY(!legend->TextRect(i).intersects(legend->TextRect(j)));
        }
        const QRect onForm(legend->mapTo(&form, QPoint(0, 0)), legend->size());
        for (QWidget* other :
             {static_cast<QWidget*>(form.UtilisationMap()), static_cast<QWidget*>(form.TreeViewResult())}) {
            const QRect r(other->mapTo(&form, QPoint(0, 0)), other->size());
            QVERIFY(!onForm.intersects(r));
        }
        QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
        form.hide();
    }

    // Pictures for a person to look at (KIO_SCREENSHOT_DIR=/some/folder): the dialog with the cursor
    // moved off the pick and the tool tip of a failed cell. On a real display the screen is taken, so the
    // tool tip window shows too; off-screen the dialog alone.
    void renderForLooking() {
        const QString dir = qEnvironmentVariable("KIO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KIO_SCREENSHOT_DIR not set");
        TKioResultForm form;
        form.SetKioModelResultDB(FDb);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TKioUtilisationMap* map = form.UtilisationMap();
        QCOMPARE(QApplication::focusWidget(), map);
        QTest::keyClick(map, Qt::Key_Right);
        QTest::keyClick(map, Qt::Key_Right);
        QTest::keyClick(map, Qt::Key_Down);
        const QString lang = German() ? QStringLiteral("de") : QStringLiteral("en");
        QVERIFY(form.grab().save(dir + QStringLiteral("/keyboard_map_%1.png").arg(lang)));
        for (int c = 0; c < map->columnCount(); ++c) {
            TKIOResultPosition p;
            if (!map->PositionAt(0, c, p) || IsResultSuitable(ResultAt(FDb, p)))
                continue;
            const QPoint at = map->visualItemRect(map->item(0, c)).center();
            QHelpEvent help(QEvent::ToolTip, at, map->viewport()->mapToGlobal(at));
            QApplication::sendEvent(map->viewport(), &help);
            QTest::qWait(300);
            QScreen* screen = form.screen();
            const QPixmap shot = QGuiApplication::platformName() == QLatin1String("offscreen")
                                     ? form.grab()
                                     : screen->grabWindow(0);
            QVERIFY(shot.save(dir + QStringLiteral("/keyboard_tooltip_%1.png").arg(lang)));
            break;
        }
    }

private:
    std::unique_ptr<TKio> FAutomatic;
    TKIOModelResultDB FDb{};
};

QTEST_MAIN(TestResultKeyboard)
#include "test_result_keyboard.moc"
