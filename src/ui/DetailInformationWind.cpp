/*
 * Lays translated text labels over a table picture that scales with the dialog. The labels are
 * children of the picture and stand in no layout, so PlaceLabels() converts their cells from
 * picture units to widget pixels and FitFont() then picks a font size for each. This has to be
 * repeated whenever the text or the size changes, which is why TranslationToFormObjects(),
 * resizeEvent() and showEvent() all end with it.
 */
#include "DetailInformationWind.h"

#include "KioArtwork.h"
#include "KioSvgPicture.h"
#include "KioTr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kio::ui::Tr;

bool IsGerman() { return Tr("LShortCut") == QLatin1String("DE"); }

// The largest font (up to `maxPoints`) with which the text fits the box, wrapped at word boundaries.
void FitFont(QLabel* label, double maxPoints) {
    QFont font = label->font();
    // The box is read from the label's present geometry, so the label must have its final size and
    // text before this function is called. The margin keeps the text off the edges.
    const QRect box = label->contentsRect().adjusted(2, 1, -2, -1);
    // Goes down in half points and stops at the first size that fits: from 11 it tries 11, 10.5,
    // 10 and so on to 6. If none of them fits, 6 remains.
    for (double points = maxPoints; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        const QRect needed =
            QFontMetrics(font).boundingRect(box, Qt::TextWordWrap | label->alignment(), label->text());
        // The width is checked as well as the height because a single word longer than the box
        // cannot be wrapped and makes the needed rectangle wider.
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    label->setFont(font);
}

} // namespace

TDetailInformationWindForm::TDetailInformationWindForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DetailInformationWindForm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    ImgWindPressureTable =
        new TKioSvgPicture(QString::fromLatin1(kio::artwork::windPressureTable(true)), this);
    ImgWindPressureTable->setObjectName(QStringLiteral("ImgWindPressureTable"));
    ImgWindPressureTable->setMinimumSize(780, 336);
    ImgWindPressureTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto newLabel = [this](const QString& name) {
        // With the picture as parent, label coordinates count from the picture widget's corner, as
        // PlaceLabels() expects.
        auto* l = new QLabel(ImgWindPressureTable);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    LblWindZone = newLabel(QStringLiteral("LblWindZone"));
    LblWindZone->setAlignment(Qt::AlignCenter);
    LblWindPressureAndHeight = newLabel(QStringLiteral("LblWindPressureAndHeight"));
    LblWindPressureAndHeight->setAlignment(Qt::AlignCenter);
    // Object names must tell the eight cells apart, hence the numbered ones; the texts come from
    // the separate key list in TranslationToFormObjects(). Both lists follow the order of the
    // cells from top to bottom.
    const char* regionNames[] = {"LblRegionInland",
                                 "LblRegionInland2",
                                 "LblRegionCoastAndIslandBalticSea",
                                 "LblRegionInland3",
                                 "LblRegionCoastAndIslandBalticSea2",
                                 "LblRegionInland4",
                                 "LblRegionCoastAndIslandBalticSeaAndCoastNorthSea",
                                 "LblRegionIslandNorthSea"};
    for (int i = 0; i < 8; ++i) {
        FRegionLabels[i] = newLabel(QString::fromLatin1(regionNames[i]));
        FRegionLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLabel* l : {LblWindZone, LblWindPressureAndHeight}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    connect(BtOK, &QPushButton::clicked, this, &TDetailInformationWindForm::OnClickOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->addWidget(ImgWindPressureTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOK);
    layout->addLayout(buttons);
    // Comes last because it sets the text of every label and of the button and places the labels,
    // so all of them must exist.
    TranslationToFormObjects();
}

void TDetailInformationWindForm::TranslationToFormObjects() {
    setWindowTitle(Tr("DetailInformationWindForm"));
    ImgWindPressureTable->SetPicture(QString::fromLatin1(kio::artwork::windPressureTable(IsGerman())));
    LblWindZone->setText(Tr("LblWindZone"));
    LblWindPressureAndHeight->setText(Tr("LblWindPressureAndHeight"));
    // Cells with the same region share a key: four distinct texts fill the eight cells, with
    // LblRegionInland at indexes 0, 1, 3 and 5. The order must match FRegionLabels and
    // kWindTableRegionCells.
    const char* keys[] = {"LblRegionInland",
                          "LblRegionInland",
                          "LblRegionCoastAndIslandBalticSea",
                          "LblRegionInland",
                          "LblRegionCoastAndIslandBalticSea",
                          "LblRegionInland",
                          "LblRegionCoastAndIslandBalticSeaAndCoastNorthSea",
                          "LblRegionIslandNorthSea"};
    for (int i = 0; i < 8; ++i)
        FRegionLabels[i]->setText(Tr(keys[i]));
    BtOK->setText(Tr("BtOK"));
    PlaceLabels();
}

void TDetailInformationWindForm::PlaceLabels() {
    using namespace kio::artwork;
    // The offset and the two scale factors map picture units to pixels. If the picture is shown at
    // twice its nominal size, a cell with x 100 and width 50 starts 200 pixels right of
    // shown.left() and is 100 wide, or 92 after the inset of 4 on each side.
    const QRectF shown = ImgWindPressureTable->PictureRect();
    const double sx = shown.width() / kWindPressureTableSize.width;
    const double sy = shown.height() / kWindPressureTableSize.height;
    auto place = [&](QLabel* label, const PictureRect& r, double maxPoints) {
        label->setGeometry(
            QRectF(shown.left() + r.x * sx, shown.top() + r.y * sy, r.width * sx, r.height * sy)
                .toAlignedRect()
                .adjusted(4, 1, -4, -1));
        // The upper limit grows with the picture, using the smaller factor: a limit of 10 becomes
        // 20 at double size. The call has to follow setGeometry(), since FitFont() measures the
        // label.
        FitFont(label, maxPoints * std::min(sx, sy));
    };
    place(LblWindZone, kWindTableZoneHeading, 11);
    place(LblWindPressureAndHeight, kWindTablePressureHeading, 11);
    for (int i = 0; i < 8; ++i)
        place(FRegionLabels[i], kWindTableRegionCells[i], 10);
}

void TDetailInformationWindForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceLabels();
}

void TDetailInformationWindForm::showEvent(QShowEvent* event) {
    // Moved before the base handler runs, because QDialog would otherwise choose a position of its
    // own for a dialog that has not been moved.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Placed again here because the sizes used during construction came before the layout had been
    // applied.
    PlaceLabels();
}
