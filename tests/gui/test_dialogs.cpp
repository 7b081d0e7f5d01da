// The settings dialog (validation, standard values, unlock), the project settings dialog, the detail
// pictures, the information dialog and the splash. German locale; a test settings file holds the
// administrator password; message and password boxes are answered by hooks.
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "KioProjectSettings.h"
#include "KioStyle.h"
#include "KioWindows.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The settings file that initTestCase installs must accept this password. Each test that unlocks
// the dialog passes it through the prompt hook; settingsWrongPasswordIsIgnored sends the same
// letters in capitals and expects a refusal.
constexpr char TestPassword[] = "kio-test-admin";

// Searches the whole widget tree by object name and by type, so a control of another class than T
// counts as not found. qFatal then ends the whole test program, which is why callers use the
// result without a null check. T stays QWidget where only visibility or focus matters.
template <typename T = QWidget> T* Child(const QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// With KIO_GUI_SHOTS set, the picture of the window goes there for looking at it.
void Shot(QWidget* w, const QString& name) {
    if (const QByteArray dir = qgetenv("KIO_GUI_SHOTS"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The dictionary belongs to the whole process, not to a window. A test that switched to English
// therefore ends with SetLanguage(false), because other tests compare German texts.
void SetLanguage(bool english) {
    if (english)
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    else
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
}

// Enters a value as a person would and then finishes the edit. The keys go in one by one, so the
// field can refuse a single character: "3,5" typed into a whole-number field leaves "3". Setting
// the text directly would bypass that. The field must have a TNumEditBinding, since the result of
// Of() is used unchecked.
void Type(const QWidget* parent, const char* name, const QString& text) {
    auto* e = Child<QLineEdit>(parent, name);
    // The fields already hold standard values; without this the typed keys would be added to the
    // old text.
    e->clear();
    QTest::keyClicks(e, text);
    // Rounding and limits are applied at the end of the edit. Running it directly spares the test
    // a focus change, and the tests read the corrected text right afterwards.
    TNumEditBinding::Of(e)->RunEndOfEdit();
}

// A settings dialog with the standard values of a new design case, as the main window gives them.
struct TSettingsFixture {
    // Lives as long as the fixture, so one test can hide the dialog and show it again with its
    // state kept.
    TSettingsForm form;
    // The texts of the message boxes in the order they came up, filled by the hook instead of a
    // box waiting for a click.
    QStringList messages;
    // Standard and current settings start out equal, both taken from a fresh TKio. The tests rely
    // on these numbers, for example 450 for YSSteel and 220 for YSSteelWeldedJoints, and on the
    // dialog being locked.
    TSettingsFixture() {
        TKIOSettings defaults = SettingsFromKio(TKio());
        form.SetDefaultSettings(defaults);
        form.SetSettings(defaults);
        kio::ui::SetMessageHookForTesting([this](const QString& t) { messages << t; });
        TSettingsForm::SetPasswordPromptForTesting(nullptr);
    }
    // The hooks are static and outlive the fixture, and the message hook holds its address. Both
    // must be gone before the fixture is, or a later message would write into a destroyed list.
    // For the same reason only one fixture may exist at a time.
    ~TSettingsFixture() {
        kio::ui::SetMessageHookForTesting(nullptr);
        TSettingsForm::SetPasswordPromptForTesting(nullptr);
        form.hide();
    }
    // Answers the password prompt with the given text and asks for the unlock. The hook stays
    // installed afterwards and answers later prompts too, until it is replaced or the fixture
    // ends. An empty optional in place of a text stands for a cancelled prompt.
    void Unlock(const QString& password) {
        TSettingsForm::SetPasswordPromptForTesting([password] { return std::optional<QString>(password); });
        form.OnUnlockRequested();
    }
};

} // namespace

// Qt Test runs initTestCase once and then the private slots in the order declared here. A slot
// ending in _data fills a table, and its partner runs once for each row. Each test builds its own
// windows; what they share is process-wide: the settings file, the default locale, the style, the
// dictionary and the hooks.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Must come before the first dialog asks for a password, because the accepted password
        // comes from this file.
        TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/test_kio.conf"));
        // Makes the comma the decimal sign whatever the machine's own locale is. Expected texts
        // such as "0,5" and typed ones such as "520,5" depend on it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        kio::ui::ApplyKioStyle(*qApp);
    }

    void settingsLockedShowsOnlyTheViewOption();
    void settingsUnlockWithThePassword();
    void settingsWrongPasswordIsIgnored();
    void settingsCtrlJAsksForThePassword();
    void settingsCancelGivesUpTheUnlock();
    void settingsStandardValuesRestoreAndLock();
    void settingsValidationLimits_data();
    void settingsValidationLimits();
    void settingsWeldStrengthLimit();
    void settingsMissingValuesMessage();
    void settingsOverhangOfOneSize();
    void settingsOkTakesTheValues();
    void projectSettingsCancelAndOk();
    void projectSettingsTabWraps();
    void tabAndEnterFollowTheNumbers_data();
    void tabAndEnterFollowTheNumbers();
    void detailPictureShowsOnlyItsOwn();
    void windTableAndZoneMap();
    void informationShowsVersionAndAddresses();
    void splashShowsTheMainWindow();
    void windowsAreCreatedAndWired();
    void windTableLabelsFitTheirCells_data();
    void windTableLabelsFitTheirCells();
    void dialogsInBothLanguages_data();
    void dialogsInBothLanguages();
};

void TestDialogs::settingsLockedShowsOnlyTheViewOption() {
    TSettingsFixture f;
    f.form.show();
    QVERIFY(!f.form.IsAdminPartShown());
    QVERIFY(Child(&f.form, "ChBoxExpander")->isVisible());
    // The administrator fields are filled even while they are hidden; text() reads them without
    // their being visible.
    QCOMPARE(Child<QLineEdit>(&f.form, "EditYSSteel")->text(), QStringLiteral("450"));
    QCOMPARE(Child<QLineEdit>(&f.form, "EditZLBacklash")->text(), QStringLiteral("0,5"));
}

void TestDialogs::settingsUnlockWithThePassword() {
    TSettingsFixture f;
    // The unlock takes effect without OK, so the form has to report it by itself, and exactly
    // once.
    QSignalSpy changed(&f.form, &TSettingsForm::SettingsChanged);
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    QVERIFY(f.form.GetSetttings().IsPassword);
    QVERIFY(f.form.IsAdminPartShown());
    QVERIFY(f.form.width() >= 860);
    QCOMPARE(changed.count(), 1);
}

void TestDialogs::settingsWrongPasswordIsIgnored() {
    TSettingsFixture f;
    f.form.show();
    // Differs from the right password only in upper and lower case, so the comparison has to
    // respect case. The refusal is silent: the message list must stay empty.
    f.Unlock(QStringLiteral("KIO-TEST-ADMIN"));
    QVERIFY(!f.form.GetSetttings().IsPassword);
    QVERIFY(!f.form.IsAdminPartShown());
    QVERIFY(f.messages.isEmpty());
    // A cancelled password box changes nothing either.
    TSettingsForm::SetPasswordPromptForTesting([] { return std::optional<QString>(); });
    f.form.OnUnlockRequested();
    QVERIFY(!f.form.GetSetttings().IsPassword);
}

void TestDialogs::settingsCtrlJAsksForThePassword() {
    TSettingsFixture f;
    // Counts how often the prompt is opened. The hook holds a reference to it, and no prompt may
    // follow once this function has returned; the fixture's destructor removes the hook.
    int asked = 0;
    TSettingsForm::SetPasswordPromptForTesting([&asked] {
        ++asked;
        return std::optional<QString>(QString::fromLatin1(TestPassword));
    });
    f.form.show();
    f.form.activateWindow();
    // A keyboard shortcut only works in the active window, and activation arrives asynchronously.
    // Without the wait, Ctrl+J could be sent too early and asked would stay 0.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QVERIFY(f.form.GetSetttings().IsPassword);
    // Unlocked, Ctrl+J asks no more.
    QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(asked, 1);
}

void TestDialogs::settingsCancelGivesUpTheUnlock() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    QVERIFY(f.form.GetSetttings().IsPassword);
    // IsPassword was set at the unlock, before any OK, so Cancel must actively take it back and
    // not merely drop the edited texts.
    Child<QPushButton>(&f.form, "BtCancel")->click();
    QVERIFY(!f.form.GetSetttings().IsPassword);
    f.form.show();
    QVERIFY(!f.form.IsAdminPartShown());
    // An unlock confirmed with OK stays for the next showing.
    f.Unlock(QString::fromLatin1(TestPassword));
    Child<QPushButton>(&f.form, "BtOK")->click();
    QVERIFY(f.form.GetSetttings().IsPassword);
    f.form.show();
    QVERIFY(f.form.IsAdminPartShown());
}

