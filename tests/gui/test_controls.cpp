// Number validation, the run-time controls, the tab routine, the tooltip callout and the message box,
// in the German locale (decimal comma).
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassKioRadioButton.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "KioCallout.h"
#include "KioMessages.h"
#include "NumEditBinding.h"
#include "QuorixMessageBox.h"
#include "TabHandling.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// Types each character as a key event carrying it as text (also characters beyond Latin-1).
void TypeText(QWidget* widget, const QString& text) {
    // The events go straight to the widget, so it needs neither focus nor a visible window. The
    // key code stays unknown and the character travels as text, which means that only code reading
    // the event's text will see it.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// There is no common fixture, so the tests build their own widgets. The callout, the dictionary,
// the message hook and the message box answer are shared by the program, and a test that changes
// one of them puts it back for those that follow.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void parsesLocaleNumbers_data();
    void parsesLocaleNumbers();
    void floatToString_data();
    void floatToString();
    void keyFilter_data();
    void keyFilter();
    void endOfEdit_data();
    void endOfEdit();
    void pastedTextIsMendedOrRefused_data();
    void pastedTextIsMendedOrRefused();
    void refusedKeySaysWhatTheFieldTakes_data();
    void refusedKeySaysWhatTheFieldTakes();
    void programTextIsNoEdit();
    void selectAllOnFirstClick();
    void stringToDate();
    void radioGroup();
    void radioGroupJoinsGroups();
    void idItemsInComboBox();
    void projectItemQuantity();
    void tabRoutineSkipsDisabledAndWraps();
    void tabRoutineShowsTabPages();
    void tabRoutineWithoutTargetKeepsFocus();
    void calloutGeometry_data();
    void calloutGeometry();
    void calloutTiming();
    void calloutOnlyForHintControls();
    void messageBoxAnswers();
    void messageBoxFrameCloseIsCancel();
};

void TestControls::parsesLocaleNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    // The value column counts only for rows that are numbers. In the refused rows its 0.0 is never
    // compared.
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,5" << true << 12.5;
    // An unfinished "12," must already read as 12, because it is what the field holds between two
    // keystrokes.
    QTest::newRow("trailing comma while typing") << "12," << true << 12.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("blanks and sign") << "  -3,25 " << true << -3.25;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    QTest::newRow("small exponent") << "2e-2" << true << 0.02;
    // The parser takes a point neither as a decimal separator nor for thousands. Turning a typed
    // or pasted point into a comma is done by the field's binding, as the key filter and paste
    // tests show.
    QTest::newRow("point is no separator") << "12.5" << false << 0.0;
    QTest::newRow("thousands separator") << "1.234,5" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    // 1e999 is well formed but beyond the range of a double, about 1.8e308. It has to be refused
    // rather than returned as infinity.
    QTest::newRow("overflow") << "1e999" << false << 0.0;
}

void TestControls::parsesLocaleNumbers() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    double v = -1;
    // One parser is checked through two functions: TryStringToFloat reports failure by its return
    // value, StringToFloat by NaN. What v holds after a failure is not part of the check.
    QCOMPARE(TStandardFncUi::TryStringToFloat(text, v), isNumber);
    if (isNumber)
        QCOMPARE(v, value);
    else
        QVERIFY(std::isnan(TStandardFncUi::StringToFloat(text)));
}

void TestControls::floatToString_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    // 2.5 lies exactly between two whole numbers and must give 3. Rounding halves to the even
    // neighbour would give 2.
    QTest::newRow("half away from zero") << 2.5 << 0 << "3";
    QTest::newRow("negative half") << -2.5 << 0 << "-3";
    QTest::newRow("no thousands separator") << 1234.5 << 2 << "1234,50";
    QTest::newRow("two places") << 12.5 << 2 << "12,50";
    // With -1 places the number keeps the decimals it needs and gets no padding: 0.55 gives "0,55"
    // and 1200 gives "1200", without exponent or group separator.
    QTest::newRow("general") << 0.001 << -1 << "0,001";
    QTest::newRow("general whole") << 1200.0 << -1 << "1200";
    QTest::newRow("general keeps decimals") << 0.55 << -1 << "0,55";
}

void TestControls::floatToString() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    QCOMPARE(TStandardFncUi::FloatToString(value, places), text);
}

