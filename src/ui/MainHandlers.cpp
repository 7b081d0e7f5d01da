// Reactions of the main window: end-of-edit rules with their messages, the anchor and wind boxes,
// enabling and visibility, picture tabs, texts, the project and its members, keyboard and window
// events.
#include "Main.h"

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioCheckBox.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassKioProjectListBoxItem.h"
#include "ClassLanguage.h"
#include "ClassStandardFncUi.h"
#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioExpander.h"
#include "KioMessages.h"
#include "KioProjectSettings.h"
#include "KioResultForm.h"
#include "KioStyle.h"
#include "KioSvgPicture.h"
#include "NumEditBinding.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "TabHandling.h"
#include "UpdaterForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <utility>

#include <cmath>

namespace {

// Looks the key up in the dictionary handed in, whatever language the window currently uses, so
// SwapDefaultNames can compare a name with both languages. A key that is not in the map gives an
// empty string.
QString DictionaryText(const IDictionary& dictionary, const char* key) {
    const auto& map = dictionary.GetDictionary();
    const auto it = map.find(std::string_view(key));
    return it == map.end() ? QString() : QString::fromStdString(it->second);
}

} // namespace

// --- End-of-edit rules ------------------------------------------------------------------------------

void TMainForm::OnChangeNumValidationMinValueForK(QLineEdit* edit) {
    // The final true makes the number a lower limit; OnChangeAnchorSpecialLength passes false for
    // its upper one. Zero itself is allowed here.
    TStandardFncUi::OnChangeNumValidation(edit, 0, 0.0, true);
}

// The lower limit lies just above zero, so a length of 0 does not count as valid.
void TMainForm::OnChangeNumValidationMinValueForM(QLineEdit* edit) {
    TStandardFncUi::OnChangeNumValidation(edit, 2, 0.001, true);
}

// No limit is passed, which leaves negative entries possible, unlike in the other millimetre rule.
void TMainForm::OnChangeNumValidationMinValueForMMNegative(QLineEdit* edit) {
    TStandardFncUi::OnChangeNumValidation(edit, 0);
}

void TMainForm::OnChangeNumValidationMinValueForMM(QLineEdit* edit) {
    TStandardFncUi::OnChangeNumValidation(edit, 0, 1.0, true);
}

void TMainForm::OnChangeNumValidationMinValueForTwoDP(QLineEdit* edit) {
    TStandardFncUi::OnChangeNumValidation(edit, 2);
}

// The message is decided on the text as typed, before the validation call can change it. An entry
// of 150 brings the message and then meets the lower limit of 200; 200 itself passes silently.
// Text that is not a number gets no message here and goes straight to the validation.
void TMainForm::OnChangeWallHeight(QLineEdit* edit) {
    double v = 0;
    if (TStandardFncUi::TryStringToFloat(edit->text(), v) && v < 200)
        kio::ui::ShowErrorMessage(this, Tr("ErrorWallHeight"));
    TStandardFncUi::OnChangeNumValidation(edit, 0, 200.0, true);
}

// Works like the wall height rule with 400 as the limit, but the length also bounds the anchor
// distance, so that is checked again afterwards. The length has to be validated first because
// CheckWallGap reads it back from its field.
void TMainForm::OnChangeWallLength(QLineEdit* edit) {
    double v = 0;
    if (TStandardFncUi::TryStringToFloat(edit->text(), v) && v < 400)
        kio::ui::ShowErrorMessage(this, Tr("ErrorWallLength"));
    TStandardFncUi::OnChangeNumValidation(edit, 0, 400.0, true);
    CheckWallGap();
}

// Same pattern as the wall height: message for a number below 100, then validation against that
// limit.
void TMainForm::OnChangeWallWeight(QLineEdit* edit) {
    double v = 0;
    if (TStandardFncUi::TryStringToFloat(edit->text(), v) && v < 100)
        kio::ui::ShowErrorMessage(this, Tr("ErrorWallWeight"));
    TStandardFncUi::OnChangeNumValidation(edit, 0, 100.0, true);
}

// The argument is not needed: CheckWallGap reads the distance and the length from their own
// fields, so it can also be called after a change of the length.
void TMainForm::OnChangeWallGap(QLineEdit*) { CheckWallGap(); }

// Only a negative number brings the message; 0 is a valid entry.
void TMainForm::OnChangeWallGapE(QLineEdit* edit) {
    double v = 0;
    if (TStandardFncUi::TryStringToFloat(edit->text(), v) && v < 0)
        kio::ui::ShowErrorMessage(this, Tr("ErrorWallGapE"));
    TStandardFncUi::OnChangeNumValidation(edit, 0, 0.0, true);
}

// The two anchors stand at least 200 mm apart and at least 100 mm from each end of the panel
// (distance d at most L - 200, mm).
void TMainForm::CheckWallGap() {
    // An empty or unreadable distance is left alone, so changing the length does not bring up a
    // message about a distance nobody has entered yet.
    double d = 0;
    if (!TStandardFncUi::TryStringToFloat(EditWallGap->text(), d))
        return;
    // An unreadable length counts as 0. That switches off the upper limit below, and only the
    // minimum of 200 is checked.
    double length = 0;
    if (!TStandardFncUi::TryStringToFloat(EditWallLength->text(), length))
        length = 0;
    // With a length of 1000, a distance of 900 exceeds 800 and is set to 800. The condition on the
    // length keeps the corrected value from falling below the minimum: at 400 the result is
    // exactly 200, while a shorter length would give less.
    if (d >= 200 && d > length - 200 && length >= 400) {
        kio::ui::ShowErrorMessage(this, Tr("ErrorBorderWallGap"));
        EditWallGap->setText(TStandardFncUi::FloatToString(length - 200, 0));
    } else if (d >= 200) {
        TStandardFncUi::OnChangeNumValidation(EditWallGap, 0, 200.0, true);
    } else {
        // Distances below 200 end here whatever the length is; 150, for example, becomes 200.
        kio::ui::ShowErrorMessage(this, Tr("ErrorWallGap"));
        EditWallGap->setText(TStandardFncUi::FloatToString(200, 0));
    }
}

