#pragma once

#include "InterfaceDictionary.h"

// The German texts, compiled in from dictionary_de.txt.
class TDictionaryGerman final : public IDictionary {
public:
    // Builds the complete table.
    TDictionaryGerman();

    const TDictionaryMap& GetDictionary() const override { return FDictionary; }

private:
    TDictionaryMap FDictionary;
};
