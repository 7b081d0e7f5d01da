/*
 * Builds two independent pairs of radio buttons, one for the fastener and one for the steel, and
 * exchanges each pair with the case as a single boolean. The constructor creates the buttons
 * through NewRadioButton, links them pair by pair and places them in the grid. ShowCase checks the
 * button that matches each flag, and ReadCase asks the first button of each pair, so both depend
 * on exactly one button per pair being checked. Clicks on the two info buttons leave the panel as
 * signals.
 */
#include "PanelFixtures.h"

#include "ClassKio.h"
#include "ClassKioRadioButton.h"
#include "KioTr.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace kio::ui {

using namespace panel;

// The text is set at once in the current language, and its key is kept in kioTextKey, the same
// property in which NewLabel stores its key.
TKioRadioButton* NewRadioButton(QWidget* owner, const char* name, const char* key, int width, int height,
                                QPoint position, bool checked) {
    auto* button = new TKioRadioButton(owner, checked);
    button->setObjectName(QString::fromLatin1(name));
    TKioRadioButton::SetRadioButtonData(button, owner, Tr(key), width, height, position);
    button->setProperty("kioTextKey", QString::fromLatin1(key));
    return button;
}

TFixturesPanel::TFixturesPanel(const TPanelContext& context)
    : TInputPanel(QStringLiteral("PanelPSMFixtures"), context) {
    auto* grid = NewInputGrid(this);
    grid->setColumnStretch(0, 1);
    auto* note = NewLabel(QStringLiteral("LblFixturesAssessmentFastenerSeparately"), this);
    note->setProperty("kioNote", true);
    grid->addWidget(note, 0, 0, 1, 2);
    BtDetailInfoSpecialScrew = NewInfoButton(QStringLiteral("BtDetailInfoSpecialScrew"), this);
    BtDetailInfoDowel = NewInfoButton(QStringLiteral("BtDetailInfoDowel"), this);
    grid->addWidget(BtDetailInfoSpecialScrew, 1, 1);
    grid->addWidget(BtDetailInfoDowel, 2, 1);
    auto* material = NewLabel(QStringLiteral("LblFixturesMaterial"), this);
    material->setProperty("kioHeading", true);
    grid->addWidget(material, 3, 0, 1, 2);

    RadioBtFixturesSpecialScrew = NewRadioButton(
        this, "RadioBtFixturesSpecialScrew", "RadioBtFixturesSpecialScrew", 300, 19, QPoint(15, 48), true);
    RadioBtFixturesDowel =
        NewRadioButton(this, "RadioBtFixturesDowel", "RadioBtFixturesDowel", 300, 19, QPoint(15, 75), false);
    RadioBtFixturesStainlessSteel =
        NewRadioButton(this, "RadioBtFixturesStainlessSteel", "RadioBtFixturesStainlessSteel", 345, 19,
                       QPoint(15, 130), true);
    RadioBtFixturesGalvanizedSteel =
        NewRadioButton(this, "RadioBtFixturesGalvanizedSteel", "RadioBtFixturesGalvanizedSteel", 345, 19,
                       QPoint(15, 156), false);
    // The four buttons share one owner but form two groups, so a change of the fastener must not
    // uncheck the steel.
    RadioBtFixturesSpecialScrew->AddGroupMember(RadioBtFixturesDowel);
    RadioBtFixturesStainlessSteel->AddGroupMember(RadioBtFixturesGalvanizedSteel);
    grid->addWidget(RadioBtFixturesSpecialScrew, 1, 0);
    grid->addWidget(RadioBtFixturesDowel, 2, 0);
    grid->addWidget(RadioBtFixturesStainlessSteel, 4, 0, 1, 2);
    grid->addWidget(RadioBtFixturesGalvanizedSteel, 5, 0, 1, 2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RadioBtFixturesSpecialScrew, RadioBtFixturesDowel,
                                         RadioBtFixturesStainlessSteel, RadioBtFixturesGalvanizedSteel})
        WatchControl(w);
    connect(BtDetailInfoSpecialScrew, &QToolButton::clicked, this,
            &TFixturesPanel::SpecialScrewDetailRequested);
    connect(BtDetailInfoDowel, &QToolButton::clicked, this, &TFixturesPanel::DowelDetailRequested);
}

void TFixturesPanel::ShowCase(const TKio& kio) {
    // The guard lives until the function ends and so covers both setChecked calls, which come from
    // the case and not from the user.
    const TFilling filling(*this);
    (kio.GetFixturesSpecialScrews() ? RadioBtFixturesSpecialScrew : RadioBtFixturesDowel)->setChecked(true);
    (kio.GetFixturesStainlessSteel() ? RadioBtFixturesStainlessSteel : RadioBtFixturesGalvanizedSteel)
        ->setChecked(true);
}

// The second button of a pair is stored as false: dowel with stainless steel gives false and true,
// and ShowCase turns these back into the same two buttons.
void TFixturesPanel::ReadCase(TKio& kio) const {
    kio.SetFixturesSpecialScrews(RadioBtFixturesSpecialScrew->isChecked());
    kio.SetFixturesStainlessSteel(RadioBtFixturesStainlessSteel->isChecked());
}

// Focus visits both fastener buttons before their info buttons, although in the grid each info
// button stands beside its choice.
QList<QWidget*> TFixturesPanel::FocusChain() const {
    return {RadioBtFixturesSpecialScrew, RadioBtFixturesDowel,          BtDetailInfoSpecialScrew,
            BtDetailInfoDowel,           RadioBtFixturesStainlessSteel, RadioBtFixturesGalvanizedSteel};
}

} // namespace kio::ui
