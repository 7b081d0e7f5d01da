/*
 * Fills the temperature page and the line-load page and joins them with two wind pages in one tab
 * control. TWorkloadPanel passes most calls on to its pages in the order of Pages(), so a case
 * travels through them both when shown and when read. Two check boxes, one on each wind page,
 * select which wind page is visible; checking one clears the other. The box on the direct page
 * also decides which wind inputs must be complete and how the case records the kind of wind.
 */
#include "PanelLoads.h"

#include "ClassKio.h"
#include "ClassKioCheckBox.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioExpander.h"
#include "KioStyle.h"
#include "KioSvgPicture.h"
#include "KioTr.h"
#include "PanelWind.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kio::ui {

using namespace panel;

namespace {

TKioSvgPicture* NewInfoPicture(const char* name, QWidget* parent) {
    auto* picture = new TKioSvgPicture(QString::fromLatin1(kio::artwork::kIconDetailInfo), parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFixedSize(18, 18);
    return picture;
}

} // namespace

// --- Temperature
// --------------------------------------------------------------------------------------------

TTemperaturePage::TTemperaturePage(const TPanelContext& context)
    : TInputPanel(QStringLiteral("TabItemWorkloadTemperature"), context) {
    auto* t = NewInputGrid(this);
    auto* note = NewLabel(QStringLiteral("LblWorkloadMaxTemperatureDifference"), this);
    note->setProperty("kioNote", true);
    t->addWidget(note, 0, 0, 1, 5);
    FDelta_T = &AddField(t, 1, TKioInput::Delta_T, QStringLiteral("LblWorkloadTemperatureDifference"));
    Bind(*FDelta_T);
    FDelta_T->Edit->setProperty("kioPicture", QStringLiteral("loads"));
    ImgCDetailInfoTemperature = NewInfoPicture("ImgCDetailInfoTemperature", this);
    t->addWidget(ImgCDetailInfoTemperature, 1, 4);
    // The empty row below the field takes the spare height and keeps the input at the top.
    t->setRowStretch(2, 1);
}

void TTemperaturePage::ShowCase(const TKio& kio) { ShowField(*FDelta_T, kio); }

void TTemperaturePage::ReadCase(TKio& kio) const { ReadField(*FDelta_T, kio); }

void TTemperaturePage::CheckComplete(TCompleteness& report) const {
    report.Require(TCompleteness::Temperature, FDelta_T->Label, HasNumber(FDelta_T->Edit));
}

void TTemperaturePage::ResetMissingMarks() { MarkLabel(FDelta_T->Label, false); }

// The constructor sets no hint on the picture, so it gets its first one here, and a new one with
// each change of language.
void TTemperaturePage::ApplyLanguage() {
    TInputPanel::ApplyLanguage();
    AttachHint(ImgCDetailInfoTemperature, Tr("ImgCDetailInfoTemperature"));
}

QList<QWidget*> TTemperaturePage::FocusChain() const { return {FDelta_T->Edit, ImgCDetailInfoTemperature}; }

// --- Live loads
// ---------------------------------------------------------------------------------------------

TLiveLoadPage::TLiveLoadPage(const TPanelContext& context)
    : TInputPanel(QStringLiteral("TabItemWorkloadLiveLoad"), context) {
    auto* l = NewInputGrid(this);
    LblWorkloadDescriptionLiveLoad = NewLabel(QStringLiteral("LblWorkloadDescriptionLiveLoad"), this);
    LblWorkloadDescriptionLiveLoad->setProperty("kioNote", true);
    // An invalid QVariant removes the key that NewLabel has just stored.
    LblWorkloadDescriptionLiveLoad->setProperty("kioTextKey", QVariant()); // two texts, see ApplyLanguage
    l->addWidget(LblWorkloadDescriptionLiveLoad, 0, 0, 1, 5);
    // Each pair under a heading: the loads, then their distances, each for line load 1 and 2.
    struct TPair {
        const char* label;
        TKioInput first, second;
        const char* info;
    };
    // The order of this table fixes the layout of FLoads: pair k fills the entries 2k and 2k + 1,
    // on which CheckComplete and ResetMissingMarks rely.
    const TPair pairs[] = {
        {"LblWorkloadHorizontalLineLoad", TKioInput::H_1k, TKioInput::H_2k, "ImgCDetailInfoQhik"},
        {"LblWorkloadDistanceTopEdge", TKioInput::A_1z, TKioInput::A_2z, nullptr},
        {"LblWorkloadVerticalLineLoad", TKioInput::V_1k, TKioInput::V_2k, "ImgCDetailInfoQvik"},
        {"LblWorkloadDistanceCenterLine", TKioInput::A_1y, TKioInput::A_2y, nullptr},
    };
    int row = 1;
    int n = 0;
    for (const TPair& p : pairs) {
        auto* heading = NewLabel(QString::fromLatin1(p.label), this);
        heading->setProperty("kioHeading", true);
        l->addWidget(heading, row, 0, 1, 4);
        if (p.info) {
            // Two pairs have a picture, and the first input tells them apart. A further pair with
            // a picture would need its own member, or it would replace ImgCDetailInfoQvik.
            TKioSvgPicture* picture = NewInfoPicture(p.info, this);
            (p.first == TKioInput::H_1k ? ImgCDetailInfoQhik : ImgCDetailInfoQvik) = picture;
            l->addWidget(picture, row, 4);
        }
        ++row;
        // Both fields of a pair are given the same heading as their label.
        for (const TKioInput input : {p.first, p.second}) {
            TInputField& f = AddField(l, row++, input, {}, nullptr, heading);
            Bind(f);
            f.Edit->setProperty("kioPicture", QStringLiteral("loads"));
            FLoads[n++] = &f;
        }
    }
    // Each pair uses three rows, a heading and two fields, so after four pairs row has gone from 1
    // to 13, the empty row that takes the spare height.
    l->setRowStretch(row, 1);
}

void TLiveLoadPage::ShowCase(const TKio& kio) {
    for (const TInputField* f : FLoads)
        ShowField(*f, kio);
}

void TLiveLoadPage::ReadCase(TKio& kio) const {
    for (const TInputField* f : FLoads)
        ReadField(*f, kio);
}

// Tests pair by pair, as two inputs share one label: i = 2 looks at A_1z and A_2z, and one empty
// edit is enough to report the heading. A separate Require for each field would let a filled
// second field clear the mark set by an empty first one.
void TLiveLoadPage::CheckComplete(TCompleteness& report) const {
    for (int i = 0; i < 8; i += 2)
        report.Require(TCompleteness::LiveLoads, FLoads[i]->Label,
                       HasNumber(FLoads[i]->Edit) && HasNumber(FLoads[i + 1]->Edit));
}

void TLiveLoadPage::ResetMissingMarks() {
    for (int i = 0; i < 8; i += 2)
        MarkLabel(FLoads[i]->Label, false);
}

void TLiveLoadPage::ApplyLanguage() {
    TInputPanel::ApplyLanguage();
    LblWorkloadDescriptionLiveLoad->setText(Tr("LblWorkloadDescriptionLiveLoad") + QStringLiteral(" ") +
                                            Tr("LblWorkloadDescriptionLiveLoad2"));
    AttachHint(ImgCDetailInfoQhik, Tr("ImgCDetailInfoQhik"));
    AttachHint(ImgCDetailInfoQvik, Tr("ImgCDetailInfoQvik"));
}

QList<QWidget*> TLiveLoadPage::FocusChain() const {
    QList<QWidget*> chain;
    for (const TInputField* f : FLoads)
        chain << f->Edit;
    // The pictures follow after all eight edits, so that moving through the numbers is not
    // interrupted.
    chain << ImgCDetailInfoQhik << ImgCDetailInfoQvik;
    return chain;
}

// --- The tab control
// ----------------------------------------------------------------------------------------

TWorkloadPanel::TWorkloadPanel(const TPanelContext& context)
    : TInputPanel(QStringLiteral("PanelPSMWorkload"), context) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    TabControlPSMWorkload = new TFitTabWidget(this);
    TabControlPSMWorkload->setObjectName(QStringLiteral("TabControlPSMWorkload"));
    outer->addWidget(TabControlPSMWorkload);
    FGuided = new TGuidedWindPage(context);
    FDirect = new TDirectWindPage(context);
    FTemperature = new TTemperaturePage(context);
    FLiveLoad = new TLiveLoadPage(context);
    // The pages become tabs in the order of Pages(), which needs all four members set. addTab
    // makes the tab control their owner. Captions stay empty until ApplyLanguage.
    for (TInputPanel* page : Pages()) {
        TabControlPSMWorkload->addTab(page, QString());
        connect(page, &TInputPanel::ValueChanged, this, &TInputPanel::ValueChanged);
    }
    // toggled comes for checking and for unchecking alike. Checking this box runs the handler,
    // which unchecks the box on the direct page; that box's handler returns at once, and Changed()
    // is called for both boxes.
    connect(FGuided->InternationalBox(), &QCheckBox::toggled, this, [this] {
        OnChangeWindInternational();
        Changed();
    });
    connect(FDirect->GermanyBox(), &QCheckBox::toggled, this, [this] {
        OnChangeWindInGermany();
        Changed();
    });
    // The direct-input box is checked: the guided page is hidden.
    OnChangeWindInternational();
}

