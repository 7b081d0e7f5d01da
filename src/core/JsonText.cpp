/*
 * Writes text as a JSON string literal by looking up each byte in a table built at compile time
 * and copying the stretches between escaped bytes whole.
 */
#include "JsonText.h"

#include <array>

namespace kio {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr auto Escaped = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[c] = true;
        table['"'] = table['\\'] = true;
        return table;
    }();
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    // Runs without a character to escape are copied at once.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned type, bytes from 0x80 on could index the table with negative
        // numbers.
        const auto c = static_cast<unsigned char>(text[i]);
        if (!Escaped[c])
            continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

} // namespace kio
