/*
 * Draws an SVG picture centred and scaled with its proportions kept, on the widget or into an
 * image. SetPicture loads it; painting, size hint and height for width all start from DefaultSize.
 */
#include "KioSvgPicture.h"

#include <QImage>
#include <QPainter>

TKioSvgPicture::TKioSvgPicture(const QString& resource, QWidget* parent) : QWidget(parent) {
    // Marks it as an image control for the tooltip callout.
    setProperty("kioImage", true);
    SetPicture(resource);
}

void TKioSvgPicture::SetPicture(const QString& resource) {
    // An unchanged name is skipped only if its picture was loaded, so setting it again retries a
    // failed load.
    if (resource == FResource && FRenderer.isValid())
        return;
    FResource = resource;
    if (resource.isEmpty())
        FRenderer.load(QByteArray());
    else
        FRenderer.load(resource);
    // The size hint depends on the picture, so the layout must be told.
    updateGeometry();
    update();
}

QSizeF TKioSvgPicture::DefaultSize() const {
    const QRectF box = FRenderer.viewBoxF();
    return box.isEmpty() ? QSizeF(FRenderer.defaultSize()) : box.size();
}

QRectF TKioSvgPicture::PictureRect() const {
    const QSizeF own = DefaultSize();
    if (own.isEmpty())
        return QRectF(rect());
    // A picture of 200 x 100 in a widget of 100 x 100 is fitted to 100 x 50 and starts at (0, 25).
    const QSizeF fitted = own.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2.0, (height() - fitted.height()) / 2.0), fitted);
}

QImage TKioSvgPicture::Render(const QSize& size) const {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF fitted = DefaultSize().scaled(QSizeF(size), Qt::KeepAspectRatio);
    FRenderer.render(
        &p, QRectF(QPointF((size.width() - fitted.width()) / 2.0, (size.height() - fitted.height()) / 2.0),
                   fitted));
    return image;
}

QSize TKioSvgPicture::sizeHint() const {
    const QSizeF own = DefaultSize();
    return own.isEmpty() ? QSize(100, 100) : own.toSize();
}

int TKioSvgPicture::heightForWidth(int width) const {
    const QSizeF own = DefaultSize();
    if (own.isEmpty() || own.width() <= 0)
        return width;
    // Adding 0.5 rounds to the nearest pixel: 300 x 200 at width 100 gives 67.
    return static_cast<int>(width * own.height() / own.width() + 0.5);
}

void TKioSvgPicture::paintEvent(QPaintEvent*) {
    if (!FRenderer.isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    FRenderer.render(&p, PictureRect());
}