// The customised length is put through its own rule again each time this field is finished, so
// both handlers must be able to run without the user having touched the length.
void TMainForm::OnChangeAnchorT(QLineEdit* edit) {
    OnChangeNumValidationMinValueForMM(edit);
    OnChangeAnchorSpecialLength(EditAnchorSpecialLength);
}

// A customised anchor length comes in steps of 50 mm, from 400 mm up to 950 mm (3000 mm unlocked).
void TMainForm::OnChangeAnchorSpecialLength(QLineEdit* edit) {
    // A first pass with a low limit runs before the digits are taken apart below; the real limits
    // follow only after rounding.
    TStandardFncUi::OnChangeNumValidation(edit, 0, 1.0, true);
    const QString text = edit->text();
    // The text is split into its last two digits and the hundreds before them, so it needs at
    // least three characters. Shorter entries skip the rounding and are left to the lower limit of
    // 400.
    if (text.size() > 2 && TStandardFncUi::IsNumber(text)) {
        const QString lastTwo = text.right(2);
        if (lastTwo != QLatin1String("00") && lastTwo != QLatin1String("50")) {
            const int r = lastTwo.toInt();
            const long long hundreds = text.left(text.size() - 2).toLongLong();
            long long rounded = hundreds * 100;
            // Rounds to the nearest step of 50. For 412 the remainder 12 is dropped, giving 400;
            // 437 becomes 400 + 50 = 450; 480 becomes 400 + 100 = 500. The borders 25 and 75 both
            // go to the middle step, so 425 and 475 give 450.
            if (r >= 25 && r <= 75)
                rounded += 50;
            else if (r > 75)
                rounded += 100;
            edit->setText(QString::number(rounded));
        }
    }
    // The limits come after the rounding because rounding can cross them: 980 becomes 1000, which
    // is above 950. All the limits are multiples of 50, so a value set to one of them still fits
    // the steps.
    TStandardFncUi::OnChangeNumValidation(edit, 0, 400.0, true);
    TStandardFncUi::OnChangeNumValidation(edit, 0, IsSettingsUnlocked() ? 3000.0 : 950.0, false);
}

// --- Anchor boxes -----------------------------------------------------------------------------------

void TMainForm::UpdateAnchorPanels() {
    // The panels follow the current state of both boxes, so the method can be called after a
    // change to either one. Index 1 of the length box is its non-standard entry, as the texts set
    // in ApplyLanguage show.
    const bool special = CBoxAnchorSize->currentIndex() == NonStandardSizeItem;
    PanelAnchorSpecialSize->setVisible(special);
    // The special anchor always needs its length: the field is shown with it.
    PanelAnchorSpecialLength->setVisible(special || CBoxAnchorLength->currentIndex() == 1);
}

// The size decides the visibility of the length panel too, hence the shared update instead of one
// panel per handler.
void TMainForm::OnChangeAnchorSize() {
    UpdateAnchorPanels();
    RebuildMemberList();
}

void TMainForm::OnChangeAnchorLength() {
    UpdateAnchorPanels();
    RebuildMemberList();
}

// The geometry view is chosen again because SetViewModeGeo derives the side view from the anchor
// version.
void TMainForm::OnChangeAnchorVersion() { SetViewModeGeo(); }

// --- Wind -------------------------------------------------------------------------------------------

void TMainForm::FillRegionBox() {
    // The box is emptied and refilled entry by entry; with its signals blocked, the half-built
    // states do not reach any handler. The caller updates the wind pressure once afterwards.
    const QSignalBlocker block(CBoxWorkloadWindRegion);
    const int zone = CBoxWorkloadWindZone->currentIndex();
    // Removes from the end down to the first entry, so the "please select" line keeps its place at
    // index 0.
    while (CBoxWorkloadWindRegion->count() > 1)
        CBoxWorkloadWindRegion->removeItem(CBoxWorkloadWindRegion->count() - 1);
    // Only needed when the box is still empty, as on its first filling.
    if (CBoxWorkloadWindRegion->count() == 0)
        TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[0]);
    // The earlier region is dropped on purpose of the rebuild: it may not exist for the new zone,
    // so the user has to choose again after each change of zone or height.
    CBoxWorkloadWindRegion->setCurrentIndex(0);
    // Index 0 of the zone box is "please select" and -1 means no selection; both leave the region
    // disabled with the placeholder as its only entry.
    const bool chosen = zone > 0;
    CBoxWorkloadWindRegion->setEnabled(chosen);
    LblWorkloadWindRegion->setEnabled(chosen);
    if (!chosen)
        return;
    // FRegionItems: 0 please select, 1 inland, 2 North Sea islands, 3 North Sea coast, 4 Baltic Sea
    // islands, 5 Baltic Sea coast.
    std::vector<int> entries;
    // The zone index decides which regions are offered. Zone 1 has inland only, zones 2 and 3 add
    // the two Baltic entries, and the remaining zone also gets the North Sea coast. The North Sea
    // islands appear there only with the first building height; with no height chosen they are
    // left out as well.
    if (zone == 1)
        entries = {1};
    else if (zone == 2 || zone == 3)
        entries = {1, 4, 5};
    else if (CBoxWorkloadWindBuildingHeight->currentIndex() == 1)
        entries = {1, 2, 3, 4, 5};
    else
        entries = {1, 3, 4, 5};
    // Each entry carries the ID of its region item, which UpdateWindPressure and
    // TranslateRegionBox rely on because the row number differs from zone to zone.
    for (int e : entries)
        TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[e]);
}

void TMainForm::OnChangeIdentifyKIOQp(QComboBox* sender) {
    // Only zone and height change the list of regions. Refilling after a choice of region would
    // reset that choice to "please select" at once. The pressure is worked out last, so it sees
    // the refilled box.
    if (sender == CBoxWorkloadWindZone || sender == CBoxWorkloadWindBuildingHeight)
        FillRegionBox();
    UpdateWindPressure();
}

