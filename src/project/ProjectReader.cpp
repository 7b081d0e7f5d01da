// The project-file reader. ProjectFromJsonText at the end puts its steps together:
//
// - the parse with limits: the library's parser behind a check of the structure (duplicate keys,
//   nesting, text and list lengths) that names the JSON path of a fault;
// - the strict reader: walks the parsed document record by record and decides and names every fault;
// - the split: a large project's member list cut at its own commas, so that the members are read on
//   several threads, each parsed and read strictly by itself;
// - the member shortcut: on that path a member element in the writer's layout is read straight from its
//   text, without a document; whatever else an element holds makes it give up, and the strict reader
//   reads the element.
//
// What a value of each kind accepts is written once, over a value source: a value of the parsed
// document (a refusal throws EProjectFileError naming its path) or the text of a member element (a
// refusal gives up). So the shortcut reads what the strict reader reads, value for value.

#include "ProjectReader.h"

#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClassStandardFnc.h"
#include "JSONKioProject.h"
#include "KioParallel.h"
#include "ProjectFile.h"
#include "ProjectReaderSteps.h"

namespace {

using json = nlohmann::json;
using kio::project_reader::TMemberListSplit;

// --- JSON paths ----------------------------------------------------------------------------------------

constexpr std::string_view RootPath = "$";
constexpr std::string_view TypeKey = "type";
constexpr std::string_view IdKey = "id";
constexpr std::string_view FieldsKey = "fields";
// The member list: $.fields.FKioComponentList.
constexpr std::string_view MemberListKey = "FKioComponentList";
constexpr std::string_view MemberListPath = "$.fields.FKioComponentList";

void AppendKey(std::string& path, std::string_view key) {
    path += '.';
    path += key;
}

void AppendIndex(std::string& path, std::size_t index) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    path += '[';
    path.append(digits, end);
    path += ']';
}

// The path of a value, put together only for a message: a project of a thousand members has some sixty
// thousand values, and a path string for each of them cost more than reading the values. Each step
// names its key or index and refers to the step before it, which must outlive it (so no temporary can
// be a parent).
class TJsonPath {
public:
    explicit TJsonPath(std::string_view start) : FText(start) {}
    TJsonPath(const TJsonPath& parent, std::string_view key) : FParent(&parent), FText(key) {}
    TJsonPath(const TJsonPath& parent, std::size_t index) : FParent(&parent), FIndex(index) {}
    TJsonPath(TJsonPath&&, std::string_view) = delete;
    TJsonPath(TJsonPath&&, std::size_t) = delete;

    std::string Text() const {
        if (!FParent)
            return std::string(FText);
        std::string text = FParent->Text();
        if (FIndex == NoIndex)
            AppendKey(text, FText);
        else
            AppendIndex(text, FIndex);
        return text;
    }

private:
    static constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);
    const TJsonPath* FParent = nullptr;
    std::string_view FText; // the start, or the key of this step
    std::size_t FIndex = NoIndex;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw EProjectFileError(path + ": " + what);
}

// --- Value rules ---------------------------------------------------------------------------------------

// A JSON number as the parser holds it: a token without fraction or exponent that fits 64 bits as an
// integer (negative ones signed, the others unsigned), any other as a double.
using TNumber = std::variant<std::uint64_t, std::int64_t, double>;

