// The main window's commands as a user drives them: numbering and deleting members, the save
// question on New, Open and Close, calculating and choosing an anchor, saving and reopening, the
// lock rule and damaged files, dropping files, print-outs in the preview, design notes, links,
// picture export and the language of the dialogs. German locale; every dialog and message takes a
// prepared answer.
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioRadioButton.h"
#include "ClassLanguage.h"
#include "InstallationSettings.h"
#include "KioGuiCases.h"
#include "KioMessages.h"
#include "KioResult.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "ProjectFile.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "UpdaterForm.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// The macro has to be a string literal, since QStringLiteral takes it at compile time. The path
// has no trailing slash, so users append names that begin with one.
const QString DataDir = QStringLiteral(KIO_TEST_DATA_DIR);

// Looks the key up in a fresh German dictionary, so the result does not depend on the language the
// window shows at that moment. at() throws on an unknown key, so a misspelt key fails the test
// instead of comparing against an empty text. The temporary dictionary lives until the end of the
// statement, long enough for the text to be copied.
QString German(const char* key) {
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}
// The English counterpart of German(), equally independent of the current language.
QString English(const char* key) {
    return QString::fromStdString(TDictionaryEnglish().GetDictionary().at(key));
}

// The window with a settings dialog and a new project; a modal dialog without a prepared action is
// accepted.
struct TFixture : kiotest::TWindowFixture {
    // NewProject leaves one member with empty input fields, which is the starting point the tests
    // rely on. The window is not shown here; a test that needs visibility or focus calls show()
    // itself.
    TFixture() {
        modalAnswer = QDialog::Accepted;
        form->NewProject();
    }

    // Member fields take their text on Enter.
    void TypeMember(const char* name, const QString& text) const {
        // insert() replaces the selected text, so the selectAll() before it is what removes the
        // old content; without it the new text would be added to the old. The text reaches the
        // member through the Return key at the end.
        QLineEdit* e = Edit(name);
        e->setFocus();
        e->selectAll();
        e->insert(text); // typed text, also beyond ASCII
        QTest::keyClick(e, Qt::Key_Return);
    }
    // A complete member: panel 1100 × 4000 × 160 mm on two anchors 2600 mm apart, direct wind.
    void FillMember() const {
        // Index 1 gives TKIOAnchorVersion::NORMAL and index 2 gives ATTIKA, as
        // changedVersionDropsTheChoice checks.
        Get<QComboBox>("CBoxAnchorVersion")->setCurrentIndex(1);
        // Pairs of field name and typed text. Decimals use the comma of the German locale, so
        // "0,85" is read as 0.85; a point would not be the decimal sign there.
        const std::pair<const char*, const char*> inputs[] = {
            {"EditWallHeight", "1100"},
            {"EditWallLength", "4000"},
            {"EditWallWeight", "160"},
            {"EditWallGap", "2600"},
            {"EditWallMiddleX", "120"},
            {"EditWallGapE", "30"},
            {"EditWindP", "0,85"},
            {"EditWindN", "0,65"},
            {"EditWorkloadTemperatureDifference", "60"},
            {"EditWorkloadQh1k", "1"},
            {"EditWorkloadQh2k", "0"},
            {"EditWorkloadA1z", "0"},
            {"EditWorkloadA2z", "0"},
            {"EditWorkloadQv1k", "0,5"},
            {"EditWorkloadQv2k", "0"},
            {"EditWorkloadA1y", "40"},
            {"EditWorkloadA2y", "0"},
        };
        for (const auto& [name, text] : inputs)
            Type(name, QString::fromLatin1(text));
    }
    // Calculates the selected member and closes the overview with OK on the pre-selection, or on the
    // length row after it when `nextLength`.
    void CalculateAndChoose(bool nextLength = false) {
        // Runs while the overview is open. A dialog of another type is not clicked, and its own
        // result is returned unchanged.
        onModal = [nextLength](QDialog& d) {
            auto* overview = qobject_cast<TKioResultForm*>(&d);
            if (overview && nextLength) {
                QTreeWidgetItem* row = overview->SelectedItem();
                // Steps to the next sibling under the same parent row. The pre-selection must
                // therefore be a child row with another length below it: child() returns null past
                // the last one, and no row would then be current.
                QTreeWidgetItem* next = row->parent()->child(row->parent()->indexOfChild(row) + 1);
                overview->TreeViewResult()->setCurrentItem(next);
            }
            if (overview)
                QTest::mouseClick(overview->BtOK(), Qt::LeftButton);
            // Returns what the click on OK left in the dialog, so a button that does not close it
            // with acceptance shows up as a missing choice.
            return d.result();
        };
        // The handler must be in place before this call, because the overview opens and closes
        // inside trigger(). It is removed afterwards so that later dialogs get the fixture's plain
        // answer again.
        Action("MItemHeadCalculate")->trigger();
        onModal = nullptr;
    }
    // Reads the style name from a dynamic property, so tests compare names and not colours. A
    // panel without the property gives an empty string. The tests expect PanelStyleGreen for a
    // valid choice and PanelHeadStyleWhite for none.
    QString PanelStyle() const { return Get<QFrame>("PanelResult")->property("kioPanelStyle").toString(); }
    QString ResultText() const { return Get<QLabel>("LblResult")->text(); }
};

// A project with members at these positions, the last one selected.
std::unique_ptr<TKioProject> ProjectWith(const QStringList& positions) {
    // Gives every member its own height, so a test can tell from the height alone which member a
    // field or a design case belongs to.
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Test");
    int height = 1000;
    for (const QString& p : positions) {
        auto kio = std::make_unique<TKio>();
        // The height is raised before it is used: three positions get 1100, 1200 and 1300.
        kio->SetH_br(height += 100);
        auto member = std::make_unique<TKioComponent>(std::move(kio), p.toStdString(), "Bauteil", 2);
        project->AddKioComponent(member);
    }
    return project;
}

