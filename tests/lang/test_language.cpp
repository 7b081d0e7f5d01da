/*
 * Checks how TLanguage looks up texts, fills "%s" placeholders and swaps its dictionary, and that
 * kio::Language() hands out one shared instance. Small maps wrapped in TFakeDictionary supply
 * patterns under the test's own control, while the German and English dictionaries supply real
 * texts. Most tests build their own TLanguage; the last one changes the program-wide instance and
 * has to put German back.
 */
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class TFakeDictionary final : public IDictionary {
public:
    // The map is owned by value, so the reference from GetDictionary stays valid as long as the
    // dictionary lives.
    explicit TFakeDictionary(TDictionaryMap map) : FDictionary(std::move(map)) {}
    const TDictionaryMap& GetDictionary() const override { return FDictionary; }

private:
    TDictionaryMap FDictionary;
};

const std::string NotFound(TLanguage::TranslationNotFound);

TEST(PrintL, ReturnsTheTextOfTheKeyOrTheFallback) {
    const TLanguage german;
    const TLanguage fake(std::make_shared<TFakeDictionary>(TDictionaryMap{{"Empty", ""}}));
    // Holds a reference to the language, so german and fake must be declared before the table and
    // outlive it.
    struct Case {
        const TLanguage& language;
        std::string_view key;
        std::string expected;
    };
    const Case cases[] = {
        {german, "SoftwareName", "VELSTRA® ARVENT Brüstungsanker KIO"},
        {german, "LblAnchorModality", " "},               // a blank is a text, not a missing one
        {german, "RFooterSoftwareVersion", "Version %s"}, // without arguments the pattern comes back as is
        {german, "softwarename", NotFound},               // keys are case-sensitive
        {german, "SoftwareName ", NotFound},
        {german, "", NotFound},
        {fake, "Empty", NotFound},
        {fake, "SoftwareName", NotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.language.PrintL(c.key), c.expected) << '"' << c.key << '"';
}

TEST(PrintL, FillsPlaceholdersInOrder) {
    const TLanguage language(std::make_shared<TFakeDictionary>(TDictionaryMap{
        {"Title", "[%s] KIO-Projekt %s - Bauteil %s"},
        {"Two", "%s / %s"},
        {"Adjacent", "%s%s"},
        {"Percent", "Zoom 100%"},
        {"OtherPercents", "%d %% %S %s 100%"},
        {"PercentBeforePlaceholder", "%%s"},
    }));
    struct Case {
        std::string_view key;
        std::vector<std::string> args;
        std::string expected;
    };
    // Only a lower-case "%s" takes an argument. In "%d %% %S %s 100%" the single "x" therefore
    // lands in the fourth group, and in "%%s" the first percent sign stays and the remaining "%s"
    // becomes "x", giving "%x". The case with "%s" as an argument rules out searching again from
    // the start after each insertion: that would give "b / %s" instead of "%s / b".
    const Case cases[] = {
        {"Title",
         {"2018-03-05", "Halle 3", "Wand Nord"},
         "[2018-03-05] KIO-Projekt Halle 3 - Bauteil Wand Nord"},
        {"Two", {"a"}, "a / %s"}, // too few arguments: the rest stays visible
        {"Two", {}, "%s / %s"},
        {"Two", {"a", "b", "c"}, "a / b"}, // surplus arguments are ignored
        {"Two", {"%s", "b"}, "%s / b"},    // an argument is inserted, never expanded
        {"Two", {"", ""}, " / "},
        {"Adjacent", {"1", "2"}, "12"},
        {"Percent", {"x"}, "Zoom 100%"},
        {"OtherPercents", {"x"}, "%d %% %S x 100%"},
        {"PercentBeforePlaceholder", {"x"}, "%x"}, // "%%" is no escape
        {"Missing", {"x"}, NotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language.PrintL(c.key, c.args), c.expected) << c.key;
}

TEST(TLanguage, StartsWithGermanAlsoWhenGivenNoDictionary) {
    EXPECT_EQ(TLanguage().PrintL("LShortCut"), "DE");
    EXPECT_EQ(TLanguage(nullptr).PrintL("LShortCut"), "DE");
}

TEST(SetDictionary, SwitchesTheLanguageAndReleasesThePreviousDictionary) {
    TLanguage language;
    // A weak pointer watches the dictionary without owning it. With a shared pointer here the test
    // itself would keep it alive, and expired() could not show that the language let go of the
    // last reference.
    const std::weak_ptr<const IDictionary> german = language.GetDictionary();

    language.SetDictionary(std::make_shared<TDictionaryEnglish>());
    EXPECT_TRUE(german.expired());
    EXPECT_EQ(language.PrintL("LShortCut"), "EN");
    EXPECT_EQ(language.PrintL("PrintOutAuthor", {"1.3.3"}),
              "VELSTRA® ARVENT Support corbel KIO - Version 1.3.3");

    // Null leaves the current dictionary in place; it does not fall back to German as the
    // constructor does.
    language.SetDictionary(nullptr);
    EXPECT_EQ(language.PrintL("LShortCut"), "EN");

    // Choosing the current language again takes a freshly built table.
    const std::weak_ptr<const IDictionary> english = language.GetDictionary();
    language.SetDictionary(std::make_shared<TDictionaryEnglish>());
    EXPECT_TRUE(english.expired());
    EXPECT_EQ(language.PrintL("LShortCut"), "EN");

    language.SetDictionary(std::make_shared<TDictionaryGerman>());
    EXPECT_EQ(language.PrintL("RPartsListFixturesDowel", {"10", "gerissenen Beton"}),
              "Dübel M10, zugelassen für gerissenen Beton");
}

TEST(Language, IsOneGermanServiceForTheWholeProgram) {
    TLanguage& language = kio::Language();
    EXPECT_EQ(language.PrintL("LShortCut"), "DE");
    // The change is made through one reference and read through a new call, which works only if
    // both reach the same object.
    language.SetDictionary(std::make_shared<TDictionaryEnglish>());
    EXPECT_EQ(kio::Language().PrintL("LShortCut"), "EN");
    // The instance outlives this test, so German is restored for whatever runs after it in the
    // process. The checks above are EXPECT, not ASSERT, so that a failure cannot skip this line.
    language.SetDictionary(std::make_shared<TDictionaryGerman>());
}

} // namespace
