// Which design cases may be calculated: the shared table of accepted and refused cases, the texts of the
// problems, and how a project member with a problem loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/KioInputCases.h"
#include "ClassKioProject.h"
#include "DesignCaseFile.h"
#include "KioResult.h"
#include "KioValidation.h"
#include "ProjectFile.h"

namespace {

using json = nlohmann::json;
const std::string Data = KIO_TEST_DATA_DIR;

json ReadJson(const std::string& path) { return kiotest::ReadJsonFile(path); }

std::vector<std::string> Fields(const std::vector<TKioProblem>& problems) {
    std::vector<std::string> fields;
    for (const TKioProblem& p : problems)
        fields.push_back(p.Field());
    return fields;
}

TEST(Validation, SharedTableOfAcceptedAndRefusedCases) {
    const std::vector<kiotest::TInputCase> cases = kiotest::InputCases(Data);
    ASSERT_FALSE(cases.empty());
    for (const kiotest::TInputCase& c : cases) {
        TKio kio;
        ReadDesignCase(c.Case.dump(), kio);
        EXPECT_EQ(Fields(ValidateKio(kio)), c.Problems) << c.Name;
    }
}

// Keys and arguments as the translation service receives them.
std::string Echo(std::string_view key, const std::vector<std::string>& args) {
    std::string text(key);
    for (const std::string& a : args)
        text += "|" + a;
    return text;
}

TEST(Validation, ProblemTextNamesTheRuleTheSubjectAndTheLimit) {
    TKio kio;
    kio.SetQ_p(-0.5);
    kio.SetH1(0.0);
    kio.SetF_ysk(2500);
    kio.SetModelAutomatic(false);
    kio.SetModel(9);
    TKIOSpecialAnchor s = kio.GetSpecialAnchor();
    s.A_Sp_S = -1;
    s.N_t = 0;
    kio.SetSpecialAnchor(s);
    kio.SetX_w(-0.25); // not in use: the conservative assumption needs no sheltering wall
    const std::vector<TKioProblem> problems = ValidateKio(kio);
    const struct {
        const char* field;
        const char* text;
    } expected[] = {
        {"Fh1", "ProblemGreaterThan|InputFh1|0 mm"},
        {"Fq_p", "ProblemGreaterThan|InputFq_p|0 kN/m²"},
        {"Ff_ysk", "ProblemAtMost|InputFf_ysk|2000 N/mm²"},
        {"FSpecialAnchor[14]", "ProblemGreaterThan|InputFSpecialAnchor|A_Sp_S|0 mm²"},
        {"FSpecialAnchor[22]", "ProblemGreaterThan|InputFSpecialAnchor|N_t|0"},
    };
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].Field(), expected[i].field);
        EXPECT_EQ(ProblemText(problems[i], Echo, ","), expected[i].text);
    }
    TKio thin;
    thin.SetL_br(4000);
    thin.SetL_0(3800.5);
    ASSERT_EQ(ValidateKio(thin).size(), 1u);
    const std::string edge = "ProblemAtMost|InputFl_0|3800 mm (ProblemAnchorEdgeDistance|100 mm)";
    EXPECT_EQ(ProblemText(ValidateKio(thin)[0], Echo, ","), edge);
    thin.SetX_w(0.0005);
    thin.SetConservativeAssumptionDetached(false);
    EXPECT_EQ(ProblemText(ValidateKio(thin).at(0), Echo, ","), edge);
}