// This order serves for the tabs, for showing and reading a case and for the search in ControlOf.
// The direct page is read after the guided one, so where both write the same value, the direct
// page has the last word.
QList<TInputPanel*> TWorkloadPanel::Pages() const { return {FGuided, FDirect, FTemperature, FLiveLoad}; }

// Acts only when the box is checked. The early return ends the mutual calls of the two handlers,
// and it means that unchecking a box does not by itself change the page.
void TWorkloadPanel::OnChangeWindInternational() {
    if (!FGuided->InternationalBox()->isChecked())
        return;
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(FGuided), false);
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(FDirect), true);
    // Hiding the guided page may have moved the tab control to some other tab, so the direct page
    // is selected explicitly.
    TabControlPSMWorkload->setCurrentWidget(FDirect);
    FDirect->GermanyBox()->setChecked(false);
}

void TWorkloadPanel::OnChangeWindInGermany() {
    if (!FDirect->GermanyBox()->isChecked())
        return;
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(FGuided), true);
    // The guided page becomes current before the direct one is hidden, because QTabWidget jumps to
    // another tab when its current one disappears.
    TabControlPSMWorkload->setCurrentWidget(FGuided);
    TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(FDirect), false);
    FGuided->InternationalBox()->setChecked(false);
}

void TWorkloadPanel::ShowCase(const TKio& kio) {
    // The guard must outlive the page loop and the box change below, since the box handlers call
    // Changed() on this panel. A box that is already checked emits nothing, so showing a case with
    // the same kind of wind does not switch the tabs.
    const TFilling filling(*this);
    for (TInputPanel* page : Pages())
        page->ShowCase(kio);
    // Wind given as area loads on the direct page; wind derived from the pressure on the guided page, so
    // that a stored case is shown as it is and read back unchanged. New members give the wind directly.
    if (kio.GetW_International())
        FGuided->InternationalBox()->setChecked(true);
    else
        FDirect->GermanyBox()->setChecked(true);
}

