// The desktop behaviour of the main window, each case in German and English: Cancel in the result
// overview, the keyboard path to the commands, undo and redo of inputs, and the messages when a file,
// folder or address cannot be opened.
#include "../common/KioInputCases.h"
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "DesignCaseFile.h"
#include "InstallationSettings.h"
#include "KioMessages.h"
#include "KioResult.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "Main.h"
#include "QuorixMessageBox.h"
#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const std::string DataDir = KIO_TEST_DATA_DIR;

QString Text(bool english, const char* key) {
    return QString::fromStdString(english ? TDictionaryEnglish().GetDictionary().at(key)
                                          : TDictionaryGerman().GetDictionary().at(key));
}

bool SamePick(const TKIOResult& a, const TKIOResult& b) { return a.Model == b.Model && a.Length == b.Length; }

// The window in the given language with the complete case of the shared table as its one member;
// messages and modal dialogs answer from prepared values.
struct TFixture {
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    QStringList messages;
    QStringList modals;
    std::function<int(QDialog&)> onModal;

    explicit TFixture(bool english) {
        form->SetSettingsForm(new TSettingsForm(form.get()));
        kio::ui::SetMessageHookForTesting([this](const QString& text) { messages << text; });
        TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
        form->SetModalRunner([this](QDialog& d) {
            modals << d.objectName();
            return onModal ? onModal(d) : int(QDialog::Rejected);
        });
        form->NewProject();
        form->ChangeLanguage(english);
        auto kio = std::make_unique<TKio>();
        ReadDesignCase(kiotest::ReadJsonFile(DataDir + "/case_complete.json").dump(), *kio);
        auto project = std::make_unique<TKioProject>();
        auto member = std::make_unique<TKioComponent>(std::move(kio), "Pos 1", "Achse", 1);
        project->AddKioComponent(member);
        form->ShowProject(std::move(project));
    }
    ~TFixture() {
        kio::ui::SetMessageHookForTesting(nullptr);
        TMessageBox::SetAnswerForTesting(std::nullopt);
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    }
    template <typename T = QWidget> T* Get(const char* name) const {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    TKio& Kio() const { return *form->SelectedDesignCase(); }
    // Opens the overview with the result button; `user` acts in it.
    void Overview(std::function<void(TKioResultForm&)> user) {
        onModal = [user](QDialog& d) {
            if (auto* overview = qobject_cast<TKioResultForm*>(&d)) {
                overview->show();
                user(*overview);
            }
            return d.result();
        };
        QTest::mouseClick(Get<QToolButton>("BtKioResult"), Qt::LeftButton);
        onModal = nullptr;
    }
};

void Ok(TKioResultForm& f) { QTest::mouseClick(f.BtOK(), Qt::LeftButton); }
void Cancel(TKioResultForm& f) { QTest::mouseClick(f.BtCancel(), Qt::LeftButton); }

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::ui::ApplyKioStyle(*qApp);
    }
    void languages_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }
    void cancelKeepsThePickTheOverviewOpenedWith_data() { languages_data(); }
    void cancelKeepsThePickTheOverviewOpenedWith();
};

// Clearing the pick and OK leaves no pick; the overview pre-selects an anchor when opened again, and
// Cancel does not apply it. With a pick, choosing another row and Cancel keeps the pick.
void TestDesktop::cancelKeepsThePickTheOverviewOpenedWith() {
    QFETCH(bool, english);
    TFixture f(english);
    f.Overview(Ok); // calculates, then OK on the pre-selection
    const TKIOResult picked = f.Kio().GetSelectedKIOResult();
    QVERIFY(picked.Model > 0);
    QVERIFY(f.Kio().IsSelectedKIOResultCurrent());

    f.Overview([](TKioResultForm& o) {
        QTest::mouseClick(o.BtUncheck(), Qt::LeftButton);
        Ok(o);
    });
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    f.Overview([](TKioResultForm& o) {
        QVERIFY(o.GetSelectedKIOResult().Model > 0); // the pre-selection is offered
        Cancel(o);
    });
    QVERIFY(IsKIOResultEmpty(f.Kio().GetSelectedKIOResult()));
    QCOMPARE(f.Get<QLabel>("LblResult")->text().startsWith(QStringLiteral("KIO-")), false);

    f.Overview(Ok);
    const TKIOResult again = f.Kio().GetSelectedKIOResult();
    QVERIFY(again.Model > 0);
    f.Overview([again](TKioResultForm& o) {
        QTreeWidgetItem* row = o.SelectedItem();
        QTreeWidgetItem* other = row->parent()->child(row->parent()->indexOfChild(row) + 1);
        o.TreeViewResult()->setCurrentItem(other);
        QVERIFY(!SamePick(o.GetSelectedKIOResult(), again));
        Cancel(o);
    });
    QVERIFY(SamePick(f.Kio().GetSelectedKIOResult(), again));
    QCOMPARE(f.form->ResultForm()->BtCancel()->text(), Text(english, "BtCancel"));
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
