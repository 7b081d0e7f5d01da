// A member record read straight from its text, without building a document: the layout the writer
// produces (any order of keys, any JSON white space), and only that. Whatever else a text holds (an
// escape, a null where a value belongs, an unknown or repeated key, a number the strict reader would
// treat otherwise) gives nothing, and the caller reads the text the strict way, which decides and names
// the fault. So a record read here equals the strict reader's, value for value.

#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ClassStandardFnc.h"
#include "JSONKioProject.h"
#include "ProjectFile.h"
#include "ProjectJsonRead.h"

namespace {

// Walks once through the text with the position FAt. A method that returns false may leave the
// position anywhere and its target half filled, so the whole attempt must then be given up; only
// Take and Literal can be followed by another try. The text is held as a view and must outlive the
// reader.
class TFastReader {
public:
    explicit TFastReader(std::string_view text) : FText(text) {}

    bool Member(TJSONKioComponent& r) {
        return Record(TJSONKioComponent::TypeTag, [&] { return MemberFields(r); });
    }

    // Nothing but white space after the value.
    bool AtEnd() {
        // Without this check a valid record followed by other characters would be accepted.
        Space();
        return FAt == FText.size();
    }

private:
    std::string_view FText;
    std::size_t FAt = 0;
    bool FClosed = false; // the last NextKey met the object's end

    void Space() {
        while (FAt < FText.size() &&
               (FText[FAt] == ' ' || FText[FAt] == '\t' || FText[FAt] == '\n' || FText[FAt] == '\r'))
            ++FAt;
    }
    // On a mismatch only white space has been skipped, so the caller may go on to test for another
    // character.
    bool Take(char c) {
        Space();
        if (FAt < FText.size() && FText[FAt] == c) {
            ++FAt;
            return true;
        }
        return false;
    }
    bool Open(char c) {
        FClosed = false;
        return Take(c);
    }
    // After NextKey gave false: the object ended properly.
    bool Closed() const { return FClosed; }

    // The next key of an object and its colon; false at the object's end (FClosed) or on anything else.
    bool NextKey(bool first, std::string& key) {
        // A nested object that has just ended leaves the flag true. If it stayed so, a missing
        // comma after that object would look like the proper end of the outer one.
        FClosed = false;
        // Tested before the comma, which lets {} pass. After a comma a key is required, so
        // {"a":1,} fails in String at the brace.
        if (Take('}')) {
            FClosed = true;
            return false;
        }
        if (!first && !Take(','))
            return false;
        return String(key) && Take(':');
    }

    // A string without escapes or control characters, valid UTF-8 of at most the text limit.
    bool String(std::string& out) {
        if (!Take('"'))
            return false;
        const std::size_t start = FAt;
        bool ascii = true;
        std::size_t characters = 0;
        for (; FAt < FText.size() && FText[FAt] != '"'; ++FAt) {
            const auto c = static_cast<unsigned char>(FText[FAt]);
            if (c == '\\' || c < 0x20)
                return false;
            ascii = ascii && c < 0x80;
            // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx):
            // of C3 A9 only C3 counts, giving one character.
            characters += (c & 0xC0) != 0x80;
        }
        // Reaching the end here means that the closing quote is missing.
        if (FAt == FText.size() || characters > MaxProjectTextLength)
            return false;
        out.assign(FText.substr(start, FAt - start));
        ++FAt;
        std::u16string checked;
        // Pure ASCII needs no check; for other text the conversion only validates and its result
        // is dropped.
        return ascii || kio::Utf8ToUtf16Strict(out, checked);
    }

    // A number token by the JSON grammar; `integer` when it has neither fraction nor exponent.
    bool Token(std::string_view& token, bool& integer) {
        Space();
        const std::size_t start = FAt;
        auto digit = [&] { return FAt < FText.size() && FText[FAt] >= '0' && FText[FAt] <= '9'; };
        // At least one digit is required, so "1." and "1e" are refused.
        auto digits = [&] {
            if (!digit())
                return false;
            while (digit())
                ++FAt;
            return true;
        };
        if (FAt < FText.size() && FText[FAt] == '-')
            ++FAt;
        // A leading zero stands alone: "01" yields the token "0", and the caller then fails on the
        // "1" where it expects a comma or a closing bracket.
        if (FAt < FText.size() && FText[FAt] == '0')
            ++FAt;
        else if (!digits())
            return false;
        integer = true;
        if (FAt < FText.size() && FText[FAt] == '.') {
            ++FAt;
            integer = false;
            if (!digits())
                return false;
        }
        if (FAt < FText.size() && (FText[FAt] == 'e' || FText[FAt] == 'E')) {
            ++FAt;
            integer = false;
            if (FAt < FText.size() && (FText[FAt] == '+' || FText[FAt] == '-'))
                ++FAt;
            if (!digits())
                return false;
        }
        token = FText.substr(start, FAt - start);
        return true;
    }

