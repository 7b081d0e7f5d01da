/*
 * Sorts a command's arguments into options and positionals and loads whole input files into
 * memory. A command passes the option names it accepts to ParseArgs, asks the resulting TCliArgs
 * through Has and Get, and hands a path to ReadTextFile. Both report what the user got wrong by
 * throwing EUsageError.
 */
#include "CliCommon.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

bool TCliArgs::Has(const std::string& name) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

// The first match wins: with "-o a -o b" the result is a. A flag is stored with an empty value, so
// it yields "" and not the fallback; Has tells whether it was given.
std::string TCliArgs::Get(const std::string& name, const std::string& fallback) const {
    for (const auto& o : options)
        if (o.first == name)
            return o.second;
    return fallback;
}

TCliArgs ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                   const std::vector<std::string>& flags) {
    TCliArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
                if (i + 1 >= args.size())
                    throw EUsageError("option " + a + " needs a value");
                // The next argument is taken whatever it looks like, so "-o -" stores the value
                // "-".
                out.options.emplace_back(a, args[++i]);
            } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
                out.options.emplace_back(a, "");
            } else {
                throw EUsageError("unknown option " + a);
            }
        } else {
            out.positional.push_back(a);
        }
    }
    return out;
}

std::string ReadTextFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status))
        throw EUsageError(path + ": cannot be read: " + std::strerror(ENOENT));
    // Reading a pipe or a device could block or never end, so only regular files pass.
    if (!fs::is_regular_file(status))
        throw EUsageError(path + ": cannot be read: not a file");
    // Inputs are a few kB per member; anything this large is no input of ours.
    const auto size = fs::file_size(path, ec);
    if (!ec && size > MaxInputFileBytes)
        throw EUsageError(path + ": cannot be read: larger than " + std::to_string(MaxInputFileBytes >> 20) +
                          " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EUsageError(path + ": cannot be read: " + std::strerror(errno));
    // An empty file sets the fail bit of s, not of in, and so comes back as an empty string.
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad())
        throw EUsageError(path + ": cannot be read");
    return s.str();
}