void TMainForm::UpdateWindPressure() {
    const int zone = CBoxWorkloadWindZone->currentIndex();
    const int height = CBoxWorkloadWindBuildingHeight->currentIndex();
    // Zone and height are taken by index, the region by ID: in zone 2 the entry in row 2 is the
    // Baltic Sea islands, which is region item 4.
    const int region = TKioIDListBoxItem::CurrentID(CBoxWorkloadWindRegion, 0);
    // While one of the three is not chosen the pressure is emptied, so a value from an earlier
    // choice cannot remain in the field.
    if (zone <= 0 || height <= 0 || region <= 0) {
        EditWorkloadWindPressure->clear();
        return;
    }
    // The combo box indices are cast directly to the enums, so the order of the entries in both
    // boxes must match the enum values. Inserting an entry in the middle would shift the meaning
    // of those after it.
    const double qp = TKio::IdentifyQp(static_cast<TKIOWindZone>(zone), static_cast<TKIORegion>(region),
                                       static_cast<TKIOBuildingHeight>(height));
    // A result that stands for "no value" is shown as an empty field instead of a number.
    if (TStandardFnc::IsNullReal(qp))
        EditWorkloadWindPressure->clear();
    else
        EditWorkloadWindPressure->setText(TStandardFncUi::FloatToString(qp, -1));
}

void TMainForm::OnClickWorkloadDetachedGroup() {
    // One state drives both groups in opposite directions, so exactly one of them can be edited at
    // a time.
    const bool detached = RadioBtWorkloadDetached->isChecked();
    GroupBoxWorkloadDetached->setEnabled(detached);
    PanelNotDetached->setEnabled(!detached);
}

namespace {

// An edit with its label and the symbol and unit labels named after the edit.
void SetInputEnabled(QWidget* parent, QLineEdit* edit, QLabel* label, bool enabled) {
    edit->setEnabled(enabled);
    label->setEnabled(enabled);
    // The companion labels are found by object name: for EditWorkloadBuildingHeight they are
    // EditWorkloadBuildingHeightSym and EditWorkloadBuildingHeightUnit. A label that does not
    // exist is skipped, so renaming an edit alone would silently leave its labels in their old
    // state.
    for (const char* suffix : {"Sym", "Unit"})
        if (auto* w = parent->findChild<QLabel*>(edit->objectName() + QLatin1String(suffix)))
            w->setEnabled(enabled);
}

} // namespace

void TMainForm::OnChangeWorkloadDetachedUnknownValues() {
    // A tick means the values are unknown, hence the negation. The fields are only disabled; their
    // texts stay and are there again when the tick is removed.
    const bool enabled = !ChBoxWorkloadDetachedUnknownValues->isChecked();
    SetInputEnabled(GroupBoxWorkloadDetached, EditWorkloadDistanceShadingWall, LblWorkloadDistanceShadingWall,
                    enabled);
    SetInputEnabled(GroupBoxWorkloadDetached, EditWorkloadHeightShadingWall, LblWorkloadHeightShadingWall,
                    enabled);
    SetInputEnabled(GroupBoxWorkloadDetached, EditWorkloadHeightAboveGround, LblWorkloadHeightAboveGround,
                    enabled);
}

void TMainForm::OnChangeWorkloadNotDetachedUnknownValues() {
    const bool enabled = !ChBoxWorkloadNotDetachedUnknownValues->isChecked();
    SetInputEnabled(PanelNotDetached, EditWorkloadBuildingHeight, LblWorkloadBuildingHeight, enabled);
    SetInputEnabled(PanelNotDetached, EditWorkloadBuildingDepth, LblWorkloadBuildingDepth, enabled);
    // The building area is a combo box, which SetInputEnabled does not take, so it and its label
    // are switched directly.
    CBoxWorkloadBuildingArea->setEnabled(enabled);
    LblWorkloadBuildingArea->setEnabled(enabled);
}

void TMainForm::OnChangeWindInternational() {
    // Only ticking has an effect; removing the tick changes no tab. This also ends the exchange
    // between the two wind boxes: when the last line unticks the other box, its handler returns
    // here without switching back.
    if (!ChBoxWindInternationalValues->isChecked())
        return;
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWorkloadWind), false);
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWindIN), true);
    TabControlPSMWorkload->setCurrentWidget(TabItemWindIN);
    ChBoxWindInGermanyValues->setChecked(false);
}

void TMainForm::OnChangeWindInGermany() {
    if (!ChBoxWindInGermanyValues->isChecked())
        return;
    // The German page is made visible and current before the international one is hidden, so the
    // tab control does not have to pick a replacement page itself.
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWorkloadWind), true);
    TabControlPSMWorkload->setCurrentWidget(TabItemWorkloadWind);
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWindIN), false);
    ChBoxWindInternationalValues->setChecked(false);
}

// --- Picture tabs -----------------------------------------------------------------------------------

void TMainForm::SetViewMode(const QString& na, const QString& gl) {
    // Anything other than "A" counts as "N" and anything other than "L" as "G", so the two fields
    // hold no other values after this call.
    FViewNa = na == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
    FViewGl = gl == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("G");
    const bool attika = FViewNa == QLatin1String("A");
    const bool loads = FViewGl == QLatin1String("L");
    // Of the four side views and two plan views, one of each stays visible. "A" with "G", for
    // example, leaves TabSideViewAtticaGeo and TabPlanViewGeo, and the other four are hidden.
    QWidget* side = attika ? (loads ? TabSideViewAtticaLoads : TabSideViewAtticaGeo)
                           : (loads ? TabSideViewNormalLoads : TabSideViewNormalGeo);
    QWidget* plan = loads ? TabPlanViewLoads : TabPlanViewGeo;
    for (QWidget* page : {TabSideViewAtticaLoads, TabSideViewAtticaGeo, TabSideViewNormalGeo, TabPlanViewGeo,
                          TabSideViewNormalLoads, TabPlanViewLoads})
        TabControlDrawArea->setTabVisible(TabControlDrawArea->indexOf(page), page == side || page == plan);
    // The side view is selected on every call, after the visibility is settled. A caller that
    // wants the plan view has to select it afterwards, as OnEnterWallInput does.
    TabControlDrawArea->setCurrentWidget(side);
}