// Builds the data of a file drag as local file URLs. The caller keeps ownership and must hold it
// for as long as an event made from it is in use, since drag events store just the pointer.
std::unique_ptr<QMimeData> FileDrag(const QStringList& files) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << QUrl::fromLocalFile(f);
    data->setUrls(urls);
    return data;
}

// Returns fewer bytes for a shorter file and none if the file cannot be opened, so a missing
// output fails the comparison that follows.
QByteArray Head(const QString& path, int bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

} // namespace

// Each test, and each data row of a test, builds its own TFixture, so no window or project passes
// from one to the next. What they do share is process-wide: the default locale, the dictionary,
// the working directory and the settings file. initTestCase sets these and cleanup puts back the
// first three.
class TestWorkflow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first window is built. Locale and dictionary have to be set by then,
    // because the tests compare German texts and type decimal commas.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        kio::ui::ApplyKioStyle(*qApp);
        TInstallationSettings::SetFileForTesting(DataDir + QStringLiteral("/settings/test_kio.conf"));
        FWorkingDir = QDir::currentPath();
    }
    // Runs after each test and each data row, also after a failed check. QVERIFY and QCOMPARE
    // return from the test at once, so a reset at the end of a test body would be skipped and the
    // next test would start in English or in another folder.
    void cleanup() {
        QDir::setCurrent(FWorkingDir);
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void newMemberNaming_data();
    void newMemberNaming();
    void newMemberCopiesTheSelectedInputs();
    void duplicatePositionIsRefused();
    void deletingTheMiddleOfThree();
    void deletingTheOnlyMemberIsRefused();
    void tabAfterAMessageStaysInTheField();
    void saveQuestion_data();
    void saveQuestion();
    void failedSaveKeepsTheProjectOpen();
    void calculateChooseSaveReopen();
    void changedInputDropsTheChoice();
    void loadedChoiceSurvivesShowingTheMember();
    void changedVersionDropsTheChoice();
    void impossibleCaseIsNotCalculated();
    void incompleteFormCalculatesNothing();
    void openRefusals_data();
    void openRefusals();
    void calculatingFollowsTheLockRule();
    void droppedFiles_data();
    void droppedFiles();
    void projectOfTheCommandLine();
    void printCommands_data();
    void printCommands();
    void designNotesGoToATemporaryFile_data();
    void designNotesGoToATemporaryFile();
    void webAddressesOfTheInstallation();
    void pictureExport_data();
    void pictureExport();
    void languageReachesEveryDialog();

private:
    // The folder the run started in, stored once by initTestCase. printCommands and
    // designNotesGoToATemporaryFile move to their temporary folder, and cleanup comes back here.
    QString FWorkingDir;
};

// The last position of a row is the selected one, and the new name derives from it. A number at
// its end is raised by one; if that name is taken, or there is no number, the base name gets the
// first free number counted from 1.
void TestWorkflow::newMemberNaming_data() {
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QString>("expected");
    QTest::newRow("next number") << QStringList{"Position 1", "Position 2"} << "Position 3";
    QTest::newRow("no number") << QStringList{"Wand Nord"} << "Wand Nord 1";
    QTest::newRow("first free number") << QStringList{"Wand Nord 1", "Wand Nord"} << "Wand Nord 2";
    // "Pos 7" is selected and "Pos 8" exists. The search does not go on to 9 but starts over at 1,
    // which is free.
    QTest::newRow("next taken, base name numbered") << QStringList{"Pos 8", "Pos 7"} << "Pos 1";
    // As above, but 1 is taken too, so the count goes on to 2.
    QTest::newRow("next and 1 taken") << QStringList{"Pos 1", "Pos 8", "Pos 7"} << "Pos 2";
    // "12a" does not count as a number, so the whole text is the base name and " 1" is added to
    // it.
    QTest::newRow("number with a suffix") << QStringList{"Achse 12a"} << "Achse 12a 1";
    // "007" is read as 7, and the next number is written without the zeros.
    QTest::newRow("leading zeros") << QStringList{"Pos 007"} << "Pos 8";
    // With a letter outside A-Z in the name, the 2 at the end is not taken as a number. The full
    // text is the base name, hence "2 1" and not "3".
    QTest::newRow("letters outside A-Z") << QStringList{"Wand Süd 2"} << "Wand Süd 2 1";
}

void TestWorkflow::newMemberNaming() {
    QFETCH(QStringList, positions);
    QFETCH(QString, expected);
    TFixture f;
    f.form->ShowProject(ProjectWith(positions));
    QTest::mouseClick(f.Get<QToolButton>("BtNewProjectComponent"), Qt::LeftButton);
    TKioProject* p = f.form->Project();
    QCOMPARE(p->Count(), positions.size() + 1);
    QCOMPARE(QString::fromStdString(p->Component(p->Count() - 1).GetPosition()), expected);
    // The new member is added at the end and becomes the selected one, so the fields and the list
    // row checked below must already be its own.
    QCOMPARE(f.form->SelectedComponentIndex(), p->Count() - 1);
    QCOMPARE(f.Edit("EditSelectedProjectComponentPosition")->text(), expected);
    QCOMPARE(f.Edit("EditSelectedProjectComponent")->text(), German("DefaultNewComponentComponent"));
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->currentItem()->text(), expected);
}

