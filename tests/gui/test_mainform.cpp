// The main window's inputs: validation rules and their messages, the region list, the completeness
// message, the binding to the design case in both directions, enabling, picture tabs and the tab
// order. German locale; message boxes go to a hook.
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "KioExpander.h"
#include "KioMessages.h"
#include "KioStyle.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "Settings.h"
#include "TabHandling.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The window with a settings dialog and a new project; the window is not shown.
struct TFixture : kiotest::TWindowFixture {
    // Runs after the base fixture has set up the form, so a test body starts with a project of one
    // member that is already selected. Tests that need other members replace the project through
    // ShowProject.
    TFixture() { form->NewProject(); }

    QComboBox* Box(const char* name) const { return Get<QComboBox>(name); }
    // Types into the field without giving it the focus, then runs its end-of-edit check.
    void TypeWithoutFocus(const char* name, const QString& text) const {
        // Select, delete and type in three steps: an empty text sends no key at all, so the Delete
        // key alone has to empty the field. The row "empty stays empty" of specialLengthRounding
        // depends on this. The characters go in one by one, so the key filter of the field sees
        // them as it would see a user's typing.
        QLineEdit* e = Edit(name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        // Without focus there is no focus-out event to end the edit. Range checks, rounding,
        // formatting and their messages happen in this call, so a test that leaves it out sees the
        // text as typed.
        TNumEditBinding::Of(e)->RunEndOfEdit();
    }
};

// A design case with every input away from its default.
std::unique_ptr<TKio> FilledCase() {
    // The reference for roundTripOfAFilledCase. A value equal to the default of a new case would
    // prove nothing there, because the fresh case would hold it even if the form never wrote it.
    // Give a newly added input a value away from its default too.
    auto k = std::make_unique<TKio>();
    k->SetModel(5);
    k->SetModelAutomatic(false);
    k->SetModelLengthMethod(TKIOModelLength::INPUT);
    k->SetModelSpecialLength(700);
    k->SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    k->SetModalityAdjustable(true);
    TKIOSpecialAnchor special;
    // Each dimension gets a number of its own, 10 for the first, 11 for the second and so on, so
    // two swapped fields show up when the special anchors are compared.
    for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)
        special.Field(i) = 10 + i;
    k->SetSpecialAnchor(special);
    k->SetH_br(1250);
    k->SetL_br(2400);
    k->SetF(140);
    k->SetL_0(1800);
    k->SetX(-35);
    k->SetE_(20);
    k->SetF_ck(40);
    k->SetF_ck_CeilingTile(35);
    k->SetAnchoringBaseCrackedConcrete(false);
    k->SetH1(220);
    k->SetFixturesSpecialScrews(false);
    k->SetFixturesStainlessSteel(false);
    k->SetBuildingHeight(TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
    k->SetWindZone(TKIOWindZone::WZ_3);
    k->SetRegion(TKIORegion::BALTIC_SEA_COAST);
    // Looked up with the same zone, region and height as the three setters above, because the form
    // derives the pressure from these choices. An unrelated number here could not be expected to
    // survive the round trip.
    k->SetQ_p(TKio::IdentifyQp(TKIOWindZone::WZ_3, TKIORegion::BALTIC_SEA_COAST,
                               TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_18));
    k->SetDetached(false);
    k->SetConservativeAssumptionDetached(false);
    k->SetConservativeAssumptionNotDetached(false);
    k->SetX_w(3.5);
    k->SetH_w(1.25);
    k->SetH_g(12.75);
    k->SetBuilding_h(21.5);
    k->SetBuilding_d(14.25);
    k->SetBuildingArea(u'C');
    k->SetW_p(0.85);
    k->SetW_n(1.15);
    k->SetW_International(true);
    k->SetDelta_T(50);
    k->SetH_1k(1.5);
    k->SetH_2k(0.75);
    k->SetA_1z(-120);
    k->SetA_2z(300);
    k->SetV_1k(2.25);
    k->SetV_2k(0.5);
    k->SetA_1y(45);
    k->SetA_2y(-60);
    // F_ysk is held by the settings dialog while a member is shown, as
    // settingsFollowTheSelectedMember checks, so the round trip passes through that dialog and not
    // just through the window.
    k->SetF_yk(510);
    k->SetF_ysk(440);
    k->SetF_yck(470);
    k->SetF_ywk(215);
    k->SetF_usk(610);
    k->SetF_uck(640);
    k->SetRedf_ybk(205);
    k->SetF_ytk(225);
    k->SetL_l_thrustBearingToFontEdge(60);
    k->SetL_l(30);
    k->SetZLineStandard(false);
    k->SetG_t(0.7);
    k->SetF_t_(1.2);
    // The eight numbers of a list differ from each other, and those of the second are not in
    // ascending order (63 comes before 49), so a shifted or sorted list would not compare equal.
    k->SetLKio({46, 51, 56, 61, 71, 72, 81, 82});
    k->SetLws({30, 34, 36, 46, 48, 63, 49, 47});
    return k;
}

} // namespace

// The test slots build their own TFixture, so window, settings and collected messages start fresh
// in each test. Locale, dictionary and style belong to the whole process and are set once in
// initTestCase; a test that switches the language has to switch back to German, or later tests
// compare with the wrong texts. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. The default locale comes first since it
    // applies to QLocale objects created afterwards: the tests type and expect a decimal comma, as
    // in "0,5".
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        kio::ui::ApplyKioStyle(*qApp);
    }

    void startsWithOneMemberAndTheRuntimeControls();
    void emptyFormMessage();
    void completeFormReadsTheCase();
    void wallMessages_data();
    void wallMessages();
    void lengthChangeChecksTheAnchorDistance();
    void keyFilterOfMillimetreField();
    void specialLengthRounding_data();
    void specialLengthRounding();
    void regionListPerZoneAndHeight();
    void windPressureFromTheTable();
    void roundTripOfAFilledCase();
    void emptiedFieldKeepsTheStoredValue();
    void everyEditReachesTheCase();
    void modalityOfTheNextMember();
    void specialAnchorWhileLocked();
    void nonStandardSizeItemFollowsTheLock();
    void enablingRules();
    void pictureTabsFollowTheField();
    void tabOrder();
    void dropAcceptsOneProjectFile();
    void languageSwitchRenamesDefaults();
    void settingsFollowTheSelectedMember();
    void expanderStateFromTheSettings();
    void textsAreNotClipped_data();
    void textsAreNotClipped();
};

