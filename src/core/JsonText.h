#pragma once

// JSON string literals, shared by the project files and kio-cli's output so both escape alike.

#include <string>
#include <string_view>

namespace kio {

// Appends `text` as a quoted JSON string: the quote, the backslash and every control character
// escaped (the short forms where JSON has one, otherwise \u00xx); all other bytes, UTF-8 included,
// copied unchanged.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace kio
