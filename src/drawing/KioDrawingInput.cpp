/*
 * Turns a design case into the values a drawing needs. The case is validated once, and the list of
 * problems is shared by every lookup in the input table. A refused value keeps its number and is
 * only marked invalid; the anchor length is settled afterwards, since a calculated result can take
 * the place of the entered one.
 */
#include "KioDrawingInput.h"

#include "ClassKio.h"
#include "KioInputs.h"
#include "KioValidation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kio::drawing {

namespace {

TDrawValue ValueOf(const TKio& kio, TKioInput input, const std::vector<TKioProblem>& problems) {
    const TKioInputRow& row = KioInput(input);
    TDrawValue v;
    v.Value = GetInputValue(kio, row);
    v.Symbol = QString::fromUtf8(row.Symbol);
    v.Unit = QString::fromUtf8(row.Unit);
    v.Decimals = row.Decimals;
    // A number inside its own range is still invalid when the validation lists a problem for this
    // input.
    const bool problem = std::any_of(problems.begin(), problems.end(),
                                     [input](const TKioProblem& p) { return p.Input == input; });
    v.Valid = std::isfinite(v.Value) && IsInRange(row.Valid, v.Value) && !problem;
    return v;
}

} // namespace

TScaleDrawingInput DrawingInputOf(const TKio& kio) {
    const std::vector<TKioProblem> problems = ValidateKio(kio);
    TScaleDrawingInput in;
    in.Attika = kio.GetAnchorVersion() == TKIOAnchorVersion::ATTIKA;
    in.PanelHeight = ValueOf(kio, TKioInput::H_br, problems);
    in.PanelLength = ValueOf(kio, TKioInput::L_br, problems);
    in.PanelThickness = ValueOf(kio, TKioInput::F, problems);
    in.AnchorSpacing = ValueOf(kio, TKioInput::L_0, problems);
    in.Eccentricity = ValueOf(kio, TKioInput::X, problems);
    in.Gap = ValueOf(kio, TKioInput::E_, problems);
    in.SlabThickness = ValueOf(kio, TKioInput::H_1, problems);
    in.AnchorLength = ValueOf(kio, TKioInput::ModelSpecialLength, problems);
    // Only the number and its validity are replaced; symbol, unit and decimals stay those of the
    // input row. Problems of the entered length no longer count here, but a result of length 0 is
    // invalid.
    if (kio.IsResultCurrent(kio.GetSelectedKIOResult())) {
        in.AnchorLength.Value = kio.GetSelectedKIOResult().Length;
        in.AnchorLength.Valid = std::isfinite(in.AnchorLength.Value) && in.AnchorLength.Value > 0;
    } else if (kio.GetModelLengthMethod() != TKIOModelLength::INPUT) {
        // Without a current result, a number left in the length input would otherwise pass for the
        // anchor's length.
        in.AnchorLength.Value = std::nan("");
        in.AnchorLength.Valid = false;
    }
    const double bearing = kio.GetL_l_thrustBearingToFontEdge();
    // A negative or non-finite distance leaves the field at its initial value; 0 is taken over.
    if (std::isfinite(bearing) && bearing >= 0)
        in.BearingToEdge = bearing;
    // One row per load; the column order must match the indices 0 to 3 read in the loop.
    const TKioInput loads[2][4] = {{TKioInput::H_1k, TKioInput::V_1k, TKioInput::A_1z, TKioInput::A_1y},
                                   {TKioInput::H_2k, TKioInput::V_2k, TKioInput::A_2z, TKioInput::A_2y}};
    for (int i = 0; i < 2; ++i) {
        in.Loads[i].H = ValueOf(kio, loads[i][0], problems);
        in.Loads[i].V = ValueOf(kio, loads[i][1], problems);
        in.Loads[i].Az = ValueOf(kio, loads[i][2], problems);
        in.Loads[i].Ay = ValueOf(kio, loads[i][3], problems);
    }
    return in;
}

} // namespace kio::drawing
