/*
 * Checks the driver CalculateDB, which runs the calculation over models and lengths and collects a
 * result table, and the pre-selection that picks one result from such a table. The table has one
 * row per model at index model - 1; a row holds twelve catalogue lengths in Lall or a single run
 * in Input, depending on the length method. The pre-selection tests build rows by hand, so they
 * depend on no calculated numbers. The last test joins both halves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClassKio.h"
#include "KioResult.h"
#include "KioTestCases.h"

namespace {

TEST(Driver, AutomaticModelAndLength) {
    TKio k;
    FillBasicCase(k);
    k.CalculateDB();
    ASSERT_TRUE(k.IsCalculateDB());
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    for (int m = 1; m <= 8; ++m) {
        const TKIOModelResult& r = db[m - 1];
        EXPECT_TRUE(IsKIOResultEmpty(r.Input));
        EXPECT_TRUE(IsKIOResultEmpty(r.Lmin));
        EXPECT_TRUE(IsKIOResultEmpty(r.Lmax));
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(r.Lall[j - 1].Model, m);
            EXPECT_EQ(r.Lall[j - 1].Length, 400 + 50 * (j - 1));
            EXPECT_EQ(r.Lall[j - 1].KioModelLengthMethod, TKIOModelLength::AUTOMATIC_MODEL_LENGTH);
        }
    }
    EXPECT_TRUE(IsKIOResultEmpty(db[8].Lall[0])) << "the special anchor only when chosen";
    // The case keeps the model and length of the last run, 8 at 400 + 50 * 11 = 950, not those of
    // the best result. Code that reads them after a run must not take them for a pick.
    EXPECT_EQ(k.GetModel(), 8);
    EXPECT_EQ(k.GetL(), 950);
}

// Each model runs at the smaller of the entered length and its own cap, so one entry of 2800 gives
// 2500 for models 4 to 6 and 950 for model 8.
TEST(Driver, CustomisedLengthIsCappedPerModel) {
    TKio k;
    FillBasicCase(k);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetModelSpecialLength(2800);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    const double expected[] = {2800, 2800, 2800, 2500, 2500, 2500, 1150, 950};
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(db[m - 1].Input.Length, expected[m - 1]) << m;
        EXPECT_TRUE(IsKIOResultEmpty(db[m - 1].Lall[0]));
    }
    EXPECT_EQ(k.GetModelLengthMethod(), TKIOModelLength::INPUT) << "restored";
    // A length equal to the cap gives the cap.
    k.SetModelSpecialLength(950);
    k.CalculateDB();
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(db[7].Input.Length, 950);
}

TEST(Driver, ChosenModelAtAStandardLength) {
    TKio k;
    FillBasicCase(k);
    k.SetModel(3);
    k.SetModelAutomatic(false);
    k.SetModelLengthMethod(TKIOModelLength::L_MED);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    // The result goes into Input although the length is a standard one; Lmed is not the place to
    // look for it.
    EXPECT_EQ(db[2].Input.Length, 550);
    EXPECT_EQ(db[2].Input.KioModelLengthMethod, TKIOModelLength::L_MED);
    for (int m = 1; m <= 9; ++m) {
        if (m != 3) {
            EXPECT_TRUE(IsKIOResultEmpty(db[m - 1].Input)) << m;
        }
    }
    EXPECT_EQ(k.GetModelLengthMethod(), TKIOModelLength::L_MED);
}

TEST(Driver, ChosenModelAllLengths) {
    TKio k;
    FillBasicCase(k);
    k.SetModel(6);
    k.SetModelAutomatic(false);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(db[5].Lall[11].Length, 950);
    // With a chosen model the other rows stay empty, here model 5 beside model 6.
    EXPECT_TRUE(IsKIOResultEmpty(db[4].Lall[0]));
}

TEST(Driver, SpecialAnchorRunsAtTheEnteredLength) {
    TKio k;
    FillBasicCase(k);
    k.SetModel(9);
    k.SetModelAutomatic(false);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetModelSpecialLength(2800);
    k.SetL(2800);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(db[8].Input.Model, 9);
    EXPECT_EQ(db[8].Input.ModelAlias, "SK");
    // The special anchor has no cap, so the same 2800 that is cut for models 4 to 8 runs
    // unchanged.
    EXPECT_EQ(db[8].Input.Length, 2800);
}

TEST(Driver, IncompleteInputGivesAnEmptyTable) {
    TKio k;
    k.CalculateDB();
    // Valid means that the table matches the inputs, not that it holds results. Incomplete input
    // gives a valid but empty table, so callers need both tests.
    EXPECT_TRUE(k.IsCalculateDB());
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    EXPECT_TRUE(IsKioModelResultDBEmpty(db));

    TKio entered;
    FillBasicCase(entered);
    entered.SetModelLengthMethod(TKIOModelLength::INPUT); // no length given
    entered.CalculateDB();
    entered.GetKIOModelResultDB(db);
    EXPECT_TRUE(IsKioModelResultDBEmpty(db));
}

TEST(Driver, AllLengthsMethodWithoutALengthRunsAtNoLength) {
    // The all-lengths method runs like a customised length; without one the anchor length is unset.
    TKio k;
    FillBasicCase(k);
    k.SetModelAutomatic(false);
    k.SetModelLengthMethod(TKIOModelLength::L_ALL);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    EXPECT_TRUE(std::isnan(db[0].Input.Length));
    // The buckling length in y takes l_2 unless the other one is strictly larger: NaN here.
    EXPECT_TRUE(std::isnan(k.GetValueDB()[ValueKey::s_ky]));
    // The NaN from the missing length must end in a failed proof, never in a passed one.
    EXPECT_FALSE(db[0].Input.IsAllProof);
}

TEST(Driver, IncompleteSpecialAnchorLeavesItsConstantCatalogue) {
    TKio k(9);
    k.SetModelAutomatic(false);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetModelSpecialLength(800);
    k.CalculateDB();
    // The panel inputs are missing, so the driver stops after the constant catalogue. The entered
    // length is set all the same, as the next line shows.
    EXPECT_EQ(k.GetModelDB().Count(), 47) << "catalogue of the special anchor, no derived values";
    EXPECT_EQ(k.GetL(), 800);
}

// A result with a given utilisation and verdict, for the pre-selection.
TKIOResult R(int model, double length, double workload, bool all = true) {
    TKIOResult r;
    r.Model = model;
    r.Length = length;
    r.MaxWorkload = workload;
    r.IsAllProof = all;
    return r;
}

void FillAll(TKIOModelResult& m, int model, std::initializer_list<double> workloads, bool all = true) {
    int j = 0;
    // The n-th utilisation belongs to length 400 + 50 * n, counted from 0, as in the driver. The
    // row has twelve places, so the list may not be longer.
    for (double w : workloads) {
        m.Lall[j] = R(model, 400 + 50 * j, w, all);
        ++j;
    }
}

TEST(Preselection, BestResultOfAModel) {
    TKIOModelResult m;
    FillAll(m, 2, {150, 120, 130, 110, 90, 80, 70, 60, 50, 40, 30, 20});
    // The search keeps the lowest utilisation so far until one is within 100 %, then stops: 150,
    // 120, 110, then 90 at 600 mm. The 20 % at 950 mm is never reached, so a short sufficient
    // length wins over a lower utilisation.
    EXPECT_EQ(BestModelResult(m).Length, 600) << "first improvement that is within 100 %";
    TKIOModelResult within;
    FillAll(within, 2, {95, 80, 70, 60, 50, 40, 30, 20, 10, 5, 3, 1});
    EXPECT_EQ(BestModelResult(within).Length, 400) << "first length within 100 % stays";
    TKIOModelResult over;
    FillAll(over, 2, {150, 140, 160, 130, 135, 131, 140, 150, 160, 170, 180, 190});
    EXPECT_EQ(BestModelResult(over).Length, 550) << "smallest overload";
    // Even 300 % replaces the better catalogue lengths, because an entered length is the user's
    // own choice.
    over.Input = R(2, 1000, 300);
    EXPECT_EQ(BestModelResult(over).Length, 1000) << "an entered length stands for the model";
}

// Models are tried in order. Model 1 stays above 100 %, model 2 is within it but fails a proof,
// and model 3 is the first to meet both; model 4 has lower utilisations but comes too late.
TEST(Preselection, FirstPassingModelAndItsFirstLengthWithin100) {
    TKIOModelResultDB db;
    FillAll(db[0], 1, {150, 140, 130, 120, 110, 105, 104, 103, 102, 101, 101, 101});
    FillAll(db[1], 2, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 3, 1}, false); // fails a proof
    FillAll(db[2], 3, {120, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89});
    FillAll(db[3], 4, {50, 40, 30, 20, 10, 5, 3, 1, 1, 1, 1, 1});
    TKIOResultPosition pos;
    ASSERT_TRUE(PreselectKIOResultPosition(db, pos));
    EXPECT_EQ(pos.Model, 3);
    EXPECT_EQ(pos.Slot, TKIOResultSlot::Lall);
    // The index counts from 1: 2 means Lall[1], which is 450 mm at 99 %.
    EXPECT_EQ(pos.Index, 2);
    EXPECT_EQ(PreselectKIOResult(db).Length, 450);

    TKIOModelResultDB none;
    FillAll(none[0], 1, {150, 140, 130, 120, 110, 105, 104, 103, 102, 101, 101, 101});
    EXPECT_FALSE(PreselectKIOResultPosition(none, pos));
    EXPECT_TRUE(IsKIOResultEmpty(PreselectKIOResult(none)));
}

TEST(Preselection, EnteredLengths) {
    TKIOModelResultDB db;
    db[0].Input = R(1, 800, 120);
    // All proofs are marked as passed here, yet 101 % still rules the model out.
    db[1].Input = R(2, 800, 101);
    db[2].Input = R(3, 800, 64);
    TKIOResultPosition pos;
    ASSERT_TRUE(PreselectKIOResultPosition(db, pos));
    EXPECT_EQ(pos.Model, 3);
    EXPECT_EQ(pos.Slot, TKIOResultSlot::Input);
    // Index 0 goes with the single-value slot; the Lall positions start at 1.
    EXPECT_EQ(pos.Index, 0);
}

TEST(Preselection, RealCalculation) {
    TKio k;
    FillBasicCase(k);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    const TKIOResult r = PreselectKIOResult(db);
    // Has to come first: an empty result has a utilisation of -1 and would pass the limit of 100
    // below.
    ASSERT_FALSE(IsKIOResultEmpty(r));
    EXPECT_TRUE(r.IsAllProof);
    EXPECT_LE(r.MaxWorkload, 100);
}

} // namespace
