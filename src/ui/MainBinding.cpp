// The binding of the main window's inputs to the selected member's design case: showing a case,
// reading the form into it, and the completeness test before a calculation.
#include "Main.h"

#include "ClassKioCheckBox.h"
#include "ClassKioIDListBoxItem.h"
#include "ClassStandardFncUi.h"
#include "KioExpander.h"
#include "KioMessages.h"
#include "KioStyle.h"
#include "Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The number in a field, or NaN.
double ValueOf(const QLineEdit* edit) { return TStandardFncUi::StringToFloat(edit->text()); }

// The same test guards the lambda `read` in ReadDesignCase and the field checks in
// CheckFormComplete, so both agree on what counts as a number.
bool HasNumber(const QLineEdit* edit) { return TStandardFncUi::IsNumber(edit->text()); }

// ReadDesignCase compares a special-size field's text with ValueToText of the stored value to tell
// whether the user edited it. A different format here would make untouched fields look edited.
void ShowValue(QLineEdit* edit, double value) { edit->setText(TStandardFncUi::ValueToText(value)); }

// Line break of the assembled messages: LF, then CR.
const QString LineBreak = QStringLiteral("\n\r");

} // namespace

// Gives a pointer into the project, not a copy, so a setter called through it changes the project
// at once. The caller does not own it. It is null without a project or when the index is out of
// range, such as the -1 set while a member is being deleted; callers test for that.
TKio* TMainForm::SelectedDesignCase() const {
    if (!FKioProject || FSelectedKioComponentIndex < 0 || FSelectedKioComponentIndex >= FKioProject->Count())
        return nullptr;
    return &FKioProject->Component(FSelectedKioComponentIndex).GetKio();
}

// Without a settings dialog the settings count as locked.
bool TMainForm::IsSettingsUnlocked() const {
    return FSettingsForm && FSettingsForm->GetSetttings().IsPassword;
}