// Pins the state that the other tests take for granted: German texts, the new case's default
// values, direct wind input and an empty region list.
void TestMainForm::startsWithOneMemberAndTheRuntimeControls() {
    TFixture f;
    QVERIFY(f.form->Project());
    QCOMPARE(f.form->Project()->Count(), 1);
    QCOMPARE(f.form->SelectedComponentIndex(), 0);
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->count(), 1);
    QCOMPARE(f.Edit("EditSelectedProjectComponentPosition")->text(), QStringLiteral("Position 1"));
    QCOMPARE(f.Get<QLabel>("LblResult")->text(), QStringLiteral("Noch nicht berechnet!"));
    // Small enough for 1366 × 768 and 1920 × 1080 at 150 % with title and task bar.
    QVERIFY(f.form->minimumSize() == QSize(960, 600));
    // The guided wind switch exists but is hidden and unchecked; direct input is checked.
    auto* germany = f.Get<QCheckBox>("ChBoxWindInGermanyValues");
    // isHidden asks whether the widget itself was hidden. The window is not shown in this test, so
    // isVisible would be false for every widget and prove nothing.
    QVERIFY(germany->isHidden());
    QVERIFY(!germany->isChecked());
    auto* tabs = f.Get<QTabWidget>("TabControlPSMWorkload");
    QVERIFY(!tabs->isTabVisible(tabs->indexOf(f.Get("TabItemWorkloadWind"))));
    QCOMPARE(tabs->currentWidget(), f.Get("TabItemWindIN"));
    // The loop passes the name to QVERIFY2 so that a failure tells which of the four buttons was
    // not checked.
    for (const char* name : {"RadioBtAnchorModalityNotAdjustable", "RadioBtFixturesSpecialScrew",
                             "RadioBtFixturesStainlessSteel", "RadioBtWorkloadDetached"})
        QVERIFY2(f.Get<QRadioButton>(name)->isChecked(), name);
    // With no wind zone chosen the list holds just its first entry, the prompt, and there is
    // nothing to select, hence the disabled box.
    QCOMPARE(f.Box("CBoxWorkloadWindRegion")->count(), 1);
    QVERIFY(!f.Box("CBoxWorkloadWindRegion")->isEnabled());
    // The default case is shown: slab thickness and temperature difference.
    QCOMPARE(f.Edit("EditCeilingWallConcreteThickness")->text(), QStringLiteral("160"));
    QCOMPARE(f.Edit("EditWorkloadTemperatureDifference")->text(), QStringLiteral("70"));
}

// Checks the whole message at once: which inputs count as missing, their order and their grouping
// under headings.
void TestMainForm::emptyFormMessage() {
    TFixture f;
    // The prefixes leave out EditCeilingWallConcreteThickness, which keeps its 160; that is why
    // the slab is neither listed nor marked below. The loop also empties fields such as
    // EditWorkloadDistanceShadingWall that are disabled in a new case, and the message must not
    // ask for those.
    for (QLineEdit* e : f.form->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("EditWall")) ||
            e->objectName().startsWith(QLatin1String("EditWorkload")) ||
            e->objectName().startsWith(QLatin1String("EditWind")))
            e->clear();
    QVERIFY(!f.form->CheckFormComplete(true));
    QCOMPARE(f.messages.size(), 1);
    // The line break in these messages is "\n\r", in this order, and a doubled one separates the
    // groups. The comparison is exact, so a changed order of the checks fails here as well as a
    // changed word. "Ausführung" is listed because the version box still stands on its first
    // entry.
    const QString expected = QStringLiteral(
        "Es fehlen noch Werte zur Berechnung:"
        "\n\r\n\rBrüstungsanker:\n\r- Ausführung"
        "\n\r\n\rFassadenplatte:\n\r- Höhe\n\r- Länge\n\r- Dicke\n\r- Ankerabstand\n\r- Ausmittigkeit"
        "\n\r- Abstand zur Deckenplatte"
        "\n\r\n\rEinwirkungen - Wind:\n\r- Windsog\n\r- Winddruck"
        "\n\r\n\rEinwirkungen - Temperatur:\n\r- Temperaturdifferenz"
        "\n\r\n\rEinwirkungen - Nutzlasten:\n\r- Horizontale Linienlast\n\r- Abstand zur Oberkante"
        "\n\r- Vertikale Linienlast\n\r- Abstand zur Mittelachse");
    QCOMPARE(f.messages.front(), expected);
    QVERIFY(kio::ui::IsMarkedMissing(f.Get<QLabel>("LblWallHeight")));
    QVERIFY(kio::ui::IsMarkedMissing(f.Get<QLabel>("LblWindInternationalP")));
    QVERIFY(!kio::ui::IsMarkedMissing(f.Get<QLabel>("LblCeilingWallConcreteThickness")));

    // Takes back the marks that the failed check left on the labels, without running the check
    // again and without needing the fields to be filled.
    f.form->ResetMissingMarks();
    QVERIFY(!kio::ui::IsMarkedMissing(f.Get<QLabel>("LblWallHeight")));
    // The direct-wind labels keep their mark until the next test.
    QVERIFY(kio::ui::IsMarkedMissing(f.Get<QLabel>("LblWindInternationalP")));

    // Without a message nothing is shown.
    QVERIFY(!f.form->CheckFormComplete(false));
    // The count is still the 1 from the first check: the second one returned its result without a
    // message.
    QCOMPARE(f.messages.size(), 1);
}

// Fills just the inputs that a new project lacks, then takes values away again to see the check
// fail for the special anchor.
void TestMainForm::completeFormReadsTheCase() {
    TFixture f;
    f.Box("CBoxAnchorVersion")->setCurrentIndex(1);
    f.TypeWithoutFocus("EditWallHeight", "1200");
    // The length has to be typed before the anchor distance, because it sets the upper limit for
    // it: 2000 - 200 = 1800, so the 1400 below is accepted without a message.
    f.TypeWithoutFocus("EditWallLength", "2000");
    f.TypeWithoutFocus("EditWallWeight", "120");
    f.TypeWithoutFocus("EditWallGap", "1400");
    // Zero is a valid eccentricity and counts as filled in; a check that took 0 for "missing"
    // would fail here.
    f.TypeWithoutFocus("EditWallMiddleX", "0");
    f.TypeWithoutFocus("EditWallGapE", "20");
    f.TypeWithoutFocus("EditWindP", "0,5");
    f.TypeWithoutFocus("EditWindN", "0,6");
    QVERIFY(f.form->CheckFormComplete(true));
    QVERIFY(f.messages.isEmpty());
    // The values must have reached the design case too, not just the fields: 1400 and 0.6 are read
    // back from the case, the latter typed with a comma.
    QVERIFY(f.Kio().IsSetAllUserInput());
    QCOMPARE(f.Kio().GetL_0(), 1400.0);
    QCOMPARE(f.Kio().GetW_n(), 0.6);
    QVERIFY(f.Kio().GetW_International());
    // The special anchor needs its 34 dimensions and its length.
    f.SetUnlocked(true);
    f.Box("CBoxAnchorSize")->setCurrentIndex(TMainForm::NonStandardSizeItem);
    // One emptied dimension is enough to report the profile. The message names the group once,
    // while the mark goes to the label of the emptied field alone: LblAnchorB2 is marked and
    // LblAnchorB is not.
    f.Edit("EditAnchorB2")->clear();
    f.Edit("EditAnchorSpecialLength")->clear();
    QVERIFY(!f.form->CheckFormComplete(true));
    QVERIFY(f.messages.back().contains(QStringLiteral("\n\r- Sonderprofil\n\r- Sonderlänge")));
    QVERIFY(kio::ui::IsMarkedMissing(f.Get<QLabel>("LblAnchorB2")));
    QVERIFY(!kio::ui::IsMarkedMissing(f.Get<QLabel>("LblAnchorB")));
}

