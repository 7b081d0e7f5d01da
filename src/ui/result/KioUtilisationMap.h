#pragma once

// Utilisation map of the result overview: one row per calculated model, one column per anchor length
// (400 .. 950 mm, and the entered length when there is one). Each cell shows the largest utilisation
// in percent on green (below 80 %), amber (80 .. 100 %) or red (above 100 % or a failed proof); a
// result whose utilisation could not be computed shows "✕" on red, a length that was not calculated
// "–" on grey. The picked anchor is framed and bold.
//
// Keyboard: the map is one focus stop (Tab leaves it). The arrow keys move a cell cursor, drawn while the
// map has the focus; Space picks the cell under the cursor; Enter picks it too, and on the cell that is
// already the pick it goes on to the dialog (its default button). A click picks the cell clicked.

#include <QTableWidget>

#include <optional>
#include <vector>

#include "KioResult.h"
#include "KioTypes.h"

class TKioUtilisationMap : public QTableWidget {
    Q_OBJECT
public:
    enum class TShade { Green, Amber, Red, Missing };
    // Shade of a result's cell (`Missing` for an empty result).
    static TShade ShadeOf(const TKIOResult& result);
    static QColor Colour(TShade shade);
    // Colours of the two frames: the pick, and the keyboard cursor.
    static QColor PickFrameColour();
    static QColor CursorFrameColour();
    // Tool tip of a result's cell: the result text and its verdict, then each proof that fails it by its
    // display name with its utilisation (or its verdict, or that it could not be computed); for a
    // suitable result the decisive proof. Current language and locale.
    static QString CellToolTip(const TKIOResult& result);

    explicit TKioUtilisationMap(QWidget* parent = nullptr);
    void SetResults(const TKIOModelResultDB& db);
    // Frames the cell of the result at `position` (none for a model row or no pick) and puts the cursor
    // there.
    void ShowPick(const TKIOResultPosition* position);
    // The position a cell stands for; false for a cell without a result.
    bool PositionAt(int row, int column, TKIOResultPosition& position) const;
    // Texts and numbers in the current language and locale.
    void ApplyLanguage();

signals:
    void Picked(const TKIOResultPosition& position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Fill();
    bool IsPickedCell(int row, int column) const;
    TKIOModelResultDB FDb{};
    std::vector<int> FModels; // model number of each row
    bool FHasInput = false;   // a last column for the entered length
    std::optional<TKIOResultPosition> FPick;
};
