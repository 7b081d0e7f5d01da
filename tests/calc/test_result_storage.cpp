// What a design case keeps of a calculation: not the table of up to 144 results, which is calculated
// again on demand number for number; intermediate tables only until released; nothing before the first
// calculation.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

#include "../common/KioResultDiff.h"
#include "ClassKio.h"
#include "KioTestCases.h"

#if defined(__SANITIZE_ADDRESS__)
#define KIO_HEAP_OF_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIO_HEAP_OF_SANITIZER 1
#endif
#endif

using kiotest::ExpectSameTable;

namespace {

struct TStoredCase {
    const char* name;
    std::function<void(TKio&)> fill;
};
// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TStoredCase& c, std::ostream* os) { *os << c.name; }

class ResultTableOnDemand : public ::testing::TestWithParam<TStoredCase> {};

// The table given on demand is the table of the run, for every branch of the driver.
TEST_P(ResultTableOnDemand, IsTheTableOfTheRun) {
    TKio k;
    GetParam().fill(k);
    TKIOModelResultDB run;
    k.CalculateDB(run);
    TKIOModelResultDB again;
    k.GetKIOModelResultDB(again);
    ExpectSameTable(run, again);
    TKIOModelResultDB third;
    k.GetKIOModelResultDB(third);
    ExpectSameTable(run, third);
}

INSTANTIATE_TEST_SUITE_P(
    DriverBranches, ResultTableOnDemand,
    ::testing::Values(TStoredCase{"AutomaticModelAndLength", [](TKio& k) { FillBasicCase(k); }},
                      TStoredCase{"AutomaticModelEnteredLength",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetModelLengthMethod(TKIOModelLength::INPUT);
                                      k.SetModelSpecialLength(2800); // capped per model
                                  }},
                      TStoredCase{"AutomaticModelStandardLength",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetModelLengthMethod(TKIOModelLength::L_MIN);
                                  }},
                      TStoredCase{"OneModelAllLengths",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetModel(5);
                                      k.SetModelAutomatic(false);
                                  }},
                      TStoredCase{"OneModelMedianLength",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetModel(3);
                                      k.SetModelAutomatic(false);
                                      k.SetModelLengthMethod(TKIOModelLength::L_MED);
                                  }},
                      TStoredCase{"SpecialAnchorEnteredLength", [](TKio& k) { FillSingleRun(k, 9, 600); }},
                      TStoredCase{"GuidedWindShelteringWall",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetW_International(false);
                                      k.SetQ_p(0.95);
                                      k.SetConservativeAssumptionDetached(false);
                                      k.SetX_w(12);
                                      k.SetH_w(3);
                                      k.SetH_g(18);
                                  }},
                      TStoredCase{"GuidedWindBuildingOfKnownSize",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetW_International(false);
                                      k.SetQ_p(0.8);
                                      k.SetDetached(false);
                                      k.SetConservativeAssumptionNotDetached(false);
                                      k.SetBuildingArea(u'c');
                                      k.SetBuilding_h(20);
                                      k.SetBuilding_d(30);
                                  }},
                      TStoredCase{"AdjustableCustomWasherLineLoads",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetModalityAdjustable(true);
                                      k.SetZLineStandard(false);
                                      k.SetH_1k(1.0);
                                      k.SetV_2k(0.7);
                                      k.SetA_2y(-40);
                                      k.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
                                      k.SetFixturesSpecialScrews(false);
                                      k.SetAnchoringBaseCrackedConcrete(false);
                                  }},
                      TStoredCase{"SettingsOfTheCase",
                                  [](TKio& k) {
                                      FillBasicCase(k);
                                      k.SetF_ysk(355);
                                      k.SetL_l(30);
                                      k.SetRedf_ybk(190);
                                      k.SetLKio({50, 55, 60, 65, 75, 75, 85, 85});
                                      k.SetLws({30, 34, 36, 46, 48, 63, 49, 47});
                                  }},
                      TStoredCase{"IncompleteInput", [](TKio&) {}}),
    [](const ::testing::TestParamInfo<TStoredCase>& info) { return std::string(info.param.name); });

// An input that leaves the results valid (version, fastener, length method) changes after the run: the
// table on demand is still that of the run, with the inputs it had, not one of the changed inputs.
TEST(ResultTableOnDemandAfterChanges, KeepsTheInputsOfTheRun) {
    TKio k;
    FillBasicCase(k);
    k.SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    TKIOModelResultDB run;
    k.CalculateDB(run);
    k.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    k.SetFixturesStainlessSteel(false);
    k.SetModelLengthMethod(TKIOModelLength::L_MAX);
    ASSERT_TRUE(k.IsCalculateDB());
    ASSERT_FALSE(k.AreResultsCurrent());
    TKIOModelResultDB again;
    k.GetKIOModelResultDB(again);
    ExpectSameTable(run, again);
    EXPECT_EQ(again[3].Lall[4].AnchorVersion, TKIOAnchorVersion::NORMAL);
    EXPECT_FALSE(k.IsResultCurrent(again[3].Lall[4]));
}

