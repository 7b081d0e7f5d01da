// JSON text of project files: the writer produces the exact layout (compact, records with type, id and
// fields, numbers with 15 significant digits); the reader accepts that layout strictly.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "ClassStandardFnc.h"
#include "JSONKioProject.h"
#include "JsonText.h"
#include "KioAdminLock.h"
#include "KioParallel.h"
#include "ProjectFile.h"
#include "ProjectJsonRead.h"

namespace {

using json = nlohmann::json;

// --- Writer --------------------------------------------------------------------------------------------

class TJsonText {
public:
    // Appends without escaping, so it is meant for punctuation that is already JSON; text from a
    // project goes through String.
    void Raw(std::string_view text) { FText += text; }
    void String(std::string_view utf8) { kio::AppendJsonString(FText, utf8); }
    void Key(std::string_view name) {
        String(name);
        FText += ':';
    }
    // JSON has no notation for NaN or infinity, so such a value stops the save and the message
    // names the field. The decimal separator is passed explicitly because JSON accepts nothing but
    // a point.
    void Real(std::string_view field, double value) {
        if (!std::isfinite(value))
            throw EProjectSaveError("field " + std::string(field) +
                                    " holds a value that is not a finite number");
        FText += TStandardFnc::FloatToString(value, -1, ".");
    }
    void Integer(long long value) { FText += std::to_string(value); }
    void Boolean(bool value) { FText += value ? "true" : "false"; }
    // Leaves two objects open, the record and its "fields": for id 2 the text ends in
    // ,"id":2,"fields":{ and the caller adds the members. EndRecord closes both, so the two calls
    // must be paired.
    void BeginRecord(const char* typeTag, int id) {
        FText += "{\"type\":";
        String(typeTag);
        FText += ",\"id\":" + std::to_string(id) + ",\"fields\":{";
    }
    void EndRecord() { FText += "}}"; }
    // Moves the text out, so this is the last call on a writer.
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

// Writes the fields in the order of the JSONKioFields table, which therefore fixes the layout of
// the file: moving a table entry changes the text of each saved design case.
void WriteKio(TJsonText& out, const TJSONKio& r, int id) {
    out.BeginRecord(TJSONKio::TypeTag, id);
    bool first = true;
    for (const TJSONKioField& f : JSONKioFields()) {
        if (!first)
            out.Raw(",");
        first = false;
        out.Key(f.Name);
        // f.Member is a variant of member pointers; the visit compiles the lambda once for each
        // pointer type, and the constexpr tests choose the JSON form from the type of the field. A
        // new member type that matches none of the tests lands in the last branch and must have
        // size() and an index operator that yields numbers.
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(r.*member)>;
                const T& v = r.*member;
                if constexpr (std::is_same_v<T, double>) {
                    out.Real(f.Name, v);
                } else if constexpr (std::is_same_v<T, int>) {
                    out.Integer(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.Boolean(v);
                } else if constexpr (std::is_same_v<T, char16_t>) {
                    // Zero stands for "no character" and becomes an empty string, which both
                    // readers turn back into zero.
                    out.String(v == 0 ? std::string() : kio::Utf16ToUtf8(std::u16string(1, v)));
                } else {
                    out.Raw("[");
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        if (i > 0)
                            out.Raw(",");
                        // An element that is not finite is reported under the name of the whole
                        // array, without its index.
                        out.Real(f.Name, v[i]);
                    }
                    out.Raw("]");
                }
            },
            f.Member);
    }
    out.EndRecord();
}

// Requires c.FKio to be set, since it is dereferenced below. The component takes `id` and its
// design case id + 1, so a caller must advance by two for each component.
void WriteComponent(TJsonText& out, const TJSONKioComponent& c, int id) {
    out.BeginRecord(TJSONKioComponent::TypeTag, id);
    out.Key("FComponent");
    out.String(c.FComponent);
    out.Raw(",");
    out.Key("FKio");
    WriteKio(out, *c.FKio, id + 1);
    out.Raw(",");
    out.Key("FPosition");
    out.String(c.FPosition);
    out.Raw(",");
    out.Key("FQuantity");
    out.Integer(c.FQuantity);
    out.EndRecord();
}

// --- Reader --------------------------------------------------------------------------------------------

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw EProjectFileError(path + ": " + what);
}

