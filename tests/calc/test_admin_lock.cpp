// What a design case needs the unlocked settings for: the special anchor and anchors longer than the
// standard lengths, judged by the length the calculation runs, not only by the length a run left.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ClassKio.h"
#include "KioAdminLock.h"
#include "KioTestCases.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int Automatic = 0; // model chosen automatically

struct TLockCase {
    const char* name;
    int model; // 0: automatic choice
    TKIOModelLength method;
    double entered; // customised length, mm
    double inUse;   // the entered length as the calculation runs it (NaN: catalogue lengths only)
    bool locked;    // needs the unlocked settings
};

// Caps ("L_max_admin"): 3000 mm for models 1 to 3, 2500 for 4 to 6, 1150 for 7, 950 for 8.
const TLockCase LockCases[] = {
    {"automatic length", Automatic, TKIOModelLength::AUTOMATIC_MODEL_LENGTH, 2000, NaN, false},
    {"entered 2000 mm, automatic model", Automatic, TKIOModelLength::INPUT, 2000, 2000, true},
    {"entered 2000 mm, model 3", 3, TKIOModelLength::INPUT, 2000, 2000, true},
    {"entered 2675 mm, model 4 capped at 2500 mm", 4, TKIOModelLength::INPUT, 2675, 2500, true},
    {"entered 1200 mm, model 7 capped at 1150 mm", 7, TKIOModelLength::INPUT, 1200, 1150, true},
    {"entered 1000 mm, model 8 capped at 950 mm", 8, TKIOModelLength::INPUT, 1000, 950, false},
    {"entered 950 mm, the longest standard length", 3, TKIOModelLength::INPUT, 950, 950, false},
    {"entered 951 mm", 3, TKIOModelLength::INPUT, 951, 951, true},
    {"entered 5000 mm, automatic model capped at 3000 mm", Automatic, TKIOModelLength::INPUT, 5000, 3000,
     true},
    {"all lengths run as an entered length", 3, TKIOModelLength::L_ALL, 2000, 2000, true},
    {"standard length of the model", 3, TKIOModelLength::L_MAX, 2000, NaN, false},
    {"no length entered", 3, TKIOModelLength::INPUT, NaN, NaN, false},
};

void Fill(TKio& kio, const TLockCase& c) {
    FillBasicCase(kio);
    if (c.model == Automatic) {
        kio.SetModelAutomatic(true);
    } else {
        kio.SetModel(c.model);
        kio.SetModelAutomatic(false);
    }
    kio.SetModelLengthMethod(c.method);
    kio.SetModelSpecialLength(c.entered);
}

// The longest length of any result of the table.
double LongestResultLength(const TKIOModelResultDB& db) {
    double longest = NaN;
    for (const TKIOModelResult& m : db)
        for (const TKIOResult* r : {&m.Input, &m.Lmin, &m.Lmed, &m.Lmax})
            if (!IsKIOResultEmpty(*r) && !(r->Length <= longest))
                longest = r->Length;
    return longest;
}

TEST(AdminLock, EnteredLengthAsTheCalculationRunsIt) {
    for (const TLockCase& c : LockCases) {
        TKio kio;
        Fill(kio, c);
        // Before any run: FL unset, no pick.
        ASSERT_TRUE(std::isnan(kio.GetL())) << c.name;
        const double inUse = EnteredLengthInUse(kio);
        if (std::isnan(c.inUse))
            EXPECT_TRUE(std::isnan(inUse)) << c.name << ": " << inUse;
        else
            EXPECT_EQ(inUse, c.inUse) << c.name;
        EXPECT_EQ(NeedsUnlockedSettings(kio), c.locked) << c.name;
    }
}

// The rule and the driver agree: the longest result of the run is the entered length in use.
TEST(AdminLock, AgreesWithTheLengthsTheDriverRuns) {
    for (const TLockCase& c : LockCases) {
        if (std::isnan(c.inUse))
            continue;
        TKio kio;
        Fill(kio, c);
        const double before = EnteredLengthInUse(kio);
        TKIOModelResultDB db;
        kio.CalculateDB(db);
        EXPECT_EQ(LongestResultLength(db), before) << c.name;
        // A run changes no input the rule reads.
        EXPECT_EQ(EnteredLengthInUse(kio), before) << c.name;
        EXPECT_EQ(NeedsUnlockedSettings(kio), c.locked) << c.name;
    }
}

TEST(AdminLock, SpecialAnchorAndStoredLength) {
    TKio special(9);
    special.SetModelAutomatic(false);
    EXPECT_TRUE(NeedsUnlockedSettings(special));
    // The special anchor has no cap: it runs at the length as entered.
    special.SetModelLengthMethod(TKIOModelLength::INPUT);
    special.SetModelSpecialLength(3200);
    EXPECT_EQ(EnteredLengthInUse(special), 3200);

    // A length a file or the last run left counts as before.
    TKio stored;
    stored.SetL(950);
    EXPECT_FALSE(NeedsUnlockedSettings(stored));
    stored.SetL(950.5);
    EXPECT_TRUE(NeedsUnlockedSettings(stored));
    EXPECT_TRUE(std::isnan(EnteredLengthInUse(stored)));
}

TEST(AdminLock, CapsOfTheCatalogue) {
    const double caps[] = {3000, 3000, 3000, 2500, 2500, 2500, 1150, 950};
    for (int model = 1; model <= 8; ++model)
        EXPECT_EQ(TKio::MaxAdmissibleLength(model), caps[model - 1]) << model;
    EXPECT_TRUE(std::isnan(TKio::MaxAdmissibleLength(9)));
    EXPECT_TRUE(std::isnan(TKio::MaxAdmissibleLength(0)));
}

} // namespace