void TestControls::keyFilter_data() {
    QTest::addColumn<QString>("before");
    // The caret matters because a minus is taken only at the very front, and text typed elsewhere
    // is inserted where the caret stands.
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("noFloat");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits") << "" << 0 << false << "127"
                            << "127";
    // A refused character is never concatenated: the digits right after it are refused too.
    QTest::newRow("comma in mm field refused") << "" << 0 << true << "12,7"
                                               << "12";
    QTest::newRow("point in mm field refused") << "" << 0 << true << "12.7"
                                               << "12";
    QTest::newRow("comma in m field") << "" << 0 << false << "12,5"
                                      << "12,5";
    // The caret stands at the end, after "1,5". The second comma is refused and the 2 with it, as
    // otherwise the field would read "1,52", a number nobody typed.
    QTest::newRow("second comma refused") << "1,5" << 3 << false << ",2"
                                          << "1,5";
    QTest::newRow("point is the decimal comma") << "" << 0 << false << "1.5"
                                                << "1,5";
    QTest::newRow("point after a comma refused") << "1,5" << 3 << false << ".2"
                                                 << "1,5";
    // The result is "1" and not "12": once the letter is refused, the following digit must not
    // close the gap.
    QTest::newRow("letters refused") << "" << 0 << false << "1a2"
                                     << "1";
    QTest::newRow("digits after a refused letter refused") << "" << 0 << false << "a12"
                                                           << "";
    QTest::newRow("minus in the middle dropped") << "150" << 1 << false << "-"
                                                 << "150";
    // With the caret at 0 the minus becomes the sign. The row before differs only in its caret, 1,
    // and there the same key has no effect.
    QTest::newRow("minus at the start") << "150" << 0 << false << "-"
                                        << "-150";
    QTest::newRow("second minus dropped") << "-15" << 0 << false << "-"
                                          << "-15";
    // The euro sign has a code above 255, and the 2 after it is refused like a digit after a
    // letter.
    QTest::newRow("above 255 refused") << "" << 0 << false << QString::fromUtf8("1€2") << "1";
}

void TestControls::keyFilter() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, noFloat);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QLineEdit edit;
    TNumEditBinding::Bind(&edit, noFloat, nullptr, nullptr);
    // setText moves the caret to the end, so the wanted caret position has to be set after it.
    edit.setText(before);
    edit.setCursorPosition(caret);
    TypeText(&edit, typed);
    QCOMPARE(edit.text(), after);
}

void TestControls::endOfEdit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("isMin");
    QTest::addColumn<QString>("after");
    // This value stands for no limit, which lets the row with -15 pass unchanged.
    const double none = kio::NullReal;
    QTest::newRow("metre field 12,5") << "12,5" << 2 << 0.001 << true << "12,50";
    // The value 0 is raised to the minimum 0.001, but two places show that as "0,00". The text
    // therefore looks like zero although the limit was applied.
    QTest::newRow("metre field 0 clamps to the shown minimum") << "0" << 2 << 0.001 << true << "0,00";
    QTest::newRow("mm field 0 becomes 1") << "0" << 0 << 1.0 << true << "1";
    QTest::newRow("mm field 127 stays") << "127" << 0 << 1.0 << true << "127";
    QTest::newRow("negative allowed") << "-15" << 0 << none << true << "-15";
    QTest::newRow("minus alone is emptied") << "-" << 0 << none << true << "";
    // Nothing is typed in this row. Return without an edit does not run the check, as
    // programTextIsNoEdit shows, so the minimum of 1 is not filled in.
    QTest::newRow("empty stays empty") << "" << 0 << 1.0 << true << "";
    // With isMin false the same limit works as a maximum, so 980 is brought down to 950.
    QTest::newRow("maximum") << "980" << 0 << 950.0 << false << "950";
    QTest::newRow("rounded to whole") << "2,5" << 0 << none << true << "3";
    // 0.125 can be stored exactly in a double, so this is a true half. It goes up to 0.13, where
    // rounding to even would give 0.12.
    QTest::newRow("two places half away from zero") << "0,125" << 2 << none << true << "0,13";
}

