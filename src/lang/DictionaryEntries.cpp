/*
 * Turns the generated entries into a lookup map, reserving room first to avoid rehashing.
 */
#include "DictionaryEntries.h"

TDictionaryMap kio::lang::MakeDictionaryMap(std::span<const TDictionaryEntry> entries) {
    TDictionaryMap map;
    map.reserve(entries.size());
    for (const TDictionaryEntry& entry : entries)
        map.emplace(entry.Key, entry.Text);
    return map;
}