void TestWorkflow::newMemberCopiesTheSelectedInputs() {
    TFixture f;
    // Without a project no position is taken, so the base name gets the number 1.
    QCOMPARE(QString::fromStdString(TMainForm::NewMemberPosition(nullptr, "Position")),
             QStringLiteral("Position 1"));
    f.Type("EditWallHeight", QStringLiteral("1350"));
    QTest::mouseClick(f.Get<QToolButton>("BtNewProjectComponent"), Qt::LeftButton);
    QCOMPARE(f.form->Project()->Count(), 2);
    QCOMPARE(QString::fromStdString(f.form->Project()->Component(1).GetPosition()),
             QStringLiteral("Position 2"));
    // Kio() now means the second member, because the new member is selected; its height comes from
    // the first.
    QCOMPARE(f.Kio().GetH_br(), 1350.0);
    QCOMPARE(f.form->Project()->Component(1).GetQuantity(), 1);
    // A copy, not the same case.
    f.Type("EditWallHeight", QStringLiteral("1500"));
    // If both members shared one design case, the 1500 typed for the second would show up here
    // too.
    QCOMPARE(f.form->Project()->Component(0).GetKio().GetH_br(), 1350.0);
}

void TestWorkflow::duplicatePositionIsRefused() {
    TFixture f;
    f.form->ShowProject(ProjectWith({"Position 1", "Position 2"}));
    // A real message box takes the focus from the field while it is shown.
    kio::ui::SetMessageHookForTesting([&f](const QString& text) {
        f.messages << text;
        // Sends the field a second focus loss while the first message is still being reported,
        // which could start the same check again. The single entry expected in the list below
        // shows that the message comes once.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.Edit("EditSelectedProjectComponentPosition"), &focusOut);
    });
    f.TypeMember("EditSelectedProjectComponentPosition", QStringLiteral("Position 1"));
    QCOMPARE(f.messages,
             QStringList{German("ErrorProjectPositionAlreadyExist") + QStringLiteral("Position 1")});
    // The refused text is gone from the field, and the member behind it was not touched either.
    QCOMPARE(f.Edit("EditSelectedProjectComponentPosition")->text(), QStringLiteral("Position 2"));
    QCOMPARE(f.form->Project()->Component(1).GetPosition(), std::string("Position 2"));
    // A free position is taken, with the list row.
    f.TypeMember("EditSelectedProjectComponentPosition", QStringLiteral("Achse B"));
    QCOMPARE(f.form->Project()->Component(1).GetPosition(), std::string("Achse B"));
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->item(1)->text(), QStringLiteral("Achse B"));
}

void TestWorkflow::deletingTheMiddleOfThree() {
    TFixture f;
    f.form->ShowProject(ProjectWith({"A", "B", "C"}));
    f.form->SelectComponent(1);
    // Member B got 1200 from ProjectWith. This makes sure the right member is shown before it is
    // edited.
    QCOMPARE(f.Edit("EditWallHeight")->text(), QStringLiteral("1200"));
    // An edit of the deleted member must not reach the member shown after it.
    f.Edit("EditWallHeight")->setText(QStringLiteral("1999"));
    // At this point 1999 is just text in the field: setText() emits neither textEdited nor
    // editingFinished. Deleting the member has to drop it instead of reading the field into the
    // member that moves up.
    QTest::mouseClick(f.Get<QToolButton>("BtDeletSelectedProjectComponent"), Qt::LeftButton);
    TKioProject* p = f.form->Project();
    QCOMPARE(p->Count(), 2);
    QCOMPARE(p->Component(1).GetPosition(), std::string("C"));
    // The index stays at 1, which is now C, moved up from index 2.
    QCOMPARE(f.form->SelectedComponentIndex(), 1);
    QCOMPARE(f.Get<QListWidget>("LBoxKioProjectComponent")->count(), 2);
    QCOMPARE(f.Edit("EditSelectedProjectComponentPosition")->text(), QStringLiteral("C"));
    QCOMPARE(f.Edit("EditWallHeight")->text(), QStringLiteral("1300"));
    // C and A still have the heights ProjectWith gave them, so the 1999 went into neither.
    QCOMPARE(p->Component(1).GetKio().GetH_br(), 1300.0);
    QCOMPARE(p->Component(0).GetKio().GetH_br(), 1100.0);
    QVERIFY(f.messages.isEmpty());
}

void TestWorkflow::deletingTheOnlyMemberIsRefused() {
    TFixture f;
    // A project keeps at least one member; the refusal is a message and the count stays at 1.
    QTest::mouseClick(f.Get<QToolButton>("BtDeletSelectedProjectComponent"), Qt::LeftButton);
    QCOMPARE(f.messages, QStringList{German("ErrorLastProjectComponent")});
    QCOMPARE(f.form->Project()->Count(), 1);
}

// Tab out of a field whose check shows a message leaves the focus in that field.
void TestWorkflow::tabAfterAMessageStaysInTheField() {
    TFixture f;
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    // hasFocus() is true just in the active window, so the focus checks below mean nothing until
    // the window is active.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // A real message box holds the focus while it is shown.
    kio::ui::SetMessageHookForTesting([&](const QString& text) {
        f.messages << text;
        // Moves the focus to another field, as if the message had taken it away. The form must
        // bring it back to the length field on its own.
        f.Edit("EditWallHeight")->setFocus();
    });
    QLineEdit* length = f.Edit("EditWallLength");
    length->setFocus();
    QVERIFY(length->hasFocus());
    QTest::keyClicks(length, QStringLiteral("300"));
    // Leaving the field starts its check. 300 is refused with a message, and the field shows 400
    // instead.
    QTest::keyClick(length, Qt::Key_Tab);
    QCOMPARE(f.messages, QStringList{German("ErrorWallLength")});
    QCOMPARE(length->text(), QStringLiteral("400"));
    // The focus is back although both the hook and the Tab key moved it on.
    QVERIFY(length->hasFocus());
}

