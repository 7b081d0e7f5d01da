/*
 * Provides two wind pages for a TKio: one finds the velocity pressure from building height, wind
 * zone and region and describes the panel's situation, the other takes the two wind loads
 * directly. On the guided page the height and zone boxes decide which regions are offered, and the
 * three boxes together set the pressure field, so a change runs from FillRegionBox to
 * UpdateWindPressure. ShowCase must fill in that same order. Two exclusive situations,
 * freestanding or on a building, enable their own group of fields, and a check box in each group
 * replaces its numbers by a conservative assumption. Box indices are used directly as enum values,
 * so their entry order matters.
 */
#include "PanelWind.h"

#include "ClassKio.h"
#include "ClassKioCheckBox.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassKioRadioButton.h"
#include "ClassStandardFncUi.h"
#include "KioStyle.h"
#include "KioTr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kio::ui {

using namespace panel;

namespace {

// An edit with its label and the symbol and unit labels named after the edit.
void SetInputEnabled(const TInputField& field, bool enabled) {
    // The four widgets of a row are switched together, so a label does not look active beside a
    // disabled edit.
    for (QWidget* w : std::initializer_list<QWidget*>{field.Edit, field.Label, field.Symbol, field.Unit})
        w->setEnabled(enabled);
}

// Region entries: "please select" and the regions, with their ordinals as IDs.
struct TRegion {
    // A text key, not a text to show; TranslateRegionBox turns it into the current language.
    const char* name;
    // Its ordinal becomes the ID of the box entry and so the value that ReadCase stores.
    TKIORegion region;
};
// FillRegionBox addresses these by position (1 is inland, 5 the Baltic Sea coast), so the order
// here and the numbers there must change together.
constexpr TRegion Regions[] = {
    {"LBoxItemWindRegionPleaseSelect", TKIORegion::UNSET_REGION},
    {"LBoxItemInland", TKIORegion::INLAND},
    {"LBoxItemNorthSeaIsland", TKIORegion::NORTH_SEA_ISLAND},
    {"LBoxItemNorthSeaCoast", TKIORegion::NORTH_SEA_COAST},
    {"LBoxItemBalticSeaIsland", TKIORegion::BALTIC_SEA_ISLAND},
    {"LBoxItemBalticSeaCoast", TKIORegion::BALTIC_SEA_COAST},
};

} // namespace

// --- Guided wind
// --------------------------------------------------------------------------------------------