// An input that invalidates the results: no table, the caller's is left as it was.
TEST(ResultTableOnDemandAfterChanges, NoneAfterAChangeOfTheCalculation) {
    TKio k;
    FillBasicCase(k);
    k.CalculateDB();
    k.SetH_br(1200);
    TKIOModelResultDB db;
    db[0].Input.Model = 42;
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(db[0].Input.Model, 42);
    EXPECT_TRUE(IsKIOResultEmpty(db[1].Lall[0]));
}

// The results on demand belong to the inputs: a pick from them is current, as one from the run.
TEST(ResultTableOnDemandAfterChanges, GivesResultsOfTheCurrentInputs) {
    TKio k;
    FillBasicCase(k);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    ASSERT_TRUE(k.IsResultCurrent(db[2].Lall[3]));
    k.SetSelectedKIOResult(db[2].Lall[3]);
    EXPECT_TRUE(k.IsSelectedKIOResultCurrent());
}

// Released tables read as never created; the pick, the validity and the table on demand stay, and the
// next run fills the tables as before.
TEST(ReleasedTables, KeepPickAndValidity) {
    TKio k;
    FillBasicCase(k);
    TKIOModelResultDB run;
    k.CalculateDB(run);
    k.SetSelectedKIOResult(run[2].Lall[3]);
    const int modelKeys = k.GetModelDB().Count();
    const int valueKeys = k.GetValueDB().Count();
    const double G_k = k.GetValueDB()[ValueKey::G_k];
    ASSERT_GT(modelKeys, 0);

    k.ReleaseTables();
    EXPECT_FALSE(k.GetModelDB().IsCreated());
    EXPECT_EQ(k.GetModelDB().Count(), 0);
    EXPECT_FALSE(k.GetValueDB().IsCreated());
    EXPECT_FALSE(k.GetProofValueDB().IsCreated());
    EXPECT_FALSE(k.GetVigoursMX().Created);
    EXPECT_FALSE(k.GetLoadingMX().Created);
    EXPECT_FALSE(k.GetMinMaxLoadingDB().Created);
    EXPECT_EQ(k.GetProofDB(), nullptr);
    EXPECT_THROW(k.GetValueDB().Get(ValueKey::G_k), EKioTableError);
    EXPECT_TRUE(k.IsSelectedKIOResultCurrent());
    EXPECT_NE(k.GetSelectedKIOResult().ProofDB, nullptr) << "the pick keeps its proofs for the print-outs";
    TKIOModelResultDB again;
    k.GetKIOModelResultDB(again);
    ExpectSameTable(run, again);

    k.CalculateDB();
    EXPECT_EQ(k.GetModelDB().Count(), modelKeys);
    EXPECT_EQ(k.GetValueDB().Count(), valueKeys);
    EXPECT_EQ(k.GetValueDB()[ValueKey::G_k], G_k);
}

#ifndef KIO_HEAP_OF_SANITIZER
// Bytes of the heap in use (the sanitizer's own heap is not measured this way).
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A design case costs what its inputs need until it is calculated (a project file may hold thousands),
// and a few kilobytes once calculated with its pick and tables released.
TEST(DesignCaseMemory, NoTablesBeforeTheFirstCalculation) {
    constexpr int Cases = 200;
    std::vector<std::unique_ptr<TKio>> cases;
    cases.reserve(Cases);
    const std::size_t before = HeapInUse();
    for (int i = 0; i < Cases; ++i) {
        cases.push_back(std::make_unique<TKio>());
        FillBasicCase(*cases.back());
    }
    const std::size_t perCase = (HeapInUse() - before) / Cases;
    EXPECT_LT(perCase, 4096u);

    const std::size_t beforeRuns = HeapInUse();
    for (auto& k : cases) {
        TKIOModelResultDB db;
        k->CalculateDB(db);
        k->SetSelectedKIOResult(db[3].Lall[4]);
        k->ReleaseTables();
    }
    // The pick with its proof table and the inputs the run is repeated with.
    const std::size_t perCalculatedCase = (HeapInUse() - beforeRuns) / Cases;
    EXPECT_LT(perCalculatedCase, 8192u);
}
#endif

} // namespace