// An empty messageKey stands for "no message expected"; otherwise it is the dictionary key of the
// one message. The column "after" holds the field's text once the edit has ended, so a refused
// value is followed by the limit it was replaced with.
void TestMainForm::wallMessages_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("messageKey");
    QTest::addColumn<QString>("after");
    QTest::newRow("height below 200") << "EditWallHeight"
                                      << "150"
                                      << "ErrorWallHeight"
                                      << "200";
    // The limit itself is allowed: 200 stays and gives no message. The zero row for gap e below
    // does the same for its lower limit.
    QTest::newRow("height 200") << "EditWallHeight"
                                << "200"
                                << ""
                                << "200";
    QTest::newRow("length below 400") << "EditWallLength"
                                      << "350"
                                      << "ErrorWallLength"
                                      << "400";
    QTest::newRow("thickness below 100") << "EditWallWeight"
                                         << "99"
                                         << "ErrorWallWeight"
                                         << "100";
    QTest::newRow("gap e negative") << "EditWallGapE"
                                    << "-5"
                                    << "ErrorWallGapE"
                                    << "0";
    QTest::newRow("gap e zero") << "EditWallGapE"
                                << "0"
                                << ""
                                << "0";
    QTest::newRow("distance below 200") << "EditWallGap"
                                        << "150"
                                        << "ErrorWallGap"
                                        << "200";
    // The upper limit depends on the panel length, which wallMessages sets to 1000: 1000 - 200 =
    // 800. So 900 is reported and becomes 800, while 800 in the next row passes.
    QTest::newRow("distance beyond the edge distance") << "EditWallGap"
                                                       << "900"
                                                       << "ErrorBorderWallGap"
                                                       << "800";
    QTest::newRow("distance at the edge distance") << "EditWallGap"
                                                   << "800"
                                                   << ""
                                                   << "800";
    // The eccentricity may point to either side of the axis, so its sign is kept, unlike that of
    // gap e above, where -5 becomes 0.
    QTest::newRow("eccentricity negative") << "EditWallMiddleX"
                                           << "-40"
                                           << ""
                                           << "-40";
}

void TestMainForm::wallMessages() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, messageKey);
    QFETCH(QString, after);
    TFixture f;
    // The rows for the anchor distance need a known length for their upper limit. The row for the
    // length itself types over this value.
    f.TypeWithoutFocus("EditWallLength", "1000");
    // Drops whatever the preparation reported, so that the count below covers the tested edit
    // alone.
    f.messages.clear();
    f.TypeWithoutFocus(field.toLatin1().constData(), typed);
    if (messageKey.isEmpty()) {
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
    } else {
        // The count is compared before front() is called: a failing QCOMPARE leaves the function,
        // so an empty list is not accessed.
        QCOMPARE(f.messages.size(), 1);
        // The expected text comes from the dictionary by its key, so rewording a message does not
        // break this test, whereas mixing up two messages does.
        QCOMPARE(f.messages.front(),
                 QString::fromStdString(kio::Language().PrintL(messageKey.toStdString())));
    }
    QCOMPARE(f.Edit(field.toLatin1().constData())->text(), after);
}

// Editing one field can invalidate another: the distance is checked again when the length changes,
// although nobody touched the distance field.
void TestMainForm::lengthChangeChecksTheAnchorDistance() {
    TFixture f;
    f.TypeWithoutFocus("EditWallLength", "2000");
    f.TypeWithoutFocus("EditWallGap", "1500");
    f.messages.clear();
    // The shorter panel lowers the limit from 1800 to 1200 - 200 = 1000, so the 1500 typed before
    // no longer fits. One message appears, and both the field and the case get 1000.
    f.TypeWithoutFocus("EditWallLength", "1200");
    QCOMPARE(f.messages, QStringList{QString::fromStdString(kio::Language().PrintL("ErrorBorderWallGap"))});
    QCOMPARE(f.Edit("EditWallGap")->text(), QStringLiteral("1000"));
    QCOMPARE(f.Kio().GetL_0(), 1000.0);
    // Without a panel length the distance only keeps its minimum.
    f.messages.clear();
    // With an empty length there is no upper limit to derive, so 5000 has to stay. Treating the
    // empty field as 0 would push the distance down instead.
    f.Edit("EditWallLength")->clear();
    f.TypeWithoutFocus("EditWallGap", "5000");
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.Edit("EditWallGap")->text(), QStringLiteral("5000"));
}

void TestMainForm::keyFilterOfMillimetreField() {
    TFixture f;
    QLineEdit* e = f.Edit("EditWallHeight");
    e->clear();
    // The comma is refused and the digit after it too: never 127.
    QTest::keyClicks(e, QStringLiteral("12,7"));
    QCOMPARE(e->text(), QStringLiteral("12"));
    // The building height can only take keys while it is enabled. That needs both steps: choosing
    // "not detached" enables its panel, and unchecking the box for unknown values enables the
    // fields inside.
    f.Get<QRadioButton>("RadioBtWorkloadNotDetached")->click();
    f.Get<QCheckBox>("ChBoxWorkloadNotDetachedUnknownValues")->setChecked(false);
    QLineEdit* m = f.Edit("EditWorkloadBuildingHeight");
    m->clear();
    QTest::keyClicks(m, QStringLiteral("12,5"));
    // Ending the edit brings the text to the two decimals of this field: "12,5" becomes "12,50",
    // and 0 below becomes "0,00".
    TNumEditBinding::Of(m)->RunEndOfEdit();
    QCOMPARE(m->text(), QStringLiteral("12,50"));
    f.TypeWithoutFocus("EditWorkloadBuildingHeight", "0");
    QCOMPARE(m->text(), QStringLiteral("0,00"));
    // A slab 0 mm thick is no value to be mended into 1 mm: it stays and the core reports it.
    f.TypeWithoutFocus("EditCeilingWallConcreteThickness", "0");
    QCOMPARE(f.Edit("EditCeilingWallConcreteThickness")->text(), QStringLiteral("0"));
    // A minus sign has to be accepted as the start of a negative number, but on its own it is no
    // number. Ending the edit empties the field instead of turning it into 0.
    f.TypeWithoutFocus("EditWorkloadA1z", "-");
    QCOMPARE(f.Edit("EditWorkloadA1z")->text(), QString());
}

