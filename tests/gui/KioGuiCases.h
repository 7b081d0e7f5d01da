#pragma once

// Design cases shared by the window tests.

#include <memory>

#include "ClassKio.h"

// The member the window tests type field by field, made in code: panel 1100 × 4000 × 160 mm on two
// anchors 2600 mm apart, wind given directly as area loads, a temperature difference and line loads.
inline std::unique_ptr<TKio> DirectWindCase() {
    auto k = std::make_unique<TKio>();
    k->SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    k->SetH_br(1100);
    k->SetL_br(4000);
    k->SetF(160);
    k->SetL_0(2600);
    k->SetX(120);
    k->SetE_(30);
    k->SetW_International(true);
    k->SetW_p(0.85);
    k->SetW_n(0.65);
    k->SetDelta_T(60);
    k->SetH_1k(1);
    k->SetH_2k(0);
    k->SetA_1z(0);
    k->SetA_2z(0);
    k->SetV_1k(0.5);
    k->SetV_2k(0);
    k->SetA_1y(40);
    k->SetA_2y(0);
    return k;
}