void TestControls::endOfEdit() {
    QFETCH(QString, typed);
    QFETCH(int, places);
    QFETCH(double, limit);
    QFETCH(bool, isMin);
    QFETCH(QString, after);
    QLineEdit edit;
    TNumEditBinding::Bind(
        &edit, false, [&](QLineEdit* e) { TStandardFncUi::OnChangeNumValidation(e, places, limit, isMin); },
        nullptr);
    // Key events are needed here, because a text set by the program does not count as an edit and
    // Return would then leave it unchecked.
    QTest::keyClicks(&edit, typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), after);
}

void TestControls::pastedTextIsMendedOrRefused_data() {
    QTest::addColumn<bool>("noFloat");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // The field holds "15", all of it selected. A refused paste must bring that text back and not
    // leave the field emptied by the replaced selection.
    QTest::newRow("letters leave the field as it was") << false << "abc"
                                                       << "15";
    QTest::newRow("point is the decimal comma") << false << "1.5"
                                                << "1,5";
    QTest::newRow("number with comma") << false << "3,5"
                                       << "3,5";
    // A paste is taken or refused as a whole. Typing "12,7" into such a field keeps the "12"
    // before the comma, while pasting it keeps nothing.
    QTest::newRow("decimal in a mm field refused") << true << "12,7"
                                                   << "15";
    QTest::newRow("point in a mm field refused") << true << "12.7"
                                                 << "15";
    QTest::newRow("whole number in a mm field") << true << "127"
                                                << "127";
}

void TestControls::pastedTextIsMendedOrRefused() {
    QFETCH(bool, noFloat);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QLineEdit edit;
    TNumEditBinding::Bind(&edit, noFloat, nullptr, nullptr);
    edit.setText(QStringLiteral("15"));
    // With everything selected an accepted paste replaces the old text. Without this, "127" would
    // be added to the "15" and give "15127".
    edit.selectAll();
    QApplication::clipboard()->setText(pasted);
    edit.paste();
    QCOMPARE(edit.text(), after);
}

void TestControls::refusedKeySaysWhatTheFieldTakes_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("noFloat");
    QTest::addColumn<QString>("text");
    QTest::newRow("German, mm") << false << true << "Nur ganze Zahlen (ohne Komma)";
    QTest::newRow("German, kN/m") << false << false << "Nur Zahlen, Dezimaltrennzeichen „,“";
    QTest::newRow("English, mm") << true << true << "Whole numbers only (no decimal separator)";
    // The separator shown comes from the locale and not from the language: the dictionary is
    // English, but the locale stays German, so the text still names a comma.
    QTest::newRow("English, kN/m") << true << false << "Numbers only, decimal separator “,”";
}