// Carries the stored case into the controls, the counterpart of ReadDesignCase. Where a list
// position stands for an enum value or a concrete class, both methods must use the same order, or
// a case would change merely by being shown and read back.
void TMainForm::ShowDesignCase() {
    TKio* kio = SelectedDesignCase();
    if (!kio)
        return;
    // A counter rather than a flag: ShowSpecialAnchor, called below, raises and lowers it too, and
    // after its return the count must still be above zero for the rest of the filling. A return
    // added before the matching decrement would leave it raised.
    ++FFilling;
    // Has to run before the size is selected: the non-standard item must already be in the list,
    // or the range check below would fall back to item 0.
    UpdateNonStandardSizeItem();

    // Anchor.
    int sizeItem = 0;
    if (!kio->GetModelAutomatic()) {
        sizeItem = kio->GetModel();
        // A case with the non-standard size is shown as automatic (item 0) while the settings are
        // locked, since the list then has no such item.
        if (sizeItem == NonStandardSizeItem && !IsSettingsUnlocked())
            sizeItem = 0;
    }
    CBoxAnchorSize->setCurrentIndex(sizeItem < CBoxAnchorSize->count() ? sizeItem : 0);
    EditAnchorSpecialLength->clear();
    if (CBoxAnchorSize->currentIndex() == NonStandardSizeItem)
        CBoxAnchorLength->setCurrentIndex(0);
    else if (kio->GetModelLengthMethod() == TKIOModelLength::AUTOMATIC_MODEL_LENGTH)
        CBoxAnchorLength->setCurrentIndex(0);
    else if (kio->GetModelLengthMethod() == TKIOModelLength::INPUT)
        CBoxAnchorLength->setCurrentIndex(1);
    // The enum value serves as the list position and ReadDesignCase casts it back, so the items
    // must stand in enum order. Position 0 counts as "not chosen" in CheckFormComplete.
    CBoxAnchorVersion->setCurrentIndex(static_cast<int>(kio->GetAnchorVersion()));
    if (kio->GetModalityAdjustable())
        RadioBtAnchorModalityAdjustable->setChecked(true);
    else
        RadioBtAnchorModalityNotAdjustable->setChecked(true);
    ShowSpecialAnchor();
    UpdateAnchorPanels();

    // Façade panel.
    ShowValue(EditWallHeight, kio->GetH_br());
    ShowValue(EditWallLength, kio->GetL_br());
    ShowValue(EditWallWeight, kio->GetF());
    ShowValue(EditWallGap, kio->GetL_0());
    ShowValue(EditWallMiddleX, kio->GetX());
    ShowValue(EditWallGapE, kio->GetE_());
    static constexpr int PanelClasses[] = {30, 35, 40, 45, 50};
    static constexpr int SlabClasses[] = {20, 25, 30, 35, 40, 45, 50};
    // NaN or infinity must not reach the cast to int, which is undefined for them. A strength of
    // 35.0 is found at position 1 of the panel list; one that is not in the list leaves the box as
    // it was.
    if (std::isfinite(kio->GetF_ck())) {
        const int fck = static_cast<int>(std::trunc(kio->GetF_ck()));
        const auto it = std::find(std::begin(PanelClasses), std::end(PanelClasses), fck);
        if (it != std::end(PanelClasses))
            CBoxWallParapetConcreteQuality->setCurrentIndex(static_cast<int>(it - std::begin(PanelClasses)));
    }

    // Slab.
    if (std::isfinite(kio->GetF_ck_CeilingTile())) {
        // The slab list starts lower than the panel list, so the same strength has another
        // position: 35 is item 3 here and item 1 there.
        const int fck = static_cast<int>(std::trunc(kio->GetF_ck_CeilingTile()));
        const auto it = std::find(std::begin(SlabClasses), std::end(SlabClasses), fck);
        if (it != std::end(SlabClasses))
            CBoxCeilingWallCeilingTileConcreteQuality->setCurrentIndex(
                static_cast<int>(it - std::begin(SlabClasses)));
    }
    CBoxCeilingWallAnchoringBase->setCurrentIndex(kio->GetAnchoringBaseCrackedConcrete() ? 0 : 1);
    ShowValue(EditCeilingWallConcreteThickness, kio->GetH1());

    // Fastener.
    if (kio->GetFixturesSpecialScrews())
        RadioBtFixturesSpecialScrew->setChecked(true);
    else
        RadioBtFixturesDowel->setChecked(true);
    if (kio->GetFixturesStainlessSteel())
        RadioBtFixturesStainlessSteel->setChecked(true);
    else
        RadioBtFixturesGalvanizedSteel->setChecked(true);

    // Wind: the region list follows zone and height; the pressure is recomputed, not shown.
    {
        // Both boxes are set silently, so that no change signal goes out while one holds the new
        // case and the other still the previous one. The region list is then filled once, from the
        // final pair.
        const QSignalBlocker b1(CBoxWorkloadWindBuildingHeight);
        const QSignalBlocker b2(CBoxWorkloadWindZone);
        CBoxWorkloadWindBuildingHeight->setCurrentIndex(static_cast<int>(kio->GetBuildingHeight()));
        CBoxWorkloadWindZone->setCurrentIndex(static_cast<int>(kio->GetWindZone()));
    }
    FillRegionBox();
    {
        const QSignalBlocker b(CBoxWorkloadWindRegion);
        // The region is found by its ID because its position depends on which regions the list
        // currently holds. An ID that is not in the list gives a negative index, which becomes
        // item 0.
        const int index =
            TKioIDListBoxItem::IndexOfID(CBoxWorkloadWindRegion, static_cast<int>(kio->GetRegion()));
        CBoxWorkloadWindRegion->setCurrentIndex(std::max(index, 0));
    }
    UpdateWindPressure();
    ShowValue(EditWindP, kio->GetW_p());
    ShowValue(EditWindN, kio->GetW_n());
    ChBoxWindInternationalValues->setChecked(kio->GetW_International());

    if (kio->GetDetached())
        RadioBtWorkloadDetached->setChecked(true);
    else
        RadioBtWorkloadNotDetached->setChecked(true);
    // Called by hand because setChecked emits no clicked signal, and no toggled signal either when
    // the button was already checked.
    OnClickWorkloadDetachedGroup();
    ChBoxWorkloadDetachedUnknownValues->setChecked(kio->GetConservativeAssumptionDetached());
    ShowValue(EditWorkloadDistanceShadingWall, kio->GetX_w());
    ShowValue(EditWorkloadHeightShadingWall, kio->GetH_w());
    ShowValue(EditWorkloadHeightAboveGround, kio->GetH_g());
    ChBoxWorkloadNotDetachedUnknownValues->setChecked(kio->GetConservativeAssumptionNotDetached());
    ShowValue(EditWorkloadBuildingHeight, kio->GetBuilding_h());
    ShowValue(EditWorkloadBuildingDepth, kio->GetBuilding_d());
    // Areas A to E are items 1 to 5, so 'C' gives 1 + 2 = 3. The letter 'z' stands for no choice
    // and is item 0; ReadDesignCase maps them back the same way.
    const char16_t area = kio->GetBuildingArea();
    if (area >= u'A' && area <= u'E')
        CBoxWorkloadBuildingArea->setCurrentIndex(1 + (area - u'A'));
    else if (area == u'z')
        CBoxWorkloadBuildingArea->setCurrentIndex(0);

    // Temperature and live loads.
    ShowValue(EditWorkloadTemperatureDifference, kio->GetDelta_T());
    ShowValue(EditWorkloadQh1k, kio->GetH_1k());
    ShowValue(EditWorkloadQh2k, kio->GetH_2k());
    ShowValue(EditWorkloadQv1k, kio->GetV_1k());
    ShowValue(EditWorkloadQv2k, kio->GetV_2k());
    ShowValue(EditWorkloadA1z, kio->GetA_1z());
    ShowValue(EditWorkloadA2z, kio->GetA_2z());
    ShowValue(EditWorkloadA1y, kio->GetA_1y());
    ShowValue(EditWorkloadA2y, kio->GetA_2y());
    --FFilling;
    // Filling the controls counts as a change of the project.
    FIsChangeForSave = true;
}

