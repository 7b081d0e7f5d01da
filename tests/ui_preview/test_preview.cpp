// The print preview: loading, page count, the zoom field and page field rules, tool tips after a
// change of language, and the PDF export with a prepared answer for the file dialog.

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ClassLanguage.h"
#include "KioCallout.h"
#include "KioPrintJobs.h"
#include "PrintTestProjects.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"

using namespace printtest;

// Drives the real preview form through its buttons and fields. The project is built once and
// shared by the test functions, while each function creates its own form, so page and zoom do not
// carry over between them. The language is global state: a function that switches it has to return
// to German.
class TestPreview : public QObject {
    Q_OBJECT

    std::unique_ptr<TKioProject> FProject;
    kio::print::TKioPrintOuts FOuts;
    kio::report::TDocumentInfo FInfo;

    static TQuorixFrxPrintPreviewTranslation Translation() {
        // The texts are looked up at the moment of the call, so Translation() must be called after
        // a change of language. They fill the struct by position, so their order matters.
        auto t = [](const char* key) { return QString::fromStdString(kio::Language().PrintL(key)); };
        return {
            t("QuorixFrxPrintPreviewForm"), t("TTipPrint"),          t("TTipExportPDF"), t("TTipZoomPage"),
            t("TTipZoomPageWidth"),         t("TTipZoomPercent100"), t("TTipPageBack"),  t("TTipPageNext")};
    }

    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // Selecting first makes the typed keys replace the old content. Keys are sent one by one,
        // so the field's own input rules apply, which setText would bypass. Return is not sent; a
        // caller that needs it adds it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The page that fills most of the preview's view (1-based), as the user sees it.
    static int ShownPage(TQuorixFrxPrintPreviewForm& form) {
        // The form's page number could be right while the view is scrolled elsewhere, so this
        // looks at the graphics view inside the preview widget.
        auto* view = form.FPreview->findChild<QGraphicsView*>();
        if (!view)
            return 0;
        QList<QGraphicsItem*> pages;
        for (QGraphicsItem* item : view->scene()->items())
            if (!item->parentItem() && item->boundingRect().height() > 100)
                pages << item;
        // items() returns stacking order, not page order. Sorting by vertical position makes index
        // 0 page 1, which holds as long as the pages lie below one another.
        std::sort(pages.begin(), pages.end(),
                  [](QGraphicsItem* a, QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
        const QRect viewport = view->viewport()->rect();
        int shown = 0, best = 0;
        for (int i = 0; i < pages.size(); ++i) {
            // The page's rectangle is mapped to view pixels and cut to the visible area. With 700
            // x 200 pixels of page 2 and 700 x 350 of page 3 visible, the areas are 140000 and
            // 245000, so the result is 3.
            const QRect r = view->mapFromScene(pages[i]->sceneBoundingRect()).boundingRect() & viewport;
            // The strict comparison gives a tie to the earlier page, and a page out of view has
            // area 0 and is never chosen. With no page visible the result stays 0.
            if (r.width() * r.height() > best) {
                best = r.width() * r.height();
                shown = i + 1;
            }
        }
        return shown;
    }

private slots:
    void initTestCase() {
        // QtTest calls this once before the other functions. The German texts they compare depend
        // on this language.
        UseGerman();
        FProject = MakeProject();
        AddMember(*FProject, TCase{});
    }

    void emptyReportDisablesTheToolBar() {
        TQuorixFrxPrintPreviewForm form;
        form.Show(nullptr);
        QVERIFY(!form.IsSetReport());
        QVERIFY(!form.BtPrint->isEnabled());
        QVERIFY(!form.EditZoomPercent->isEnabled());
        // Without a report the label starts with a blank, " / 0"; with one loaded it reads "/ n",
        // as the next test expects.
        QCOMPARE(form.LblPageMax->text(), QStringLiteral(" / 0"));
    }

    void pageCountOfTheDocumentAndOneMoreInAdministratorMode() {
        TQuorixFrxPrintPreviewForm form;
        kio::report::TReport& report = FOuts.FullPrint(*FProject, 0, false, FInfo);
        const int pages = report.PreparedPageCount();
        QVERIFY(pages > 4); // four fixed pages and the proof appendix
        form.Show(&report);
        QVERIFY(form.IsSetReport());
        QCOMPARE(form.LblPageMax->text(), QStringLiteral("/ ") + QString::number(pages));
        QCOMPARE(form.PageCount(), pages);
        QCOMPARE(form.EditPageNumber->text(), QStringLiteral("1"));
        QVERIFY(form.BtExportPDF->isEnabled());
        // The same form takes the second report, so this also covers replacing a loaded document.
        // The count must grow by exactly the one page that administrator mode adds.
        form.Show(&FOuts.FullPrint(*FProject, 0, true, FInfo));
        QCOMPARE(form.LblPageMax->text(), QStringLiteral("/ ") + QString::number(pages + 1));
    }

    void zoomField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << "150"
                                << "150 %";
        QTest::newRow("with blank and percent") << "150 %"
                                                << "150 %";
        // Input that is no number puts the current zoom back, while a number that is too small is
        // raised to the lower limit: 2 becomes 10 %.
        QTest::newRow("letters keep the zoom") << "abc"
                                               << "100 %";
        QTest::newRow("below the range") << "2"
                                         << "10 %";
    }
    void zoomField() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TQuorixFrxPrintPreviewForm form;
        form.Show(&FOuts.FullPrint(*FProject, 0, false, FInfo));
        // The zoom a document opens with depends on the window. Setting 100 % first gives the
        // letters row a known value to fall back to.
        form.OnClickZoomPercent100();
        QCOMPARE(form.EditZoomPercent->text(), QStringLiteral("100 %"));
        Type(form.EditZoomPercent, typed);
        // The zoom is confirmed with Return, whereas the page field is tested without it.
        QTest::keyClick(form.EditZoomPercent, Qt::Key_Return);
        QCOMPARE(form.EditZoomPercent->text(), shown);
        // Field and view must agree: chopping the two characters " %" from "150 %" leaves 150,
        // which is compared with the factor 1.5 times 100.
        QCOMPARE(qRound(form.ZoomFactor() * 100), shown.chopped(2).toInt());
    }