// A real: finite.
bool RealOf(const TNumber& number, double& out) {
    const double d = std::visit([](auto n) { return static_cast<double>(n); }, number);
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

// An integer: 32 bits; a double only when it is whole.
bool Int32Of(const TNumber& number, int& out) {
    long long n = 0;
    if (const auto* u = std::get_if<std::uint64_t>(&number)) {
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return false;
        n = static_cast<long long>(*u);
    } else if (const auto* s = std::get_if<std::int64_t>(&number)) {
        n = *s;
    } else {
        const double d = std::get<double>(number);
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 2147483648.0)
            return false;
        n = static_cast<long long>(d);
    }
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

// A character: one UTF-16 code unit, code 0 for the empty text.
bool CharacterOf(std::string_view utf8, char16_t& out) {
    const std::u16string s = kio::Utf8ToUtf16(utf8);
    if (s.size() > 1)
        return false;
    out = s.empty() ? char16_t(0) : s[0];
    return true;
}

// A text or key of at most MaxProjectTextLength characters (UTF-8 the parser has checked).
bool WithinTextLimit(std::string_view utf8) { return ProjectTextLength(utf8) <= MaxProjectTextLength; }

enum class TRecordKey { Type, Id, Fields, Unknown };

TRecordKey FindRecordKey(std::string_view key) {
    if (key == TypeKey)
        return TRecordKey::Type;
    if (key == IdKey)
        return TRecordKey::Id;
    if (key == FieldsKey)
        return TRecordKey::Fields;
    return TRecordKey::Unknown;
}

enum class TMemberField { Component, Kio, Position, Quantity, Unknown };

TMemberField FindMemberField(std::string_view key) {
    if (key == "FComponent")
        return TMemberField::Component;
    if (key == "FKio")
        return TMemberField::Kio;
    if (key == "FPosition")
        return TMemberField::Position;
    if (key == "FQuantity")
        return TMemberField::Quantity;
    return TMemberField::Unknown;
}

// The rules below read one value from a source `in`, which offers
//   Number(TNumber&), Boolean(bool&), Text(std::string_view&)  false when the value is not of that kind;
//   Null()                   true when the value is null (the text source then has taken it);
//   Elements(count, each)    each(element source, i) for an array of exactly `count` values; false for
//                            another value, or when `each` gave false;
//   Refuse(what)             the value is refused for the reason what(): throws, or gives false.

template <typename TIn> bool ReadReal(TIn& in, double& out) {
    TNumber number;
    if (!in.Number(number))
        return in.Refuse([] { return "a number expected"; });
    if (!RealOf(number, out))
        return in.Refuse([] { return "number out of range"; });
    return true;
}

template <typename TIn> bool ReadInteger(TIn& in, int& out) {
    TNumber number;
    if (!in.Number(number) || !Int32Of(number, out))
        return in.Refuse([] { return "an integer expected"; });
    return true;
}

template <typename TIn> bool ReadText(TIn& in, std::string_view& out) {
    if (!in.Text(out))
        return in.Refuse([] { return "a string expected"; });
    return true;
}

template <typename TIn> bool ReadText(TIn& in, std::string& out) {
    std::string_view text;
    if (!ReadText(in, text))
        return false;
    out.assign(text);
    return true;
}

// One field of a design-case record by its kind; `nullElements`: a null element of the special-anchor
// values stands for "not given" (design-case files).
template <typename TIn>
bool ReadKioField(TIn& in, const TJSONKioField& f, TJSONKio& record, bool nullElements) {
    switch (f.Kind) {
    case TJSONFieldKind::Real: return ReadReal(in, record.*std::get<double TJSONKio::*>(f.Member));
    case TJSONFieldKind::Integer: return ReadInteger(in, record.*std::get<int TJSONKio::*>(f.Member));
    case TJSONFieldKind::Ordinal: {
        int n = 0;
        if (!ReadInteger(in, n))
            return false;
        if (n < 0 || n > f.Limit)
            return in.Refuse([&] { return "ordinal out of range 0.." + std::to_string(f.Limit); });
        record.*std::get<int TJSONKio::*>(f.Member) = n;
        return true;
    }
    case TJSONFieldKind::Boolean:
        if (!in.Boolean(record.*std::get<bool TJSONKio::*>(f.Member)))
            return in.Refuse([] { return "true or false expected"; });
        return true;
    case TJSONFieldKind::Character: {
        std::string_view text;
        if (!in.Text(text) || !CharacterOf(text, record.*std::get<char16_t TJSONKio::*>(f.Member)))
            return in.Refuse([] { return "a string of one character expected"; });
        return true;
    }
    case TJSONFieldKind::RealArray:
        return std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, TKIOL> || std::is_same_v<T, TSpecialAnchorValues>) {
                    T& values = record.*member;
                    const auto element = [&](auto& value, std::size_t i) {
                        if (nullElements && value.Null()) {
                            values[i] = kio::NullReal;
                            return true;
                        }
                        return ReadReal(value, values[i]);
                    };
                    // An element's own fault has been refused by the element (the document throws there).
                    if (values.size() != static_cast<std::size_t>(f.Limit) ||
                        !in.Elements(values.size(), element))
                        return in.Refuse(
                            [&] { return "an array of " + std::to_string(f.Limit) + " numbers expected"; });
                    return true;
                } else {
                    return false;
                }
            },
            f.Member);
    }
    return false;
}