TGuidedWindPage::TGuidedWindPage(const TPanelContext& context)
    : TInputPanel(QStringLiteral("TabItemWorkloadWind"), context) {
    // Builds the page from top to bottom, then connects the signals, and last runs the enabling
    // handlers once. The connections come after the boxes get their entries, so adding the first
    // entries does not start a pressure lookup.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    GBoxWindLoad = new QGroupBox(this);
    GBoxWindLoad->setObjectName(QStringLiteral("GBoxWindLoad"));
    auto* boxLayout = new QVBoxLayout(GBoxWindLoad);
    boxLayout->setContentsMargins(6, 6, 6, 6);
    ChBoxWindInternationalValues = new TKioCheckBox(GBoxWindLoad, true);
    ChBoxWindInternationalValues->setObjectName(QStringLiteral("ChBoxWindInternationalValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWindInternationalValues, GBoxWindLoad,
                                  Tr("ChBoxWindInternationalValues"), 335, 19, QPoint(9, 10));
    boxLayout->addWidget(ChBoxWindInternationalValues);
    layout->addWidget(GBoxWindLoad);

    auto* guided = new QWidget(this);
    guided->setObjectName(QStringLiteral("PanelWorkloadWindGuided"));
    auto* g = NewInputGrid(guided);
    g->setContentsMargins(0, 4, 0, 4);
    auto* heading = NewLabel(QStringLiteral("LblWorkloadWindPressureDinEn1991_1_4"), guided);
    heading->setProperty("kioHeading", true);
    BtDetailInfoWind = NewInfoButton(QStringLiteral("BtDetailInfoWind"), guided);
    g->addWidget(heading, 0, 0, 1, 3);
    g->addWidget(BtDetailInfoWind, 0, 3, Qt::AlignTop);
    LblWorkloadWindBuildingHeight = NewLabel(QStringLiteral("LblWorkloadWindBuildingHeight"), guided);
    CBoxWorkloadWindBuildingHeight = NewCombo(QStringLiteral("CBoxWorkloadWindBuildingHeight"), guided);
    // Entry 0 stands for no choice and gets its text in ApplyLanguage. The entries after it must
    // keep the order of TKIOBuildingHeight, because ShowCase and ReadCase cast between index and
    // enum.
    CBoxWorkloadWindBuildingHeight->addItem(QString());
    for (const char* h : {"h ≤ 10 m", "10 m < h ≤ 18 m", "18 m < h ≤ 25m"})
        CBoxWorkloadWindBuildingHeight->addItem(QString::fromUtf8(h));
    g->addWidget(LblWorkloadWindBuildingHeight, 1, 0);
    g->addWidget(CBoxWorkloadWindBuildingHeight, 1, 1, 1, 3);
    auto* attachment = NewLabel(QStringLiteral("LblWorkloadWindBuildingHeightAttachment"), guided);
    attachment->setProperty("kioNote", true);
    g->addWidget(attachment, 2, 0, 1, 4);
    LblWorkloadWindZone = NewLabel(QStringLiteral("LblWorkloadWindZone"), guided);
    CBoxWorkloadWindZone = NewCombo(QStringLiteral("CBoxWorkloadWindZone"), guided);
    CBoxWorkloadWindZone->addItem(QString());
    // Starting at 1 behind the empty entry makes index and zone number equal: "WZ 3" is index 3.
    for (int z = 1; z <= 4; ++z)
        CBoxWorkloadWindZone->addItem(QStringLiteral("WZ %1").arg(z));
    BtDetailInfoWindZone = NewInfoButton(QStringLiteral("BtDetailInfoWindZone"), guided);
    g->addWidget(LblWorkloadWindZone, 3, 0);
    g->addWidget(CBoxWorkloadWindZone, 3, 1, 1, 2);
    g->addWidget(BtDetailInfoWindZone, 3, 3);
    LblWorkloadWindRegion = NewLabel(QStringLiteral("LblWorkloadWindRegion"), guided);
    CBoxWorkloadWindRegion = NewCombo(QStringLiteral("CBoxWorkloadWindRegion"), guided);
    g->addWidget(LblWorkloadWindRegion, 4, 0);
    g->addWidget(CBoxWorkloadWindRegion, 4, 1, 1, 3);
    FPressure = &AddField(g, 5, TKioInput::Q_p, QStringLiteral("LblWorkloadWindPressure"));
    Bind(*FPressure);
    layout->addWidget(guided);
    RegisterControl(TKioInput::BuildingHeight, -1, CBoxWorkloadWindBuildingHeight);
    RegisterControl(TKioInput::WindZone, -1, CBoxWorkloadWindZone);
    RegisterControl(TKioInput::Region, -1, CBoxWorkloadWindRegion);

    // Freestanding panel: the sheltering wall, or the conservative assumption.
    RadioBtWorkloadDetached = new TKioRadioButton(this, true);
    RadioBtWorkloadDetached->setObjectName(QStringLiteral("RadioBtWorkloadDetached"));
    TKioRadioButton::SetRadioButtonData(RadioBtWorkloadDetached, this, Tr("RadioBtWorkloadDetached"), 321, 19,
                                        QPoint(9, 200));
    // The text key is kept as a property on the radio button; this page's own ApplyLanguage sets
    // the texts of the check boxes only.
    RadioBtWorkloadDetached->setProperty("kioTextKey", QStringLiteral("RadioBtWorkloadDetached"));
    layout->addWidget(RadioBtWorkloadDetached);
    GroupBoxWorkloadDetached = new QWidget(this);
    GroupBoxWorkloadDetached->setObjectName(QStringLiteral("GroupBoxWorkloadDetached"));
    auto* detached = NewInputGrid(GroupBoxWorkloadDetached);
    detached->setContentsMargins(22, 0, 0, 4);
    auto* border = NewLabel(QStringLiteral("LblWorkloadSimpldBorderSituation"), GroupBoxWorkloadDetached);
    border->setProperty("kioNote", true);
    detached->addWidget(border, 0, 0, 1, 4);
    ChBoxWorkloadDetachedUnknownValues = new TKioCheckBox(GroupBoxWorkloadDetached, true);
    ChBoxWorkloadDetachedUnknownValues->setObjectName(QStringLiteral("ChBoxWorkloadDetachedUnknownValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWorkloadDetachedUnknownValues, GroupBoxWorkloadDetached,
                                  Tr("ChBoxWorkloadDetachedUnknownValues"), 335, 19, QPoint(9, 35));
    detached->addWidget(ChBoxWorkloadDetachedUnknownValues, 1, 0, 1, 4);
    FDistanceWall = &AddField(detached, 2, TKioInput::X_w, QStringLiteral("LblWorkloadDistanceShadingWall"));
    FHeightWall = &AddField(detached, 3, TKioInput::H_w, QStringLiteral("LblWorkloadHeightShadingWall"));
    FHeightAboveGround =
        &AddField(detached, 4, TKioInput::H_g, QStringLiteral("LblWorkloadHeightAboveGround"));
    layout->addWidget(GroupBoxWorkloadDetached);

    // Panel on a building: its height, depth and the section of the facade.
    RadioBtWorkloadNotDetached = new TKioRadioButton(this, false);
    RadioBtWorkloadNotDetached->setObjectName(QStringLiteral("RadioBtWorkloadNotDetached"));
    TKioRadioButton::SetRadioButtonData(RadioBtWorkloadNotDetached, this, Tr("RadioBtWorkloadNotDetached"),
                                        321, 19, QPoint(9, 400));
    RadioBtWorkloadNotDetached->setProperty("kioTextKey", QStringLiteral("RadioBtWorkloadNotDetached"));
    // Joins the two buttons, which stand apart in the layout with a group of fields between them,
    // into one choice.
    RadioBtWorkloadDetached->AddGroupMember(RadioBtWorkloadNotDetached);
    layout->addWidget(RadioBtWorkloadNotDetached);
    PanelNotDetached = new QWidget(this);
    PanelNotDetached->setObjectName(QStringLiteral("PanelNotDetached"));
    auto* building = NewInputGrid(PanelNotDetached);
    building->setContentsMargins(22, 0, 0, 4);
    auto* coefficient =
        NewLabel(QStringLiteral("LblWorkloadSimplExternalPressureCoefficient"), PanelNotDetached);
    coefficient->setProperty("kioNote", true);
    building->addWidget(coefficient, 0, 0, 1, 4);
    ChBoxWorkloadNotDetachedUnknownValues = new TKioCheckBox(PanelNotDetached, true);
    ChBoxWorkloadNotDetachedUnknownValues->setObjectName(
        QStringLiteral("ChBoxWorkloadNotDetachedUnknownValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWorkloadNotDetachedUnknownValues, PanelNotDetached,
                                  Tr("ChBoxWorkloadNotDetachedUnknownValues"), 335, 19, QPoint(9, 45));
    building->addWidget(ChBoxWorkloadNotDetachedUnknownValues, 1, 0, 1, 4);
    FBuildingHeight =
        &AddField(building, 2, TKioInput::Building_h, QStringLiteral("LblWorkloadBuildingHeight"));
    FBuildingDepth =
        &AddField(building, 3, TKioInput::Building_d, QStringLiteral("LblWorkloadBuildingDepth"));
    LblWorkloadBuildingArea = NewLabel(QStringLiteral("LblWorkloadBuildingArea"), PanelNotDetached);
    CBoxWorkloadBuildingArea = NewCombo(QStringLiteral("CBoxWorkloadBuildingArea"), PanelNotDetached);
    // Entry 0 again means no choice, so sections A to E are indices 1 to 5.
    CBoxWorkloadBuildingArea->addItem(QString());
    for (const char* a : {"A", "B", "C", "D", "E"})
        CBoxWorkloadBuildingArea->addItem(QString::fromLatin1(a));
    building->addWidget(LblWorkloadBuildingArea, 4, 0);
    building->addWidget(CBoxWorkloadBuildingArea, 4, 1, 1, 3);
    layout->addWidget(PanelNotDetached);
    layout->addStretch(1);
    for (TInputField* f : {FDistanceWall, FHeightWall, FHeightAboveGround, FBuildingHeight, FBuildingDepth})
        Bind(*f);

    // The page keeps one item for each region for its whole life, in the order of Regions. The box
    // is filled from these items and offers only some of them at a time.
    for (const TRegion& r : Regions)
        FRegionItems.push_back(
            std::make_unique<TKioIDListBoxItem>(QString::fromLatin1(r.name), static_cast<int>(r.region)));
    // Without a zone there is no region to offer, so the box starts with "please select" alone and
    // is disabled together with its label.
    TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[0]);
    CBoxWorkloadWindRegion->setEnabled(false);
    LblWorkloadWindRegion->setEnabled(false);

    for (QWidget* w : std::initializer_list<QWidget*>{CBoxWorkloadWindBuildingHeight, CBoxWorkloadWindZone,
                                                      CBoxWorkloadWindRegion, CBoxWorkloadBuildingArea,
                                                      ChBoxWorkloadDetachedUnknownValues,
                                                      ChBoxWorkloadNotDetachedUnknownValues})
        WatchControl(w);
    // currentIndexChanged also fires when the program sets an index, so code that fills these
    // boxes has to block their signals. The box is captured to tell the handler which one changed.
    for (QComboBox* box : {CBoxWorkloadWindBuildingHeight, CBoxWorkloadWindZone, CBoxWorkloadWindRegion})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { OnChangeIdentifyKIOQp(box); });
    // clicked comes from the user and not from setChecked, so ShowCase has to call the handler
    // itself.
    for (TKioRadioButton* r : {RadioBtWorkloadDetached, RadioBtWorkloadNotDetached})
        connect(r, &QAbstractButton::clicked, this, [this] {
            // The groups are switched first, so whoever Changed() tells finds them already in
            // their new state.
            OnClickWorkloadDetachedGroup();
            Changed();
        });
    // toggled fires for setChecked as well, but only when the state really changes.
    connect(ChBoxWorkloadDetachedUnknownValues, &QCheckBox::toggled, this,
            &TGuidedWindPage::OnChangeWorkloadDetachedUnknownValues);
    connect(ChBoxWorkloadNotDetachedUnknownValues, &QCheckBox::toggled, this,
            &TGuidedWindPage::OnChangeWorkloadNotDetachedUnknownValues);
    connect(BtDetailInfoWind, &QToolButton::clicked, this, &TGuidedWindPage::TableRequested);
    connect(BtDetailInfoWindZone, &QToolButton::clicked, this, &TGuidedWindPage::ZoneMapRequested);
    // No signal has been sent for the initial states of the buttons and check boxes, so the
    // handlers run once by hand to bring the fields in line with them.
    OnClickWorkloadDetachedGroup();
    OnChangeWorkloadDetachedUnknownValues();
    OnChangeWorkloadNotDetachedUnknownValues();
}

// Defined here, where TKioIDListBoxItem is a complete type, as destroying FRegionItems deletes the
// items it owns.
TGuidedWindPage::~TGuidedWindPage() = default;

// Rebuilds the list of regions for the chosen zone and height and sets the choice back to "please
// select". Signals of the box are blocked, so the pressure is not looked up with a half-filled
// list; the caller has to call UpdateWindPressure afterwards.
void TGuidedWindPage::FillRegionBox() {
    const QSignalBlocker block(CBoxWorkloadWindRegion);
    const int zone = CBoxWorkloadWindZone->currentIndex();
    // Removing from the end keeps entry 0, so the box does not run empty in between.
    while (CBoxWorkloadWindRegion->count() > 1)
        CBoxWorkloadWindRegion->removeItem(CBoxWorkloadWindRegion->count() - 1);
    if (CBoxWorkloadWindRegion->count() == 0)
        TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[0]);
    CBoxWorkloadWindRegion->setCurrentIndex(0);
    // Index 0 (no choice) and -1 (nothing current) both count as no zone.
    const bool chosen = zone > 0;
    CBoxWorkloadWindRegion->setEnabled(chosen);
    LblWorkloadWindRegion->setEnabled(chosen);
    if (!chosen)
        return;
    // Regions of the zone: 1 inland, 2 North Sea islands (only for h ≤ 10 m), 3 North Sea coast,
    // 4 Baltic Sea islands, 5 Baltic Sea coast.
    std::vector<int> entries;
    // Zones 2 and 3 offer inland and the two Baltic regions. Zone 4 with height index 1 offers all
    // five; with index 2, or with no height chosen, the North Sea islands are left out. That is
    // why a change of height rebuilds the list too.
    if (zone == 1)
        entries = {1};
    else if (zone == 2 || zone == 3)
        entries = {1, 4, 5};
    else if (CBoxWorkloadWindBuildingHeight->currentIndex() == 1)
        entries = {1, 2, 3, 4, 5};
    else
        entries = {1, 3, 4, 5};
    // The numbers are positions in FRegionItems, where 0 is the "please select" entry already in
    // the box.
    for (int e : entries)
        TKioIDListBoxItem::AppendTo(CBoxWorkloadWindRegion, *FRegionItems[e]);
}

