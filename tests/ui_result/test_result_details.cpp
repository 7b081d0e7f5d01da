// Proof detail report: exact lines, labels and German number format.

#include <memory>

#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include "KioResultDetailsForm.h"
#include "ResultFixtures.h"

namespace {

// Report lines end in a carriage return, so a report yields an empty last element. Empty lines
// between sections are kept as well.
QStringList Lines(const QString& text) { return text.split(u'\r'); }

// Every proof of a non-adjustable result with the second Z-line variant. Only the geometry check
// fails, which does not count for the overall verdict.
TKIOResult VariantTwoResult() {
    // Passes although 12 >= 20 does not hold. The report must print the stored verdict and not
    // judge the numbers again.
    const TKIOProof ok = Comparison(true, 12, 20);
    return HandMadeResult(3, 550,
                          {{ProofKey::StructuralSafetyA, Utilisation(0.123456)},
                           {ProofKey::StructuralSafetyB, Utilisation(0.5)},
                           {ProofKey::StructuralSafetyC, Utilisation(0.25)},
                           {ProofKey::Buckling1, ok},
                           {ProofKey::Buckling2, ok},
                           {ProofKey::Buckling3, ok},
                           {ProofKey::Buckling4, Comparison(true, 0.3, 0.1)},
                           {ProofKey::Buckling5, ok},
                           {ProofKey::Reinforcement, Utilisation(0.5123)},
                           {ProofKey::Concrete, Utilisation(1)},
                           {ProofKey::Weldseam, Utilisation(0)},
                           {ProofKey::Takeoff, Comparison(true, 2.5, 0)},
                           {ProofKey::Web, Utilisation(0.7)},
                           {ProofKey::LLI_7, Utilisation(0.4)},
                           {ProofKey::LLA_1, Utilisation(0.11)},
                           {ProofKey::LLA_2, Utilisation(0.12)},
                           {ProofKey::LLA_3, Utilisation(0.13)},
                           {ProofKey::LLA_4, Utilisation(0.14)},
                           {ProofKey::X_V2, Utilisation(0.21)},
                           {ProofKey::Y_V2, Utilisation(0.22)},
                           {ProofKey::Z_V2_1, Utilisation(0.31)},
                           {ProofKey::Z_V2_2, Utilisation(0.32)},
                           {ProofKey::Z_V2_3, Utilisation(0.33)},
                           {ProofKey::XY_V2_1, Utilisation(0.41)},
                           {ProofKey::XY_V2_2, Utilisation(0.42)},
                           {ProofKey::XY_V2_3, Utilisation(0.43)},
                           {ProofKey::XY_V2_4, Utilisation(0.44)},
                           {ProofKey::SillPlateThickness, Comparison(true, 160, 120)},
                           {ProofKey::GeometryCheckAB, Comparison(false, 10.00004, 20)}});
}

} // namespace

