// The window and kio-cli against the one table of accepted and refused design cases: each case is
// written as a project file, opened in the window and calculated there, and calculated by kio-cli. Both
// refuse exactly the cases with problems and name the same fields; the window keeps every loaded value
// as it is, marks the fields and the member, and refuses the calculation with the problem texts.
#include "../common/KioInputCases.h"
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioProjectListBoxItem.h"
#include "DesignCaseFile.h"
#include "KioCallout.h"
#include "KioInputs.h"
#include "KioMessages.h"
#include "KioResultForm.h"
#include "KioValidation.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "ProjectFile.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string DataDir = KIO_TEST_DATA_DIR;

QString German(const char* key) {
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}
QString English(const char* key) {
    return QString::fromStdString(TDictionaryEnglish().GetDictionary().at(key));
}

// The fields kio-cli names, one per line of its error output ("Fq_p: ..."), with its exit code.
struct TCliAnswer {
    int Exit = -1;
    std::vector<std::string> Fields;
};

TCliAnswer RunCli(const QString& caseFile) {
    QProcess p;
    p.start(QStringLiteral(KIO_CLI),
            {QStringLiteral("calc"), caseFile, QStringLiteral("--lang"), QStringLiteral("en")});
    if (!p.waitForFinished(60000))
        return {};
    TCliAnswer a;
    a.Exit = p.exitCode();
    if (a.Exit == 2)
        for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'))) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            if (colon > 0)
                a.Fields.push_back(line.left(colon).toStdString());
        }
    return a;
}

std::unique_ptr<TKioProject> ProjectOf(const nlohmann::json& designCase) {
    auto kio = std::make_unique<TKio>();
    ReadDesignCase(designCase.dump(), *kio);
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Tabelle");
    auto member = std::make_unique<TKioComponent>(std::move(kio), "Pos 1", "Achse", 1);
    project->AddKioComponent(member);
    return project;
}

// The window with a settings dialog and a new project.
struct TFixture : kiotest::TWindowFixture {
    TFixture() { form->NewProject(); }
    void Open(const QString& file) {
        openAnswer = file;
        Action("MItemHeadOpen")->trigger();
    }
    void Calculate() const { Action("MItemHeadCalculate")->trigger(); }
    TKioProjectListBoxItem* Row(int index) const {
        auto* list = form->findChild<QListWidget*>(QStringLiteral("LBoxKioProjectComponent"));
        return static_cast<TKioProjectListBoxItem*>(list->item(index));
    }
};

// The lines of a message that list a problem ("- ...").
int ListedLines(const QString& message) {
    int n = 0;
    for (const QString& line : message.split(QLatin1Char('\n')))
        n += line.trimmed().startsWith(QStringLiteral("- ")) ? 1 : 0;
    return n;
}

QWidget* ControlOfField(const TMainForm& form, const TKioProblem& problem) {
    return form.ControlOfInput(problem.Input, problem.Element);
}

} // namespace

class TestInputCases : public QObject {
    Q_OBJECT
private slots:
    // The window's numbers in the German format, whatever the environment's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void windowAndCliAcceptAndRefuseTheSameCases_data();
    void windowAndCliAcceptAndRefuseTheSameCases();
    void problemTextsInBothLanguages_data();
    void problemTextsInBothLanguages();
    void typedValueIsClampedLoadedValueIsNot();
    void typingMendsTheDecimalPoint_data();
    void typingMendsTheDecimalPoint();
};

void TestInputCases::windowAndCliAcceptAndRefuseTheSameCases_data() {
    QTest::addColumn<int>("index");
    const std::vector<kiotest::TInputCase> cases = kiotest::InputCases(DataDir);
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].Name.c_str()) << int(i);
}