void TestWorkflow::saveQuestion_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("done");
    // Three commands with three answers give nine rows. "saved" means a file was written, "done"
    // that the command went through: Yes gives both, No just the second, Cancel neither.
    for (const char* command : {"New", "Open", "Close"}) {
        QTest::addRow("%s, Yes", command) << command << int(TMessageBoxAction::mbaYes) << true << true;
        QTest::addRow("%s, No", command) << command << int(TMessageBoxAction::mbaNo) << false << true;
        QTest::addRow("%s, Cancel", command)
            << command << int(TMessageBoxAction::mbaCancel) << false << false;
    }
}

// Yes saves and goes on, No goes on without saving, Cancel keeps everything.
void TestWorkflow::saveQuestion() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, done);
    TFixture f;
    f.form->show();
    f.Type("EditWallHeight", QStringLiteral("1234"));
    // The question is asked just for a changed project, so without this state the rows would test
    // nothing.
    QVERIFY(f.form->IsChangeForSave());
    const TKioProject* before = f.form->Project();
    // A new project has no file name, so answering Yes leads on to the save dialog, which takes
    // this path. The file does not exist yet; its presence afterwards is the proof of saving.
    f.saveAnswer = f.Path("saved.kio");
    f.openAnswer = DataDir + QStringLiteral("/project_small.kio");
    TMessageBox::SetAnswerForTesting(static_cast<TMessageBoxAction>(answer));

    bool closed = false;
    if (command == QLatin1String("New"))
        f.Action("MItemHeadNew")->trigger();
    else if (command == QLatin1String("Open"))
        f.Action("MItemHeadOpen")->trigger();
    else
        closed = f.form->close();

    QCOMPARE(TMessageBox::LastMessageForTesting(), German("SaveQuestion"));
    QCOMPARE(QFile::exists(f.saveAnswer), saved);
    if (command == QLatin1String("Close")) {
        // close() returns false when the window refuses to close, which is the Cancel case; the
        // window must then still be visible.
        QCOMPARE(closed, done);
        QCOMPARE(f.form->isVisible(), !done);
    } else {
        QCOMPARE(f.form->Project() != before, done);
    }
    // After Cancel the typed height and the changed mark must both still be there.
    if (!done) {
        QVERIFY(f.form->IsChangeForSave());
        QCOMPARE(f.Kio().GetH_br(), 1234.0);
    }
    if (command == QLatin1String("Open") && done)
        QCOMPARE(f.form->FileName(), f.openAnswer);
    QVERIFY(f.messages.isEmpty());
}

// A save that fails is no Yes: the project stays open with its changes.
void TestWorkflow::failedSaveKeepsTheProjectOpen() {
    TFixture f;
    f.form->show();
    f.Type("EditWallHeight", QStringLiteral("1234"));
    // The folder does not exist, so the file cannot be created and saving fails after the user has
    // already answered Yes.
    f.saveAnswer = f.Path("no-such-folder/saved.kio");
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes);
    QVERIFY(!f.form->close());
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.messages.size(), 1);
    // Just the beginning is compared, so the message may carry more text after the dictionary's
    // words.
    QVERIFY(f.messages.front().startsWith(German("ErrorSaveProjectData")));
    QVERIFY(f.form->IsChangeForSave());
    // The name of the file that could not be written must not become the project's file name.
    QVERIFY(f.form->FileName().isEmpty());
}

void TestWorkflow::calculateChooseSaveReopen() {
    TFixture f;
    f.form->show();
    f.FillMember();
    QCOMPARE(f.ResultText(), German("LblResultNotCalculated"));
    QVERIFY(!f.Action("MItemHeadPrint")->isEnabled());
    QVERIFY(!f.Action("MItemHeadPrintDocs")->isEnabled());

    // Picks the length after the pre-selected one. If reopening simply pre-selected again instead
    // of restoring the saved choice, the length comparison further down would fail.
    f.CalculateAndChoose(true);
    QCOMPARE(f.modals, QStringList{QStringLiteral("KioResultForm")});
    // A copy by value, because New and Open replace the project this result belongs to.
    const TKIOResult chosen = f.Kio().GetSelectedKIOResult();
    QVERIFY(chosen.Model >= 1);
    QVERIFY(chosen.IsAllProof);
    // The expected panel text, with the length printed without decimals: 250.0 would appear as
    // "250". KIO-N goes with the normal version chosen in FillMember, as KIO-A does with ATTIKA in
    // changedVersionDropsTheChoice.
    const QString panelText = QStringLiteral("KIO-N \u2013 %1 \u2013 %2 \u2013 30")
                                  .arg(QString::fromStdString(chosen.ModelAlias))
                                  .arg(chosen.Length, 0, 'f', 0);
    QCOMPARE(f.ResultText(), panelText);
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelStyleGreen"));
    QVERIFY(f.Action("MItemHeadPrint")->isEnabled());
    QVERIFY(f.Action("MItemHeadPrintDocs")->isEnabled());
    // Entering a radio button reads the form again: the result stays.
    QTest::mouseClick(f.Get<TKioRadioButton>("RadioBtFixturesSpecialScrew"), Qt::LeftButton);
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelStyleGreen"));

    // A name with an umlaut and a file name with a space both have to survive writing and reading.
    f.TypeMember("EditSelectedProjectComponent", QStringLiteral("Attika Süd"));
    f.saveAnswer = f.Path("round trip.kio");
    f.Action("MItemHeadSaveAs")->trigger();
    QCOMPARE(f.form->FileName(), f.saveAnswer);
    QVERIFY(!f.form->IsChangeForSave());

    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaCancel);
    f.Action("MItemHeadNew")->trigger(); // saved: no question that could cancel it
    QVERIFY(f.form->FileName().isEmpty());
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelHeadStyleWhite"));
    QCOMPARE(f.Edit("EditWallHeight")->text(), QString());

    f.openAnswer = f.saveAnswer;
    f.Action("MItemHeadOpen")->trigger();
    QCOMPARE(f.form->FileName(), f.saveAnswer);
    QCOMPARE(f.Edit("EditSelectedProjectComponent")->text(), QStringLiteral("Attika Süd"));
    QCOMPARE(f.Edit("EditWallHeight")->text(), QStringLiteral("1100"));
    QCOMPARE(f.Edit("EditWindP")->text(), QStringLiteral("0,85"));
    QCOMPARE(f.Get<QComboBox>("CBoxAnchorVersion")->currentIndex(), 1);
    // The choice comes back with the file; no calculation was triggered after opening.
    QCOMPARE(f.Kio().GetSelectedKIOResult().Model, chosen.Model);
    QCOMPARE(f.Kio().GetSelectedKIOResult().Length, chosen.Length);
    QCOMPARE(f.ResultText(), panelText);
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelStyleGreen"));
    // Filling the form from a file must not count as a change by the user.
    QVERIFY(!f.form->IsChangeForSave());
    // The result button shows the overview with the restored choice.
    TKIOResult shown;
    // Reads the choice while the overview is open and accepts without a click. The cast is
    // unchecked, so the result button must open a TKioResultForm and nothing else.
    f.onModal = [&shown](QDialog& d) {
        shown = static_cast<TKioResultForm&>(d).GetSelectedKIOResult();
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(f.Get<QToolButton>("BtKioResult"), Qt::LeftButton);
    QCOMPARE(shown.Model, chosen.Model);
    QCOMPARE(shown.Length, chosen.Length);
    QVERIFY(f.messages.isEmpty());
}

