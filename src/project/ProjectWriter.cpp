// The writer of project files' JSON text: the exact layout that the reader (ProjectReader.cpp) reads,
// compact, records with type, id and fields, numbers with 15 significant digits.

#include <cmath>
#include <string>
#include <type_traits>

#include "ClassStandardFnc.h"
#include "JSONKioProject.h"
#include "JsonText.h"
#include "ProjectFile.h"

namespace {

// Builds JSON by appending to one string, without a tree in between, so the callers place each
// comma and closing bracket themselves. A whole project is first turned into a record whose text
// lengths are checked, then written as nested records: the project, its members, and inside each
// member its design case. Ids are handed down as arguments, and a member takes two of them. Bad
// values and overlong texts leave by exception, so no partial text reaches the caller.
class TJsonText {
public:
    void Raw(std::string_view text) { FText += text; }
    void String(std::string_view utf8) { kio::AppendJsonString(FText, utf8); }
    void Key(std::string_view name) {
        String(name);
        FText += ':';
    }
    // `field` serves the error message alone. JSON has no notation for NaN or infinity, so such a
    // value stops the whole save.
    void Real(std::string_view field, double value) {
        if (!std::isfinite(value))
            throw EProjectSaveError("field " + std::string(field) +
                                    " holds a value that is not a finite number");
        FText += TStandardFnc::FloatToString(value, -1, ".");
    }
    void Integer(long long value) { FText += std::to_string(value); }
    void Boolean(bool value) { FText += value ? "true" : "false"; }
    // Leaves two braces open, the record's and that of its fields, which EndRecord closes
    // together. With id 2 the text ends in `"id":2,"fields":{`, so the first key after it takes no
    // comma.
    void BeginRecord(const char* typeTag, int id) {
        FText += "{\"type\":";
        String(typeTag);
        FText += ",\"id\":" + std::to_string(id) + ",\"fields\":{";
    }
    void EndRecord() { FText += "}}"; }
    // Moves the text out, so this must be the last call on the object.
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

// The table from JSONKioFields decides names and order. A field added there is written without a
// change here, as long as its type fits one of the branches below.
void WriteKio(TJsonText& out, const TJSONKio& r, int id) {
    out.BeginRecord(TJSONKio::TypeTag, id);
    bool first = true;
    for (const TJSONKioField& f : JSONKioFields()) {
        if (!first)
            out.Raw(",");
        first = false;
        out.Key(f.Name);
        // f.Member holds one of several kinds of pointer to member. The lambda is compiled once
        // for each kind, and `if constexpr` keeps just the branch that fits the field's type.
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
                    // A zero code unit stands for no character and is written as "", not as a text
                    // holding a NUL.
                    out.String(v == 0 ? std::string() : kio::Utf16ToUtf8(std::u16string(1, v)));
                } else {
                    // What remains is a sequence of reals. An empty one gives [], and a non-finite
                    // element is reported under the field's name without its index.
                    out.Raw("[");
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        if (i > 0)
                            out.Raw(",");
                        out.Real(f.Name, v[i]);
                    }
                    out.Raw("]");
                }
            },
            f.Member);
    }
    out.EndRecord();
}

void WriteComponent(TJsonText& out, const TJSONKioComponent& c, int id) {
    out.BeginRecord(TJSONKioComponent::TypeTag, id);
    out.Key("FComponent");
    out.String(c.FComponent);
    out.Raw(",");
    out.Key("FKio");
    // The design case takes the id after its member's, so the caller must leave id + 1 free. FKio
    // must not be null here.
    WriteKio(out, *c.FKio, id + 1);
    out.Raw(",");
    out.Key("FPosition");
    out.String(c.FPosition);
    out.Raw(",");
    out.Key("FQuantity");
    out.Integer(c.FQuantity);
    out.EndRecord();
}

} // namespace

// The base class is initialised before the members, so the message is built from `field` before it
// is moved into FField. An empty `file` leaves out the prefix.
EProjectTextTooLong::EProjectTextTooLong(std::string field, std::size_t length, const std::string& file)
    : EProjectSaveError((file.empty() ? "" : file + ": ") + field + ": a text of " + std::to_string(length) +
                        " characters; a project file holds at most " + std::to_string(MaxProjectTextLength)),
      FField(std::move(field)), FLength(length) {}

namespace {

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
        // Indexes count from 0, so the third member's position is reported as
        // FKioComponentList[2].FPosition.
        const std::string member = "FKioComponentList[" + std::to_string(k) + "].";
        CheckTextLength(c.FComponent, member + "FComponent");
        CheckTextLength(c.FPosition, member + "FPosition");
    }
}

} // namespace

std::string ProjectToJsonText(const TKioProject& project) {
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
        id += 2;
    }
    out.Raw("],");
    out.Key("FProject");
    out.String(record.FProject);
    out.EndRecord();
    return out.Take();
}

std::string ComponentToJsonText(const TKioComponent& component) {
    const TJSONKioComponent record(component);
    TJsonText out;
    // Id 2 is what the first member of a project gets, so the text equals that member's element in
    // a project's list.
    WriteComponent(out, record, 2);
    return out.Take();
}
