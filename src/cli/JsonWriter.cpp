/*
 * Appends JSON to one growing string. Values, keys and opening brackets first go through
 * Separator, which decides from a stack with one flag per open container whether a comma is due.
 * The caller must balance Begin and End calls and write a Key before each value of an object.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>

#include "JsonText.h"

// A value straight after its key takes no comma, because Key has already dealt with it. Otherwise
// the first item only clears the container's flag and later ones get a comma, so 1 and 2 give
// [1,2]. At the top level the stack is empty and nothing is added.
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
        // The shortest form of a double needs at most 24 characters, so the buffer always suffices
        // and the error code needs no test.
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

void TJsonWriter::AppendQuoted(std::string& out, std::string_view text) { kio::AppendJsonString(out, text); }
