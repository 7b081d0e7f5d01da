#pragma once

// The design cases that the calculation accepts or refuses (tests/data/input_cases.json), each as a
// complete design-case file: the validation, kio-cli and the window are tested against this one table.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kiotest {

struct TInputCase {
    std::string Name;
    nlohmann::json Case;               // members of a design-case file
    std::vector<std::string> Problems; // fields named by the refusal, in record order; empty: accepted
};

inline nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// `dataDir` is tests/data.
inline std::vector<TInputCase> InputCases(const std::string& dataDir) {
    const nlohmann::json table = ReadJsonFile(dataDir + "/input_cases.json");
    const nlohmann::json base = ReadJsonFile(dataDir + "/" + table["base"].get<std::string>());
    std::vector<TInputCase> cases;
    for (const nlohmann::json& c : table["cases"]) {
        nlohmann::json file = base;
        for (auto it = c["set"].begin(); it != c["set"].end(); ++it)
            file[it.key()] = it.value();
        cases.push_back({c["name"], file, c["problems"].get<std::vector<std::string>>()});
    }
    return cases;
}

} // namespace kiotest
