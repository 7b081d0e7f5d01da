// Bytes on disk: the scramble, Windows-1252 or UTF-8 with BOM, byte-order marks and line joining.

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include "ClassStandardFnc.h"
#include "ProjectTestUtil.h"

using namespace testutil;

namespace {

std::string WithName(const std::string& name) {
    TKioProject p;
    p.SetProject(name);
    return ProjectToJsonText(p);
}

std::u16string Scrambled(const std::string& json) {
    return TStandardFnc::XorStr(kio::Utf8ToUtf16(json), ProjectFileKey);
}

std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

bool HasUtf8Bom(const std::string& bytes) { return bytes.rfind("\xEF\xBB\xBF", 0) == 0; }

} // namespace

TEST(ProjectEncoding, WesternTextIsWrittenAsWindows1252WithoutMark) {
    for (const char* name : {"Parkhaus", "Brüstung Süd - Außenwand", "Größe ½ «Nord» ©"}) {
        const std::string json = WithName(name);
        const std::string bytes = EncodeProjectFile(json);
        EXPECT_FALSE(HasUtf8Bom(bytes)) << name;
        EXPECT_EQ(bytes.size(), Scrambled(json).size()) << "one byte per character";
        EXPECT_EQ(bytes.back(), '}' ^ ProjectFileKey) << "no final line break";
        EXPECT_EQ(DecodeProjectFile(bytes), json);
    }
}

TEST(ProjectEncoding, CharactersOutsideTheCodePageSwitchToUtf8WithMark) {
    // "€", "Š" and "–" are in the code page, but their scrambled code units are not.
    for (const char* name : {"Łódź", "Ελλάδα", "a ≤ b", "100 €", "Š", "A – B", "漢字", "\U0001F3D7"}) {
        const std::string json = WithName(name);
        const std::string bytes = EncodeProjectFile(json);
        EXPECT_TRUE(HasUtf8Bom(bytes)) << name;
        EXPECT_EQ(bytes.substr(3), kio::Utf16ToUtf8(Scrambled(json)));
        EXPECT_EQ(ProjectFromJsonText(DecodeProjectFile(bytes))->GetProject(), name);
    }
}

TEST(ProjectEncoding, ReaderAcceptsUtf16AndUtf8Marks) {
    const std::string json = WithName("Brücke Łódź");
    for (bool bigEndian : {false, true})
        EXPECT_EQ(DecodeProjectFile(Utf16Bytes(Scrambled(json), bigEndian)), json) << bigEndian;
    EXPECT_EQ(DecodeProjectFile("\xEF\xBB\xBF" + kio::Utf16ToUtf8(Scrambled(json))), json);
}

TEST(ProjectEncoding, LinesAreJoinedWithCrLfAndNotUnscrambled) {
    // A hand-edited file: line breaks between tokens in every convention, and a final one.
    const std::u16string a = Scrambled("{\"type\":\"JSONKioProject.TJSONKioProject\",");
    const std::u16string b = Scrambled("\"id\":1,");
    const std::u16string c = Scrambled("\"fields\":{\"FProject\":\"P\"}}");
    std::string bytes;
    for (const std::u16string& part : {a, std::u16string(u"\r\n"), b, std::u16string(u"\n"), c,
                                       std::u16string(u"\r"), std::u16string(u"\r\n")}) {
        std::string piece;
        ASSERT_TRUE(kio::Utf16ToUtf8Strict(part, piece));
        bytes += piece; // ASCII only: Windows-1252 and UTF-8 agree
    }
    const std::string json = DecodeProjectFile(bytes);
    EXPECT_EQ(
        json,
        "{\"type\":\"JSONKioProject.TJSONKioProject\",\r\n\"id\":1,\r\n\"fields\":{\"FProject\":\"P\"}}\r\n");
    EXPECT_EQ(ProjectFromJsonText(json)->GetProject(), "P");
}

TEST(ProjectEncoding, RawLineBreakInsideAStringMakesTheFileUnreadable) {
    const std::string bytes = EncodeProjectFile(WithName("AB"));
    std::string broken = bytes;
    broken.insert(broken.find(static_cast<char>('A' ^ ProjectFileKey)) + 1, "\r\n");
    EXPECT_THROW(ProjectFromJsonText(DecodeProjectFile(broken)), EProjectFileError);
}