void TMainForm::SetViewModeGeo() {
    // Index 2 of the anchor version is the one drawn with the attic pictures; every other index,
    // including "please select", uses the normal ones.
    SetViewMode(CBoxAnchorVersion->currentIndex() == 2 ? QStringLiteral("A") : QStringLiteral("N"),
                QStringLiteral("G"));
}

void TMainForm::SetViewModeLoads() {
    SetViewMode(CBoxAnchorVersion->currentIndex() == 2 ? QStringLiteral("A") : QStringLiteral("N"),
                QStringLiteral("L"));
}

void TMainForm::OnEnterWallInput(QWidget* control) {
    // Has to come first: it makes the geometry plan page visible but selects the side view, so the
    // choice of the plan view below would be undone if the order were reversed.
    SetViewModeGeo();
    // Length and anchor distance are seen in the plan view.
    if (control == EditWallLength || control == EditWallGap)
        TabControlDrawArea->setCurrentWidget(TabPlanViewGeo);
}

void TMainForm::OnEnterLoadInput() { SetViewModeLoads(); }

// --- Expanders ----------------------------------------------------------------------------------------

void TMainForm::SetAllExpanded(bool expanded) {
    for (TExpander* e : {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMCeilingWall,
                         ExpanderPSMFixtures, ExpanderPSMWorkload, ExpanderPSMResult})
        e->SetExpanded(expanded);
}

void TMainForm::OnActivateForm() {
    // Runs when the window becomes active and on the settings dialog's SettingsChanged signal. The
    // expanders are touched only when the setting differs from the value applied last; otherwise
    // panels the user opened or closed by hand would be reset at each activation.
    if (FSettingsForm) {
        const TKIOSettings settings = FSettingsForm->GetSetttings();
        if (settings.IsInit && settings.IsExpander != FIsExpanderExpanded) {
            VertScrollBoxPSM->verticalScrollBar()->setValue(0);
            FIsExpanderExpanded = settings.IsExpander;
            SetAllExpanded(FIsExpanderExpanded);
            // Opening or closing the panels can change the height of the content, so the scroll
            // position is set to the top once more.
            VertScrollBoxPSM->verticalScrollBar()->setValue(0);
        }
    }
    RefreshProjectInfo();
    MItemHeadPrintFull->setEnabled(true);
    UpdateNonStandardSizeItem();
}

// --- Texts --------------------------------------------------------------------------------------------

void TMainForm::TranslateRegionBox() {
    // The region items are translated first because they are the source for the entries of the
    // box, which holds its own copies of the texts.
    for (const auto& item : FRegionItems) {
        const QString name = item->Name();
        // An item's name doubles as its dictionary key. Only the placeholder differs, since it
        // shares its text with the other boxes.
        item->setText(Tr(name == QLatin1String("LBoxItemWindRegionPleaseSelect")
                             ? std::string("LBoxItemPleaseSelect")
                             : name.toStdString()));
    }
    // The selection is kept over the change of texts, and the blocked signals keep the translation
    // from counting as a new choice of region.
    const int index = CBoxWorkloadWindRegion->currentIndex();
    const QSignalBlocker block(CBoxWorkloadWindRegion);
    for (int i = 0; i < CBoxWorkloadWindRegion->count(); ++i) {
        // The box holds a varying subset of the regions, so its rows are matched with the items by
        // ID and not by position.
        const int id = CBoxWorkloadWindRegion->itemData(i, TKioIDListBoxItem::IdRole).toInt();
        for (const auto& item : FRegionItems)
            if (item->GetID() == id)
                CBoxWorkloadWindRegion->setItemText(i, item->text());
    }
    CBoxWorkloadWindRegion->setCurrentIndex(index);
}

