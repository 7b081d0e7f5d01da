#pragma once

// The entries of the two dictionaries as generated from the data files at build time.

#include "InterfaceDictionary.h"

#include <span>
#include <string_view>

namespace kio::lang {

struct TDictionaryEntry {
    std::string_view Key;
    std::string_view Text;
};

// Defined in the generated sources, in the order of the data files.
std::span<const TDictionaryEntry> GermanEntries();
std::span<const TDictionaryEntry> EnglishEntries();

// A table holding every entry once; the generator has refused duplicate keys and empty texts.
TDictionaryMap MakeDictionaryMap(std::span<const TDictionaryEntry> entries);

} // namespace kio::lang