// A choice belongs to the inputs it was calculated with.
void TestWorkflow::changedInputDropsTheChoice() {
    TFixture f;
    f.FillMember();
    f.CalculateAndChoose();
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelStyleGreen"));
    // Clears the changed mark left by filling in the member, so that the check further down shows
    // that the new height alone sets it again.
    f.form->SetChangeForSave(false);
    f.Type("EditWallHeight", QStringLiteral("1150"));
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelHeadStyleWhite"));
    QCOMPARE(f.ResultText(), German("LblResultNotCalculated"));
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    QVERIFY(!f.Action("MItemHeadPrint")->isEnabled());
    QVERIFY(!f.Action("MItemHeadPrintDocs")->isEnabled());
    QVERIFY(f.form->IsChangeForSave());
    // Another member keeps its own choice when this one is shown or changed.
    f.CalculateAndChoose();
    // The new member copies the inputs of the selected one but not its choice, so its panel reads
    // "not calculated".
    QTest::mouseClick(f.Get<QToolButton>("BtNewProjectComponent"), Qt::LeftButton);
    QCOMPARE(f.ResultText(), German("LblResultNotCalculated"));
    // This command depends on the project, not on the selected member: the first member still has
    // a choice, which is enough to keep it enabled.
    QVERIFY(f.Action("MItemHeadPrintDocs")->isEnabled());
    QVERIFY(!IsKIOResultEmpty(f.form->Project()->Component(0).GetKio().GetSelectedKIOResult()));
}

// The version selects no calculated value, so the results stay valid, but the chosen anchor's product
// code would be the old one: the choice goes, and the result button calculates again.
void TestWorkflow::changedVersionDropsTheChoice() {
    TFixture f;
    f.FillMember();
    f.CalculateAndChoose();
    QCOMPARE(f.Kio().GetSelectedKIOResult().AnchorVersion, TKIOAnchorVersion::NORMAL);
    f.Get<QComboBox>("CBoxAnchorVersion")->setCurrentIndex(2);
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    QCOMPARE(f.PanelStyle(), QStringLiteral("PanelHeadStyleWhite"));
    QVERIFY(!f.Action("MItemHeadPrint")->isEnabled());
    // Accepts the pre-selection of the new calculation. Without the click on OK the member would
    // stay without a choice.
    f.onModal = [](QDialog& d) {
        if (auto* overview = qobject_cast<TKioResultForm*>(&d))
            QTest::mouseClick(overview->BtOK(), Qt::LeftButton);
        return d.result();
    };
    QTest::mouseClick(f.Get<QToolButton>("BtKioResult"), Qt::LeftButton);
    // The new choice carries the version selected now, not the one it was first calculated with.
    QCOMPARE(f.Kio().GetSelectedKIOResult().AnchorVersion, TKIOAnchorVersion::ATTIKA);
    QVERIFY(f.Kio().IsSelectedKIOResultCurrent());
    QVERIFY(f.ResultText().startsWith(QStringLiteral("KIO-A ")));
}

// An impossible case is not calculated; the message names each problem.
void TestWorkflow::impossibleCaseIsNotCalculated() {
    TFixture f;
    f.FillMember();
    f.Type("EditWindP", QStringLiteral("-0,85"));
    f.Action("MItemHeadCalculate")->trigger();
    // The refusal comes before the overview opens, and one message covers the whole case.
    QVERIFY(f.modals.isEmpty());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.front().startsWith(German("ProblemsHeading")));
    QVERIFY(f.messages.front().contains(QStringLiteral("der Windsog muss mindestens 0 kN/m² betragen")));
    // No results may be left behind that could be taken for those of the impossible case.
    QVERIFY(!f.Kio().IsCalculateDB());
}

