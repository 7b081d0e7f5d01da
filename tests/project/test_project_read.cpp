// The reader's rules on hand-made JSON texts: missing fields, nulls, duplicates, quantities, refusals.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClassStandardFnc.h"
#include "ProjectReader.h"
#include "ProjectTestUtil.h"

using namespace testutil;

namespace {

// The arguments are pasted in without escaping, so the caller passes finished JSON. This lets the
// refusal cases put broken or misplaced content at an exact spot.
std::string Record(const std::string& type, int id, const std::string& fields) {
    return "{\"type\":\"" + type + "\",\"id\":" + std::to_string(id) + ",\"fields\":{" + fields + "}}";
}
// The id is fixed, so a text with several members repeats ids 2 and 3. The reader accepts that and
// does not need them to be unique.
std::string KioRecord(const std::string& fields) { return Record("JSONKio.TJSONKio", 3, fields); }
// The case is passed as text so that null can stand in its place. The extra part follows the
// position and has to bring its own leading comma.
std::string MemberRecord(const std::string& position, const std::string& kio, const std::string& extra = "") {
    return Record("JSONKioComponent.TJSONKioComponent", 2,
                  "\"FComponent\":\"W\",\"FKio\":" + kio + ",\"FPosition\":\"" + position + "\"" + extra);
}
// An empty header gets no comma after it, because a leading comma would make the text invalid
// JSON. Header fields come second in the argument list, so a test of them alone passes empty
// members first.
std::string ProjectText(const std::string& members, const std::string& header = "\"FProject\":\"P\"") {
    return Record("JSONKioProject.TJSONKioProject", 1,
                  header + (header.empty() ? "" : ",") + "\"FKioComponentList\":[" + members + "]");
}

// These tests look at the inputs as stored, so no design case is calculated after reading.
TProjectReadOptions NoRecalc() { return {.RestoreSelection = false}; }

// `count` members with positions P0, P1, ... and empty design cases.
std::string ManyMembers(std::size_t count) {
    std::string members;
    for (std::size_t i = 0; i < count; ++i)
        members += (i ? "," : "") + MemberRecord("P" + std::to_string(i), KioRecord(""));
    return ProjectText(members);
}

// `count` characters of which every other one takes two bytes in UTF-8.
std::string Text(std::size_t count) {
    // Characters and bytes differ on purpose: 4096 characters take 6144 bytes here, so a limit
    // that counted bytes would refuse a text that is still allowed.
    std::string s;
    for (std::size_t i = 0; i < count; ++i)
        s += i % 2 ? "ä" : "a";
    return s;
}

// Gives the list without brackets, so Numbers(3) is 1,1,1 and the caller decides what encloses it.
std::string Numbers(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i ? ",1" : "1");
    return s;
}

} // namespace

// A missing field and an unset one are different things: the sentinel number leaves the default of
// a new case, while a field that is absent gives 0, false or an empty text.
TEST(ProjectReader, MissingFieldsReadAsZeroNotAsUnset) {
    const auto p =
        ProjectFromJsonText(ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":1100"))), NoRecalc());
    ASSERT_EQ(p->Count(), 1);
    const TKio& k = p->Component(0).GetKio();
    EXPECT_EQ(k.GetH_br(), 1100);
    EXPECT_EQ(k.GetL_br(), 0);
    EXPECT_EQ(k.GetF_ck(), 0);
    EXPECT_EQ(k.GetModel(), 1); // 0 is no model: the setter stores 1
    EXPECT_EQ(k.GetDelta_T(), 0);
    EXPECT_FALSE(k.GetModelAutomatic());
    // The two tables part ways here: the absent FLKio becomes all zeros, while Lws keeps the
    // values of a new case.
    EXPECT_EQ(k.GetLKio(), TKIOL{});
    EXPECT_EQ(k.GetLws(), TKio().GetLws()); // never read
    EXPECT_EQ(k.GetSpecialAnchor(), TKIOSpecialAnchor{});
    // The quantity is missing too, but a member never loads with less than one piece.
    EXPECT_EQ(p->Component(0).GetQuantity(), 1);
    EXPECT_EQ(p->GetCompany(), "");
    EXPECT_EQ(p->GetDate(), 0);
}

