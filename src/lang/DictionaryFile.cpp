/*
 * Turns the text of a dictionary file into a list of keys and texts, or throws at the line that
 * breaks the format. The whole content is checked for valid UTF-8 before a line is parsed, so an
 * encoding error is reported even if an earlier line has a format error. One loop then cuts the
 * content into lines and gives each its own reader, which holds a cursor and the line number for
 * errors. An entry stays open over continuation lines; a blank line, a comment, the next entry or
 * the end of the content closes it and checks its text.
 */
#include "DictionaryFile.h"

#include <cstddef>
#include <unordered_map>

namespace kio::lang {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBareKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// Takes an unsigned char because bytes from 0x80 up are negative in a signed char and would count
// as less than 0x20, which would reject every umlaut.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at pos, 0 when it is not one (overlong forms, surrogates
// and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    // Bounds of the second byte. They are narrowed for four leads: after 0xE0, for example, a
    // second byte below 0xA0 would encode a code point under U+0800, which fits in two bytes.
    unsigned char min2 = 0x80;
    unsigned char max2 = 0xBF;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            min2 = 0xA0;
        if (lead == 0xED)
            max2 = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            min2 = 0x90;
        if (lead == 0xF4)
            max2 = 0x8F;
    } else {
        return 0;
    }
    // Has to come before at(1) is read, since a sequence cut off by the end of the content would
    // be read past its end.
    if (pos + length > s.size())
        return 0;
    if (at(1) < min2 || at(1) > max2)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuationByte(at(i)))
            return 0;
    return length;
}

void CheckUtf8(std::string_view content) {
    int line = 1;
    for (std::size_t pos = 0; pos < content.size();) {
        const std::size_t length = Utf8SequenceLength(content, pos);
        if (length == 0)
            throw EDictionaryFileError(line, "invalid UTF-8");
        // Testing the first byte is enough: a line feed is never part of a longer sequence.
        // Counting after the check keeps the error on the line of the bad byte.
        if (content[pos] == '\n')
            ++line;
        pos += length;
    }
}

class TLineReader {
public:
    TLineReader(std::string_view text, int line) : FText(text), FLine(line) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    // Needs AtEnd() to be false; the index is not checked here.
    char Peek() const { return FText[FPos]; }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek()))
            ++FPos;
    }

    [[noreturn]] void Fail(const std::string& message) const { throw EDictionaryFileError(FLine, message); }

    // A quoted string starting at the current '"'.
    std::string ReadQuoted() {
        std::string value;
        ++FPos;
        while (true) {
            if (AtEnd())
                Fail("unterminated quoted text");
            const char c = FText[FPos++];
            if (c == '"')
                return value;
            if (c == '\\') {
                if (AtEnd())
                    Fail("unterminated quoted text");
                const char e = FText[FPos++];
                switch (e) {
                case 'r': value += '\r'; break;
                case 'n': value += '\n'; break;
                case '"': value += '"'; break;
                case '\\': value += '\\'; break;
                default: Fail(std::string("unknown escape \\") + e);
                }
                continue;
            }
            if (IsControl(static_cast<unsigned char>(c)))
                Fail("control character in quoted text (write \\r or \\n)");
            value += c;
        }
    }

    // One or more quoted pieces up to the end of the line, joined.
    std::string ReadPieces() {
        std::string text;
        // Tells a missing text from an empty one: Key = alone fails here, while Key = "" passes
        // and is judged when the entry is closed.
        bool any = false;
        while (true) {
            SkipBlanks();
            if (AtEnd())
                break;
            if (Peek() != '"')
                Fail(any ? "unexpected text after a quoted piece" : "expected a quoted text");
            text += ReadQuoted();
            any = true;
        }
        if (!any)
            Fail("expected a quoted text");
        return text;
    }

    std::string ReadKey() {
        if (Peek() == '"') {
            std::string key = ReadQuoted();
            if (key.empty())
                Fail("empty key");
            return key;
        }
        const std::size_t start = FPos;
        while (!AtEnd() && IsBareKeyChar(Peek()))
            ++FPos;
        if (FPos == start)
            Fail("expected a key");
        return std::string(FText.substr(start, FPos - start));
    }

    void Expect(char c, const char* message) {
        if (AtEnd() || Peek() != c)
            Fail(message);
        ++FPos;
    }

private:
    std::string_view FText;
    int FLine;
    std::size_t FPos = 0;
};

} // namespace

std::vector<TDictionaryFileEntry> ParseDictionaryFile(std::string_view content) {
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());
    CheckUtf8(content);

    std::vector<TDictionaryFileEntry> entries;
    std::unordered_map<std::string, int> firstLine;
    bool inEntry = false; // the previous line was an entry or a continuation of one

    // The check for an empty text waits until the entry is closed because a continuation line may
    // still supply it: Key = "" followed by an indented "text" is accepted.
    const auto finishEntry = [&] {
        if (inEntry && entries.back().Text.empty())
            throw EDictionaryFileError(entries.back().Line,
                                       "empty text for key '" + entries.back().Key + "'");
        inEntry = false;
    };

    int lineNumber = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        // Without a final line feed this becomes size + 1, which ends the loop just as well.
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        TLineReader reader(line, lineNumber);
        reader.SkipBlanks();
        // AtEnd() is tested first, so front() is not called on an empty line. The '#' counts only
        // in the first column; an indented one is taken for a continuation and fails.
        if (reader.AtEnd() || line.front() == '#') {
            finishEntry();
            continue;
        }
        if (IsBlank(line.front())) {
            if (!inEntry)
                reader.Fail("continuation line without an entry above it");
            if (reader.Peek() != '"')
                reader.Fail("expected a quoted text on the continuation line");
            entries.back().Text += reader.ReadPieces();
            continue;
        }

        finishEntry();
        TDictionaryFileEntry entry;
        entry.Line = lineNumber;
        entry.Key = reader.ReadKey();
        reader.SkipBlanks();
        reader.Expect('=', "expected '=' after the key");
        entry.Text = reader.ReadPieces();
        // On a duplicate, emplace leaves the stored line number alone, so the message can name the
        // first place.
        const auto [it, inserted] = firstLine.emplace(entry.Key, lineNumber);
        if (!inserted)
            reader.Fail("duplicate key '" + entry.Key + "' (first at line " + std::to_string(it->second) +
                        ")");
        entries.push_back(std::move(entry));
        inEntry = true;
    }
    finishEntry();
    return entries;
}

} // namespace kio::lang