void TGuidedWindPage::OnChangeIdentifyKIOQp(QComboBox* sender) {
    // A change of the region itself must not rebuild the list, because that would undo the choice
    // just made.
    if (sender == CBoxWorkloadWindZone || sender == CBoxWorkloadWindBuildingHeight)
        FillRegionBox();
    UpdateWindPressure();
}

// Writes the table's pressure into the field, replacing a number typed there. As long as one of
// the three choices is missing the field is emptied.
void TGuidedWindPage::UpdateWindPressure() {
    const int zone = CBoxWorkloadWindZone->currentIndex();
    const int height = CBoxWorkloadWindBuildingHeight->currentIndex();
    const int region = TKioIDListBoxItem::CurrentID(CBoxWorkloadWindRegion, 0);
    QLineEdit* edit = FPressure->Edit;
    // Past this check the three numbers are above 0, so the casts below do not pass on the "no
    // choice" entry.
    if (zone <= 0 || height <= 0 || region <= 0) {
        edit->clear();
        return;
    }
    const double qp = TKio::IdentifyQp(static_cast<TKIOWindZone>(zone), static_cast<TKIORegion>(region),
                                       static_cast<TKIOBuildingHeight>(height));
    // A null value means there is no pressure for this combination. The field then stays empty,
    // and CheckPressureComplete names the field itself as missing.
    if (TStandardFnc::IsNullReal(qp))
        edit->clear();
    else
        edit->setText(TStandardFncUi::FloatToString(qp, -1));
}