void TestDialogs::settingsStandardValuesRestoreAndLock() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    Type(&f.form, "EditYSSteel", QStringLiteral("400"));
    Type(&f.form, "EditTRASkio3L", QStringLiteral("66"));
    Child<QRadioButton>(&f.form, "RadioBtZLCustomBuild")->setChecked(true);
    Child<QPushButton>(&f.form, "BtOK")->click();
    QCOMPARE(f.form.GetSetttings().YSSteel, 400.0);
    // Control names count the sizes from 1 and the arrays from 0: EditTRASkio3L ends up in
    // LKio[2]. In the same way EditWas5 belongs to Lws[4].
    QCOMPARE(f.form.GetSetttings().LKio[2], 66.0);
    QVERIFY(!f.form.GetSetttings().ZLStandard);

    f.form.show();
    // The button changes only what the dialog shows. The stored 400 and 66 remain until OK, which
    // then brings back 450 and 55 together with the standard choice of ZLStandard.
    Child<QPushButton>(&f.form, "BtStandardValue")->click();
    // Not taken before OK.
    QCOMPARE(f.form.GetSetttings().YSSteel, 400.0);
    Child<QPushButton>(&f.form, "BtOK")->click();
    const TKIOSettings s = f.form.GetSetttings();
    QCOMPARE(s.YSSteel, 450.0);
    QCOMPARE(s.LKio[2], 55.0);
    QVERIFY(s.ZLStandard);
    // Taking the standard values also withdraws the unlock, although the dialog was unlocked when
    // OK was pressed.
    QVERIFY(!s.IsPassword);
    f.form.show();
    QVERIFY(!f.form.IsAdminPartShown());
}

