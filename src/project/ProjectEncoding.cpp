// Bytes of project files: the scramble and the 8-bit or UTF-8 encoding on disk.

#include <array>

#include "ClassStandardFnc.h"
#include "ProjectFile.h"

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes without a character.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr const char* Utf8Bom = "\xEF\xBB\xBF";

std::u16string DecodeCp1252(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // The five undefined bytes map to the control code of the same number, as Windows reads them.
        out += (b >= 0x80 && b <= 0x9F && Cp1252High[b - 0x80] != 0) ? Cp1252High[b - 0x80] : char16_t(b);
    }
    return out;
}

// False when a code unit has no Windows-1252 byte (the C1 controls count as none).
bool EncodeCp1252(std::u16string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        int byte = -1;
        for (int i = 0; i < 32 && byte < 0; ++i)
            if (Cp1252High[i] != 0 && Cp1252High[i] == c)
                byte = 0x80 + i;
        if (byte < 0)
            return false;
        out += static_cast<char>(byte);
    }
    return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0)
        throw EProjectFileError("truncated UTF-16 text (odd number of bytes)");
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return out;
}

// Text by byte-order mark; `noMark` decodes the rest.
template <typename NoMark> std::u16string DecodeByMark(std::string_view bytes, NoMark noMark) {
    if (bytes.size() > MaxProjectFileBytes)
        throw EProjectFileError("not a project: larger than " + std::to_string(MaxProjectFileBytes >> 20) +
                                " MiB");
    if (StartsWith(bytes, Utf8Bom)) {
        std::u16string text;
        if (!kio::Utf8ToUtf16Strict(bytes.substr(3), text))
            throw EProjectFileError("invalid UTF-8 text after the byte-order mark");
        return text;
    }
    if (StartsWith(bytes, "\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), true);
    return noMark(bytes);
}

// The text read as lines (CR LF, LF or CR end a line) joined with CR LF; a final line break ends the
// last line and adds none.
std::u16string JoinLines(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (i + 1 < text.size())
                out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// The file as the program writes it (Windows-1252 without a mark) in one pass: each byte decoded, the
// lines joined with CR LF and the scramble undone (XorStr: code units above 31), then written as UTF-8.
// The same text as DecodeCp1252, JoinLines, XorStr and ToUtf8 one after the other; a code unit of
// Windows-1252 is never a surrogate, with or without the scramble.
std::string DecodeScrambledCp1252(std::string_view bytes) {
    // The UTF-8 bytes of each file byte, worked out once: the decoding of a byte does not depend on its
    // neighbours (line ends aside).
    struct TUtf8 {
        unsigned char length = 0;
        char bytes[3] = {};
    };
    static const std::array<TUtf8, 256> table = [] {
        std::array<TUtf8, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // The five undefined bytes map to the control code of the same number, as Windows reads them.
            char16_t c = (b >= 0x80 && b <= 0x9F && Cp1252High[b - 0x80] != 0) ? Cp1252High[b - 0x80]
                                                                               : static_cast<char16_t>(b);
            if (c > 31)
                c = static_cast<char16_t>(c ^ ProjectFileKey);
            TUtf8& u = t[b];
            if (c < 0x80) {
                u.length = 1;
                u.bytes[0] = static_cast<char>(c);
            } else if (c < 0x800) {
                u.length = 2;
                u.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
                u.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                u.length = 3;
                u.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
                u.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                u.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return t;
    }();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    // Written through a small buffer: at most three bytes per file byte.
    char buffer[3 * 4096];
    std::size_t used = 0;
    auto put = [&](const TUtf8& u) {
        if (used + 3 > sizeof buffer) {
            out.append(buffer, used);
            used = 0;
        }
        for (unsigned char k = 0; k < u.length; ++k)
            buffer[used++] = u.bytes[k];
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            if (i + 1 < bytes.size()) {
                put(table['\r']);
                put(table['\n']);
            }
            continue;
        }
        put(table[b]);
    }
    out.append(buffer, used);
    return out;
}

// A file without a byte-order mark that an editor saved as UTF-8: valid UTF-8 with at least one
// sequence of several bytes. Text of Windows-1252 with letters outside ASCII is almost never that (a
// letter such as ü would have to be followed by exactly the right continuation bytes), and text of
// ASCII alone reads the same either way.
bool IsMultiByteUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Lead byte, the length of its sequence and the range of its first continuation byte (which
        // excludes overlong forms, surrogates and code points above U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                return false;
        }
        multiByte = true;
        i += length;
    }
    return multiByte;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    if (!kio::Utf16ToUtf8Strict(text, out))
        throw EProjectFileError("invalid UTF-16 text (unpaired surrogate)");
    return out;
}

} // namespace

std::string EncodeProjectFile(const std::string& json) {
    const std::u16string scrambled = TStandardFnc::XorStr(kio::Utf8ToUtf16(json), ProjectFileKey);
    std::string bytes;
    if (EncodeCp1252(scrambled, bytes))
        return bytes;
    // A character outside the code page would be lost: UTF-8 with a byte-order mark, which readers
    // recognise by the mark.
    return Utf8Bom + kio::Utf16ToUtf8(scrambled);
}

std::string DecodeProjectFile(const std::string& bytes) {
    const bool marked =
        StartsWith(bytes, Utf8Bom) || StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF");
    if (bytes.size() <= MaxProjectFileBytes && !marked && !IsMultiByteUtf8(bytes))
        return DecodeScrambledCp1252(bytes);
    const std::u16string text = DecodeByMark(bytes, [](std::string_view b) {
        std::u16string utf16;
        return IsMultiByteUtf8(b) && kio::Utf8ToUtf16Strict(b, utf16) ? utf16 : DecodeCp1252(b);
    });
    return ToUtf8(TStandardFnc::XorStr(JoinLines(text), ProjectFileKey));
}

std::string DecodeJsonTextFile(const std::string& bytes) {
    const std::u16string text = DecodeByMark(bytes, [](std::string_view b) {
        std::u16string utf16;
        return kio::Utf8ToUtf16Strict(b, utf16) ? utf16 : DecodeCp1252(b);
    });
    return ToUtf8(JoinLines(text));
}
