#pragma once

// A dictionary: the key-to-text table of one language. Texts are UTF-8.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hashes std::string and std::string_view alike, so a lookup by string_view needs no copy of the key.
struct TDictionaryKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Keys compare exactly: case-sensitive, byte by byte.
using TDictionaryMap = std::unordered_map<std::string, std::string, TDictionaryKeyHash, std::equal_to<>>;

// Implementations are held by std::shared_ptr; a dictionary lives as long as a reference to it.
class IDictionary {
public:
    virtual ~IDictionary() = default;

    // The complete table, owned by the dictionary; callers read it and keep no reference past the
    // dictionary's life.
    virtual const TDictionaryMap& GetDictionary() const = 0;

protected:
    IDictionary() = default;
    IDictionary(const IDictionary&) = default;
    IDictionary& operator=(const IDictionary&) = default;
};