TEST(ProjectEncoding, Windows1252BytesDecodeToTheirCharacters) {
    // 0x80 is the euro sign, 0x9F "Ÿ", 0xE4 "ä"; the undefined 0x81 keeps its code.
    const std::string bytes = "\x80\x9F\xE4\x81";
    const std::u16string expected = TStandardFnc::XorStr(u"\u20AC\u0178\u00E4\u0081", ProjectFileKey);
    EXPECT_EQ(DecodeProjectFile(bytes), kio::Utf16ToUtf8(expected));
}

// A file without a mark is read in one pass; the text is the one the steps give one after the other
// (the code page, the joined lines, the scramble): every byte value, line breaks of every convention,
// also at the start and the end.
TEST(ProjectEncoding, OnePassReadingGivesTheTextOfTheSteps) {
    std::string every = "x";
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    for (const std::string& bytes :
         {every, every + "\r\n", every + "\r", every + "\n\r", std::string("a\r\rb\n\nc\r\n\r\nd"),
          std::string("\r\nabc"), std::string("\n"), std::string("\r\n"),
          std::string("\x81\x8D\x8F\x90\x9D")}) {
        const std::string steps = kio::Utf16ToUtf8(
            TStandardFnc::XorStr(kio::Utf8ToUtf16(DecodeJsonTextFile(bytes)), ProjectFileKey));
        EXPECT_EQ(DecodeProjectFile(bytes), steps) << bytes.size();
    }
}

TEST(ProjectEncoding, DamagedEncodingsAreRefused) {
    EXPECT_THROW(DecodeProjectFile("\xEF\xBB\xBF{\xC3"), EProjectFileError);
    EXPECT_THROW(DecodeProjectFile("\xFF\xFE{\x00x"), EProjectFileError);
    EXPECT_THROW(DecodeProjectFile(std::string("\xFF\xFE\x00\xD8", 4)), EProjectFileError); // lone surrogate
    EXPECT_THROW(DecodeProjectFile(std::string(MaxProjectFileBytes + 1, ' ')), EProjectFileError);
}

TEST(ProjectEncoding, PlainJsonTextFiles) {
    EXPECT_EQ(DecodeJsonTextFile("{\"a\":\"ä\"}\n"), "{\"a\":\"ä\"}");
    EXPECT_EQ(DecodeJsonTextFile("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(DecodeJsonTextFile("{\"a\":\"\xE4\"}"), "{\"a\":\"ä\"}"); // not UTF-8: Windows-1252
}

// A file that an editor saved as UTF-8 without a mark: UTF-8 as soon as the bytes are valid UTF-8 with a
// sequence of several bytes; anything else stays Windows-1252.
TEST(ProjectEncoding, Utf8WithoutMarkIsReadAsUtf8) {
    for (const char* name : {"Brüstung", "Größe ½ «Nord» ©", "Łódź", "100 €", "\U0001F3D7"}) {
        const std::string json = WithName(name);
        const std::string bytes = kio::Utf16ToUtf8(Scrambled(json));
        EXPECT_FALSE(HasUtf8Bom(bytes));
        EXPECT_EQ(DecodeProjectFile(bytes), json) << name;
        EXPECT_EQ(DecodeProjectFile(EncodeProjectFile(json)), json) << name;
    }
    const struct {
        std::string bytes;
        std::u16string text; // before the scramble is undone
    } cases[] = {
        {"\xC3\xBC", u"\u00FC"},                 // ü in UTF-8
        {"\xFC", u"\u00FC"},                     // ü in Windows-1252
        {"\xC3\xBC\xFC", u"\u00C3\u00BC\u00FC"}, // not valid UTF-8 as a whole
        {"\xC3", u"\u00C3"},                     // a sequence cut short
        {"\xC0\xBC", u"\u00C0\u00BC"},           // overlong form
        {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC"}, // a surrogate in UTF-8
        {"abc", u"abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeProjectFile(c.bytes), kio::Utf16ToUtf8(TStandardFnc::XorStr(c.text, ProjectFileKey)))
            << c.bytes;
}

TEST(ProjectEncoding, ProjectSavedAsUtf8WithoutMarkReadsLikeTheOriginal) {
    const auto original = ReadProjectFile(DataPath("project_small.kio"));
    const auto utf8 = ReadProjectFile(DataPath("project_utf8_no_mark.kio"));
    EXPECT_EQ(utf8->Component(0).GetComponent(), "Brüstung");
    EXPECT_EQ(utf8->GetCompanyReviser(), "J. Müller");
    EXPECT_EQ(ProjectToJsonText(*utf8), ProjectToJsonText(*original));
}