void TestInputCases::windowAndCliAcceptAndRefuseTheSameCases() {
    QFETCH(int, index);
    const kiotest::TInputCase c = kiotest::InputCases(DataDir)[std::size_t(index)];
    QTemporaryDir dir;
    const QString caseFile = dir.filePath(QStringLiteral("case.json"));
    const QString projectFile = dir.filePath(QStringLiteral("case.kio"));
    {
        QFile out(caseFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(c.Case.dump()));
    }
    const std::unique_ptr<TKioProject> stored = ProjectOf(c.Case);
    WriteProjectFile(*stored, projectFile.toStdString());

    // kio-cli: exit code 2 and one line per problem exactly for the refused cases.
    const TCliAnswer cli = RunCli(caseFile);
    QVERIFY(cli.Exit >= 0);
    QCOMPARE(cli.Exit == 2, !c.Problems.empty());
    QCOMPARE(cli.Fields, c.Problems);

    // The window: the project opens with every value as stored.
    TFixture f;
    f.SetUnlocked(ProjectNeedsUnlockedSettings(*stored));
    f.Open(projectFile);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
    QCOMPARE(f.form->Project()->Count(), 1);
    f.form->ReadDesignCase();
    const std::unique_ptr<TKioProject> expected = ReadProjectFile(projectFile.toStdString());
    QCOMPARE(QString::fromStdString(ProjectToJsonText(*f.form->Project())),
             QString::fromStdString(ProjectToJsonText(*expected)));

    // The member and the fields with a problem are marked, the others not.
    const std::vector<TKioProblem> problems = ValidateKio(*f.form->SelectedDesignCase());
    std::vector<std::string> fields;
    int withControl = 0;
    for (const TKioProblem& p : problems) {
        fields.push_back(p.Field());
        // Material values of the settings have no field in the window: the member's mark names them.
        if (p.Row().Group == TKioInputGroup::Settings)
            continue;
        ++withControl;
        QWidget* control = ControlOfField(*f.form, p);
        QVERIFY2(control, p.Field().c_str());
        QVERIFY2(control->property("kioProblem").toBool(), p.Field().c_str());
        QVERIFY2(
            control->toolTip().contains(German("ProblemAllowedRange").section(QStringLiteral("%s"), 0, 0)),
            qPrintable(control->toolTip()));
    }
    QCOMPARE(fields, c.Problems);
    QCOMPARE(f.Row(0)->HasProblems(), !c.Problems.empty());
    int marked = 0;
    for (QWidget* w : f.form->findChildren<QWidget*>())
        marked += w->property("kioProblem").toBool() ? 1 : 0;
    QCOMPARE(marked, withControl);

    // Calculating: refused with one line per problem, or calculated (the overview opens) like kio-cli;
    // an incomplete case is reported as such by both, not as impossible.
    f.Calculate();
    const bool refused = !f.messages.isEmpty() && f.messages.front().startsWith(German("ProblemsHeading"));
    QCOMPARE(refused, !c.Problems.empty());
    if (refused) {
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(ListedLines(f.messages.front()), int(c.Problems.size()));
        QVERIFY(f.modals.isEmpty());
        QVERIFY(!f.form->SelectedDesignCase()->IsCalculateDB());
    } else if (cli.Exit == 0) {
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
        QCOMPARE(f.modals, QStringList{QStringLiteral("KioResultForm")});
        QVERIFY(f.form->SelectedDesignCase()->IsCalculateDB());
    } else {
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.modals.isEmpty());
        QVERIFY(!f.form->SelectedDesignCase()->IsCalculateDB());
    }
}

void TestInputCases::problemTextsInBothLanguages_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// The slab 0 mm thick and the negative pressure: sentences and ranges in the window's language.
void TestInputCases::problemTextsInBothLanguages() {
    QFETCH(bool, english);
    TFixture f;
    f.form->ChangeLanguage(english);
    nlohmann::json file = kiotest::ReadJsonFile(DataDir + "/case_complete.json");
    file["Fh1"] = 0;
    file["Fq_p"] = -1;
    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("two.kio"));
    WriteProjectFile(*ProjectOf(file), projectFile.toStdString());
    f.Open(projectFile);
    auto tr = [english](const char* key) { return english ? English(key) : German(key); };

    QWidget* slab = f.form->ControlOfInput(TKioInput::H_1);
    QVERIFY(slab->property("kioProblem").toBool());
    const QString rangeLead = tr("ProblemAllowedRange").section(QStringLiteral("%s"), 0, 0);
    QVERIFY2(slab->toolTip().contains(rangeLead + QStringLiteral("0 &lt; h<sub>1</sub> ≤ ")),
             qPrintable(slab->toolTip()));
    QVERIFY(!f.Row(0)->Problems().isEmpty());
    QCOMPARE(f.Row(0)->Problems().count(QLatin1Char('\n')), 1);

    f.Calculate();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.front().startsWith(tr("ProblemsHeading")));
    QString slabText = tr("ProblemGreaterThan");
    slabText.replace(slabText.indexOf(QStringLiteral("%s")), 2, tr("InputFh1"));
    slabText.replace(slabText.indexOf(QStringLiteral("%s")), 2, QStringLiteral("0 mm"));
    QVERIFY2(f.messages.front().contains(slabText), qPrintable(f.messages.front()));
    // The slab stays at 0 mm in the member: nothing was clamped by showing or reading it.
    QCOMPARE(f.form->SelectedDesignCase()->GetH1(), 0.0);
    f.form->ChangeLanguage(false);
}

