#pragma once

// The usage of kio-cli, kept once: `kio-cli --help` prints it as plain text and the build writes the
// manual page kio-cli(1) from the same table, so the two cannot drift apart. A new command or option
// is one edit of the table in CliHelp.cpp. Plain C++, no toolkit.

#include <span>
#include <string>
#include <string_view>

namespace kio::cli {

// One entry of a list: a command with its synopsis, an exit code, a variable or a file.
struct THelpItem {
    // The command with its arguments ("calc INPUT [--member POS] ..."); a '\n' marks where the plain
    // text breaks a long synopsis (the manual page fills its lines itself).
    std::string_view term;
    std::string_view text;
};

struct THelp {
    std::string_view program;
    std::string_view summary;                      // the manual page's NAME line
    std::span<const std::string_view> description; // paragraphs of the manual page
    std::span<const THelpItem> commands;
    std::span<const THelpItem> exitCodes;
    std::span<const THelpItem> environment;
    std::span<const THelpItem> files;
    std::span<const std::string_view> seeAlso; // "kio(1)", ...
};

const THelp& CliHelp();

// The text of `kio-cli --help`.
std::string HelpText(const THelp& help);

// The manual page in man(7) markup. `date` is the release date as YYYY-MM-DD.
std::string ManPage(const THelp& help, std::string_view version, std::string_view date);

// Text set as roff: backslashes, dashes that start an option (so that they stay ASCII hyphen-minus
// when copied from the page), control characters at the start of a line, and every character beyond
// ASCII as a named Unicode escape, so the page reads the same in any locale.
std::string RoffText(std::string_view text);

} // namespace kio::cli