void TMainForm::ShowSpecialAnchor() {
    const TKio* kio = SelectedDesignCase();
    if (!kio)
        return;
    ++FFilling;
    const TKIOSpecialAnchor& special = kio->GetSpecialAnchor();
    // The edit fields, their symbol labels and the record's Field(i) share one index, so a new
    // size needs its place in the same order in each of them.
    for (int i = 0; i < SpecialSizeFieldCount; ++i)
        ShowValue(FSpecialSizeEdits[i], special.Field(i));
    ShowValue(EditAnchorSpecialLength, kio->GetModelSpecialLength());
    --FFilling;
}

// Writes the form into the stored case without testing completeness; saving and copying a member
// use it on half-filled forms too. Limits are applied to the stored value only: a field with a
// number below its minimum keeps showing what was typed.
void TMainForm::ReadDesignCase() {
    TKio* kio = SelectedDesignCase();
    if (!kio)
        return;
    // The settings go in first, so that wherever they and the form set the same input, the form's
    // value is written last and wins.
    if (FSettingsForm)
        ApplySettingsToKio(FSettingsForm->GetSetttings(), *kio);

    // Anchor.
    const int sizeItem = CBoxAnchorSize->currentIndex();
    // Covers item 0, the automatic choice, and -1, which Qt reports for a box without a selection.
    if (sizeItem <= 0) {
        kio->SetModelAutomatic(true);
    } else {
        kio->SetModel(sizeItem);
        kio->SetModelAutomatic(false);
    }
    kio->SetModelLengthMethod(CBoxAnchorLength->currentIndex() == 1
                                  ? TKIOModelLength::INPUT
                                  : TKIOModelLength::AUTOMATIC_MODEL_LENGTH);
    // The lower bound of 0 turns Qt's -1 for "no selection" into the first enum value instead of
    // an invalid one; the building height and wind zone below do the same.
    kio->SetAnchorVersion(static_cast<TKIOAnchorVersion>(std::max(CBoxAnchorVersion->currentIndex(), 0)));
    kio->SetModalityAdjustable(RadioBtAnchorModalityAdjustable->isChecked());
    // A field that still shows the stored value keeps it exactly: the minimum of 1 mm is for what the
    // user types (the standard record holds g_t = 0.5 mm, which must not become 1 mm by being read,
    // nor invalidate the calculation).
    const TKIOSpecialAnchor& stored = kio->GetSpecialAnchor();
    // Filled apart from the stored record, which is still needed for the comparison of each field,
    // and handed over in one piece after the loop.
    TKIOSpecialAnchor special;
    for (int i = 0; i < SpecialSizeFieldCount; ++i) {
        if (FSpecialSizeEdits[i]->text() == TStandardFncUi::ValueToText(stored.Field(i))) {
            special.Field(i) = stored.Field(i);
            continue;
        }
        // For an edited field, 12 stays 12, 0.4 becomes 1, and a text that is no number becomes 0.
        // The check for NaN must come first, because std::max(1.0, NaN) yields 1.
        const double v = ValueOf(FSpecialSizeEdits[i]);
        special.Field(i) = std::isnan(v) ? 0.0 : std::max(1.0, v);
    }
    kio->SetSpecialAnchor(special);
    if (CBoxAnchorLength->currentIndex() == 1) {
        kio->SetModelLengthMethod(TKIOModelLength::INPUT);
        if (HasNumber(EditAnchorSpecialLength))
            kio->SetModelSpecialLength(std::max(1.0, ValueOf(EditAnchorSpecialLength)));
    }

    // Each setter only when the field holds a number: an emptied field keeps the stored value.
    auto read = [](const QLineEdit* edit, auto&& set) {
        // Without this test an emptied field would not stay neutral: std::max(200.0, NaN) returns
        // 200, so the minimum would silently replace the stored value, and the setters without a
        // limit would receive NaN.
        if (HasNumber(edit))
            set(ValueOf(edit));
    };
    read(EditWallHeight, [&](double v) { kio->SetH_br(std::max(200.0, v)); });
    // Must be read before the gap, whose upper limit is taken from the stored length.
    read(EditWallLength, [&](double v) { kio->SetL_br(std::max(400.0, v)); });
    read(EditWallWeight, [&](double v) { kio->SetF(std::max(100.0, v)); });
    read(EditWallGap, [&](double v) {
        // With a length of 3000, a gap of 2900 is cut to 2800. The length is fetched from the
        // case, not from its field, so it already has its minimum of 400 applied, or is the stored
        // one if the field is empty.
        const double l_br = kio->GetL_br();
        kio->SetL_0(std::isnan(l_br) ? std::max(200.0, v) : std::min(l_br - 200.0, v));
    });
    read(EditWallMiddleX, [&](double v) { kio->SetX(v); });
    read(EditWallGapE, [&](double v) { kio->SetE_(std::max(0.0, v)); });
    // Same order as the lists in ShowDesignCase; a class added to one must be added to the other,
    // to the combo box and to the index limit below.
    static constexpr std::int8_t PanelClasses[] = {30, 35, 40, 45, 50};
    static constexpr std::int8_t SlabClasses[] = {20, 25, 30, 35, 40, 45, 50};
    if (const int i = CBoxWallParapetConcreteQuality->currentIndex(); i >= 0 && i < 5)
        kio->SetF_ck(PanelClasses[i]);

    // Slab.
    if (const int i = CBoxCeilingWallCeilingTileConcreteQuality->currentIndex(); i >= 0 && i < 7)
        kio->SetF_ck_CeilingTile(SlabClasses[i]);
    kio->SetAnchoringBaseCrackedConcrete(CBoxCeilingWallAnchoringBase->currentIndex() == 0);
    read(EditCeilingWallConcreteThickness, [&](double v) { kio->SetH1(std::max(1.0, v)); });

    // Fastener.
    kio->SetFixturesSpecialScrews(RadioBtFixturesSpecialScrew->isChecked());
    kio->SetFixturesStainlessSteel(RadioBtFixturesStainlessSteel->isChecked());

    // Wind.
    kio->SetBuildingHeight(
        static_cast<TKIOBuildingHeight>(std::max(CBoxWorkloadWindBuildingHeight->currentIndex(), 0)));
    kio->SetWindZone(static_cast<TKIOWindZone>(std::max(CBoxWorkloadWindZone->currentIndex(), 0)));
    kio->SetRegion(static_cast<TKIORegion>(TKioIDListBoxItem::CurrentID(CBoxWorkloadWindRegion, 0)));
    read(EditWorkloadWindPressure, [&](double v) { kio->SetQ_p(v); });
    kio->SetDetached(RadioBtWorkloadDetached->isChecked());
    kio->SetConservativeAssumptionDetached(ChBoxWorkloadDetachedUnknownValues->isChecked());
    // The shading wall and building dimensions are kept strictly positive: an entry of 0 or less
    // is stored as 0.001.
    read(EditWorkloadDistanceShadingWall, [&](double v) { kio->SetX_w(std::max(0.001, v)); });
    read(EditWorkloadHeightShadingWall, [&](double v) { kio->SetH_w(std::max(0.001, v)); });
    read(EditWorkloadHeightAboveGround, [&](double v) { kio->SetH_g(std::max(0.001, v)); });
    kio->SetConservativeAssumptionNotDetached(ChBoxWorkloadNotDetachedUnknownValues->isChecked());
    read(EditWorkloadBuildingHeight, [&](double v) { kio->SetBuilding_h(std::max(0.001, v)); });
    read(EditWorkloadBuildingDepth, [&](double v) { kio->SetBuilding_d(std::max(0.001, v)); });
    const int area = CBoxWorkloadBuildingArea->currentIndex();
    // Item 3 gives 'A' + 2 = 'C'. Item 0 and a box without a selection both give 'z'.
    kio->SetBuildingArea(area >= 1 && area <= 5 ? static_cast<char16_t>(u'A' + (area - 1)) : u'z');
    read(EditWindP, [&](double v) { kio->SetW_p(v); });
    read(EditWindN, [&](double v) { kio->SetW_n(v); });

    // Temperature and live loads.
    read(EditWorkloadTemperatureDifference, [&](double v) { kio->SetDelta_T(std::max(0.1, v)); });
    // Line loads and their distances are taken as typed, without a limit, so zero and negative
    // entries are kept.
    read(EditWorkloadQh1k, [&](double v) { kio->SetH_1k(v); });
    read(EditWorkloadQh2k, [&](double v) { kio->SetH_2k(v); });
    read(EditWorkloadA1z, [&](double v) { kio->SetA_1z(v); });
    read(EditWorkloadA2z, [&](double v) { kio->SetA_2z(v); });
    read(EditWorkloadQv1k, [&](double v) { kio->SetV_1k(v); });
    read(EditWorkloadQv2k, [&](double v) { kio->SetV_2k(v); });
    read(EditWorkloadA1y, [&](double v) { kio->SetA_1y(v); });
    read(EditWorkloadA2y, [&](double v) { kio->SetA_2y(v); });

    // The guided-wind switch is hidden and never checked by the program: direct wind input.
    kio->SetW_International(!ChBoxWindInGermanyValues->isChecked());

    // A chosen anchor belongs to the inputs it was calculated with: the design case drops it on every
    // change of an input (TKio::IsSelectedKIOResultCurrent).
}

