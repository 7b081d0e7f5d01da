// Large projects are parsed member by member on several threads. The cut of the member list must give
// exactly the members of the whole text, and a faulty file must be refused with the message a reading
// on one thread gives, whichever part holds the fault.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../common/KioDesignCases.h"
#include "ProjectReaderSteps.h"
#include "ProjectTestUtil.h"

using namespace testutil;
using kio::project_reader::SplitMemberList;
using kio::project_reader::TMemberListSplit;

namespace {

// Members whose texts hold what a scan of brackets could trip over.
std::string ProjectText(int members) {
    TKioProject p;
    p.SetProject("Halle [Nord], {Bau 2}");
    for (int i = 0; i < members; ++i) {
        auto kio = std::make_unique<TKio>();
        kiotest::FillParapetCase(*kio);
        kio->SetH_br(800 + 50 * (i % 9));
        const std::string position = "Pos " + std::to_string(i + 1) + (i % 3 == 0 ? " \"],[{\\\"" : "");
        AddMember(p, Member(position, std::move(kio), i % 2 == 0 ? "Brüstung, \"a]\"" : "Wand", 1 + i % 4));
    }
    return ProjectToJsonText(p);
}

// Start of the n-th member record (0-based) in a text of ProjectText.
std::size_t MemberAt(const std::string& text, int n) {
    std::size_t at = text.find("\"FKioComponentList\":[") + 21;
    for (int i = 0; i < n; ++i)
        at = text.find("{\"type\":\"JSONKioComponent.TJSONKioComponent\"", at + 1);
    return at;
}

std::string ErrorOf(const std::string& text, unsigned threads) {
    try {
        ProjectFromJsonText(text, {.RestoreSelection = false, .Threads = threads});
    } catch (const EProjectFileError& e) {
        return e.what();
    }
    return "(read)";
}

TEST(MemberListSplit, CutsAtTheListsOwnCommas) {
    const std::string text = ProjectText(5);
    const std::optional<TMemberListSplit> split = SplitMemberList(text);
    ASSERT_TRUE(split.has_value());
    ASSERT_EQ(split->Members.size(), 5u);
    EXPECT_EQ(split->Skeleton.find("Pos "), std::string::npos);
    EXPECT_NE(split->Skeleton.find("\"FKioComponentList\":[]"), std::string::npos);
    // The skeleton and the members put together again are the text.
    std::string joined = split->Skeleton;
    std::string list;
    for (std::size_t i = 0; i < split->Members.size(); ++i)
        list += (i > 0 ? "," : "") + std::string(split->Members[i]);
    joined.insert(joined.find("\"FKioComponentList\":[") + 21, list);
    EXPECT_EQ(joined, text);
}

struct TSplitCase {
    const char* name;
    const char* text;
    int members; // -1: no cut
};

// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TSplitCase& c, std::ostream* os) { *os << c.name; }

class MemberListSplitCases : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(MemberListSplitCases, FindsOnlyThePlainList) {
    const std::optional<TMemberListSplit> split = SplitMemberList(GetParam().text);
    if (GetParam().members < 0) {
        EXPECT_FALSE(split.has_value());
    } else {
        ASSERT_TRUE(split.has_value());
        EXPECT_EQ(static_cast<int>(split->Members.size()), GetParam().members);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MemberListSplitCases,
    ::testing::Values(
        TSplitCase{"Plain", R"({"type":"t","fields":{"FKioComponentList":[{"a":1},{"b":[1,2]}]}})", 2},
        TSplitCase{"Empty", R"({"fields":{"FKioComponentList":[ ]}})", 0},
        TSplitCase{"WhitespaceAround", "{\"fields\" : {\"FKioComponentList\" :\n[ {\"a\":\"x,y\"} ,\t{} ]}}",
                   2},
        TSplitCase{"ListNestedDeeper", R"({"x":{"fields":{"FKioComponentList":[{},{}]}}})", -1},
        TSplitCase{"KeyOnlyAsAText", R"({"fields":{"a":"FKioComponentList","b":[{},{}]}})", -1},
        TSplitCase{"TwoLists", R"({"fields":{"FKioComponentList":[{}],"FKioComponentList":[{}]}})", -1},
        TSplitCase{"DoubleComma", R"({"fields":{"FKioComponentList":[{},,{}]}})", -1},
        TSplitCase{"TrailingComma", R"({"fields":{"FKioComponentList":[{},{},]}})", -1},
        TSplitCase{"LeadingComma", R"({"fields":{"FKioComponentList":[,{}]}})", -1},
        TSplitCase{"Unbalanced", R"({"fields":{"FKioComponentList":[{},{]}})", -1},
        TSplitCase{"UnclosedText", R"({"fields":{"FKioComponentList":[{"a":"x]}]}})", -1},
        TSplitCase{"ListNotClosed", R"({"fields":{"FKioComponentList":[{},{})", -1}),
    [](const ::testing::TestParamInfo<TSplitCase>& info) { return std::string(info.param.name); });

