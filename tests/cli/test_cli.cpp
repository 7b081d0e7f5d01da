// kio-cli from outside: exit codes, one-line errors, JSON and text output, file conversion.

#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/KioInputCases.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::string Data = KIO_TEST_DATA_DIR;
const std::string TestPassword = "kio-test-admin"; // of tests/data/settings/test_kio.conf

struct TRun {
    int exit = -1;
    std::string out, err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a "/": one folder per test, removed whole at the end.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("kio_cli_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs kio-cli in the test folder with the test settings, a neutral locale and `input` on stdin.
    // `program`: the tool of the tests (settings from KIO_TEST_SETTINGS_FILE) or the installed one.
    TRun Run(const std::vector<std::string>& args, const std::string& input = "", const std::string& env = "",
             const std::string& program = KIO_CLI) {
        return RunTo("> stdout.txt", args, input, env, program);
    }
    // The same with standard output sent where `redirection` says ("> /dev/full", ">&-").
    TRun RunTo(const std::string& redirection, const std::vector<std::string>& args,
               const std::string& input = "", const std::string& env = "",
               const std::string& program = KIO_CLI) {
        fs::remove(dir / "stdout.txt");
        std::ofstream(dir / "stdin.txt", std::ios::binary) << input;
        std::string cmd = "cd " + Quote(dir.string()) +
                          " && env LC_ALL=C.UTF-8 LANG=C.UTF-8 KIO_TEST_SETTINGS_FILE=" +
                          Quote(Data + "/settings/test_kio.conf") + " " + env + " " + Quote(program);
        for (const auto& a : args)
            cmd += " " + Quote(a);
        cmd += " < stdin.txt " + redirection + " 2> stderr.txt";
        const int status = std::system(cmd.c_str());
        TRun r;
        r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir / "stdout.txt");
        r.err = ReadFile(dir / "stderr.txt");
        return r;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

// An error: exit code 2 and one line on stderr that names the file.
void ExpectError(const TRun& r, const std::string& file, const std::string& reason) {
    EXPECT_EQ(r.exit, 2) << r.err;
    EXPECT_EQ(r.err.rfind("kio-cli: " + file, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
}

std::string LoadedSmallJson() {
    // The loaded case holds the building area "none" upper-cased by its setter.
    std::string text = ReadFile(Data + "/project_small.json");
    text.replace(text.find("\"FBuildingArea\":\"z\""), 19, "\"FBuildingArea\":\"Z\"");
    return text;
}

} // namespace

TEST_F(Cli, ProjectJsonReportsTheRestoredPick) {
    const TRun r = Run({"calc", Data + "/project_two_members.kio", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["project"]["FProject"], "Parkhaus Ost");
    EXPECT_EQ(j["project"]["FCompany"], "Ingenieurbüro Beispiel");
    EXPECT_EQ(j["project"]["FDate"], 43164);
    ASSERT_EQ(j["members"].size(), 2u);
    const json& m1 = j["members"][0];
    EXPECT_EQ(m1["FPosition"], "Pos 1");
    EXPECT_EQ(m1["FQuantity"], 4);
    EXPECT_EQ(m1["results"].size(), 96u);
    // The saved pick (model 4 at 600 mm), not the pre-selection (model 3 at 500 mm).
    EXPECT_EQ(m1["selected"]["model"], 4);
    EXPECT_EQ(m1["selected"]["slot"], "Lall");
    EXPECT_EQ(m1["selected"]["index"], 5);
    EXPECT_EQ(m1["selected"]["result"]["Length"], 600);
    EXPECT_FALSE(m1.contains("tables"));
    // No pick saved: the pre-selection.
    const json& m2 = j["members"][1];
    EXPECT_EQ(m2["selected"]["model"], 4);
    EXPECT_EQ(m2["selected"]["slot"], "Input");
    EXPECT_EQ(m2["selected"]["result"]["Length"], 650);
}

TEST_F(Cli, ProjectMemberByPositionWithTables) {
    const TRun r =
        Run({"calc", Data + "/project_two_members.kio", "--member", "Pos 2", "--json", "--tables"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j["members"].size(), 1u);
    EXPECT_EQ(j["members"][0]["FPosition"], "Pos 2");
    EXPECT_TRUE(j["members"][0]["tables"].contains("FValueDB"));
    ExpectError(Run({"calc", Data + "/project_two_members.kio", "--member", "pos 2"}),
                Data + "/project_two_members.kio", "no member with the position \"pos 2\"");
}

// Each envelope extreme names the combination whose value set it, consistent with the combinations
// printed beside it: that value is the extreme (|value| for the absolute envelopes, with 10 % on the
// characteristic displacements of C) and no combination before it in order reaches it.
TEST_F(Cli, GoverningCombinationOfEachExtreme) {
    for (const std::string file : {"/case_complete.json", "/project_two_members.kio"}) {
        const TRun r = Run({"calc", Data + file, "--json", "--tables"});
        ASSERT_EQ(r.exit, 0) << r.err;
        const json j = json::parse(r.out);
        const json& t = j.contains("members") ? j["members"][0]["tables"] : j["tables"];
        const json& loading = t["FLoadingMX"];
        const json& env = t["FMinMaxLoadingDB"];
        const json& governing = t["FGoverningLoadingDB"];
        ASSERT_EQ(governing.size(), 88u) << file;
        ASSERT_EQ(loading.size(), 206u);
        std::vector<std::string> order; // LFT1..LFT103, LFG1..LFG103
        for (const char* family : {"LFT", "LFG"})
            for (int n = 1; n <= 103; ++n)
                order.push_back(family + std::to_string(n));
        int named = 0;
        for (const auto& [key, value] : env.items()) {
            ASSERT_TRUE(governing.contains(key)) << file << " " << key;
            const json& g = governing[key];
            if (g.is_null())
                continue;
            ++named;
            const std::string name = g.get<std::string>();
            const bool characteristic = key.rfind("max|Fd|G-", 0) == 0;
            const bool absolute = characteristic || key.rfind("max|Fd|-", 0) == 0;
            const bool smallest = key.rfind("minFd-", 0) == 0;
            const std::string design = key.substr(key.find('-') + 1);
            const double allowance = characteristic && (design == "f_y_C" || design == "f_z_C") ? 1.1 : 1.0;
            EXPECT_EQ(name.substr(0, 3), characteristic ? "LFG" : "LFT") << key;
            auto at = [&](const std::string& comb) {
                const double v = loading[comb][design].get<double>();
                return absolute ? std::fabs(v) : v;
            };
            EXPECT_DOUBLE_EQ(at(name) * allowance, value.get<double>()) << file << " " << key << " " << name;
            for (const std::string& before : order) {
                if (before == name)
                    break;
                if (before.substr(0, 3) != name.substr(0, 3))
                    continue;
                EXPECT_FALSE(smallest ? at(before) <= at(name) : at(before) >= at(name))
                    << file << " " << key << ": " << before << " reaches it before " << name;
            }
        }
        EXPECT_GT(named, 80) << file;
    }
}

TEST_F(Cli, TextSummaryInGerman) {
    const TRun r = Run({"calc", Data + "/project_two_members.kio", "--locale", "de_DE"});
    ASSERT_EQ(r.exit, 0) << r.err;
    for (const char* line : {"Position: Pos 1\n", "Bauteil: Brüstung Süd\n", "Anzahl: 4\n",
                             "Gewählter Brüstungsanker: KIO-NJ – 4 – 600 – 30\n",
                             "Gesamtergebnis der Bemessung: OK (maximale Auslastung 61,79 %)\n",
                             "maßgebender Nachweis: ", "Ausnutzung [%] / Länge [mm]\n", "* nicht OK\n",
                             "Gewählter Brüstungsanker: KIO-NJ – 4 – 650 – 30\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // One row per model with a failed entry marked and the passing ones aligned.
    EXPECT_NE(r.out.find("KIO - 4  147,26*   88,83    71,86"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('.'), std::string::npos) << "German decimal comma only";
}

TEST_F(Cli, TextSummaryInEnglishAndTheEnvironmentLocale) {
    const TRun en = Run({"calc", Data + "/case_complete.json", "--lang", "en", "--locale", "en_GB"});
    ASSERT_EQ(en.exit, 0) << en.err;
    EXPECT_NE(en.out.find("Overall result of the design: OK (maximum utilisation 96.83 %)"),
              std::string::npos)
        << en.out;
    EXPECT_NE(en.out.find("Decisive proof: Location A, Web"), std::string::npos) << en.out;
    // No --locale: the environment's (LC_ALL wins over LANG).
    const TRun env = Run({"calc", Data + "/case_complete.json"}, "", "LC_ALL=de_DE.UTF-8");
    EXPECT_NE(env.out.find("(maximale Auslastung 96,83 %)"), std::string::npos) << env.out;
    const TRun enEnv = Run({"calc", Data + "/case_complete.json", "--lang", "en"}, "", "LC_ALL=de_DE.UTF-8");
    EXPECT_NE(enEnv.out.find("(maximum utilisation 96,83 %)"), std::string::npos) << enEnv.out;
    // An environment without a locale of its own (C) gets the language's usual form.
    const TRun cDe = Run({"calc", Data + "/case_complete.json"});
    EXPECT_NE(cDe.out.find("(maximale Auslastung 96,83 %)"), std::string::npos) << cDe.out;
    const TRun cEn = Run({"calc", Data + "/case_complete.json", "--lang", "en"});
    EXPECT_NE(cEn.out.find("(maximum utilisation 96.83 %)"), std::string::npos) << cEn.out;
    ExpectError(Run({"calc", Data + "/case_complete.json", "--locale", "xx_NOPE"}), "unknown locale",
                "xx_NOPE");
    ExpectError(Run({"calc", Data + "/case_complete.json", "--lang", "fr"}), "--lang", "de or en");
}

TEST_F(Cli, DesignCaseFiles) {
    const TRun r = Run({"calc", Data + "/case_complete.json", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["selected"]["model"], 3);
    EXPECT_EQ(j["selected"]["result"]["Length"], 500);

    const TRun incomplete = Run({"calc", Data + "/case_incomplete.json", "--json"});
    EXPECT_EQ(incomplete.exit, 1) << incomplete.err;
    EXPECT_EQ(json::parse(incomplete.out)["selected"], nullptr);

    ExpectError(Run({"calc", Data + "/case_unknown_member.json"}), Data + "/case_unknown_member.json",
                "FFoo: unknown field");
    ExpectError(Run({"calc", Data + "/case_complete.json", "--member", "Pos 1"}), "calc", "project files");
    // The lock rule is one of project files only.
    EXPECT_EQ(Run({"calc", Data + "/case_special_anchor.json"}).exit, 0);
}

// After its first six members each proof states what it compared: acting value and resistance in its
// unit (none when it could not be computed), whether its failure counts for the verdict, and the envelope
// values its acting value is built from. The automatic design of a complete case, and one length whose
// shear at A exceeds the plastic shear resistance (load-bearing safety not computable).
TEST_F(Cli, ProofsStateWhatTheyCompared) {
    using ojson = nlohmann::ordered_json;
    json overloaded = kiotest::ReadJsonFile(Data + "/case_complete.json");
    overloaded.update({{"FModelAutomatic", false},
                       {"FModel", 1},
                       {"FModelLengthMethod", 1},
                       {"FModelSpecialLength", 600},
                       {"FV_1k", 200}});
    std::ofstream(Path("overloaded.json")) << overloaded.dump();
    const std::vector<std::string> members = {"IsProof", "Value1",   "Value2", "Value3",
                                              "Value4",  "Operator", "Acting", "Resistance",
                                              "Unit",    "Counts",   "Reads"};
    const std::vector<std::string> units = {"N/mm²", "kN", "kNm", "mm", ""};
    int notComputable = 0;
    for (const std::string& file : {Data + "/case_complete.json", Path("overloaded.json")}) {
        const TRun r = Run({"calc", file, "--json", "--tables"});
        ASSERT_LE(r.exit, 1) << r.err;
        const ojson j = ojson::parse(r.out);
        const ojson& envelope = j["tables"]["FMinMaxLoadingDB"];
        ASSERT_FALSE(j["results"].empty()) << file;
        for (const ojson& entry : j["results"]) {
            const ojson& proofs = entry["result"]["ProofDB"];
            const bool overruled =
                proofs["3.3.4_buckling_4"]["IsProof"] && proofs["3.3.5_buckling_5"]["IsProof"];
            for (const auto& [key, p] : proofs.items()) {
                std::vector<std::string> names;
                for (const auto& [name, value] : p.items())
                    names.push_back(name);
                ASSERT_EQ(names, members) << key;
                if (p["Operator"] == "!") {
                    ++notComputable;
                    EXPECT_TRUE(p["Acting"].is_null() && p["Resistance"].is_null()) << key;
                } else if (!p["Value3"].get<bool>()) {
                    const double acting = p["Acting"],
                                 product = p["Value1"].get<double>() * p["Resistance"].get<double>();
                    EXPECT_LE(std::fabs(acting - product),
                              1e-12 * std::max(std::fabs(acting), std::fabs(product)))
                        << key;
                } else {
                    EXPECT_EQ(p["Acting"], p["Value1"]) << key;
                    EXPECT_EQ(p["Resistance"], p["Value2"]) << key;
                }
                EXPECT_NE(std::find(units.begin(), units.end(), p["Unit"].get<std::string>()), units.end())
                    << key;
                const bool geometry = key.rfind("geometry check", 0) == 0;
                EXPECT_EQ(p["Counts"], !geometry && !(key == "3.3.1_buckling_1" && overruled)) << key;
                for (const ojson& read : p["Reads"])
                    EXPECT_TRUE(envelope.contains(read.get<std::string>())) << key << " reads " << read;
            }
            EXPECT_EQ(proofs["4.2_concrete"]["Reads"], ojson::array({"max|Fd|-M_y_d_C"}));
            EXPECT_EQ(proofs["4.2_concrete"]["Unit"], "kNm");
            EXPECT_EQ(proofs["5.2_web"]["Reads"], ojson::array({"max|Fd|-M_y_d_A"}));
            EXPECT_EQ(proofs["3.3.5_buckling_5"]["Reads"], ojson::array());
            EXPECT_EQ(proofs["3.1.3_structural_safety_posC"]["Reads"],
                      ojson::array({"max|Fd|-M_y_d_C", "max|Fd|-N_d_C", "max|Fd|-M_z_d_C"}));
            EXPECT_EQ(proofs["geometry check A-B"]["Counts"], false);
        }
        // Numbers in JSON do not follow the locale.
        EXPECT_EQ(Run({"calc", file, "--json", "--tables"}, "", "LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8").out,
                  r.out);
    }
    EXPECT_GE(notComputable, 3); // the overloaded length at A, B and C, some automatic lengths
}

// The shared table of accepted and refused cases: a refused case gives exit code 2, no output and one
// line per problem that begins with the member name; an accepted one is calculated.
TEST_F(Cli, ImpossibleDesignCasesAreRefusedFieldByField) {
    for (const kiotest::TInputCase& c : kiotest::InputCases(Data)) {
        std::ofstream(Path("case.json")) << c.Case.dump();
        const TRun r = Run({"calc", Path("case.json"), "--lang", "en"});
        if (c.Problems.empty()) {
            EXPECT_NE(r.exit, 2) << c.Name << ": " << r.err;
            EXPECT_NE(r.out, "") << c.Name;
            continue;
        }
        EXPECT_EQ(r.exit, 2) << c.Name;
        EXPECT_EQ(r.out, "") << c.Name;
        std::istringstream lines(r.err);
        std::string line;
        for (const std::string& field : c.Problems) {
            ASSERT_TRUE(std::getline(lines, line)) << c.Name;
            EXPECT_EQ(line.rfind(field + ": ", 0), 0u) << c.Name << ": " << line;
        }
        EXPECT_FALSE(std::getline(lines, line)) << c.Name << ": " << line;
    }
    std::ofstream(Path("q_p.json")) << R"({"Fh_br": 1100, "Fl_br": 4000, "Ff": 160, "Fl_0": 2600, "Fx": 120,
        "Fe_": 30, "Fq_p": -0.5})";
    EXPECT_EQ(Run({"calc", Path("q_p.json"), "--lang", "en"}).err,
              "Fq_p: the peak velocity pressure must be greater than 0 kN/m²\n");
    EXPECT_EQ(Run({"calc", Path("q_p.json"), "--json"}).err,
              "Fq_p: der Böengeschwindigkeitsdruck muss größer als 0 kN/m² sein\n");
}

// A project member with an impossible value is loaded and listed with its problems, not calculated.
TEST_F(Cli, ProjectMemberWithAProblemIsNotCalculated) {
    const TRun decoded = Run({"decode", Data + "/project_two_members.kio"});
    ASSERT_EQ(decoded.exit, 0) << decoded.err;
    json project = json::parse(decoded.out);
    json& second = project["fields"]["FKioComponentList"][1]["fields"]["FKio"]["fields"];
    second["Fq_p"] = -0.95;
    second["FSelectedKIOResultModel"] = 4;
    second["FSelectedKIOResultLength"] = 650;
    std::ofstream(Path("problem.json")) << project.dump();
    ASSERT_EQ(Run({"encode", Path("problem.json"), "-o", Path("problem.kio")}).exit, 0);

    const TRun r = Run({"calc", Path("problem.kio"), "--json", "--lang", "en"});
    EXPECT_EQ(r.exit, 1) << r.err;
    const json j = json::parse(r.out);
    const json& m1 = j["members"][0];
    EXPECT_FALSE(m1.contains("problems"));
    EXPECT_EQ(m1["selected"]["model"], 4);
    const json& m2 = j["members"][1];
    EXPECT_EQ(m2["FPosition"], "Pos 2");
    ASSERT_EQ(m2["problems"].size(), 1u);
    EXPECT_EQ(m2["problems"][0]["field"], "Fq_p");
    EXPECT_EQ(m2["problems"][0]["text"], "the peak velocity pressure must be greater than 0 kN/m²");
    EXPECT_EQ(m2["results"], json::array());
    EXPECT_EQ(m2["selected"], nullptr);

    const TRun text = Run({"calc", Path("problem.kio"), "--locale", "de_DE"});
    EXPECT_EQ(text.exit, 1);
    EXPECT_NE(text.out.find("Gewählter Brüstungsanker: KIO-NJ – 4 – 600 – 30\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Nicht berechnet, Eingaben außerhalb ihres gültigen Bereichs:\n"
                            "  Fq_p: der Böengeschwindigkeitsdruck muss größer als 0 kN/m² sein\n"),
              std::string::npos)
        << text.out;
}

// Members are calculated on several threads: the output is that of one thread, byte for byte, in
// every form and for any number of threads.
TEST_F(Cli, ProjectOutputIsTheSameOnAnyNumberOfThreads) {
    const TRun decoded = Run({"decode", Data + "/project_two_members.kio"});
    ASSERT_EQ(decoded.exit, 0) << decoded.err;
    json project = json::parse(decoded.out);
    const json models = project["fields"]["FKioComponentList"];
    json& list = project["fields"]["FKioComponentList"];
    list = json::array();
    // Members of both kinds of the fixture with varied panels; picks that are found and one that is not,
    // members without a pick and one with an impossible input.
    for (int k = 0; k < 23; ++k) {
        json member = models[k % 2];
        member["id"] = 2 + 2 * k;
        member["fields"]["FPosition"] = "Pos " + std::to_string(k + 1);
        json& kio = member["fields"]["FKio"];
        kio["id"] = 3 + 2 * k;
        kio["fields"]["Fh_br"] = 800 + 50 * (k % 7);
        if (k % 5 == 1) {
            kio["fields"]["FSelectedKIOResultModel"] = 4;
            kio["fields"]["FSelectedKIOResultLength"] = k == 6 ? 525 : 600;
        }
        if (k == 9)
            kio["fields"]["Ff"] = -20;
        list.push_back(member);
    }
    std::ofstream(Path("many.json")) << project.dump();
    ASSERT_EQ(Run({"encode", Path("many.json"), "-o", Path("many.kio")}).exit, 0);

    const std::vector<std::vector<std::string>> forms = {
        {"calc", "many.kio", "--json", "--tables"},
        {"calc", "many.kio", "--json"},
        {"calc", "many.kio", "--lang", "en"},
        {"calc", "many.kio", "--locale", "de_DE"},
        {"calc", "many.kio", "--member", "Pos 7", "--json", "--tables"},
    };
    for (const auto& args : forms) {
        const TRun serial = Run(args, "", "KIO_THREADS=1");
        EXPECT_NE(serial.exit, 2) << args[2] << ": " << serial.err;
        EXPECT_GT(serial.out.size(), 1000u) << args[2];
        // The default (a thread per core), an uneven share of the members, more threads than members.
        for (const char* threads : {"", "KIO_THREADS=5", "KIO_THREADS=64"}) {
            const TRun parallel = Run(args, "", threads);
            EXPECT_EQ(parallel.exit, serial.exit) << args[2] << " " << threads;
            EXPECT_EQ(parallel.err, serial.err) << args[2] << " " << threads;
            EXPECT_TRUE(parallel.out == serial.out) << args[2] << " " << threads;
        }
    }
}

TEST_F(Cli, ProjectsThatNeedTheUnlockedSettings) {
    for (const char* file : {"project_admin_length.kio", "project_special_anchor.kio"}) {
        const std::string path = Data + "/" + file;
        ExpectError(Run({"calc", path}), path,
                    "Die gewählte Datei kann nur mit einer Adminberechtigung von Velstra geöffnet werden!");
        ExpectError(Run({"calc", path, "--admin"}, "wrong password\n"), "administrator password",
                    "not accepted");
        const TRun admin = Run({"calc", path, "--admin", "--json"}, TestPassword + "\n");
        EXPECT_EQ(admin.exit, 0) << admin.err;
    }
    const TRun special =
        Run({"calc", Data + "/project_special_anchor.kio", "--admin", "--json"}, TestPassword);
    const json j = json::parse(special.out);
    EXPECT_EQ(j["members"][0]["selected"]["model"], 9);
    EXPECT_EQ(j["members"][0]["selected"]["result"]["ModelAlias"], "SK");
}

// An entered length that the calculation runs above 950 mm needs the unlocked settings whether or not a
// run has set FL yet: without a pick (FL unset, 2000 mm) and with one (KIO - 4 at 2675 mm, run at its
// cap of 2500 mm). calc and print refuse alike; unlocked, each is calculated at the length in use.
TEST_F(Cli, EnteredLengthsBeyondTheStandardOnesNeedTheUnlockedSettings) {
    const std::string refusal =
        "Die gewählte Datei kann nur mit einer Adminberechtigung von Velstra geöffnet werden!";
    const struct {
        const char* file;
        int model;
        double length;
        bool picked;
    } cases[] = {{"project_entered_length.kio", 3, 2000, false},
                 {"project_capped_length.kio", 4, 2500, true}};
    // print starts the font system, which wants a private runtime folder.
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    const std::string env = "XDG_RUNTIME_DIR=" + Quote(Path("runtime"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Data + "/" + c.file;
        ExpectError(Run({"calc", path}), path, refusal);
        ExpectError(Run({"calc", path, "--json", "--lang", "en"}), path, "administrator authorisation");
        ExpectError(Run({"print", path, "--full", "Pos 1", "-o", "full.pdf"}, "", env), path, refusal);
        ExpectError(Run({"print", path, "--parts-list", "-o", "parts.pdf"}, "", env), path, refusal);
        EXPECT_FALSE(fs::exists(Path("full.pdf")));

        const TRun admin = Run({"calc", path, "--admin", "--json"}, TestPassword + "\n");
        ASSERT_EQ(admin.exit, 0) << admin.err;
        const json member = json::parse(admin.out)["members"][0];
        ASSERT_FALSE(member["selected"].is_null());
        EXPECT_EQ(member["selected"]["model"], c.model);
        EXPECT_EQ(member["selected"]["result"]["Length"], c.length);
        const TRun print =
            Run({"print", path, "--full", "Pos 1", "-o", "full.pdf", "--admin"}, TestPassword, env);
        EXPECT_EQ(print.exit, c.picked ? 0 : 1) << print.err;
        EXPECT_EQ(fs::exists(Path("full.pdf")), c.picked);
        fs::remove(Path("full.pdf"));
    }
}

// The loader calculates a member with a saved pick and leaves the case at the length of its run: the
// canonical file of a KIO - 4 entered at 2675 mm writes FL 2500 where the source left it unset.
TEST_F(Cli, EncodeKeepsTheLengthOfTheLoadersRun) {
    const std::string source = Data + "/project_capped_length.json";
    const json before = json::parse(ReadFile(source));
    const auto kioOf = [](const json& project) {
        return project["fields"]["FKioComponentList"][0]["fields"]["FKio"]["fields"];
    };
    ASSERT_EQ(kioOf(before)["FL"], -9548782.7514879);
    ExpectError(Run({"encode", source, "-o", "capped.kio"}), source, "Adminberechtigung");
    EXPECT_FALSE(fs::exists(Path("capped.kio")));
    ASSERT_EQ(Run({"encode", source, "-o", "capped.kio", "--admin"}, TestPassword).exit, 0);
    const json after = json::parse(Run({"decode", "capped.kio"}).out);
    EXPECT_EQ(kioOf(after)["FL"], 2500);
    EXPECT_EQ(kioOf(after)["FModelSpecialLength"], 2675);
    EXPECT_EQ(kioOf(after)["FSelectedKIOResultModel"], 4);
    EXPECT_EQ(kioOf(after)["FSelectedKIOResultLength"], 2500);
    EXPECT_EQ(ReadFile(Path("capped.kio")), ReadFile(Data + "/project_capped_length.kio"));
}

TEST_F(Cli, DecodeWritesTheTextTheReaderSees) {
    const TRun r = Run({"decode", Data + "/project_small.kio"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, ReadFile(Data + "/project_small.json"));
    for (const char* file : {"project_utf8.kio", "project_utf16.kio", "project_lines.kio"})
        EXPECT_EQ(Run({"decode", Data + "/" + file}).exit, 0) << file;
    EXPECT_NE(Run({"decode", Data + "/project_lines.kio"}).out.find(",\r\n\"FProject\""), std::string::npos);

    std::ofstream(Path("existing.json")) << "keep";
    EXPECT_EQ(Run({"decode", Data + "/project_small.kio", "-o", "out.json"}).exit, 0);
    EXPECT_EQ(ReadFile(Path("out.json")), ReadFile(Data + "/project_small.json"));
    EXPECT_EQ(Run({"decode", Data + "/project_small.kio", "-o", "existing.json"}).exit, 0);
    EXPECT_EQ(ReadFile(Path("existing.json")), ReadFile(Data + "/project_small.json"));
}

TEST_F(Cli, EncodeWritesTheCanonicalFile) {
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    ASSERT_EQ(Run({"encode", "small.json", "-o", "small.kio"}).exit, 0);
    EXPECT_EQ(Run({"decode", "small.kio"}).out, LoadedSmallJson());

    // Hand-written: indented over many lines, a duplicate position, a quantity of 0, a missing FLws.
    // The second "Pos 1" is kept under a position of its own, and encode says so on standard error.
    const TRun made = Run({"encode", Data + "/project_handmade.json", "-o", "made.kio"});
    ASSERT_EQ(made.exit, 0) << made.err;
    EXPECT_NE(made.err.find("„Pos 1“ kommt in der Datei mehrfach vor (Bauteil 1 und Bauteil 2)"),
              std::string::npos)
        << made.err;
    const json j = json::parse(Run({"calc", "made.kio", "--json"}).out);
    EXPECT_EQ(j["project"]["FProject"], "Handgeschrieben \"Test\"");
    ASSERT_EQ(j["members"].size(), 3u);
    EXPECT_EQ(j["members"][0]["FComponent"], "Brüstung Süd");
    EXPECT_EQ(j["members"][1]["FPosition"], "Pos 1 (2)");
    EXPECT_EQ(j["members"][2]["FQuantity"], 1);
    EXPECT_EQ(j["members"][0]["selected"]["result"]["Length"], 600);
    // The restored pick is written back.
    const json file = json::parse(Run({"decode", "made.kio"}).out);
    const json& kio = file["fields"]["FKioComponentList"][0]["fields"]["FKio"]["fields"];
    EXPECT_EQ(kio["FSelectedKIOResultModel"], 4);
    EXPECT_EQ(kio["FSelectedKIOResultLength"], 600);

    // Text outside Windows-1252 goes to UTF-8 with a byte-order mark.
    ASSERT_EQ(Run({"decode", Data + "/project_utf8.kio", "-o", "utf8.json"}).exit, 0);
    ASSERT_EQ(Run({"encode", "utf8.json", "-o", "utf8.kio"}).exit, 0);
    EXPECT_EQ(ReadFile(Path("utf8.kio")).rfind("\xEF\xBB\xBF", 0), 0u);
}

TEST_F(Cli, EncodeRefusals) {
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    ExpectError(Run({"encode", "small.json"}), "encode", "-o PROJECT.kio is required");
    EXPECT_FALSE(fs::exists(Path("small.kio")));

    ASSERT_EQ(Run({"decode", Data + "/project_admin_length.kio", "-o", "admin.json"}).exit, 0);
    std::ofstream(Path("admin.kio")) << "previous";
    ExpectError(Run({"encode", "admin.json", "-o", "admin.kio"}), "admin.json", "Adminberechtigung");
    EXPECT_EQ(ReadFile(Path("admin.kio")), "previous");
    EXPECT_EQ(Run({"encode", "admin.json", "-o", "admin.kio", "--admin"}, TestPassword).exit, 0);
    EXPECT_NE(ReadFile(Path("admin.kio")), "previous");

    std::ofstream(Path("broken.json"))
        << "{\"type\":\"JSONKioProject.TJSONKioProject\",\"fields\":{\"FFoo\":1}}";
    ExpectError(Run({"encode", "broken.json", "-o", "broken.kio"}), "broken.json",
                "$.fields.FFoo: unknown field");
    EXPECT_FALSE(fs::exists(Path("broken.kio")));
}

class DamagedFile : public Cli, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DamagedFile, IsRefusedByEveryCommand) {
    const std::string path = Data + "/" + GetParam().first;
    ExpectError(Run({"calc", path}), path + ": ", GetParam().second);
    ExpectError(Run({"calc", path, "--json"}), path + ": ", GetParam().second);
    ExpectError(Run({"decode", path, "-o", "out.json"}), path + ": ", GetParam().second);
    EXPECT_FALSE(fs::exists(Path("out.json")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        std::make_pair("damaged_empty.kio", "empty"), std::make_pair("damaged_binary.kio", "not JSON"),
        std::make_pair("damaged_truncated.kio", "not JSON"),
        std::make_pair("damaged_unknown_field.kio", "fields.FKio.fields.FFoo: unknown field"),
        std::make_pair("damaged_wrong_root.kio", "JSONKioProject.TJSONKioProject expected"),
        std::make_pair("damaged_no_design_case.kio", "has no design case"),
        std::make_pair("damaged_wrong_kind.kio", "Fh_br: a number expected"),
        std::make_pair("damaged_huge_number.kio", "number overflow"),
        std::make_pair("damaged_deep.kio", "nested deeper"),
        std::make_pair("damaged_bad_utf8.kio", "invalid UTF-8"),
        std::make_pair("damaged_duplicate_key.kio",
                       "$.fields.FKioComponentList[0].fields.FKio: the key occurs more than once"),
        std::make_pair("no_such_file.kio", "No such file")));

TEST_F(Cli, UsageAndVersion) {
    EXPECT_EQ(Run({"--version"}).out, "kio-cli 1.3.3 (05.03.2018)\n");
    EXPECT_EQ(Run({"--help"}).exit, 0);
    ExpectError(Run({"frobnicate"}), "unknown command", "frobnicate");
    ExpectError(Run({"calc"}), "calc", "exactly one input file");
    ExpectError(Run({"decode", Data + "/project_small.kio", "--bogus"}), "unknown option", "--bogus");
    EXPECT_EQ(Run({}).exit, 2);
}

// -o: standard output, FIFOs and devices written directly, links kept, folders and read-only files
// refused; the same for every command that writes a file.
TEST_F(Cli, OutputTargets) {
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    const std::string decoded = ReadFile(Data + "/project_small.json");
    ASSERT_EQ(Run({"encode", "small.json", "-o", "reference.kio"}).exit, 0);
    const std::string encoded = ReadFile(Path("reference.kio"));
    const struct {
        const char* command;
        std::string input;
        const std::string& bytes;
    } commands[] = {{"decode", Data + "/project_small.kio", decoded}, {"encode", "small.json", encoded}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        const TRun out = Run({c.command, c.input, "-o", "-"});
        EXPECT_EQ(out.exit, 0) << out.err;
        EXPECT_EQ(out.out, c.bytes);

        // A FIFO, also through a link: read while the tool writes, and still a FIFO afterwards.
        fs::remove(Path("pipe"));
        fs::remove(Path("pipe-link"));
        ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
        fs::create_symlink("pipe", Path("pipe-link"));
        for (const char* target : {"pipe", "pipe-link"}) {
            std::string received;
            std::thread reader([&] { received = ReadFile(Path("pipe")); });
            const TRun r = Run({c.command, c.input, "-o", target});
            reader.join();
            EXPECT_EQ(r.exit, 0) << r.err;
            EXPECT_EQ(received, c.bytes) << target;
        }
        EXPECT_TRUE(fs::is_fifo(Path("pipe")));
        EXPECT_TRUE(fs::is_symlink(Path("pipe-link")));

        // A link to a file keeps pointing at it.
        std::ofstream(Path("real.out")) << "old";
        fs::remove(Path("file-link"));
        fs::create_symlink("real.out", Path("file-link"));
        EXPECT_EQ(Run({c.command, c.input, "-o", "file-link"}).exit, 0);
        EXPECT_TRUE(fs::is_symlink(Path("file-link")));
        EXPECT_EQ(ReadFile(Path("real.out")), c.bytes);

        fs::create_directories(Path("folder"));
        ExpectError(Run({c.command, c.input, "-o", "folder"}), "folder", "is a folder");

        // Read-only: refused with the dictionary's text, also for the administrator.
        std::ofstream(Path("locked.out")) << "locked";
        ::chmod(Path("locked.out").c_str(), 0444);
        ExpectError(Run({c.command, c.input, "-o", "locked.out"}), "locked.out",
                    "Die Datei ist schreibgeschützt und wurde nicht überschrieben.");
        EXPECT_EQ(ReadFile(Path("locked.out")), "locked");
        fs::remove(Path("locked.out"));
    }
}

TEST_F(Cli, OutputToACharacterDevice) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a device node of its own needs the administrator";
    // A null device in the test folder: the system's own is never put at risk by a test.
    ASSERT_EQ(::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const TRun r = Run({"decode", Data + "/project_small.kio", "-o", "null"});
    EXPECT_EQ(r.exit, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(Path("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(Cli, EncodeAsAdministratorKeepsTheOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give a file to another user";
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    ASSERT_EQ(Run({"encode", "small.json", "-o", "mine.kio"}).exit, 0);
    std::ofstream(Path("theirs.kio")) << "old";
    ASSERT_EQ(::chown(Path("theirs.kio").c_str(), 65534, 65534), 0);
    ::chmod(Path("theirs.kio").c_str(), 0640);
    ASSERT_EQ(Run({"encode", "small.json", "-o", "theirs.kio"}).exit, 0);
    struct stat st {};
    ASSERT_EQ(::stat(Path("theirs.kio").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(Path("theirs.kio")), ReadFile(Path("mine.kio")));
}

// Texts of the file reach the terminal without control characters: no escape sequence of a project
// file can retitle or clear it.
TEST_F(Cli, TextSummaryReplacesControlCharacters) {
    std::string text = ReadFile(Data + "/project_small.json");
    text.replace(text.find("\"Pos 1\""), 7, "\"Pos \\u001b]0;owned\\u0007 1\"");
    text.replace(text.find("\"Brüstung\""), 11, "\"\\u001b[2J\\u009b31mWand\\r\\nNord\"");
    std::ofstream(Path("hostile.json"), std::ios::binary) << text;
    ASSERT_EQ(Run({"encode", "hostile.json", "-o", "hostile.kio"}).exit, 0);
    const TRun r = Run({"calc", "hostile.kio", "--lang", "en"});
    EXPECT_LE(r.exit, 1) << r.err;
    for (std::size_t i = 0; i < r.out.size(); ++i) {
        const auto c = static_cast<unsigned char>(r.out[i]);
        EXPECT_TRUE(c >= 0x20 || c == '\n') << "control character " << int(c) << " at " << i;
        EXPECT_FALSE(c == 0x7F ||
                     (c == 0xC2 && i + 1 < r.out.size() && static_cast<unsigned char>(r.out[i + 1]) >= 0x80 &&
                      static_cast<unsigned char>(r.out[i + 1]) <= 0x9F))
            << "at " << i;
    }
    const std::string R = "\xEF\xBF\xBD";
    EXPECT_NE(r.out.find("Position: Pos " + R + "]0;owned" + R + " 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R + "[2J" + R + "31mWand" + R + R + "Nord\n"), std::string::npos) << r.out;
}

// The format never writes a key twice: the design-case reader refuses it too, naming the member.
TEST_F(Cli, DesignCaseWithADuplicateMember) {
    std::string text = ReadFile(Data + "/case_complete.json");
    text.insert(text.find('{') + 1, "\"Fq_p\":0.5,\"Fq_p\":0.95,");
    std::ofstream(Path("twice.json"), std::ios::binary) << text;
    ExpectError(Run({"calc", "twice.json"}), "twice.json", "$.Fq_p: the key occurs more than once");
}

// A project of more members than any building has is refused before it costs memory.
TEST_F(Cli, MemberCap) {
    const std::string member = "{\"type\":\"JSONKioComponent.TJSONKioComponent\",\"id\":2,\"fields\":{"
                               "\"FKio\":{\"type\":\"JSONKio.TJSONKio\",\"id\":3,\"fields\":{}},"
                               "\"FPosition\":\"P";
    std::string text = "{\"type\":\"JSONKioProject.TJSONKioProject\",\"id\":1,\"fields\":{"
                       "\"FKioComponentList\":[";
    for (int i = 0; i < 12500; ++i)
        text += (i ? "," : "") + member + std::to_string(i) + "\"}}";
    text += "]}}";
    std::ofstream(Path("many.json"), std::ios::binary) << text;
    ExpectError(Run({"encode", "many.json", "-o", "many.kio"}), "many.json",
                "$.fields.FKioComponentList: more than 10000 construction members");
    EXPECT_FALSE(fs::exists(Path("many.kio")));
}

// The installed tool takes the administrator password only from the system file: neither the
// variables a user can set nor a user's own settings file unlock it.
TEST_F(Cli, InstalledToolIgnoresPasswordsFromTheUser) {
    const std::string settings = Data + "/settings";
    const std::string env = "KIO_SETTINGS_FILE=" + Quote(settings + "/test_kio.conf") +
                            " XDG_CONFIG_DIRS=" + Quote(settings + "/xdg_dirs") +
                            " XDG_CONFIG_HOME=" + Quote(settings + "/xdg_home");
    const std::string path = Data + "/project_admin_length.kio";
    const TRun r = Run({"calc", path, "--admin"}, TestPassword + "\n", env, KIO_CLI_INSTALLED);
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("kio-cli: administrator password not accepted"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// A batch must not take an empty or cut-off output for a finished one: a write to standard output that
// fails (a full disk, an output closed by the caller) is an error of every command that writes there.
TEST_F(Cli, StandardOutputThatCannotBeWritten) {
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    const std::vector<std::vector<std::string>> commands = {
        {"calc", Data + "/project_two_members.kio"},
        {"calc", Data + "/project_two_members.kio", "--json"},
        {"calc", Data + "/project_two_members.kio", "--json", "--tables"},
        {"calc", Data + "/case_complete.json"},
        {"calc", Data + "/case_complete.json", "--json"},
        {"decode", Data + "/project_small.kio"},
        {"decode", Data + "/project_small.kio", "-o", "-"},
        {"encode", "small.json", "-o", "-"},
        {"print", Data + "/project_two_members.kio", "--parts-list", "-o", "-"},
        {"qp", "--zone", "1", "--region", "0", "--height", "0"},
        {"--version"},
        {"--help"},
    };
    const struct {
        const char* redirection;
        const char* reason;
    } outputs[] = {{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    // The print-outs' font system wants a runtime folder of the user's, or it says so on stderr.
    fs::create_directories(Path("runtime"));
    fs::permissions(Path("runtime"), fs::perms::owner_all);
    const std::string env = "XDG_RUNTIME_DIR=" + Quote(Path("runtime"));
    for (const auto& output : outputs) {
        for (const auto& args : commands) {
            SCOPED_TRACE(std::string(output.redirection) + " " + args.front() + " " + args.back());
            ExpectError(RunTo(output.redirection, args, "", env), "standard output",
                        std::string("standard output: cannot be written: ") + output.reason);
        }
    }
    // A command that writes no standard output is not affected, and no file takes its place.
    ASSERT_EQ(Run({"encode", "small.json", "-o", "reference.kio"}).exit, 0);
    const TRun r = RunTo(">&-", {"encode", "small.json", "-o", "out.kio"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(ReadFile(Path("out.kio")), ReadFile(Path("reference.kio")));
}

// As administrator: -o through another user's link in a shared sticky folder is refused.
TEST_F(Cli, OutputThroughAnotherUsersLinkInASharedFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give a link to another user";
    std::ofstream(Path("small.json"), std::ios::binary) << ReadFile(Data + "/project_small.json");
    std::ofstream(Path("secret.kio")) << "root only";
    ::chmod(Path("secret.kio").c_str(), 0600);
    fs::create_directories(Path("shared"));
    ::chmod(Path("shared").c_str(), 01777);
    ASSERT_EQ(::symlink("../secret.kio", Path("shared/report.kio").c_str()), 0);
    ASSERT_EQ(::lchown(Path("shared/report.kio").c_str(), 65534, 65534), 0);
    for (const char* command : {"encode", "decode"}) {
        SCOPED_TRACE(command);
        ExpectError(
            Run({command, command == std::string("encode") ? "small.json" : Data + "/project_small.kio", "-o",
                 "shared/report.kio"}),
            "shared/report.kio", "belongs to another user of a shared folder");
        EXPECT_EQ(ReadFile(Path("secret.kio")), "root only");
    }
    // The user's own link there is followed.
    ASSERT_EQ(::lchown(Path("shared/report.kio").c_str(), 0, 0), 0);
    ASSERT_EQ(Run({"encode", "small.json", "-o", "reference.kio"}).exit, 0);
    EXPECT_EQ(Run({"encode", "small.json", "-o", "shared/report.kio"}).exit, 0);
    EXPECT_EQ(ReadFile(Path("secret.kio")), ReadFile(Path("reference.kio")));
    EXPECT_TRUE(fs::is_symlink(Path("shared/report.kio")));
}
