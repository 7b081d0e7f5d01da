// The member list of a project text cut out by a scan that knows only strings and brackets. What the scan
// cannot place is left to the reader of the whole text: the cut is an optimisation, never a judgement.

#include <cstddef>
#include <string>
#include <vector>

#include "ProjectJsonRead.h"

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
                              keys[0] == "fields" && keys[1] == "FKioComponentList";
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