void TestControls::refusedKeySaysWhatTheFieldTakes() {
    QFETCH(bool, english);
    QFETCH(bool, noFloat);
    QFETCH(QString, text);
    // Only the English rows install a dictionary. The German rows rely on German being in place,
    // which is why the last line of this test sets it again.
    if (english)
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.resize(300, 200);
    form.show();
    TNumEditBinding::Bind(edit, noFloat, nullptr, nullptr);
    TypeText(edit, QStringLiteral("4x"));
    QCOMPARE(edit->text(), QStringLiteral("4"));
    TKioCallout* callout = TKioCallout::Instance();
    QVERIFY(callout->isVisible());
    // The callout attaches itself to the window of the field, not to the field, so it is not cut
    // off at the field's edges.
    QCOMPARE(callout->parentWidget(), &form);
    QCOMPARE(callout->Label()->text(), text);
    // An editing key ends the refusal: typing goes on.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace has removed the "4", so the field is empty again. The new digits show that the
    // refusal after the "x" has ended.
    TypeText(edit, QStringLiteral("12"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // The callout is one shared object and at this point a child of the local form. Destroying a
    // widget destroys its children, so the callout has to be dismissed before the form goes out of
    // scope.
    callout->OnMouseLeave();
    kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
}

void TestControls::programTextIsNoEdit() {
    QLineEdit edit;
    int ends = 0;
    auto* binding = TNumEditBinding::Bind(
        &edit, false, [&](QLineEdit*) { ++ends; }, nullptr);
    // setText leaves the field unedited, so the Return that follows must not call the end-of-edit
    // function. Otherwise filling a form from stored values would look like input by the user.
    edit.setText(QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(ends, 0);
    QTest::keyClicks(&edit, QStringLiteral("3"));
    QVERIFY(binding->IsEdited());
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Return);
    // Two Returns after one edit give one call: the first uses up the edit, and the second finds
    // nothing new.
    QCOMPARE(ends, 1);
}

void TestControls::selectAllOnFirstClick() {
    QWidget window;
    auto* a = new QLineEdit(QStringLiteral("123"), &window);
    auto* b = new QLineEdit(QStringLiteral("456"), &window);
    b->move(0, 40);
    // Both bindings share this variable, which receives the tab number of the field entered last.
    // From it a field can tell the first click into it from a further one.
    int last = 0;
    kio::ui::SetTabNumber(a, 1);
    kio::ui::SetTabNumber(b, 2);
    TNumEditBinding::Bind(a, false, nullptr, &last);
    TNumEditBinding::Bind(b, false, nullptr, &last);
    window.show();
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    // The press itself places the caret, so the selection may follow only after the event has been
    // handled. The check is therefore repeated until it holds.
    QTRY_COMPARE(a->selectedText(), QStringLiteral("123"));
    QCOMPARE(last, 1);
    // A second click into the same field places the caret.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    // The wait gives a delayed selection time to appear. Testing at once would pass even if the
    // second click selected the text a little later.
    QTest::qWait(20);
    QVERIFY(!a->hasSelectedText());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    // A click into another field counts as a first click again, so its text is selected.
    QTRY_COMPARE(b->selectedText(), QStringLiteral("456"));
}

void TestControls::stringToDate() {
    QCOMPARE(TStandardFncUi::StringToDate(QStringLiteral("05.03.2018")), QDate(2018, 3, 5));
    // Only day, month and year separated by points are read here. The ISO form gives the fallback
    // date 1 January 1990 and no invalid QDate.
    QCOMPARE(TStandardFncUi::StringToDate(QStringLiteral("2018-03-05")), QDate(1990, 1, 1));
}

void TestControls::radioGroup() {
    QWidget owner;
    auto* first = new TKioRadioButton(&owner, true);
    auto* second = new TKioRadioButton(&owner, false);
    first->AddGroupMember(second);
    // The link is made from one side but holds for both, and a group counts the button itself,
    // hence 2.
    QCOMPARE(second->GroupMembers().size(), std::size_t(2));

    // Checking one button must uncheck the other without a click, since the program sets the
    // choice this way too.
    second->setChecked(true);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());

    // Clicking the checked button leaves it checked.
    owner.show();
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());

    // Setting the checked button to unchecked leaves it checked.
    second->setChecked(false);
    // Leaving a group means checking another member of it. A direct call to uncheck is ignored, so
    // the group cannot end up without a choice.
    QVERIFY(second->isChecked());

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->isChecked());
    QVERIFY(!second->isChecked());

    // A parent does not make a group: a button of another group on the same parent stays as it is.
    auto* other = new TKioRadioButton(&owner, true);
    second->setChecked(true);
    // Plain Qt radio buttons exclude each other as soon as they share a parent. These must not,
    // because one panel can hold several independent groups.
    QVERIFY(other->isChecked());
}

void TestControls::radioGroupJoinsGroups() {
    QWidget owner;
    auto* a = new TKioRadioButton(&owner, true);
    auto* b = new TKioRadioButton(&owner, false);
    auto* c = new TKioRadioButton(&owner, false);
    a->AddGroupMember(b);
    a->AddGroupMember(b);
    a->AddGroupMember(a);
    // a already belongs to a group with b, so c joins both although c and b were never linked
    // directly. Adding b twice, or a to itself, must not raise the count above 3.
    c->AddGroupMember(a);
    QCOMPARE(a->GroupMembers().size(), std::size_t(3));
    // The addresses are compared, not the contents: the members share one list, so a later change
    // is seen by each of them.
    QCOMPARE(&a->GroupMembers(), &c->GroupMembers());
    c->setChecked(true);
    QVERIFY(!a->isChecked());
    QVERIFY(!b->isChecked());
    delete b;
    // A destroyed button takes itself out of the shared list. If it stayed there, the next change
    // of state would follow a dangling pointer.
    QCOMPARE(a->GroupMembers().size(), std::size_t(2));
}