    void zoomButtonsShowThePercentage() {
        TQuorixFrxPrintPreviewForm form;
        form.Show(&FOuts.FullPrint(*FProject, 0, false, FInfo));
        // The fitted zooms depend on the size of the view, so the window must be on screen before
        // the buttons are clicked.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.BtZoomPageWidth->click();
        const QString width = form.EditZoomPercent->text();
        // The page-width percentage varies with the window size, so the field is compared with the
        // form's own factor and not with a fixed number.
        QCOMPARE(width, QString::number(qRound(form.ZoomFactor() * 100)) + " %");
        form.BtZoomPage->click();
        QVERIFY(form.ZoomFactor() < 1.0);
        QCOMPARE(form.EditZoomPercent->text(), QString::number(qRound(form.ZoomFactor() * 100)) + " %");
        form.BtZoomPercent100->click();
        QCOMPARE(form.EditZoomPercent->text(), QStringLiteral("100 %"));
    }

    void pageField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("page");
        QTest::newRow("within") << "3"
                                << "3" << 3;
        // The number of pages is not known when the rows are built, so -1 stands for the last page
        // and the test function fills in both expected values.
        QTest::newRow("above the count") << "99"
                                         << "last" << -1;
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        QTest::newRow("letters are refused") << "x"
                                             << "1" << 1;
    }
    void pageField() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, page);
        TQuorixFrxPrintPreviewForm form;
        form.Show(&FOuts.FullPrint(*FProject, 0, false, FInfo));
        if (page < 0) { // the last page
            page = form.PageCount();
            shown = QString::number(page);
        }
        // No Return follows: the page must change as the digits are typed. Out-of-range input is
        // corrected in the field itself, 99 to the last page and 0 to 1.
        Type(form.EditPageNumber, typed);
        QCOMPARE(form.EditPageNumber->text(), shown);
        QCOMPARE(form.CurrentPage(), page);
    }

    void pageButtons() {
        TQuorixFrxPrintPreviewForm form;
        // The short print has two pages, so the first click reaches the end and the second must
        // have no effect.
        form.Show(&FOuts.ShortPrint(*FProject, 0, false, FInfo));
        form.BtPageNext->click();
        QCOMPARE(form.EditPageNumber->text(), QStringLiteral("2"));
        form.BtPageNext->click(); // the last page stays
        QCOMPARE(form.CurrentPage(), 2);
        form.BtPageBack->click();
        QCOMPARE(form.EditPageNumber->text(), QStringLiteral("1"));
    }

    // Each document opens on its first page at the default zoom (page width), whatever page and zoom
    // the document before it was left at, also when the window was hidden in between (as the main
    // window reuses it).
    void newDocumentOpensOnPageOneAtTheDefaultZoom_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("hiddenBetween");
        QTest::addColumn<bool>("shortSecond");
        QTest::newRow("de, shown, fewer pages") << false << false << true;
        QTest::newRow("de, hidden, fewer pages") << false << true << true;
        // With the same document again the page count does not change, so a form that reloads only
        // on a different count would be caught here.
        QTest::newRow("de, hidden, same document") << false << true << false;
        QTest::newRow("en, shown, fewer pages") << true << false << true;
        QTest::newRow("en, hidden, fewer pages") << true << true << true;
        QTest::newRow("en, hidden, same document") << true << true << false;
    }
    void newDocumentOpensOnPageOneAtTheDefaultZoom() {
        QFETCH(bool, english);
        QFETCH(bool, hiddenBetween);
        QFETCH(bool, shortSecond);
        // A failing QCOMPARE returns from the function at once. The guard still restores German
        // then, so later tests do not run in English.
        const auto german = qScopeGuard([] { UseGerman(); });
        if (english)
            UseEnglish();
        kio::print::TKioPrintOuts outs;
        kio::report::TDocumentInfo info;
        // The default zoom: what a fresh window shows the document with.
        double defaultZoom = 0;
        {
            // The reference zoom comes from a separate window that has shown nothing else. It must
            // be exposed before the factor is read, because page width follows the real view size.
            TQuorixFrxPrintPreviewForm fresh;
            fresh.Show(&outs.FullPrint(*FProject, 0, true, info));
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            defaultZoom = fresh.ZoomFactor();
        }
        TQuorixFrxPrintPreviewForm form;
        form.Show(&outs.FullPrint(*FProject, 0, true, info));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.PageCount() >= 4);
        Type(form.EditPageNumber, "3");
        QCOMPARE(form.CurrentPage(), 3);
        Type(form.EditZoomPercent, "150");
        QTest::keyClick(form.EditZoomPercent, Qt::Key_Return);
        QCOMPARE(qRound(form.ZoomFactor() * 100), 150);
        // Makes sure that the view has really left page 1 and the default zoom; otherwise the
        // checks after reloading would prove nothing.
        QCOMPARE(ShownPage(form), 3);

        if (hiddenBetween)
            form.hide();
        kio::report::TReport& second = shortSecond ? outs.ShortPrint(*FProject, 0, false, info)
                                                   : outs.FullPrint(*FProject, 0, true, info);
        // The report is set, loaded and shown in separate steps here, so Load() has to do the
        // reset on a hidden window too.
        form.SetReport(&second);
        form.Load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lets pending layout and scroll events run before the view is measured.
        QApplication::processEvents();
        QCOMPARE(form.EditPageNumber->text(), QStringLiteral("1"));
        QCOMPARE(form.CurrentPage(), 1);
        QCOMPARE(ShownPage(form), 1);
        QCOMPARE(form.LblPageMax->text(), QStringLiteral("/ ") + QString::number(second.PreparedPageCount()));
        // Factors are compared as whole percentages, which is also the precision of the field.
        QCOMPARE(qRound(form.ZoomFactor() * 100), qRound(defaultZoom * 100));
        QCOMPARE(form.EditZoomPercent->text(), QString::number(qRound(defaultZoom * 100)) + " %");
    }

    void translationAfterALanguageChange() {
        TQuorixFrxPrintPreviewForm form;
        form.SetTranslation(Translation());
        QCOMPARE(form.windowTitle(), QStringLiteral("Druckvorschau"));
        QCOMPARE(TKioCallout::HintOf(form.BtPageNext), QStringLiteral("Nächste Seite"));
        UseEnglish();
        form.SetTranslation(Translation());
        // German comes back before the checks, because a failing check would leave the function
        // with English still set. The form keeps the texts it was given, so the checks still see
        // the English ones.
        UseGerman();
        QVERIFY(form.windowTitle() != QStringLiteral("Druckvorschau"));
        QVERIFY(TKioCallout::HintOf(form.BtPageNext) != QStringLiteral("Nächste Seite"));
        QCOMPARE(TKioCallout::HintOf(form.BtExportPDF), QStringLiteral("Save document as PDF"));
    }

    void exportWritesThePdfUnderTheTitle() {
        QTemporaryDir dir;
        TQuorixFrxPrintPreviewForm form;
        TKioPdfExport pdf;
        form.SetPDFExport(&pdf);
        kio::print::TKioPrintOuts outs;
        // PartsList fills pdf.Info, title included, so the file name can be taken from it only
        // after this call.
        auto& report = outs.PartsList(*FProject, false, pdf.Info, QDate(2024, 5, 6));
        pdf.FileName = pdf.Info.title;
        form.Show(&report);
        QString suggested, opened;
        // Stands in for the file dialog, which would otherwise wait for a user. It records the
        // suggested name and answers with a path that lacks the suffix.
        form.AskSaveFileName = [&](const QString& s) {
            suggested = s;
            return dir.filePath("out"); // ".pdf" is added
        };
        // Records the path instead of starting a viewer. That it is set at all shows that the
        // export got as far as opening the file.
        form.OpenFile = [&](const QString& path) { opened = path; };
        form.BtExportPDF->click();
        QCOMPARE(QFileInfo(suggested).fileName(),
                 QStringLiteral("[2024-05-06] KIO-Projekt Bürohaus _Nord_ & Co - Stückliste.pdf"));
        QCOMPARE(opened, dir.filePath("out.pdf"));
        QCOMPARE(PdfPages(opened).size(), 1);

        bool asked = false;
        // Returning false acts as a cancelled printer dialog, so nothing is printed; the flag
        // shows that the button asked.
        form.AskPrinter = [&](QPrinter&) {
            asked = true;
            return false; // cancelled
        };
        form.BtPrint->click();
        QVERIFY(asked);
    }

    void exportOverAReadOnlyFileAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes") << int(TMessageBoxAction::mbaYes) << true;
        QTest::newRow("No") << int(TMessageBoxAction::mbaNo) << false;
        QTest::newRow("Cancel") << int(TMessageBoxAction::mbaCancel) << false;
    }
    // A read-only file is replaced only after Yes to the question, and keeps its mode.
    void exportOverAReadOnlyFileAsks() {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString target = dir.filePath("locked.pdf");
        {
            // The inner block closes the file, so its content is written before write permission
            // is taken away.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("read-only");
        }
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        TQuorixFrxPrintPreviewForm form;
        TKioPdfExport pdf;
        form.SetPDFExport(&pdf);
        kio::print::TKioPrintOuts outs;
        form.Show(&outs.PartsList(*FProject, false, pdf.Info, QDate(2024, 5, 6)));
        form.AskSaveFileName = [&](const QString&) { return target; };
        QString opened;
        form.OpenFile = [&](const QString& path) { opened = path; };
        // The answer must be prepared before the click, since the question is asked and answered
        // inside it. It is cleared right afterwards, ahead of the checks, so that a failure cannot
        // pass it on to the next test.
        TMessageBox::SetAnswerForTesting(static_cast<TMessageBoxAction>(answer));
        form.BtExportPDF->click();
        TMessageBox::SetAnswerForTesting(std::nullopt);
        QCOMPARE(TMessageBox::LastMessageForTesting(),
                 QString::fromStdString(kio::Language().PrintL("QuestionReplaceReadOnlyFile")) +
                     QStringLiteral("\n\r") + target);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old content starts with "read-", so the first five bytes tell whether a PDF took its
        // place. Comparing with the flag covers both outcomes.
        QCOMPARE(f.read(5) == "%PDF-", replaced);
        QCOMPARE(opened, replaced ? target : QString());
        // No write bit may be set, whether the file was kept or replaced: a new file has to take
        // over the mode of the old one.
        QCOMPARE(QFile::permissions(target) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
};

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the QApplication is constructed, so this must come first.
    // It lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_preview.moc"