// Each anchor keeps at least 100 mm to its end of the panel: the spacing is at most the panel length
// less 200 mm, once that length is valid itself.
TEST(Validation, AnchorsKeepTheirEdgeDistance) {
    const struct {
        double l_br, l_0;
        bool refused;
        double limit; // of a refusal, mm
    } cases[] = {
        {4000, 3800, false, 0},       {4000, 3800.5, true, 3800}, {4000, 4000, true, 3800},
        {400, 200, false, 0},         {400, 201, true, 200},      {4000.5, 3800.5, false, 0},
        {4000.5, 3801, true, 3800.5}, {300, 250, false, 0}, // the panel length is the problem, not the
                                                            // anchors
    };
    for (const auto& c : cases) {
        TKio kio;
        kio.SetL_br(c.l_br);
        kio.SetL_0(c.l_0);
        std::vector<TKioProblem> anchors;
        for (const TKioProblem& p : ValidateKio(kio))
            if (p.Input == TKioInput::L_0)
                anchors.push_back(p);
        ASSERT_EQ(anchors.size(), c.refused ? 1u : 0u) << c.l_br << " / " << c.l_0;
        if (!c.refused)
            continue;
        EXPECT_EQ(anchors[0].Limit, c.limit);
        EXPECT_EQ(anchors[0].Range.Max, c.limit);
        EXPECT_STREQ(anchors[0].ReasonKey, "ProblemAnchorEdgeDistance");
    }
    // Numbers in the German form, the edge distance included.
    TKio odd;
    odd.SetL_br(4000.5);
    odd.SetL_0(3900);
    EXPECT_EQ(ProblemText(ValidateKio(odd).at(0), Echo, ","),
              "ProblemAtMost|InputFl_0|3800,5 mm (ProblemAnchorEdgeDistance|100 mm)");
    // A spacing beyond the table's own limit is no matter of edge distance.
    TKio huge;
    huge.SetL_0(200000);
    EXPECT_STREQ(ValidateKio(huge).at(0).ReasonKey, "");
}

// A member with an impossible value still loads with every input as saved, but it is not calculated and
// its saved pick is not restored.
TEST(Validation, AMemberWithAProblemLoadsWithoutLossAndUncalculated) {
    TKioProject project;
    auto add = [&project](const std::string& position, double q_p) {
        auto kio = std::make_unique<TKio>();
        ReadDesignCase(ReadJson(Data + "/case_complete.json").dump(), *kio);
        kio->SetQ_p(q_p);
        kio->CalculateDB();
        TKIOModelResultDB db;
        kio->GetKIOModelResultDB(db);
        kio->SetSelectedKIOResult(PreselectKIOResult(db));
        auto member = std::make_unique<TKioComponent>(std::move(kio), position, "Attika", 1);
        project.AddKioComponent(member);
    };
    add("valid", 0.95);
    add("impossible", -0.95);
    ASSERT_FALSE(IsKIOResultEmpty(project.Component(1).GetKio().GetSelectedKIOResult()));
    const std::string text = ProjectToJsonText(project);

    const auto loaded = ProjectFromJsonText(text);
    const TKio& good = loaded->Component(0).GetKio();
    const TKio& bad = loaded->Component(1).GetKio();
    EXPECT_TRUE(good.IsSelectedKIOResultCurrent());
    EXPECT_FALSE(bad.IsCalculateDB());
    EXPECT_TRUE(IsKIOResultEmpty(bad.GetSelectedKIOResult()));
    EXPECT_EQ(bad.GetQ_p(), -0.95);
    EXPECT_EQ(Fields(ValidateKio(bad)), std::vector<std::string>{"Fq_p"});
    // Saved again, only the pick that could not be restored is gone.
    const std::string again = ProjectToJsonText(*loaded);
    const auto member = [](const std::string& t, int k) {
        const json j = json::parse(t)["fields"]["FKioComponentList"][k]["fields"]["FKio"]["fields"];
        return j;
    };
    json before = member(text, 1), after = member(again, 1);
    EXPECT_EQ(after["FSelectedKIOResultModel"], -1);
    // The reader passes the building section through its setter, which stores it upper-cased.
    EXPECT_EQ(after["FBuildingArea"], "Z");
    before.erase("FBuildingArea");
    after.erase("FBuildingArea");
    before.erase("FSelectedKIOResultModel");
    before.erase("FSelectedKIOResultLength");
    after.erase("FSelectedKIOResultModel");
    after.erase("FSelectedKIOResultLength");
    EXPECT_EQ(before, after);
}

} // namespace