void TestControls::idItemsInComboBox() {
    QComboBox box;
    TKioIDListBoxItem pleaseSelect(QStringLiteral("LBoxItemWindRegionPleaseSelect"), 0);
    pleaseSelect.setText(QStringLiteral("bitte wählen"));
    TKioIDListBoxItem inland(QStringLiteral("LBoxItemInland"), 5);
    inland.setText(QStringLiteral("Binnenland"));
    TKioIDListBoxItem::AppendTo(&box, pleaseSelect);
    TKioIDListBoxItem::AppendTo(&box, inland);
    QCOMPARE(box.count(), 2);
    box.setCurrentIndex(1);
    QCOMPARE(box.currentText(), QStringLiteral("Binnenland"));
    // The ID is independent of the row: "Binnenland" stands in row 1 but carries ID 5. Code that
    // stores a choice must use the ID.
    QCOMPARE(TKioIDListBoxItem::CurrentID(&box), 5);
    QCOMPARE(TKioIDListBoxItem::IndexOfID(&box, 0), 0);
    // An ID that no row carries gives -1, which a combo box understands as no selection.
    QCOMPARE(TKioIDListBoxItem::IndexOfID(&box, 3), -1);
}

void TestControls::projectItemQuantity() {
    QListWidget list;
    list.setItemDelegate(new TKioProjectListDelegate(&list));
    auto* item = new TKioProjectListBoxItem(&list);
    item->setText(QStringLiteral("Position 1"));
    // A new item has the quantity 0 until SetQuantity is called.
    QCOMPARE(item->QuantityText(), QStringLiteral("Σ 0"));
    item->SetQuantity(12);
    QCOMPARE(item->GetQuantity(), 12);
    QCOMPARE(item->QuantityText(), QStringLiteral("Σ 12"));
    list.resize(200, 100);
    list.show();
    // The row can be painted only once the window is on the screen, so the test waits here before
    // taking the picture.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.grab(); // paints the row with its quantity label
}

namespace {

// A window with numbered edits 1..5; edit 3 is disabled, edit 4 hidden.
struct NumberedWindow {
    QWidget window;
    // The list counts from 0 and the tab numbers from 1, so edits[i] carries number i + 1. The
    // disabled edit 3 is edits[2].
    QList<QLineEdit*> edits;
    NumberedWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (int i = 1; i <= 5; ++i) {
            auto* e = new QLineEdit(&window);
            e->setObjectName(QStringLiteral("Edit%1").arg(i));
            kio::ui::SetTabNumber(e, i);
            layout->addWidget(e);
            edits << e;
        }
        edits[2]->setEnabled(false);
        // An explicit hide before the window is shown stays in force, so window.show() does not
        // bring this edit back.
        edits[3]->hide();
        window.show();
        window.activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(&window), "window not active");
    }
};

} // namespace

void TestControls::tabRoutineSkipsDisabledAndWraps() {
    NumberedWindow w;
    // The search starts after number 2 with 5 as the highest. Number 3 is disabled and 4 is
    // hidden, so the focus goes to 5.
    QCOMPARE(kio::ui::DoTabHandling(&w.window, 2, 5), w.edits[4]);
    QVERIFY(w.edits[4]->hasFocus());
    // From the highest number the round starts again above 1.
    QCOMPARE(kio::ui::DoTabHandling(&w.window, 5, 5), w.edits[1]);
    QCOMPARE(kio::ui::DoTabHandling(&w.window, 1, 5), w.edits[1]);
    // The plain lookup does not ask whether a control can take the focus, so it finds the disabled
    // edit that the tab routine passes over.
    QCOMPARE(kio::ui::FindByTabNumber(&w.window, 3), w.edits[2]);
}