// A field of a member record; its design case, unless null, by `readKio` (a record of its own).
template <typename TIn, typename TReadKio>
bool ReadMemberField(TIn& in, TMemberField field, TJSONKioComponent& r, const TReadKio& readKio) {
    switch (field) {
    case TMemberField::Component: return ReadText(in, r.FComponent);
    case TMemberField::Kio:
        if (in.Null()) {
            r.FKio.reset();
            return true;
        }
        r.FKio = std::make_unique<TJSONKio>();
        return readKio(in, *r.FKio);
    case TMemberField::Position: return ReadText(in, r.FPosition);
    case TMemberField::Quantity: return ReadInteger(in, r.FQuantity);
    case TMemberField::Unknown: break;
    }
    return in.Refuse([] { return "unknown field"; });
}

// --- Parse with limits ---------------------------------------------------------------------------------

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string LibraryMessage(const std::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string::npos)
            what.erase(0, end + 2);
    }
    return what;
}

// Checks the structure while the parser reads it and hands each checked event on to the builder of
// the document; throws EProjectFileError naming the JSON path. It refuses what no file of ours holds:
// duplicate keys, deep nesting, oversized texts and lists.
class TStructureCheck : public json::json_sax_t {
public:
    // `outerDepth`: containers around the text's value in its file (0 for a whole file).
    TStructureCheck(json& root, std::size_t outerDepth) : FDocument(root), FOuterDepth(outerDepth) {}

    bool null() override { return Value() && FDocument.null(); }
    bool boolean(bool value) override { return Value() && FDocument.boolean(value); }
    bool number_integer(json::number_integer_t value) override {
        return Value() && FDocument.number_integer(value);
    }
    bool number_unsigned(json::number_unsigned_t value) override {
        return Value() && FDocument.number_unsigned(value);
    }
    bool number_float(json::number_float_t value, const std::string& text) override {
        return Value() && FDocument.number_float(value, text);
    }
    bool string(std::string& value) override {
        Enter();
        if (!WithinTextLimit(value))
            Fail(FPath, "a text longer than " + std::to_string(MaxProjectTextLength) + " characters");
        Leave();
        return FDocument.string(value);
    }
    bool binary(json::binary_t& value) override { return Value() && FDocument.binary(value); }

    bool start_object(std::size_t size) override {
        Enter();
        Open(true);
        return FDocument.start_object(size);
    }
    bool key(std::string& name) override {
        TFrame& object = FFrames.back();
        if (!WithinTextLimit(name))
            Fail(FPath, "a member name longer than " + std::to_string(MaxProjectTextLength) + " characters");
        FPendingKey = name;
        // The file format never writes a key twice; a reader would silently keep only one of them.
        if (!object.keys.insert(name).second) {
            std::string path = FPath;
            AppendKey(path, name);
            Fail(path, "the key occurs more than once in its object");
        }
        return FDocument.key(name);
    }
    bool end_object() override {
        Close();
        return FDocument.end_object();
    }
    bool start_array(std::size_t size) override {
        Enter();
        Open(false);
        return FDocument.start_array(size);
    }
    bool end_array() override {
        Close();
        return FDocument.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw EProjectFileError("not JSON: " + LibraryMessage(e));
    }

private:
    struct TFrame {
        bool object = false;
        std::size_t entries = 0;
        std::size_t pathLength = 0; // of the container's own path
        std::unordered_set<std::string> keys;
    };

