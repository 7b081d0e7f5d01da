// The window's whole-project outputs, driven through their menu items with prepared answers: the
// print-outs of all or of chosen members in one PDF, and the parts list and tender texts as .xlsx and
// .csv, in German and English; the workbooks as a spreadsheet reader opens them; a read-only target is
// replaced only after Yes; a saved file that no program can show.
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "KioPrintJobs.h"
#include "Main.h"
#include "ProjectPrintDialog.h"
#include "QuorixMessageBox.h"
#include "WindowFixture.h"
#include "WorkbookCheck.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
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

// The document title the PDF carries: "[date] KIO-Projekt name - …".
QString PdfTitle(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return {};
}

QString Format(QString text, const QStringList& args) {
    for (const QString& a : args)
        text.replace(text.indexOf(QStringLiteral("%s")), 2, a);
    return text;
}

// The window without a settings dialog on the three-member project; modal dialogs are accepted, the
// print dialog after `choose` acted in it.
struct TWindow : kiotest::TWindowFixture {
    std::function<void(kio::ui::TProjectPrintDialog&)> choose;

    TWindow() : TWindowFixture(TSettingsDialog::Without) {
        onModal = [this](QDialog& d) {
            if (auto* dialog = qobject_cast<kio::ui::TProjectPrintDialog*>(&d); dialog && choose)
                choose(*dialog);
            return int(QDialog::Accepted);
        };
        form->OpenProject(QStringLiteral(KIO_TEST_DATA_DIR "/project_three_members.kio"));
    }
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
        // Titled as the members chosen, offered under that title.
        const QStringList titleArgs{QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                                    QString::fromStdString(w.form->Project()->GetProject())};
        const QString chosenTitle = Format(text("PrintOutTitleShortPrintChosen"), titleArgs);
        QCOMPARE(PdfTitle(w.saveAnswer), chosenTitle);
        QCOMPARE(QFileInfo(w.saveSuggested).fileName(), kio::print::DocumentFileName(chosenTitle) + ".pdf");

        // All members, full: the two with a result, each with its assumptions, once the engineer has
        // agreed to leave out the member without one.
        w.saveAnswer = w.Path("all.pdf");
        TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes);
        w.Item("MItemHeadPrintFullAll")->trigger();
        QVERIFY(TMessageBox::LastMessageForTesting().contains(QStringLiteral("Pos. 2")));
        pages = PdfPages(w.saveAnswer);
        const QString all = pages.join(u' ');
        QVERIFY(all.contains(QStringLiteral("Pos. 1")) && all.contains(QStringLiteral("Pos. 3")));
        QCOMPARE(all.count(text("RAssumptionsHeading")), 2);
        QCOMPARE(PdfTitle(w.saveAnswer), Format(text("PrintOutTitleFullPrintAll"), titleArgs));
        // The print menu's check item: the full print-outs derive every proof, not only the decisive ones.
        QCOMPARE(all.count(text("RDerivHeading")), 2);
        QVERIFY(!all.contains(text("RDerivHeadingAll")));
        w.Item("RDerivationsOption")->trigger();
        QVERIFY(w.Item("RDerivationsOption")->isChecked());
        w.saveAnswer = w.Path("all-derived.pdf");
        w.Item("MItemHeadPrintFullAll")->trigger();
        QCOMPARE(PdfPages(w.saveAnswer).join(u' ').count(text("RDerivHeadingAll")), 2);
        w.Item("RDerivationsOption")->trigger();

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

    // The workbooks of the parts list and the tender texts, written by the window in the German locale
    // (ctest runs it with LANG=de_DE.UTF-8), open in a spreadsheet reader; every cell is the printed
    // text, a number exactly where the printed text is one.
    void workbooksOpenInASpreadsheetReader() {
        TWindow w;
        const struct {
            const char* item;
            const char* file;
            printtest::TPrintedTable printed;
        } documents[] = {
            {"MItemHeadExportPartsList", "parts.xlsx", printtest::PrintedPartsList(*w.form->Project())},
            {"MItemHeadExportTenderText", "tender.xlsx", printtest::PrintedTenderTexts(*w.form->Project())},
        };
        for (const auto& d : documents) {
            w.saveAnswer = w.Path(d.file);
            w.Item(d.item)->trigger();
            QVERIFY2(w.messages.isEmpty(), qPrintable(w.messages.join(u'|')));
            QCOMPARE(w.opened.back(), QUrl::fromLocalFile(w.saveAnswer));
            const printtest::TWorkbook book = printtest::ReadWorkbook(w.saveAnswer);
            QVERIFY2(book.read, qPrintable(QStringLiteral("%1 refused: %2").arg(d.file, book.error)));
            QCOMPARE(book.sheets.size(), std::size_t(1));
            QVERIFY(d.printed.size() >= 2); // the heads and at least one row
            const QStringList problems =
                printtest::CompareWithPrinted(book.sheets[0], d.printed, QLocale().decimalPoint().front());
            QVERIFY2(problems.isEmpty(), qPrintable(d.file + QStringLiteral(":\n") + problems.join(u'\n')));
        }
    }

    void savedWithoutViewer_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addRow("full print-outs, PDF") << "MItemHeadPrintFullAll"
                                              << "all.pdf";
        QTest::addRow("parts list, workbook") << "MItemHeadExportPartsList"
                                              << "parts.xlsx";
        QTest::addRow("tender texts, text") << "MItemHeadExportTenderText"
                                            << "tender.csv";
    }
    // A document written where no program can show it: the real message box says where it was saved,
    // as information, not as an error, with the missing program as a note of its own.
    void savedWithoutViewer() {
        QFETCH(QString, item);
        QFETCH(QString, file);
        TWindow w;
        w.desktopOpens = false;
        w.saveAnswer = w.dir.filePath(file);
        // The member without a result is left out of the print-out of all members.
        TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaYes);
        kio::ui::SetMessageHookForTesting(nullptr);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString shown;
        // The box is modal: read it and press OK once it is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            icon = box->icon();
            shown = box->text();
            if (const QString shots = qEnvironmentVariable("KIO_MESSAGE_SHOTS"); !shots.isEmpty())
                box->grab().save(QDir(shots).filePath(QFileInfo(file).completeBaseName() + ".png"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(20);
        w.Item(item.toLatin1().constData())->trigger();
        QVERIFY(QFileInfo(w.saveAnswer).size() > 0);
        QCOMPARE(w.opened, QList<QUrl>{QUrl::fromLocalFile(w.saveAnswer)});
        QCOMPARE(icon, QMessageBox::Information);
        const TDictionaryGerman german;
        const auto text = [&](const char* key) {
            return QString::fromStdString(german.GetDictionary().at(key));
        };
        const QStringList paragraphs = shown.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        QCOMPARE(paragraphs[0], text("InfoOutputFileSaved") + u'\n' + w.saveAnswer);
        QCOMPARE(paragraphs[1], text("InfoOutputFileNoViewer"));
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