void TestControls::tabRoutineShowsTabPages() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    auto* page3 = new QWidget;
    auto* edit2 = new QLineEdit(page2);
    new QVBoxLayout(page2);
    page2->layout()->addWidget(edit2);
    tabs->addTab(page1, QStringLiteral("1"));
    tabs->addTab(page2, QStringLiteral("2"));
    tabs->addTab(page3, QStringLiteral("3"));
    // The tab of page 3 is hidden but the page keeps its number, 4. The routine must therefore
    // check the tab and not just the number.
    tabs->setTabVisible(2, false);
    layout->addWidget(tabs);
    kio::ui::SetTabNumber(page1, 1);
    // A page has a number like a control, lower than that of the edit on it. The round reaches the
    // page first, which shows it, and only then the edit.
    kio::ui::SetTabNumber(page2, 2);
    kio::ui::SetTabNumber(edit2, 3);
    kio::ui::SetTabNumber(page3, 4);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The edit on the hidden page 2 is skipped until its page is shown.
    QCOMPARE(kio::ui::DoTabHandling(&window, 1, 4), page2);
    QCOMPARE(tabs->currentWidget(), page2);
    // The same edit can now be reached because the step before made its page the current one.
    QCOMPARE(kio::ui::DoTabHandling(&window, 2, 4), edit2);
    // Page 3's tab is hidden: the round wraps to page 2 (numbers above 1).
    QCOMPARE(kio::ui::DoTabHandling(&window, 3, 4), page2);
}

void TestControls::tabRoutineWithoutTargetKeepsFocus() {
    NumberedWindow w;
    for (auto* e : w.edits)
        e->setEnabled(false);
    // With no control able to take the focus the round must end and report nothing, instead of
    // searching on without end.
    QCOMPARE(kio::ui::DoTabHandling(&w.window, 1, 5), nullptr);
}

void TestControls::calloutGeometry_data() {
    QTest::addColumn<QRect>("control");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<QRect>("callout");
    QTest::addColumn<int>("pointerX");
    QTest::addColumn<bool>("pointerOnBottom");
    const QSize client(800, 600);
    Q_UNUSED(client);
    // The callout starts at the control's left edge and 2 pixels below it: 100 + 20 + 2 = 122. A
    // text 50 wide still gets a width of 100, one of 150 gets 170, and one of 250 is held at 200
    // and wraps, which raises the height from 35 to 48.
    QTest::newRow("short text") << QRect(100, 100, 40, 20) << 50 << QRect(100, 122, 100, 35) << 8 << false;
    QTest::newRow("medium text") << QRect(100, 100, 40, 20) << 150 << QRect(100, 122, 170, 35) << 8 << false;
    QTest::newRow("long text wraps") << QRect(100, 100, 40, 20) << 250 << QRect(100, 122, 200, 48) << 8
                                     << false;
    // Starting at 760, a width of 100 would reach 860 in a window 800 wide. The callout moves left
    // to 695 and ends at 795, while its pointer moves right to 60 to stay under the control.
    QTest::newRow("right edge") << QRect(760, 100, 40, 20) << 50 << QRect(695, 122, 100, 35) << 60 << false;
    // Below the control the callout would run from 592 to 627, past the height of 600. It is
    // placed higher, at 532, and the pointer changes to its lower side.
    QTest::newRow("bottom edge") << QRect(100, 560, 40, 30) << 50 << QRect(100, 532, 100, 35) << 8 << true;
}

void TestControls::calloutGeometry() {
    QFETCH(QRect, control);
    QFETCH(int, textWidth);
    QFETCH(QRect, callout);
    QFETCH(int, pointerX);
    QFETCH(bool, pointerOnBottom);
    const TCalloutGeometry g = TKioCallout::ComputeGeometry(control, QSize(800, 600), textWidth);
    QCOMPARE(g.Rect, callout);
    QCOMPARE(g.PointerX, pointerX);
    QCOMPARE(g.PointerOnBottom, pointerOnBottom);
    // The wide margin of 10 lies on the side of the pointer, so the text keeps clear of it when
    // the callout changes sides.
    QCOMPARE(g.LabelMargins, pointerOnBottom ? QMargins(5, 0, 5, 10) : QMargins(5, 10, 5, 0));
    // The callout at the right edge ends 5 pixels before it.
    if (callout.right() + 1 + 5 == 800)
        QCOMPARE(g.Rect.width() - g.PointerX, 40);
}

