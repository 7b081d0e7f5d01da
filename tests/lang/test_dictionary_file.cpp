/*
 * Feeds literal dictionary sources to ParseDictionaryFile and checks the entries it returns or the
 * error it throws. Accepted sources are compared by key, joined text, file order and the line of
 * the key; refused ones by the line number carried in EDictionaryFileError. Two of the tests run
 * over tables of cases, and each message prints the source, so a failing row can be found without
 * a debugger.
 */
#include "DictionaryFile.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using kio::lang::EDictionaryFileError;
using kio::lang::ParseDictionaryFile;

TEST(DictionaryFile, ReadsOneEntry) {
    struct Case {
        std::string_view source;
        std::string_view key;
        std::string_view text;
    };
    // Raw strings pass backslashes on to the parser, while plain literals need "\\r" for that; a
    // single "\r" there is a real control character. A "\x" escape takes in every hex digit that
    // follows: "\xBF" ends before "Key" only because K is none, so a key starting with A to F
    // would need a split literal.
    const Case cases[] = {
        {"Key = \"Text\"\n", "Key", "Text"},
        {R"(Key="a" "b")", "Key", "ab"}, // pieces joined; no final line end
        {"Key = \"a\\r\\n\"\n    \"b\"\n", "Key", "a\r\nb"},
        {"Key = \"a\\n\\r\"\n\t\"b\" \"c\"\n", "Key", "a\n\rbc"},
        {R"(Key = "say \"%s\" \\ 100%")", "Key", "say \"%s\" \\ 100%"},
        {R"(Key = " ")", "Key", " "},
        {R"(Key = "Brüstungsanker ℓ<sub>0</sub> ≥ 1 Ø 8 mm")", "Key",
         "Brüstungsanker ℓ<sub>0</sub> ≥ 1 Ø 8 mm"},
        {R"("geometry check A-B" = "Geometriecheck")", "geometry check A-B", "Geometriecheck"},
        {R"(3.1.1_structural_safety-posA = "x")", "3.1.1_structural_safety-posA", "x"},
        {"\xEF\xBB\xBFKey = \"x\"\r\n", "Key", "x"}, // byte-order mark and CR LF line end
        {"# comment\n\nKey = \"x\"\n\n", "Key", "x"},
    };
    for (const Case& c : cases) {
        const auto entries = ParseDictionaryFile(c.source);
        // Must be an ASSERT, since entries[0] is read next.
        ASSERT_EQ(entries.size(), 1u) << c.source;
        EXPECT_EQ(entries[0].Key, c.key) << c.source;
        EXPECT_EQ(entries[0].Text, c.text) << c.source;
    }
}

TEST(DictionaryFile, KeepsFileOrderAndKeyLines) {
    const auto entries = ParseDictionaryFile("A = \"1\"\nB = \"2\"\n  \"3\"\n\n# c\nC = \"4\"\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Key, "B");
    EXPECT_EQ(entries[1].Text, "23");
    EXPECT_EQ(entries[0].Line, 1);
    EXPECT_EQ(entries[1].Line, 2);
    EXPECT_EQ(entries[2].Line, 6);
}

TEST(DictionaryFile, RefusesMalformedFilesNamingTheLine) {
    struct Case {
        std::string_view source;
        int line;
    };
    // An error names the line at fault: the second A of the duplicate case gives 3, not 1. Text
    // that is empty after joining is reported at its key, hence 1 for the two empty pieces.
    const Case cases[] = {
        {"A = \"x\"\nKey \"x\"\n", 2}, // no '='
        {"A = \"x\"\nKey = \"x\n", 2}, // unterminated
        {R"(Key = "a\tb")", 1},        // unknown escape
        {"Key = \"a\tb\"", 1},         // raw control character
        {"Key = \"a\rb\"", 1},
        {R"(Key = "a" b)", 1}, // text after a piece
        {R"(Key = "a" # note)", 1},
        {"Key =\n  \"a\"\n", 1}, // the text starts on the key line
        {R"(Key = "")", 1},      // empty text
        {"A = \"\"\n  \"\"\n", 1},
        {"# c\n  \"x\"\n", 2}, // continuation without entry
        {"A = \"x\"\n\n  \"y\"\n", 3},
        {"A = \"x\"\n  y\n", 2},
        {"  A = \"x\"\n", 1}, // indented entry
        {R"(Key! = "x")", 1},
        {"Schlüssel = \"x\"", 1}, // a non-ASCII key must be quoted
        {R"("" = "x")", 1},
        {"A = \"x\"\nB = \"y\"\nA = \"z\"\n", 3}, // duplicate key
        {"A = \"x\"\nB = \"\xC3\x28\"\n", 2},     // invalid UTF-8
        {"A = \"\xC0\xAF\"", 1},                  // overlong form
        {"A = \"\xED\xA0\x80\"", 1},              // surrogate
        {"A = \"\xF4\x90\x80\x80\"", 1},          // above U+10FFFF
        {"A = \"\xE2\x82\"", 1},                  // truncated sequence
    };
    for (const Case& c : cases) {
        try {
            ParseDictionaryFile(c.source);
            // Reached only when the parser did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const EDictionaryFileError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.source << " -> " << e.what();
        }
    }
}

} // namespace
