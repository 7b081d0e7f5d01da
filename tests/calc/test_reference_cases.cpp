// Two complete cases compared with figures computed independently of this code: the maximum
// utilisation and the verdict of every model at every length, and the pre-selected anchor.

#include <gtest/gtest.h>

#include <string>

#include "ClassKio.h"
#include "KioResult.h"

namespace {

// Expected row of one model. Column j stands for the length 400 + 50 j mm, so column 1 is 450 and
// column 11 is 950.
struct TModelRow {
    double workload[12];  // % at 400 .. 950 mm
    // The verdict cannot be derived from the workload: in the building edge case model 7 reaches
    // only 19.99 % at 950 mm and is still F, because a proof that is not a utilisation can fail
    // too.
    const char* verdicts; // T = every proof fulfilled
};

// CalculateDB must have run on k before. An array with any number of rows other than eight does
// not compile as an argument.
void ExpectTable(const TKio& k, const TModelRow (&rows)[8]) {
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    for (int m = 1; m <= 8; ++m)
        for (int j = 0; j < 12; ++j) {
            // Models count from 1 and the database from 0, so model 3 is db[2].
            const TKIOResult& r = db[m - 1].Lall[j];
            // The figures have two decimals, so the tolerance only absorbs floating-point noise
            // and a change of 0.01 fails.
            EXPECT_NEAR(r.MaxWorkload, rows[m - 1].workload[j], 1e-9) << "model " << m << " at " << r.Length;
            EXPECT_EQ(r.IsAllProof, rows[m - 1].verdicts[j] == 'T') << "model " << m << " at " << r.Length;
        }
}

TEST(ReferenceCases, FreestandingAdjustableCustomWasher) {
    TKio k;
    // Freestanding parapet with a shielding wall, adjustable anchor, custom washer, line loads.
    k.SetH_br(1100);
    k.SetL_br(4200);
    k.SetF(160);
    k.SetL_0(2600);
    k.SetX(120);
    k.SetE_(30);
    k.SetF_ck(35);
    k.SetDetached(true);
    k.SetConservativeAssumptionDetached(false);
    k.SetX_w(12);
    k.SetH_w(3);
    k.SetH_g(0.6);
    k.SetQ_p(0.95);
    k.SetDelta_T(60);
    k.SetH_1k(1.0);
    k.SetA_1z(0);
    k.SetV_1k(0.5);
    k.SetA_1y(40);
    k.SetModalityAdjustable(true);
    k.SetZLineStandard(false);
    k.SetF_ck_CeilingTile(25);
    // All inputs have to be set by now. No model or length is chosen, because CalculateDB goes
    // through all of them.
    k.CalculateDB();
    const TModelRow rows[8] = {
        {{355.86, 286.89, 260.5, 246.83, 238.56, 233.05, 229.15, 226.24, 223.99, 222.21, 220.77, 219.57},
         "FFFFFFFFFFFF"},
        {{248.12, 208.21, 192.62, 184.5, 179.57, 176.29, 173.96, 172.23, 170.89, 169.83, 168.97, 168.26},
         "FFFFFFFFFFFF"},
        {{153.03, 113.32, 104.68, 103.08, 102.08, 101.4, 100.91, 100.55, 100.27, 100.04, 99.86, 99.71},
         "FFFFFFFFFFTT"},
        {{148.57, 106.36, 82.83, 74.44, 74.44, 74.44, 74.44, 74.44, 74.44, 74.44, 74.44, 74.44},
         "FFTTTTTTTTTT"},
        {{115.35, 439.48, 80.44, 64.64, 55.37, 53.04, 51.3, 50.0, 49.02, 48.29, 47.72, 47.29},
         "FFTTTTTTTTTT"},
        {{206.19, 120.27, 99.54, 60.24, 50.28, 43.83, 43.83, 43.83, 43.83, 43.83, 43.83, 43.83},
         "FFTTTTTTTTTT"},
        {{306.9, 173.58, 107.54, 89.56, 56.02, 46.72, 43.83, 43.83, 43.83, 43.83, 43.83, 43.83},
         "FFFTTTTTTTTT"},
        {{386.68, 217.75, 134.5, 92.56, 61.68, 44.57, 43.83, 43.83, 43.83, 43.83, 43.83, 43.83},
         "FFFTTTTTTTTT"},
    };
    ExpectTable(k, rows);
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    TKIOResultPosition pos;
    // ASSERT is needed because pos is used as an index into db below.
    ASSERT_TRUE(PreselectKIOResultPosition(db, pos));
    // Models 1 and 2 have no fulfilled length, so model 3 is the first that can be chosen. It is
    // fulfilled at 900 and 950 mm only, and the expected index 11 is 950 mm with 99.71 %.
    EXPECT_EQ(pos.Model, 3);
    EXPECT_EQ(pos.Index, 11);
    EXPECT_EQ(ResultAt(db, pos).DecisiveProof, "5.2_web");
}

TEST(ReferenceCases, BuildingEdgeStandardAnchor) {
    TKio k;
    // Panel on a building, edge section A with h/d = 3, standard anchor and washer, line loads.
    k.SetH_br(1500);
    k.SetL_br(3000);
    k.SetF(140);
    k.SetL_0(1800);
    k.SetX(350);
    k.SetE_(60);
    k.SetF_ck(40);
    k.SetDetached(false);
    k.SetConservativeAssumptionNotDetached(false);
    k.SetBuildingArea(u'A');
    k.SetBuilding_h(21);
    k.SetBuilding_d(7);
    k.SetQ_p(1.15);
    k.SetDelta_T(70);
    // This case uses the second pair of line loads with negative positions; the freestanding case
    // covers the first pair.
    k.SetH_2k(0.5);
    k.SetA_2z(-200);
    k.SetV_2k(1.2);
    k.SetA_2y(-30);
    k.CalculateDB();
    const TModelRow rows[8] = {
        {{170.94, 150.8, 142.28, 137.66, 134.79, 132.84, 131.44, 130.39, 129.57, 128.91, 128.38, 127.93},
         "FFFFFFFFFFFF"},
        {{127.27, 115.13, 109.95, 107.12, 105.37, 104.18, 103.32, 102.77, 102.77, 102.77, 102.77, 102.77},
         "FFFFFFFFFFFF"},
        {{79.83, 62.44, 61.38, 60.59, 60.22, 59.97, 59.79, 59.65, 59.54, 59.46, 59.39, 59.33},
         "TTTTTTTTTTTT"},
        {{114.9, 80.71, 62.2, 50.59, 42.64, 40.01, 39.15, 38.49, 37.98, 37.6, 37.3, 37.07}, "FTTTTTTTTTTT"},
        {{73.84, 50.22, 41.69, 35.84, 34.0, 32.56, 31.44, 30.58, 29.92, 29.41, 29.01, 28.7}, "TTTTTTTTTTTT"},
        {{121.79, 73.72, 47.96, 37.3, 31.87, 27.85, 26.11, 24.76, 23.69, 22.84, 22.15, 21.61},
         "FTTTTTTTTTTT"},
        {{178.76, 105.36, 67.23, 45.49, 33.14, 28.58, 25.13, 23.56, 22.31, 21.3, 20.49, 19.99},
         "FFFFFFFFFFFF"},
        {{224.78, 131.99, 84.0, 56.72, 40.08, 29.36, 23.72, 22.63, 21.77, 21.07, 20.5, 20.01},
         "FFFFFFFFFFFF"},
    };
    ExpectTable(k, rows);
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    TKIOResultPosition pos;
    ASSERT_TRUE(PreselectKIOResultPosition(db, pos));
    // Model 3 is fulfilled at every length, yet 450 mm with 62.44 % is expected. Neither the
    // shortest length, 400 mm with 79.83 %, nor the lowest utilisation, 59.33 % at 950 mm, decides
    // by itself.
    EXPECT_EQ(pos.Model, 3);
    EXPECT_EQ(pos.Index, 1);
    EXPECT_EQ(ResultAt(db, pos).DecisiveProof, "6.1.2_local_load_application_2");
}

} // namespace
