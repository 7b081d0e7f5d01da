/*
 * Compares the velocity pressure that TKio::IdentifyQp returns for wind zone, region and building
 * height with a written-out table. IdentifyQp is static, so no input object or earlier run is
 * needed. Two kinds of missing value are kept apart: combinations outside the table give 0, while
 * a North Sea island above 10 m gives the null real.
 */
#include <gtest/gtest.h>

#include "ClassKio.h"
#include "ClassStandardFnc.h"

namespace {

using WZ = TKIOWindZone;
using R = TKIORegion;
using BH = TKIOBuildingHeight;

// The order has to match the columns of q below: index 0 is the 10 m class, 1 the 18 m class and 2
// the 25 m class.
constexpr BH Heights[] = {BH::LESS_THAN_OR_EQUAL_10, BH::GREATER_THAN_10_LESS_THAN_18,
                          BH::GREATER_THAN_10_LESS_THAN_25};

TEST(VelocityPressure, TableValues) {
    const struct {
        WZ zone;
        R region;
        double q[3]; // h <= 10, <= 18, <= 25 m
    } rows[] = {
        {WZ::WZ_1, R::INLAND, {0.50, 0.65, 0.75}},
        {WZ::WZ_2, R::INLAND, {0.65, 0.80, 0.90}},
        {WZ::WZ_2, R::BALTIC_SEA_COAST, {0.85, 1.00, 1.10}},
        {WZ::WZ_2, R::BALTIC_SEA_ISLAND, {0.85, 1.00, 1.10}},
        {WZ::WZ_3, R::INLAND, {0.80, 0.95, 1.10}},
        {WZ::WZ_3, R::BALTIC_SEA_COAST, {1.05, 1.20, 1.30}},
        {WZ::WZ_3, R::BALTIC_SEA_ISLAND, {1.05, 1.20, 1.30}},
        {WZ::WZ_4, R::INLAND, {0.95, 1.15, 1.30}},
        {WZ::WZ_4, R::NORTH_SEA_COAST, {1.25, 1.40, 1.55}},
        {WZ::WZ_4, R::BALTIC_SEA_COAST, {1.25, 1.40, 1.55}},
        {WZ::WZ_4, R::BALTIC_SEA_ISLAND, {1.25, 1.40, 1.55}},
        {WZ::WZ_4, R::NORTH_SEA_ISLAND, {1.40, kio::NullReal, kio::NullReal}},
    };
    // Exact equality also covers the NullReal entries, so NullReal has to compare equal to itself
    // and cannot be NaN.
    for (const auto& row : rows)
        for (int h = 0; h < 3; ++h)
            EXPECT_EQ(TKio::IdentifyQp(row.zone, row.region, Heights[h]), row.q[h])
                << static_cast<int>(row.zone) << "/" << static_cast<int>(row.region) << "/" << h;
}

TEST(VelocityPressure, CombinationsOutsideTheTableGiveZero) {
    const struct {
        WZ zone;
        R region;
    } none[] = {
        {WZ::WZ_1, R::BALTIC_SEA_COAST}, {WZ::WZ_1, R::BALTIC_SEA_ISLAND}, {WZ::WZ_1, R::NORTH_SEA_COAST},
        {WZ::WZ_1, R::NORTH_SEA_ISLAND}, {WZ::WZ_2, R::NORTH_SEA_COAST},   {WZ::WZ_2, R::NORTH_SEA_ISLAND},
        {WZ::WZ_3, R::NORTH_SEA_COAST},  {WZ::WZ_3, R::NORTH_SEA_ISLAND},  {WZ::UNSET_WZ, R::INLAND},
        {WZ::WZ_2, R::UNSET_REGION},
    };
    for (const auto& c : none)
        for (BH h : Heights)
            EXPECT_EQ(TKio::IdentifyQp(c.zone, c.region, h), 0);
    // Zone and region are valid here, so the unset height alone leads to 0.
    EXPECT_EQ(TKio::IdentifyQp(WZ::WZ_2, R::INLAND, BH::UNSET_BUILDING_HEIGHT), 0);
    // On a North Sea island the table has no value above 10 m, unset height included.
    EXPECT_TRUE(
        TStandardFnc::IsNullReal(TKio::IdentifyQp(WZ::WZ_4, R::NORTH_SEA_ISLAND, BH::UNSET_BUILDING_HEIGHT)));
}

} // namespace