TEST(ProjectReader, NullRealsKeepTheDefaultsOfANewCase) {
    // The value for Fh1 is off by 0.00000001 and is a different double, yet it has to count as
    // unset as well. The reader therefore cannot test for the sentinel by exact equality.
    const std::string kio =
        KioRecord("\"Ff_ck\":-9548782.7514879,\"Fh1\":-9548782.75148789,\"FDelta_T\":-9548782.7514879,"
                  "\"Fh_br\":-9548782.7514879,\"Ff_ysk\":-9548782.7514879,\"Fl_l\":-9548782.7514879");
    const auto p = ProjectFromJsonText(ProjectText(MemberRecord("A", kio)), NoRecalc());
    const TKio& k = p->Component(0).GetKio();
    EXPECT_EQ(k.GetF_ck(), 30);
    EXPECT_EQ(k.GetH1(), 160);
    EXPECT_EQ(k.GetDelta_T(), 70);
    // The default of this input is itself unset, so it ends up as NaN where the others get a
    // number.
    EXPECT_TRUE(std::isnan(k.GetH_br()));
    EXPECT_EQ(k.GetF_ysk(), 450);
    EXPECT_EQ(k.GetL_l(), 40);
}

TEST(ProjectReader, SpecialAnchorNullsLoadAsZero) {
    std::string values;
    // The first entry is the sentinel, the second 150 and the other 32 are 1, which makes the 34
    // entries the reader asks for. The string conversion is needed because two character pointers
    // cannot be added.
    for (int i = 0; i < 34; ++i)
        values += (i ? "," : "") + std::string(i == 0 ? "-9548782.7514879" : i == 1 ? "150" : "1");
    const auto p = ProjectFromJsonText(
        ProjectText(MemberRecord("A", KioRecord("\"FSpecialAnchor\":[" + values + "]"))), NoRecalc());
    const TKIOSpecialAnchor& s = p->Component(0).GetKio().GetSpecialAnchor();
    // Inside the anchor array the sentinel becomes 0 and not the default of a new case, unlike the
    // single reals.
    EXPECT_EQ(s.H, 0);
    EXPECT_EQ(s.B, 150);
    EXPECT_EQ(s.L_ws, 1);
}

TEST(ProjectReader, HugeValuesAreValuesNotNull) {
    // The second value is the largest finite double. A test for unset values that went by size, or
    // whose tolerance grew with the value, could swallow these numbers.
    const auto p = ProjectFromJsonText(
        ProjectText(MemberRecord("A", KioRecord("\"FH_1k\":1e303,\"Fh_br\":1.7976931348623157e308,"
                                                "\"Fq_p\":-1.8e302,\"FDelta_T\":-9548782.7514879"))),
        NoRecalc());
    const TKio& k = p->Component(0).GetKio();
    EXPECT_EQ(k.GetH_1k(), 1e303);
    EXPECT_EQ(k.GetH_br(), 1.7976931348623157e308);
    EXPECT_EQ(k.GetQ_p(), -1.8e302);
    EXPECT_EQ(k.GetDelta_T(), 70); // the sentinel: the default of a new case
}

TEST(ProjectReader, ConcreteStrengthsAreTruncated) {
    // The fraction is cut towards zero: 35.9 gives 35 where rounding would give 36, and -25.7
    // gives -25 where rounding down would give -26.
    const auto p = ProjectFromJsonText(
        ProjectText(MemberRecord("A", KioRecord("\"Ff_ck\":35.9,\"Ff_ck_CeilingTile\":-25.7"))), NoRecalc());
    EXPECT_EQ(p->Component(0).GetKio().GetF_ck(), 35);
    EXPECT_EQ(p->Component(0).GetKio().GetF_ck_CeilingTile(), -25);
}