void TestControls::calloutTiming() {
    QWidget form;
    form.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("i"), &form);
    label->setGeometry(20, 20, 16, 16);
    kio::ui::AttachHint(label, QStringLiteral("70 K ist eine übliche Annahme."));
    form.show();
    TKioCallout* callout = TKioCallout::Instance();
    QCOMPARE(TKioCallout::HintOf(label), QStringLiteral("70 K ist eine übliche Annahme."));

    // Enter and leave events are sent by hand and the timer's handler is called directly, so the
    // test neither moves the mouse nor waits for the real delays.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    QCOMPARE(callout->parentWidget(), &form);
    // After the enter event the callout already has its parent and its place but stays hidden. The
    // timer first runs for the delay, then for the display time.
    QVERIFY(!callout->isVisible());
    QCOMPARE(callout->Timer()->interval(), TKioCallout::ShowDelay);
    // The label ends at 20 + 16 = 36, and the gap of 2 gives 38, by the same rule as in the
    // geometry test.
    QCOMPARE(callout->geometry().topLeft(), QPoint(20, 38));
    callout->OnTimer(); // one second later
    QVERIFY(callout->isVisible());
    QCOMPARE(callout->Timer()->interval(), TKioCallout::DisplayTime);
    callout->OnTimer(); // a minute later
    QVERIFY(!callout->isVisible());
    // A hidden callout gives up its parent, so a form closed later does not destroy the shared
    // object.
    QCOMPARE(callout->parentWidget(), nullptr);

    QApplication::sendEvent(label, &enter);
    callout->OnTimer();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(!callout->isVisible());
    // Leaving must also stop the timer. A timeout still pending would act on a callout that no
    // longer belongs to a control.
    QVERIFY(!callout->Timer()->isActive());
    QCOMPARE(callout->parentWidget(), nullptr);

    // A second call replaces only the text.
    kio::ui::AttachHint(label, QStringLiteral("neu"));
    QCOMPARE(TKioCallout::HintOf(label), QStringLiteral("neu"));
}

void TestControls::calloutOnlyForHintControls() {
    QLineEdit edit;
    kio::ui::AttachHint(&edit, QStringLiteral("x"));
    // An input field takes no hint, and asking for it gives an empty text. The button below, like
    // the label in the timing test, keeps its own.
    QCOMPARE(TKioCallout::HintOf(&edit), QString());
    QPushButton button;
    kio::ui::AttachHint(&button, QStringLiteral("y"));
    QCOMPARE(TKioCallout::HintOf(&button), QStringLiteral("y"));
}

void TestControls::messageBoxAnswers() {
    TMessageBox box;
    TMessageBox::SetAnswerForTesting(TMessageBoxAction::mbaNo);
    // With a prepared answer the call returns at once and no box waits for a click. The text is
    // still recorded, so a test can check the question.
    QCOMPARE(box.ShowModal(QStringLiteral("Möchten Sie das Projekt speichern?")), TMessageBoxAction::mbaNo);
    QCOMPARE(TMessageBox::LastMessageForTesting(), QStringLiteral("Möchten Sie das Projekt speichern?"));
    // Without a prepared answer the box opens for real again, which the next part needs.
    TMessageBox::SetAnswerForTesting(std::nullopt);

    // The real dialog: a click on Yes.
    QTimer::singleShot(0, &box, [&box] { box.findChild<QPushButton*>(QStringLiteral("BtYes"))->click(); });
    // ShowModal blocks, so the click had to be queued before it and is carried out by the box's
    // own event loop.
    QCOMPARE(box.ShowModal(QStringLiteral("?")), TMessageBoxAction::mbaYes);
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("BtNo"))->text(), QStringLiteral("Nein"));

    QString shown;
    kio::ui::SetMessageHookForTesting([&](const QString& t) { shown = t; });
    kio::ui::ShowErrorMessage(nullptr, QStringLiteral("Fehler"));
    // The hook refers to the local variable shown and must be removed before the function ends.
    kio::ui::SetMessageHookForTesting(nullptr);
    QCOMPARE(shown, QStringLiteral("Fehler"));
}

void TestControls::messageBoxFrameCloseIsCancel() {
    TMessageBox box;
    QTimer::singleShot(0, &box, [&box] { box.close(); });
    // Closing the box by its frame, or with Escape as below, counts as Cancel and not as No, so a
    // caller can tell a withdrawn action from a refusal.
    QCOMPARE(box.ShowModal(QStringLiteral("?")), TMessageBoxAction::mbaCancel);
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(box.ShowModal(QStringLiteral("?")), TMessageBoxAction::mbaCancel);
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