// What the user types is clamped to the field's limit (the temperature difference to at least 0 K); the
// loaded value stays. A slab typed 0 mm thick is not made 1 mm thick: it stays 0 and is marked as the core
// reports it. Typing a valid value clears the marks of the field and of the member.
void TestInputCases::typedValueIsClampedLoadedValueIsNot() {
    TFixture f;
    nlohmann::json file = kiotest::ReadJsonFile(DataDir + "/case_complete.json");
    file["Fh1"] = 0;
    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("slab.kio"));
    WriteProjectFile(*ProjectOf(file), projectFile.toStdString());
    f.Open(projectFile);
    auto* slab = qobject_cast<QLineEdit*>(f.form->ControlOfInput(TKioInput::H_1));
    QVERIFY(slab);
    QCOMPARE(slab->text(), QStringLiteral("0"));
    QVERIFY(f.Row(0)->HasProblems());

    auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        TNumEditBinding::Of(edit)->RunEndOfEdit();
    };
    type(slab, QStringLiteral("-5"));
    QCOMPARE(slab->text(), QStringLiteral("-5"));
    f.form->ReadDesignCase();
    QCOMPARE(f.form->SelectedDesignCase()->GetH1(), -5.0);
    QVERIFY(slab->property("kioProblem").toBool());
    QVERIFY(f.Row(0)->HasProblems());

    type(slab, QStringLiteral("200"));
    f.form->ReadDesignCase();
    QCOMPARE(f.form->SelectedDesignCase()->GetH1(), 200.0);
    QVERIFY(!slab->property("kioProblem").toBool());
    QVERIFY(!f.Row(0)->HasProblems());

    auto* temperature = qobject_cast<QLineEdit*>(f.form->ControlOfInput(TKioInput::Delta_T));
    type(temperature, QStringLiteral("-5"));
    QCOMPARE(temperature->text(), QStringLiteral("0"));
    f.form->ReadDesignCase();
    QCOMPARE(f.form->SelectedDesignCase()->GetDelta_T(), 0.0);
}

void TestInputCases::typingMendsTheDecimalPoint_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// German locale: "1.5" typed into a line load is 1,5 kN/m; "12,7" typed into a millimetre field is
// refused at the comma (12, not 127) with the callout; a negative temperature difference is set to 0 K
// and says so; the slab typed as 0 stays 0 without a word (the core reports it as a problem).
void TestInputCases::typingMendsTheDecimalPoint() {
    QFETCH(bool, english);
    TFixture f;
    f.form->ChangeLanguage(english);
    f.form->resize(1400, 900);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto tr = [english](const char* key) { return english ? English(key) : German(key); };
    auto type = [&](TKioInput input, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(f.form->ControlOfInput(input));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        TNumEditBinding::Of(edit)->RunEndOfEdit();
        return edit;
    };
    TKioCallout* callout = TKioCallout::Instance();

    QLineEdit* load = type(TKioInput::H_1k, QStringLiteral("1.5"));
    QCOMPARE(load->text(), QStringLiteral("1,50"));
    f.form->ReadDesignCase();
    QCOMPARE(f.form->SelectedDesignCase()->GetH_1k(), 1.5);

    QLineEdit* eccentricity = type(TKioInput::X, QStringLiteral("12,7"));
    QCOMPARE(eccentricity->text(), QStringLiteral("12"));
    QCOMPARE(callout->Label()->text(), tr("NumInputWholeNumbers"));
    callout->OnMouseLeave();

    f.messages.clear();
    auto* loads = f.form->findChild<QTabWidget*>(QStringLiteral("TabControlPSMWorkload"));
    loads->setCurrentWidget(f.form->findChild<QWidget*>(QStringLiteral("TabItemWorkloadTemperature")));
    QLineEdit* temperature = type(TKioInput::Delta_T, QStringLiteral("-5"));
    QCOMPARE(temperature->text(), QStringLiteral("0"));
    QVERIFY(f.messages.isEmpty());
    QVERIFY(callout->isVisible());
    QCOMPARE(callout->Label()->text(),
             tr("NumInputClamped").replace(QStringLiteral("%s"), QStringLiteral("0 K")));
    callout->OnMouseLeave();

    QLineEdit* slab = type(TKioInput::H_1, QStringLiteral("0"));
    QCOMPARE(slab->text(), QStringLiteral("0"));
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!callout->isVisible());
    f.form->ChangeLanguage(false);
}

QTEST_MAIN(TestInputCases)
#include "test_input_cases.moc"
