// Result overview: tree shape, rows, pre-selection and the choice, with real and hand-made results.

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "KioResult.h"
#include "KioResultDetailsForm.h"
#include "KioResultForm.h"
#include "KioResultText.h"
#include "ResultFixtures.h"

namespace {

using TItem = TKioResultTreeViewItem;

// A null item or one of another class gives nullptr, and the callers dereference the result
// directly, so pass only rows that the form built.
TItem* Row(QTreeWidgetItem* item) { return dynamic_cast<TItem*>(item); }

// Reads through data() rather than a typed row, so it works for each column; a cell without text
// gives an empty string.
QString Text(QTreeWidgetItem* item, int column = TItem::TextColumn) {
    return item->data(column, Qt::DisplayRole).toString();
}

// The colour is taken from the workload column only. A cell without a foreground gives an invalid
// QColor.
QColor Colour(QTreeWidgetItem* item) {
    return item->data(TItem::WorkloadColumn, Qt::ForegroundRole).value<QColor>();
}

// Lengths and utilisations are compared exactly, without a tolerance, so this holds for a result
// that was handed on, not for one worked out again with other rounding. IsWorkloadCalculate is not
// compared; proofRowChoosesItsLength checks it directly.
bool SameResult(const TKIOResult& a, const TKIOResult& b) {
    return a.Model == b.Model && a.Length == b.Length && a.KioModelLengthMethod == b.KioModelLengthMethod &&
           a.MaxWorkload == b.MaxWorkload && a.IsAllProof == b.IsAllProof && a.ProofDB == b.ProofDB;
}

// The dictionary belongs to the shared language object and stays in force until it is replaced,
// also for the tests that follow.
void UseGerman() { kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
void UseEnglish() { kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>()); }

} // namespace

