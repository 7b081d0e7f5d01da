/*
 * Shows the anchor picked for one member as a coloured line of text and offers the button for the
 * result overview. The owner calls ShowResult after the member, its inputs or its pick change;
 * nothing is kept between calls except the text and style of the widgets. A language switch needs
 * ApplyLanguage and then ShowResult, since only the latter writes the result line.
 */
#include "PanelResult.h"

#include "ClassKio.h"
#include "ClassStandardFncUi.h"
#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioResult.h"
#include "KioStyle.h"
#include "KioTr.h"
#include "PanelKit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kio::ui {

using namespace panel;

TResultPanel::TResultPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelPSMResult"));
    auto* grid = NewInputGrid(this);
    LblResultAnchor = NewLabel(QStringLiteral("LblResultAnchor"), this);
    LblResultAnchor->setProperty("kioHeading", true);
    grid->addWidget(LblResultAnchor, 0, 0, 1, 2);
    PanelResult = new QFrame(this);
    PanelResult->setObjectName(QStringLiteral("PanelResult"));
    PanelResult->setProperty("kioPanelStyle", QStringLiteral("PanelHeadStyleWhite"));
    auto* resultLayout = new QHBoxLayout(PanelResult);
    resultLayout->setContentsMargins(10, 8, 10, 8);
    LblResult = new QLabel(PanelResult);
    LblResult->setObjectName(QStringLiteral("LblResult"));
    LblResult->setWordWrap(true);
    resultLayout->addWidget(LblResult, 1);
    // The button sits beside the frame, not in it, so the frame's colour does not extend to it.
    BtKioResult = NewIconButton(QStringLiteral("BtKioResult"), kio::artwork::kIconResult, 24, this);
    grid->addWidget(PanelResult, 1, 0);
    grid->addWidget(BtKioResult, 1, 1);
    connect(BtKioResult, &QToolButton::clicked, this, &TResultPanel::ResultRequested);
}

QString TResultPanel::Text() const { return LblResult->text(); }

void TResultPanel::ShowResult(const TKio* kio) {
    // A pick that no longer belongs to the current inputs is treated like no pick, so an outdated
    // anchor is not shown in green or red.
    if (!kio || !kio->IsSelectedKIOResultCurrent()) {
        SetPanelStyle(PanelResult, QStringLiteral("PanelHeadStyleWhite"));
        // Current results without a current pick give "LblResultNotKio"; outdated results or no
        // member at all give "LblResultNotCalculated".
        LblResult->setText(
            Tr(kio && kio->AreResultsCurrent() ? "LblResultNotKio" : "LblResultNotCalculated"));
        return;
    }
    const TKIOResult& r = kio->GetSelectedKIOResult();
    // The calculation's pass/fail decision, the same as the result overview's colours.
    SetPanelStyle(PanelResult,
                  IsResultSuitable(r) ? QStringLiteral("PanelStyleGreen") : QStringLiteral("PanelStyleRed"));
    // The letters add up: NORMAL with adjustable modality gives "NJ", ATTIKA without it gives "A".
    // Another version adds no letter of its own.
    QString version;
    if (r.AnchorVersion == TKIOAnchorVersion::NORMAL)
        version = QStringLiteral("N");
    else if (r.AnchorVersion == TKIOAnchorVersion::ATTIKA)
        version = QStringLiteral("A");
    if (r.IsModalityAdjustable)
        version += QStringLiteral("J");
    const QString dash = QStringLiteral(" \u2013 ");
    LblResult->setText(QStringLiteral("KIO-") + version + dash + QString::fromStdString(r.ModelAlias) + dash +
                       TStandardFncUi::FloatToString(r.Length, 0) + dash +
                       TStandardFncUi::FloatToString(r.E_, 0));
}

void TResultPanel::ApplyLanguage() {
    // LblResult is left as it is, because its text depends on the member and not on a key alone.
    LblResultAnchor->setText(DisplayText(Tr("LblResultAnchor")));
    AttachHint(BtKioResult, Tr("TTipKioResult"));
}

} // namespace kio::ui
