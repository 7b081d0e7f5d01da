#pragma once

// The parapet the tests and benchmarks share: a panel 1.1 m high and 4 m long on two anchors, wind on
// a freestanding element behind a sheltering wall, a temperature difference and line loads. Tests pin
// calculated numbers with these values; a variant builds on the pieces it shares and sets its own values.

#include "ClassKio.h"

namespace kiotest {

// Panel h_br × ℓ_br × f = 1100 × 4000 × 160 mm, anchors ℓ_0 = 2600 mm apart, eccentricity x = 120 mm,
// distance to the slab e = 30 mm.
inline void FillParapetPanel(TKio& k) {
    k.SetH_br(1100);
    k.SetL_br(4000);
    k.SetF(160);
    k.SetL_0(2600);
    k.SetX(120);
    k.SetE_(30);
}

// Wind from q_p = 0.95 kN/m² on a freestanding element: sheltering wall 12 m away (x_w) and 3 m high
// (h_w), 18 m above ground (h_g); the entered values, not the conservative assumption.
inline void FillParapetWind(TKio& k) {
    k.SetQ_p(0.95);
    k.SetDetached(true);
    k.SetConservativeAssumptionDetached(false);
    k.SetX_w(12);
    k.SetH_w(3);
    k.SetH_g(18);
}

// Wind given directly as area loads instead: suction w_p = 0.85, pressure w_n = 0.65 kN/m².
inline void FillParapetDirectWind(TKio& k) {
    k.SetW_International(true);
    k.SetW_p(0.85);
    k.SetW_n(0.65);
}

// ΔT = 60 K; horizontal line load 1.0 kN/m at the top edge (a_1z = 0 mm); vertical line load
// 0.5 kN/m, 40 mm off the centre line (a_1y).
inline void FillParapetLoads(TKio& k) {
    k.SetDelta_T(60);
    k.SetH_1k(1.0);
    k.SetA_1z(0);
    k.SetV_1k(0.5);
    k.SetA_1y(40);
}

// The whole case: panel, guided wind and loads on an adjustable anchor of the normal version.
inline void FillParapetCase(TKio& k) {
    FillParapetPanel(k);
    FillParapetWind(k);
    FillParapetLoads(k);
    k.SetModalityAdjustable(true);
    k.SetAnchorVersion(TKIOAnchorVersion::NORMAL);
}

} // namespace kiotest
