// The writer: exact layout, ids, number format, and write-read round trips.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "ClassStandardFnc.h"
#include "JSONKio.h"
#include "ProjectTestUtil.h"

using namespace testutil;

namespace {

TEST(ProjectWriter, SmallProjectByteForByte) {
    // The text is compared before the encoded bytes, so a change of field order or number format
    // shows in readable form first. The two stored files belong together: the second is the
    // encoding of the first.
    const auto p = SmallProject();
    const std::string json = ProjectToJsonText(*p);
    EXPECT_EQ(json, ReadBytes(DataPath("project_small.json")));
    EXPECT_EQ(EncodeProjectFile(json), ReadBytes(DataPath("project_small.kio")));
}

// Ids count the records from 1 in the order their opening braces are written. A member's record
// takes its number before the design case inside it, and that case before the next member.
TEST(ProjectWriter, IdsInTheOrderTheRecordsStart) {
    TKioProject p;
    AddMember(p, Member("A", std::make_unique<TKio>()));
    AddMember(p, Member("B", std::make_unique<TKio>()));
    const std::string json = ProjectToJsonText(p);
    // The pattern needs type, id and fields side by side in this order, so a record written in
    // another layout is not matched and drops out of the order string. The groups take the part of
    // the type before the dot and the id.
    const std::regex record("\\{\"type\":\"(\\w+)\\.T\\w+\",\"id\":(\\d+),\"fields\":\\{");
    std::string order;
    // The iterator keeps referring to json and record, so both have to be named objects that
    // outlive the loop. A default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), record); it != std::sregex_iterator(); ++it)
        order += (*it)[1].str() + "#" + (*it)[2].str() + " ";
    EXPECT_EQ(order, "JSONKioProject#1 JSONKioComponent#2 JSONKio#3 JSONKioComponent#4 JSONKio#5 ");
    EXPECT_EQ(json.find(' '), std::string::npos) << "compact text";
}

// Returns the raw text of the first field with this name, up to the next comma or closing brace.
// That suits numbers; an array or a text with a comma in it would come back cut short.
std::string WrittenValue(const std::string& json, const std::string& field) {
    // The quotes and the colon belong to the key, so a search for FL does not stop at FLws or
    // FLKio.
    const std::string key = "\"" + field + "\":";
    const auto at = json.find(key);
    if (at == std::string::npos)
        return "<missing>";
    const auto start = at + key.size();
    return json.substr(start, json.find_first_of(",}", start) - start);
}

TEST(ProjectWriter, NumberFormat) {
    struct Case {
        double value;
        const char* text;
    };
    // The cases sit on both sides of the two switches to exponent form: 0.0001 stays plain and
    // 1e-5 does not, fifteen digits before the point stay plain and 1e15 does not. The exponent
    // carries no plus sign and no leading zeros.
    const Case cases[] = {
        {30, "30"},
        {43164, "43164"},
        {0.1, "0.1"},
        {1e-5, "1E-5"},
        {1.5e20, "1.5E20"},
        {-12.75, "-12.75"},
        {-1e-7, "-1E-7"},
        {0.0001, "0.0001"},
        {1e15, "1E15"},
        {123456789012345, "123456789012345"},
        {1234.56789012345678, "1234.56789012346"}, // 15 significant digits
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        TKioProject p;
        // The same value goes into the header and into a design case, so both have to come out in
        // one number format.
        p.SetDate(c.value);
        auto kio = std::make_unique<TKio>();
        kio->SetH_br(c.value);
        AddMember(p, Member("P", std::move(kio)));
        const std::string json = ProjectToJsonText(p);
        EXPECT_EQ(WrittenValue(json, "FDate"), c.text) << c.value;
        EXPECT_EQ(WrittenValue(json, "Fh_br"), c.text) << c.value;
    }
}

TEST(ProjectWriter, UnsetRealsAreWrittenAsTheSentinelAndReadBackUnset) {
    TKioProject p;
    AddMember(p, Member("P", std::make_unique<TKio>()));
    const std::string json = ProjectToJsonText(p);
    // JSON has no NaN, so a real that was never set is written as this number, and the reader
    // turns it back into NaN.
    for (const char* field : {"Fh_br", "Fl_br", "Ff", "Fl_0", "Fx", "Fe_", "FModelSpecialLength", "FL",
                              "Fx_w", "Fh_w", "Fh_g", "FBuilding_h", "FBuilding_d", "Fq_p", "FW_p", "FW_n"})
        EXPECT_EQ(WrittenValue(json, field), "-9548782.7514879") << field;
    const auto back = ProjectFromJsonText(json);
    const TKio& k = back->Component(0).GetKio();
    for (double v : {k.GetH_br(), k.GetL_br(), k.GetF(), k.GetL_0(), k.GetX(), k.GetE_(),
                     k.GetModelSpecialLength(), k.GetL(), k.GetX_w(), k.GetH_w(), k.GetH_g(),
                     k.GetBuilding_h(), k.GetBuilding_d(), k.GetQ_p(), k.GetW_p(), k.GetW_n()})
        EXPECT_TRUE(std::isnan(v));
}

TEST(ProjectWriter, NonFiniteTableValueIsASaveErrorNotABrokenFile) {
    TKioProject p;
    auto kio = std::make_unique<TKio>();
    TKIOL l = kio->GetLKio();
    // Infinity is neither a JSON number nor the marker for an unset real, so the writer has to
    // throw instead of returning text.
    l[3] = std::numeric_limits<double>::infinity();
    kio->SetLKio(l);
    AddMember(p, Member("P", std::move(kio)));
    EXPECT_THROW(ProjectToJsonText(p), EProjectSaveError);
}

// Every input set to a value other than its default.
std::unique_ptr<TKio> EveryInputSet() {
    // An input left at its default could come back right even if the reader skipped it. A new
    // input therefore needs a setter call here before the round trip covers it.
    auto k = std::make_unique<TKio>(3);
    k->SetF_ck(45);
    k->SetH_br(1234.5);
    k->SetL_br(3210);
    k->SetF(175);
    k->SetL_0(1800);
    k->SetX(-35);
    k->SetE_(42);
    k->SetH1(220);
    k->SetModelLengthMethod(TKIOModelLength::L_MED);
    k->SetModelSpecialLength(777);
    k->SetL(650);
    k->SetModelAutomatic(false);
    k->SetDetached(false);
    k->SetX_w(12.25);
    k->SetH_w(3.5);
    k->SetH_g(17.75);
    k->SetBuildingArea(u'c');
    k->SetBuilding_h(24.5);
    k->SetBuilding_d(11.25);
    k->SetQ_p(0.95);
    k->SetDelta_T(55);
    k->SetH_1k(1.25);
    k->SetA_1z(-15);
    k->SetH_2k(0.75);
    k->SetA_2z(300);
    k->SetV_1k(0.5);
    k->SetA_1y(40);
    k->SetV_2k(-0.25);
    k->SetA_2y(-60);
    k->SetModalityAdjustable(true);
    k->SetW_p(0.62);
    k->SetW_n(1.1e-5);
    k->SetW_International(true);
    k->SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    k->SetAnchoringBaseCrackedConcrete(false);
    k->SetF_ck_CeilingTile(35);
    k->SetFixturesSpecialScrews(false);
    k->SetFixturesStainlessSteel(false);
    k->SetBuildingHeight(TKIOBuildingHeight::GREATER_THAN_10_LESS_THAN_25);
    k->SetWindZone(TKIOWindZone::WZ_3);
    k->SetRegion(TKIORegion::NORTH_SEA_ISLAND);
    k->SetConservativeAssumptionDetached(false);
    k->SetConservativeAssumptionNotDetached(false);
    k->SetF_yk(510);
    k->SetF_ysk(460);
    k->SetF_yck(470);
    k->SetF_ywk(215);
    k->SetRedf_ybk(205);
    k->SetF_ytk(225);
    k->SetF_usk(610);
    k->SetF_uck(640);
    k->SetL_l(35);
    k->SetL_l_thrustBearingToFontEdge(60);
    k->SetZLineStandard(false);
    k->SetF_t_(1.5);
    k->SetG_t(0.4);
    k->SetLKio({46, 51, 56, 61, 71, 71, 81, 81});
    k->SetLws({30, 34, 36, 46, 48, 63, 49, 47});
    TKIOSpecialAnchor s = k->GetSpecialAnchor();
    // Each field moves by a different amount, 0.5 for the first and 1 for the second, so two
    // fields with the same default still differ and a swap between them shows.
    for (int i = 0; i < TKIOSpecialAnchor::FieldCount; ++i)
        s.Field(i) += 0.5 * (i + 1);
    k->SetSpecialAnchor(s);
    return k;
}

TEST(ProjectRoundTrip, EveryInputAndTheHeaderSurvive) {
    TKioProject p;
    p.SetCompany("Bau \"GmbH\" \\ Co");
    // The text mixes characters of two, three and four bytes in UTF-8.
    p.SetCompanyAddress("Łódź, ul. Piotrkowska 1 – Ελλάδα ≤ 5 € \U0001F3D7");
    p.SetCompanyReviser("");
    p.SetDate(43164);
    // The space after \x01 ends the hex escape, which would otherwise take in the c of the next
    // word.
    p.SetProject("Tab\there, line\r\nbreak, \x01 control");
    AddMember(p, Member("Pos 1", EveryInputSet(), "Attika Nord", 7));
    AddMember(p, Member("pos 1", std::make_unique<TKio>(), "", 1));

    // Without recalculation FL stays at the 650 set above; a run by the loader would put its own
    // length there.
    const auto back = ProjectFromJsonText(ProjectToJsonText(p), {.RestoreSelection = false});
    EXPECT_EQ(back->GetCompany(), p.GetCompany());
    EXPECT_EQ(back->GetCompanyAddress(), p.GetCompanyAddress());
    EXPECT_EQ(back->GetCompanyReviser(), "");
    EXPECT_EQ(back->GetDate(), 43164);
    EXPECT_EQ(back->GetProject(), p.GetProject());
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Component(0).GetPosition(), "Pos 1");
    EXPECT_EQ(back->Component(0).GetComponent(), "Attika Nord");
    EXPECT_EQ(back->Component(0).GetQuantity(), 7);
    EXPECT_EQ(back->Component(1).GetPosition(), "pos 1");

