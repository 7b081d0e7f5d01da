#pragma once

// The translation service: every text a user sees is fetched by key from the current dictionary.

#include "InterfaceDictionary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TLanguage {
public:
    // Result of a key that has no text in the current dictionary; the same in every language.
    static constexpr std::string_view TranslationNotFound = "Translation not found!";

    // Starts with a new German dictionary.
    TLanguage();
    // Starts with the given dictionary; a null one gives German.
    explicit TLanguage(std::shared_ptr<const IDictionary> dictionary);
    // Copies share the dictionary. There is no move, so no service is ever left without one.
    TLanguage(const TLanguage&) = default;
    TLanguage& operator=(const TLanguage&) = default;

    // Makes the dictionary current and drops this service's reference to the previous one.
    // A null dictionary is ignored: the current one stays.
    void SetDictionary(std::shared_ptr<const IDictionary> dictionary);
    std::shared_ptr<const IDictionary> GetDictionary() const { return FDictionary; }

    // The text of the key, or TranslationNotFound when the key is missing or its text is empty.
    // Keys compare exactly (case-sensitive).
    std::string PrintL(std::string_view key) const;

    // The text of the key with each "%s" replaced, left to right, by the next argument. Only the
    // two characters "%s" are a placeholder; any other "%" stands as it is. Placeholders left over
    // when the arguments run out stay "%s"; surplus arguments are ignored; inserted arguments are
    // not searched for placeholders. A missing key gives TranslationNotFound unchanged.
    std::string PrintL(std::string_view key, const std::vector<std::string>& args) const;

private:
    std::shared_ptr<const IDictionary> FDictionary;
};

namespace kio {

// The program's one translation service, created with the German dictionary on first use; both
// programs call it once at start-up, before any window exists.
TLanguage& Language();

} // namespace kio
