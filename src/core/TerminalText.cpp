#include "TerminalText.h"

#include "ClassStandardFnc.h"

namespace kio {

std::string TerminalSafeText(std::string_view utf8) {
    std::u16string text = Utf8ToUtf16(utf8);
    for (char16_t& c : text)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            c = u'\uFFFD';
    return Utf16ToUtf8(text);
}

} // namespace kio