    // Field by field through the record: FLws is not restored, every other value is.
    const TJSONKio before(p.Component(0).GetKio());
    const TJSONKio after(back->Component(0).GetKio());
    const TJSONKio fresh{TKio()};
    for (const TJSONKioField& f : JSONKioFields()) {
        // The variant holds member pointers of different types, and visit compares through the one
        // it finds, so a field added to the table is checked without a change here.
        const bool same = std::visit([&](auto m) { return before.*m == after.*m; }, f.Member);
        if (std::string(f.Name) == "FLws") {
            // The table was set to other values than the defaults, so a difference here together
            // with a match against a new case shows that the reader left it alone.
            EXPECT_FALSE(same);
            EXPECT_TRUE(std::visit([&](auto m) { return fresh.*m == after.*m; }, f.Member));
        } else if (std::string(f.Name) == "FBuildingArea") {
            EXPECT_EQ(after.FBuildingArea, u'C');
        } else {
            EXPECT_TRUE(same) << f.Name;
        }
    }
    // The file holds half the slot play; the case keeps the value it had.
    EXPECT_EQ(back->Component(0).GetKio().GetL_l(), 35);
    // The comma is part of the searched text, so 350 or 35.5 would not pass for 35.
    EXPECT_NE(ProjectToJsonText(p).find("\"Fl_l\":35,"), std::string::npos);
}