// Rounding looks at the last two digits: in these rows 20 goes down to the full hundred, 25 to 75
// becomes 50, and 76 or 80 goes up to the next hundred. The result is then held between 400 and
// the maximum, which is 950 while locked and 3000 while unlocked. So 1234 gives 1250 when unlocked
// but 950 when locked.
void TestMainForm::specialLengthRounding_data() {
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("34 rounds to 50") << false << "1234"
                                     << "950";
    QTest::newRow("unlocked 1234") << true << "1234"
                                   << "1250";
    QTest::newRow("unlocked 1220") << true << "1220"
                                   << "1200";
    QTest::newRow("unlocked 1280") << true << "1280"
                                   << "1300";
    QTest::newRow("unlocked 1225") << true << "1225"
                                   << "1250";
    // The two midpoints go different ways: 1225 goes up to 1250 and 1275 goes down to 1250. Plain
    // rounding to multiples of 50 would make 1300 of the latter, as 1275 / 50 = 25.5 rounds to 26.
    QTest::newRow("unlocked 1275") << true << "1275"
                                   << "1250";
    QTest::newRow("unlocked 1276") << true << "1276"
                                   << "1300";
    QTest::newRow("980 to 1000, locked maximum") << false << "980"
                                                 << "950";
    QTest::newRow("1980 unlocked") << true << "1980"
                                   << "2000";
    // 3480 lies beyond 3000 with or without rounding to 3500, so the unlocked maximum is the
    // result either way.
    QTest::newRow("above the unlocked maximum") << true << "3480"
                                                << "3000";
    QTest::newRow("two digits to the minimum") << false << "95"
                                               << "400";
    QTest::newRow("620 locked") << false << "620"
                                << "600";
    QTest::newRow("empty stays empty") << false << ""
                                       << "";
}

void TestMainForm::specialLengthRounding() {
    QFETCH(bool, unlocked);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    TFixture f;
    // The lock decides which maximum applies, so it is set before the text is typed and checked.
    f.SetUnlocked(unlocked);
    // Entry 1 of the length box switches to a typed length and opens the panel with the field; see
    // the end of enablingRules.
    f.Box("CBoxAnchorLength")->setCurrentIndex(1);
    f.TypeWithoutFocus("EditAnchorSpecialLength", typed);
    QCOMPARE(f.Edit("EditAnchorSpecialLength")->text(), after);
    // The empty row has no number to compare with, so it checks the field text only. In the other
    // rows the case must hold the corrected length, not the typed one.
    if (!after.isEmpty()) {
        QCOMPARE(f.Kio().GetModelLengthMethod(), TKIOModelLength::INPUT);
        QCOMPARE(f.Kio().GetModelSpecialLength(), after.toDouble());
    }
}

// Compares the list by the ids stored with the entries, since the position of a region changes
// with zone and height. Id 0 is the prompt in front of the regions.
void TestMainForm::regionListPerZoneAndHeight() {
    TFixture f;
    QComboBox* height = f.Box("CBoxWorkloadWindBuildingHeight");
    QComboBox* zone = f.Box("CBoxWorkloadWindZone");
    QComboBox* region = f.Box("CBoxWorkloadWindRegion");
    // Reads the box afresh at each call, because every change of height or zone may have refilled
    // it.
    auto ids = [region] {
        QList<int> out;
        for (int i = 0; i < region->count(); ++i)
            out << region->itemData(i, TKioIDListBoxItem::IdRole).toInt();
        return out;
    };
    height->setCurrentIndex(1);
    zone->setCurrentIndex(4);
    QVERIFY(region->isEnabled());
    // The full list: zone 4 with the lowest height offers all five regions. The next height loses
    // id 4, the islands; zones 2 and 3 lose id 3 as well, and zone 1 keeps just id 5.
    QCOMPARE(ids(), (QList<int>{0, 5, 4, 3, 2, 1}));
    // The blank at the end belongs to the displayed text and is compared too.
    QCOMPARE(region->itemText(2), QStringLiteral("Nordsee Inseln "));
    height->setCurrentIndex(2);
    QCOMPARE(ids(), (QList<int>{0, 5, 3, 2, 1}));
    zone->setCurrentIndex(2);
    QCOMPARE(ids(), (QList<int>{0, 5, 2, 1}));
    zone->setCurrentIndex(3);
    QCOMPARE(ids(), (QList<int>{0, 5, 2, 1}));
    zone->setCurrentIndex(1);
    QCOMPARE(ids(), (QList<int>{0, 5}));
    // Without a zone only the prompt remains, and the box is disabled together with its label.
    zone->setCurrentIndex(0);
    QCOMPARE(ids(), (QList<int>{0}));
    QVERIFY(!region->isEnabled());
    QVERIFY(!f.Get<QLabel>("LblWorkloadWindRegion")->isEnabled());
}

// The pressure needs height, zone and region together; as soon as one of them is back on its
// prompt, the field has to be empty rather than show the last value.
void TestMainForm::windPressureFromTheTable() {
    TFixture f;
    QComboBox* height = f.Box("CBoxWorkloadWindBuildingHeight");
    QComboBox* zone = f.Box("CBoxWorkloadWindZone");
    QComboBox* region = f.Box("CBoxWorkloadWindRegion");
    QLineEdit* qp = f.Edit("EditWorkloadWindPressure");
    height->setCurrentIndex(1);
    zone->setCurrentIndex(4);
    // The entry is searched by id instead of a fixed index, as the list has just been rebuilt for
    // this zone and height.
    region->setCurrentIndex(
        TKioIDListBoxItem::IndexOfID(region, static_cast<int>(TKIORegion::NORTH_SEA_ISLAND)));
    QCOMPARE(qp->text(), QStringLiteral("1,4"));
    QCOMPARE(f.Kio().GetQ_p(), 1.4);
    // WZ 1 after WZ 4: the region is reset and the pressure emptied.
    zone->setCurrentIndex(1);
    QCOMPARE(region->currentIndex(), 0);
    QCOMPARE(qp->text(), QString());
    // After the reset the region has to be chosen again. In zone 1 entry 1 is the single region
    // left, and it gives 0,5.
    region->setCurrentIndex(1);
    QCOMPARE(qp->text(), QStringLiteral("0,5"));
    height->setCurrentIndex(0);
    QCOMPARE(qp->text(), QString());
}

