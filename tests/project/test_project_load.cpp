// Loading restores each member's pick by recalculation; the lock rule for administrator projects.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "../common/KioDesignCases.h"
#include "KioResult.h"
#include "ProjectTestUtil.h"

using namespace testutil;

namespace {

struct Pick {
    const char* name;
    bool automaticModel;
    int model;
    TKIOModelLength method;
    double specialLength;
    // Where the pick stands in the result table.
    TKIOResultSlot slot;
    int index;
};

// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const Pick& c, std::ostream* os) { *os << c.name; }

class RestoredSelection : public ::testing::TestWithParam<Pick> {};

TEST_P(RestoredSelection, ComesBackAfterSaveAndLoad) {
    const Pick& c = GetParam();
    auto kio = std::make_unique<TKio>(c.model);
    kiotest::FillParapetCase(*kio);
    kio->SetModelAutomatic(c.automaticModel);
    kio->SetModelLengthMethod(c.method);
    kio->SetModelSpecialLength(c.specialLength);
    kio->CalculateDB();
    TKIOModelResultDB db;
    kio->GetKIOModelResultDB(db);
    const TKIOResult picked = ResultAt(db, {c.model, c.slot, c.index});
    ASSERT_FALSE(IsKIOResultEmpty(picked));
    kio->SetSelectedKIOResult(picked);

    TKioProject p;
    AddMember(p, Member("Pos 1", std::move(kio)));
    const auto back = ProjectFromJsonText(DecodeProjectFile(EncodeProjectFile(ProjectToJsonText(p))));
    const TKio& k = back->Component(0).GetKio();
    EXPECT_TRUE(k.IsCalculateDB());
    const TKIOResult& restored = k.GetSelectedKIOResult();
    EXPECT_EQ(restored.Model, picked.Model);
    EXPECT_EQ(restored.Length, picked.Length);
    EXPECT_EQ(restored.MaxWorkload, picked.MaxWorkload);
    EXPECT_EQ(restored.DecisiveProof, picked.DecisiveProof);
    EXPECT_EQ(restored.KioModelLengthMethod, picked.KioModelLengthMethod);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, RestoredSelection,
    ::testing::Values(
        // The default workflow: automatic model and length fill only the twelve lengths of each model.
        Pick{"AutomaticLength", true, 1, TKIOModelLength::AUTOMATIC_MODEL_LENGTH, NAN, TKIOResultSlot::Lall,
             3},
        Pick{"AutomaticLengthLastModel", true, 1, TKIOModelLength::AUTOMATIC_MODEL_LENGTH, NAN,
             TKIOResultSlot::Lall, 12},
        Pick{"OneModelAllLengths", false, 5, TKIOModelLength::AUTOMATIC_MODEL_LENGTH, NAN,
             TKIOResultSlot::Lall, 7},
        Pick{"EnteredLength", false, 4, TKIOModelLength::INPUT, 650, TKIOResultSlot::Input, 0},
        Pick{"EnteredLengthEveryModel", true, 1, TKIOModelLength::INPUT, 725, TKIOResultSlot::Input, 0},
        Pick{"StandardMinimumLength", false, 3, TKIOModelLength::L_MIN, NAN, TKIOResultSlot::Input, 0},
        Pick{"StandardMaximumLength", false, 2, TKIOModelLength::L_MAX, NAN, TKIOResultSlot::Input, 0},
        Pick{"SpecialAnchor", false, 9, TKIOModelLength::INPUT, 600, TKIOResultSlot::Input, 0}),
    [](const ::testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

std::unique_ptr<TKioProject> LoadWithSelection(int model, double length) {
    auto kio = std::make_unique<TKio>();
    kiotest::FillParapetCase(*kio);
    TKIOResult saved = EmptyKIOResult();
    saved.Model = model;
    saved.Length = length;
    kio->SetSelectedKIOResult(saved);
    TKioProject p;
    AddMember(p, Member("Pos 1", std::move(kio)));
    return ProjectFromJsonText(ProjectToJsonText(p));
}

TEST(RestoredSelection, NoMatchLeavesTheMemberWithoutPick) {
    const auto p = LoadWithSelection(3, 525); // no automatic length of 525 mm
    EXPECT_TRUE(p->Component(0).GetKio().IsCalculateDB());
    EXPECT_TRUE(IsKIOResultEmpty(p->Component(0).GetKio().GetSelectedKIOResult()));
}

TEST(RestoredSelection, LengthsCompareWithinATinyTolerance) {
    EXPECT_EQ(LoadWithSelection(3, 500 * (1 + 4e-13))->Component(0).GetKio().GetSelectedKIOResult().Length,
              500);
    EXPECT_TRUE(
        IsKIOResultEmpty(LoadWithSelection(3, 500.000001)->Component(0).GetKio().GetSelectedKIOResult()));
}

TEST(RestoredSelection, WithoutSavedPickNothingIsCalculated) {
    const auto p = LoadWithSelection(-1, -1);
    EXPECT_FALSE(p->Component(0).GetKio().IsCalculateDB());
}

TEST(RestoredSelection, ReadingWithoutRecalculation) {
    auto kio = std::make_unique<TKio>();
    kiotest::FillParapetCase(*kio);
    TKioProject p;
    TKIOResult saved = EmptyKIOResult();
    saved.Model = 3;
    saved.Length = 500;
    kio->SetSelectedKIOResult(saved);
    AddMember(p, Member("Pos 1", std::move(kio)));
    const auto back = ProjectFromJsonText(ProjectToJsonText(p), {.RestoreSelection = false});
    EXPECT_FALSE(back->Component(0).GetKio().IsCalculateDB());
    EXPECT_TRUE(IsKIOResultEmpty(back->Component(0).GetKio().GetSelectedKIOResult()));
}

TEST(LockRule, SpecialAnchorOrLengthAbove950NeedsTheUnlockedSettings) {
    struct Case {
        int model;
        double length;
        bool locked;
    };
    const Case cases[] = {
        {1, NAN, false}, {8, 950, false}, {3, 950.5, true}, {3, 1000, true}, {9, NAN, true}, {9, 400, true},
    };
    for (const auto& c : cases) {
        TKioProject p;
        AddMember(p, Member("A", std::make_unique<TKio>()));
        auto kio = std::make_unique<TKio>(c.model);
        kio->SetL(c.length);
        AddMember(p, Member("B", std::move(kio)));
        EXPECT_EQ(ProjectNeedsUnlockedSettings(p), c.locked) << c.model << " / " << c.length;
    }
    EXPECT_FALSE(ProjectNeedsUnlockedSettings(TKioProject()));
}

TEST(LockRule, AppliesToTheLoadedProject) {
    auto kio = std::make_unique<TKio>(3);
    kio->SetModelAutomatic(false);
    kio->SetL(1000);
    TKioProject p;
    AddMember(p, Member("Pos 1", std::move(kio)));
    EXPECT_TRUE(ProjectNeedsUnlockedSettings(*ProjectFromJsonText(ProjectToJsonText(p))));
}

// The rule judges the length the calculation will use, not only what a run left in FL: a member entered
// at 2000 mm without a pick (FL unset) and a KIO - 4 entered at 2675 mm with a pick, run at its cap.
TEST(LockRule, EnteredLengthCountsBeforeAnyRun) {
    for (const char* file : {"project_entered_length.json", "project_capped_length.json"}) {
        const std::string text = DecodeJsonTextFile(ReadBytes(DataPath(file)));
        const auto inputsOnly = ProjectFromJsonText(text, {.RestoreSelection = false});
        EXPECT_TRUE(std::isnan(inputsOnly->Component(0).GetKio().GetL())) << file;
        EXPECT_TRUE(ProjectNeedsUnlockedSettings(*inputsOnly)) << file;
        EXPECT_TRUE(ProjectNeedsUnlockedSettings(*ProjectFromJsonText(text))) << file;
    }
}

// The loader calculates a member with a saved pick and leaves the case at the length of that run, so the
// file written from it holds FL; a member without a pick keeps FL as stored.
TEST(RestoredSelection, TheLoadersRunSetsTheLength) {
    const auto capped =
        ProjectFromJsonText(DecodeJsonTextFile(ReadBytes(DataPath("project_capped_length.json"))));
    const TKio& kio = capped->Component(0).GetKio();
    EXPECT_EQ(kio.GetL(), 2500);
    EXPECT_EQ(kio.GetModelSpecialLength(), 2675);
    EXPECT_EQ(kio.GetSelectedKIOResult().Model, 4);
    EXPECT_EQ(kio.GetSelectedKIOResult().Length, 2500);
    const std::string written = ProjectToJsonText(*capped);
    EXPECT_NE(written.find("\"FL\":2500,"), std::string::npos);
    // Read again, the length stays.
    EXPECT_EQ(ProjectFromJsonText(written)->Component(0).GetKio().GetL(), 2500);

    const auto entered =
        ProjectFromJsonText(DecodeJsonTextFile(ReadBytes(DataPath("project_entered_length.json"))));
    EXPECT_TRUE(std::isnan(entered->Component(0).GetKio().GetL()));
    EXPECT_FALSE(entered->Component(0).GetKio().IsCalculateDB());
}

} // namespace