// Compares report text made by ProofToStr, partly through the form and partly directly. Hand-made
// results fix exact lines and numbers; calculated results check which lines appear for which
// options.
class TestResultDetails : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and row. Numbers formatted through the default locale get a
    // decimal comma whatever the machine's own setting is.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void wholeReportOfTheSecondVariant() {
        const TKIOResult result = VariantTwoResult();
        // Checked first because the expected heading says Pass while the geometry line below it
        // says Fail.
        QVERIFY(result.IsAllProof);
        // The proofs are given with geometry last, yet the report starts with it, so the order is
        // the report's own. XY_V2_4 with 0.44 is in the table but has no line here. The value
        // 10.00004 appears as 10 after rounding to four decimals.
        const QString expected = QString::fromUtf8(
            "-=: KIO - 3, L: 550 mm - Pass :=-\r"
            "\r2. Nachweis Geometrie\r"
            "Pass - 2.0 Brüstungsplattendicke ---- 160 >= 120\r"
            "\r2.1 Nachweis Geometrie #2\r"
            "Fail - 2.1 geometrie anker ---- 10 >= 20\r"
            "\r3. Nachweise der Tragsicherheit, Gebrauchstauglichkeit und Beulsicherheit\r"
            "Pass - 3.1 Tragsicherheit: Stelle A ---- 0,1235 <= 1\r"
            "Pass - 3.1 Tragsicherheit: Stelle B ---- 0,5 <= 1\r"
            "Pass - 3.1 Tragsicherheit: Stelle C ---- 0,25 <= 1\r"
            "Pass - 3.2 Beulsicherheit: vorh (b/t)Obergurt ---- 12 >= 20\r"
            "Pass - 3.2 Beulsicherheit: vorh (b/t)Steg ---- 12 >= 20\r"
            "Pass - 3.2 Beulsicherheit: vorh (b/t)Untergurt ---- 12 >= 20\r"
            "Pass - 3.2 Beulsicherheit: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz| ---- 0,3 >= 0,1\r"
            "Pass - 3.2 Beulsicherheit: minFd - vorh (b/t)Obergurt ---- 12 >= 20\r"
            "\r4. Nachweise inneres Bemessungsmoment der Einspannung\r"
            "Pass - 4.1 Bewehrung ---- 0,5123 <= 1\r"
            "Pass - 4.2 Beton ---- 1 <= 1\r"
            "Pass - 4.3 Schweißnähte ---- 0 <= 1\r"
            "\r5. Nachweis lokale Lasteinleitung am vorderen Drucklager\r"
            "Pass - 5.1 Abheben ---- 2,5 >= 0\r"
            "Pass - 5.2 Steg ---- 0,7 <= 1\r"
            "Pass - 5.7 Beton ---- 0,4 <= 1\r"
            "\r6. Nachweis lokale Lasteinleitung am hinteren Zuglager\r"
            "Pass - 6.1a Gurt, Schub\\t---- 0,11 <= 1\r"
            "Pass - 6.1b Gurt, Normal ---- 0,12 <= 1\r"
            "Pass - 6.1c Gurt, Vergleich ---- 0,13 <= 1\r"
            "Pass - 6.2 Zahnung ---- 0,14 <= 1\r"
            "\r"
            "Pass - 6.3a Lochleibung x-Richtung ---- 0,21 <= 1\r"
            "Pass - 6.3b Lochleibung y-Richtung ---- 0,22 <= 1\r"
            "\r"
            "Pass - 6.4a X-Scheibe, Schub ---- 0,31 <= 1\r"
            "Pass - 6.4b X-Scheibe, Normal ---- 0,32 <= 1\r"
            "Pass - 6.4c X-Scheibe, Vergleich ---- 0,33 <= 1\r"
            "\r"
            "Pass - 6.5a X-Scheibe, Schub ---- 0,41 <= 1\r"
            "Pass - 6.5b X-Scheibe, Normal ---- 0,42 <= 1\r"
            "Pass - 6.5c X-Scheibe, Vergleich ---- 0,43 <= 1\r"
            "---------------------------------------------------------------------------\r");
        const QString text = TKioResultDetailsForm::ProofToStr(result);
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(u'\n'));
        QVERIFY(!text.contains(u'\t'));
    }

    void emptyResult() {
        TKioResultDetailsForm form;
        form.PrintProof(EmptyKIOResult());
        QCOMPARE(form.GetReportText(), QString());
        QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("MemoAllProof"))->toPlainText(), QString());
        // The empty result has -1 for model and length. The caption prints these as they are,
        // while the report stays blank instead of showing a heading without proofs.
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Ergebnis im Detail für: KIO - -1, L = -1 mm"));
    }

    void captionAndShownText() {
        TKioResultDetailsForm form;
        const TKIOResult result = VariantTwoResult();
        form.PrintProof(result);
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Ergebnis im Detail für: KIO - 3, L = 550 mm"));
        QCOMPARE(form.GetReportText(), TKioResultDetailsForm::ProofToStr(result));
        const QString shown = form.findChild<QPlainTextEdit*>(QStringLiteral("MemoAllProof"))->toPlainText();
        // The text widget returns its lines separated by line feeds, while the report uses
        // carriage returns. Both are split at their own separator, so the comparison covers
        // content and number of lines, empty ones included.
        QCOMPARE(shown.split(u'\n'), Lines(form.GetReportText()));
    }

    void values_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four decimals") << 0.123456 << "0,1235";
        // 0.00125 lies halfway between 0.0012 and 0.0013; the even last digit is expected, so the
        // result is 0,0012.
        QTest::newRow("tie to even down") << 0.00125 << "0,0012";
        QTest::newRow("integral") << 1.0 << "1";
        QTest::newRow("zero") << 0.0 << "0";
        // Rounding gives zero here, and the minus sign must vanish with the digits: "0", not "-0".
        QTest::newRow("tiny negative is zero") << -0.00001 << "0";
        QTest::newRow("no thousands separator") << 12345.5 << "12345,5";
        QTest::newRow("negative") << -2.71828 << "-2,7183";
    }
    void values() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        // The verdict is fixed at a ratio of 0.5 before the value is replaced. A value such as
        // 12345.5 therefore changes the printed number and not the pass mark.
        TKIOProof p = Utilisation(0.5);
        p.Value1 = value;
        const QString text =
            TKioResultDetailsForm::ProofToStr(HandMadeResult(1, 400, {{ProofKey::Reinforcement, p}}));
        // The dashes before and the operator after the number enclose it, so a longer number
        // cannot match by accident: "0,12" is not found in "---- 0,1235 <= 1". The whole report is
        // printed on failure.
        QVERIFY2(text.contains(QStringLiteral("4.1 Bewehrung ---- ") + shown + QStringLiteral(" <= 1\r")),
                 qPrintable(text));
    }

    void notComputableProof() {
        const QString text = TKioResultDetailsForm::ProofToStr(
            HandMadeResult(2, 450, {{ProofKey::StructuralSafetyC, NotComputable()}}));
        QVERIFY(text.startsWith(QStringLiteral("-=: KIO - 2, L: 450 mm - Fail :=-\r")));
        // The operator "!" stands between two zeros, with no special wording for a proof that
        // could not be computed. The leading carriage return ties the match to the start of a
        // line.
        QVERIFY(text.contains(QStringLiteral("\rFail - 3.1 Tragsicherheit: Stelle C ---- 0 ! 0\r")));
    }

    void lengthLabel_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("label");
        QTest::newRow("automatic") << int(TKIOModelLength::AUTOMATIC_MODEL_LENGTH) << "L: ";
        // An entered length has the same label as an automatic one; the other three methods each
        // have their own.
        QTest::newRow("entered") << int(TKIOModelLength::INPUT) << "L: ";
        QTest::newRow("minimum") << int(TKIOModelLength::L_MIN) << "Lmin: ";
        QTest::newRow("medium") << int(TKIOModelLength::L_MED) << "Lmed: ";
        QTest::newRow("maximum") << int(TKIOModelLength::L_MAX) << "Lmax: ";
    }
    void lengthLabel() {
        QFETCH(int, method);
        QFETCH(QString, label);
        const TKIOResult r = HandMadeResult(5, 612.5, {{ProofKey::Web, Utilisation(0.2)}},
                                            static_cast<TKIOModelLength>(method));
        // The heading is the first line. Its length goes through the number format too, so 612.5
        // appears as "612,5 mm".
        QCOMPARE(Lines(TKioResultDetailsForm::ProofToStr(r)).front(),
                 QStringLiteral("-=: KIO - 5, ") + label + QStringLiteral("612,5 mm - Pass :=-"));
    }

    // Real results: the adjustable modality adds 5.3a to 5.6, the Z-line choice picks the variant.
    void calculatedResults_data() {
        QTest::addColumn<bool>("adjustable");
        QTest::addColumn<bool>("zLineStandard");
        // The flag zLineStandard set to true selects variant 2, and false selects variant 1. The
        // four rows combine it with both modalities.
        QTest::newRow("standard, variant 2") << false << true;
        QTest::newRow("adjustable, variant 2") << true << true;
        QTest::newRow("standard, variant 1") << false << false;
        QTest::newRow("adjustable, variant 1") << true << false;
    }
    void calculatedResults() {
        QFETCH(bool, adjustable);
        QFETCH(bool, zLineStandard);
        const auto kio = CalculatedCase(600, adjustable, zLineStandard);
        // An entered length of 600 is calculated for each model and kept under Input. The table
        // counts from 0, so index 3 holds model 4, which the next line confirms.
        const TKIOResult r = ResultTable(*kio)[3].Input;
        QCOMPARE(r.Model, 4);
        const QStringList lines = Lines(TKioResultDetailsForm::ProofToStr(r));
        QCOMPARE(lines.front(), QStringLiteral("-=: KIO - 4, L: 600 mm - ") +
                                    TKioResultDetailsForm::PassFail(r.IsAllProof) + QStringLiteral(" :=-"));
        // Because the closing line also ends in a carriage return, the split leaves an empty last
        // element, and the 75 dashes are the last but one.
        QCOMPARE(lines.at(lines.size() - 2), QString(75, u'-'));
        QCOMPARE(lines.back(), QString()); // the closing line ends in a carriage return as well
        // Labels are passed with the " - " in front and the dashes behind, so they match whole
        // labels whether the proof passed or failed.
        auto has = [&lines](const char* label) {
            for (const QString& line : lines)
                if (line.contains(QString::fromUtf8(label)))
                    return true;
            return false;
        };
        // Comparing with the flag tests both directions: the line must be there for an adjustable
        // case and missing for a standard one.
        QCOMPARE(has(" - 5.3a Gewindeplatte, Schub ---- "), adjustable);
        QCOMPARE(has(" - 5.6 Durchstanzen ---- "), adjustable);
        QVERIFY(has(" - 5.7 Beton ---- "));
        QCOMPARE(has(" - 6.3a x-Richtung Variante 1 ---- "), !zLineStandard);
        QCOMPARE(has(" - 6.5f Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 3/3 ---- "),
                 !zLineStandard);
        // Label 6.3a exists in both variants with different wording, so exactly one of the two
        // forms may appear.
        QCOMPARE(has(" - 6.3a Lochleibung x-Richtung ---- "), zLineStandard);
        // One line per reported proof: every table key except the unreported ones.
        int proofLines = 0;
        // Each comparison counts as 0 or 1. Headings, blank lines and the closing line start
        // differently and add nothing.
        for (const QString& line : lines)
            proofLines +=
                line.startsWith(QStringLiteral("Pass - ")) || line.startsWith(QStringLiteral("Fail - "));
        // The expected number comes from the calculated table, so it follows the variant and
        // modality of the row. Three keys are left out as having no line: with 30 keys, two of
        // them among these, 28 lines are expected. A proof without a label would make the count
        // too small.
        int expected = 0;
        for (int i = 0; i < r.ProofDB->Count(); ++i) {
            const ProofKey key = r.ProofDB->KeyAt(i);
            expected +=
                key != ProofKey::XY_V2_4 && key != ProofKey::GeometryCheckAdj && key != ProofKey::Buckling;
        }
        QCOMPARE(proofLines, expected);
    }
};

QTEST_MAIN(TestResultDetails)
#include "test_result_details.moc"
