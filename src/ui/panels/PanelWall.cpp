/*
 * Provides two input pages, one for the façade panel and one for the slab, that move values
 * between their widgets and a TKio. ShowCase fills the widgets and ReadCase writes them back,
 * leaving the spacing and concrete strengths alone where the widget still shows what is stored.
 * The concrete boxes work by position: an entry's index is also the index into a table of
 * strengths. Length and anchor spacing depend on each other, so ending an edit of either one
 * checks the spacing, and ReadCase limits it again.
 */
#include "PanelWall.h"

#include "ClassKio.h"
#include "ClassStandardFncUi.h"
#include "KioMessages.h"
#include "KioStyle.h"
#include "KioTr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kio::ui {

using namespace panel;

namespace {

// Strength classes of the boxes, N/mm² (f_ck of C30/37 .. C50/60 and C20/25 .. C50/60).
constexpr int PanelClasses[] = {30, 35, 40, 45, 50};
// The order must match the entries added to the slab's concrete box, because the box index picks
// the number: index 1 is C25/30 and stands for 25.
constexpr int SlabClasses[] = {20, 25, 30, 35, 40, 45, 50};

// The anchors' least spacing, mm (the row's limit).
double MinAnchorSpacing() { return KioInput(TKioInput::L_0).Clamp.Min; }

} // namespace

// Looks for the whole-number part of the strength: with the panel's classes 35.9 becomes 35 and
// gives index 1, while 37 is no class and gives -1.
int ConcreteClassIndex(const int* classes, int count, double fck) {
    // NaN and infinity must be sorted out first, since converting them to int is undefined.
    if (!std::isfinite(fck))
        return -1;
    const int value = static_cast<int>(std::trunc(fck));
    const int* it = std::find(classes, classes + count, value);
    return it == classes + count ? -1 : static_cast<int>(it - classes);
}

// --- Façade panel ----------------------------------------------------------------------------------------

