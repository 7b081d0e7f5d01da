// Every text the window lets a person type or paste is one the project reader reads again: the text
// fields hold at most what a project file holds, and a text that came in another way is refused by the
// writer with the field named, through the window's message for a failed save.
#include "ClassDictionaryGerman.h"
#include "KioMessages.h"
#include "KioProjectSettings.h"
#include "Main.h"
#include "ProjectFile.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString German(const char* key) {
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}

// 5000 characters, some of them outside ASCII.
QString LongText() {
    QString s;
    for (int i = 0; i < 5000; ++i)
        s += i % 7 ? QLatin1Char('a') : QChar(0x00FC);
    return s;
}

// Pastes the text with the keyboard.
void Paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The shown window with a settings dialog and a new project.
struct TFixture : kiotest::TWindowFixture {
    TFixture() {
        form->NewProject();
        form->show();
    }
    void SaveAs(const QString& file) {
        saveAnswer = file;
        Action("MItemHeadSaveAs")->trigger();
    }
};

} // namespace

class TestFieldLimits : public QObject {
    Q_OBJECT
private slots:
    void textFieldsHoldWhatTheReaderReads_data();
    void textFieldsHoldWhatTheReaderReads();
    void pastedMemberNameIsSavedAndReadAgain();
    void tooLongTextIsRefusedWhenSaving();
};

void TestFieldLimits::textFieldsHoldWhatTheReaderReads_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projectSettings");
    QTest::newRow("member name") << "EditSelectedProjectComponent" << false;
    QTest::newRow("position") << "EditSelectedProjectComponentPosition" << false;
    QTest::newRow("project") << "EditJPSFProject" << true;
    QTest::newRow("company") << "EditJPSFCompany" << true;
    QTest::newRow("address") << "EditJPSFCompanyAdress" << true;
    QTest::newRow("reviser") << "EditJPSFCompanyReviser" << true;
}

void TestFieldLimits::textFieldsHoldWhatTheReaderReads() {
    QFETCH(QString, name);
    QFETCH(bool, projectSettings);
    TFixture f;
    TKioProjectSettingsForm dialog;
    dialog.show();
    QWidget* parent = projectSettings ? static_cast<QWidget*>(&dialog) : f.form.get();
    auto* edit = parent->findChild<QLineEdit*>(name);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), int(MaxProjectTextLength));
    Paste(edit, LongText());
    QCOMPARE(edit->text(), LongText().left(int(MaxProjectTextLength)));
    // Typing at the limit adds nothing.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_B);
    QCOMPARE(edit->text().size(), qsizetype(MaxProjectTextLength));
    QVERIFY(ProjectTextLength(edit->text().toStdString()) <= MaxProjectTextLength);
}

// The case of the report: a member name of 5000 characters pasted, saved, opened again.
void TestFieldLimits::pastedMemberNameIsSavedAndReadAgain() {
    TFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.kio"));
    auto* name = f.form->findChild<QLineEdit*>(QStringLiteral("EditSelectedProjectComponent"));
    QVERIFY(name);
    Paste(name, LongText());
    QTest::keyClick(name, Qt::Key_Return);
    f.SaveAs(file);
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
    const std::unique_ptr<TKioProject> back = ReadProjectFile(file.toStdString());
    QCOMPARE(QString::fromStdString(back->Component(0).GetComponent()),
             LongText().left(int(MaxProjectTextLength)));
}

// A text that did not come through a field (a schedule, a script): the writer names it and writes nothing.
void TestFieldLimits::tooLongTextIsRefusedWhenSaving() {
    TFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("refused.kio"));
    f.form->Project()->SetCompany(LongText().toStdString());
    f.SaveAs(file);
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.front().startsWith(German("ErrorSaveProjectData")));
    QVERIFY2(f.messages.front().contains(QStringLiteral("FCompany")), qPrintable(f.messages.front()));
    QVERIFY(!QFileInfo::exists(file));
}

QTEST_MAIN(TestFieldLimits)
#include "test_field_limits.moc"