// Tests only the fields that the current choices make necessary and marks the labels of missing
// ones, whether or not a message is wanted. On success it also reads the form into the case, so
// the caller can calculate right away. It returns true even if no member is selected, which is why
// CalculateSelectedMember fetches and tests the case itself.
bool TMainForm::CheckFormComplete(bool showMessage) {
    // One block of the message: a heading and the label texts of its missing inputs.
    struct TSection {
        QString title;
        QStringList missing;
    };
    // Headings are taken from the visible captions at each call, so the message names the panels
    // and tabs as the user sees them.
    const QString workload = ExpanderPSMWorkload->Caption() + QStringLiteral(" - ");
    auto tabCaption = [this](QWidget* page) {
        return TabControlPSMWorkload->tabText(TabControlPSMWorkload->indexOf(page));
    };
    TSection anchor{ExpanderPSMAnchor->Caption(), {}};
    TSection wall{ExpanderPSMWall->Caption(), {}};
    TSection wind{workload + tabCaption(TabItemWorkloadWind), {}};
    TSection temperature{workload + tabCaption(TabItemWorkloadTemperature), {}};
    TSection live{workload + tabCaption(TabItemWorkloadLiveLoad), {}};

    // Marks the label and lists it when `present` is false.
    auto require = [](TSection& section, QLabel* label, bool present) {
        // Also removes the mark when the input is present, so repeating the test clears the labels
        // of fields filled in since.
        kio::ui::MarkLabel(label, !present);
        if (!present)
            section.missing << label->text();
    };
    // Item 0 is the "not chosen" entry of these boxes, so it counts as missing, just like -1.
    auto boxChosen = [](const QComboBox* box) { return box->currentIndex() > 0; };

    const bool special = CBoxAnchorSize->currentIndex() == NonStandardSizeItem;
    if (special) {
        // Each missing size is marked at its own symbol, but the message gets a single entry for
        // the group. The loop runs to the end after the first gap so that the later symbols are
        // updated too.
        bool all = true;
        for (int i = 0; i < SpecialSizeFieldCount; ++i) {
            const bool present = HasNumber(FSpecialSizeEdits[i]);
            kio::ui::MarkLabel(FSpecialSizeSymbols[i], !present);
            all = all && present;
        }
        require(anchor, LblAnchorSpecialSize, all);
    }
    // The non-standard size needs a length of its own even though ShowDesignCase sets the length
    // box to item 0 for it.
    if (special || CBoxAnchorLength->currentIndex() == 1)
        require(anchor, LblAnchorSpecialLength, HasNumber(EditAnchorSpecialLength));
    require(anchor, LblAnchorVersion, boxChosen(CBoxAnchorVersion));

    require(wall, LblWallHeight, HasNumber(EditWallHeight));
    require(wall, LblWallLength, HasNumber(EditWallLength));
    require(wall, LblWallWeight, HasNumber(EditWallWeight));
    require(wall, LblWallGap, HasNumber(EditWallGap));
    require(wall, LblWallMiddleX, HasNumber(EditWallMiddleX));
    require(wall, LblWallGapE, HasNumber(EditWallGapE));

    // The two ways of entering wind exclude each other; inputs of the one not in use are not asked
    // for.
    if (ChBoxWindInGermanyValues->isChecked()) {
        require(wind, LblWorkloadWindBuildingHeight, boxChosen(CBoxWorkloadWindBuildingHeight));
        require(wind, LblWorkloadWindZone, boxChosen(CBoxWorkloadWindZone));
        require(wind, LblWorkloadWindRegion, boxChosen(CBoxWorkloadWindRegion));
    } else {
        require(wind, LblWindInternationalP, HasNumber(EditWindP));
        require(wind, LblWindInternationalN, HasNumber(EditWindN));
    }
    // Ticking "unknown values" waives the three dimensions, as conservative assumptions then take
    // their place. The building that is not detached has its own tick box below.
    if (RadioBtWorkloadDetached->isChecked() && !ChBoxWorkloadDetachedUnknownValues->isChecked()) {
        require(wind, LblWorkloadDistanceShadingWall, HasNumber(EditWorkloadDistanceShadingWall));
        require(wind, LblWorkloadHeightShadingWall, HasNumber(EditWorkloadHeightShadingWall));
        require(wind, LblWorkloadHeightAboveGround, HasNumber(EditWorkloadHeightAboveGround));
    }
    if (RadioBtWorkloadNotDetached->isChecked() && !ChBoxWorkloadNotDetachedUnknownValues->isChecked()) {
        require(wind, LblWorkloadBuildingHeight, HasNumber(EditWorkloadBuildingHeight));
        require(wind, LblWorkloadBuildingDepth, HasNumber(EditWorkloadBuildingDepth));
        require(wind, LblWorkloadBuildingArea, boxChosen(CBoxWorkloadBuildingArea));
    }

    require(temperature, LblWorkloadTemperatureDifference, HasNumber(EditWorkloadTemperatureDifference));

    // Two fields share one label here and in the next three lines, so the label is marked and
    // listed once if either value is missing.
    require(live, LblWorkloadHorizontalLineLoad, HasNumber(EditWorkloadQh1k) && HasNumber(EditWorkloadQh2k));
    require(live, LblWorkloadDistanceTopEdge, HasNumber(EditWorkloadA1z) && HasNumber(EditWorkloadA2z));
    require(live, LblWorkloadVerticalLineLoad, HasNumber(EditWorkloadQv1k) && HasNumber(EditWorkloadQv2k));
    require(live, LblWorkloadDistanceCenterLine, HasNumber(EditWorkloadA1y) && HasNumber(EditWorkloadA2y));

    // This order is also the order of the blocks in the message.
    const TSection* sections[] = {&anchor, &wall, &wind, &temperature, &live};
    const bool complete = std::all_of(std::begin(sections), std::end(sections),
                                      [](const TSection* s) { return s->missing.isEmpty(); });
    if (complete) {
        // Reached only with nothing missing, so a failed test leaves the stored case untouched.
        ReadDesignCase();
        return true;
    }
    if (showMessage) {
        QString text = Tr("FormValuesNotSet");
        for (const TSection* s : sections) {
            if (s->missing.isEmpty())
                continue;
            // Two line breaks leave an empty line before each block. Sections without gaps are
            // skipped, so no heading stands alone.
            text += LineBreak + LineBreak + s->title + QStringLiteral(":");
            for (const QString& label : s->missing)
                text += LineBreak + QStringLiteral("- ") + label;
        }
        kio::ui::ShowErrorMessage(this, text);
    }
    return false;
}