// Shows a filled case in the form and reads the form into an empty one. An input that is bound in
// one direction only, or to the wrong getter, differs at the end.
void TestMainForm::roundTripOfAFilledCase() {
    TFixture f;
    f.SetUnlocked(true);
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Test");
    auto member = std::make_unique<TKioComponent>(FilledCase(), "Pos 1", "Wand", 2);
    project->AddKioComponent(member);
    f.form->ShowProject(std::move(project));
    // Sets the texts again while the form is filled. Combo boxes get new entries here, and neither
    // the selections nor the typed values may be lost by it.
    f.form->ApplyLanguage();
    QCOMPARE(f.Box("CBoxAnchorSize")->currentIndex(), 5);
    QCOMPARE(f.Edit("EditWorkloadWindPressure")->text(), QStringLiteral("1,2"));
    QCOMPARE(f.Edit("EditWorkloadBuildingDepth")->text(), QStringLiteral("14,25"));
    QCOMPARE(f.Edit("EditWallMiddleX")->text(), QStringLiteral("-35"));

    // Every input comes back into a new case.
    TKioComponent& c = f.form->Project()->Component(0);
    // SetKio hands back the case it replaces, which becomes the expected one. The member now holds
    // a fresh case with default values, so whatever matches afterwards was written by
    // ReadDesignCase. Comparing without this exchange would compare the case with itself.
    std::unique_ptr<TKio> expected = c.SetKio(std::make_unique<TKio>());
    f.form->ReadDesignCase();
    const TKio& k = c.GetKio();
    const TKio& e = *expected;
// A macro rather than a helper function: a failing QCOMPARE returns from the test itself and names
// the getter. For floating point values QCOMPARE allows a tiny relative difference, so the way
// through text and back need not be exact to the last bit.
#define SAME(getter) QCOMPARE(k.getter(), e.getter())
    SAME(GetModel);
    SAME(GetModelAutomatic);
    SAME(GetModelLengthMethod);
    SAME(GetModelSpecialLength);
    SAME(GetAnchorVersion);
    SAME(GetModalityAdjustable);
    QVERIFY(k.GetSpecialAnchor() == e.GetSpecialAnchor());
    SAME(GetH_br);
    SAME(GetL_br);
    SAME(GetF);
    SAME(GetL_0);
    SAME(GetX);
    SAME(GetE_);
    SAME(GetF_ck);
    SAME(GetF_ck_CeilingTile);
    SAME(GetAnchoringBaseCrackedConcrete);
    SAME(GetH1);
    SAME(GetFixturesSpecialScrews);
    SAME(GetFixturesStainlessSteel);
    SAME(GetBuildingHeight);
    SAME(GetWindZone);
    SAME(GetRegion);
    SAME(GetQ_p);
    SAME(GetDetached);
    SAME(GetConservativeAssumptionDetached);
    SAME(GetConservativeAssumptionNotDetached);
    SAME(GetX_w);
    SAME(GetH_w);
    SAME(GetH_g);
    SAME(GetBuilding_h);
    SAME(GetBuilding_d);
    SAME(GetBuildingArea);
    SAME(GetW_p);
    SAME(GetW_n);
    SAME(GetW_International);
    SAME(GetDelta_T);
    SAME(GetH_1k);
    SAME(GetH_2k);
    SAME(GetA_1z);
    SAME(GetA_2z);
    SAME(GetV_1k);
    SAME(GetV_2k);
    SAME(GetA_1y);
    SAME(GetA_2y);
    SAME(GetF_yk);
    SAME(GetF_ysk);
    SAME(GetF_yck);
    SAME(GetF_ywk);
    SAME(GetF_usk);
    SAME(GetF_uck);
    SAME(GetRedf_ybk);
    SAME(GetF_ytk);
    SAME(GetL_l_thrustBearingToFontEdge);
    SAME(GetL_l);
    SAME(GetZLineStandard);
    SAME(GetG_t);
    SAME(GetF_t_);
    // The lists are compared as a whole, so a failure here does not tell which entry differs.
    QVERIFY(k.GetLKio() == e.GetLKio());
    QVERIFY(k.GetLws() == e.GetLws());
#undef SAME
}

void TestMainForm::emptiedFieldKeepsTheStoredValue() {
    TFixture f;
    f.TypeWithoutFocus("EditWallWeight", "160");
    QCOMPARE(f.Kio().GetF(), 160.0);
    f.Edit("EditWallWeight")->clear();
    // An empty field is skipped when the form is read, so the case keeps 160 instead of getting 0.
    // Whether an input is missing must therefore be asked of the form, through CheckFormComplete,
    // and not of the case.
    f.form->ReadDesignCase();
    QCOMPARE(f.Kio().GetF(), 160.0);
}

void TestMainForm::everyEditReachesTheCase() {
    TFixture f;
    // Typing alone writes the case (read limits apply: a thickness below 100 is stored as 100).
    QLineEdit* e = f.Edit("EditWallWeight");
    e->clear();
    // No end-of-edit check runs here. The single digit is stored at once, raised to the limit of
    // 100, so that the case stays valid in the middle of typing "80" or "180".
    QTest::keyClicks(e, QStringLiteral("8"));
    QCOMPARE(f.Kio().GetF(), 100.0);
    QVERIFY(f.form->IsChangeForSave());
    f.Box("CBoxCeilingWallAnchoringBase")->setCurrentIndex(1);
    QVERIFY(!f.Kio().GetAnchoringBaseCrackedConcrete());
    // Checking this button unchecks the special screw button of the same group, and the case has
    // to follow although no click took place.
    f.Get<QRadioButton>("RadioBtFixturesDowel")->setChecked(true);
    QVERIFY(!f.Kio().GetFixturesSpecialScrews());
}

// Two members with different modality: switching between them must show the state of the new
// member and must not write the state of the old one into it.
void TestMainForm::modalityOfTheNextMember() {
    TFixture f;
    auto project = std::make_unique<TKioProject>();
    auto adjustable = std::make_unique<TKio>();
    adjustable->SetModalityAdjustable(true);
    auto first = std::make_unique<TKioComponent>(std::move(adjustable), "A", "a", 1);
    // A default case is not adjustable, the opposite of the first member. The quantity 3 tells the
    // members apart in the check below.
    auto second = std::make_unique<TKioComponent>(std::make_unique<TKio>(), "B", "b", 3);
    project->AddKioComponent(first);
    project->AddKioComponent(second);
    f.form->ShowProject(std::move(project));
    // ShowProject selects the last member, so the first one has to be selected explicitly before
    // its button state can be checked.
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    f.form->SelectComponent(0);
    QVERIFY(f.Get<QRadioButton>("RadioBtAnchorModalityAdjustable")->isChecked());
    f.form->SelectComponent(1);
    QVERIFY(f.Get<QRadioButton>("RadioBtAnchorModalityNotAdjustable")->isChecked());
    QVERIFY(!f.Get<QRadioButton>("RadioBtAnchorModalityAdjustable")->isChecked());
    QCOMPARE(f.Edit("EditSelectedProjectComponentQuantity")->text(), QStringLiteral("3"));
    // The first member kept its modality while the second was shown.
    QVERIFY(f.form->Project()->Component(0).GetKio().GetModalityAdjustable());
}

