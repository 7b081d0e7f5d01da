// Golden outputs: `kio-cli calc --json --tables` of reference design cases (tests/data/golden/*.json)
// must equal the stored output byte for byte, in the C and in the German locale. A difference is
// reported key by key (the JSON path, the stored and the new value), so a changed factor names the
// proofs and tables it moved. After a deliberate change of the output, run the test binary with
// KIO_REGENERATE_GOLDEN=1 to write the new outputs, and read their diff before committing them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::string Golden = std::string(KIO_TEST_DATA_DIR) + "/golden";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// kio-cli's standard output for the arguments, in the locale given.
std::string Calc(const std::string& input, const std::string& extra, const char* locale) {
    const std::string cmd = std::string("env LC_ALL=") + locale + " LANG=" + locale +
                            " KIO_TEST_SETTINGS_FILE='" + KIO_TEST_DATA_DIR + "/settings/test_kio.conf' '" +
                            KIO_CLI + "' calc --json " + extra + " '" + input + "'";
    std::string out;
    if (FILE* pipe = ::popen(cmd.c_str(), "r")) {
        char buffer[1 << 16];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0) << cmd;
    }
    return out;
}

// The paths where two JSON values differ, with both values; at most `limit` of them.
void Differences(const json& stored, const json& now, const std::string& path, std::vector<std::string>& out,
                 std::size_t limit) {
    if (out.size() >= limit)
        return;
    if (stored.type() != now.type() || (!stored.is_object() && !stored.is_array())) {
        if (stored != now)
            out.push_back(path + ": " + stored.dump() + " -> " + now.dump());
        return;
    }
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items())
            if (now.contains(key))
                Differences(value, now[key], path + "/" + key, out, limit);
            else
                out.push_back(path + "/" + key + ": gone");
        for (const auto& [key, value] : now.items())
            if (!stored.contains(key) && out.size() < limit)
                out.push_back(path + "/" + key + ": new " + value.dump().substr(0, 80));
        return;
    }
    if (stored.size() != now.size())
        out.push_back(path + ": " + std::to_string(stored.size()) + " -> " + std::to_string(now.size()) +
                      " entries");
    for (std::size_t i = 0; i < std::min(stored.size(), now.size()); ++i)
        Differences(stored[i], now[i], path + "/" + std::to_string(i), out, limit);
}

struct TGoldenCase {
    const char* name;  // input tests/data/golden/NAME.json, output NAME.out.json
    const char* extra; // further arguments
};

// Names the case in test names and messages (not the record's bytes).
void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenOutput : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenOutput, EqualsTheStoredOutput) {
    const TGoldenCase& c = GetParam();
    const std::string input = Golden + "/" + c.name + ".json";
    const fs::path stored = Golden + "/" + std::string(c.name) + ".out.json";
    const std::string now = Calc(input, c.extra, "C.UTF-8");
    ASSERT_FALSE(now.empty());
    if (std::getenv("KIO_REGENERATE_GOLDEN")) {
        std::ofstream(stored, std::ios::binary) << now;
        GTEST_SKIP() << "written " << stored;
    }
    const std::string expected = ReadFile(stored);
    if (now != expected) {
        std::vector<std::string> diff;
        Differences(json::parse(expected), json::parse(now), "", diff, 25);
        std::string text;
        for (const std::string& d : diff)
            text += "\n  " + d;
        ADD_FAILURE() << c.name << " differs from " << stored << ":"
                      << (diff.empty() ? "\n  (format only)" : text);
    }
    // The numbers do not follow the system's locale.
    EXPECT_EQ(Calc(input, c.extra, "de_DE.UTF-8"), now) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ReferenceCases, GoldenOutput,
                         ::testing::Values(TGoldenCase{"fixed_standard_washer", "--tables"},
                                           TGoldenCase{"adjustable_custom_washer", "--tables"},
                                           TGoldenCase{"capped_spread_area", "--tables"},
                                           TGoldenCase{"automatic", ""}),
                         [](const ::testing::TestParamInfo<TGoldenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