// Each row gives the object name of a field, the typed text and the text expected after the end of
// the edit. Texts are compared rather than numbers, so the count of decimals is checked as well:
// 0,5 is raised to the lower limit and must read 1,00.
void TestDialogs::settingsValidationLimits_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("tensile strength raised to 1") << "EditTSSteel"
                                                  << "0,5"
                                                  << "1,00";
    QTest::newRow("strength two decimals") << "EditYSConcreteSteel"
                                           << "512,345"
                                           << "512,35";
    QTest::newRow("thrust bearing raised to 50") << "EditFTBThrustBearingToFontEdge"
                                                 << "30"
                                                 << "50";
    QTest::newRow("slot play whole millimetres") << "EditRTBL_l"
                                                 << "0"
                                                 << "1";
    // One decimal is kept and the half is rounded up: 0,75 becomes 0,8.
    QTest::newRow("backlash one decimal") << "EditZLBacklash"
                                          << "0,75"
                                          << "0,8";
    // Zero is a permitted value here, unlike in the length fields; only its format changes.
    QTest::newRow("strain reduction zero") << "EditF_t_"
                                           << "0"
                                           << "0,0";
    QTest::newRow("screw length") << "EditTRASkio1L"
                                  << "0"
                                  << "1";
    // The digit after the refused comma has to be dropped too. If only the comma were lost, 3,5
    // would turn into 35, ten times the value meant.
    QTest::newRow("weld seam comma refused, never 35") << "EditWas2"
                                                       << "3,5"
                                                       << "3";
}

void TestDialogs::settingsValidationLimits() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    TSettingsFixture f;
    f.form.show();
    // The keys are sent straight to the named widget, so the administrator fields can be tested
    // without an unlock.
    Type(&f.form, edit.toLatin1().constData(), typed);
    QCOMPARE(Child<QLineEdit>(&f.form, edit.toLatin1().constData())->text(), after);
}

