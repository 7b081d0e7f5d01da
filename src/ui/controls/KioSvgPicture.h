#pragma once

// A picture control that draws one SVG resource scaled to fit, keeping its proportions, centred.

#include <QSvgRenderer>
#include <QWidget>

class TKioSvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit TKioSvgPicture(const QString& resource = {}, QWidget* parent = nullptr);

    void SetPicture(const QString& resource);
    QString Picture() const { return FResource; }
    bool IsValid() const { return FRenderer.isValid(); }
    // The picture's own size (view box), for proportional layouts.
    QSizeF DefaultSize() const;
    // The picture rendered at `size` on white, for exports.
    QImage Render(const QSize& size) const;
    // Where the picture lands inside the control.
    QRectF PictureRect() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FResource;
    mutable QSvgRenderer FRenderer; // render() is not const
};
