#pragma once

// Shared pieces of the command-line tool.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// Bad usage or unreadable input: exit code 2 with a one-line message.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCliArgs {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // name (with dashes), value ("" for a flag)

    bool Has(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback = "") const;
};

// Splits the arguments after the command; `withValue` lists the options that take a value.
TCliArgs ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                   const std::vector<std::string>& flags);

// Largest input file that is read.
inline constexpr std::size_t MaxInputFileBytes = 64u << 20;

// The bytes of an input file. Throws EUsageError naming the file and the reason.
std::string ReadTextFile(const std::string& path);

int CmdCalc(const std::vector<std::string>& args);
int CmdQp(const std::vector<std::string>& args);
int CmdDecode(const std::vector<std::string>& args);
int CmdEncode(const std::vector<std::string>& args);
int CmdPrint(const std::vector<std::string>& args);
int CmdExport(const std::vector<std::string>& args);
int CmdImport(const std::vector<std::string>& args);
