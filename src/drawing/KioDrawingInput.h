#pragma once

// The dimensions of a design case as the to-scale views take them: each value with the symbol, unit
// and decimals of its input, and whether the input table accepts it. Reads the case only; no
// calculation runs.

#include "KioScaleDrawing.h"

class TKio;

namespace kio::drawing {

// The anchor length is that of the picked result while the pick belongs to the inputs, else the entered
// length when the length is entered, else unknown.
TScaleDrawingInput DrawingInputOf(const TKio& kio);

} // namespace kio::drawing
