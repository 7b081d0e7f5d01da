// Reading a project recalculates the members with a saved pick on all cores: each member's pick is the
// one a reading on one thread restores, bit for bit, whatever the number of threads; a member keeps its
// pick, not the tables of the run.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

#include "../common/KioDesignCases.h"
#include "../common/KioResultDiff.h"
#include "JSONKio.h"
#include "KioResult.h"
#include "ProjectTestUtil.h"

#if defined(__SANITIZE_ADDRESS__)
#define KIO_HEAP_OF_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIO_HEAP_OF_SANITIZER 1
#endif
#endif

using namespace testutil;

namespace {

// A saved pick as the window writes it: model and length.
TKIOResult SavedPick(int model, double length) {
    TKIOResult r = EmptyKIOResult();
    r.Model = model;
    r.Length = length;
    return r;
}

// Members of every kind the reader meets: picks that are found and picks that are not, members
// without a pick, with impossible inputs, the special anchor and entered lengths.
std::string MixedProjectText(int members) {
    TKioProject p;
    for (int i = 0; i < members; ++i) {
        auto kio = std::make_unique<TKio>();
        kiotest::FillParapetCase(*kio);
        kio->SetH_br(800 + 50 * (i % 9));
        kio->SetL_br(3000 + 250 * (i % 5));
        kio->SetModalityAdjustable(i % 2 == 0);
        switch (i % 6) {
        case 0: kio->SetSelectedKIOResult(SavedPick(4, 600)); break;
        case 1: kio->SetSelectedKIOResult(SavedPick(3, 525)); break; // no such length: no pick
        case 2: break;                                               // no pick saved
        case 3:
            kio->SetF(-20); // impossible: loaded, not calculated
            kio->SetSelectedKIOResult(SavedPick(4, 600));
            break;
        case 4:
            kio->SetModel(9);
            kio->SetModelAutomatic(false);
            kio->SetModelLengthMethod(TKIOModelLength::INPUT);
            kio->SetModelSpecialLength(700);
            kio->SetSelectedKIOResult(SavedPick(9, 700));
            break;
        default:
            kio->SetModelLengthMethod(TKIOModelLength::INPUT);
            kio->SetModelSpecialLength(725);
            kio->SetSelectedKIOResult(SavedPick(2, 725));
            break;
        }
        AddMember(p, Member("Pos " + std::to_string(i + 1), std::move(kio)));
    }
    return ProjectToJsonText(p);
}

struct TThreads {
    const char* name;
    unsigned threads;
};

// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TThreads& c, std::ostream* os) { *os << c.name; }

class ParallelReading : public ::testing::TestWithParam<TThreads> {};

TEST_P(ParallelReading, RestoresThePicksOfAReadingOnOneThread) {
    const std::string text = MixedProjectText(30);
    const auto serial = ProjectFromJsonText(text, {.Threads = 1});
    const auto parallel = ProjectFromJsonText(text, {.Threads = GetParam().threads});
    ASSERT_EQ(parallel->Count(), serial->Count());
    int restored = 0;
    for (int i = 0; i < serial->Count(); ++i) {
        const TKio& a = serial->Component(i).GetKio();
        const TKio& b = parallel->Component(i).GetKio();
        EXPECT_EQ(parallel->Component(i).GetPosition(), serial->Component(i).GetPosition());
        EXPECT_EQ(b.IsCalculateDB(), a.IsCalculateDB()) << i;
        // Stamps are unique per case; everything else is the same.
        TKIOResult pa = a.GetSelectedKIOResult(), pb = b.GetSelectedKIOResult();
        pa.InputStamp = pb.InputStamp = 0;
        EXPECT_EQ(kiotest::Difference(pa, pb), "") << i;
        EXPECT_EQ(b.IsSelectedKIOResultCurrent(), a.IsSelectedKIOResultCurrent()) << i;
        restored += a.IsSelectedKIOResultCurrent() ? 1 : 0;
    }
    // Members 0, 6, ... (model 4), 4, 10, ... (special anchor) and 5, 11, ... (entered length).
    EXPECT_EQ(restored, 15);
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelReading,
                         ::testing::Values(TThreads{"Two", 2}, TThreads{"Three", 3}, TThreads{"Eight", 8},
                                           TThreads{"OnePerCore", 0}),
                         [](const ::testing::TestParamInfo<TThreads>& info) {
                             return std::string(info.param.name);
                         });

// The members the reader calculated keep their pick and the validity of the run, not its tables; the
// result table is there again on demand.
TEST(ParallelReadingResult, MembersKeepPicksNotTables) {
    const auto p = ProjectFromJsonText(MixedProjectText(6));
    const TKio& k = p->Component(0).GetKio();
    ASSERT_TRUE(k.IsSelectedKIOResultCurrent());
    EXPECT_FALSE(k.GetValueDB().IsCreated());
    EXPECT_FALSE(k.GetLoadingMX().Created);
    EXPECT_EQ(k.GetProofDB(), nullptr);
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    EXPECT_EQ(kiotest::Difference(db[3].Lall[4], k.GetSelectedKIOResult()), "");
}

// A caller that calculates the members itself reads the saved picks without a calculation.
TEST(ParallelReadingResult, SavedPicksForACallerThatCalculates) {
    std::vector<TSavedSelection> saved;
    const auto p =
        ProjectFromJsonText(MixedProjectText(6), {.RestoreSelection = false, .SavedSelections = &saved});
    ASSERT_EQ(saved.size(), 6u);
    const TSavedSelection expected[] = {{4, 600}, {3, 525}, {-1, -1}, {4, 600}, {9, 700}, {2, 725}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(saved[i].Model, expected[i].Model) << i;
        EXPECT_EQ(saved[i].Length, expected[i].Length) << i;
        EXPECT_FALSE(p->Component(i).GetKio().IsCalculateDB()) << i;
    }
    // Restored as the reader restores it.
    TKio& k = p->Component(0).GetKio();
    TKIOModelResultDB db;
    ASSERT_TRUE(RestoreSavedSelection(k, saved[0], db));
    EXPECT_TRUE(k.IsSelectedKIOResultCurrent());
    EXPECT_EQ(k.GetSelectedKIOResult().Length, 600);
    TKIOModelResultDB untouched;
    EXPECT_FALSE(RestoreSavedSelection(p->Component(3).GetKio(), saved[3], untouched)) << "impossible inputs";
    EXPECT_FALSE(RestoreSavedSelection(p->Component(2).GetKio(), saved[2], untouched)) << "no pick saved";
    EXPECT_FALSE(p->Component(2).GetKio().IsCalculateDB());
}

// A member whose position an earlier one has is kept under a position of its own; the saved picks
// follow the members, one each.
TEST(ParallelReadingResult, SavedPicksFollowTheMembersKept) {
    TKioProject p;
    auto first = std::make_unique<TKio>();
    kiotest::FillParapetCase(*first);
    first->SetSelectedKIOResult(SavedPick(4, 600));
    AddMember(p, Member("A", std::move(first)));
    auto second = std::make_unique<TKio>();
    kiotest::FillParapetCase(*second);
    second->SetSelectedKIOResult(SavedPick(3, 500));
    AddMember(p, Member("B", std::move(second)));
    std::string text = ProjectToJsonText(p);
    text.replace(text.find("\"FPosition\":\"B\""), 15, "\"FPosition\":\"A\"");
    std::vector<TSavedSelection> saved;
    const auto back = ProjectFromJsonText(text, {.RestoreSelection = false, .SavedSelections = &saved});
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Component(1).GetPosition(), "A (2)");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Model, 4);
    EXPECT_EQ(saved[1].Model, 3);
    EXPECT_EQ(saved[1].Length, 500);
}

#ifndef KIO_HEAP_OF_SANITIZER
// A project of many members costs a few kilobytes per member, calculated or not.
TEST(ProjectMemory, FewKilobytesPerMember) {
    constexpr int Members = 60;
    const std::string text = MixedProjectText(Members);
    std::size_t before = mallinfo2().uordblks;
    const auto inputsOnly = ProjectFromJsonText(text, {.RestoreSelection = false});
    EXPECT_LT((mallinfo2().uordblks - before) / Members, 4096u);
    before = mallinfo2().uordblks;
    const auto withPicks = ProjectFromJsonText(text);
    EXPECT_LT((mallinfo2().uordblks - before) / Members, 8192u);
}
#endif

} // namespace
