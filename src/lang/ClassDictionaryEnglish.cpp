/*
 * Copies the generated English entries into the dictionary's map once, at construction.
 */
#include "ClassDictionaryEnglish.h"

#include "DictionaryEntries.h"

TDictionaryEnglish::TDictionaryEnglish()
    : FDictionary(kio::lang::MakeDictionaryMap(kio::lang::EnglishEntries())) {}