// Switches whole groups through their container. In Qt a child disabled by itself stays disabled
// when its parent is enabled again, so fields turned off by a conservative assumption do not come
// back with the group.
void TGuidedWindPage::OnClickWorkloadDetachedGroup() {
    const bool detached = RadioBtWorkloadDetached->isChecked();
    GroupBoxWorkloadDetached->setEnabled(detached);
    PanelNotDetached->setEnabled(!detached);
}

// With the conservative assumption the three numbers are not needed. They are only disabled, not
// cleared, so they are back when the box is unchecked.
void TGuidedWindPage::OnChangeWorkloadDetachedUnknownValues() {
    const bool enabled = !ChBoxWorkloadDetachedUnknownValues->isChecked();
    for (const TInputField* f : {FDistanceWall, FHeightWall, FHeightAboveGround})
        SetInputEnabled(*f, enabled);
}

// Same rule for the panel on a building; here the section box and its label have to be switched as
// well, since they are not a TInputField.
void TGuidedWindPage::OnChangeWorkloadNotDetachedUnknownValues() {
    const bool enabled = !ChBoxWorkloadNotDetachedUnknownValues->isChecked();
    for (const TInputField* f : {FBuildingHeight, FBuildingDepth})
        SetInputEnabled(*f, enabled);
    CBoxWorkloadBuildingArea->setEnabled(enabled);
    LblWorkloadBuildingArea->setEnabled(enabled);
}