const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// Accepts whole numbers however the JSON library stores them: 3 and 3.0 both give 3, while 3.5 is
// refused. On failure `out` keeps its old value.
bool ReadInt32(const json& v, int& out) {
    long long n = 0;
    // Must come before is_number_integer(), which is true for unsigned values too; a value above
    // the signed 64-bit range would then be converted wrongly instead of being refused.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return false;
        n = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range test comes before the cast because converting a double that long long cannot
        // hold is undefined. It lets 2147483648.0 through on purpose or not at no cost: the common
        // check below refuses that value and accepts -2147483648.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 2147483648.0)
            return false;
        n = static_cast<long long>(d);
    } else {
        return false;
    }
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

// Integers are accepted as well and converted to double.
double ReadNumber(const json& v, const std::string& path) {
    if (!v.is_number())
        Fail(path, "a number expected");
    const double d = v.get<double>();
    if (!std::isfinite(d))
        Fail(path, "number out of range");
    return d;
}

int ReadInteger(const json& v, const std::string& path) {
    int n = 0;
    if (!ReadInt32(v, n))
        Fail(path, "an integer expected");
    return n;
}

std::string ReadString(const json& v, const std::string& path) {
    if (!v.is_string())
        Fail(path, "a string expected");
    return v.get<std::string>();
}

// The same reads with the JSON path built only for a message: a project of a thousand members has some
// sixty thousand values, and a path string for each of them cost more than reading the values.
template <typename TPath> double NumberAt(const json& v, const TPath& path) {
    // `path` is a callable that builds the path text. The good case never calls it; otherwise
    // ReadNumber repeats the test on the same value and throws with the path.
    if (v.is_number()) {
        const double d = v.get<double>();
        if (std::isfinite(d))
            return d;
    }
    return ReadNumber(v, path());
}

template <typename TPath> const std::string& StringAt(const json& v, const TPath& path) {
    // ReadString throws for anything but a string, so get_ref below is reached only with one. The
    // result refers into the document and is valid only as long as `v` is.
    if (!v.is_string())
        ReadString(v, path());
    return v.get_ref<const std::string&>();
}

template <typename TPath> int IntegerAt(const json& v, const TPath& path) {
    int n = 0;
    // ReadInteger runs the same conversion again, so after a failure here it throws and its return
    // value is never used.
    return ReadInt32(v, n) ? n : ReadInteger(v, path());
}

// The "fields" object of a record of the expected type.
const json& RecordFields(const json& v, const char* typeTag, const std::string& path) {
    if (!v.is_object())
        Fail(path, std::string("a record of type ") + typeTag + " expected");
    // Members may come in any order, so whether a type was present is known only after the loop.
    // "type" is required; without "fields" the caller gets an empty object and its record keeps
    // the initial values.
    bool typed = false;
    const json* fields = &EmptyObject();
    for (auto it = v.begin(); it != v.end(); ++it) {
        const auto p = [&] { return path + "." + it.key(); };
        if (it.key() == "type") {
            if (StringAt(it.value(), p) != typeTag)
                Fail(p(),
                     std::string("a record of type ") + typeTag + " expected, found " + it.value().dump());
            typed = true;
        } else if (it.key() == "id") {
            // The id must be an integer but is then dropped: nothing in the record read depends on
            // it.
            IntegerAt(it.value(), p);
        } else if (it.key() == "fields") {
            if (!it.value().is_object())
                Fail(p(), "an object expected");
            fields = &it.value();
        } else {
            Fail(p(), "unknown member of a record");
        }
    }
    if (!typed)
        Fail(path, std::string("the record has no type (") + typeTag + " expected)");
    return *fields;
}

// A field the text leaves out keeps the value a new record has; an unknown one is an error, so a
// misspelt key cannot pass unnoticed.
std::unique_ptr<TJSONKioComponent> ReadComponent(const json& v, const std::string& path) {
    auto r = std::make_unique<TJSONKioComponent>();
    const json& fields = RecordFields(v, TJSONKioComponent::TypeTag, path);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto p = [&] { return path + ".fields." + it.key(); };
        const std::string& k = it.key();
        if (k == "FComponent") {
            r->FComponent = StringAt(it.value(), p);
        } else if (k == "FKio") {
            // Null leaves FKio empty, just as a missing key does.
            if (!it.value().is_null()) {
                r->FKio = std::make_unique<TJSONKio>();
                const std::string kioPath = p();
                // The ProjectFile dialect refuses null for values, and the null mask says that
                // nobody needs to know which fields were given.
                ReadJSONKioFields(RecordFields(it.value(), TJSONKio::TypeTag, kioPath), *r->FKio,
                                  kioPath + ".fields", TJSONKioDialect::ProjectFile, nullptr);
            }
        } else if (k == "FPosition") {
            r->FPosition = StringAt(it.value(), p);
        } else if (k == "FQuantity") {
            r->FQuantity = IntegerAt(it.value(), p);
        } else {
            Fail(p(), "unknown field");
        }
    }
    return r;
}