    // The path of the value that begins now: its key in an object, its index in an array.
    void Enter() {
        if (FFrames.empty())
            return;
        TFrame& parent = FFrames.back();
        const std::size_t parentLength = FPath.size();
        if (parent.object)
            AppendKey(FPath, FPendingKey);
        else
            AppendIndex(FPath, parent.entries);
        if (++parent.entries > MaxProjectMembers) {
            const std::string parentPath = FPath.substr(0, parentLength);
            if (parentPath == MemberListPath)
                Fail(parentPath, "more than " + std::to_string(MaxProjectMembers) + " construction members");
            Fail(parentPath, "more than " + std::to_string(MaxProjectMembers) + " entries");
        }
    }
    // Back to the path of the enclosing container.
    void Leave() {
        if (!FFrames.empty())
            FPath.resize(FFrames.back().pathLength);
    }
    bool Value() {
        Enter();
        Leave();
        return true;
    }
    void Open(bool object) {
        if (FOuterDepth + FFrames.size() >= static_cast<std::size_t>(MaxProjectJsonDepth))
            Fail(FPath,
                 "not a project: nested deeper than " + std::to_string(MaxProjectJsonDepth) + " levels");
        FFrames.push_back(TFrame{object, 0, FPath.size(), {}});
    }
    void Close() {
        FFrames.pop_back();
        Leave();
    }

    nlohmann::detail::json_sax_dom_parser<json> FDocument;
    std::size_t FOuterDepth = 0;
    std::vector<TFrame> FFrames;
    std::string FPath{RootPath};
    std::string FPendingKey;
};

// Parses one value of a file; `outerDepth` containers enclose it in the file (they count against the
// nesting limit). The JSON paths of its messages start at the value.
json ParseJsonValue(std::string_view text, std::size_t outerDepth) {
    json root;
    TStructureCheck check(root, outerDepth);
    try {
        json::sax_parse(text.begin(), text.end(), &check);
    } catch (const json::exception& e) {
        throw EProjectFileError("not JSON: " + LibraryMessage(e));
    }
    return root;
}

// --- Strict reader -------------------------------------------------------------------------------------

// A value of the parsed document as a source of the value rules.
class TDocumentValue {
public:
    TDocumentValue(const json& value, const TJsonPath& path) : FValue(value), FPath(path) {}

    bool Number(TNumber& out) const {
        switch (FValue.type()) {
        case json::value_t::number_unsigned: out = FValue.get<std::uint64_t>(); return true;
        case json::value_t::number_integer: out = FValue.get<std::int64_t>(); return true;
        case json::value_t::number_float: out = FValue.get<double>(); return true;
        default: return false;
        }
    }
    bool Boolean(bool& out) const {
        if (!FValue.is_boolean())
            return false;
        out = FValue.get<bool>();
        return true;
    }
    bool Text(std::string_view& out) const {
        if (!FValue.is_string())
            return false;
        out = FValue.get_ref<const std::string&>();
        return true;
    }
    bool Null() const { return FValue.is_null(); }
    template <typename TEach> bool Elements(std::size_t count, const TEach& each) const {
        if (!FValue.is_array() || FValue.size() != count)
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            const TJsonPath path(FPath, i);
            TDocumentValue element(FValue[i], path);
            if (!each(element, i))
                return false;
        }
        return true;
    }
    template <typename TWhat> [[noreturn]] bool Refuse(const TWhat& what) const {
        Fail(FPath.Text(), what());
    }

private:
    const json& FValue;
    const TJsonPath& FPath;
};

const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// The "fields" object of a record of the expected type (empty when the record has none). The record's
// own members are checked before any field is read, so a fault of the record is named first.
const json& RecordFields(const json& v, const char* typeTag, const TJsonPath& path) {
    if (!v.is_object())
        Fail(path.Text(), std::string("a record of type ") + typeTag + " expected");
    bool typed = false;
    const json* fields = &EmptyObject();
    for (auto it = v.begin(); it != v.end(); ++it) {
        const TJsonPath p(path, it.key());
        TDocumentValue value(it.value(), p);
        switch (FindRecordKey(it.key())) {
        case TRecordKey::Type: {
            std::string_view type;
            ReadText(value, type);
            if (type != typeTag)
                Fail(p.Text(),
                     std::string("a record of type ") + typeTag + " expected, found " + it.value().dump());
            typed = true;
            break;
        }
        case TRecordKey::Id: {
            int id = 0;
            ReadInteger(value, id);
            break;
        }
        case TRecordKey::Fields:
            if (!it.value().is_object())
                Fail(p.Text(), "an object expected");
            fields = &it.value();
            break;
        case TRecordKey::Unknown: Fail(p.Text(), "unknown member of a record");
        }
    }
    if (!typed)
        Fail(path.Text(), std::string("the record has no type (") + typeTag + " expected)");
    return *fields;
}

