/*
 * Fetches texts by key from a shared dictionary pointer that stays non-null: the constructors
 * replace null with German and SetDictionary skips it, so PrintL dereferences it unchecked. The
 * PrintL with arguments builds on the plain one, then fills placeholders. Language() hands every
 * caller the same instance.
 */
#include "ClassLanguage.h"

#include "ClassDictionaryGerman.h"

#include <utility>

namespace {

std::shared_ptr<const IDictionary> OrGerman(std::shared_ptr<const IDictionary> dictionary) {
    if (dictionary)
        return dictionary;
    return std::make_shared<TDictionaryGerman>();
}

} // namespace

TLanguage::TLanguage() : FDictionary(std::make_shared<TDictionaryGerman>()) {}

TLanguage::TLanguage(std::shared_ptr<const IDictionary> dictionary)
    : FDictionary(OrGerman(std::move(dictionary))) {}

void TLanguage::SetDictionary(std::shared_ptr<const IDictionary> dictionary) {
    if (dictionary)
        FDictionary = std::move(dictionary);
}

std::string TLanguage::PrintL(std::string_view key) const {
    const TDictionaryMap& map = FDictionary->GetDictionary();
    const auto it = map.find(key);
    if (it == map.end() || it->second.empty())
        return std::string(TranslationNotFound);
    return it->second;
}

std::string TLanguage::PrintL(std::string_view key, const std::vector<std::string>& args) const {
    const std::string pattern = PrintL(key);
    std::string result;
    result.reserve(pattern.size());
    auto next = args.begin();
    std::size_t pos = 0;
    // With "%s of %s" and the single argument "2", the first pass writes "2" and sets pos to 2;
    // the second stops for lack of arguments, and the tail " of %s" follows unchanged.
    while (pos < pattern.size()) {
        const std::size_t found = pattern.find("%s", pos);
        if (found == std::string::npos || next == args.end())
            break;
        result.append(pattern, pos, found - pos);
        result += *next++;
        pos = found + 2;
    }
    result.append(pattern, pos);
    return result;
}

TLanguage& kio::Language() {
    // Built on the first call, so static initialisers elsewhere can use it too.
    static TLanguage language;
    return language;
}