// Serves both ways of reading: on the whole text it reads the members too, on the skeleton of a
// split text it supplies the project's own fields. The paths are built eagerly here because the
// project itself has only a handful of fields.
std::unique_ptr<TJSONKioProject> ReadProject(const json& root) {
    auto r = std::make_unique<TJSONKioProject>();
    const std::string path = "$";
    const json& fields = RecordFields(root, TJSONKioProject::TypeTag, path);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string p = path + ".fields." + it.key();
        const std::string& k = it.key();
        if (k == "FCompany") {
            r->FCompany = ReadString(it.value(), p);
        } else if (k == "FCompanyAddress") {
            r->FCompanyAddress = ReadString(it.value(), p);
        } else if (k == "FCompanyReviser") {
            r->FCompanyReviser = ReadString(it.value(), p);
        } else if (k == "FDate") {
            r->FDate = ReadNumber(it.value(), p);
        } else if (k == "FKioComponentList") {
            if (!it.value().is_array())
                Fail(p, "an array of member records expected");
            // The index goes into the path, so a fault in the fourth member is reported under
            // $.fields.FKioComponentList[3].
            for (std::size_t i = 0; i < it.value().size(); ++i)
                r->FKioComponentList.push_back(
                    ReadComponent(it.value()[i], p + "[" + std::to_string(i) + "]"));
        } else if (k == "FProject") {
            r->FProject = ReadString(it.value(), p);
        } else {
            Fail(p, "unknown field");
        }
    }
    return r;
}

// Elements of the member list, and containers around each in the file: root, "fields", the list.
constexpr std::size_t MembersForParallelReading = 32;
// Goes to ParseJsonValue with the text of a single member, which cannot show by itself that it was
// nested.
constexpr std::size_t MemberDepth = 3;

// The project record with the members parsed and read on `threads` threads; nothing when the text is not
// cut that way or any part of it fails (the reader of the whole text then names the first fault, so a
// faulty file gives the same message either way). The record equals that of the whole text: each
// member's value is parsed from its own characters by the same checks.
std::unique_ptr<TJSONKioProject> ReadProjectInParallel(const std::string& text, unsigned threads) {
    // Zero leaves the choice to CalculationThreads(). With one thread there is nothing to share
    // out, and the text is read whole.
    if (threads == 0)
        threads = kio::CalculationThreads();
    if (threads <= 1)
        return nullptr;
    const std::optional<TMemberListSplit> split = SplitMemberList(text);
    // With 31 members the text is read whole, with 32 in parallel. A list above MaxProjectMembers
    // is also left to the reader of the whole text.
    if (!split || split->Members.size() < MembersForParallelReading ||
        split->Members.size() > MaxProjectMembers)
        return nullptr;
    try {
        // The project's own fields are read first, on this thread, so a fault among them ends the
        // attempt before any thread starts on the members.
        std::unique_ptr<TJSONKioProject> record = ReadProject(ParseJsonText(split->Skeleton));
        // The slots exist before the threads start and each call writes only the slot of its own
        // index. That needs no lock and keeps the members in file order whichever thread finishes
        // first.
        std::vector<std::unique_ptr<TJSONKioComponent>> members(split->Members.size());
        kio::ParallelFor(members.size(), threads, [&](std::size_t i) {
            // A null result only means that the text is not in the plain layout; the strict reader
            // then returns the record or throws.
            members[i] = ReadComponentFast(split->Members[i]);
            if (!members[i])
                members[i] = ReadComponentText(split->Members[i], i);
        });
        // Replaces whatever list the skeleton gave.
        record->FKioComponentList = std::move(members);
        return record;
    } catch (const EProjectFileError&) {
        return nullptr;
    } catch (const json::exception&) {
        return nullptr;
    }
}

} // namespace