// A stored case may use the special anchor, model 9, while the size box lacks the item for it
// because the dialog is locked.
void TestMainForm::specialAnchorWhileLocked() {
    TFixture f;
    auto project = std::make_unique<TKioProject>();
    auto special = std::make_unique<TKio>(9);
    special->SetModelAutomatic(false);
    auto member = std::make_unique<TKioComponent>(std::move(special), "SK", "s", 1);
    project->AddKioComponent(member);
    f.form->ShowProject(std::move(project));
    // The selection falls back to the first entry instead of pointing behind the end: the locked
    // box has 9 entries, with indexes 0 to 8.
    QCOMPARE(f.Box("CBoxAnchorSize")->currentIndex(), 0);
    QCOMPARE(f.Box("CBoxAnchorSize")->count(), 9);
    QVERIFY(f.Get("PanelAnchorSpecialSize")->isHidden());
}

void TestMainForm::nonStandardSizeItemFollowsTheLock() {
    TFixture f;
    QComboBox* size = f.Box("CBoxAnchorSize");
    f.SetUnlocked(true);
    QCOMPARE(size->count(), 10);
    QCOMPARE(size->itemText(9), QStringLiteral("nicht-standard"));
    // The index of the added item equals the model number 9 that ends up in the case. The item
    // opens both panels, as a special anchor needs its own dimensions and its own length.
    size->setCurrentIndex(9);
    QVERIFY(!f.Get("PanelAnchorSpecialSize")->isHidden());
    QVERIFY(!f.Get("PanelAnchorSpecialLength")->isHidden());
    QCOMPARE(f.Kio().GetModel(), 9);
    // Locking again while the item is selected removes the selected entry. The box must then go to
    // entry 0 and the case back to automatic choice; otherwise the case would keep a model that
    // the box no longer offers.
    f.SetUnlocked(false);
    QCOMPARE(size->count(), 9);
    QCOMPARE(size->currentIndex(), 0);
    QVERIFY(f.Get("PanelAnchorSpecialSize")->isHidden());
    QVERIFY(f.Kio().GetModelAutomatic());
}

// Follows the switches that enable, hide or exclude other inputs, and checks that the case changes
// together with what is shown.
void TestMainForm::enablingRules() {
    TFixture f;
    auto* unknown = f.Get<QCheckBox>("ChBoxWorkloadDetachedUnknownValues");
    QVERIFY(!f.Edit("EditWorkloadDistanceShadingWall")->isEnabled());
    // The box for unknown values starts checked, which keeps the exact inputs disabled. Unchecking
    // it enables the fields with their labels and units, and takes the conservative assumption out
    // of the case.
    unknown->setChecked(false);
    QVERIFY(f.Edit("EditWorkloadDistanceShadingWall")->isEnabled());
    QVERIFY(f.Get<QLabel>("LblWorkloadHeightAboveGround")->isEnabled());
    QVERIFY(f.Get<QLabel>("EditWorkloadHeightAboveGroundUnit")->isEnabled());
    QVERIFY(!f.Kio().GetConservativeAssumptionDetached());

    QVERIFY(f.Get("GroupBoxWorkloadDetached")->isEnabled());
    QVERIFY(!f.Get("PanelNotDetached")->isEnabled());
    // Detached and not detached exclude each other: one half of the tab is disabled when the other
    // is enabled, and the case follows the choice.
    f.Get<QRadioButton>("RadioBtWorkloadNotDetached")->click();
    QVERIFY(!f.Get("GroupBoxWorkloadDetached")->isEnabled());
    QVERIFY(f.Get("PanelNotDetached")->isEnabled());
    QVERIFY(!f.Kio().GetDetached());
    f.Get<QCheckBox>("ChBoxWorkloadNotDetachedUnknownValues")->setChecked(false);
    QVERIFY(f.Box("CBoxWorkloadBuildingArea")->isEnabled());

    // The guided wind path, switched on by the program only.
    auto* tabs = f.Get<QTabWidget>("TabControlPSMWorkload");
    // The two wind switches exclude each other. Checking one unchecks the other, brings its own
    // tab to the front and sets the flag for direct input in the case; the steps below go there
    // and back.
    f.Get<QCheckBox>("ChBoxWindInGermanyValues")->setChecked(true);
    QCOMPARE(tabs->currentWidget(), f.Get("TabItemWorkloadWind"));
    QVERIFY(!tabs->isTabVisible(tabs->indexOf(f.Get("TabItemWindIN"))));
    QVERIFY(!f.Get<QCheckBox>("ChBoxWindInternationalValues")->isChecked());
    QVERIFY(!f.Kio().GetW_International());
    f.Get<QCheckBox>("ChBoxWindInternationalValues")->setChecked(true);
    QCOMPARE(tabs->currentWidget(), f.Get("TabItemWindIN"));
    QVERIFY(!f.Get<QCheckBox>("ChBoxWindInGermanyValues")->isChecked());
    QVERIFY(f.Kio().GetW_International());

    f.Box("CBoxAnchorLength")->setCurrentIndex(1);
    QVERIFY(!f.Get("PanelAnchorSpecialLength")->isHidden());
    f.Box("CBoxAnchorLength")->setCurrentIndex(0);
    QVERIFY(f.Get("PanelAnchorSpecialLength")->isHidden());
}

// The picture follows the focus, so this test needs a window that is really shown.
void TestMainForm::pictureTabsFollowTheField() {
    TFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto* tabs = f.Get<QTabWidget>("TabControlDrawArea");
    // Looks the page up by name at each call, so the checks do not depend on the order of the
    // tabs.
    auto visible = [&](const char* name) { return tabs->isTabVisible(tabs->indexOf(f.Get(name))); };
    QCOMPARE(f.form->ViewVersion(), QStringLiteral("N"));
    QCOMPARE(f.form->ViewKind(), QStringLiteral("G"));
    QVERIFY(visible("TabSideViewNormalGeo") && visible("TabPlanViewGeo"));
    QVERIFY(!visible("TabSideViewAtticaGeo") && !visible("TabPlanViewLoads"));

    // The length is a dimension of the plan view and the height one of the side view, so moving
    // the focus between them changes the page without changing the set of visible pages.
    f.Edit("EditWallLength")->setFocus();
    QCOMPARE(tabs->currentWidget(), f.Get("TabPlanViewGeo"));
    f.Edit("EditWallHeight")->setFocus();
    QCOMPARE(tabs->currentWidget(), f.Get("TabSideViewNormalGeo"));

    // A different version swaps the side view. As the side view was in front, its replacement has
    // to come to the front.
    f.Box("CBoxAnchorVersion")->setCurrentIndex(2);
    QCOMPARE(tabs->currentWidget(), f.Get("TabSideViewAtticaGeo"));
    // A load field changes the kind from "G" to "L", and the version chosen before still counts:
    // the Attica page with loads is shown and the normal one stays hidden.
    f.Edit("EditWorkloadQh1k")->setFocus();
    QCOMPARE(f.form->ViewKind(), QStringLiteral("L"));
    QCOMPARE(tabs->currentWidget(), f.Get("TabSideViewAtticaLoads"));
    QVERIFY(visible("TabPlanViewLoads"));
    QVERIFY(!visible("TabSideViewNormalLoads"));
}

