// Texts from files on their way to a terminal: control characters and broken UTF-8 replaced.

#include "TerminalText.h"

#include <gtest/gtest.h>

TEST(TerminalSafeText, ReplacesControlCharacters) {
    const std::string R = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"plain text", "Pos 1 – Brüstung Nord", "Pos 1 – Brüstung Nord"},
        {"empty", "", ""},
        {"clear screen", "\x1b[2J\x1b[H", R + "[2J" + R + "[H"},
        {"window title", "\x1b]0;owned\x07", R + "]0;owned" + R},
        {"line breaks and tab", "a\r\nb\tc", "a" + R + R + "b" + R + "c"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a" + R + "b" + R},
        {"C1 control sequence introducer",
         "x\xC2\x9B"
         "31m",
         "x" + R + "31m"},
        {"C1 range ends", "\xC2\x80\xC2\x9F\xC2\xA0", R + R + "\xC2\xA0"},
        {"invalid UTF-8", "a\xFF\xC3", "a" + R + R},
        {"overlong ESC", "\xC0\x9B", R + R},
        {"characters beyond the BMP", "\xF0\x9F\x94\xA9", "\xF0\x9F\x94\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kio::TerminalSafeText(c.in), c.out) << c.name;
}