void TestDialogs::settingsWeldStrengthLimit() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    // 450 lies above the limit of 220. OK must then keep the dialog open, show one message, mark
    // the label and leave the stored 220 alone; typing 220 afterwards passes and clears the mark.
    Type(&f.form, "EditYSSteelWeldedJoints", QStringLiteral("450"));
    Child<QPushButton>(&f.form, "BtOK")->click();
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.messages.size(), 1);
    // A value over the limit is listed like a missing one, below the heading of its group. The
    // comparison is exact, including the line breaks, which are a line feed followed by a carriage
    // return.
    QCOMPARE(f.messages.front(), QStringLiteral("Es fehlen noch Werte zur Berechnung:\n\r\n\r"
                                                "Charakteristische Streckgrenzen:\n\r"
                                                "- Nichtrostender Stahl (Stab), Schweißverbindungen"));
    QVERIFY(kio::ui::IsMarkedMissing(Child<QLabel>(&f.form, "LblYSSteelWeldedJoints")));
    QCOMPARE(f.form.GetSetttings().YSSteelWeldedJoints, 220.0);
    // At the limit it is taken.
    Type(&f.form, "EditYSSteelWeldedJoints", QStringLiteral("220"));
    Child<QPushButton>(&f.form, "BtOK")->click();
    QVERIFY(!f.form.isVisible());
    QVERIFY(!kio::ui::IsMarkedMissing(Child<QLabel>(&f.form, "LblYSSteelWeldedJoints")));
}

void TestDialogs::settingsMissingValuesMessage() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    // One field from each of four groups, so the message needs four headings with one line each.
    // No end of edit follows the clearing, so Validate meets the fields empty.
    for (const char* name : {"EditTSCastSteel", "EditF_t_", "EditTRASkio2L", "EditWas8"})
        Child<QLineEdit>(&f.form, name)->clear();
    QVERIFY(!f.form.Validate(true));
    QCOMPARE(f.messages.back(),
             QStringLiteral("Es fehlen noch Werte zur Berechnung:"
                            "\n\r\n\rCharakteristische Zugfestigkeiten:\n\r- Nichtrostender Stahlguss"
                            "\n\r\n\rZahnung der X-Scheibe:\n\r- Abminderung des Dehnungswerts"
                            "\n\r\n\rVerstellschraube: Länge und Überstand:\n\r- KIO - 2 l"
                            "\n\r\n\rSchweißnahtlänge:\n\r- KIO - 8 l"));
    QVERIFY(kio::ui::IsMarkedMissing(Child<QLabel>(&f.form, "LblTRASkioSym2")));
    QVERIFY(kio::ui::IsMarkedMissing(Child<QLabel>(&f.form, "LblWasSym8")));
    // The neighbour of an empty field stays unmarked: marks belong to single fields, not to the
    // group.
    QVERIFY(!kio::ui::IsMarkedMissing(Child<QLabel>(&f.form, "LblWasSym7")));
    // Unparsable edits never reach the settings.
    Child<QPushButton>(&f.form, "BtOK")->click();
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.form.GetSetttings().TSCastSteel, 650.0);
}

void TestDialogs::settingsOverhangOfOneSize() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    // A separate model of size 1 supplies the height for the expected overhang, which is the screw
    // length less half the height, rounded to a whole number. With a height of 100, a length of 90
    // would give 90 - 50 = 40.
    TKio model1(1);
    model1.PreCalculateModelDB(true);
    // Remembered to show that a new length for size 1 leaves the overhang of size 2 as it was.
    const QString before2 = Child<QLineEdit>(&f.form, "EditTRASkio2Ue")->text();
    Type(&f.form, "EditTRASkio1L", QStringLiteral("90"));
    QCOMPARE(Child<QLineEdit>(&f.form, "EditTRASkio1Ue")->text(),
             QString::number(static_cast<long long>(std::round(90 - model1.GetH() / 2))));
    QCOMPARE(Child<QLineEdit>(&f.form, "EditTRASkio2Ue")->text(), before2);
    // The overhang is calculated from the length, so it is not open to typing.
    QVERIFY(!Child<QLineEdit>(&f.form, "EditTRASkio1Ue")->isEnabled());
}