    // An integer token as the strict reader holds it: negative ones as 64-bit signed, others unsigned.
    static bool WholeNumber(std::string_view token, bool& negative, std::int64_t& s, std::uint64_t& u) {
        // Fills either `s` or `u` depending on the sign and leaves the other alone, so the caller
        // must look at `negative` first. The token must not be empty, which Token ensures. A value
        // beyond 64 bits gives false.
        const char* end = token.data() + token.size();
        negative = token.front() == '-';
        const auto res =
            negative ? std::from_chars(token.data(), end, s) : std::from_chars(token.data(), end, u);
        return res.ec == std::errc() && res.ptr == end;
    }

    bool Number(double& value) {
        std::string_view token;
        bool integer = false;
        if (!Token(token, integer))
            return false;
        // Integers go through the 64-bit types and not through the decimal conversion, so "-0"
        // gives plain 0.0 while "-0.0" keeps its sign.
        if (integer) {
            bool negative = false;
            std::int64_t s = 0;
            std::uint64_t u = 0;
            if (!WholeNumber(token, negative, s, u))
                return false;
            value = negative ? static_cast<double>(s) : static_cast<double>(u);
            return true;
        }
        const char* end = token.data() + token.size();
        // 1e400 fails in from_chars; 1e-310 lies below the smallest normal double, about 2.2e-308,
        // and fails in the last test.
        const auto res = std::from_chars(token.data(), end, value);
        // Out of range, or so small that rounding rules might differ: the strict reader decides.
        return res.ec == std::errc() && res.ptr == end && std::isfinite(value) &&
               (value == 0 || std::fabs(value) >= std::numeric_limits<double>::min());
    }

