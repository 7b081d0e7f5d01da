// The main window's files on disk: saving and the picture export over a read-only file only after
// the user's Yes, through a link onto the file it names, and as the administrator over another user's
// file without taking it over; a damaged project file named with its reason. Every dialog takes a
// prepared answer.
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "Main.h"
#include "ProjectFile.h"
#include "QuorixMessageBox.h"
#include "WindowFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

QString German(const char* key) {
    return QString::fromStdString(TDictionaryGerman().GetDictionary().at(key));
}

QByteArray Content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes, int mode) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
}

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The window without a settings dialog and with a new project; modal dialogs are accepted.
struct TWindow : kiotest::TWindowFixture {
    TWindow() : TWindowFixture(TSettingsDialog::Without) {
        modalAnswer = QDialog::Accepted;
        form->NewProject();
    }
    void SaveAs() const { Action("MItemHeadSaveAs")->trigger(); }
    void ExportPicture() const {
        QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("BtGToolsSaveImage")), Qt::LeftButton);
    }
};

} // namespace

class TestOutputFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/test_kio.conf"));
    }

    void readOnlyTarget_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        for (const char* command : {"save", "picture"}) {
            QTest::addRow("%s, Yes", command) << command << int(TMessageBoxAction::mbaYes) << true;
            QTest::addRow("%s, No", command) << command << int(TMessageBoxAction::mbaNo) << false;
            QTest::addRow("%s, Cancel", command) << command << int(TMessageBoxAction::mbaCancel) << false;
        }
    }
    // A read-only file is replaced only after Yes to the question, and keeps its mode.
    void readOnlyTarget() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        TWindow w;
        const bool save = command == QLatin1String("save");
        const QString target = w.Path(save ? "locked.kio" : "locked.jpg");
        Write(target, "read-only", 0444);
        w.saveAnswer = target;
        w.form->SetChangeForSave(true);
        TMessageBox::SetAnswerForTesting(static_cast<TMessageBoxAction>(answer));
        if (save)
            w.SaveAs();
        else
            w.ExportPicture();
        QCOMPARE(TMessageBox::LastMessageForTesting(),
                 German("QuestionReplaceReadOnlyFile") + QStringLiteral("\n\r") + target);
        QVERIFY(w.messages.isEmpty());
        QCOMPARE(Content(target) != "read-only", replaced);
        QCOMPARE(Mode(target), 0444);
        if (save) {
            QCOMPARE(w.form->IsChangeForSave(), !replaced);
            QCOMPARE(w.form->FileName(), replaced ? target : QString());
            if (replaced)
                QCOMPARE(ReadProjectFile(QFile::encodeName(target).toStdString())->Count(), 1);
        } else if (replaced) {
            QVERIFY(Content(target).startsWith("\xFF\xD8\xFF"));
        }
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Saving through a link replaces the file it names; the link stays.
    void linksAreKept() {
        TWindow w;
        Write(w.Path("real.kio"), "old", 0640);
        QVERIFY(QFile::link(w.Path("real.kio"), w.Path("link.kio")));
        w.saveAnswer = w.Path("link.kio");
        w.SaveAs();
        QVERIFY(w.messages.isEmpty());
        QVERIFY(QFileInfo(w.Path("link.kio")).isSymLink());
        QCOMPARE(Mode(w.Path("real.kio")), 0640);
        QCOMPARE(ReadProjectFile(QFile::encodeName(w.Path("real.kio")).toStdString())->Count(), 1);

        Write(w.Path("real.jpg"), "old", 0644);
        QVERIFY(QFile::link(w.Path("real.jpg"), w.Path("link.jpg")));
        w.saveAnswer = w.Path("link.jpg");
        w.ExportPicture();
        QVERIFY(w.messages.isEmpty());
        QVERIFY(QFileInfo(w.Path("link.jpg")).isSymLink());
        QVERIFY(Content(w.Path("real.jpg")).startsWith("\xFF\xD8\xFF"));
    }

    void damagedProjectFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addRow("cut short") << "damaged_truncated.kio";
        QTest::addRow("a text where a number belongs") << "damaged_wrong_kind.kio";
        QTest::addRow("invalid UTF-8") << "damaged_bad_utf8.kio";
        QTest::addRow("empty") << "damaged_empty.kio";
    }
    // A damaged project file: below the dictionary's text the window names the file and the reason
    // (line and column where the reader stopped) exactly as kio-cli does.
    void damagedProjectFile() {
        QFETCH(QString, file);
        const QString path = QStringLiteral(KIO_TEST_DATA_DIR "/") + file;
        QProcess cli;
        cli.start(QStringLiteral(KIO_CLI), {QStringLiteral("calc"), path});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 2);
        const QString reason =
            QString::fromUtf8(cli.readAllStandardError()).trimmed().remove(QRegularExpression("^kio-cli: "));
        QVERIFY(reason.startsWith(path + ": "));

        TWindow w;
        w.openAnswer = path;
        w.form->findChild<QAction*>(QStringLiteral("MItemHeadOpen"))->trigger();
        QCOMPARE(w.messages, QStringList{German("ErrorLoadProjectData") + QStringLiteral("\n\r") + reason});
        QVERIFY(w.form->FileName().isEmpty());
    }

    // The administrator saving over another user's project leaves it that user's file.
    void administratorKeepsTheOwner() {
        if (::geteuid() != 0)
            QSKIP("needs the administrator to give a file to another user");
        TWindow w;
        const QString target = w.Path("theirs.kio");
        Write(target, "theirs", 0640);
        QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        w.saveAnswer = target;
        w.SaveAs();
        QVERIFY(w.messages.isEmpty());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(w.form->FileName(), target);
    }
};

QTEST_MAIN(TestOutputFiles)
#include "test_output_files.moc"