void TestMainForm::tabOrder() {
    TFixture f;
    f.form->show();
    f.form->activateWindow();
    // A widget has the keyboard focus only in the active window, so without this wait the hasFocus
    // checks below could fail at random.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // Pins a few numbers, since moving through the form goes by them and not by the order in which
    // the widgets were created.
    QCOMPARE(kio::ui::TabNumber(f.Get("CBoxWallParapetConcreteQuality")), 57);
    QCOMPARE(kio::ui::TabNumber(f.Get("EditAnchorD_J")), 44);
    QCOMPARE(kio::ui::TabNumber(f.Get("EditAnchorL_ws")), 0);

    // Tab and Enter move by number.
    f.Edit("EditWallGapE")->setFocus();
    QTest::keyClick(f.Edit("EditWallGapE"), Qt::Key_Tab);
    QVERIFY(f.Box("CBoxWallParapetConcreteQuality")->hasFocus());
    f.Edit("EditWallHeight")->setFocus();
    QTest::keyClick(f.Edit("EditWallHeight"), Qt::Key_Return);
    QVERIFY(f.Edit("EditWallLength")->hasFocus());

    // The guided wind tab is hidden: from the direct wind fields on to the temperature tab.
    f.Edit("EditWindN")->setFocus();
    QTest::keyClick(f.Edit("EditWindN"), Qt::Key_Tab);
    auto* tabs = f.Get<QTabWidget>("TabControlPSMWorkload");
    QCOMPARE(tabs->currentWidget(), f.Get("TabItemWorkloadTemperature"));
    // Calls the step directly, going on from number 90, without a widget to start from. It has to
    // land on the temperature field of the tab that the key press above has just opened.
    f.form->DoTabHandlingXE(nullptr, 90, TMainForm::MaxTabOrder);
    QVERIFY(f.Edit("EditWorkloadTemperatureDifference")->hasFocus());

    // The special-size fields are hidden and skipped.
    f.Box("CBoxAnchorSize")->setFocus();
    QTest::keyClick(f.Box("CBoxAnchorSize"), Qt::Key_Tab);
    QVERIFY(f.Box("CBoxAnchorLength")->hasFocus());

    // From the last number the round starts above 1: the project panel.
    f.form->DoTabHandlingXE(nullptr, TMainForm::MaxTabOrder, TMainForm::MaxTabOrder);
    QVERIFY(f.Get<TExpander>("ExpanderPSMProject")->Header()->hasFocus());
}

// The decision rests on the file name alone: the paths used here are not created by the test.
void TestMainForm::dropAcceptsOneProjectFile() {
    // The caller gets ownership. The temporary pointer lives until the end of the full expression,
    // so get() stays valid for the whole call of IsAcceptableDrop.
    auto mime = [](const QStringList& files) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        data->setUrls(urls);
        return std::unique_ptr<QMimeData>(data);
    };
    QVERIFY(TMainForm::IsAcceptableDrop(mime({QStringLiteral("/tmp/a.kio")}).get()));
    // The ending is compared with regard to case, so ".KIO" is refused.
    QVERIFY(!TMainForm::IsAcceptableDrop(mime({QStringLiteral("/tmp/a.KIO")}).get()));
    // Two project files are refused together instead of opening the first of them.
    QVERIFY(!TMainForm::IsAcceptableDrop(
        mime({QStringLiteral("/tmp/a.kio"), QStringLiteral("/tmp/b.kio")}).get()));
    QVERIFY(!TMainForm::IsAcceptableDrop(mime({QStringLiteral("/tmp/a.txt")}).get()));
}

void TestMainForm::languageSwitchRenamesDefaults() {
    TFixture f;
    // True selects English and false German. The default names are stored in the project as text,
    // so switching the language has to replace them there, not just in the labels.
    f.form->ChangeLanguage(true);
    QCOMPARE(QString::fromStdString(f.form->Project()->GetProject()),
             QStringLiteral("Unnamed construction project"));
    QCOMPARE(QString::fromStdString(f.form->Project()->Component(0).GetComponent()),
             QStringLiteral("Unnamed construction member"));
    QCOMPARE(f.Edit("EditSelectedProjectComponent")->text(), QStringLiteral("Unnamed construction member"));
    // The expected caption is taken from a dictionary built on the spot, independent of the one
    // currently in use.
    QCOMPARE(f.Get<TExpander>("ExpanderPSMWall")->Caption(),
             QString::fromStdString(TDictionaryEnglish().GetDictionary().at("ExpanderPSMWall")));
    QCOMPARE(f.Box("CBoxAnchorVersion")->itemText(0), QStringLiteral("please select"));
    // Choosing the same language again keeps the names.
    f.form->ChangeLanguage(true);
    QCOMPARE(QString::fromStdString(f.form->Project()->GetProject()),
             QStringLiteral("Unnamed construction project"));
    f.form->ChangeLanguage(false);
    QCOMPARE(QString::fromStdString(f.form->Project()->GetProject()),
             QStringLiteral("Unbenanntes Bauvorhaben"));
    // A name of the user's own stays.
    f.form->Project()->SetProject("Haus am See");
    f.form->ChangeLanguage(true);
    QCOMPARE(QString::fromStdString(f.form->Project()->GetProject()), QStringLiteral("Haus am See"));
    // The dictionary is shared by the whole process, so the tests that follow rely on this step
    // back.
    f.form->ChangeLanguage(false);
}

// The dialog shows the values of whichever member is selected, while the lock state is its own.
// Mixing the two up would either lock the program on a change of member or carry one member's
// strengths into another.
void TestMainForm::settingsFollowTheSelectedMember() {
    TFixture f;
    auto project = std::make_unique<TKioProject>();
    auto strong = std::make_unique<TKio>();
    strong->SetF_ysk(400);
    auto first = std::make_unique<TKioComponent>(std::move(strong), "A", "a", 1);
    auto second = std::make_unique<TKioComponent>(std::make_unique<TKio>(), "B", "b", 1);
    project->AddKioComponent(first);
    project->AddKioComponent(second);
    f.form->ShowProject(std::move(project));
    // The standard values are those of a new case; the current ones the selected member's.
    QCOMPARE(f.settings->GetDefaultSetttings().YSSteel, 450.0);
    QVERIFY(!f.settings->GetDefaultSetttings().IsPassword);
    // The second member is the selected one after ShowProject, so the dialog shows the default 450
    // and not the 400 of the first.
    QCOMPARE(f.settings->GetSetttings().YSSteel, 450.0);
    f.SetUnlocked(true);
    f.form->SelectComponent(0);
    QCOMPARE(f.settings->GetSetttings().YSSteel, 400.0);
    // The unlocked state stays with the dialog, not with the member.
    QVERIFY(f.settings->GetSetttings().IsPassword);
    // The dialog's values reach the shown member when the form is read.
    TKIOSettings s = f.settings->GetSetttings();
    s.YSSteel = 420;
    f.settings->SetSettings(s);
    f.form->ReadDesignCase();
    QCOMPARE(f.form->Project()->Component(0).GetKio().GetF_ysk(), 420.0);
    // Only the selected member takes the changed value; the other one keeps its 450.
    QCOMPARE(f.form->Project()->Component(1).GetKio().GetF_ysk(), 450.0);
}

