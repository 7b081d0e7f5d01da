/*
 * Checks that a project owns its members, keeps their positions unique on adding and finds them by
 * position, and that a member guards its quantity and its design case. A member is built outside,
 * then handed over by a unique pointer that is empty after success and still filled after a
 * refusal. Lookups by position have to agree with the order of the list after each rename and
 * removal, which is why the tests repeat them after such steps.
 */
#include "ClassKioProject.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TKioComponent> Member(const std::string& position, int quantity = 1) {
    return std::make_unique<TKioComponent>(std::make_unique<TKio>(), position, "Bauteil", quantity);
}

void Add(TKioProject& p, const std::string& position) {
    auto m = Member(position);
    ASSERT_TRUE(p.AddKioComponent(m));
    EXPECT_EQ(m, nullptr);
}

} // namespace

TEST(KioProject, NewProjectIsEmpty) {
    const TKioProject p;
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(p.IndexOf("Pos 1"), -1);
    EXPECT_EQ(p.GetDate(), 0);
    EXPECT_EQ(p.GetProject(), "");
}

TEST(KioProject, PositionsAreUniqueByExactComparison) {
    TKioProject p;
    Add(p, "Pos 1");
    auto same = Member("Pos 1");
    EXPECT_FALSE(p.AddKioComponent(same));
    EXPECT_NE(same, nullptr) << "a member that is not added stays the caller's";
    EXPECT_EQ(p.Count(), 1);
    // Case and spaces count: each of these differs from the stored position in one such detail and
    // is accepted.
    for (const char* other : {"pos 1", "Pos 1 ", " Pos 1", "Pos  1"})
        Add(p, other);
    EXPECT_EQ(p.Count(), 5);
    EXPECT_EQ(p.IndexOf("pos 1"), 1);
    EXPECT_TRUE(p.IsPositionExisting("Pos 1 "));
    EXPECT_FALSE(p.IsPositionExisting("POS 1"));
}

TEST(KioProject, RemoveShiftsLaterMembersAndIgnoresBadIndexes) {
    TKioProject p;
    Add(p, "A");
    Add(p, "B");
    Add(p, "C");
    p.RemoveKioComponent(3);
    p.RemoveKioComponent(-1);
    EXPECT_EQ(p.Count(), 3);
    // C moves from index 2 to 1, so indexes held by a caller are stale after a removal.
    p.RemoveKioComponent(1);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.IndexOf("C"), 1);
    EXPECT_EQ(p.IndexOf("B"), -1);
}

// The project answers "is this position taken" from an index: it must follow every way a position
// enters, changes or leaves.
TEST(KioProject, PositionIndexFollowsRenamesAndRemovals) {
    TKioProject p;
    Add(p, "A");
    Add(p, "B");
    p.Component(0).SetPosition("C");
    EXPECT_FALSE(p.IsPositionExisting("A"));
    EXPECT_TRUE(p.IsPositionExisting("C"));
    EXPECT_EQ(p.IndexOf("C"), 0);
    Add(p, "A"); // free again
    // A rename onto a taken position (the caller's check skipped) is counted twice, not lost.
    p.Component(1).SetPosition("C");
    // Members 0 and 1 both hold C at this point. Renaming the first must leave the second
    // findable, which a plain set of names would get wrong.
    p.Component(0).SetPosition("D");
    EXPECT_TRUE(p.IsPositionExisting("C"));
    EXPECT_EQ(p.IndexOf("C"), 1);
    p.RemoveKioComponent(1);
    EXPECT_FALSE(p.IsPositionExisting("C"));
    EXPECT_EQ(p.IndexOf("A"), 1);
    auto loose = Member("E");
    loose->SetPosition("F"); // not in a project yet
    ASSERT_TRUE(p.AddKioComponent(loose));
    EXPECT_FALSE(p.IsPositionExisting("E"));
    EXPECT_EQ(p.IndexOf("F"), 2);
}

TEST(KioComponent, QuantityAcceptsOnlyPositiveValues) {
    auto m = Member("P", 0); // the constructor stores the value unchanged
    EXPECT_EQ(m->GetQuantity(), 0);
    m->SetQuantity(2);
    EXPECT_EQ(m->GetQuantity(), 2);
    m->SetQuantity(0);
    m->SetQuantity(-3);
    EXPECT_EQ(m->GetQuantity(), 2);
}

TEST(KioComponent, SetKioHandsThePreviousCaseBack) {
    auto m = Member("P");
    TKio* first = &m->GetKio();
    auto replacement = std::make_unique<TKio>(4);
    TKio* second = replacement.get();
    // The old case comes back as an owner, so the pointer taken before the exchange is still valid
    // for the comparison.
    std::unique_ptr<TKio> previous = m->SetKio(std::move(replacement));
    EXPECT_EQ(previous.get(), first);
    EXPECT_EQ(&m->GetKio(), second);
    EXPECT_EQ(m->GetKio().GetModel(), 4);
}
