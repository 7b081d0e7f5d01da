/*
 * Builds a modal dialog around one scalable map picture and an OK button. The constructor creates
 * the widgets once, and ShowDetailInfoWindZone() then refreshes picture and texts through
 * PrepareWindZone() before each run, so a language change between two openings takes effect.
 */
#include "DetailInformationImage.h"

#include "KioArtwork.h"
#include "KioSvgPicture.h"
#include "KioTr.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kio::ui::Tr;

} // namespace

TDetailInformationImageForm::TDetailInformationImageForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DetailInformationImageForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The map passed here is only a start value; PrepareWindZone() replaces it, and it also gives
    // the button its first text.
    ImgWindZone = new TKioSvgPicture(QString::fromLatin1(kio::artwork::windZoneMap(true)), this);
    ImgWindZone->setObjectName(QStringLiteral("ImgWindZone"));
    ImgWindZone->setMinimumSize(440, 520);
    ImgWindZone->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    connect(BtOK, &QPushButton::clicked, this, &TDetailInformationImageForm::OnClickOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->addWidget(ImgWindZone, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    layout->addLayout(buttons);
}

void TDetailInformationImageForm::PrepareWindZone() {
    ImgWindZone->hide();
    // The argument is true only when the text for LShortCut is exactly "DE"; each other language
    // gets the second variant of the map.
    ImgWindZone->SetPicture(
        QString::fromLatin1(kio::artwork::windZoneMap(Tr("LShortCut") == QLatin1String("DE"))));
    ImgWindZone->show();
    BtOK->setText(Tr("BtOK"));
    setWindowTitle(Tr("DetailInformationImageFormWindZone"));
}

void TDetailInformationImageForm::ShowDetailInfoWindZone() {
    PrepareWindZone();
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    exec();
}
