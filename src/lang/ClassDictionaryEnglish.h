#pragma once

#include "InterfaceDictionary.h"

// The English texts, compiled in from dictionary_en.txt.
class TDictionaryEnglish final : public IDictionary {
public:
    // Builds the complete table.
    TDictionaryEnglish();

    const TDictionaryMap& GetDictionary() const override { return FDictionary; }

private:
    TDictionaryMap FDictionary;
};