void ReadKioFields(const json& fields, TJSONKio& record, const TJsonPath& path, TJSONKioDialect dialect,
                   TJSONKioFieldMask* present) {
    if (!fields.is_object())
        Fail(path.Text(), "an object expected");
    const bool lenient = dialect == TJSONKioDialect::DesignCaseFile;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const TJsonPath p(path, it.key());
        const int index = FindJSONKioField(it.key());
        if (index < 0)
            Fail(p.Text(), "unknown field");
        const TJSONKioField& f = JSONKioFields()[static_cast<std::size_t>(index)];
        const json& v = it.value();
        if (present)
            present->set(static_cast<std::size_t>(index));
        // Design-case files write "not given" as null.
        if (lenient && v.is_null() && (f.Kind == TJSONFieldKind::Real || !f.Input)) {
            if (auto m = std::get_if<double TJSONKio::*>(&f.Member))
                record.*(*m) = kio::NullReal;
            else if (present)
                present->reset(static_cast<std::size_t>(index));
            continue;
        }
        TDocumentValue value(v, p);
        ReadKioField(value, f, record,
                     lenient && std::holds_alternative<TSpecialAnchorValues TJSONKio::*>(f.Member));
    }
}

void ReadKioRecord(const json& v, TJSONKio& record, const TJsonPath& path) {
    const json& fields = RecordFields(v, TJSONKio::TypeTag, path);
    const TJsonPath fieldsPath(path, FieldsKey);
    ReadKioFields(fields, record, fieldsPath, TJSONKioDialect::ProjectFile, nullptr);
}

std::unique_ptr<TJSONKioComponent> ReadMemberRecord(const json& v, const TJsonPath& path) {
    auto r = std::make_unique<TJSONKioComponent>();
    const json& fields = RecordFields(v, TJSONKioComponent::TypeTag, path);
    const TJsonPath fieldsPath(path, FieldsKey);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const TJsonPath p(fieldsPath, it.key());
        TDocumentValue value(it.value(), p);
        ReadMemberField(value, FindMemberField(it.key()), *r, [&](TDocumentValue&, TJSONKio& kio) {
            ReadKioRecord(it.value(), kio, p);
            return true;
        });
    }
    return r;
}

std::unique_ptr<TJSONKioProject> ReadProject(const json& root) {
    auto r = std::make_unique<TJSONKioProject>();
    const TJsonPath path(RootPath);
    const json& fields = RecordFields(root, TJSONKioProject::TypeTag, path);
    const TJsonPath fieldsPath(path, FieldsKey);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const TJsonPath p(fieldsPath, it.key());
        TDocumentValue value(it.value(), p);
        const std::string& k = it.key();
        if (k == "FCompany") {
            ReadText(value, r->FCompany);
        } else if (k == "FCompanyAddress") {
            ReadText(value, r->FCompanyAddress);
        } else if (k == "FCompanyReviser") {
            ReadText(value, r->FCompanyReviser);
        } else if (k == "FDate") {
            ReadReal(value, r->FDate);
        } else if (k == MemberListKey) {
            if (!it.value().is_array())
                Fail(p.Text(), "an array of member records expected");
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                const TJsonPath memberPath(p, i);
                r->FKioComponentList.push_back(ReadMemberRecord(it.value()[i], memberPath));
            }
        } else if (k == "FProject") {
            ReadText(value, r->FProject);
        } else {
            Fail(p.Text(), "unknown field");
        }
    }
    return r;
}

// --- Member shortcut -----------------------------------------------------------------------------------

// A member element read straight from its text, without building a document: the layout the writer
// produces (keys in any order, any JSON white space), and only that. Whatever else the text holds (an
// escape, a null where a value belongs, an unknown or repeated key, a number the parser would hold
// otherwise) gives nothing, and the strict reader reads the element, which decides and names the fault.
// The class is the text's value source of the value rules, its cursor at the next value.
class TMemberText {
public:
    explicit TMemberText(std::string_view text) : FText(text) {}

