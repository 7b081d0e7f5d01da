/*
 * Explains one of three inputs in a modal dialog that is built once with all its pictures and
 * labels, which start hidden. A public ShowDetailInfo method passes its TDetail value to
 * ShowDetail(), which lets PrepareDetail() hide everything, fill in the texts and show only the
 * widgets of that topic, then centres the dialog and runs it. Visibility is the state that carries
 * over between openings, so each preparation has to begin with HideAllDetails().
 */
#include "DetailInformationKio.h"

#include "KioArtwork.h"
#include "KioCallout.h"
#include "KioSvgPicture.h"
#include "KioTr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kio::ui::Tr;

} // namespace

TDetailInformationKioForm::TDetailInformationKioForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DetailInformationKioForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The pictures get the dialog as parent, which deletes them, and an expanding size policy, so
    // that they take up the room gained when the dialog is enlarged.
    auto newPicture = [this](const char* name, const char* resource) {
        auto* p = new TKioSvgPicture(QString::fromLatin1(resource), this);
        p->setObjectName(QString::fromLatin1(name));
        p->setMinimumSize(380, 240);
        p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return p;
    };
    ImgGapReinforcement = newPicture("ImgGapReinforcement", kio::artwork::kGapReinforcement);
    ImgSpecialScrew = newPicture("ImgSpecialScrew", kio::artwork::kSpecialScrew);
    ImgDowel = newPicture("ImgDowel", kio::artwork::kDowel);
    LblTopic = new QLabel(this);
    LblTopic->setObjectName(QStringLiteral("LblTopic"));
    QFont topic = LblTopic->font();
    topic.setPointSizeF(14);
    topic.setBold(true);
    LblTopic->setFont(topic);
    LblDescription = new QLabel(this);
    LblDescription->setObjectName(QStringLiteral("LblDescription"));
    LblDescription->setWordWrap(true);
    QFont description = LblDescription->font();
    description.setPointSizeF(10.5);
    LblDescription->setFont(description);
    LblImgDescription = new QLabel(this);
    LblImgDescription->setObjectName(QStringLiteral("LblImgDescription"));
    LblImgDescription->setAlignment(Qt::AlignHCenter);
    LblImgDescription->setWordWrap(true);
    QFont caption = LblImgDescription->font();
    caption.setPointSizeF(11);
    caption.setItalic(true);
    LblImgDescription->setFont(caption);
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    connect(BtOK, &QPushButton::clicked, this, &TDetailInformationKioForm::OnClickOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(LblTopic);
    layout->addWidget(LblDescription);
    // The three pictures share one place.
    auto* pictures = new QGridLayout;
    // All three go into cell (0, 0). This works because at most one is visible at a time and a
    // hidden widget takes no room in the layout; two visible ones would lie on top of each other.
    pictures->addWidget(ImgGapReinforcement, 0, 0);
    pictures->addWidget(ImgSpecialScrew, 0, 0);
    pictures->addWidget(ImgDowel, 0, 0);
    layout->addLayout(pictures, 1);
    layout->addWidget(LblImgDescription);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    layout->addLayout(buttons);
    resize(520, 480);
    // Has to come after all six widgets exist, since it uses each pointer. A widget hidden
    // explicitly stays hidden when the dialog itself is shown.
    HideAllDetails();
}

void TDetailInformationKioForm::HideAllDetails() {
    // The list type is spelled out because picture and label pointers have no common type that the
    // compiler could deduce. A new detail widget belongs in this list, or it would remain visible
    // from one topic to the next.
    for (QWidget* w : std::initializer_list<QWidget*>{ImgGapReinforcement, ImgSpecialScrew, ImgDowel,
                                                      LblTopic, LblDescription, LblImgDescription})
        w->hide();
}

void TDetailInformationKioForm::PrepareDetail(TDetail detail) {
    HideAllDetails();
    BtOK->setText(Tr("BtOK"));
    const char* topic = nullptr;
    const char* description = nullptr;
    const char* caption = nullptr;
    TKioSvgPicture* picture = nullptr;
    // Each value of TDetail needs a case that sets topic, description and picture, because these
    // are used below without a null check. Only caption may stay null, as for GapReinforcement.
    switch (detail) {
    case TDetail::GapReinforcement:
        topic = "LblTopicGabReinforcement";
        description = "LblDescriptionGabReinforcement";
        picture = ImgGapReinforcement;
        break;
    case TDetail::SpecialScrew:
        topic = "LblTopicSpecialScrew";
        description = "LblDescriptionSpecialScrew";
        caption = "LblImgDescriptionSpecialScrew";
        picture = ImgSpecialScrew;
        break;
    case TDetail::Dowel:
        topic = "LblTopicDowel";
        description = "LblDescriptionDowel";
        caption = "LblImgDescriptionDowel";
        picture = ImgDowel;
        break;
    }
    setWindowTitle(Tr("DetailInformationKioForm") + QStringLiteral(" ") + Tr(topic));
    LblTopic->setText(Tr(topic));
    LblDescription->setText(kio::ui::DisplayText(Tr(description)));
    LblTopic->show();
    LblDescription->show();
    // Without a caption the label stays hidden from the call above, so the text of an earlier
    // topic that it may still hold is not seen.
    if (caption) {
        LblImgDescription->setText(Tr(caption));
        LblImgDescription->show();
    }
    picture->show();
}

void TDetailInformationKioForm::ShowDetail(TDetail detail) {
    PrepareDetail(detail);
    // Subtracting the dialog's own centre turns the centre of the parent's window into a top-left
    // corner: at 520 by 480 the own centre is (259, 239), so a window centred at (900, 600) gives
    // (641, 361). Without a parent the position is left to Qt.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    exec();
}

void TDetailInformationKioForm::ShowDetailInfoGapReinforcement() { ShowDetail(TDetail::GapReinforcement); }
void TDetailInformationKioForm::ShowDetailInfoSpecialScrew() { ShowDetail(TDetail::SpecialScrew); }
void TDetailInformationKioForm::ShowDetailInfoDowel() { ShowDetail(TDetail::Dowel); }