// The kind of wind is written after all pages, so nothing a page stores can override it. With the
// box on the direct page checked it becomes false, which ShowCase turns back into the guided page.
void TWorkloadPanel::ReadCase(TKio& kio) const {
    for (const TInputPanel* page : Pages())
        page->ReadCase(kio);
    // The guided-wind switch decides how the wind is given.
    kio.SetW_International(!FDirect->GermanyBox()->isChecked());
}

// The pressure is tested for guided wind and the direct page for direct wind. The guided page's
// own test runs in both cases, even while that page is hidden.
void TWorkloadPanel::CheckComplete(TCompleteness& report) const {
    if (FDirect->GermanyBox()->isChecked())
        FGuided->CheckPressureComplete(report);
    else
        FDirect->CheckComplete(report);
    FGuided->CheckComplete(report);
    FTemperature->CheckComplete(report);
    FLiveLoad->CheckComplete(report);
}

void TWorkloadPanel::ResetMissingMarks() {
    for (TInputPanel* page : Pages())
        page->ResetMissingMarks();
}

void TWorkloadPanel::ApplyLanguage() {
    for (TInputPanel* page : Pages())
        page->ApplyLanguage();
    // Both wind pages carry the same caption; as one of them is hidden, the user sees a single
    // wind tab whose content changes.
    const QString windCaption = Tr("TabItemWorkloadWind");
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(FGuided), windCaption);
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(FDirect), windCaption);
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(FTemperature),
                                      Tr("TabItemWorkloadTemperature"));
    TabControlPSMWorkload->setTabText(TabControlPSMWorkload->indexOf(FLiveLoad),
                                      Tr("TabItemWorkloadLiveLoad"));
}

// The controls of both wind pages are listed whichever is visible, so the chain needs no
// rebuilding after a switch; Qt passes over hidden widgets when tabbing.
QList<QWidget*> TWorkloadPanel::FocusChain() const {
    QList<QWidget*> chain{FGuided};
    chain << FDirect->FocusChain() << FGuided->FocusChain() << FTemperature << FTemperature->FocusChain()
          << FLiveLoad << FLiveLoad->FocusChain();
    return chain;
}

// Each page receives the complete list, including problems of inputs on other pages.
void TWorkloadPanel::ShowProblems(const std::vector<TKioProblem>& problems) {
    for (TInputPanel* page : Pages())
        page->ShowProblems(problems);
}

// The first page that knows the input wins, and null means that none does. Visibility is not
// considered, so the control may lie on the hidden wind page or on a tab that is not current.
QWidget* TWorkloadPanel::ControlOf(TKioInput input, int element) const {
    for (const TInputPanel* page : Pages())
        if (QWidget* w = page->ControlOf(input, element))
            return w;
    return nullptr;
}

} // namespace kio::ui
