/*
 * Copies the generated German entries into the dictionary's map once, at construction.
 */
#include "ClassDictionaryGerman.h"

#include "DictionaryEntries.h"

TDictionaryGerman::TDictionaryGerman()
    : FDictionary(kio::lang::MakeDictionaryMap(kio::lang::GermanEntries())) {}