// Can be called as often as needed: each text is fetched anew from the current dictionary. Labels
// and buttons take part through their "kioTextKey" property, and those without one keep their text
// here. A new label or button only needs the property to be translated.
void TMainForm::ApplyLanguage() {
    setWindowTitle(Tr("SoftwareName"));
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString key = label->property("kioTextKey").toString();
        if (!key.isEmpty())
            label->setText(kio::ui::DisplayText(Tr(key.toStdString())));
    }
    // This text is put together from two dictionary entries, so it is set after the loop, whose
    // single key could not produce it.
    LblWorkloadDescriptionLiveLoad->setText(Tr("LblWorkloadDescriptionLiveLoad") + QStringLiteral(" ") +
                                            Tr("LblWorkloadDescriptionLiveLoad2"));
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QString key = button->property("kioTextKey").toString();
        if (!key.isEmpty())
            button->setText(Tr(key.toStdString()));
    }
    // These boxes and the expanders use their object name as the dictionary key, so renaming the
    // object also means renaming the entry.
    for (TKioCheckBox* box : {ChBoxWindInGermanyValues, ChBoxWindInternationalValues,
                              ChBoxWorkloadDetachedUnknownValues, ChBoxWorkloadNotDetachedUnknownValues})
        box->setText(Tr(box->objectName().toStdString()));
    for (TExpander* e : {ExpanderPSMProject, ExpanderPSMAnchor, ExpanderPSMWall, ExpanderPSMCeilingWall,
                         ExpanderPSMFixtures, ExpanderPSMWorkload, ExpanderPSMResult})
        e->SetCaption(Tr(e->objectName().toStdString()));

    // Both wind pages carry the same caption, because the wind handlers show one in place of the
    // other.
    const QString windCaption = Tr("TabItemWorkloadWind");
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(TabItemWorkloadWind), windCaption);
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(TabItemWindIN), windCaption);
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(TabItemWorkloadTemperature),
                                      Tr("TabItemWorkloadTemperature"));
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(TabItemWorkloadLiveLoad),
                                      Tr("TabItemWorkloadLiveLoad"));
    for (QWidget* page :
         {TabSideViewAtticaLoads, TabSideViewAtticaGeo, TabSideViewNormalGeo, TabSideViewNormalLoads})
        TabControlDrawArea->setTabText(TabControlDrawArea->indexOf(page), Tr("TabSideView"));
    for (QWidget* page : {TabPlanViewGeo, TabPlanViewLoads})
        TabControlDrawArea->setTabText(TabControlDrawArea->indexOf(page), Tr("TabPlanView"));

    const QString pleaseSelect = Tr("LBoxItemPleaseSelect");
    CBoxAnchorSize->setItemText(0, Tr("LBoxItemAutomatic"));
    // The non-standard size may be absent from the box, so its text is set only when there are
    // enough entries.
    if (CBoxAnchorSize->count() > NonStandardSizeItem)
        CBoxAnchorSize->setItemText(NonStandardSizeItem, Tr("LBoxItemNonStandard"));
    CBoxAnchorLength->setItemText(0, Tr("LBoxItemAutomatic"));
    CBoxAnchorLength->setItemText(1, Tr("LBoxItemNonStandard"));
    CBoxAnchorVersion->setItemText(0, pleaseSelect);
    CBoxCeilingWallAnchoringBase->setItemText(0, Tr("LBoxItemAnchoringBaseCrackedConcrete"));
    CBoxCeilingWallAnchoringBase->setItemText(1, Tr("LBoxItemAnchoringBaseNonCrackedConcrete"));
    CBoxWorkloadWindBuildingHeight->setItemText(0, pleaseSelect);
    CBoxWorkloadWindZone->setItemText(0, pleaseSelect);
    CBoxWorkloadBuildingArea->setItemText(0, pleaseSelect);
    TranslateRegionBox();

    // Head menu: icons with callout tooltips; the sub-items carry texts.
    const std::pair<QAction*, const char*> tips[] = {
        {MItemHeadNew, "TTipHeadNew"},
        {MItemHeadOpen, "TTipHeadOpen"},
        {MItemHeadSave, "TTipHeadSave"},
        {MItemHeadSaveAs, "TTipHeadSaveAs"},
        {MItemHeadCalculate, "TTipHeadCalculate"},
        {MItemHeadPrint, "TTipHeadPrint"},
        {MItemHeadPrintDocs, "TTipHeadPrintDocs"},
        {MItemHeadDocs, "TTipHeadDocs"},
        {MItemHeadBim, "TTipHeadBim"},
        {MItemHeadOptions, "TTipHeadOptions"},
        {MItemHeadUpdate, "TTipHeadUpdate"},
        {MItemHeadInfos, "TTipHeadInfos"},
        {MItemHeadLanguage, "TTipHeadLanguage"},
        {MItemHeadWeb, "TTipHeadWeb"},
    };
    // The same text serves as the action's own text and as its callout.
    for (const auto& [action, key] : tips) {
        action->setText(Tr(key));
        kio::ui::AttachHint(action, Tr(key));
    }
    MItemHeadPrintShort->setText(Tr("MItemHeadPrintShort"));
    MItemHeadPrintFull->setText(Tr("MItemHeadPrintFull"));
    MItemHeadPrintTenderText->setText(Tr("MItemHeadPrintTenderText"));
    MItemHeadPrintPartsList->setText(Tr("MItemHeadPrintPartsList"));
    MItemHeadLanguageGerman->setText(Tr("German"));
    MItemHeadLanguageEnglish->setText(Tr("English"));
    kio::ui::AttachHint(BtGToolsSaveImage, Tr("TTipGToolsSaveImage"));
    kio::ui::AttachHint(BtKioResult, Tr("TTipKioResult"));
    kio::ui::AttachHint(BtProjectSettings, Tr("TTipProjectSettings"));
    kio::ui::AttachHint(BtNewProjectComponent, Tr("TTipNewProjectComponent"));
    kio::ui::AttachHint(BtDeletSelectedProjectComponent, Tr("TTipDeletSelectedProjectComponent"));
    for (TKioSvgPicture* img : {ImgCDetailInfoTemperature, ImgCDetailInfoQhik, ImgCDetailInfoQvik})
        kio::ui::AttachHint(img, Tr(img->objectName().toStdString()));

    // The result panel's texts and number format follow the language.
    ShowResultPanel();

    // The dialogs are handed in through setters and may be unset, so each is translated only if it
    // is there.
    if (FSettingsForm)
        FSettingsForm->TranslationToFormObjects();
    if (FProjectSettingsForm)
        FProjectSettingsForm->TranslationToFormObjects();
    if (FInformationForm)
        FInformationForm->TranslationToFormObjects();
    if (FDetailWindForm)
        FDetailWindForm->TranslationToFormObjects();
    if (FMessageBox)
        FMessageBox->TranslateButtons();
    if (FResultForm)
        FResultForm->TranslationToFormObjects();
    if (FUpdaterForm)
        FUpdaterForm->TranslationToFormObjects();
    TranslatePrintPreview();

    // The default names are exchanged only after a change of language through ChangeLanguage; the
    // call made when the window is first shown leaves them alone.
    if (FKioProject && FIsLanguageChange)
        SwapDefaultNames();
}

// The new dictionary must be in place before ApplyLanguage runs, because Tr takes its texts from
// it. The flag is set before that call too, since ApplyLanguage decides by it whether the default
// names are exchanged.
void TMainForm::ChangeLanguage(bool english) {
    MItemHeadLanguage->setIcon(english ? MItemHeadLanguageEnglish->icon() : MItemHeadLanguageGerman->icon());
    if (english)
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    else
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    kio::ui::ApplyToolkitTranslation(english);
    FIsLanguageChange = true;
    ApplyLanguage();
}

// The default names of a new project follow the language until the user gives other names: a default
// name of either language becomes the one of the current language (choosing a language twice keeps it).
void TMainForm::SwapDefaultNames() {
    // Both dictionaries are created here because the project may hold a default name from either
    // language, not just from the one in use before.
    const TDictionaryGerman german;
    const TDictionaryEnglish english;
    auto swap = [&](const std::string& name, const char* key) {
        const QString n = QString::fromStdString(name);
        // Only an exact match counts as a default name. A name the user has extended by a single
        // character is returned unchanged.
        if (n == DictionaryText(german, key) || n == DictionaryText(english, key))
            return Tr(key).toStdString();
        return name;
    };
    // Project and component names take part in the exchange; the positions keep the text they were
    // created with.
    FKioProject->SetProject(swap(FKioProject->GetProject(), "DefaultNewProject"));
    for (int i = 0; i < FKioProject->Count(); ++i) {
        TKioComponent& c = FKioProject->Component(i);
        c.SetComponent(swap(c.GetComponent(), "DefaultNewComponentComponent"));
    }
    RefreshProjectInfo();
    // The fields of the selected member still show the old name and are filled again from the
    // project. The check also covers the case of no selected member, in which the index could not
    // be used.
    if (TKio* kio = SelectedDesignCase()) {
        Q_UNUSED(kio);
        const QString name =
            QString::fromStdString(FKioProject->Component(FSelectedKioComponentIndex).GetComponent());
        EditSelectedProjectComponent->setText(name);
        EditDrawAreaComponent->setText(name);
    }
}