    // The whole text: one member record and nothing but white space after it.
    bool Member(TJSONKioComponent& r) {
        if (!Record(TJSONKioComponent::TypeTag, [&] { return MemberFields(r); }))
            return false;
        Space();
        return FAt == FText.size();
    }

    // A number token by the JSON grammar, held as the parser holds it. An integer beyond 64 bits (the
    // parser holds a double) and a real out of range or so small that rounding rules might differ are
    // left to the strict reader.
    bool Number(TNumber& out) {
        std::string_view token;
        bool integer = false;
        if (!Token(token, integer))
            return false;
        const char* end = token.data() + token.size();
        if (integer) {
            std::from_chars_result res;
            if (token.front() == '-') {
                std::int64_t s = 0;
                res = std::from_chars(token.data(), end, s);
                out = s;
            } else {
                std::uint64_t u = 0;
                res = std::from_chars(token.data(), end, u);
                out = u;
            }
            return res.ec == std::errc() && res.ptr == end;
        }
        double d = 0;
        const auto res = std::from_chars(token.data(), end, d);
        out = d;
        return res.ec == std::errc() && res.ptr == end && std::isfinite(d) &&
               (d == 0 || std::fabs(d) >= std::numeric_limits<double>::min());
    }
    bool Boolean(bool& out) {
        if (Literal("true"))
            out = true;
        else if (Literal("false"))
            out = false;
        else
            return false;
        return true;
    }
    // A string without escapes or control characters (so its text is its value), valid UTF-8 of at most
    // the text limit.
    bool Text(std::string_view& out) {
        if (!Take('"'))
            return false;
        const std::size_t start = FAt;
        bool ascii = true;
        for (; FAt < FText.size() && FText[FAt] != '"'; ++FAt) {
            const auto c = static_cast<unsigned char>(FText[FAt]);
            if (c == '\\' || c < 0x20)
                return false;
            ascii = ascii && c < 0x80;
        }
        if (FAt == FText.size())
            return false;
        out = FText.substr(start, FAt - start);
        ++FAt;
        std::u16string checked;
        return WithinTextLimit(out) && (ascii || kio::Utf8ToUtf16Strict(out, checked));
    }
    bool Null() { return Literal("null"); }
    template <typename TEach> bool Elements(std::size_t count, const TEach& each) {
        if (!Take('['))
            return false;
        for (std::size_t i = 0; i < count; ++i)
            if ((i > 0 && !Take(',')) || !each(*this, i))
                return false;
        return Take(']');
    }
    template <typename TWhat> bool Refuse(const TWhat&) { return false; }

private:
    std::string_view FText;
    std::size_t FAt = 0;
    bool FClosed = false; // the last NextKey met the object's end

    void Space() {
        while (FAt < FText.size() &&
               (FText[FAt] == ' ' || FText[FAt] == '\t' || FText[FAt] == '\n' || FText[FAt] == '\r'))
            ++FAt;
    }
    bool Take(char c) {
        Space();
        if (FAt < FText.size() && FText[FAt] == c) {
            ++FAt;
            return true;
        }
        return false;
    }
    bool Literal(std::string_view word) {
        Space();
        if (FText.substr(FAt, word.size()) != word)
            return false;
        FAt += word.size();
        return true;
    }

    // The next key of an object and its colon; false at the object's end (then Closed()) or on anything
    // else.
    bool NextKey(bool first, std::string_view& key) {
        FClosed = false;
        if (Take('}')) {
            FClosed = true;
            return false;
        }
        if (!first && !Take(','))
            return false;
        return Text(key) && Take(':');
    }
    bool Closed() const { return FClosed; }

