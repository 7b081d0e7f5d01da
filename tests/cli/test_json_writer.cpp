// Texts in kio-cli's JSON output: every control character, quote and backslash escaped wherever it
// stands in the text (the writer looks at eight bytes at a time), everything else copied as it is.

#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Byte by byte, as the format defines it.
std::string Reference(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

class QuotedText : public ::testing::TestWithParam<char> {};

TEST_P(QuotedText, EscapedAtEveryPositionOfTheWords) {
    const char special = GetParam();
    for (std::size_t length = 1; length <= 25; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            text[at] = special;
            EXPECT_EQ(TJsonWriter::Quote(text), Reference(text)) << "length " << length << " at " << at;
            // Twice in a row, and beside bytes above 0x7F.
            if (at + 1 < length) {
                text[at + 1] = special;
                EXPECT_EQ(TJsonWriter::Quote(text), Reference(text)) << "pair at " << at;
            }
            if (at > 0) {
                text[at - 1] = '\xC3';
                EXPECT_EQ(TJsonWriter::Quote(text), Reference(text)) << "after a lead byte at " << at;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Characters, QuotedText,
                         ::testing::Values('"', '\\', '\n', '\r', '\t', '\x01', '\x1f', '\0'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return "Byte" + std::to_string(static_cast<int>(info.param));
                         });

TEST(QuotedTextPlain, CopiedAsItIs) {
    // Space, DEL, the bytes just around the escaped ones and UTF-8 in runs longer than a word.
    const std::string text = std::string(" !#[]~\x7F") + "Brüstung – Ø 12 " + std::string(3, '\xFF') +
                             std::string("0123456789") + "\x21\x5B\x5D";
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const std::string part = text.substr(0, n);
        EXPECT_EQ(TJsonWriter::Quote(part), "\"" + part + "\"") << n;
    }
}

} // namespace