// Fills the page step by step: height and zone, the regions that fit them, the stored region, then
// the pressure. Another order would look for the region in a list that does not match the case.
void TGuidedWindPage::ShowCase(const TKio& kio) {
    const TFilling filling(*this);
    {
        // Without the blockers, setting the height would already rebuild the regions and look up a
        // pressure with the zone of the previous case.
        const QSignalBlocker b1(CBoxWorkloadWindBuildingHeight);
        const QSignalBlocker b2(CBoxWorkloadWindZone);
        CBoxWorkloadWindBuildingHeight->setCurrentIndex(static_cast<int>(kio.GetBuildingHeight()));
        CBoxWorkloadWindZone->setCurrentIndex(static_cast<int>(kio.GetWindZone()));
    }
    // Called by hand because the blocked boxes did not trigger it.
    FillRegionBox();
    {
        const QSignalBlocker b(CBoxWorkloadWindRegion);
        // A stored region that the zone does not offer falls back to entry 0. North Sea islands
        // with zone 4 and height index 2 would show "please select".
        const int index =
            TKioIDListBoxItem::IndexOfID(CBoxWorkloadWindRegion, static_cast<int>(kio.GetRegion()));
        CBoxWorkloadWindRegion->setCurrentIndex(std::max(index, 0));
    }
    // The pressure follows the three boxes; without them it is the one the case was given.
    UpdateWindPressure();
    // Only an empty field takes the stored pressure; where the boxes give a value, that value is
    // shown even if the case holds another.
    if (FPressure->Edit->text().isEmpty())
        ShowField(*FPressure, kio);

    (kio.GetDetached() ? RadioBtWorkloadDetached : RadioBtWorkloadNotDetached)->setChecked(true);
    // setChecked sends no clicked signal, so the groups are switched here.
    OnClickWorkloadDetachedGroup();
    // A changed state sends toggled, which switches the fields; the numbers are filled in either
    // way.
    ChBoxWorkloadDetachedUnknownValues->setChecked(kio.GetConservativeAssumptionDetached());
    for (const TInputField* f : {FDistanceWall, FHeightWall, FHeightAboveGround})
        ShowField(*f, kio);
    ChBoxWorkloadNotDetachedUnknownValues->setChecked(kio.GetConservativeAssumptionNotDetached());
    for (const TInputField* f : {FBuildingHeight, FBuildingDepth})
        ShowField(*f, kio);
    // Sections A..E; any other stored character leaves the box empty and the value as it is.
    const char16_t area = kio.GetBuildingArea();
    // Section C gives 1 + 2 = 3. The character z stands for no choice and gives 0, while others
    // give -1, which ReadCase recognises.
    if (area >= u'A' && area <= u'E')
        CBoxWorkloadBuildingArea->setCurrentIndex(1 + (area - u'A'));
    else
        CBoxWorkloadBuildingArea->setCurrentIndex(area == u'z' ? 0 : -1);
}