    // The token of a number by the JSON grammar; `integer` when it has neither fraction nor exponent.
    bool Token(std::string_view& token, bool& integer) {
        Space();
        const std::size_t start = FAt;
        auto digit = [&] { return FAt < FText.size() && FText[FAt] >= '0' && FText[FAt] <= '9'; };
        auto digits = [&] {
            if (!digit())
                return false;
            while (digit())
                ++FAt;
            return true;
        };
        if (FAt < FText.size() && FText[FAt] == '-')
            ++FAt;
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

    // A record: its type (required, `typeTag`), its id and its fields (required, read by `fields`), each
    // once.
    template <typename TFields> bool Record(const char* typeTag, const TFields& fields) {
        bool typed = false, haveId = false, haveFields = false;
        if (!Take('{'))
            return false;
        std::string_view key;
        for (bool first = true;; first = false) {
            if (!NextKey(first, key))
                return Closed() && typed && haveFields;
            switch (FindRecordKey(key)) {
            case TRecordKey::Type: {
                std::string_view type;
                if (typed || !ReadText(*this, type) || type != typeTag)
                    return false;
                typed = true;
                break;
            }
            case TRecordKey::Id: {
                int id = 0;
                if (haveId || !ReadInteger(*this, id))
                    return false;
                haveId = true;
                break;
            }
            case TRecordKey::Fields:
                if (haveFields || !fields())
                    return false;
                haveFields = true;
                break;
            case TRecordKey::Unknown: return false;
            }
        }
    }

    bool MemberFields(TJSONKioComponent& r) {
        std::bitset<4> seen;
        if (!Take('{'))
            return false;
        std::string_view key;
        for (bool first = true;; first = false) {
            if (!NextKey(first, key))
                return Closed();
            const TMemberField field = FindMemberField(key);
            if (field == TMemberField::Unknown || seen[static_cast<std::size_t>(field)])
                return false;
            seen.set(static_cast<std::size_t>(field));
            const auto readKio = [](TMemberText& in, TJSONKio& kio) {
                return in.Record(TJSONKio::TypeTag, [&] { return in.KioFields(kio); });
            };
            if (!ReadMemberField(*this, field, r, readKio))
                return false;
        }
    }

    bool KioFields(TJSONKio& record) {
        TJSONKioFieldMask seen;
        if (!Take('{'))
            return false;
        std::string_view key;
        for (bool first = true;; first = false) {
            if (!NextKey(first, key))
                return Closed();
            const int index = FindJSONKioField(key);
            if (index < 0 || seen[static_cast<std::size_t>(index)])
                return false;
            seen.set(static_cast<std::size_t>(index));
            if (!ReadKioField(*this, JSONKioFields()[static_cast<std::size_t>(index)], record, false))
                return false;
        }
    }
};

// --- The reader ----------------------------------------------------------------------------------------

// Elements of the member list, and containers around each in the file: root, "fields", the list.
constexpr std::size_t MembersForParallelReading = 32;
constexpr std::size_t MemberDepth = 3;

// The project record with the members parsed and read on `threads` threads; nothing when the text is not
// cut that way or any piece of it fails (the reader of the whole text then names the first fault, so a
// faulty file gives the same message either way). The record equals that of the whole text: each
// member's value is parsed from its own characters by the same checks.
std::unique_ptr<TJSONKioProject> ReadProjectInParallel(const std::string& text, unsigned threads) {
    namespace steps = kio::project_reader;
    if (threads == 0)
        threads = kio::CalculationThreads();
    if (threads <= 1)
        return nullptr;
    const std::optional<TMemberListSplit> split = steps::SplitMemberList(text);
    if (!split || split->Members.size() < MembersForParallelReading ||
        split->Members.size() > MaxProjectMembers)
        return nullptr;
    try {
        std::unique_ptr<TJSONKioProject> record = ReadProject(ParseJsonText(split->Skeleton));
        std::vector<std::unique_ptr<TJSONKioComponent>> members(split->Members.size());
        kio::ParallelFor(members.size(), threads, [&](std::size_t i) {
            members[i] = steps::ReadMemberShortcut(split->Members[i]);
            if (!members[i])
                members[i] = steps::ReadMember(split->Members[i], i);
        });
        record->FKioComponentList = std::move(members);
        return record;
    } catch (const EProjectFileError&) {
        return nullptr;
    } catch (const json::exception&) {
        return nullptr;
    }
}

} // namespace