// --- Project and members ------------------------------------------------------------------------------

void TMainForm::NewProject() {
    // The new project belongs to no file yet, so the name of the previous one must not stay
    // behind.
    FFilename.clear();
    auto project = std::make_unique<TKioProject>();
    const QDate today = QDate::currentDate();
    project->SetDate(kio::EncodeDate(today.year(), today.month(), today.day()));
    project->SetProject(Tr("DefaultNewProject").toStdString());
    // The user's login name as the reviser.
    QString user = qEnvironmentVariable("USERNAME");
    // Windows usually sets USERNAME and Unix-like systems USER. If neither is set the reviser
    // stays empty.
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    project->SetCompanyReviser(user.toStdString());
    // A new project starts with one member of quantity 1, whose position is the default text
    // followed by " 1". ShowProject can therefore select a member right away.
    auto component = std::make_unique<TKioComponent>(std::make_unique<TKio>(),
                                                     Tr("DefaultNewComponentPosition").toStdString() + " 1",
                                                     Tr("DefaultNewComponentComponent").toStdString(), 1);
    project->AddKioComponent(component);
    ShowProject(std::move(project));
}

// Takes over the project and makes it the window's current one. The list and the selected index
// are reset before the exchange: with an index still set, the first click handling would read the
// old input fields into the new project. A null project leaves the window with an empty list.
void TMainForm::ShowProject(std::unique_ptr<TKioProject> project) {
    LBoxKioProjectComponent->clear();
    FSelectedKioComponentIndex = -1;
    ResetMissingMarks();
    FKioProject = std::move(project);
    if (!FKioProject)
        return;
    LblProjectName->setText(QString::fromStdString(FKioProject->GetProject()));
    // Adding a row also selects it and runs the click handling, so after the loop the last member
    // is the selected one.
    for (int i = 0; i < FKioProject->Count(); ++i)
        AddMemberListItem(FKioProject->Component(i));
    // The window owns the project and the dialog gets a plain pointer, which has to be renewed
    // whenever the project is replaced.
    if (FProjectSettingsForm)
        FProjectSettingsForm->SetKioProject(FKioProject.get());
    // The default values go to the settings first, marked by true, and the values of the selected
    // member follow.
    const TKio defaults;
    PushDesignValuesToSettings(defaults, true);
    if (const TKio* kio = SelectedDesignCase())
        PushDesignValuesToSettings(*kio, false);
    UpdateNonStandardSizeItem();
    RefreshProjectInfo();
    // Has to come after the fields are filled: OnChangeValue sets this flag even while FFilling is
    // above zero, so clearing it earlier could leave a freshly opened project marked as changed.
    FIsChangeForSave = false;
    ExpanderPSMProject->SetExpanded(true);
}

// The component must already be in the project, at the index of the new row. The click handling
// called at the end looks it up there and ignores a row beyond the project's members.
void TMainForm::AddMemberListItem(const TKioComponent& component) {
    auto* item = new TKioProjectListBoxItem(LBoxKioProjectComponent);
    item->setText(QString::fromStdString(component.GetPosition()));
    item->SetQuantity(component.GetQuantity());
    LBoxKioProjectComponent->setCurrentItem(item);
    OnClickProjectComponentItem();
}

void TMainForm::SelectComponent(int index) {
    // An index outside the list is ignored and the present selection stays.
    if (index < 0 || index >= LBoxKioProjectComponent->count())
        return;
    LBoxKioProjectComponent->setCurrentRow(index);
    OnClickProjectComponentItem();
}

void TMainForm::OnClickProjectComponentItem() {
    if (!FKioProject)
        return;
    // The input fields still belong to the member selected before, so they are read back while the
    // index still points to it. After the index has moved on, its values would end up in the newly
    // selected member.
    if (FSelectedKioComponentIndex >= 0 && FSelectedKioComponentIndex < LBoxKioProjectComponent->count())
        ReadDesignCase();
    const int index = LBoxKioProjectComponent->currentRow();
    if (index < 0 || index >= FKioProject->Count())
        return;
    // From here on the fields stand for the new member; ShowDesignCase and the calls after it work
    // with this index.
    FSelectedKioComponentIndex = index;
    ResetMissingMarks();
    ShowDesignCase();
    const TKioComponent& c = FKioProject->Component(index);
    // While this counter is above zero, OnChangeValue does not read the fields back, so
    // half-filled fields cannot overwrite the member. A counter instead of a flag lets such
    // sections be nested.
    ++FFilling;
    EditSelectedProjectComponent->setText(QString::fromStdString(c.GetComponent()));
    EditDrawAreaComponent->setText(QString::fromStdString(c.GetComponent()));
    EditSelectedProjectComponentPosition->setText(QString::fromStdString(c.GetPosition()));
    EditDrawAreaPosition->setText(QString::fromStdString(c.GetPosition()));
    EditSelectedProjectComponentQuantity->setText(QString::number(c.GetQuantity()));
    --FFilling;
    ShowResultPanel();
    PushDesignValuesToSettings(c.GetKio(), false);
    LBoxKioProjectComponent->setFocus();
}

