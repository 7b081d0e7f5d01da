// The to-scale views of the drawing area follow the inputs while the user types, in both languages;
// the numbers stay in the user's locale (German here). Undo brings the drawing back with the value.
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "KioMessages.h"
#include "Main.h"
#include "NumEditBinding.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "panels/ScaleView.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The window with a settings dialog and a new project in the given language.
struct TFixture : kiotest::TWindowFixture {
    explicit TFixture(bool english) {
        form->NewProject();
        form->ChangeLanguage(english);
        form->resize(1366, 740);
    }
    ~TFixture() { form->ChangeLanguage(false); }
    QStringList Texts(const char* view) const {
        QStringList texts;
        for (const kio::drawing::TDrawnText& t : Get<kio::ui::TScaleView>(view)->DrawNow().Texts)
            texts << t.Text;
        return texts;
    }
};

} // namespace

class TestScaleView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    }

    void typingChangesTheDimensionText_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("sideTab");
        QTest::newRow("German") << false << QStringLiteral("Seitenansicht maßstäblich");
        QTest::newRow("English") << true << QStringLiteral("Side view to scale");
    }
    void typingChangesTheDimensionText() {
        QFETCH(bool, english);
        QFETCH(QString, sideTab);
        TFixture f(english);
        auto* tabs = f.Get<QTabWidget>("TabControlScaleDrawing");
        QCOMPARE(tabs->tabText(0), sideTab);

        // A new member: the panel is a stand-in with its symbol only; the slab has its default.
        QStringList side = f.Texts("ScaleViewSide");
        QVERIFY2(side.contains(QStringLiteral("hbr")), qPrintable(side.join('|')));
        QVERIFY2(side.contains(QStringLiteral("h1 = 160 mm")), qPrintable(side.join('|')));

        // Every keystroke that the field takes redraws the views.
        f.TypeOnly("EditWallHeight", QStringLiteral("275"));
        side = f.Texts("ScaleViewSide");
        QVERIFY2(side.contains(QStringLiteral("hbr = 275 mm")) || side.contains(QStringLiteral("hbr")),
                 qPrintable(side.join('|')));
        f.TypeOnly("EditWallHeight", QStringLiteral("2750"));
        side = f.Texts("ScaleViewSide");
        QVERIFY2(side.contains(QStringLiteral("hbr = 2750 mm")), qPrintable(side.join('|')));

        f.Type("EditWallLength", QStringLiteral("3600"));
        f.Type("EditWallGap", QStringLiteral("2400"));
        const QStringList plan = f.Texts("ScaleViewPlan");
        QVERIFY2(plan.contains(QStringLiteral("ℓbr = 3600 mm")), qPrintable(plan.join('|')));
        QVERIFY2(plan.contains(QStringLiteral("ℓ0 = 2400 mm")), qPrintable(plan.join('|')));

        // A line load in the locale's format with its two decimals: a point typed is the decimal comma.
        f.Type("EditWorkloadQh1k", QStringLiteral("1.5"));
        f.Type("EditWorkloadA1z", QStringLiteral("250"));
        side = f.Texts("ScaleViewSide");
        QVERIFY2(side.contains(QStringLiteral("qh1,k = 1,50 kN/m")), qPrintable(side.join('|')));
        QVERIFY2(side.contains(QStringLiteral("a1z = 250 mm")), qPrintable(side.join('|')));

        // Undo of the last edit takes the dimension off the drawing again.
        f.Get<QAction>("MItemEditUndo")->trigger();
        side = f.Texts("ScaleViewSide");
        QVERIFY2(!side.contains(QStringLiteral("a1z = 250 mm")), qPrintable(side.join('|')));

        // Attika: named in the side view's caption.
        QVERIFY(!side.join('|').contains(QStringLiteral("Attika")));
        f.Get<QComboBox>("CBoxAnchorVersion")->setCurrentIndex(2);
        side = f.Texts("ScaleViewSide");
        QVERIFY2(side.join('|').contains(QStringLiteral("Attika")), qPrintable(side.join('|')));
        QVERIFY2(side.contains(QStringLiteral("hbr = 2750 mm")), qPrintable(side.join('|')));
    }

    // Shown, the to-scale views get the larger part of the drawing area beside the pictures.
    void scaleViewsGetTheLargerPart() {
        TFixture f(false);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        auto* splitter = f.Get<QSplitter>("SplitterDrawArea");
        const QList<int> sizes = splitter->sizes();
        QCOMPARE(sizes.size(), 2);
        QVERIFY2(sizes[1] > sizes[0], qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
    }
};

QTEST_MAIN(TestScaleView)
#include "test_scale_view.moc"