// Writes the whole page back, including the fields of the situation that is not chosen and those
// disabled by a check box, so their numbers are kept in the case.
void TGuidedWindPage::ReadCase(TKio& kio) const {
    kio.SetBuildingHeight(
        static_cast<TKIOBuildingHeight>(std::max(CBoxWorkloadWindBuildingHeight->currentIndex(), 0)));
    // Index -1 is raised to 0, so an empty box is stored like "please select" and no negative
    // value is cast to the enum.
    kio.SetWindZone(static_cast<TKIOWindZone>(std::max(CBoxWorkloadWindZone->currentIndex(), 0)));
    kio.SetRegion(static_cast<TKIORegion>(TKioIDListBoxItem::CurrentID(CBoxWorkloadWindRegion, 0)));
    ReadField(*FPressure, kio);
    kio.SetDetached(RadioBtWorkloadDetached->isChecked());
    kio.SetConservativeAssumptionDetached(ChBoxWorkloadDetachedUnknownValues->isChecked());
    for (const TInputField* f : {FDistanceWall, FHeightWall, FHeightAboveGround})
        ReadField(*f, kio);
    kio.SetConservativeAssumptionNotDetached(ChBoxWorkloadNotDetachedUnknownValues->isChecked());
    for (const TInputField* f : {FBuildingHeight, FBuildingDepth})
        ReadField(*f, kio);
    const int area = CBoxWorkloadBuildingArea->currentIndex();
    // Index 3 gives A + 2 = C and index 0 gives z. With -1 nothing is written, so a section
    // character the box could not show stays stored.
    if (area >= 0)
        kio.SetBuildingArea(area >= 1 && area <= 5 ? static_cast<char16_t>(u'A' + (area - 1)) : u'z');
}