// Removes marks without looking at the fields; the next CheckFormComplete sets them again where a
// value is still missing.
void TMainForm::ResetMissingMarks() {
    for (QLabel* label : {LblAnchorSpecialLength,
                          LblAnchorVersion,
                          LblWallHeight,
                          LblWallLength,
                          LblWallWeight,
                          LblWallGap,
                          LblWallMiddleX,
                          LblWallGapE,
                          LblWorkloadWindBuildingHeight,
                          LblWorkloadWindZone,
                          LblWorkloadWindRegion,
                          LblWorkloadDistanceShadingWall,
                          LblWorkloadHeightShadingWall,
                          LblWorkloadHeightAboveGround,
                          LblWorkloadBuildingHeight,
                          LblWorkloadBuildingDepth,
                          LblWorkloadBuildingArea,
                          LblWorkloadTemperatureDifference,
                          LblWorkloadHorizontalLineLoad,
                          LblWorkloadDistanceTopEdge,
                          LblWorkloadVerticalLineLoad,
                          LblWorkloadDistanceCenterLine})
        kio::ui::MarkLabel(label, false);
}

// Turns a member's design values into the current settings and, with asDefaults, into the default
// settings as well. The three state flags are not taken from the member but set here in either
// case.
void TMainForm::PushDesignValuesToSettings(const TKio& kio, bool asDefaults) {
    if (!FSettingsForm)
        return;
    TKIOSettings record = SettingsFromKio(kio);
    // A copy taken before anything is written, so the flags used below are those from before
    // SetDefaultSettings.
    const TKIOSettings current = FSettingsForm->GetSetttings();
    if (asDefaults) {
        // The defaults are handed over locked, even while the administrator is unlocked; the flag
        // is raised again only afterwards, for the current settings.
        record.IsPassword = false;
        record.IsInit = true;
        record.IsExpander = true;
        FSettingsForm->SetDefaultSettings(record);
    } else {
        record.IsPassword = current.IsPassword;
        record.IsInit = current.IsInit;
        record.IsExpander = current.IsExpander;
    }
    // Once unlocked, the administrator state stays until it is given up in the dialog.
    if (current.IsPassword)
        record.IsPassword = true;
    FSettingsForm->SetSettings(record);
}

// Keeps the non-standard size as the tenth and last item exactly while the settings are unlocked.
// The count shows whether it is there, so repeated calls neither add it twice nor remove a
// standard size. Adding standard sizes to the list means changing both limits and
// NonStandardSizeItem.
void TMainForm::UpdateNonStandardSizeItem() {
    if (IsSettingsUnlocked()) {
        if (CBoxAnchorSize->count() < 10)
            CBoxAnchorSize->addItem(Tr("LBoxItemNonStandard"));
    } else if (CBoxAnchorSize->count() > 9) {
        // The choice goes back to automatic before the item disappears; otherwise Qt would move
        // the selection to a remaining item, a standard size nobody chose.
        if (CBoxAnchorSize->currentIndex() == NonStandardSizeItem)
            CBoxAnchorSize->setCurrentIndex(0);
        CBoxAnchorSize->removeItem(NonStandardSizeItem);
    }
}