namespace kio::project_reader {

// The scan knows only strings and brackets. What it cannot place is left to the reader of the whole
// text: the cut is an optimisation, never a judgement.
std::optional<TMemberListSplit> SplitMemberList(std::string_view text) {
    std::vector<char> open;             // '{' or '[' of each enclosing container
    std::vector<std::string_view> keys; // per open object: its last key (raw, as in the text)
    std::string_view lastString;
    std::size_t listOpen = std::string_view::npos; // position of the list's '['
    std::size_t listClose = std::string_view::npos;
    std::size_t elementStart = 0;
    std::vector<std::string_view> members;

    auto cutElement = [&](std::size_t end) {
        std::string_view element = text.substr(elementStart, end - elementStart);
        const std::size_t first = element.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return false;
        members.push_back(element);
        return true;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '"': {
            const std::size_t start = i + 1;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            if (i >= text.size())
                return std::nullopt;
            lastString = text.substr(start, i - start);
            break;
        }
        case ':':
            if (open.empty() || open.back() != '{')
                return std::nullopt;
            keys.back() = lastString;
            break;
        case '{':
        case '[': {
            // The list: an array that is the value of "FKioComponentList" in the object that is the value
            // of "fields" in the root object.
            const bool list = c == '[' && open.size() == 2 && open[0] == '{' && open[1] == '{' &&
                              keys[0] == FieldsKey && keys[1] == MemberListKey;
            if (list) {
                if (listOpen != std::string_view::npos)
                    return std::nullopt;
                listOpen = i;
                elementStart = i + 1;
            }
            open.push_back(c);
            keys.emplace_back();
            break;
        }
        case ',':
            if (open.size() == 3 && listOpen != std::string_view::npos &&
                listClose == std::string_view::npos) {
                if (!cutElement(i))
                    return std::nullopt;
                elementStart = i + 1;
            }
            break;
        case '}':
        case ']':
            if (open.empty() || open.back() != (c == '}' ? '{' : '['))
                return std::nullopt;
            if (c == ']' && open.size() == 3 && listOpen != std::string_view::npos &&
                listClose == std::string_view::npos) {
                // "[]" and "[ ]" hold no element; anything else ends with one.
                if (!(members.empty() &&
                      text.substr(elementStart, i - elementStart).find_first_not_of(" \t\r\n") ==
                          std::string_view::npos) &&
                    !cutElement(i))
                    return std::nullopt;
                listClose = i;
            }
            open.pop_back();
            keys.pop_back();
            break;
        default: break;
        }
    }
    if (listClose == std::string_view::npos || !open.empty())
        return std::nullopt;
    TMemberListSplit split;
    split.Skeleton.reserve(text.size() - (listClose - listOpen - 1));
    split.Skeleton.append(text.substr(0, listOpen + 1));
    split.Skeleton.append(text.substr(listClose));
    split.Members = std::move(members);
    return split;
}

std::unique_ptr<TJSONKioComponent> ReadMember(std::string_view text, std::size_t index) {
    std::string start(MemberListPath);
    AppendIndex(start, index);
    const TJsonPath path(start);
    return ReadMemberRecord(ParseJsonValue(text, MemberDepth), path);
}

std::unique_ptr<TJSONKioComponent> ReadMemberShortcut(std::string_view text) {
    auto r = std::make_unique<TJSONKioComponent>();
    TMemberText reader(text);
    if (!reader.Member(*r))
        return nullptr;
    return r;
}

} // namespace kio::project_reader

std::size_t ProjectTextLength(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

json ParseJsonText(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw EProjectFileError("the text is empty");
    return ParseJsonValue(text, 0);
}

void ReadJSONKioFields(const json& fields, TJSONKio& record, const std::string& path, TJSONKioDialect dialect,
                       TJSONKioFieldMask* present) {
    const TJsonPath start(path);
    ReadKioFields(fields, record, start, dialect, present);
}

std::unique_ptr<TKioProject> ProjectFromJsonText(const std::string& text,
                                                 const TProjectReadOptions& options) {
    std::unique_ptr<TJSONKioProject> record = ReadProjectInParallel(text, options.Threads);
    if (!record)
        record = ReadProject(ParseJsonText(text));
    return record->CreateKioProject(options);
}
