#pragma once

// Colour legend of the utilisation map: a swatch in each colour (and mark) the map uses, with its
// meaning, then the frames of the pick and of the keyboard cursor. Entries flow into as many lines as
// the width needs.

#include <QWidget>

#include <vector>

class TKioUtilisationLegend : public QWidget {
    Q_OBJECT
public:
    explicit TKioUtilisationLegend(QWidget* parent = nullptr);

    // Texts in the current language.
    void ApplyLanguage();

    int EntryCount() const { return static_cast<int>(FEntries.size()); }
    QString EntryText(int i) const { return FEntries[i].Text; }
    // Where entry i is drawn at the current width.
    QRect SwatchRect(int i) const;
    QRect TextRect(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class TFrame { None, Pick, Cursor };
    struct TEntry {
        QColor Fill;
        QString Mark; // drawn inside the swatch, as in the map's cells
        TFrame Frame;
        const char* Key;
        QString Text;
    };
    struct TPlace {
        QRect Swatch;
        QRect Text;
    };
    // Entries laid out in lines of at most `width` pixels.
    std::vector<TPlace> Layout(int width) const;

    std::vector<TEntry> FEntries;
};