void TMainForm::ApplyMemberEdits() {
    // Reached by Enter in the name and position fields and by leaving any of the three member
    // fields, so it may run with nothing changed or with no member selected.
    if (FApplyingMemberEdits || !FKioProject || FSelectedKioComponentIndex < 0 ||
        FSelectedKioComponentIndex >= FKioProject->Count())
        return;
    // The message box takes the focus from the field, which would apply the edits a second time.
    const QScopedValueRollback<bool> applying(FApplyingMemberEdits, true);
    TKioComponent& c = FKioProject->Component(FSelectedKioComponentIndex);
    const QString typed = EditSelectedProjectComponentPosition->text();
    const std::string position = typed.toStdString();
    // Positions are unique within a project. The comparison with the member's own position comes
    // first; otherwise an unchanged position would be found in the project and reported as a
    // duplicate.
    if (position != c.GetPosition() && FKioProject->IsPositionExisting(position)) {
        // The field gets its old position back before the message opens. Nothing else from the
        // fields is stored in this case, neither the name nor the quantity.
        EditSelectedProjectComponentPosition->setText(QString::fromStdString(c.GetPosition()));
        kio::ui::ShowErrorMessage(this, Tr("ErrorProjectPositionAlreadyExist") + typed);
    } else {
        c.SetPosition(position);
        c.SetComponent(EditSelectedProjectComponent->text().toStdString());
        // A quantity that is not a whole number, such as "3x" or an empty field, is passed over
        // and the member keeps its former one.
        bool ok = false;
        const int quantity = EditSelectedProjectComponentQuantity->text().toInt(&ok);
        if (ok)
            c.SetQuantity(quantity);
        EditDrawAreaComponent->setText(QString::fromStdString(c.GetComponent()));
        EditDrawAreaPosition->setText(QString::fromStdString(c.GetPosition()));
    }
    RefreshProjectInfo();
}

void TMainForm::RefreshProjectInfo() {
    if (!FKioProject)
        return;
    const QString name = QString::fromStdString(FKioProject->GetProject());
    LblProjectName->setText(name);
    EditDrawAreaProject->setText(name);
    // Row i of the list stands for member i of the project. Both counts limit the loop because the
    // list can be shorter than the project, for example while ShowProject is still adding rows.
    for (int i = 0; i < LBoxKioProjectComponent->count() && i < FKioProject->Count(); ++i) {
        // The cast relies on AddMemberListItem creating the rows with this type.
        auto* item = static_cast<TKioProjectListBoxItem*>(LBoxKioProjectComponent->item(i));
        const TKioComponent& c = FKioProject->Component(i);
        item->setText(QString::fromStdString(c.GetPosition()));
        item->SetQuantity(c.GetQuantity());
    }
}

void TMainForm::RebuildMemberList() {
    // Qt redraws the list by itself; the rows are brought up to date.
    RefreshProjectInfo();
}

// --- Commands -------------------------------------------------------------------------------------------

void TMainForm::OnChangeValue() {
    // The project counts as changed even while fields are being filled by the program; only
    // reading the fields back and the new result wait until FFilling is zero again.
    FIsChangeForSave = true;
    if (FFilling == 0) {
        ReadDesignCase();
        ShowResultPanel();
    }
}

// Opening the dialog already marks the project as changed, whether or not a setting is altered.
// The dialog is shown without waiting for it, so its changes arrive later through the
// SettingsChanged signal.
void TMainForm::OnClickMenuOption() {
    FIsChangeForSave = true;
    if (!FSettingsForm)
        return;
    FSettingsForm->show();
    // Brings the dialog to the front when it is already open behind another window.
    FSettingsForm->raise();
    FSettingsForm->activateWindow();
}

void TMainForm::OnClickMenuInformation() {
    if (FInformationForm)
        RunModal(*FInformationForm);
}

void TMainForm::OnClickShowKioProjectSettings() {
    FIsChangeForSave = true;
    if (!FProjectSettingsForm)
        return;
    // The pointer is refreshed before each opening, so the dialog works on the project that is
    // current now.
    FProjectSettingsForm->SetKioProject(FKioProject.get());
    RunModal(*FProjectSettingsForm);
    // RunModal returns when the dialog is closed; a project name changed in it then reaches the
    // labels.
    RefreshProjectInfo();
}

void TMainForm::OnClickDetailInfoGabReinforcement() {
    // The detail dialogs are supplied by SetDetailInformationForms. Without them these handlers do
    // nothing.
    if (FDetailKioForm)
        FDetailKioForm->ShowDetailInfoGapReinforcement();
}

void TMainForm::OnClickDetailInfoSpecialScrew() {
    if (FDetailKioForm)
        FDetailKioForm->ShowDetailInfoSpecialScrew();
}

void TMainForm::OnClickDetailInfoDowel() {
    if (FDetailKioForm)
        FDetailKioForm->ShowDetailInfoDowel();
}

void TMainForm::OnClickDetailInfoWind() {
    if (FDetailWindForm)
        FDetailWindForm->exec();
}

void TMainForm::OnClickDetailInfoWindZone() {
    if (FDetailImageForm)
        FDetailImageForm->ShowDetailInfoWindZone();
}

// --- Dialogs --------------------------------------------------------------------------------------------

void TMainForm::SetSettingsForm(TSettingsForm* form) {
    FSettingsForm = form;
    // A changed setting takes effect through the same steps as an activation of the window, so the
    // expanders follow while the settings dialog is still open.
    if (form)
        connect(form, &TSettingsForm::SettingsChanged, this, &TMainForm::OnActivateForm);
}

void TMainForm::SetProjectSettingsForm(TKioProjectSettingsForm* form) {
    FProjectSettingsForm = form;
    // Hands over the project already loaded at this point, or null if there is none; ShowProject
    // passes on later ones.
    if (form)
        form->SetKioProject(FKioProject.get());
}

void TMainForm::SetInformationForm(TInformationForm* form) { FInformationForm = form; }

void TMainForm::SetDetailInformationForms(TDetailInformationKioForm* kio, TDetailInformationWindForm* wind,
                                          TDetailInformationImageForm* image) {
    FDetailKioForm = kio;
    FDetailWindForm = wind;
    FDetailImageForm = image;
}

void TMainForm::SetMessageBox(TMessageBox* box) { FMessageBox = box; }

// Must be set before the window is shown for the first time, because setVisible uses the splash on
// the first show only.
void TMainForm::SetSplashScreen(TSplashScreenForm* splash) { FSplashScreen = splash; }

