/*
 * Checks a reversible XOR scrambling of UTF-16 text, day counts for calendar dates with a parser
 * for day.month.year text, and conversion between UTF-8 and UTF-16. The date parser is compared
 * with EncodeDate, whose own values are pinned by the Dates tests, so a failure there should be
 * looked at first. The surrogate test likewise relies on the strict UTF-16 conversion to recognise
 * broken pairs.
 */
#include "ClassStandardFnc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

TEST(XorStr, IsItsOwnInverseAndKeepsControlCharacters) {
    const std::u16string text =
        u"{\"FCompany\":\"Müller & Söhne \\\"Bau\\\" €\"}\r\n\t\x01 Łódź 漢字 \U0001F600";
    for (int key : {0, 1, 7, 13, 23, 31}) {
        const std::u16string once = TStandardFnc::XorStr(text, key);
        ASSERT_EQ(once.size(), text.size());
        EXPECT_EQ(TStandardFnc::XorStr(once, key), text) << key;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Keys up to 31 touch only the low five bits, so a unit of 32 or more stays there.
            // Units below are kept as they are, which lets the second pass recognise them and
            // restore the text.
            if (text[i] <= 31)
                EXPECT_EQ(once[i], text[i]);
            else
                EXPECT_GE(once[i], 32) << "no new control characters";
        }
    }
}

TEST(XorStr, ScramblesEachCodeUnitWithTheKey) {
    EXPECT_EQ(TStandardFnc::XorStr(u"AB", 1), u"@C");
    // The control character stays, and the space becomes 32 ^ 31 = 63, a question mark.
    EXPECT_EQ(TStandardFnc::XorStr(u"\x1F ", 31), u"\x1F?");
    EXPECT_EQ(TStandardFnc::XorStr(u"", 5), u"");
}

TEST(XorStr, KeysOutsideTheRangeUseTheDefault) {
    const std::u16string text = u"Projekt";
    const std::u16string expected = TStandardFnc::XorStr(text, TStandardFnc::XorStrDefaultKey);
    // Such keys are not cut to their low five bits: 32 would then act as 0 and return the text
    // unchanged, which the last check excludes.
    for (int key : {32, 33, 255, 1000, -1, -32})
        EXPECT_EQ(TStandardFnc::XorStr(text, key), expected) << key;
    EXPECT_EQ(TStandardFnc::XorStr(text), expected);
    EXPECT_NE(expected, text);
}

TEST(XorStr, SurrogatePairsStayPairs) {
    const std::u16string text = u"\U0001F600\U00010437";
    std::string utf8;
    // High and low surrogates fill blocks of 1024 units, so changing the low five bits cannot move
    // a unit out of its block.
    EXPECT_TRUE(kio::Utf16ToUtf8Strict(TStandardFnc::XorStr(text, 19), utf8));
}

TEST(Dates, EncodeAndDecodeDayCounts) {
    struct Case {
        int y, m, d;
        double days;
    };
    // Day 0 is 30 December 1899. 1 January 1900 is 2, and 31 + 28 days later 1 March is 61, as
    // 1900 has no leap day.
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},       {1900, 1, 1, 2},      {1900, 3, 1, 61},
        {1990, 1, 1, 32874}, {2018, 3, 5, 43164},     {2000, 2, 29, 36585}, {1899, 12, 29, -1},
        {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kio::EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        int y = 0, m = 0, d = 0;
        kio::DecodeDate(c.days, y, m, d);
        // Folds the three parts into one number, such as 20180305, to compare them at once.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.days;
    }
    int y = 0, m = 0, d = 0;
    kio::DecodeDate(43164.75, y, m, d); // time of day does not change the date
    EXPECT_EQ(y * 10000 + m * 100 + d, 20180305);
}

TEST(Dates, InvalidDatesAreRefused) {
    double date = 0;
    // Covers leap days in common years, both ends of the month and day ranges, and the years just
    // outside 1 to 9999.
    for (auto [y, m, d] :
         {std::array{2019, 2, 29}, std::array{1900, 2, 29}, std::array{2018, 13, 1}, std::array{2018, 4, 31},
          std::array{2018, 0, 10}, std::array{0, 1, 1}, std::array{10000, 1, 1}, std::array{2018, 1, 0}}) {
        EXPECT_FALSE(kio::TryEncodeDate(y, m, d, date)) << y << "-" << m << "-" << d;
        EXPECT_THROW(kio::EncodeDate(y, m, d), kio::EConvertError);
    }
}

TEST(StringToDate, DayMonthYear) {
    EXPECT_EQ(TStandardFnc::StringToDate("05.03.2018"), kio::EncodeDate(2018, 3, 5));
    EXPECT_EQ(TStandardFnc::StringToDate("5.3.2018"), kio::EncodeDate(2018, 3, 5));
    EXPECT_EQ(TStandardFnc::StringToDate("29.02.2020"), kio::EncodeDate(2020, 2, 29));
    EXPECT_EQ(TStandardFnc::StringToDate(" 1. 2.2019 "), kio::EncodeDate(2019, 2, 1));
}

TEST(StringToDate, OtherPartCountsGiveFirstJanuary1990) {
    const double fallback = kio::EncodeDate(1990, 1, 1);
    // The number of parts between dots decides: one, two or four give the fallback without an
    // error.
    for (const char* text : {"2018-03-05", "", "05.03", "05.03.2018.1", "x"})
        EXPECT_EQ(TStandardFnc::StringToDate(text), fallback) << text;
}

TEST(StringToDate, ThreePartsThatFormNoDateThrow) {
    // "05.03." still has three parts, the last one empty, so it throws and does not fall back.
    for (const char* text :
         {"31.02.2018", "..", "a.b.c", "05.03.", "5.3.20x8", "1.1.99999999999", "0.1.2018"})
        EXPECT_THROW(TStandardFnc::StringToDate(text), kio::EConvertError) << text;
}

TEST(Utf, RoundTripsAndReplacesInvalidInput) {
    const std::string text = "Grüße – Łódź 漢字 \xF0\x9F\x98\x80";
    EXPECT_EQ(kio::Utf16ToUtf8(kio::Utf8ToUtf16(text)), text);
    EXPECT_EQ(kio::Utf8ToUtf16("\xC3\xA4"), u"ä");
    EXPECT_EQ(kio::Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");

    std::u16string u16;
    // In order: a missing second byte, an overlong form, an encoded surrogate, a value above
    // U+10FFFF, and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"}) {
        EXPECT_FALSE(kio::Utf8ToUtf16Strict(bad, u16)) << bad;
        EXPECT_NE(kio::Utf8ToUtf16(bad).find(u'\uFFFD'), std::u16string::npos);
    }
    std::string u8;
    // Built from a number because a string literal may not name a lone surrogate.
    EXPECT_FALSE(kio::Utf16ToUtf8Strict(std::u16string(1, char16_t(0xD800)), u8));
    EXPECT_FALSE(kio::Utf16ToUtf8Strict(u"a" + std::u16string(1, char16_t(0xDC00)), u8));
    EXPECT_EQ(kio::Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}