void TestDialogs::settingsOkTakesTheValues() {
    TSettingsFixture f;
    f.form.show();
    f.Unlock(QString::fromLatin1(TestPassword));
    Type(&f.form, "EditYSConcreteSteel", QStringLiteral("520,5"));
    Type(&f.form, "EditRTBL_l", QStringLiteral("45"));
    Type(&f.form, "EditWas5", QStringLiteral("50"));
    Child<QCheckBox>(&f.form, "ChBoxExpander")->setChecked(false);
    Child<QPushButton>(&f.form, "BtOK")->click();
    const TKIOSettings s = f.form.GetSetttings();
    QCOMPARE(s.YSConcreteSteel, 520.5);
    QCOMPARE(s.RTBL_l, 45.0);
    QCOMPARE(s.Lws[4], 50.0);
    QVERIFY(!s.IsExpander);
    QVERIFY(s.IsInit);
    // OK with ordinary values keeps the unlock; only Cancel and the standard values end it.
    QVERIFY(s.IsPassword);
}

// FillFromProject copies the project into the fields, and OnClickOK or ApplyToProject copies them
// back. Between the two, edits live in the form alone, so Cancel leaves "Firma A" in the project.
// The form is given the project's address, so the project is declared first and destroyed last.
void TestDialogs::projectSettingsCancelAndOk() {
    TKioProject project;
    project.SetProject("Bauvorhaben A");
    project.SetCompany("Firma A");
    // Dates are counted in days, so the added 0.5 is noon. The date field shows only the day; the
    // half reveals whether OK overwrites the time although nobody touched the date.
    project.SetDate(kio::EncodeDate(2018, 3, 5) + 0.5);
    TKioProjectSettingsForm form;
    form.SetKioProject(&project);
    form.FillFromProject();
    QCOMPARE(Child<QDateEdit>(&form, "TimeEditJPSFDate")->date(), QDate(2018, 3, 5));
    Child<QLineEdit>(&form, "EditJPSFCompany")->setText(QStringLiteral("Firma B"));
    form.OnClickCancel();
    QCOMPARE(project.GetCompany(), std::string("Firma A"));
    form.FillFromProject();
    Child<QLineEdit>(&form, "EditJPSFCompany")->setText(QStringLiteral("Firma B"));
    Child<QLineEdit>(&form, "EditJPSFCompanyReviser")->setText(QStringLiteral("Müller"));
    form.OnClickOK();
    QCOMPARE(project.GetCompany(), std::string("Firma B"));
    QCOMPARE(project.GetCompanyReviser(), std::string("Müller"));
    // The day was not changed: the time of day stays.
    QCOMPARE(project.GetDate(), kio::EncodeDate(2018, 3, 5) + 0.5);
    form.FillFromProject();
    Child<QDateEdit>(&form, "TimeEditJPSFDate")->setDate(QDate(2020, 1, 2));
    form.ApplyToProject();
    // A newly chosen day is stored as a whole day: the expected value has no 0.5, so the old time
    // of day is gone.
    QCOMPARE(project.GetDate(), kio::EncodeDate(2020, 1, 2));
}

void TestDialogs::projectSettingsTabWraps() {
    TKioProject project;
    TKioProjectSettingsForm form;
    form.SetKioProject(&project);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* cancel = Child<QPushButton>(&form, "BtCancel");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Tab);
    QVERIFY(Child(&form, "EditJPSFProject")->hasFocus());
    // Enter in an edit moves on; Enter on a button keeps its meaning.
    QTest::keyClick(Child(&form, "EditJPSFProject"), Qt::Key_Return);
    QVERIFY(Child(&form, "EditJPSFCompany")->hasFocus());
    QVERIFY(form.isVisible());
    form.close();
}

