/*
 * Maps a case, such as version, loads or language, to a picture's resource path, and renders one
 * such SVG into a pixmap for high-resolution screens.
 */
#include "KioArtwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kio::artwork {

const char* sideView(bool attika, bool loads) {
    if (attika)
        return loads ? kSideViewAttikaLoads : kSideViewAttikaGeometry;
    return loads ? kSideViewNormalLoads : kSideViewNormalGeometry;
}

const char* planView(bool loads) { return loads ? kPlanViewLoads : kPlanViewGeometry; }

const char* printSideView(bool attika) { return attika ? kPrintSideViewAttika : kPrintSideViewNormal; }

const char* windPressureTable(bool german) { return german ? kWindPressureTableDe : kWindPressureTableEn; }

const char* windZoneMap(bool german) { return german ? kWindZoneMapDe : kWindZoneMapEn; }

} // namespace kio::artwork

QPixmap kio::artwork::RenderRightAligned(const char* resource, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(QString::fromLatin1(resource));
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap holds undefined pixels; clearing it before the validity check makes an
    // unreadable picture come back fully transparent.
    pixmap.fill(Qt::transparent);
    if (!renderer.isValid())
        return pixmap;
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    // Painter coordinates are device-independent: a 100 x 50 picture in a 200 x 60 size is drawn
    // 120 x 60 at x = 80, y = 0.
    renderer.render(
        &painter, QRectF(QPointF(size.width() - drawn.width(), (size.height() - drawn.height()) / 2), drawn));
    return pixmap;
}
