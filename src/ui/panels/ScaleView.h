#pragma once

// One to-scale view of the selected member (side or plan view) in the drawing area. Shows the
// dimensions it is given and draws again at once; the drawing itself is kio::drawing's.

#include <QWidget>

#include "KioScaleDrawing.h"

namespace kio::ui {

class TScaleView : public QWidget {
    Q_OBJECT
public:
    TScaleView(drawing::TScaleView view, QWidget* parent = nullptr);

    void ShowDimensions(const drawing::TScaleDrawingInput& input);
    // Caption drawn above the view (the scale follows it) and the note after the scale.
    void SetTitle(const QString& title, const QString& note);

    drawing::TScaleView View() const { return FView; }
    // What the last painting drew: the scale and the texts with their places.
    const drawing::TScaleDrawingResult& LastDrawing() const { return FLast; }
    // Draws the view onto an image of the widget's size now and returns what was drawn (for the
    // checks of a view that is not on screen).
    drawing::TScaleDrawingResult DrawNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::TScaleDrawingResult Draw(QPainter& painter);

    drawing::TScaleView FView;
    drawing::TScaleDrawingInput FInput;
    QString FTitle, FNote;
    drawing::TScaleDrawingResult FLast;
};

} // namespace kio::ui