// Showing and reading a loaded member changes none of its inputs: its restored choice stays, also with
// the special anchor's g_t = 0.5 mm that the millimetre fields show.
void TestWorkflow::loadedChoiceSurvivesShowingTheMember() {
    TFixture f;
    // The default value of a new member. If reading the form altered it, that would count as a
    // changed input and drop the choice.
    QCOMPARE(f.Kio().GetSpecialAnchor().G_t, 0.5);
    f.Type("EditWallHeight", QStringLiteral("1100")); // reads the form
    QCOMPARE(f.Kio().GetSpecialAnchor().G_t, 0.5);

    auto project = std::make_unique<TKioProject>();
    for (const char* position : {"Pos 1", "Pos 2"}) {
        // The order matters: the result table is read after CalculateDB has filled it, and the
        // pre-selection is taken from that table. Both members use the same case, so both must
        // show the same text later.
        auto kio = DirectWindCase();
        kio->CalculateDB();
        TKIOModelResultDB db;
        kio->GetKIOModelResultDB(db);
        kio->SetSelectedKIOResult(PreselectKIOResult(db));
        auto member = std::make_unique<TKioComponent>(std::move(kio), position, "Achse", 1);
        project->AddKioComponent(member);
    }
    const QString file = f.Path("two.kio");
    // Written directly and opened through the menu, so the choice the window shows can come just
    // from the file.
    WriteProjectFile(*project, file.toStdString());
    f.openAnswer = file;
    f.Action("MItemHeadOpen")->trigger();
    QCOMPARE(f.form->Project()->Count(), 2);
    const QString text = f.ResultText();
    QVERIFY(text.startsWith(QStringLiteral("KIO-")));
    // Two passes give the order 0, 1, 0, 1. A choice lost on leaving a member would be noticed
    // when that member is shown for the second time.
    for (int pass = 0; pass < 2; ++pass) {
        for (int member : {0, 1}) {
            f.form->SelectComponent(member);
            QCOMPARE(f.PanelStyle(), QStringLiteral("PanelStyleGreen"));
            QCOMPARE(f.ResultText(), text);
            QCOMPARE(f.Kio().GetSpecialAnchor().G_t, 0.5);
        }
    }
}

void TestWorkflow::incompleteFormCalculatesNothing() {
    TFixture f;
    f.Action("MItemHeadCalculate")->trigger();
    QCOMPARE(f.messages.size(), 1);
    // A new member has empty fields. This is a separate message from the one for complete but
    // impossible inputs in impossibleCaseIsNotCalculated.
    QVERIFY(f.messages.front().startsWith(German("FormValuesNotSet")));
    QVERIFY(f.modals.isEmpty());
    QVERIFY(!f.Kio().IsCalculateDB());
}

void TestWorkflow::openRefusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("unlocked");
    // A dictionary key; an empty one means that the file opens.
    QTest::addColumn<QString>("message");
    QTest::newRow("length above 950 mm, locked")
        << "project_admin_length.kio" << false << "ErrorLoadAdminProjectData";
    QTest::newRow("special anchor, locked")
        << "project_special_anchor.kio" << false << "ErrorLoadAdminProjectData";
    QTest::newRow("length above 950 mm, unlocked") << "project_admin_length.kio" << true << "";
    // An entered length is enough for the refusal, even if no anchor was picked.
    QTest::newRow("entered 2000 mm, no pick, locked")
        << "project_entered_length.kio" << false << "ErrorLoadAdminProjectData";
    QTest::newRow("KIO - 4 entered at 2675 mm, picked at 2500 mm, locked")
        << "project_capped_length.kio" << false << "ErrorLoadAdminProjectData";
    QTest::newRow("entered 2000 mm, no pick, unlocked") << "project_entered_length.kio" << true << "";
    QTest::newRow("unknown field") << "damaged_unknown_field.kio" << false << "ErrorLoadProjectData";
    QTest::newRow("truncated") << "damaged_truncated.kio" << false << "ErrorLoadProjectData";
    QTest::newRow("binary") << "damaged_binary.kio" << false << "ErrorLoadProjectData";
    QTest::newRow("duplicate key") << "damaged_duplicate_key.kio" << false << "ErrorLoadProjectData";
    // A file that does not exist is reported in the same way as a damaged one.
    QTest::newRow("missing") << "no_such_file.kio" << false << "ErrorLoadProjectData";
}

// A refused file leaves the open project, its file name and its changes as they were.
void TestWorkflow::openRefusals() {
    QFETCH(QString, file);
    QFETCH(bool, unlocked);
    QFETCH(QString, message);
    TFixture f;
    f.SetUnlocked(unlocked);
    // Saving first and typing afterwards gives the project a file name and an unsaved change. A
    // refused file must leave both alone, which could not be seen on an untouched new project.
    f.saveAnswer = f.Path("mine.kio");
    f.Action("MItemHeadSaveAs")->trigger();
    f.Type("EditWallHeight", QStringLiteral("1234"));
    const TKioProject* before = f.form->Project();
    // Open asks about the unsaved change first; No lets it go on to the file.
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    f.openAnswer = DataDir + QLatin1Char('/') + file;
    f.Action("MItemHeadOpen")->trigger();
    if (message.isEmpty()) {
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.form->FileName(), f.openAnswer);
        return;
    }
    // The dictionary's text first (a damaged file's reason follows it).
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.front().startsWith(German(message.toLatin1().constData())),
             qPrintable(f.messages.front()));
    // The same object, not merely an equal project: the open one may be replaced just after the
    // new file has been read and accepted.
    QCOMPARE(f.form->Project(), before);
    QCOMPARE(f.form->FileName(), f.saveAnswer);
    QVERIFY(f.form->IsChangeForSave());
    QCOMPARE(f.Kio().GetH_br(), 1234.0);
}