TWallPanel::TWallPanel(const TPanelContext& context) : TInputPanel(QStringLiteral("PanelPSMWall"), context) {
    auto* grid = NewInputGrid(this);
    FHeight = &AddField(grid, 0, TKioInput::H_br, QStringLiteral("LblWallHeight"));
    FLength = &AddField(grid, 1, TKioInput::L_br, QStringLiteral("LblWallLength"));
    FThickness = &AddField(grid, 2, TKioInput::F, QStringLiteral("LblWallWeight"));
    FGap = &AddField(grid, 3, TKioInput::L_0, QStringLiteral("LblWallGap"));
    FMiddleX = &AddField(grid, 4, TKioInput::X, QStringLiteral("LblWallMiddleX"));
    FGapE = &AddField(grid, 5, TKioInput::E_, QStringLiteral("LblWallGapE"));
    for (TInputField* f : {FHeight, FThickness, FMiddleX, FGapE})
        Bind(*f);
    // The length has its own end of edit: the row's normal handling first, then the spacing,
    // because a shorter panel may no longer have room for the spacing entered before.
    Bind(*FLength, [this, f = FLength](QLineEdit*) {
        RowEndOfEdit(*f);
        CheckWallGap();
    });
    // The spacing goes through CheckWallGap in place of a handler for its row alone, as its upper
    // limit depends on another field.
    Bind(*FGap, [this](QLineEdit*) { CheckWallGap(); });
    for (TInputField* f : {FHeight, FThickness, FMiddleX, FGapE})
        f->Edit->setProperty("kioPicture", QStringLiteral("geometry"));
    // Length and anchor distance are seen in the plan view.
    for (TInputField* f : {FLength, FGap})
        f->Edit->setProperty("kioPicture", QStringLiteral("plan"));

    auto* note = NewLabel(QStringLiteral("LblWallPrecastConcrete"), this);
    note->setProperty("kioNote", true);
    grid->addWidget(note, 6, 0, 1, 4);
    // Entries in the order of PanelClasses; index 2 is C40/50 and is stored as 40.
    CBoxWallParapetConcreteQuality = NewCombo(QStringLiteral("CBoxWallParapetConcreteQuality"), this);
    for (const char* c : {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"})
        CBoxWallParapetConcreteQuality->addItem(QString::fromLatin1(c));
    CBoxWallParapetConcreteQuality->setMinimumContentsLength(8);
    CBoxWallParapetConcreteQuality->setProperty("kioPicture", QStringLiteral("geometry"));
    grid->addWidget(NewLabel(QStringLiteral("LblWallParapetConcreteQuality"), this), 7, 0);
    grid->addWidget(CBoxWallParapetConcreteQuality, 7, 1, 1, 3);
    RegisterControl(TKioInput::F_ck, -1, CBoxWallParapetConcreteQuality);
    WatchControl(CBoxWallParapetConcreteQuality);
}

// The two anchors stand at least their least spacing apart and keep the core's edge distance to each
// end of the panel (spacing d at most MaxAnchorSpacing(L), mm).
void TWallPanel::CheckWallGap() {
    QLineEdit* gap = FGap->Edit;
    double d = 0;
    // An empty or unreadable spacing is left as typed; CheckComplete is where a missing number
    // gets reported.
    if (!TStandardFncUi::TryStringToFloat(gap->text(), d))
        return;
    // A length that cannot be read counts as 0 and is then measured against the minimum length
    // like a typed one.
    double length = 0;
    if (!TStandardFncUi::TryStringToFloat(FLength->Edit->text(), length))
        length = 0;
    const double minSpacing = MinAnchorSpacing();
    // A length below its own minimum gives no usable upper limit, so in that case only the least
    // spacing is checked.
    const bool lengthValid = length >= KioInput(TKioInput::L_br).Clamp.Min;
    // Were the limits 200 and 1500, an entry of 1800 would be reported and replaced by 1500, one
    // of 150 would be reported and replaced by 200, and 900 would go on to the standard number
    // check.
    if (d >= minSpacing && lengthValid && d > MaxAnchorSpacing(length)) {
        ShowErrorMessage(MessageParent(), Tr("ErrorBorderWallGap"));
        gap->setText(TStandardFncUi::FloatToString(MaxAnchorSpacing(length), 0));
    } else if (d >= minSpacing) {
        TStandardFncUi::OnChangeNumValidation(gap, 0, minSpacing, true);
    } else {
        ShowErrorMessage(MessageParent(), Tr("ErrorWallGap"));
        gap->setText(TStandardFncUi::FloatToString(minSpacing, 0));
    }
}

void TWallPanel::ShowCase(const TKio& kio) {
    // Stays alive until the method returns, so it spans the filling of the fields and of the box.
    const TFilling filling(*this);
    for (TInputField* f : {FHeight, FLength, FThickness, FGap, FMiddleX, FGapE})
        ShowField(*f, kio);
    // A strength outside the classes gives index -1 and an empty box, which ReadCase takes as
    // nothing to write.
    CBoxWallParapetConcreteQuality->setCurrentIndex(
        ConcreteClassIndex(PanelClasses, std::size(PanelClasses), kio.GetF_ck()));
}

void TWallPanel::ReadCase(TKio& kio) const {
    // The length has to be stored before the spacing, whose limit below is worked out from
    // kio.GetL_br().
    for (const TInputField* f : {FHeight, FLength, FThickness})
        ReadField(*f, kio);
    // The anchor distance within the panel: at most its length less both edge distances.
    const QString text = FGap->Edit->text();
    double d = 0;
    // The text is compared with what the stored value would show. An untouched field is skipped,
    // so a value with more digits than the text is not rounded just by being shown and read.
    if (TStandardFncUi::TryStringToFloat(text, d) && text != TStandardFncUi::ValueToText(kio.GetL_0())) {
        // Without a length (NaN) the spacing is raised to the least spacing; with one it is cut to
        // the most that length allows. If that limit were 1500, then 1800 would be stored as 1500.
        const double l_br = kio.GetL_br();
        kio.SetL_0(std::isnan(l_br) ? std::max(MinAnchorSpacing(), d) : std::min(MaxAnchorSpacing(l_br), d));
    }
    for (const TInputField* f : {FMiddleX, FGapE})
        ReadField(*f, kio);
    const int i = CBoxWallParapetConcreteQuality->currentIndex();
    // Written only when another class was chosen: a stored 30.5 shows as C30/37 and stays 30.5 as
    // long as the box is not changed.
    if (i >= 0 && i != ConcreteClassIndex(PanelClasses, std::size(PanelClasses), kio.GetF_ck()))
        kio.SetF_ck(PanelClasses[i]);
}

// Asks for a number in each of the six fields; the concrete box is not part of the check.
void TWallPanel::CheckComplete(TCompleteness& report) const {
    for (const TInputField* f : {FHeight, FLength, FThickness, FGap, FMiddleX, FGapE})
        report.Require(TCompleteness::Wall, f->Label, HasNumber(f->Edit));
}

// Must cover the same labels as CheckComplete, or a mark set there would stay after the field is
// filled.
void TWallPanel::ResetMissingMarks() {
    for (const TInputField* f : {FHeight, FLength, FThickness, FGap, FMiddleX, FGapE})
        MarkLabel(f->Label, false);
}

QList<QWidget*> TWallPanel::FocusChain() const {
    return {FHeight->Edit,
            FLength->Edit,
            FThickness->Edit,
            FGap->Edit,
            FMiddleX->Edit,
            FGapE->Edit,
            CBoxWallParapetConcreteQuality};
}

// --- Slab ------------------------------------------------------------------------------------------------

TCeilingPanel::TCeilingPanel(const TPanelContext& context)
    : TInputPanel(QStringLiteral("PanelPSMCeilingWall"), context) {
    // Lays out the slab's inputs. The texts of the anchoring base entries are missing until
    // ApplyLanguage has run.
    auto* grid = NewInputGrid(this);
    auto* note = NewLabel(QStringLiteral("LblCeilingWallGabReinforcement"), this);
    note->setProperty("kioNote", true);
    BtDetailInfoGabReinforcement = NewInfoButton(QStringLiteral("BtDetailInfoGabReinforcement"), this);
    grid->addWidget(note, 0, 0, 1, 3);
    grid->addWidget(BtDetailInfoGabReinforcement, 0, 3, Qt::AlignTop | Qt::AlignLeft);
    auto* heading = NewLabel(QStringLiteral("LblCeilingWallDescriptionCeilingPlate"), this);
    heading->setProperty("kioHeading", true);
    grid->addWidget(heading, 1, 0, 1, 4);
    CBoxCeilingWallCeilingTileConcreteQuality =
        NewCombo(QStringLiteral("CBoxCeilingWallCeilingTileConcreteQuality"), this);
    for (const char* c : {"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"})
        CBoxCeilingWallCeilingTileConcreteQuality->addItem(QString::fromLatin1(c));
    CBoxCeilingWallCeilingTileConcreteQuality->setMinimumContentsLength(8);
    grid->addWidget(NewLabel(QStringLiteral("LblCeilingWallCeilingTileConcreteQuality"), this), 2, 0);
    grid->addWidget(CBoxCeilingWallCeilingTileConcreteQuality, 2, 1, 1, 3);
    CBoxCeilingWallAnchoringBase = NewCombo(QStringLiteral("CBoxCeilingWallAnchoringBase"), this);
    // Two empty entries hold the places: index 0 is cracked concrete, index 1 non-cracked.
    // ShowCase, ReadCase and ApplyLanguage rely on this order.
    CBoxCeilingWallAnchoringBase->addItem(QString());
    CBoxCeilingWallAnchoringBase->addItem(QString());
    grid->addWidget(NewLabel(QStringLiteral("LblCeilingWallAnchoringBase"), this), 3, 0);
    grid->addWidget(CBoxCeilingWallAnchoringBase, 3, 1, 1, 3);
    FThickness = &AddField(grid, 4, TKioInput::H_1, QStringLiteral("LblCeilingWallConcreteThickness"));
    Bind(*FThickness);
    RegisterControl(TKioInput::F_ck_CeilingTile, -1, CBoxCeilingWallCeilingTileConcreteQuality);
    for (QWidget* w : std::initializer_list<QWidget*>{CBoxCeilingWallCeilingTileConcreteQuality,
                                                      CBoxCeilingWallAnchoringBase, FThickness->Edit}) {
        w->setProperty("kioPicture", QStringLiteral("geometry"));
        WatchControl(w);
    }
    connect(BtDetailInfoGabReinforcement, &QToolButton::clicked, this, &TCeilingPanel::DetailRequested);
}

void TCeilingPanel::ShowCase(const TKio& kio) {
    const TFilling filling(*this);
    CBoxCeilingWallCeilingTileConcreteQuality->setCurrentIndex(
        ConcreteClassIndex(SlabClasses, std::size(SlabClasses), kio.GetF_ck_CeilingTile()));
    CBoxCeilingWallAnchoringBase->setCurrentIndex(kio.GetAnchoringBaseCrackedConcrete() ? 0 : 1);
    ShowField(*FThickness, kio);
}

void TCeilingPanel::ReadCase(TKio& kio) const {
    const int i = CBoxCeilingWallCeilingTileConcreteQuality->currentIndex();
    // As with the façade panel, a strength that is no class survives until the user picks one.
    if (i >= 0 && i != ConcreteClassIndex(SlabClasses, std::size(SlabClasses), kio.GetF_ck_CeilingTile()))
        kio.SetF_ck_CeilingTile(SlabClasses[i]);
    // Written on each read. Anything but index 0 counts as non-cracked, including an empty box,
    // but ShowCase sets 0 or 1.
    kio.SetAnchoringBaseCrackedConcrete(CBoxCeilingWallAnchoringBase->currentIndex() == 0);
    ReadField(*FThickness, kio);
}

void TCeilingPanel::ApplyLanguage() {
    // The base class goes first for the texts it manages; the entries of the box are then set here
    // by position, which keeps the chosen index.
    TInputPanel::ApplyLanguage();
    CBoxCeilingWallAnchoringBase->setItemText(0, Tr("LBoxItemAnchoringBaseCrackedConcrete"));
    CBoxCeilingWallAnchoringBase->setItemText(1, Tr("LBoxItemAnchoringBaseNonCrackedConcrete"));
}

QList<QWidget*> TCeilingPanel::FocusChain() const {
    return {BtDetailInfoGabReinforcement, CBoxCeilingWallCeilingTileConcreteQuality,
            CBoxCeilingWallAnchoringBase, FThickness->Edit};
}

} // namespace kio::ui
