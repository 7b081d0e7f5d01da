// The parse step of the project reader and of the design-case files: one pass over the text that
// refuses what no file of ours holds (duplicate keys, deep nesting, oversized texts and lists) with
// the JSON path named, and builds the document from what it has checked.

#include <charconv>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProjectFile.h"
#include "ProjectJsonRead.h"

namespace {

using json = nlohmann::json;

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

// The parser has checked the encoding.
std::size_t Characters(std::string_view utf8) { return ProjectTextLength(utf8); }

// Checks the structure while the parser reads it and hands each checked event on to the builder of
// the document; throws EProjectFileError naming the JSON path.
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
        CheckText(value, FPath);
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
        if (Characters(name) > MaxProjectTextLength)
            Fail(FPath, "a member name longer than " + std::to_string(MaxProjectTextLength) + " characters");
        FPendingKey = name;
        // The file format never writes a key twice; a reader would silently keep only one of them.
        if (!object.keys.insert(name).second)
            Fail(FPath + "." + name, "the key occurs more than once in its object");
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

    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw EProjectFileError(path + ": " + what);
    }

    static void CheckText(const std::string& text, const std::string& path) {
        if (Characters(text) > MaxProjectTextLength)
            Fail(path, "a text longer than " + std::to_string(MaxProjectTextLength) + " characters");
    }

    // The path of the value that begins now: its key in an object, its index in an array.
    void Enter() {
        if (FFrames.empty())
            return;
        TFrame& parent = FFrames.back();
        const std::size_t parentLength = FPath.size();
        if (parent.object) {
            FPath += '.';
            FPath += FPendingKey;
        } else {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, parent.entries).ptr;
            FPath += '[';
            FPath.append(digits, end);
            FPath += ']';
        }
        if (++parent.entries > MaxProjectMembers) {
            const std::string parentPath = FPath.substr(0, parentLength);
            if (parentPath == "$.fields.FKioComponentList")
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
    std::string FPath = "$";
    std::string FPendingKey;
};

} // namespace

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