TEST(ProjectReader, DuplicatePositionsAreKeptUnderPositionsOfTheirOwnAndQuantitiesBelowOneLoadAsOne) {
    // The third position differs from the first in case alone and is no duplicate. The height 999
    // marks the second member, so the test can tell whose inputs were kept.
    const std::string members = MemberRecord("Pos 1", KioRecord(""), ",\"FQuantity\":3") + "," +
                                MemberRecord("Pos 1", KioRecord("\"Fh_br\":999"), ",\"FQuantity\":9") + "," +
                                MemberRecord("pos 1", KioRecord(""), ",\"FQuantity\":0") + "," +
                                MemberRecord("Pos 2", KioRecord(""), ",\"FQuantity\":-4");
    const auto p = ProjectFromJsonText(ProjectText(members), NoRecalc());
    ASSERT_EQ(p->Count(), 4);
    EXPECT_EQ(p->Component(0).GetPosition(), "Pos 1");
    EXPECT_EQ(p->Component(0).GetQuantity(), 3);
    EXPECT_EQ(p->Component(0).GetKio().GetH_br(), 0);
    // The second keeps its place, its inputs and its quantity under a position of its own.
    EXPECT_EQ(p->Component(1).GetPosition(), "Pos 1 (2)");
    EXPECT_EQ(p->Component(1).GetKio().GetH_br(), 999);
    EXPECT_EQ(p->Component(1).GetQuantity(), 9);
    EXPECT_EQ(p->Component(2).GetPosition(), "pos 1");
    EXPECT_EQ(p->Component(2).GetQuantity(), 1);
    EXPECT_EQ(p->Component(3).GetQuantity(), 1);
    EXPECT_EQ(p->IndexOf("Pos 1 (2)"), 1);
    // One note for the one renamed member; raising the quantities 0 and -4 to 1 leaves none.
    ASSERT_EQ(p->GetReadNotes().size(), 1u);
    EXPECT_EQ(p->GetReadNotes()[0].Key, "WarningDuplicatePosition");
    EXPECT_EQ(p->GetReadNotes()[0].Args, (std::vector<std::string>{"Pos 1", "1", "2", "2", "Pos 1 (2)"}));
}

TEST(ProjectReader, RenamedPositionsAreUniqueAndWithinTheLimitOfAText) {
    // The new position takes the first number from 2 upwards that no member of the file holds,
    // before or after it. With A, A, A (2) the second member becomes A (3), so the last one keeps
    // its name. At the length limit the base is cut by the four characters of the suffix, 4096 to
    // 4092, and the result is again 4096 long.
    const struct {
        const char* name;
        std::vector<std::string> positions;
        std::vector<std::string> loaded;
    } cases[] = {
        {"three of one position", {"A", "A", "A"}, {"A", "A (2)", "A (3)"}},
        {"a later member holds the first new position", {"A", "A", "A (2)"}, {"A", "A (3)", "A (2)"}},
        {"an earlier member holds it", {"A (2)", "A", "A"}, {"A (2)", "A", "A (3)"}},
        {"empty positions", {"", ""}, {"", " (2)"}},
        {"the longest position",
         {Text(MaxProjectTextLength), Text(MaxProjectTextLength)},
         {Text(MaxProjectTextLength), Text(MaxProjectTextLength - 4) + " (2)"}},
    };
    for (const auto& c : cases) {
        std::string members;
        for (const std::string& position : c.positions)
            members += (members.empty() ? "" : ",") + MemberRecord(position, KioRecord(""));
        const auto p = ProjectFromJsonText(ProjectText(members), NoRecalc());
        std::vector<std::string> loaded;
        for (int i = 0; i < p->Count(); ++i)
            loaded.push_back(p->Component(i).GetPosition());
        EXPECT_EQ(loaded, c.loaded) << c.name;
        // Each member beyond the first of its position gives one note: three times A has one
        // distinct position, so two notes.
        EXPECT_EQ(p->GetReadNotes().size(),
                  c.positions.size() - std::set<std::string>(c.positions.begin(), c.positions.end()).size())
            << c.name;
        // What was loaded is written and read again as it is, without a note.
        const auto again = ProjectFromJsonText(ProjectToJsonText(*p), NoRecalc());
        EXPECT_EQ(again->Count(), p->Count()) << c.name;
        EXPECT_TRUE(again->GetReadNotes().empty()) << c.name;
    }
}

TEST(ProjectReader, EscapesAndNonLatinTextInStrings) {
    const auto p = ProjectFromJsonText(
        ProjectText("",
                    "\"FProject\":\"A\\\"B\\\\C\\n\\u0001\\u00e4\\ud83c\\udfd7 Ελλάδα\",\"FCompany\":\"x\""),
        NoRecalc());
    EXPECT_EQ(p->GetProject(), "A\"B\\C\n\x01ä\U0001F3D7 Ελλάδα");
    EXPECT_EQ(p->Count(), 0);
}

