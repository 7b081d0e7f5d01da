// The window's whole-project outputs, driven through their menu items with prepared answers: the
// print-outs of all or of chosen members in one PDF, and the parts list and tender texts as .xlsx and
// .csv, in German and English; a read-only target is replaced only after Yes.
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "Main.h"
#include "ProjectPrintDialog.h"
#include "QuorixMessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

QByteArray Content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The PDF's pages as text (pdftotext), blanks collapsed.
QStringList PdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

struct TWindow {
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    QTemporaryDir dir;
    QStringList messages;
    QString saveAnswer;
    QList<QUrl> opened;
    std::function<void(kio::ui::TProjectPrintDialog&)> choose;

    TWindow() {
        kio::ui::SetMessageHookForTesting([this](const QString& text) { messages << text; });
        form->SetSaveFileDialog([this](const QString&, const QString&) { return saveAnswer; });
        form->SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        form->SetModalRunner([this](QDialog& d) {
            if (auto* dialog = qobject_cast<kio::ui::TProjectPrintDialog*>(&d); dialog && choose)
                choose(*dialog);
            return int(QDialog::Accepted);
        });
        form->OpenProject(QStringLiteral(KIO_TEST_DATA_DIR "/project_three_members.kio"));
    }
    ~TWindow() {
        kio::ui::SetMessageHookForTesting(nullptr);
        TMessageBox::SetAnswerForTesting(std::nullopt);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QAction* Item(const char* name) const {
        return form->findChild<QMenu*>(QStringLiteral("MenuHeadPrintDocs"))
            ->findChild<QAction*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestProjectOutputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TInstallationSettings::SetFileForTesting(QStringLiteral(KIO_TEST_DATA_DIR "/settings/test_kio.conf"));
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    }

    void outputs_data() {
        QTest::addColumn<bool>("english");
        QTest::addRow("de") << false;
        QTest::addRow("en") << true;
    }
    void outputs() {
        QFETCH(bool, english);
        TWindow w;
        QCOMPARE(w.form->Project()->Count(), 3);
        if (english) {
            w.form->findChild<QAction*>(QStringLiteral("MItemHeadLanguageEnglish"))->trigger();
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        }
        const TDictionaryGerman german;
        const TDictionaryEnglish englishTexts;
        const auto text = [&](const char* key) {
            const IDictionary& d = english ? static_cast<const IDictionary&>(englishTexts) : german;
            return QString::fromStdString(d.GetDictionary().at(key));
        };
        QCOMPARE(w.Item("MItemHeadPrintChosen")->text(), text("MItemHeadPrintChosen"));
        QCOMPARE(w.Item("MItemHeadExportPartsList")->text(), text("MItemHeadExportPartsList"));

        // Chosen members: the second has no result and cannot be chosen; the first is left out, short.
        bool secondEnabled = true;
        w.choose = [&](kio::ui::TProjectPrintDialog& d) {
            QCOMPARE(d.windowTitle(), text("ProjectPrintForm"));
            secondEnabled = d.findChild<QCheckBox*>(QStringLiteral("ChBoxProjectPrintMember2"))->isEnabled();
            d.findChild<QCheckBox*>(QStringLiteral("ChBoxProjectPrintMember1"))->setChecked(false);
            d.findChild<QRadioButton*>(QStringLiteral("RadioBtProjectPrintShort"))->setChecked(true);
        };
        w.saveAnswer = w.Path("chosen.pdf");
        w.Item("MItemHeadPrintChosen")->trigger();
        QVERIFY(!secondEnabled);
        QVERIFY2(w.messages.isEmpty(), qPrintable(w.messages.join(u'|')));
        QStringList pages = PdfPages(w.saveAnswer);
        QCOMPARE(pages.size(), 2); // the short print-out of the third member
        QVERIFY(pages[0].contains(QStringLiteral("Pos. 3")));
        QVERIFY(!pages.join(u' ').contains(QStringLiteral("Pos. 1")));
        QCOMPARE(w.opened, QList<QUrl>{QUrl::fromLocalFile(w.saveAnswer)});

        // All members, full: the two with a result, each with its assumptions.
        w.saveAnswer = w.Path("all.pdf");
        w.Item("MItemHeadPrintFullAll")->trigger();
        pages = PdfPages(w.saveAnswer);
        const QString all = pages.join(u' ');
        QVERIFY(all.contains(QStringLiteral("Pos. 1")) && all.contains(QStringLiteral("Pos. 3")));
        QCOMPARE(all.count(text("RAssumptionsHeading")), 2);

        // Office exports: the format by the name's ending; without one, a workbook.
        w.saveAnswer = w.Path("parts.csv");
        w.Item("MItemHeadExportPartsList")->trigger();
        const QByteArray csv = Content(w.saveAnswer);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QString rows = QString::fromUtf8(csv.mid(3));
        QVERIFY(rows.contains(QStringLiteral("Pos. 1")) && rows.contains(QStringLiteral("Pos. 3")));
        QVERIFY(rows.section(u'\n', 0, 0).contains(english ? u',' : u';'));
        w.saveAnswer = w.Path("tender");
        w.Item("MItemHeadExportTenderText")->trigger();
        QVERIFY(Content(w.Path("tender.xlsx")).startsWith("PK"));
        QVERIFY2(w.messages.isEmpty(), qPrintable(w.messages.join(u'|')));
    }

    // A read-only target is replaced only after the user's Yes.
    void readOnlyTarget() {
        for (const auto answer : {TMessageBoxAction::mbaNo, TMessageBoxAction::mbaYes}) {
            TWindow w;
            w.saveAnswer = w.Path("locked.csv");
            QFile f(w.saveAnswer);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            QVERIFY(
                f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            TMessageBox::SetAnswerForTesting(answer);
            w.Item("MItemHeadExportPartsList")->trigger();
            QCOMPARE(Content(w.saveAnswer) == "old", answer == TMessageBoxAction::mbaNo);
        }
    }
};

QTEST_MAIN(TestProjectOutputs)
#include "test_project_outputs.moc"
