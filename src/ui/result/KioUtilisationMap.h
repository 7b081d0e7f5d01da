#pragma once

// Utilisation map of the result overview: one row per calculated model, one column per anchor length
// (400 .. 950 mm, and the entered length when there is one). Each cell shows the largest utilisation
// in percent on green (below 80 %), amber (80 .. 100 %) or red (above 100 % or a failed proof); a
// result whose utilisation could not be computed shows "✕" on red, a length that was not calculated
// "–" on grey. A click on a cell picks that anchor; the picked one is framed.

#include <QTableWidget>

#include <functional>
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

    explicit TKioUtilisationMap(QWidget* parent = nullptr);
    void SetResults(const TKIOModelResultDB& db);
    // Frames the cell of the result at `position` (none for a model row or no pick).
    void ShowPick(const TKIOResultPosition* position);
    // The position a cell stands for; false for a cell without a result.
    bool PositionAt(int row, int column, TKIOResultPosition& position) const;
    // Texts and numbers in the current language and locale.
    void ApplyLanguage();

signals:
    void Picked(const TKIOResultPosition& position);

private:
    void Fill();
    TKIOModelResultDB FDb{};
    std::vector<int> FModels; // model number of each row
    bool FHasInput = false;   // a last column for the entered length
};
