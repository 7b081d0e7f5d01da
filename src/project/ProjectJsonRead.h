#pragma once

// Reading of the design-case fields, shared by the project reader and the design-case files.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "JSONKio.h"
#include "JSONKioComponent.h"

enum class TJSONKioDialect {
    ProjectFile,   // strict: every value of its own kind
    DesignCaseFile // also null for "not given" in reals, special-anchor values and the selection
};

// Sets the record's fields from the members of `fields`; marks each member read in `present`.
// Throws EProjectFileError naming the JSON path on an unknown member or a value of the wrong kind.
void ReadJSONKioFields(const nlohmann::json& fields, TJSONKio& record, const std::string& path,
                       TJSONKioDialect dialect, TJSONKioFieldMask* present);

// Parses a JSON text with the reader's limits. Throws EProjectFileError.
nlohmann::json ParseJsonText(const std::string& text);

// Parses one value of a file with the reader's limits; `outerDepth` containers enclose it in the file
// (they count against the nesting limit). The JSON paths of its messages start at the value.
nlohmann::json ParseJsonValue(std::string_view text, std::size_t outerDepth);

// One element of the member list, $.fields.FKioComponentList[index], read the strict way (throws
// EProjectFileError naming the JSON path).
std::unique_ptr<TJSONKioComponent> ReadComponentText(std::string_view text, std::size_t index);

// The same element read straight from its text when it has the writer's layout (keys in any order, any
// white space); null for anything else, which ReadComponentText then reads or refuses. A record read
// here equals the strict reader's value for value.
std::unique_ptr<TJSONKioComponent> ReadComponentFast(std::string_view text);

// A project text cut at its member list, so that the members can be parsed on several threads.
struct TMemberListSplit {
    std::string Skeleton;                  // the text with an empty member list
    std::vector<std::string_view> Members; // each member's text, in list order, views into the input
};

// Finds $.fields.FKioComponentList by a scan of strings and brackets alone; nothing when the text does
// not have that one plain list (then the text is read whole, which also names any fault). Elements are
// cut at the list's own commas; an empty element (",,", a trailing comma) gives nothing.
std::optional<TMemberListSplit> SplitMemberList(std::string_view text);
