// Members of a large project are read straight from their text when they have the writer's layout. A
// record read that way must equal the strict reader's bit for bit; any other text must be left to the
// strict reader (which reads it or names its fault).

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../common/KioDesignCases.h"
#include "ProjectReaderSteps.h"
#include "ProjectTestUtil.h"
#include "SameMemberRecord.h"

using namespace testutil;
using kio::project_reader::ReadMember;
using kio::project_reader::ReadMemberShortcut;
using kio::project_reader::SplitMemberList;
using kio::project_reader::TMemberListSplit;

namespace {

// Members of many kinds: texts with umlauts, brackets and quotes, the special anchor, negative and
// fractional values, every Boolean both ways.
std::vector<std::string> MemberTexts() {
    TKioProject p;
    for (int i = 0; i < 40; ++i) {
        auto kio = std::make_unique<TKio>();
        kiotest::FillParapetCase(*kio);
        kio->SetH_br(800 + 37.25 * i);
        kio->SetQ_p(0.1 * i);
        kio->SetDelta_T(i % 2 == 0 ? 0.0 : -15.5);
        kio->SetDetached(i % 2 == 0);
        kio->SetModalityAdjustable(i % 3 == 0);
        kio->SetAnchorVersion(i % 4 == 0 ? TKIOAnchorVersion::ATTIKA : TKIOAnchorVersion::NORMAL);
        if (i % 5 == 0)
            kio->SetModel(9);
        const std::string position = "Pos " + std::to_string(i + 1) + (i % 3 == 0 ? " [Süd] {€}" : "");
        AddMember(p, Member(position, std::move(kio), i % 2 == 0 ? "Brüstung" : "Attika 1:2", 1 + i % 4));
    }
    const std::string text = ProjectToJsonText(p); // the split's views point into it
    const std::optional<TMemberListSplit> split = SplitMemberList(text);
    std::vector<std::string> texts;
    for (const std::string_view m : split->Members)
        texts.emplace_back(m);
    return texts;
}

// Every value of the two records, by the field table (a double to the bit).
::testing::AssertionResult Equal(const TJSONKioComponent& a, const TJSONKioComponent& b) {
    const std::string difference = MemberRecordDifference(a, b);
    if (difference.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference << " differs";
}

std::unique_ptr<TJSONKioComponent> Strict(const std::string& text) {
    try {
        return ReadMember(text, 0);
    } catch (const EProjectFileError&) {
        return nullptr;
    }
}

TEST(FastMemberReading, WriterLayoutIsReadStraightAndEqual) {
    for (const std::string& text : MemberTexts()) {
        const auto fast = ReadMemberShortcut(text);
        ASSERT_TRUE(fast) << text.substr(0, 120);
        const auto strict = Strict(text);
        ASSERT_TRUE(strict);
        EXPECT_TRUE(Equal(*fast, *strict)) << text.substr(0, 120);
    }
}

// Texts the writer does not produce: read equal, or left to the strict reader.
TEST(FastMemberReading, OtherTextsAreReadEqualOrLeftToTheStrictReader) {
    const std::string base = MemberTexts().front();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = base;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct TCase {
        const char* name;
        std::string text;
        bool readStraight; // false: must be left to the strict reader
    };
    const TCase cases[] = {
        {"white space between all tokens",
         [&] {
             std::string t;
             bool inText = false;
             for (std::size_t i = 0; i < base.size(); ++i) {
                 const char c = base[i];
                 t += c;
                 if (c == '"' && (i == 0 || base[i - 1] != '\\'))
                     inText = !inText;
                 else if (!inText && (c == ',' || c == ':' || c == '{' || c == '['))
                     t += " \r\n\t";
             }
             return t;
         }(),
         true},
        {"minus zero is the integer zero", replaced("\"FDelta_T\":0", "\"FDelta_T\":-0"), true},
        {"exponent and fraction forms", replaced("\"FDelta_T\":0", "\"FDelta_T\":1.5E-3"), true},
        {"an escape in a text", replaced("Brüstung", "Br\\u00fcstung"), false},
        {"a repeated key", replaced("\"FDelta_T\":0", "\"FDelta_T\":0,\"FDelta_T\":1"), false},
        {"a null real", replaced("\"FDelta_T\":0", "\"FDelta_T\":null"), false},
        {"a number beyond double", replaced("\"FDelta_T\":0", "\"FDelta_T\":1e400"), false},
        {"a subnormal number", replaced("\"FDelta_T\":0", "\"FDelta_T\":1e-310"), false},
        {"a whole number with a fraction in an integer field",
         replaced("\"FQuantity\":1", "\"FQuantity\":1.0"), true},
        {"an id in exponent form", replaced("\"id\":2,", "\"id\":2E0,"), true},
        {"a fraction in an integer field", replaced("\"FQuantity\":1", "\"FQuantity\":1.5"), false},
        {"an integer beyond 64 bits", replaced("\"FDelta_T\":0", "\"FDelta_T\":18446744073709551616"), false},
        {"an escape in a key", replaced("\"FQuantity\"", "\"FQuant\\u0069ty\""), false},
        {"the quantity first",
         [&] {
             std::string t = base;
             t.erase(t.rfind(",\"FQuantity\":1"), 14);
             return t.replace(t.find("\"fields\":{"), 10, "\"fields\":{\"FQuantity\":1,");
         }(),
         true},
        {"no design case",
         [&] {
             std::string t = base;
             const std::size_t from = t.find("\"FKio\":") + 7, to = t.find(",\"FPosition\"");
             return t.replace(from, to - from, "null");
         }(),
         true},
        {"a quantity beyond 32 bits", replaced("\"FQuantity\":1", "\"FQuantity\":4294967296"), false},
        {"an unknown field", replaced("\"FDelta_T\":0", "\"FDelta_T\":0,\"FNew\":1"), false},
        {"a leading zero", replaced("\"FDelta_T\":0", "\"FDelta_T\":01"), false},
        {"text after the record", base + " x", false},
        {"an overlong UTF-8 form", replaced("Brüstung", "Br\xC0\xBCstung"), false},
        {"a surrogate in UTF-8", replaced("Brüstung", "Br\xED\xA0\x80stung"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fast = ReadMemberShortcut(c.text);
        const auto strict = Strict(c.text);
        if (c.readStraight) {
            ASSERT_TRUE(fast);
            ASSERT_TRUE(strict);
            EXPECT_TRUE(Equal(*fast, *strict));
        } else {
            EXPECT_FALSE(fast);
        }
    }
}

// Damaged member texts: whatever is read straight is what the strict reader reads.
TEST(FastMemberReading, DamagedTextsNeverReadOtherwise) {
    const std::vector<std::string> texts = MemberTexts();
    const std::string alphabet = "0123456789-+.eE\"\\,:{}[] ntfrul\x7F\x80\xC3\xBC\xE2\x82\xAC\xF0";
    std::mt19937 random(12);
    int readStraight = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text = texts[static_cast<std::size_t>(n) % texts.size()];
        for (int k = 0; k < 1 + n % 3; ++k) {
            const std::size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0: text[at] = c; break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            default: text.erase(at, 1);
            }
        }
        const auto fast = ReadMemberShortcut(text);
        if (!fast)
            continue;
        ++readStraight;
        const auto strict = Strict(text);
        ASSERT_TRUE(strict) << text;
        ASSERT_TRUE(Equal(*fast, *strict)) << text;
    }
    // Much damage to numbers and texts still leaves valid records: the comparison saw many of them.
    EXPECT_GT(readStraight, 500);
}

} // namespace