// The index is that of the member in the complete list, so a message carries the same path as one
// from the whole text: index 4 gives $.fields.FKioComponentList[4].
std::unique_ptr<TJSONKioComponent> ReadComponentText(std::string_view text, std::size_t index) {
    return ReadComponent(ParseJsonValue(text, MemberDepth),
                         "$.fields.FKioComponentList[" + std::to_string(index) + "]");
}

// --- Shared with the design-case files -------------------------------------------------------------------

void ReadJSONKioFields(const json& fields, TJSONKio& record, const std::string& path, TJSONKioDialect dialect,
                       TJSONKioFieldMask* present) {
    if (!fields.is_object())
        Fail(path, "an object expected");
    // Only design-case files may use null; in a project file a null falls through to the checks
    // below and fails.
    const bool lenient = dialect == TJSONKioDialect::DesignCaseFile;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto p = [&] { return path + "." + it.key(); };
        const int index = FindJSONKioField(it.key());
        if (index < 0)
            Fail(p(), "unknown field");
        const TJSONKioField& f = JSONKioFields()[index];
        const json& v = it.value();
        // Marks the field before its value is read; the null case below may take the mark back.
        if (present)
            present->set(index);
        // Design-case files write "not given" as null.
        if (lenient && v.is_null() && (f.Kind == TJSONFieldKind::Real || !f.Input)) {
            // A null real is stored as NullReal and still counts as given. For a field of another
            // type the record is left alone and the mark is cleared, as if the key were absent. A
            // null in an input field that is not a real does not come here and fails in the
            // switch.
            if (auto m = std::get_if<double TJSONKio::*>(&f.Member))
                record.*(*m) = kio::NullReal;
            else if (present)
                present->reset(index);
            continue;
        }
        // Kind and Member of a table entry must agree: std::get throws std::bad_variant_access
        // when Member holds another pointer type than the case asks for.
        switch (f.Kind) {
        case TJSONFieldKind::Real: record.*std::get<double TJSONKio::*>(f.Member) = NumberAt(v, p); break;
        case TJSONFieldKind::Integer: record.*std::get<int TJSONKio::*>(f.Member) = IntegerAt(v, p); break;
        case TJSONFieldKind::Ordinal: {
            int n = 0;
            if (!ReadInt32(v, n))
                Fail(p(), "an integer expected");
            // Limit is the highest ordinal, not the count: with a Limit of 3 the values 0 to 3
            // pass and 4 is refused.
            if (n < 0 || n > f.Limit)
                Fail(p(), "ordinal out of range 0.." + std::to_string(f.Limit));
            record.*std::get<int TJSONKio::*>(f.Member) = n;
            break;
        }
        case TJSONFieldKind::Boolean:
            if (!v.is_boolean())
                Fail(p(), "true or false expected");
            record.*std::get<bool TJSONKio::*>(f.Member) = v.get<bool>();
            break;
        case TJSONFieldKind::Character: {
            if (!v.is_string())
                Fail(p(), "a string of one character expected");
            // Length is counted in UTF-16 units because the field is one char16_t. "é" has two
            // bytes in UTF-8 but one unit and passes; a character above U+FFFF needs two units and
            // is refused.
            const std::u16string s = kio::Utf8ToUtf16(v.get_ref<const std::string&>());
            if (s.size() > 1)
                Fail(p(), "a string of one character expected");
            record.*std::get<char16_t TJSONKio::*>(f.Member) = s.empty() ? char16_t(0) : s[0];
            break;
        }
        case TJSONFieldKind::RealArray: {
            // Both shorter and longer arrays are refused, so no element is left unset or dropped.
            if (!v.is_array() || v.size() != static_cast<std::size_t>(f.Limit))
                Fail(p(), "an array of " + std::to_string(f.Limit) + " numbers expected");
            // Single elements may be null only in a TSpecialAnchorValues of a design-case file; a
            // null in a TKIOL fails in NumberAt.
            const bool nullable =
                lenient && std::holds_alternative<TSpecialAnchorValues TJSONKio::*>(f.Member);
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(record.*member)>;
                    // The lambda is compiled for each member type, scalars included, and this test
                    // keeps the indexing out of those.
                    if constexpr (std::is_same_v<T, TKIOL> || std::is_same_v<T, TSpecialAnchorValues>) {
                        T& values = record.*member;
                        // The loop runs over the record's array while the check above used
                        // f.Limit, so Limit in the table must equal the length of the array.
                        for (std::size_t i = 0; i < values.size(); ++i) {
                            const auto pi = [&] { return p() + "[" + std::to_string(i) + "]"; };
                            values[i] = nullable && v[i].is_null() ? kio::NullReal : NumberAt(v[i], pi);
                        }
                    }
                },
                f.Member);
            break;
        }
        }
    }
}