void TestMainForm::expanderStateFromTheSettings() {
    TFixture f;
    TKIOSettings s = f.settings->GetSetttings();
    s.IsExpander = false;
    f.settings->SetSettings(s);
    // Called by hand, as the window is not shown here and so is not activated. The setting is
    // applied at this point.
    f.form->OnActivateForm();
    QVERIFY(!f.form->IsExpanderExpanded());
    for (const char* name :
         {"ExpanderPSMProject", "ExpanderPSMAnchor", "ExpanderPSMWorkload", "ExpanderPSMResult"})
        QVERIFY2(!f.Get<TExpander>(name)->IsExpanded(), name);
    // Uses the same copy with only this flag changed, so the second half tests the way back from
    // collapsed to expanded.
    s.IsExpander = true;
    f.settings->SetSettings(s);
    f.form->OnActivateForm();
    QVERIFY(f.Get<TExpander>("ExpanderPSMWall")->IsExpanded());
}

void TestMainForm::textsAreNotClipped_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("size");
    // English gets a row of its own because its texts differ in length, and a label that fits in
    // one language may wrap once more in the other.
    QTest::newRow("German, smallest window") << false << QSize(1000, 730);
    QTest::newRow("English, smallest window") << true << QSize(1000, 730);
    QTest::newRow("German, 1366 x 768 screen") << false << QSize(1366, 740);
}

// Every text of the side menu and the drawing area is shown whole: labels as tall as their wrapped
// text needs, buttons and boxes as wide as their caption.
void TestMainForm::textsAreNotClipped() {
    QFETCH(bool, english);
    QFETCH(QSize, size);
    TFixture f;
    // Back to German whatever happens.
    const std::unique_ptr<TFixture, void (*)(TFixture*)> german(
        &f, [](TFixture* x) { x->form->ChangeLanguage(false); });
    if (english)
        f.form->ChangeLanguage(true);
    // Unlocking and choosing the non-standard size opens the panels of the special anchor, so
    // their labels are measured as well.
    f.SetUnlocked(true);
    f.Box("CBoxAnchorSize")->setCurrentIndex(TMainForm::NonStandardSizeItem);
    f.form->resize(size);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto* tabs = f.Get<QTabWidget>("TabControlPSMWorkload");
    // The guided wind tab too, although the program keeps it hidden.
    f.Get<QCheckBox>("ChBoxWindInGermanyValues")->setChecked(true);
    QStringList clipped;
    for (int page = 0; page < tabs->count(); ++page) {
        if (!tabs->isTabVisible(page))
            continue;
        // Only the widgets of the current page count as visible, so each visible page is brought
        // to the front before it is measured.
        tabs->setCurrentIndex(page);
        // Layout requests travel up through the side menu one event at a time.
        QTest::qWait(50);
        f.Get<QScrollArea>("VertScrollBoxPSM")->ensureWidgetVisible(tabs, 0, 0);
        QTest::qWait(50);
        // Optional pictures for looking at the result by eye: with the variable unset or empty
        // nothing is written, and the outcome of the test does not depend on it.
        if (const QByteArray dir = qgetenv("KIO_GUI_SHOTS"); !dir.isEmpty())
            f.form->grab().save(QString::fromLocal8Bit(dir) +
                                QStringLiteral("/main_%1_%2x%3_tab%4.png")
                                    .arg(english ? QStringLiteral("en") : QStringLiteral("de"))
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(page));
        for (QLabel* l : f.form->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->objectName() == QLatin1String("LblCallout"))
                continue;
            // A wrapped label needs the height that its text takes at the present width, so a
            // narrower window asks for a taller label. An unwrapped one needs its normal height.
            const int needed =
                l->wordWrap() ? l->heightForWidth(l->contentsRect().width()) : l->sizeHint().height();
            // A wrapped text can break to fit, so its width is not checked; 0 makes the comparison
            // below pass.
            const int neededWidth = l->wordWrap() ? 0 : l->minimumSizeHint().width();
            // One pixel less is tolerated to absorb rounding in the layout: with 34 needed, 33
            // passes (33 + 1 is not below 34) and 32 is reported.
            if (l->contentsRect().height() + 1 < needed || l->width() + 1 < neededWidth)
                clipped << l->objectName() + QStringLiteral(": ") + l->text();
        }
        for (QAbstractButton* b : f.form->findChildren<QAbstractButton*>()) {
            // The buttons inside the tab bar belong to Qt and not to the form.
            if (!b->isVisible() || b->text().isEmpty() || b->parent() == tabs->tabBar())
                continue;
            // Only check boxes and radio buttons are measured; other buttons pass through this
            // loop without a check.
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                if (b->width() + 1 < b->sizeHint().width())
                    clipped << b->objectName() + QStringLiteral(": ") + b->text();
        }
        for (QComboBox* c : f.form->findChildren<QComboBox*>()) {
            if (!c->isVisible())
                continue;
            const QFontMetrics fm(c->font());
            // All entries are measured, not just the selected one, because any of them may be
            // chosen later. The 24 pixels leave room for frame and arrow: a text 120 wide needs a
            // box of at least 144.
            for (int i = 0; i < c->count(); ++i)
                if (fm.horizontalAdvance(c->itemText(i)) + 24 > c->width())
                    clipped << c->objectName() + QStringLiteral(": ") + c->itemText(i);
        }
    }
    // These fields stand in the drawing area and do not change with the page, so one check after
    // the loop is enough. The 12 pixels allow for frame and margins.
    for (const char* name : {"EditDrawAreaProject", "EditDrawAreaComponent", "EditDrawAreaPosition"}) {
        QLineEdit* e = f.Edit(name);
        if (QFontMetrics(e->font()).horizontalAdvance(e->text()) + 12 > e->width())
            clipped << e->objectName() + QStringLiteral(": ") + e->text();
    }
    // Widgets outside the tabs are measured again for each page and would otherwise be listed
    // several times.
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
}

// Creates the QApplication that widgets need before running the slots, so qApp is valid in
// initTestCase. The moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