// A member opened unlocked with an entered length of 2000 mm is not calculated once the settings are
// locked again; unlocked, it is calculated at that length.
void TestWorkflow::calculatingFollowsTheLockRule() {
    TFixture f;
    f.SetUnlocked(true);
    f.openAnswer = DataDir + QStringLiteral("/project_entered_length.kio");
    f.Action("MItemHeadOpen")->trigger();
    QVERIFY(f.messages.isEmpty());
    // Locking after opening leaves the member in the project, so the calculation needs a check of
    // its own besides the one on opening.
    f.SetUnlocked(false);
    f.Action("MItemHeadCalculate")->trigger();
    QCOMPARE(f.messages, QStringList{German("ErrorCalculateAdminDesignCase")});
    QVERIFY(f.modals.isEmpty());
    QVERIFY(!f.Kio().IsCalculateDB());
    // The refusal keeps the entered length; it is neither cleared nor cut to the limit.
    QCOMPARE(f.Kio().GetModelSpecialLength(), 2000.0);

    // Messages add up over the life of the fixture, so the refusal above has to be removed before
    // checking that there is no new one.
    f.messages.clear();
    f.SetUnlocked(true);
    f.Action("MItemHeadCalculate")->trigger();
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
    QCOMPARE(f.modals, QStringList{QStringLiteral("KioResultForm")});
    // No handler is set, so the overview is accepted as it stands and the pre-selection has the
    // entered length.
    QCOMPARE(f.Kio().GetSelectedKIOResult().Length, 2000.0);
}

void TestWorkflow::droppedFiles_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("opened");
    const QString small = DataDir + QStringLiteral("/project_small.kio");
    QTest::newRow("one project file") << QStringList{small} << true;
    QTest::newRow("two project files")
        << QStringList{small, DataDir + QStringLiteral("/project_two_members.kio")} << false;
    // The extension is compared with its case, so .KIO is not taken as a project file.
    QTest::newRow("upper-case extension") << QStringList{DataDir + QStringLiteral("/PROJECT.KIO")} << false;
    QTest::newRow("another file") << QStringList{DataDir + QStringLiteral("/project_small.json")} << false;
}

void TestWorkflow::droppedFiles() {
    QFETCH(QStringList, files);
    QFETCH(bool, opened);
    TFixture f;
    QWidget* panel = f.Get("PanelDragDrop");
    // Has to live until both events are done, because they keep a plain pointer to it.
    const auto data = FileDrag(files);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &enter);
    // A drag event starts out ignored, so being accepted is the panel's own decision.
    QCOMPARE(enter.isAccepted(), opened);
    // Sent even when the drag was refused, so the drop handler has to check the files itself and
    // cannot rely on the check made on entering.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &drop);
    QCOMPARE(f.form->FileName(), opened ? files.front() : QString());
}

void TestWorkflow::projectOfTheCommandLine() {
    TFixture f;
    const QString file = DataDir + QStringLiteral("/project_two_members.kio");
    // Has to be set before show(). The file opens later, from the event loop, which is why the
    // name is waited for and not compared at once.
    f.form->SetStartupProjectFile(file);
    f.form->show();
    QTRY_COMPARE(f.form->FileName(), file);
    QCOMPARE(f.form->Project()->Count(), 2);
    QVERIFY(!f.form->IsChangeForSave());
}

void TestWorkflow::printCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<int>("pages"); // fixed pages; the full print-out's proof appendix follows them
    QTest::addColumn<QString>("titleKey");
    // Unlocked settings add one page: 4 becomes 5 here, and 2 becomes 3 for the short print-out.
    QTest::newRow("full") << "MItemHeadPrintFull" << false << 4 << "PrintOutTitleFullPrint";
    QTest::newRow("full, administrator") << "MItemHeadPrintFull" << true << 5 << "PrintOutTitleFullPrint";
    QTest::newRow("short") << "MItemHeadPrintShort" << false << 2 << "PrintOutTitleShortPrint";
    QTest::newRow("short, administrator") << "MItemHeadPrintShort" << true << 3 << "PrintOutTitleShortPrint";
    QTest::newRow("parts list") << "MItemHeadPrintPartsList" << false << 1 << "PrintOutTitlePartsList";
    QTest::newRow("tender texts") << "MItemHeadPrintTenderText" << false << 1 << "PrintOutTitleTenderText";
}

void TestWorkflow::printCommands() {
    QFETCH(QString, command);
    QFETCH(bool, unlocked);
    QFETCH(int, pages);
    QFETCH(QString, titleKey);
    TFixture f;
    f.FillMember();
    // The print commands stay disabled until an anchor is chosen.
    f.CalculateAndChoose();
    f.SetUnlocked(unlocked);
    int shownPages = -1;
    QString caption;
    QString exported;
    f.onModal = [&](QDialog& d) {
        // The cast to a reference throws if another dialog opens, so the wrong dialog cannot pass
        // unnoticed.
        auto& preview = dynamic_cast<TQuorixFrxPrintPreviewForm&>(d);
        shownPages = preview.PageCount();
        caption = preview.windowTitle();
        // The PDF export of the preview writes the document with the title as its file name.
        preview.AskSaveFileName = [&](const QString& suggested) { return exported = suggested; };
        // Keeps the finished PDF from being opened in a viewer during the test.
        preview.OpenFile = [](const QString&) {};
        // A suggested name without a folder is resolved against the working directory, so the PDF
        // lands in the temporary folder. cleanup goes back afterwards.
        QDir::setCurrent(f.dir.path());
        preview.OnClickExportPDF();
        return int(QDialog::Accepted);
    };
    f.Action(command.toLatin1().constData())->trigger();
    // The appendix has no fixed length, so for the full print-out the fixed pages are a lower
    // limit that must be exceeded.
    if (command == "MItemHeadPrintFull")
        QVERIFY2(shownPages > pages, qPrintable(QString::number(shownPages)));
    else
        QCOMPARE(shownPages, pages);
    QCOMPARE(caption, German("QuorixFrxPrintPreviewForm"));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(QFileInfo(exported).fileName().startsWith(QLatin1Char('[') + day), qPrintable(exported));
    QCOMPARE(Head(exported, 5), QByteArray("%PDF-"));
    // The title text can contain %s as a placeholder. Just the part after the last one is looked
    // for, without outer spaces: "A %s B" would give "B". A title without a placeholder is looked
    // for as a whole.
    QVERIFY(QFileInfo(exported).fileName().contains(
        German(titleKey.toLatin1().constData()).split(QStringLiteral("%s")).last().trimmed()));
    QVERIFY(f.messages.isEmpty());
}