// The base class is initialised first, so the message copies `field` before FField takes it over
// by move. An empty `file` leaves the path out; WriteProjectFile uses Field() and Length() to
// build the same error again with the path.
EProjectTextTooLong::EProjectTextTooLong(std::string field, std::size_t length, const std::string& file)
    : EProjectSaveError((file.empty() ? "" : file + ": ") + field + ": a text of " + std::to_string(length) +
                        " characters; a project file holds at most " + std::to_string(MaxProjectTextLength)),
      FField(std::move(field)), FLength(length) {}

namespace {

// The error is thrown without a file name, since this code does not know where the text will be
// stored.
void CheckTextLength(const std::string& text, const std::string& field) {
    if (const std::size_t length = ProjectTextLength(text); length > MaxProjectTextLength)
        throw EProjectTextTooLong(field, length);
}

// Every text the reader limits, checked before a byte is written.
void CheckTextLengths(const TJSONKioProject& record) {
    CheckTextLength(record.FCompany, "FCompany");
    CheckTextLength(record.FCompanyAddress, "FCompanyAddress");
    CheckTextLength(record.FCompanyReviser, "FCompanyReviser");
    CheckTextLength(record.FProject, "FProject");
    for (std::size_t k = 0; k < record.FKioComponentList.size(); ++k) {
        const TJSONKioComponent& c = *record.FKioComponentList[k];
        // Gives names such as FKioComponentList[0].FPosition, with the index counted from zero.
        const std::string member = "FKioComponentList[" + std::to_string(k) + "].";
        CheckTextLength(c.FComponent, member + "FComponent");
        CheckTextLength(c.FPosition, member + "FPosition");
    }
}

} // namespace

std::string ProjectToJsonText(const TKioProject& project) {
    // The record is taken from the project once, so the length checks and the writer see the same
    // values.
    const TJSONKioProject record(project);
    CheckTextLengths(record);
    TJsonText out;
    out.BeginRecord(TJSONKioProject::TypeTag, 1);
    out.Key("FCompany");
    out.String(record.FCompany);
    out.Raw(",");
    out.Key("FCompanyAddress");
    out.String(record.FCompanyAddress);
    out.Raw(",");
    out.Key("FCompanyReviser");
    out.String(record.FCompanyReviser);
    out.Raw(",");
    out.Key("FDate");
    out.Real("FDate", record.FDate);
    out.Raw(",");
    out.Key("FKioComponentList");
    out.Raw("[");
    // Ids in the order the records are started: member k has 2 + 2k, its design case 3 + 2k.
    int id = 2;
    for (std::size_t k = 0; k < record.FKioComponentList.size(); ++k) {
        if (k > 0)
            out.Raw(",");
        WriteComponent(out, *record.FKioComponentList[k], id);
        // Two ids are used per member: the third one (k = 2) gets 6 and its design case 7.
        id += 2;
    }
    out.Raw("],");
    out.Key("FProject");
    out.String(record.FProject);
    out.EndRecord();
    return out.Take();
}

// Starts at id 2, the id of the first member in a project, so the text has the same form as a
// first list element.
std::string ComponentToJsonText(const TKioComponent& component) {
    const TJSONKioComponent record(component);
    TJsonText out;
    WriteComponent(out, record, 2);
    return out.Take();
}

std::unique_ptr<TKioProject> ProjectFromJsonText(const std::string& text,
                                                 const TProjectReadOptions& options) {
    // Null covers a small project, a single thread and a faulty text alike. The second reader
    // settles which it was: it returns the record or throws the error the user sees.
    std::unique_ptr<TJSONKioProject> record = ReadProjectInParallel(text, options.Threads);
    if (!record)
        record = ReadProject(ParseJsonText(text));
    return record->CreateKioProject(options);
}

bool ProjectNeedsUnlockedSettings(const TKioProject& project) {
    for (const auto& component : project.GetKioComponentList())
        if (NeedsUnlockedSettings(component->GetKio()))
            return true;
    return false;
}
