/*
 * Turns three ordinals from the command line into enum values, asks TKio for the value belonging
 * to them and prints it in the JSON number form.
 */
#include <iostream>

#include "ClassKio.h"
#include "CliCommon.h"
#include "JsonWriter.h"

namespace {

int Ordinal(const TCliArgs& a, const std::string& name, int last) {
    const std::string v = a.Get(name);
    if (v.empty())
        throw EUsageError("qp: " + name + " is required");
    std::size_t used = 0;
    int n = -1;
    try {
        n = std::stoi(v, &used);
    } catch (...) {
        used = 0;
    }
    // stoi stops at the first character it cannot use, so "2x" leaves used at 1 against a length
    // of 2 and is refused. A failed conversion leaves used at 0, which never matches the non-empty
    // text.
    if (used != v.size() || n < 0 || n > last)
        throw EUsageError("qp: " + name + " must be an ordinal from 0 to " + std::to_string(last));
    return n;
}

} // namespace

int CmdQp(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"--zone", "--region", "--height"}, {});
    if (!a.positional.empty())
        throw EUsageError("qp: unexpected argument " + a.positional.front());
    const double qp = TKio::IdentifyQp(static_cast<TKIOWindZone>(Ordinal(a, "--zone", 4)),
                                       static_cast<TKIORegion>(Ordinal(a, "--region", 5)),
                                       static_cast<TKIOBuildingHeight>(Ordinal(a, "--height", 3)));
    std::cout << TJsonWriter::Number(qp) << "\n";
    return 0;
}