// The text of a loaded project: the building area "none" is read through its setter, which upper-cases.
std::string LoadedText(const TKioProject& p) {
    std::string text = ProjectToJsonText(p);
    const std::string from = "\"FBuildingArea\":\"z\"", to = "\"FBuildingArea\":\"Z\"";
    // The replacement has the same length and no longer matches, so searching on from the same
    // place ends and still reaches the later members.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    return text;
}

TEST(ProjectRoundTrip, ThroughTheFileBytes) {
    const auto p = SmallProject();
    const auto back = ProjectFromJsonText(DecodeProjectFile(EncodeProjectFile(ProjectToJsonText(*p))));
    EXPECT_EQ(ProjectToJsonText(*back), LoadedText(*p));
    // A second round trip changes nothing.
    EXPECT_EQ(ProjectToJsonText(*ProjectFromJsonText(ProjectToJsonText(*back))), ProjectToJsonText(*back));
}

TEST(ProjectWriter, ControlCharactersAreEscaped) {
    TKioProject p;
    // The letters after \x01 and \x1F are no hex digits, so each escape ends where it should.
    p.SetProject("a\tb\nc\rd\be\ff\x01g\x1Fh\"i\\j/k");
    const std::string json = ProjectToJsonText(p);
    EXPECT_NE(json.find(R"("FProject":"a\tb\nc\rd\be\ff\u0001g\u001fh\"i\\j/k")"), std::string::npos) << json;
}

} // namespace
