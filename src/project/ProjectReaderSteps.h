#pragma once

// The steps of the project reader (ProjectReader.cpp) that its tests and the fuzz target drive one by
// one. The program reads projects only through ProjectFromJsonText (ProjectFile.h).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JSONKioComponent.h"

namespace kio::project_reader {

// A project text cut at its member list, so that the members can be parsed on several threads.
struct TMemberListSplit {
    std::string Skeleton;                  // the text with an empty member list
    std::vector<std::string_view> Members; // each member's text, in list order, views into the input
};

// Finds $.fields.FKioComponentList by a scan of strings and brackets alone; nothing when the text does
// not have that one plain list (then the text is read whole, which also names any fault). Elements are
// cut at the list's own commas; an empty element (",,", a trailing comma) gives nothing.
std::optional<TMemberListSplit> SplitMemberList(std::string_view text);

// One element of the member list, $.fields.FKioComponentList[index], read the strict way (throws
// EProjectFileError naming the JSON path).
std::unique_ptr<TJSONKioComponent> ReadMember(std::string_view text, std::size_t index);

// The reader's shortcut for the same element: read straight from its text when it has the writer's
// layout (keys in any order, any white space); null for anything else, which ReadMember then reads or
// refuses. A record read here equals ReadMember's value for value.
std::unique_ptr<TJSONKioComponent> ReadMemberShortcut(std::string_view text);

} // namespace kio::project_reader