void TestDialogs::tabAndEnterFollowTheNumbers_data() {
    QTest::addColumn<bool>("projectDialog");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to"); // empty: the key closed the dialog
    // Qt's own order follows creation: it would go from the last weld seam to the standard values
    // button and from Cancel back to the check box.
    QTest::newRow("locked: Tab skips the hidden fields")
        << false << false << "ChBoxExpander" << int(Qt::Key_Tab) << "BtOK";
    QTest::newRow("locked: Enter on the check box moves on")
        << false << false << "ChBoxExpander" << int(Qt::Key_Return) << "BtOK";
    // The round starts again above number 1 (TabHandling.h), past the hidden administrator fields.
    QTest::newRow("locked: Tab from Cancel wraps to OK")
        << false << false << "BtCancel" << int(Qt::Key_Tab) << "BtOK";
    QTest::newRow("unlocked: Enter in a field")
        << false << true << "EditYSSteel" << int(Qt::Key_Return) << "EditYSCastSteel";
    // The keypad sends Key_Enter and the main keyboard Key_Return, two different codes that must
    // act alike. The overhang field beside the length is disabled and cannot take the focus, so
    // the next stop is the first weld seam.
    QTest::newRow("unlocked: keypad Enter past the overhang")
        << false << true << "EditTRASkio8L" << int(Qt::Key_Enter) << "EditWas1";
    QTest::newRow("unlocked: Tab from the last seam to OK")
        << false << true << "EditWas8" << int(Qt::Key_Tab) << "BtOK";
    QTest::newRow("unlocked: Tab from Cancel to the standard values")
        << false << true << "BtCancel" << int(Qt::Key_Tab) << "BtStandardValue";
    // Here the round starts at EditYSConcreteSteel, the first field once the administrator part is
    // shown; while locked it starts at OK.
    QTest::newRow("unlocked: Tab from the last number wraps")
        << false << true << "BtStandardValue" << int(Qt::Key_Tab) << "EditYSConcreteSteel";
    QTest::newRow("Escape cancels the settings")
        << false << false << "ChBoxExpander" << int(Qt::Key_Escape) << "";
    QTest::newRow("project: Enter in the reviser")
        << true << false << "EditJPSFCompanyReviser" << int(Qt::Key_Return) << "TimeEditJPSFDate";
    QTest::newRow("project: Enter in the date")
        << true << false << "TimeEditJPSFDate" << int(Qt::Key_Return) << "BtOK";
    // On a button, Enter presses it instead of moving on. OK closes the dialog, hence the empty
    // target.
    QTest::newRow("project: Enter on OK presses it") << true << false << "BtOK" << int(Qt::Key_Return) << "";
}

// Real key presses in the shown dialogs: the focus goes by tab number to the next control that can
// take it.
void TestDialogs::tabAndEnterFollowTheNumbers() {
    QFETCH(bool, projectDialog);
    QFETCH(bool, unlocked);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    TSettingsFixture settings;
    TKioProject project;
    TKioProjectSettingsForm projectForm;
    projectForm.SetKioProject(&project);
    // Both dialogs exist in every row and the column picks one. The cast gives the two branches
    // the common type QDialog*.
    QDialog* dialog = projectDialog ? static_cast<QDialog*>(&projectForm) : &settings.form;
    dialog->show();
    if (unlocked)
        settings.Unlock(QString::fromLatin1(TestPassword));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget* start = Child(dialog, from.toLatin1().constData());
    start->setFocus(Qt::OtherFocusReason);
    // A hidden or disabled control would refuse the focus, and the key press would then prove
    // nothing about the order. This stops such a row at its cause.
    QVERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key(key));
    if (to.isEmpty()) {
        QVERIFY(!dialog->isVisible());
        return;
    }
    QVERIFY(dialog->isVisible());
    const QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused == Child(dialog, to.toLatin1().constData()),
             qPrintable(focused ? focused->objectName() : QStringLiteral("(none)")));
}

void TestDialogs::detailPictureShowsOnlyItsOwn() {
    TDetailInformationKioForm form;
    // The form is never shown in this test, so isVisible() would be false for every child.
    // isHidden() reads the child's own flag, which PrepareDetail sets.
    form.PrepareDetail(TDetailInformationKioForm::TDetail::GapReinforcement);
    QVERIFY(!Child(&form, "ImgGapReinforcement")->isHidden());
    QVERIFY(Child(&form, "LblImgDescription")->isHidden());
    // The same form is prepared a second time on purpose: the picture of the first detail has to
    // disappear again, and the description label has to come back.
    form.PrepareDetail(TDetailInformationKioForm::TDetail::SpecialScrew);
    QVERIFY(Child(&form, "ImgGapReinforcement")->isHidden());
    QVERIFY(Child(&form, "ImgDowel")->isHidden());
    QVERIFY(!Child(&form, "ImgSpecialScrew")->isHidden());
    QCOMPARE(Child<QLabel>(&form, "LblImgDescription")->text(),
             QStringLiteral("Ankerschiene mit Hammerkopfschraube"));
    QVERIFY(!Child(&form, "LblImgDescription")->isHidden());
    QCOMPARE(form.windowTitle(), QStringLiteral("Detailinformation Ankerschiene mit Schraube"));
}

