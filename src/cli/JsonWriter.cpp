#include "JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

void TJsonWriter::Separator() {
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    if (!FFirst.empty()) {
        if (!FFirst.back())
            FText += ',';
        FFirst.back() = 0;
    }
}

void TJsonWriter::BeginObject() {
    Separator();
    FText += '{';
    FFirst.push_back(1);
}

void TJsonWriter::EndObject() {
    FText += '}';
    FFirst.pop_back();
}

void TJsonWriter::BeginArray() {
    Separator();
    FText += '[';
    FFirst.push_back(1);
}

void TJsonWriter::EndArray() {
    FText += ']';
    FFirst.pop_back();
}

void TJsonWriter::Key(std::string_view key) {
    Separator();
    AppendQuoted(FText, key);
    FText += ':';
    FAfterKey = true;
}

void TJsonWriter::Value(double value) {
    Separator();
    AppendNumber(FText, value);
}

void TJsonWriter::Value(int value) {
    Separator();
    FText += std::to_string(value);
}

void TJsonWriter::Value(bool value) {
    Separator();
    FText += value ? "true" : "false";
}

void TJsonWriter::Value(std::string_view value) {
    Separator();
    AppendQuoted(FText, value);
}

void TJsonWriter::Null() {
    Separator();
    FText += "null";
}

std::string TJsonWriter::Number(double value) {
    std::string out;
    AppendNumber(out, value);
    return out;
}

void TJsonWriter::AppendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else if (value == 0) {
        out += std::signbit(value) ? "-0" : "0";
    } else {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
}

std::string TJsonWriter::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void TJsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    // Bytes that are written escaped: the controls, the quote and the backslash.
    static constexpr auto Escaped = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[c] = true;
        table['"'] = table['\\'] = true;
        return table;
    }();
    out += '"';
    // Runs without a character to escape are copied at once.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!Escaped[c])
            continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default: {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        }
        }
    }
    out.append(text, run, text.size() - run);
    out += '"';
}