// Read on several threads, the project is the one read on one thread, field for field.
TEST(SplitReading, GivesTheProjectOfTheWholeText) {
    const std::string text = ProjectText(70);
    const auto serial = ProjectFromJsonText(text, {.RestoreSelection = false, .Threads = 1});
    const auto parallel = ProjectFromJsonText(text, {.RestoreSelection = false, .Threads = 2});
    ASSERT_EQ(parallel->Count(), 70);
    EXPECT_EQ(ProjectToJsonText(*parallel), ProjectToJsonText(*serial));
    EXPECT_EQ(parallel->GetProject(), "Halle [Nord], {Bau 2}");
}

struct TFault {
    const char* name;
    int member;       // where the fault is placed (-1: outside the list)
    const char* find; // replaced in that member (or in the text after the list)
    std::string with;
};

// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TFault& c, std::ostream* os) { *os << c.name; }

class SplitReadingFaults : public ::testing::TestWithParam<TFault> {};

// Every fault gives the message of the reading on one thread, with its JSON path.
TEST_P(SplitReadingFaults, SameMessageAsOnOneThread) {
    std::string text = ProjectText(70);
    const TFault& f = GetParam();
    const std::size_t from = f.member < 0 ? text.rfind("\"FProject\"") : MemberAt(text, f.member);
    const std::size_t at = text.find(f.find, from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(f.find).size(), f.with);
    const std::string serial = ErrorOf(text, 1);
    ASSERT_NE(serial, "(read)");
    EXPECT_EQ(ErrorOf(text, 2), serial);
    EXPECT_EQ(ErrorOf(text, 8), serial);
}

const std::string LongText = "\"" + std::string(5000, 'x') + "\"";
const std::string DeepValue = std::string(70, '[') + std::string(70, ']');

INSTANTIATE_TEST_SUITE_P(
    Files, SplitReadingFaults,
    ::testing::Values(
        TFault{"DuplicateKeyInAMember", 40, "\"FQuantity\":", "\"FQuantity\":1,\"FQuantity\":"},
        TFault{"WrongKindInAMember", 40, "\"FQuantity\":", "\"FQuantity\":\"1\",\"x\":"},
        TFault{"UnknownFieldInAMember", 12, "\"FQuantity\":", "\"FQuantityX\":"},
        TFault{"SyntaxErrorInAMember", 55, "\"FQuantity\":", "\"FQuantity\"::"},
        TFault{"TwoFaultsFirstNamed", 3, "\"FQuantity\":", "\"FQuantity\":true,\"y\":"},
        TFault{"TooLongTextInAMember", 20, "\"FComponent\":\"Wand\"", "\"FComponent\":" + LongText},
        TFault{"TooDeepInAMember", 30, "\"FComponent\":\"Wand\"", "\"FComponent\":" + DeepValue},
        TFault{"NullMember", 69, "{\"type\":\"JSONKioComponent.TJSONKioComponent\"",
               "null,{\"type\":\"JSONKioComponent.TJSONKioComponent\""},
        TFault{"EmptyElement", 33, "{\"type\":\"JSONKioComponent.TJSONKioComponent\"",
               ",{\"type\":\"JSONKioComponent.TJSONKioComponent\""},
        TFault{"FaultAfterTheList", -1, "\"FProject\":", "\"FProject\":1,\"z\":"}),
    [](const ::testing::TestParamInfo<TFault>& info) { return std::string(info.param.name); });

// Damaged files of every kind: bytes changed, dropped or added anywhere in the text. Read on two
// threads, each gives the project or the message of the reading on one thread.
TEST(SplitReading, DamagedFilesAsOnOneThread) {
    const std::string text = ProjectText(40);
    const char bytes[] = {',', '[', ']', '{', '}', '"', '\\', ':', ' ', '1', 'x', '\0', '\xC3'};
    std::uint64_t state = 7;
    auto next = [&state](std::uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    auto outcome = [](const std::string& t, unsigned threads) {
        try {
            return ProjectToJsonText(
                *ProjectFromJsonText(t, {.RestoreSelection = false, .Threads = threads}));
        } catch (const EProjectFileError& e) {
            return std::string("error: ") + e.what();
        }
    };
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::string damaged = text;
        for (int edits = 1 + static_cast<int>(next(3)); edits > 0; --edits) {
            const std::size_t at = next(damaged.size());
            switch (next(3)) {
            case 0: damaged[at] = bytes[next(sizeof bytes)]; break;
            case 1: damaged.erase(at, 1 + next(3)); break;
            default: damaged.insert(at, 1, bytes[next(sizeof bytes)]); break;
            }
        }
        const std::string serial = outcome(damaged, 1);
        refused += serial.rfind("error: ", 0) == 0 ? 1 : 0;
        ASSERT_EQ(outcome(damaged, 2), serial) << "round " << round;
    }
    // Most damage is refused; some (a changed digit, a blank) still reads.
    EXPECT_GT(refused, 75);
}

} // namespace
