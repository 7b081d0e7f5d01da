#include "JsonWriter.h"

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
        FFirst.back() = false;
    }
}

void TJsonWriter::BeginObject() {
    Separator();
    FText += '{';
    FFirst.push_back(true);
}

void TJsonWriter::EndObject() {
    FText += '}';
    FFirst.pop_back();
}

void TJsonWriter::BeginArray() {
    Separator();
    FText += '[';
    FFirst.push_back(true);
}

void TJsonWriter::EndArray() {
    FText += ']';
    FFirst.pop_back();
}

void TJsonWriter::Key(std::string_view key) {
    Separator();
    FText += Quote(key);
    FText += ':';
    FAfterKey = true;
}

void TJsonWriter::Value(double value) {
    Separator();
    FText += Number(value);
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
    FText += Quote(value);
}

void TJsonWriter::Null() {
    Separator();
    FText += "null";
}

std::string TJsonWriter::Number(double value) {
    if (std::isnan(value))
        return "\"NaN\"";
    if (std::isinf(value))
        return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string TJsonWriter::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}