    bool Int32(int& value) {
        std::string_view token;
        bool integer = false;
        // 3.0 is refused here although ReadInt32 accepts it; the strict reader then takes the
        // member.
        if (!Token(token, integer) || !integer)
            return false;
        bool negative = false;
        std::int64_t s = 0;
        std::uint64_t u = 0;
        if (!WholeNumber(token, negative, s, u))
            return false;
        // One bound per sign is enough, as a negative number cannot be too large nor an unsigned
        // one too small. So -2147483648 passes and 2147483648 does not.
        if (negative ? s < std::numeric_limits<int>::min()
                     : u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return false;
        value = negative ? static_cast<int>(s) : static_cast<int>(u);
        return true;
    }

    bool Literal(std::string_view word) {
        Space();
        // FAt never exceeds the size of the text, so substr does not throw; at the end it gives an
        // empty view, which matches no word. What follows the word is left to the next step:
        // "trueX" fails there.
        if (FText.substr(FAt, word.size()) != word)
            return false;
        FAt += word.size();
        return true;
    }

    bool MemberFields(TJSONKioComponent& r) {
        // One bit for each index given below. A further field needs a larger set, its own index
        // and its own case, since the default branch reads FQuantity.
        std::bitset<4> seen;
        if (!Open('{'))
            return false;
        std::string key;
        for (bool first = true;; first = false) {
            // NextKey gives false for the end of the object and for a fault alike; Closed() tells
            // them apart.
            if (!NextKey(first, key))
                return Closed();
            int index = -1;
            if (key == "FComponent")
                index = 0;
            else if (key == "FKio")
                index = 1;
            else if (key == "FPosition")
                index = 2;
            else if (key == "FQuantity")
                index = 3;
            if (index < 0 || seen[static_cast<std::size_t>(index)])
                return false;
            seen.set(static_cast<std::size_t>(index));
            bool ok = false;
            switch (index) {
            case 0: ok = String(r.FComponent); break;
            case 1:
                // When the word is not there the position has moved over white space at most, so
                // Kio can still start at the opening brace.
                if (Literal("null")) {
                    r.FKio.reset();
                    ok = true;
                } else {
                    r.FKio = std::make_unique<TJSONKio>();
                    ok = Kio(*r.FKio);
                }
                break;
            case 2: ok = String(r.FPosition); break;
            default: ok = Int32(r.FQuantity); break;
            }
            if (!ok)
                return false;
        }
    }

    bool Kio(TJSONKio& record) {
        return Record(TJSONKio::TypeTag, [&] { return KioFields(record); });
    }

    // A record: its type (required, `typeTag`), its id and its fields (required, read by `fields`).
    template <typename TFields> bool Record(const char* typeTag, const TFields& fields) {
        // Stricter than RecordFields, which lets a record without "fields" pass; such a text gives
        // false here and is read the strict way.
        bool typed = false, haveFields = false, haveId = false;
        if (!Open('{'))
            return false;
        std::string key;
        for (bool first = true;; first = false) {
            if (!NextKey(first, key))
                return Closed() && typed && haveFields;
            if (key == "type") {
                std::string type;
                // "type" may follow "fields", so the fields may already be stored when a wrong
                // type is found; the caller discards the record then.
                if (typed || !String(type) || type != typeTag)
                    return false;
                typed = true;
            } else if (key == "id") {
                // Checked like any integer and then dropped.
                int id = 0;
                if (haveId || !Int32(id))
                    return false;
                haveId = true;
            } else if (key == "fields") {
                if (haveFields || !fields())
                    return false;
                haveFields = true;
            } else {
                return false;
            }
        }
    }

    bool KioFields(TJSONKio& record) {
        TJSONKioFieldMask seen;
        if (!Open('{'))
            return false;
        std::string key;
        for (bool first = true;; first = false) {
            if (!NextKey(first, key))
                return Closed();
            const int index = FindJSONKioField(key);
            // A negative index is an unknown key, and the mask catches a repeated one. The index
            // is tested for its sign before it is used on the mask.
            if (index < 0 || seen[static_cast<std::size_t>(index)])
                return false;
            seen.set(static_cast<std::size_t>(index));
            if (!KioField(JSONKioFields()[static_cast<std::size_t>(index)], record))
                return false;
        }
    }

    bool KioField(const TJSONKioField& f, TJSONKio& record) {
        // Has to accept no more than ReadJSONKioFields does for a project file, and to store the
        // same values. A case that is looser here would make the result depend on which reader
        // took the member.
        switch (f.Kind) {
        case TJSONFieldKind::Real: return Number(record.*std::get<double TJSONKio::*>(f.Member));
        case TJSONFieldKind::Integer: return Int32(record.*std::get<int TJSONKio::*>(f.Member));
        case TJSONFieldKind::Ordinal: {
            int n = 0;
            if (!Int32(n) || n < 0 || n > f.Limit)
                return false;
            record.*std::get<int TJSONKio::*>(f.Member) = n;
            return true;
        }
        case TJSONFieldKind::Boolean: {
            bool& value = record.*std::get<bool TJSONKio::*>(f.Member);
            if (Literal("true"))
                value = true;
            else if (Literal("false"))
                value = false;
            else
                return false;
            return true;
        }
        case TJSONFieldKind::Character: {
            std::string text;
            if (!String(text))
                return false;
            // The same count of UTF-16 units as in the strict reader: an empty string gives zero,
            // more than one unit is refused.
            const std::u16string s = kio::Utf8ToUtf16(text);
            if (s.size() > 1)
                return false;
            record.*std::get<char16_t TJSONKio::*>(f.Member) = s.empty() ? char16_t(0) : s[0];
            return true;
        }
        case TJSONFieldKind::RealArray:
            return std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(record.*member)>;
                    if constexpr (std::is_same_v<T, TKIOL> || std::is_same_v<T, TSpecialAnchorValues>) {
                        T& values = record.*member;
                        // Compares the record's array with the table's Limit, so the loop below
                        // reads exactly the number of elements the strict reader demands.
                        if (values.size() != static_cast<std::size_t>(f.Limit) || !Take('['))
                            return false;
                        for (std::size_t i = 0; i < values.size(); ++i)
                            if ((i > 0 && !Take(',')) || !Number(values[i]))
                                return false;
                        // A longer array meets a comma here instead of the bracket and is refused.
                        return Take(']');
                    } else {
                        return false;
                    }
                },
                f.Member);
        }
        return false;
    }
};

} // namespace

// Null is no verdict on the text, only a request to read it with ReadComponentText. No message is
// produced, and a partly filled record is freed here, so the caller never sees one.
std::unique_ptr<TJSONKioComponent> ReadComponentFast(std::string_view text) {
    auto r = std::make_unique<TJSONKioComponent>();
    TFastReader reader(text);
    if (!reader.Member(*r) || !reader.AtEnd())
        return nullptr;
    return r;
}
