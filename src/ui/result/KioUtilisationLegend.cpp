/*
 * Paints the entries of the colour legend and wraps them to the widget's width. One layout routine
 * turns a width and the current font into rectangles; painting, the size hints and the rectangle
 * queries all go through it, so what is measured and what is drawn agree. Nothing is cached except
 * the translated texts, which must be filled before a layout has meaningful widths; the
 * constructor therefore loads them as its last step.
 */
#include "KioUtilisationLegend.h"

#include "KioTr.h"
#include "KioUtilisationMap.h"

#include <QPainter>

#include <algorithm>

using kio::ui::Tr;

namespace {

constexpr int SwatchGap = 5; // between a swatch and its text, px
constexpr int EntryGap = 16; // between two entries of one line, px
constexpr int LineGap = 4;   // between two lines, px

} // namespace

TKioUtilisationLegend::TKioUtilisationLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UtilisationLegend"));
    using TShade = TKioUtilisationMap::TShade;
    // The swatches ask the map for its colours instead of repeating them, so a colour changed
    // there changes here too.
    const auto colour = &TKioUtilisationMap::Colour;
    FEntries = {
        {colour(TShade::Green), {}, TFrame::None, "UtilisationLegendGreen", {}},
        {colour(TShade::Amber), {}, TFrame::None, "UtilisationLegendAmber", {}},
        {colour(TShade::Red), {}, TFrame::None, "UtilisationLegendRed", {}},
        {colour(TShade::Red), QStringLiteral("✕"), TFrame::None, "UtilisationLegendNotComputable", {}},
        {colour(TShade::Missing), QStringLiteral("–"), TFrame::None, "UtilisationMapMissing", {}},
        {Qt::white, {}, TFrame::Pick, "UtilisationLegendPicked", {}},
        {Qt::white, {}, TFrame::Cursor, "UtilisationLegendCursor", {}},
    };
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a surrounding layout would not ask for the height that belongs to a width,
    // and wrapped lines could be cut off.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    ApplyLanguage();
}

void TKioUtilisationLegend::ApplyLanguage() {
    for (TEntry& e : FEntries)
        e.Text = Tr(e.Key);
    // Text lengths differ between languages, so the size hints have to be asked for again, not
    // just the picture redrawn.
    updateGeometry();
    update();
}

std::vector<TKioUtilisationLegend::TPlace> TKioUtilisationLegend::Layout(int width) const {
    const QFontMetrics metrics = fontMetrics();
    // A very small font still gets lines and swatches of 16 px.
    const int line = std::max(metrics.height(), 16);
    const int side = line;
    std::vector<TPlace> places;
    int x = 0;
    int y = 0;
    for (const TEntry& e : FEntries) {
        const int textWidth = metrics.horizontalAdvance(e.Text) + 1;
        const int entryWidth = side + SwatchGap + textWidth;
        // Testing x > 0 keeps an entry wider than the widget on the line it starts, instead of
        // leaving an empty line above it. With a line of 16 and texts of 60 px an entry takes 16 +
        // 5 + 60 = 81 and the next starts at 97; at width 170 that one would end at 178, so it
        // moves to x = 0, y = 20.
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += line + LineGap;
        }
        places.push_back({QRect(x, y, side, side), QRect(x + side + SwatchGap, y, textWidth, line)});
        x += entryWidth + EntryGap;
    }
    return places;
}

// The index is not checked; it must lie between 0 and EntryCount() - 1.
QRect TKioUtilisationLegend::SwatchRect(int i) const { return Layout(width())[i].Swatch; }
QRect TKioUtilisationLegend::TextRect(int i) const { return Layout(width())[i].Text; }

int TKioUtilisationLegend::heightForWidth(int width) const {
    const std::vector<TPlace> places = Layout(width);
    // The last entry always lies on the lowest line. QRect::bottom() is the last pixel inside,
    // hence + 1: a second line of 16 px starts at 20, has its bottom at 35 and gives a height of
    // 36.
    return places.empty() ? 0 : places.back().Swatch.bottom() + 1;
}

QSize TKioUtilisationLegend::sizeHint() const {
    // At the largest possible width nothing wraps, so the right edge of the last text is the width
    // of a single line.
    const std::vector<TPlace> places = Layout(QWIDGETSIZE_MAX);
    const int w = places.empty() ? 0 : places.back().Text.right() + 1;
    return {w, heightForWidth(w)};
}

QSize TKioUtilisationLegend::minimumSizeHint() const {
    int widest = 0;
    // Width 0 forces each entry onto a line of its own, which makes the widest single entry the
    // smallest useful width.
    for (const TPlace& p : Layout(0))
        widest = std::max(widest, p.Text.right() + 1);
    return {widest, heightForWidth(widest)};
}

void TKioUtilisationLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::vector<TPlace> places = Layout(width());
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const TEntry& e = FEntries[i];
        const QRect swatch = places[i].Swatch;
        painter.fillRect(swatch, e.Fill);
        painter.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 1));
        // A 1 px pen draws the right and bottom edges one pixel beyond the rectangle, so it is
        // shrunk to stay inside the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        // The frames as the map draws them on a cell.
        if (e.Frame == TFrame::Pick) {
            painter.setPen(QPen(TKioUtilisationMap::PickFrameColour(), 2));
            painter.drawRect(swatch.adjusted(1, 1, -1, -1));
        } else if (e.Frame == TFrame::Cursor) {
            painter.setPen(QPen(TKioUtilisationMap::CursorFrameColour(), 2));
            painter.drawRect(swatch.adjusted(3, 3, -3, -3));
        }
        // The border and frame pens set above would otherwise colour the mark and the text.
        painter.setPen(palette().color(QPalette::WindowText));
        if (!e.Mark.isEmpty())
            painter.drawText(swatch, Qt::AlignCenter, e.Mark);
        painter.drawText(places[i].Text, Qt::AlignLeft | Qt::AlignVCenter, e.Text);
    }
}