void TestDialogs::windTableAndZoneMap() {
    TDetailInformationWindForm wind;
    QCOMPARE(Child<QLabel>(&wind, "LblRegionInland3")->text(), QStringLiteral("Binnenland"));
    QCOMPARE(Child<QLabel>(&wind, "LblRegionCoastAndIslandBalticSea2")->text(),
             QStringLiteral("Küste und Inseln der Ostsee"));
    QCOMPARE(wind.windowTitle(), QStringLiteral("Vereinfachte Geschwindigkeitsdrücke"));
    TDetailInformationImageForm map;
    map.PrepareWindZone();
    QCOMPARE(map.windowTitle(), QStringLiteral("Windzonenkarte"));
    QCOMPARE(Child<QPushButton>(&map, "BtOK")->text(), QStringLiteral("OK"));
}

void TestDialogs::informationShowsVersionAndAddresses() {
    TInformationForm form;
    QCOMPARE(Child<QLabel>(&form, "LblReleaseVersion")->text(), QStringLiteral("1.3.3"));
    QCOMPARE(Child<QLabel>(&form, "LblReleaseDate")->text(), QStringLiteral("05.03.2018"));
    // The label shows only the host name, while a click opens the full address with scheme and
    // path.
    QCOMPARE(Child<QLabel>(&form, "LblInfoCoderWebsite")->text(), QStringLiteral("coder.test.example"));
    QList<QUrl> opened;
    // Collects the addresses instead of starting a browser. The hook refers to the local list and
    // is therefore removed before the function ends.
    TInformationForm::SetOpenUrlForTesting([&opened](const QUrl& u) { opened << u; });
    form.OnClickWebVelstra();
    form.OnClickWebCoder();
    TInformationForm::SetOpenUrlForTesting(nullptr);
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://maker.test.example/de/")),
                                  QUrl(QStringLiteral("https://coder.test.example/"))}));
}

void TestDialogs::splashShowsTheMainWindow() {
    TMainForm main;
    TSplashScreenForm splash;
    main.SetSplashScreen(&splash);
    main.show();
    // The first showing goes through the splash.
    QVERIFY(!main.isVisible());
    QVERIFY(splash.isVisible());
    QCOMPARE(splash.Timer()->interval(), TSplashScreenForm::DisplayTime);
    QVERIFY(splash.Timer()->isActive());
    QCOMPARE(splash.PictureOpacity(), 0.0);
    // Calling the timer's slot directly stands for the elapsed display time, so the test need not
    // wait for it. This call shows the main window and hides the splash.
    splash.OnSplashScreenTimer();
    QVERIFY(main.isVisible());
    QVERIFY(!splash.isVisible());
    QVERIFY(main.Project());
}

void TestDialogs::windowsAreCreatedAndWired() {
    // With false, show() makes the main window visible at once, whereas splashShowsTheMainWindow
    // needs the timer first.
    TKioWindows windows(false);
    TMainForm* main = windows.MainForm();
    QCOMPARE(main->SettingsForm(), windows.SettingsForm());
    // As its QObject parent, the main window also owns the settings dialog and deletes it.
    QCOMPARE(windows.SettingsForm()->parent(), main);
    main->show();
    QVERIFY(main->isVisible());
    // A new project pushes the standard values into the settings dialog.
    QVERIFY(windows.SettingsForm()->GetSetttings().IsInit);
    QCOMPARE(windows.SettingsForm()->GetDefaultSetttings().YSSteel, 450.0);
}