// A number in the pressure field is enough, wherever it came from. Only without one are the three
// boxes that could provide it named as missing.
void TGuidedWindPage::CheckPressureComplete(TCompleteness& report) const {
    if (HasNumber(FPressure->Edit))
        return;
    report.Require(TCompleteness::Wind, LblWorkloadWindBuildingHeight,
                   CBoxWorkloadWindBuildingHeight->currentIndex() > 0);
    report.Require(TCompleteness::Wind, LblWorkloadWindZone, CBoxWorkloadWindZone->currentIndex() > 0);
    report.Require(TCompleteness::Wind, LblWorkloadWindRegion, CBoxWorkloadWindRegion->currentIndex() > 0);
    // Looks at the whole list of missing wind entries, not just at the three added above, so
    // entries put there by an earlier call count too.
    if (report.Missing[TCompleteness::Wind].isEmpty()) // chosen, but the table has no pressure for them
        report.Require(TCompleteness::Wind, FPressure->Label, false);
}

// Asks only for what the chosen situation needs: freestanding without the assumption needs three
// numbers, on a building two numbers and a section. With the assumption checked nothing is
// required, which matches the disabled fields. The pressure is left to CheckPressureComplete.
void TGuidedWindPage::CheckComplete(TCompleteness& report) const {
    if (RadioBtWorkloadDetached->isChecked() && !ChBoxWorkloadDetachedUnknownValues->isChecked())
        for (const TInputField* f : {FDistanceWall, FHeightWall, FHeightAboveGround})
            report.Require(TCompleteness::Wind, f->Label, HasNumber(f->Edit));
    if (RadioBtWorkloadNotDetached->isChecked() && !ChBoxWorkloadNotDetachedUnknownValues->isChecked()) {
        for (const TInputField* f : {FBuildingHeight, FBuildingDepth})
            report.Require(TCompleteness::Wind, f->Label, HasNumber(f->Edit));
        // Index 0 and -1 both count as no section, so a stored character that the box cannot show
        // is reported as missing.
        report.Require(TCompleteness::Wind, LblWorkloadBuildingArea,
                       CBoxWorkloadBuildingArea->currentIndex() > 0);
    }
}

// Covers the labels of both check methods and of both situations, so marks also go away from the
// group that is no longer chosen.
void TGuidedWindPage::ResetMissingMarks() {
    for (QLabel* l : {LblWorkloadWindBuildingHeight, LblWorkloadWindZone, LblWorkloadWindRegion,
                      FPressure->Label, FDistanceWall->Label, FHeightWall->Label, FHeightAboveGround->Label,
                      FBuildingHeight->Label, FBuildingDepth->Label, LblWorkloadBuildingArea})
        MarkLabel(l, false);
}

// Works in two steps: first the kept items get their new texts, then the entries now in the box
// take over theirs. Entries added later by FillRegionBox come from the same translated items.
void TGuidedWindPage::TranslateRegionBox() {
    for (const auto& item : FRegionItems) {
        const QString name = item->Name();
        // The first item's name is not the key of its text; it shares the "please select" text of
        // the other boxes.
        item->setText(name == QLatin1String("LBoxItemWindRegionPleaseSelect") ? Tr("LBoxItemPleaseSelect")
                                                                              : Tr(name.toStdString()));
    }
    const int index = CBoxWorkloadWindRegion->currentIndex();
    // Only texts change here, so no region change should be signalled and the pressure field keeps
    // its number.
    const QSignalBlocker block(CBoxWorkloadWindRegion);
    for (int i = 0; i < CBoxWorkloadWindRegion->count(); ++i) {
        // Rows are matched by ID, as the box holds only part of the items: for zone 2, rows 0 to 3
        // show items 0, 1, 4 and 5.
        const int id = CBoxWorkloadWindRegion->itemData(i, TKioIDListBoxItem::IdRole).toInt();
        for (const auto& item : FRegionItems)
            if (item->GetID() == id)
                CBoxWorkloadWindRegion->setItemText(i, item->text());
    }
    CBoxWorkloadWindRegion->setCurrentIndex(index);
}

