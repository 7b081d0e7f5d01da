#pragma once

// Design cases shared by the window tests.

#include <memory>

#include "../common/KioDesignCases.h"
#include "ClassKio.h"

// The member the window tests type field by field, made in code: the shared parapet panel and loads
// with the wind given directly as area loads, the second line loads zero as typed, the normal anchor
// version.
inline std::unique_ptr<TKio> DirectWindCase() {
    auto k = std::make_unique<TKio>();
    k->SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    kiotest::FillParapetPanel(*k);
    kiotest::FillParapetDirectWind(*k);
    kiotest::FillParapetLoads(*k);
    k->SetH_2k(0);
    k->SetA_2z(0);
    k->SetV_2k(0);
    k->SetA_2y(0);
    return k;
}