void TestDialogs::windTableLabelsFitTheirCells_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// The region names and headings placed on the table picture stay inside their cells, readable.
void TestDialogs::windTableLabelsFitTheirCells() {
    QFETCH(bool, english);
    SetLanguage(english);
    TDetailInformationWindForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Runs the event loop a little longer, so that pending layout and resize events are done
    // before the labels are measured.
    QTest::qWait(20);
    for (QLabel* l : form.findChildren<QLabel*>()) {
        const QRect box = l->contentsRect();
        // Measures the text wrapped to the width of the label. Too many lines make the height too
        // large, and a single word that cannot be broken makes the width too large. One pixel is
        // tolerated: a box 30 high accepts 31, but three lines of 15 need 45 and fail.
        const QRect needed =
            QFontMetrics(l->font()).boundingRect(box, Qt::TextWordWrap | l->alignment(), l->text());
        QVERIFY2(needed.height() <= box.height() + 1 && needed.width() <= box.width() + 1,
                 qPrintable(l->objectName()));
        // Keeps a text from fitting merely by shrinking until nobody can read it.
        QVERIFY2(l->font().pointSizeF() >= 7, qPrintable(l->objectName()));
    }
    Shot(&form, english ? QStringLiteral("wind_table_en") : QStringLiteral("wind_table_de"));
    SetLanguage(false);
}

void TestDialogs::dialogsInBothLanguages_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// Every dialog shows its texts from the current dictionary (no fallback text anywhere).
void TestDialogs::dialogsInBothLanguages() {
    QFETCH(bool, english);
    SetLanguage(english);
    const QString lang = english ? QStringLiteral("_en") : QStringLiteral("_de");
    const QString notFound = QString::fromLatin1(TLanguage::TranslationNotFound.data());
    // Searches all labels and buttons below the window, hidden ones included, and the title. A
    // failing QVERIFY returns only from this lambda: the failure is recorded, and the test goes on
    // with the next window.
    auto noFallback = [&](QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(notFound), qPrintable(l->objectName()));
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            QVERIFY2(!b->text().contains(notFound), qPrintable(b->objectName()));
        QVERIFY(!w->windowTitle().contains(notFound));
    };

    TSettingsFixture settings;
    settings.form.TranslationToFormObjects();
    settings.form.show();
    Shot(&settings.form, QStringLiteral("settings_locked") + lang);
    settings.Unlock(QString::fromLatin1(TestPassword));
    QTest::qWait(20);
    noFallback(&settings.form);
    Shot(&settings.form, QStringLiteral("settings_admin") + lang);

    TKioProject project;
    project.SetProject("Wohnanlage Am Hang");
    TKioProjectSettingsForm projectForm;
    projectForm.SetKioProject(&project);
    projectForm.show();
    noFallback(&projectForm);
    Shot(&projectForm, QStringLiteral("project_settings") + lang);
    projectForm.hide();

    TInformationForm info;
    info.TranslationToFormObjects();
    info.show();
    noFallback(&info);
    Shot(&info, QStringLiteral("information") + lang);
    info.hide();

    TDetailInformationKioForm detail;
    for (auto d :
         {TDetailInformationKioForm::TDetail::GapReinforcement,
          TDetailInformationKioForm::TDetail::SpecialScrew, TDetailInformationKioForm::TDetail::Dowel}) {
        detail.PrepareDetail(d);
        detail.show();
        noFallback(&detail);
        Shot(&detail, QStringLiteral("detail_%1").arg(static_cast<int>(d)) + lang);
    }
    detail.hide();

    TDetailInformationImageForm map;
    map.PrepareWindZone();
    map.show();
    noFallback(&map);
    Shot(&map, QStringLiteral("wind_zone_map") + lang);
    map.hide();

    TMessageBox box;
    // The box is filled by hand and opened with show() rather than run modally, so nothing waits
    // for an answer.
    box.TranslateButtons();
    box.findChild<QLabel*>(QStringLiteral("LblMessage"))
        ->setText(QString::fromStdString(kio::Language().PrintL("SaveQuestion")));
    box.show();
    noFallback(&box);
    Shot(&box, QStringLiteral("message_box") + lang);
    box.hide();

    TSplashScreenForm splash;
    // The splash is not shown here; grab() draws a hidden widget as well.
    Shot(&splash, QStringLiteral("splash"));
    SetLanguage(false);
}

// Supplies main() with a QApplication, which initTestCase needs for qApp. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