void TGuidedWindPage::ApplyLanguage() {
    TInputPanel::ApplyLanguage();
    // The object names of the check boxes double as their text keys, so renaming one means
    // renaming its key as well.
    for (TKioCheckBox* box : {ChBoxWindInternationalValues, ChBoxWorkloadDetachedUnknownValues,
                              ChBoxWorkloadNotDetachedUnknownValues})
        box->setText(Tr(box->objectName().toStdString()));
    const QString pleaseSelect = Tr("LBoxItemPleaseSelect");
    // Only entry 0 of these boxes depends on the language; heights, zones and sections read the
    // same in each one.
    CBoxWorkloadWindBuildingHeight->setItemText(0, pleaseSelect);
    CBoxWorkloadWindZone->setItemText(0, pleaseSelect);
    CBoxWorkloadBuildingArea->setItemText(0, pleaseSelect);
    TranslateRegionBox();
}

QList<QWidget*> TGuidedWindPage::FocusChain() const {
    // Lists the controls of both situations; Qt skips the disabled ones when tabbing, so the chain
    // need not change with the choice.
    return {BtDetailInfoWind,
            CBoxWorkloadWindBuildingHeight,
            CBoxWorkloadWindZone,
            BtDetailInfoWindZone,
            CBoxWorkloadWindRegion,
            FPressure->Edit,
            RadioBtWorkloadDetached,
            ChBoxWorkloadDetachedUnknownValues,
            FDistanceWall->Edit,
            FHeightWall->Edit,
            FHeightAboveGround->Edit,
            RadioBtWorkloadNotDetached,
            ChBoxWorkloadNotDetachedUnknownValues,
            FBuildingHeight->Edit,
            FBuildingDepth->Edit,
            CBoxWorkloadBuildingArea};
}

// --- Direct wind
// ---------------------------------------------------------------------------------------------

TDirectWindPage::TDirectWindPage(const TPanelContext& context)
    : TInputPanel(QStringLiteral("TabItemWindIN"), context) {
    // Builds the page for wind loads entered directly. Nothing is looked up or derived here, so
    // the two fields go straight to and from the case.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    ChBoxWindInGermanyValues = new TKioCheckBox(this, false);
    ChBoxWindInGermanyValues->setObjectName(QStringLiteral("ChBoxWindInGermanyValues"));
    TKioCheckBox::SetCheckBoxData(ChBoxWindInGermanyValues, this, Tr("ChBoxWindInGermanyValues"), 335, 19,
                                  QPoint(9, 10));
    layout->addWidget(ChBoxWindInGermanyValues);
    ChBoxWindInGermanyValues->setVisible(false);
    auto* direct = new QWidget(this);
    direct->setObjectName(QStringLiteral("PanelWindIN"));
    auto* d = NewInputGrid(direct);
    d->setContentsMargins(0, 0, 0, 0);
    auto* info = NewLabel(QStringLiteral("LblWindInternationalInfo"), direct);
    info->setProperty("kioNote", true);
    d->addWidget(info, 0, 0, 1, 4);
    // FSuction is tied to W_p and FPressure to W_n; the letters in the input names are easy to
    // take the wrong way round.
    FSuction = &AddField(d, 1, TKioInput::W_p, QStringLiteral("LblWindInternationalP"));
    FPressure = &AddField(d, 2, TKioInput::W_n, QStringLiteral("LblWindInternationalN"));
    for (TInputField* f : {FSuction, FPressure}) {
        Bind(*f);
        f->Edit->setProperty("kioPicture", QStringLiteral("loads"));
    }
    layout->addWidget(direct);
    layout->addStretch(1);
}

// Uses the same two fields as ReadCase and CheckComplete, so a further load has to be added in all
// three.
void TDirectWindPage::ShowCase(const TKio& kio) {
    for (const TInputField* f : {FSuction, FPressure})
        ShowField(*f, kio);
}

void TDirectWindPage::ReadCase(TKio& kio) const {
    for (const TInputField* f : {FSuction, FPressure})
        ReadField(*f, kio);
}

// Both loads are required, whatever else is set on the page; an empty field is not taken as zero.
void TDirectWindPage::CheckComplete(TCompleteness& report) const {
    for (const TInputField* f : {FSuction, FPressure})
        report.Require(TCompleteness::Wind, f->Label, HasNumber(f->Edit));
}

void TDirectWindPage::ApplyLanguage() {
    TInputPanel::ApplyLanguage();
    ChBoxWindInGermanyValues->setText(Tr("ChBoxWindInGermanyValues"));
}

QList<QWidget*> TDirectWindPage::FocusChain() const { return {FSuction->Edit, FPressure->Edit}; }

} // namespace kio::ui