void TestWorkflow::designNotesGoToATemporaryFile_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestWorkflow::designNotesGoToATemporaryFile() {
    QFETCH(bool, english);
    TFixture f;
    f.form->ChangeLanguage(english);
    // Moves into an empty folder, so the file list checked below would show a document written to
    // the working directory instead of the system's temporary folder.
    QDir::setCurrent(f.dir.path());
    f.Action("MItemHeadDocs")->trigger();
    QCOMPARE(f.opened.size(), 1);
    const QString path = f.opened.front().toLocalFile();
    QCOMPARE(QFileInfo(path).fileName(),
             english ? English("DesignNotesFileName") : German("DesignNotesFileName"));
    QVERIFY2(QFileInfo(path).absolutePath().startsWith(QDir::tempPath()), qPrintable(path));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(Head(path, 5), QByteArray("%PDF-"));
    // The English and the German notes are different documents.
    QFile resource(english ? QStringLiteral(":/notes/NOTES_EN.pdf") : QStringLiteral(":/notes/NOTES_DE.pdf"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compares the complete content, so a copy that was cut short or taken from the other language
    // fails.
    QVERIFY(resource.readAll() == written.readAll());
}

void TestWorkflow::webAddressesOfTheInstallation() {
    TFixture f;
    f.Action("MItemHeadBim")->trigger();
    f.Action("MItemHeadWeb")->trigger();
    f.form->ChangeLanguage(true);
    f.Action("MItemHeadWeb")->trigger();
    // The opened addresses are collected in the order of the calls. The web address follows the
    // language at the time of the click, so the same command gives two different ones.
    QCOMPARE(f.opened, (QList<QUrl>{QUrl(QStringLiteral("https://bim.test.example/kio/")),
                                    QUrl(QStringLiteral("https://maker.test.example/de/")),
                                    QUrl(QStringLiteral("https://maker.test.example/en/"))}));
}

void TestWorkflow::pictureExport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    // JPEG data begins with FF D8 FF and a bitmap with the letters BM, so the row checks the
    // format really written and not just the extension.
    QTest::newRow("JPEG") << "Kio-Seitenansicht.jpg" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("JPEG, long extension") << "bild.jpeg" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("bitmap") << "bild.bmp" << QByteArray("BM");
}

void TestWorkflow::pictureExport() {
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    TFixture f;
    // Cleared first, so the last check can show that exporting a picture does not mark the project
    // as changed.
    f.form->SetChangeForSave(false);
    f.saveAnswer = f.dir.filePath(name);
    QTest::mouseClick(f.Get<QToolButton>("BtGToolsSaveImage"), Qt::LeftButton);
    // The suggestion comes from the title of the side view and ends in .jpg in every row; the
    // format written follows the extension of the name that is answered.
    QCOMPARE(QFileInfo(f.saveSuggested).fileName(),
             QStringLiteral("Kio-") + German("TabSideView") + QStringLiteral(".jpg"));
    // Thirty bytes reach past offset 28, where a bitmap stores its bits per pixel: 14 bytes of
    // file header plus 14 into the info header. The check of the first bytes also rules out an
    // empty result before that byte is read.
    const QByteArray head = Head(f.saveAnswer, 30);
    QVERIFY(head.startsWith(magic));
    if (magic == "BM") // 24 bits per pixel
        QCOMPARE(int(static_cast<unsigned char>(head[28])), 24);
    QImage image(f.saveAnswer);
    // An image that cannot be read has width 0 and fails here too.
    QVERIFY(image.width() >= 1000);
    QVERIFY(!f.form->IsChangeForSave());
}

void TestWorkflow::languageReachesEveryDialog() {
    TFixture f;
    f.FillMember();
    f.CalculateAndChoose();
    const QString german = f.ResultText();
    // Called for their effect: both dialogs exist before the language changes, as the overview
    // does after the calculation, so the test covers changing the texts of dialogs already built.
    f.form->UpdaterForm();
    f.form->PrintPreviewForm();
    f.form->ChangeLanguage(true);
    QCOMPARE(f.form->ResultForm()->windowTitle(), English("KioResultForm"));
    QCOMPARE(f.form->UpdaterForm()->windowTitle(), English("UpdaterForm"));
    QCOMPARE(f.form->PrintPreviewForm()->windowTitle(), English("QuorixFrxPrintPreviewForm"));
    QCOMPARE(f.ResultText(), german); // the anchor's text has no words
    // Another height drops the choice, so the panel has to show a sentence again, now in English.
    f.Type("EditWallHeight", QStringLiteral("1150"));
    QCOMPARE(f.ResultText(), English("LblResultNotCalculated"));
    // Switching back checks the other direction, including a panel text that was set while the
    // window was English.
    f.form->ChangeLanguage(false);
    QCOMPARE(f.form->ResultForm()->windowTitle(), German("KioResultForm"));
    QCOMPARE(f.ResultText(), German("LblResultNotCalculated"));
}

// Creates the application object before the test object, as widgets need it. The include after it
// brings in the moc code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
