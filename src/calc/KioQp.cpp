// Simplified peak velocity pressures for buildings up to 25 m (German national annex to
// EN 1991-1-4, simplified table), in kN/m².

#include "ClassKio.h"
#include "ClassStandardFnc.h"

// Picks a column by height and a row by zone and region: zone 2 on the Baltic coast at 10 to 18 m
// gives 1.00. Callers must tell two special results apart: NullReal where the table has no value,
// 0 where height, zone or region match no entry.
double TKio::IdentifyQp(TKIOWindZone windZone, TKIORegion region, TKIOBuildingHeight buildingHeight) {
    using R = TKIORegion;
    // Column 0: h <= 10 m, 1: 10 m < h <= 18 m, 2: 18 m < h <= 25 m.
    int column = -1;
    switch (buildingHeight) {
    case TKIOBuildingHeight::LESS_THAN_OR_EQUAL_10: column = 0; break;
    case TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_18: column = 1; break;
    // Despite its name this case selects the band above 18 m; heights from 10 to 18 m belong to
    // the case before.
    case TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_25: column = 2; break;
    default: break;
    }
    // The simplified table gives no value on North Sea islands above 10 m.
    if (windZone == TKIOWindZone::WZ_4 && region == R::NORTH_SEA_ISLAND && column != 0)
        return kio::NullReal;
    // Must stay ahead of the lookup, since column is used as an array index.
    if (column < 0)
        return 0;

    struct Row {
        double v[3];
    };
    const bool baltic = region == R::BALTIC_SEA_COAST || region == R::BALTIC_SEA_ISLAND;
    const Row* row = nullptr;
    static constexpr Row wz1Inland{{0.50, 0.65, 0.75}};
    static constexpr Row wz2Inland{{0.65, 0.80, 0.90}};
    static constexpr Row wz2Baltic{{0.85, 1.00, 1.10}};
    static constexpr Row wz3Inland{{0.80, 0.95, 1.10}};
    static constexpr Row wz3Baltic{{1.05, 1.20, 1.30}};
    static constexpr Row wz4Inland{{0.95, 1.15, 1.30}};
    static constexpr Row wz4Coast{{1.25, 1.40, 1.55}};
    // The two zeros are placeholders that are not read, because the islands return NullReal above
    // for every column but 0.
    static constexpr Row wz4NorthSeaIsland{{1.40, 0, 0}};
    switch (windZone) {
    case TKIOWindZone::WZ_1:
        if (region == R::INLAND)
            row = &wz1Inland;
        break;
    case TKIOWindZone::WZ_2:
        if (region == R::INLAND)
            row = &wz2Inland;
        else if (baltic)
            row = &wz2Baltic;
        break;
    case TKIOWindZone::WZ_3:
        if (region == R::INLAND)
            row = &wz3Inland;
        else if (baltic)
            row = &wz3Baltic;
        break;
    case TKIOWindZone::WZ_4:
        if (region == R::INLAND)
            row = &wz4Inland;
        else if (region == R::NORTH_SEA_COAST || baltic)
            row = &wz4Coast;
        else if (region == R::NORTH_SEA_ISLAND)
            row = &wz4NorthSeaIsland;
        break;
    default: break;
    }
    // A combination without a row, such as zone 1 with a coastal region, ends here with 0.
    return row ? row->v[column] : 0;
}
