#pragma once

// Text from a file on its way to a terminal.

#include <iosfwd>
#include <string>
#include <string_view>

namespace kio {

// The UTF-8 text with every control character (C0, DEL and C1, the introducers of terminal escape
// sequences among them) and every invalid byte sequence replaced by U+FFFD, so that a text read from
// a file can neither move the cursor, retitle or clear the terminal nor hide what follows.
std::string TerminalSafeText(std::string_view utf8);

// One line typed as a password: where `fd` (the descriptor behind `in`) is a terminal, `prompt` goes
// to `promptOut` and the terminal does not echo until the line is read; otherwise the line is read as
// it comes (a pipe). A trailing carriage return is dropped.
std::string ReadPasswordLine(std::istream& in, int fd, std::ostream& promptOut, std::string_view prompt);

} // namespace kio