TEST(ProjectReader, CapsAdmitTheirLimits) {
    // Parsing alone shows that exactly the permitted number of members passes, without building a
    // design case for each.
    EXPECT_NO_THROW(ParseJsonText(ManyMembers(MaxProjectMembers)));
    // The limit on texts holds for the header and for the members, so both are filled up to it.
    const auto p = ProjectFromJsonText(ProjectText(MemberRecord(Text(MaxProjectTextLength), KioRecord("")),
                                                   "\"FProject\":\"" + Text(MaxProjectTextLength) + "\""),
                                       NoRecalc());
    EXPECT_EQ(p->GetProject(), Text(MaxProjectTextLength));
    EXPECT_EQ(p->Component(0).GetPosition(), Text(MaxProjectTextLength));
}

TEST(ProjectReader, RecordsWithoutIdAndMembersInAnyOrder) {
    // The fields stand before the type here, so the reader cannot rely on the type coming first.
    // The id and the list of members may be missing as well.
    const std::string text = "{\"fields\":{\"FProject\":\"P\"},\"type\":\"JSONKioProject.TJSONKioProject\"}";
    EXPECT_EQ(ProjectFromJsonText(text, NoRecalc())->GetProject(), "P");
}

struct Refusal {
    const char* name;
    // A string with its own length, because one of the texts contains a zero byte.
    std::string text;
    const char* reason; // part of the message
};

// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class ProjectReaderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ProjectReaderRefuses, WithAReason) {
    try {
        // Recalculation is off, so the refusal has to come from reading the text itself.
        ProjectFromJsonText(GetParam().text, NoRecalc());
        // Reached when the text was read without an exception. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "accepted";
    } catch (const EProjectFileError& e) {
        // The reason is searched as part of the message, so a case may name just the wording or
        // also the path to the faulty spot.
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// Base for the cases that damage a whole text: it is cut in half, followed by a stray character or
// wrapped in an array.
const std::string Valid = ProjectText(MemberRecord("A", KioRecord("")));

// Names have to be unique and made of letters and digits, as they become test names. The binary
// text is built with its length of 4, since its first byte is zero and would otherwise end it at
// once. The real 1e400 exceeds the range of a double and is refused by the parser, and 99999999999
// does not fit 32 bits. A duplicate member without a design case is refused like any other, so
// renaming does not hide the gap. Cases at a limit use one more than the limit, the counterpart to
// CapsAdmitTheirLimits.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ProjectReaderRefuses,
    ::testing::Values(
        Refusal{"Empty", "", "empty"}, Refusal{"Blank", " \r\n ", "empty"},
        Refusal{"NotJson", "hello", "not JSON"},
        Refusal{"Truncated", Valid.substr(0, Valid.size() / 2), "not JSON"},
        Refusal{"TrailingGarbage", Valid + "x", "not JSON"},
        Refusal{"Binary", std::string("\x00\x01\x02\xff", 4), "not JSON"},
        Refusal{"RootArray", "[" + Valid + "]", "record of type JSONKioProject.TJSONKioProject expected"},
        Refusal{"RootOfAnotherType", Record("JSONKio.TJSONKio", 1, ""), "found \"JSONKio.TJSONKio\""},
        Refusal{"RootWithoutType", "{\"id\":1,\"fields\":{}}", "has no type"},
        Refusal{"UnknownProjectField", ProjectText("", "\"FFoo\":1"), "$.fields.FFoo: unknown field"},
        Refusal{"UnknownKioField", ProjectText(MemberRecord("A", KioRecord("\"FFoo\":1"))),
                "$.fields.FKioComponentList[0].fields.FKio.fields.FFoo: unknown field"},
        Refusal{"UnknownRecordMember", "{\"type\":\"JSONKioProject.TJSONKioProject\",\"ref\":1}",
                "unknown member of a record"},
        Refusal{"MemberWithoutDesignCase", ProjectText(MemberRecord("A", "null")), "has no design case"},
        Refusal{"MemberWithoutFKio",
                ProjectText(Record("JSONKioComponent.TJSONKioComponent", 2, "\"FPosition\":\"A\"")),
                "has no design case"},
        Refusal{"DuplicateWithoutDesignCase",
                ProjectText(MemberRecord("A", KioRecord("")) + "," + MemberRecord("A", "null")),
                "has no design case"},
        Refusal{"MemberOfWrongType", ProjectText(KioRecord("")),
                "record of type JSONKioComponent.TJSONKioComponent expected"},
        Refusal{"StringForReal", ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":\"1100\""))),
                "a number expected"},
        Refusal{"NullForReal", ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":null"))),
                "a number expected"},
        Refusal{"NumberForBoolean", ProjectText(MemberRecord("A", KioRecord("\"FDetached\":1"))),
                "true or false expected"},
        Refusal{"FractionForInteger", ProjectText(MemberRecord("A", KioRecord("\"FModel\":2.5"))),
                "an integer expected"},
        Refusal{"HugeInteger", ProjectText(MemberRecord("A", KioRecord(""), ",\"FQuantity\":99999999999")),
                "an integer expected"},
        Refusal{"HugeReal", ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":1e400"))), "not JSON"},
        Refusal{"OrdinalOutOfRange", ProjectText(MemberRecord("A", KioRecord("\"FWindZone\":5"))),
                "ordinal out of range 0..4"},
        Refusal{"NegativeOrdinal", ProjectText(MemberRecord("A", KioRecord("\"FModelLengthMethod\":-1"))),
                "ordinal out of range 0..5"},
        Refusal{"LongCharacter", ProjectText(MemberRecord("A", KioRecord("\"FBuildingArea\":\"AB\""))),
                "one character"},
        Refusal{"ShortTable", ProjectText(MemberRecord("A", KioRecord("\"FLKio\":[1,2,3]"))),
                "an array of 8 numbers expected"},
        Refusal{"LongSpecialAnchor",
                ProjectText(MemberRecord("A", KioRecord("\"FSpecialAnchor\":[" + Numbers(35) + "]"))),
                "an array of 34 numbers expected"},
        Refusal{"NullInTable", ProjectText(MemberRecord("A", KioRecord("\"FLws\":[1,2,3,4,5,6,7,null]"))),
                "FLws[7]: a number expected"},
        Refusal{"ListIsObject", Record("JSONKioProject.TJSONKioProject", 1, "\"FKioComponentList\":{}"),
                "an array of member records expected"},
        Refusal{"FieldsIsArray", "{\"type\":\"JSONKioProject.TJSONKioProject\",\"fields\":[]}",
                "an object expected"},
        Refusal{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'), "nested deeper"},
        Refusal{"DeepNestingInsideAField",
                ProjectText("", "\"FProject\":" + std::string(70, '[') + std::string(70, ']')),
                "nested deeper"},
        // The format never writes a key twice; the parser alone would keep the last one silently.
        Refusal{"DuplicateDesignCase",
                ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":1100"), ",\"FKio\":" + KioRecord(""))),
                "$.fields.FKioComponentList[0].fields.FKio: the key occurs more than once"},
        Refusal{"DuplicateKioField",
                ProjectText(MemberRecord("A", KioRecord("\"Fh_br\":1100,\"Fh_br\":900"))),
                "$.fields.FKioComponentList[0].fields.FKio.fields.Fh_br: the key occurs more than once"},
        Refusal{"DuplicateProjectField", ProjectText("", "\"FProject\":\"P\",\"FProject\":\"Q\""),
                "$.fields.FProject: the key occurs more than once"},
        Refusal{"DuplicateRecordType",
                "{\"type\":\"JSONKioProject.TJSONKioProject\",\"type\":\"JSONKio.TJSONKio\"}",
                "$.type: the key occurs more than once"},
        Refusal{"DuplicateInSecondMember",
                ProjectText(MemberRecord("A", KioRecord("")) + "," +
                            MemberRecord("B", KioRecord(""), ",\"FPosition\":\"C\"")),
                "$.fields.FKioComponentList[1].fields.FPosition: the key occurs more than once"},
        // Caps no real project reaches: refused with the path before the document is built.
        Refusal{"TooManyMembers", ManyMembers(MaxProjectMembers + 1),
                "$.fields.FKioComponentList: more than 10000 construction members"},
        Refusal{"LongProjectName", ProjectText("", "\"FProject\":\"" + Text(MaxProjectTextLength + 1) + "\""),
                "$.fields.FProject: a text longer than 4096 characters"},
        Refusal{"LongPosition", ProjectText(MemberRecord(Text(5000), KioRecord(""))),
                "$.fields.FKioComponentList[0].fields.FPosition: a text longer than 4096 characters"},
        Refusal{"LongKey", ProjectText("", "\"" + std::string(MaxProjectTextLength + 1, 'F') + "\":1"),
                "$.fields: a member name longer than 4096 characters"},
        Refusal{"LongArray", ProjectText("", "\"FProject\":[" + Numbers(MaxProjectMembers + 1) + "]"),
                "$.fields.FProject: more than 10000 entries"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