// Each test builds its own form, fills it with SetKioModelResultDB and then reads the tree, the
// label and the chosen result. Expected values come from the same table that was handed to the
// form, or from small tables whose utilisations are chosen so that one rule decides. The two
// calculated cases and the process-wide locale and dictionary are shared between tests. Expected
// texts are German unless a test switches the language.
class TestResultForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, and runs none of them if a check here fails. Locale
    // and dictionary are both needed: the first gives the decimal comma in "12,35 %", the second
    // gives words such as "nicht OK".
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UseGerman();
        FAutomatic = CalculatedCase();
        FEntered = CalculatedCase(600);
        // An empty table would leave the tests that loop over rows with little to check, so both
        // cases must hold results before anything else runs.
        QVERIFY(!IsKioModelResultDBEmpty(ResultTable(*FAutomatic)));
        QVERIFY(!IsKioModelResultDBEmpty(ResultTable(*FEntered)));
    }
    // Runs after each test and each data row, also after a failed one, so a test may leave English
    // set. It does not reset the default QLocale; renderForLooking does that for itself.
    void cleanup() { UseGerman(); }

    // With no entered length the results lie in Lall, twelve per model. Tree row i stands for
    // db[i] and child j for Lall[j], so the row order must follow the table order.
    void automaticLengthsGiveTwelveRowsPerModel() {
        TKioResultForm form;
        const TKIOModelResultDB db = ResultTable(*FAutomatic);
        form.SetKioModelResultDB(db);
        QVERIFY(form.IsCreateKioResultView());
        QTreeWidget* tree = form.TreeViewResult();
        QCOMPARE(tree->topLevelItemCount(), 8); // models 1 to 8; the special anchor is not part of the choice
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            TItem* model = Row(tree->topLevelItem(i));
            QCOMPARE(model->Level(), TItem::TLevel::Model);
            QCOMPARE(Text(model), QStringLiteral("KIO - %1").arg(i + 1));
            // A model row carries a result of its own, the one BestModelResult picks from its
            // lengths, and it need not be that of the first child.
            QVERIFY(SameResult(model->GetKioResult(), BestModelResult(db[i])));
            QCOMPARE(model->childCount(), 12);
            for (int j = 0; j < 12; ++j) {
                TItem* length = Row(model->child(j));
                QVERIFY(length->IsSubItem());
                QVERIFY(SameResult(length->GetKioResult(), db[i].Lall[j]));
                QCOMPARE(Text(length), kio::ui::KioResultText(db[i].Lall[j]));
                QVERIFY(length->childCount() > 10);
            }
        }
        // "KIO-N – 1 – 400 – 80": version code, alias, length and the panel offset e.
        QCOMPARE(Text(tree->topLevelItem(0)->child(0)),
                 QStringLiteral("KIO-N \u2013 1 \u2013 400 \u2013 80"));
    }

    // With an entered length the result lies in Input instead of Lall, so each model has a single
    // child, and the model row and its child carry the same result.
    void enteredLengthGivesOneRowPerModel() {
        TKioResultForm form;
        const TKIOModelResultDB db = ResultTable(*FEntered);
        form.SetKioModelResultDB(db);
        QTreeWidget* tree = form.TreeViewResult();
        QCOMPARE(tree->topLevelItemCount(), 8);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            TItem* model = Row(tree->topLevelItem(i));
            QCOMPARE(model->childCount(), 1);
            QVERIFY(SameResult(Row(model->child(0))->GetKioResult(), db[i].Input));
            QVERIFY(SameResult(model->GetKioResult(), db[i].Input));
        }
    }

    // The value 0 stands for no entered length and makes the test call CalculatedCase without an
    // argument.
    void preselectionIsTheSharedRule_data() {
        QTest::addColumn<double>("enteredLength");
        QTest::newRow("automatic lengths") << 0.0;
        QTest::newRow("entered length 600") << 600.0;
        QTest::newRow("entered length 400") << 400.0;
    }
    void preselectionIsTheSharedRule() {
        QFETCH(double, enteredLength);
        const auto kio = enteredLength > 0 ? CalculatedCase(enteredLength) : CalculatedCase();
        const TKIOModelResultDB db = ResultTable(*kio);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        TKIOResultPosition position;
        // The expected position is worked out from the table alone, apart from the form, so the
        // test shows that the dialog follows the shared function and has no rule of its own.
        const bool any = PreselectKIOResultPosition(db, position);
        const TKIOResult chosen = form.GetSelectedKIOResult();
        // A failed check returns at once, so ResultAt and ItemAt below are reached only with a
        // position that was found.
        QVERIFY(any); // the case has suitable anchors at every length method used here
        QVERIFY(SameResult(chosen, ResultAt(db, position)));
        QCOMPARE(form.TreeViewResult()->currentItem(), form.ItemAt(position));
        QCOMPARE(form.LblResultKioResult()->text(), kio::ui::KioResultText(chosen));
        QCOMPARE(form.LblResultKioResult()->palette().color(QPalette::WindowText), TItem::DarkGreen);
    }

    // Showing a member's results again restores its own pick; a pick the table does not hold (or
    // none) leaves the pre-selection.
    void savedPickIsShownAgain_data() {
        // Lengths run from 400 to 950 mm in steps of 50, so 725 matches no row, and model 9 has no
        // row in this table. Model and length of -1 stand for no pick.
        QTest::addColumn<int>("model");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("restored");
        QTest::newRow("model 5 at 700 mm") << 5 << 700.0 << true;
        QTest::newRow("model 2 at 400 mm") << 2 << 400.0 << true;
        QTest::newRow("length not calculated") << 5 << 725.0 << false;
        QTest::newRow("special anchor not calculated") << 9 << 500.0 << false;
        QTest::newRow("no pick") << -1 << -1.0 << false;
    }
    void savedPickIsShownAgain() {
        QFETCH(int, model);
        QFETCH(double, length);
        QFETCH(bool, restored);
        const TKIOModelResultDB db = ResultTable(*FAutomatic);
        // Only model and length are filled in and the rest stays empty, so the form has to find
        // the row by these two values and take the other fields from the table.
        TKIOResult pick = EmptyKIOResult();
        pick.Model = model;
        pick.Length = length;
        TKioResultForm form;
        form.SetKioModelResultDB(db, pick);
        const TKIOResult chosen = form.GetSelectedKIOResult();
        if (restored) {
            QCOMPARE(chosen.Model, model);
            QCOMPARE(chosen.Length, length);
            // Turns the pick back into table indexes: model 5 at 700 mm is db[4].Lall[6], because
            // (700 - 400) / 50 = 6. This is valid only for the restored rows; a model of -1 would
            // index outside the table.
            QVERIFY(SameResult(chosen, db[model - 1].Lall[static_cast<int>(length - 400) / 50]));
        } else {
            QVERIFY(SameResult(chosen, PreselectKIOResult(db)));
        }
    }

    // The buckling checks show as one summary row, worked out from the result; the result, shared with
    // the design case, is never written.
    void bucklingSummaryRowLeavesTheResultUntouched() {
        const auto kio = CalculatedCase(600);
        const TKIOModelResultDB db = ResultTable(*kio);
        // A reference into the table that the form receives, with the count taken before the form
        // exists, so a proof added while the tree is built would show as a changed count.
        const TProofDB& proofs = db[2].Input.ProofDB;
        const int before = proofs->Count();

        TKioResultForm form;
        form.SetKioModelResultDB(db);
        form.SetKioModelResultDB(db); // a rebuild gives the same rows
        QCOMPARE(proofs->Count(), before);
        // The summary key is missing from the proof table even after two builds, so the row found
        // below can only come from the form.
        QVERIFY(!proofs->Contains(ProofKey::Buckling));
        QTreeWidgetItem* length = form.TreeViewResult()->topLevelItem(2)->child(0);
        // Stays null if no row has the summary key, and the check after the loop then fails before
        // the pointer is used.
        TItem* summary = nullptr;
        for (int i = 0; i < length->childCount(); ++i)
            if (Row(length->child(i))->Proof() == ProofKey::Buckling)
                summary = Row(length->child(i));
        QVERIFY(summary);
        // The expected verdict is derived from the single buckling proofs, so the test holds
        // whether or not the calculated case passes them.
        const bool fulfilled = IsProofGroupFulfilled(*proofs, TProofGroup::Buckling);
        QCOMPARE(summary->SubSubColor(), fulfilled ? TItem::DarkGreen : TItem::DarkRed);
        QCOMPARE(summary->SubSubText(),
                 QString::fromStdString(kio::Language().PrintL(fulfilled ? "RPass" : "RFail")));
    }

    void proofRowsAreSortedWithoutSingleChecks() {
        TKioResultForm form;
        form.SetKioModelResultDB(ResultTable(*FEntered));
        QTreeWidgetItem* length = form.TreeViewResult()->topLevelItem(0)->child(0);
        // Collects the key names in the order the rows appear. Sorting goes by key name and not by
        // the displayed text, so the order does not change with the language.
        std::vector<std::string> keys;
        for (int i = 0; i < length->childCount(); ++i) {
            TItem* proof = Row(length->child(i));
            QVERIFY(proof->IsSubSubItem());
            keys.emplace_back(KeyName(proof->Proof()));
            QCOMPARE(Text(proof), QString::fromStdString(kio::Language().PrintL(keys.back())));
        }
        // std::string compares byte by byte, so keys that start with a digit come before those
        // that start with a letter. That is why a "3.1.1" key is first and "sill_plate_thickness"
        // last.
        QVERIFY(std::is_sorted(keys.begin(), keys.end()));
        QCOMPARE(keys.front(), std::string("3.1.1_structural_safety_posA"));
        QCOMPARE(keys.back(), std::string("sill_plate_thickness"));
        QCOMPARE(std::count(keys.begin(), keys.end(), "3.3_buckling"), 1);
        // The single buckling checks are covered by the one summary row, and the geometry checks
        // are not listed at all. The key is passed as the message, so a failure names the row that
        // should be hidden.
        for (const char* hidden :
             {"3.3.1_buckling_1", "3.3.2_buckling_2", "3.3.3_buckling_3", "3.3.4_buckling_4",
              "3.3.5_buckling_5", "geometry check A-B", "geometry check adj"})
            QVERIFY2(std::find(keys.begin(), keys.end(), hidden) == keys.end(), hidden);
    }

    void proofRowTextsAndColours_data() {
        // The proof key travels as an int, a type that Qt Test columns take without registration,
        // and is cast back for the comparison.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("utilisation rounded half to even")
            << int(ProofKey::Reinforcement) << "12,35 %" << TItem::DarkGreen;
        QTest::newRow("utilisation above 100") << int(ProofKey::Concrete) << "120,00 %" << TItem::DarkRed;
        // The limit is inclusive: 1.0 is shown as 100,00 % and still counts as passed.
        QTest::newRow("utilisation exactly 100") << int(ProofKey::Weldseam) << "100,00 %" << TItem::DarkGreen;
        QTest::newRow("comparison passed") << int(ProofKey::SillPlateThickness) << "OK" << TItem::DarkGreen;
        // In this tree a proof that could not be computed reads the same as a failed comparison,
        // with no utilisation shown.
        QTest::newRow("not computable") << int(ProofKey::StructuralSafetyA) << "nicht OK" << TItem::DarkRed;
        QTest::newRow("lift-off failed") << int(ProofKey::Takeoff) << "nicht OK" << TItem::DarkRed;
    }
    // Each data row builds the same six-proof result and checks one of its rows. Utilisations are
    // given as fractions and shown as percentages: 0.123456 becomes 12.3456 and is shown as 12,35
    // %.
    void proofRowTextsAndColours() {
        QFETCH(int, key);
        QFETCH(QString, right);
        QFETCH(QColor, colour);
        TKIOModelResultDB db{};
        db[0].Input = HandMadeResult(1, 550,
                                     {{ProofKey::StructuralSafetyA, NotComputable()},
                                      {ProofKey::Reinforcement, Utilisation(0.123456)},
                                      {ProofKey::Concrete, Utilisation(1.2)},
                                      {ProofKey::Weldseam, Utilisation(1.0)},
                                      {ProofKey::Takeoff, Comparison(false, 0, 0)},
                                      {ProofKey::SillPlateThickness, Comparison(true, 160, 120)}},
                                     TKIOModelLength::INPUT);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        QTreeWidgetItem* length = form.TreeViewResult()->topLevelItem(0)->child(0);
        // Six proofs give six rows: without buckling proofs in the result, no buckling summary row
        // is added.
        QCOMPARE(length->childCount(), 6);
        for (int i = 0; i < length->childCount(); ++i) {
            if (int(Row(length->child(i))->Proof()) != key)
                continue;
            QCOMPARE(Text(length->child(i), TItem::WorkloadColumn), right);
            QCOMPARE(Colour(length->child(i)), colour);
            QVERIFY(!Row(length->child(i))->IsBold());
            // Leaves the test as passed once the wanted row was checked; the QFAIL below is
            // reached only when no row has the key.
            return;
        }
        QFAIL("proof row missing");
    }

    void modelAndLengthRowVerdicts() {
        TKIOModelResultDB db{};
        // Model 1 falls from 90 % at 400 mm to 79 % at 950 mm, so each length passes and the
        // longest has the smallest utilisation.
        for (int j = 0; j < 12; ++j)
            db[0].Lall[j] = ResultWithWorkload(1, 400 + 50 * j, 90 - j);
        for (int j = 0; j < 12; ++j)
            db[1].Lall[j] = ResultWithWorkload(2, 400 + 50 * j, 150 - j); // all above 100 %: smallest wins
        // Replaces the 139 % that the loop gave the last length. The smallest value is now 140 %
        // at index 10, so a rule that simply took the last length would be caught.
        db[1].Lall[11] = ResultWithWorkload(2, 950, 140.5);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        QTreeWidget* tree = form.TreeViewResult();
        QCOMPARE(tree->topLevelItemCount(), 2);

        TItem* passing = Row(tree->topLevelItem(0));
        // The shortest suitable length wins over the smallest utilisation: 90 % at 400 mm is
        // taken, although 950 mm has 79 %.
        QCOMPARE(passing->GetKioResult().Length, 400.0); // the first length is within 100 %
        QCOMPARE(Text(passing, TItem::WorkloadColumn), QString());
        QCOMPARE(Colour(passing), TItem::DarkGreen);
        QVERIFY(passing->IsBold());
        QCOMPARE(Text(passing->child(0), TItem::WorkloadColumn), QStringLiteral("OK"));
        QVERIFY(Row(passing->child(0))->IsBold());

        TItem* failing = Row(tree->topLevelItem(1));
        QCOMPARE(failing->GetKioResult().Length, 900.0); // 140 % at 900 mm is the smallest
        QCOMPARE(Colour(failing), TItem::DarkRed);
        QVERIFY(!failing->IsBold());
        // A length above 100 % fails its utilisation proof: "nicht OK" in red.
        QCOMPARE(Text(failing->child(0), TItem::WorkloadColumn), QStringLiteral("nicht OK"));
        QCOMPARE(Colour(failing->child(0)), TItem::DarkRed);
    }

    void preselectionSkipsFailingModels() {
        TKIOModelResultDB db{};
        for (int j = 0; j < 12; ++j) {
            // Model 1 falls only to 119 % at its last length, so it has no suitable result and the
            // choice must move on to the next model.
            db[0].Lall[j] = ResultWithWorkload(1, 400 + 50 * j, 130 - j); // never within 100 %
            db[1].Lall[j] =
                ResultWithWorkload(2, 400 + 50 * j, 105 - 2 * j); // 101 % at 500 mm, 99 % at 550 mm
            // Model 3 passes at each length with a far lower utilisation, yet it must not be
            // chosen: the first model with a suitable length wins.
            db[2].Lall[j] = ResultWithWorkload(3, 400 + 50 * j, 50);
        }
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        const TKIOResult chosen = form.GetSelectedKIOResult();
        QCOMPARE(chosen.Model, 2);
        QCOMPARE(chosen.Length, 550.0);
        QVERIFY(SameResult(chosen, PreselectKIOResult(db)));
    }

    void noSuitableResultKeepsTheEmptyChoice() {
        TKIOModelResultDB db{};
        // 100.01 % is just above the inclusive limit, so the only result in the table is
        // unsuitable. The tree still has its rows, but nothing is selected.
        db[3].Input = ResultWithWorkload(4, 600, 100.01);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        QCOMPARE(form.GetSelectedKIOResult().Model, -1);
        QCOMPARE(form.LblResultKioResult()->text(), QString());
        QVERIFY(form.TreeViewResult()->selectedItems().isEmpty());
    }

    // The steps build on each other in one form: cancelling returns to the choice that stood
    // before, OK makes the new pick the one to keep, and a later cancel returns to that pick.
    void uncheckCancelAndOk() {
        TKioResultForm form;
        const TKIOModelResultDB db = ResultTable(*FEntered);
        form.SetKioModelResultDB(db);
        const TKIOResult preselected = form.GetSelectedKIOResult();
        // Makes sure there is a choice to clear; otherwise the -1 after the uncheck button would
        // prove nothing.
        QVERIFY(preselected.Model > 0);

        form.show();
        form.BtUncheck()->click();
        QCOMPARE(form.GetSelectedKIOResult().Model, -1);
        QCOMPARE(form.LblResultKioResult()->text(), QString());
        QVERIFY(form.TreeViewResult()->selectedItems().isEmpty());
        form.BtCancel()->click();
        QVERIFY(!form.isVisible());
        // Cancel undoes the clearing too, not just a changed pick: the full result is back,
        // although the label was already empty.
        QVERIFY(SameResult(form.GetSelectedKIOResult(), preselected));

        form.show();
        form.TreeViewResult()->setCurrentItem(form.TreeViewResult()->topLevelItem(7)->child(0));
        QCOMPARE(form.GetSelectedKIOResult().Model, 8);
        QCOMPARE(form.LblResultKioResult()->text(), kio::ui::KioResultText(db[7].Input));
        form.BtOK()->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.GetSelectedKIOResult().Model, 8);

        form.show(); // Escape and the close button cancel as well
        form.BtUncheck()->click();
        form.reject();
        // The cancel goes back to the last accepted pick, model 8, and not to the first
        // pre-selection.
        QCOMPARE(form.GetSelectedKIOResult().Model, 8);
    }

    void proofRowChoosesItsLength() {
        TKIOModelResultDB db{};
        // The largest utilisation, 0.9, gives the anchor 90 %. The reinforcement row has only 20 %
        // and the sill plate row none, so a pick that took over the value of the clicked row would
        // be noticed.
        db[0].Input = HandMadeResult(1, 600,
                                     {{ProofKey::Reinforcement, Utilisation(0.2)},
                                      {ProofKey::Concrete, Utilisation(0.9)},
                                      {ProofKey::SillPlateThickness, Comparison(true, 160, 120)}},
                                     TKIOModelLength::INPUT);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        form.show();
        QTreeWidgetItem* length = form.TreeViewResult()->topLevelItem(0)->child(0);
        for (int i = 0; i < length->childCount(); ++i) {
            form.TreeViewResult()->setCurrentItem(length->child(i));
            QVERIFY(form.SelectedItem()->IsSubSubItem());
            // The pick is the anchor at that length with its own utilisation and verdict.
            const TKIOResult chosen = form.GetSelectedKIOResult();
            QCOMPARE(chosen.MaxWorkload, 90.0);
            QVERIFY(chosen.IsWorkloadCalculate);
            QVERIFY(chosen.IsAllProof);
        }
        // The model row leads to the same result, since the model has just this one length.
        form.TreeViewResult()->setCurrentItem(form.TreeViewResult()->topLevelItem(0));
        QCOMPARE(form.GetSelectedKIOResult().MaxWorkload, 90.0);
        form.close();
    }

    void doubleClickOpensTheReportOnlyWhenUnlocked() {
        TKioResultForm form;
        form.SetKioModelResultDB(ResultTable(*FEntered));
        bool unlocked = false;
        int shown = 0;
        QString reportText;
        // The lambda reads the local variable by reference, so the later change to true takes
        // effect without setting the query again. The form therefore has to ask at each double
        // click and not keep an earlier answer.
        form.SetAdminUnlockedQuery([&] { return unlocked; });
        // Takes the place of the modal run, which would otherwise block the test until someone
        // closed the report. The text is copied inside the callback, while the dialog is sure to
        // exist. The static_cast relies on the form passing nothing but a TKioResultDetailsForm
        // here.
        form.SetModalRunner([&](QDialog& dialog) {
            ++shown;
            reportText = static_cast<TKioResultDetailsForm&>(dialog).GetReportText();
        });
        form.show();
        QTreeWidget* tree = form.TreeViewResult();
        QTreeWidgetItem* row = tree->topLevelItem(1)->child(0);
        // Opens the parent row and brings the length row into view; the rectangle of a hidden row
        // would be empty and the click would miss it. Item rectangles are in viewport coordinates,
        // so the mouse events go to the viewport and not to the tree.
        tree->scrollToItem(row);
        const QPoint at = tree->visualItemRect(row).center();
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shown, 0);

        unlocked = true;
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shown, 1);
        QCOMPARE(form.GetSelectedKIOResult().Model, 2);
        QCOMPARE(reportText, TKioResultDetailsForm::ProofToStr(form.GetSelectedKIOResult()));
        QVERIFY(reportText.startsWith(QStringLiteral("-=: KIO - 2, L: 600 mm - ")));
        form.close();
    }

    void languageSwitchRewritesRows() {
        TKIOModelResultDB db{};
        // Index 8 holds the special anchor, model 9. It is the only filled entry, so it becomes
        // the first row of the tree.
        db[8].Input =
            HandMadeResult(9, 700, {{ProofKey::Takeoff, Comparison(false, 0, 0)}}, TKIOModelLength::INPUT);
        TKioResultForm form;
        form.SetKioModelResultDB(db);
        // This pointer is used again after the language switch, so TranslationToFormObjects has to
        // rewrite the existing items; rebuilding the tree would leave it dangling.
        QTreeWidgetItem* model = form.TreeViewResult()->topLevelItem(0);
        QCOMPARE(Text(model), QStringLiteral("KIO - Sonderprofil"));
        QCOMPARE(Text(model->child(0)->child(0)), QStringLiteral("Stelle A, Abheben"));
        // Changing the dictionary does not touch an open form; its texts follow with the call to
        // TranslationToFormObjects.
        UseEnglish();
        form.TranslationToFormObjects();
        QCOMPARE(form.windowTitle(), QStringLiteral("Result overview"));
        QCOMPARE(Text(model), QStringLiteral("KIO - Special section"));
        QCOMPARE(Text(model->child(0), TItem::WorkloadColumn), QStringLiteral("not OK"));
    }

    // Pictures of the dialogs for a person to look at: KIO_SCREENSHOT_DIR=/some/folder.
    void renderForLooking() {
        const QString dir = qEnvironmentVariable("KIO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KIO_SCREENSHOT_DIR not set");
        // Creates missing parent folders as well; saving a picture does not create its folder.
        QDir().mkpath(dir);
        const auto adjustable = CalculatedCase(0, true);
        for (const bool english : {false, true}) {
            // Dictionary and locale are switched together and before the form is built, so words
            // and number format in a picture belong to the same language.
            english ? UseEnglish() : UseGerman();
            QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::German, QLocale::Germany));
            const QString lang = english ? QStringLiteral("en") : QStringLiteral("de");
            TKioResultForm form;
            form.SetKioModelResultDB(ResultTable(*adjustable));
            form.show();
            // Without a suitable result there may be no current row, hence the null check before
            // it is expanded.
            QTreeWidgetItem* current = form.TreeViewResult()->currentItem();
            if (current)
                current->setExpanded(true);
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(form.grab().save(dir + QStringLiteral("/result_overview_%1.png").arg(lang)));
            form.TreeViewResult()->collapseAll();
            QVERIFY(form.grab().save(dir + QStringLiteral("/result_overview_collapsed_%1.png").arg(lang)));
            TKioResultDetailsForm report;
            report.PrintProof(form.GetSelectedKIOResult());
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            QVERIFY(report.grab().save(dir + QStringLiteral("/proof_report_%1.png").arg(lang)));
        }
        // cleanup restores only the dictionary, and the loop ends in English, so the German number
        // format has to be put back here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

private:
    // Calculated once in initTestCase and shared by the tests, which only read them; a test that
    // changed one would affect those after it.
    std::unique_ptr<TKio> FAutomatic;
    std::unique_ptr<TKio> FEntered;
};

// Supplies main() with a QApplication, which widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestResultForm)
#include "test_result_form.moc"
