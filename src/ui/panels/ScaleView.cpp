/*
 * Paints one scale drawing into a widget. ShowDimensions and SetTitle store their data and request
 * a repaint, and paintEvent and DrawNow both go through Draw. Draw builds the style from the
 * widget's resolution and font, and keeps the result in FLast.
 */
#include "ScaleView.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace kio::ui {

TScaleView::TScaleView(drawing::TScaleView view, QWidget* parent) : QWidget(parent), FView(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TScaleView::ShowDimensions(const drawing::TScaleDrawingInput& input) {
    FInput = input;
    update();
}

void TScaleView::SetTitle(const QString& title, const QString& note) {
    FTitle = title;
    FNote = note;
    update();
}

drawing::TScaleDrawingResult TScaleView::Draw(QPainter& painter) {
    // WA_OpaquePaintEvent stops Qt from clearing the background, so the whole area is filled here.
    painter.fillRect(rect(), Qt::white);
    drawing::TScaleDrawingStyle style;
    // Logical dots per inch: the scale holds on the screen as far as the desktop reports its size.
    style.DeviceUnitsPerMm = logicalDpiX() / 25.4;
    // QFontInfo gives real pixels even for a font set in points, where QFont::pixelSize() is -1.
    style.FontSize = std::max(10.0, QFontInfo(font()).pixelSize() * 1.0);
    style.LineWidth = 1;
    style.Locale = QLocale();
    style.Title = FTitle;
    style.Note = FNote;
    painter.setFont(font());
    FLast = drawing::DrawScaleView(painter, QRectF(rect()).adjusted(4, 4, -4, -4), FView, FInput, style);
    return FLast;
}

drawing::TScaleDrawingResult TScaleView::DrawNow() {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    return Draw(painter);
}

void TScaleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

} // namespace kio::ui
