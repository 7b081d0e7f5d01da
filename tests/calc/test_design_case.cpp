/*
 * Checks the design case as a holder of inputs: defaults, normalised values, completeness tests,
 * copying, and when calculated results stay valid. Setters decide whether a change clears the
 * validity that CalculateDB sets, and the result table is handed out only while that validity
 * holds. The tests therefore calculate first, change one input and then ask IsCalculateDB. NaN
 * stands for an unset number throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ClassKio.h"
#include "ClassStandardFnc.h"
#include "KioTestCases.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(DesignCase, DefaultsOfANewCase) {
    TKio k;
    EXPECT_EQ(k.GetModel(), 1);
    EXPECT_EQ(k.GetModelAlias(), "1");
    EXPECT_EQ(k.GetL_l(), 40);
    EXPECT_EQ(k.GetF_ywk(), 220);
    EXPECT_EQ(k.GetF_ck(), 30);
    EXPECT_EQ(k.GetH1(), 160);
    EXPECT_EQ(k.GetDelta_T(), 70);
    EXPECT_EQ(k.GetBuildingArea(), u'z');
    EXPECT_TRUE(std::isnan(k.GetH_br()));
    EXPECT_TRUE(k.GetModelAutomatic());
    EXPECT_TRUE(k.GetDetached());
    EXPECT_FALSE(k.GetW_International());
    EXPECT_EQ(k.GetSpecialAnchor().L_ws, 45);
    EXPECT_EQ(k.GetLws()[5], 62);
    EXPECT_FALSE(k.IsSetAllUserInput());
    EXPECT_TRUE(IsKIOResultEmpty(k.GetSelectedKIOResult()));
}

// Numbers outside 1 to 9 are not rejected but stored as model 1, so a caller gets no sign of a bad
// number. Model 9 is the one whose alias is not its number.
TEST(DesignCase, ModelNumberOutsideTheRangeFallsBackToModel1) {
    const struct {
        int given, stored;
        const char* alias;
    } cases[] = {{0, 1, "1"}, {10, 1, "1"}, {-3, 1, "1"}, {8, 8, "8"}, {9, 9, "SK"}};
    for (const auto& c : cases) {
        TKio k;
        k.SetModel(c.given);
        EXPECT_EQ(k.GetModel(), c.stored) << c.given;
        EXPECT_EQ(k.GetModelAlias(), c.alias) << c.given;
    }
}

TEST(DesignCase, TruncationToShortInt) {
    EXPECT_EQ(TruncToShortInt(35.9), 35);
    EXPECT_EQ(TruncToShortInt(-2.5), -2);
    EXPECT_EQ(TruncToShortInt(127), 127);
    // 200 - 256 = -56, so a value above 127 changes its sign instead of stopping at the limit.
    EXPECT_EQ(TruncToShortInt(200), -56); // wraps like an 8-bit integer
    // Converting NaN to an integer is undefined in C++, so it needs a defined result of its own.
    EXPECT_EQ(TruncToShortInt(NaN), 0);
}

// A calculated case, to see which setters take the validity away.
class Invalidation : public ::testing::Test {
protected:
    void SetUp() override {
        FillBasicCase(k);
        k.SetModelAutomatic(false);
        k.CalculateDB();
        ASSERT_TRUE(k.IsCalculateDB());
    }
    TKio k;
};

TEST_F(Invalidation, SettersClearTheResultOnlyWhenAValueChanges) {
    // Most setters compare before they clear the validity, so setting the same value again keeps
    // the results. SetLKio is an exception: it clears them even for an equal table. The inputs
    // marked false leave the results valid even when their value changes.
    const struct {
        const char* what;
        std::function<void(TKio&)> change;
        bool invalidates;
    } cases[] = {
        {"same h_br", [](TKio& c) { c.SetH_br(1000); }, false},
        {"other h_br", [](TKio& c) { c.SetH_br(1001); }, true},
        {"unset h_br", [](TKio& c) { c.SetH_br(NaN); }, true},
        {"anchor version", [](TKio& c) { c.SetAnchorVersion(TKIOAnchorVersion::ATTIKA); }, false},
        {"cracked concrete", [](TKio& c) { c.SetAnchoringBaseCrackedConcrete(false); }, false},
        {"fixtures", [](TKio& c) { c.SetFixturesSpecialScrews(false); }, false},
        {"stainless", [](TKio& c) { c.SetFixturesStainlessSteel(false); }, false},
        {"length method", [](TKio& c) { c.SetModelLengthMethod(TKIOModelLength::L_MAX); }, false},
        {"selected result", [](TKio& c) { c.SetSelectedKIOResult(EmptyKIOResult()); }, false},
        // These change numbers of the proofs: a stale result must not survive them.
        {"slab concrete", [](TKio& c) { c.SetF_ck_CeilingTile(25); }, true},
        {"conservative detached", [](TKio& c) { c.SetConservativeAssumptionDetached(false); }, true},
        {"conservative not detached", [](TKio& c) { c.SetConservativeAssumptionNotDetached(false); }, true},
        {"same model", [](TKio& c) { c.SetModel(c.GetModel()); }, false},
        {"other model", [](TKio& c) { c.SetModel(2); }, true},
        {"wind path", [](TKio& c) { c.SetW_International(!c.GetW_International()); }, true},
        {"same screw table", [](TKio& c) { c.SetLKio(c.GetLKio()); }, true},
        {"same special anchor", [](TKio& c) { c.SetSpecialAnchor(c.GetSpecialAnchor()); }, false},
        {"one special-anchor field",
         [](TKio& c) {
             TKIOSpecialAnchor s = c.GetSpecialAnchor();
             s.G_t = 0.6;
             c.SetSpecialAnchor(s);
         },
         true},
        {"same l_l", [](TKio& c) { c.SetL_l(40); }, false},
        {"building area c", [](TKio& c) { c.SetBuildingArea(u'c'); }, true},
    };
    for (const auto& c : cases) {
        TKio copy(k);
        // A copy starts without results, so it has to be calculated before the change can be seen
        // to clear them. It also starts with the direct-wind switch off, so the wind path case
        // turns it on. One copy per case keeps the changes apart.
        copy.CalculateDB();
        ASSERT_TRUE(copy.IsCalculateDB());
        c.change(copy);
        EXPECT_EQ(!copy.IsCalculateDB(), c.invalidates) << c.what;
    }
}

TEST(DesignCase, BuildingAreaIsStoredUpperCase) {
    TKio k;
    FillBasicCase(k);
    k.SetBuildingArea(u'c');
    EXPECT_EQ(k.GetBuildingArea(), u'C');
    k.CalculateDB();
    // The stored letter is already C from the lower-case input, so this is no change and the
    // results stay valid.
    k.SetBuildingArea(u'C');
    EXPECT_TRUE(k.IsCalculateDB());
    // A character without an upper-case form is stored as it is.
    k.SetBuildingArea(u'-');
    EXPECT_EQ(k.GetBuildingArea(), u'-');
}

TEST(DesignCase, CompletenessOfTheUserInput) {
    TKio k;
    FillBasicCase(k);
    EXPECT_TRUE(k.IsSetAllUserInput());
    // Wind, slab and pressure are not part of the test.
    k.SetQ_p(NaN);
    k.SetH1(NaN);
    EXPECT_TRUE(k.IsSetAllUserInput());
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    EXPECT_FALSE(k.IsSetAllUserInput()) << "entered length without a length";
    // Here the length comes in through SetL, not SetModelSpecialLength.
    k.SetL(600);
    EXPECT_TRUE(k.IsSetAllUserInput());
    k.SetA_2y(NaN);
    EXPECT_FALSE(k.IsSetAllUserInput());
}

TEST(DesignCase, DetachedAndNotDetachedInputCompleteness) {
    TKio k;
    // A new case assumes the conservative coefficients, which do not use the detailed inputs; the
    // input counts as complete only once that assumption is off and x_w, h_w and h_g are all set.
    EXPECT_FALSE(k.IsDetachedInputComplete()); // conservative assumption
    k.SetConservativeAssumptionDetached(false);
    EXPECT_FALSE(k.IsDetachedInputComplete());
    k.SetX_w(10);
    k.SetH_w(2);
    k.SetH_g(kio::NullReal); // the sentinel counts as unset here
    EXPECT_FALSE(k.IsDetachedInputComplete());
    k.SetH_g(15);
    EXPECT_TRUE(k.IsDetachedInputComplete());

    EXPECT_FALSE(k.IsNotDetachedInputComplete());
    k.SetConservativeAssumptionNotDetached(false);
    k.SetBuilding_h(20);
    k.SetBuilding_d(10);
    EXPECT_FALSE(k.IsNotDetachedInputComplete()) << "no building section chosen";
    // The lower-case letter is accepted because it is stored as E; F below is a letter too, but no
    // section the test accepts.
    k.SetBuildingArea(u'e');
    EXPECT_TRUE(k.IsNotDetachedInputComplete());
    k.SetBuildingArea(u'F');
    EXPECT_FALSE(k.IsNotDetachedInputComplete());
}

// The source gets values that differ from the defaults, so a member the copy leaves out shows up
// as its default: 210 instead of 300 for Redf_ybk, 45 instead of 1 in the first screw length. A
// new input has to be added to the copy by hand if it should travel along, and then belongs in
// this test.
TEST(DesignCase, CopyTakesTheInputsButNotTheSettingsTablesOrResults) {
    TKio s(4);
    FillBasicCase(s);
    s.SetModelAutomatic(false);
    s.SetF_ck(45);
    s.SetL_l(30);
    s.SetZLineStandard(false);
    s.SetF_ysk(400);
    s.SetBuildingArea(u'B');
    s.SetRedf_ybk(300);
    s.SetF_ytk(250);
    s.SetLKio({1, 2, 3, 4, 5, 6, 7, 8});
    s.SetLws({8, 7, 6, 5, 4, 3, 2, 1});
    TKIOSpecialAnchor a = s.GetSpecialAnchor();
    a.H = 99;
    s.SetSpecialAnchor(a);
    s.CalculateDB();
    TKIOModelResultDB db;
    s.GetKIOModelResultDB(db);
    // Index 3 is model 4, the chosen model, so the pick is a real result and its absence in the
    // copy means something.
    s.SetSelectedKIOResult(db[3].Lall[0]);

    const TKio c(s);
    EXPECT_EQ(c.GetModel(), 4);
    EXPECT_EQ(c.GetF_ck(), 45);
    EXPECT_EQ(c.GetH_br(), 1000);
    EXPECT_EQ(c.GetL_l(), 30);
    EXPECT_FALSE(c.GetZLineStandard());
    EXPECT_EQ(c.GetF_ysk(), 400);
    EXPECT_EQ(c.GetBuildingArea(), u'B');
    EXPECT_EQ(c.GetSpecialAnchor().H, 99);
    // An unset input stays unset in the copy.
    EXPECT_TRUE(std::isnan(c.GetX_w()));
    // Not copied: the direct-wind switch, two strengths, both tables, the pick and the results.
    EXPECT_FALSE(c.GetW_International());
    EXPECT_EQ(c.GetRedf_ybk(), 210);
    EXPECT_EQ(c.GetF_ytk(), 220);
    EXPECT_EQ(c.GetLKio()[0], 45);
    EXPECT_EQ(c.GetLws()[0], 29);
    EXPECT_TRUE(IsKIOResultEmpty(c.GetSelectedKIOResult()));
    EXPECT_FALSE(c.IsCalculateDB());
}

TEST(DesignCase, EmptyResultsAndEmptyResultTables) {
    EXPECT_TRUE(IsKIOResultEmpty(EmptyKIOResult()));
    // -1 marks an empty result; 0 could be taken for a real utilisation.
    EXPECT_EQ(EmptyKIOResult().Length, -1);
    EXPECT_EQ(EmptyKIOResult().MaxWorkload, -1);
    EXPECT_FALSE(EmptyKIOResult().ProofDB);

    TKIOModelResultDB db;
    EXPECT_TRUE(IsKioModelResultDBEmpty(db));
    // The emptiness test looks at the first Lall entry of a model, so code that fills a table must
    // not leave that entry blank while filling later ones.
    db[8].Lall[0].Model = 9;
    EXPECT_FALSE(IsKioModelResultDBEmpty(db)) << "first Lall entry of the special anchor";
    TKIOModelResultDB late;
    late[2].Lall[5].Model = 3;
    EXPECT_TRUE(IsKioModelResultDBEmpty(late)) << "only the first Lall entry counts";
}

TEST(DesignCase, ResultTableIsHandedOutOnlyWhenValid) {
    TKio k;
    TKIOModelResultDB db;
    db[0].Input.Model = 7; // marker: must stay untouched
    // No calculation has run, so the call leaves the caller's table alone and reports nothing.
    // Callers have to ask IsCalculateDB first, or they may read old contents as results.
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(db[0].Input.Model, 7);
}

} // namespace