// --- Window events --------------------------------------------------------------------------------------

void TMainForm::setVisible(bool visible) {
    // Only the step from hidden to visible goes on below. Hiding, or showing a window already
    // visible, must not start a new project over the user's current one.
    if (!visible || isVisible()) {
        QMainWindow::setVisible(visible);
        return;
    }
    ++FOnShowCount;
    // Every real show starts with a new project. With a splash this runs twice: once before the
    // splash and again when the window is really shown.
    NewProject();
    ApplyLanguage();
    // On the first show the window stays hidden and control passes to the splash. The next call
    // finds a count of 2 and goes past this point.
    if (FOnShowCount == 1 && FSplashScreen) {
        // The splash shows the window again when its time is over.
        FSplashScreen->ShowSplash(this);
        return;
    }
    // The start-up file is opened from the event loop, after this call has returned. Its name is
    // emptied in the same step, so a later show does not open it again.
    QMainWindow::setVisible(true);
    // A project named on the command line replaces the new project once the window is up.
    if (!FStartupProjectFile.isEmpty())
        QTimer::singleShot(0, this, [this] { OpenProject(std::exchange(FStartupProjectFile, QString())); });
}

void TMainForm::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

void TMainForm::changeEvent(QEvent* event) {
    // This event arrives both when the window gains and when it loses activation; only the first
    // is of interest.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        OnActivateForm();
    QMainWindow::changeEvent(event);
}

namespace {

// The tab number of the control that holds the focus: the control itself or the numbered control it
// belongs to (a tab bar stands for its current page).
int FocusTabNumber() {
    // Without a focused widget this is null: the cast then fails, the loop does not run, and the
    // result is 0.
    QWidget* w = QApplication::focusWidget();
    if (auto* bar = qobject_cast<QTabBar*>(w))
        if (auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget()))
            if (tabs->currentWidget() && kio::ui::TabNumber(tabs->currentWidget()) > 0)
                return kio::ui::TabNumber(tabs->currentWidget());
    // Climbs the parents until a positive number is found, so an unnumbered inner widget counts as
    // the numbered control around it.
    for (; w; w = w->parentWidget())
        if (const int n = kio::ui::TabNumber(w); n > 0)
            return n;
    return 0;
}

} // namespace

void TMainForm::DoTabHandlingXE(QWidget* comp, int tabOrder, int maxTabOrder) {
    // The field being left is checked while it still holds the focus: a message box of its check
    // would otherwise take the focus that the routine hands on, and the routine would skip a field.
    if (auto* edit = qobject_cast<QLineEdit*>(comp))
        if (TNumEditBinding* binding = TNumEditBinding::Of(edit); binding && binding->IsEdited())
            binding->RunEndOfEdit();
    // The target can be null, and it can lie outside the scrolled input area. Only a target inside
    // that area is scrolled into view, with margins of 10 pixels at the sides and 40 above and
    // below.
    QWidget* target = kio::ui::DoTabHandling(this, tabOrder, maxTabOrder);
    if (target && VertScrollBoxPSM->widget()->isAncestorOf(target))
        VertScrollBoxPSM->ensureWidgetVisible(target, 10, 40);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // A plain Return moves on to the next field like Tab. Together with a modifier such as Shift
    // or Ctrl the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        DoTabHandlingXE(QApplication::focusWidget(), FocusTabNumber(), MaxTabOrder);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TMainForm::focusNextPrevChild(bool next) {
    // Going backwards follows Qt's own focus chain; only the forward direction uses the tab
    // numbers.
    if (!next)
        return QMainWindow::focusNextPrevChild(next);
    DoTabHandlingXE(QApplication::focusWidget(), FocusTabNumber(), MaxTabOrder);
    // True tells Qt that the focus has been dealt with, also when no next field was found.
    return true;
}

bool TMainForm::IsAcceptableDrop(const QMimeData* data) {
    // Exactly one local file ending in ".kio" is accepted. The comparison is case-sensitive, so
    // "plan.KIO" is refused, as are two files dropped together.
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() &&
           urls.front().toLocalFile().endsWith(QLatin1String(".kio"));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the event from the watched widget; a break hands it to the base class
    // and the widget then handles it as usual.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched == PanelDragDrop) {
            // Enter and move events can share this cast because QDragEnterEvent is derived from
            // QDragMoveEvent.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (IsAcceptableDrop(drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == PanelDragDrop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // The data is tested again at the drop, with the same rule that decides the cursor
            // feedback while dragging. An unsuitable drop ends here without opening anything.
            if (IsAcceptableDrop(drop->mimeData())) {
                drop->acceptProposedAction();
                OpenProjectFile(drop->mimeData()->urls().front().toLocalFile());
            }
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == LBoxKioProjectComponent) {
            // The member changes only by a click.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // An arrow key would move the current row without running OnClickProjectComponentItem,
            // and the list would then show a different member from the one whose values are in the
            // fields.
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
                return true;
        } else if (watched == EditSelectedProjectComponent ||
                   watched == EditSelectedProjectComponentPosition) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Applies the edits while the field still has the focus. The key is not consumed here
            // and goes on to the field.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                ApplyMemberEdits();
        }
        break;
    case QEvent::FocusIn:
        // The focus reaching a radio button counts as a change of input, so the values are read
        // and the result is shown anew.
        if (qobject_cast<TKioRadioButton*>(watched)) {
            OnChangeValue();
        } else if (watched->property("kioPicture").toString() == QLatin1String("loads")) {
            OnEnterLoadInput();
        } else if (watched->property("kioPicture").toString() == QLatin1String("geometry")) {
            // The "kioPicture" property on a field decides which picture it brings up. The widget
            // is passed along because wall length and anchor distance need the plan view.
            OnEnterWallInput(static_cast<QWidget*>(watched));
        }
        break;
    case QEvent::FocusOut:
        // Leaving any of the three member fields stores them together. The quantity has no
        // handling of Enter above, so it is stored through this path.
        if (watched == EditSelectedProjectComponent || watched == EditSelectedProjectComponentPosition ||
            watched == EditSelectedProjectComponentQuantity)
            ApplyMemberEdits();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
