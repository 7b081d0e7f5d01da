#pragma once

// Minimal streaming JSON writer for the command-line output: numbers in the shortest form that reads
// back to the same double, non-finite numbers as the strings "NaN", "Infinity" and "-Infinity".

#include <string>
#include <string_view>
#include <vector>

class TJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Value(double value);
    void Value(int value);
    void Value(bool value);
    void Value(std::string_view value);
    void Value(const char* value) { Value(std::string_view(value)); }
    void Null();

    const std::string& Text() const { return FText; }
    std::string TakeText() { return std::move(FText); }
    // Room for `bytes` of text, so a large object is not copied as it grows.
    void Reserve(std::size_t bytes) { FText.reserve(bytes); }

    static std::string Number(double value);
    static std::string Quote(std::string_view text);
    static void AppendNumber(std::string& out, double value);
    static void AppendQuoted(std::string& out, std::string_view text);

private:
    void Separator();
    std::string FText;
    std::vector<char> FFirst; // per open container: nothing written yet (1) or something (0)
    bool FAfterKey = false;
};
