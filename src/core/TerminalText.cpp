/*
 * Cleans text for a terminal by way of UTF-16, and reads a password line with the echo switched
 * off just for the read.
 */
#include "TerminalText.h"

#include <istream>
#include <ostream>

#include <termios.h>
#include <unistd.h>

#include "ClassStandardFnc.h"

namespace kio {

std::string TerminalSafeText(std::string_view utf8) {
    std::u16string text = Utf8ToUtf16(utf8);
    // Line feed and tab are replaced too. Surrogates lie far above 0x9F, so characters stored as
    // pairs pass unchanged.
    for (char16_t& c : text)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            c = u'\uFFFD';
    return Utf16ToUtf8(text);
}

std::string ReadPasswordLine(std::istream& in, int fd, std::ostream& promptOut, std::string_view prompt) {
    std::string line;
    if (isatty(fd)) {
        promptOut << prompt << std::flush;
        termios old{};
        const bool silenced = tcgetattr(fd, &old) == 0;
        if (silenced) {
            termios silent = old;
            silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(fd, TCSANOW, &silent);
        }
        std::getline(in, line);
        if (silenced)
            tcsetattr(fd, TCSANOW, &old);
        // The Enter typed was not echoed either.
        promptOut << "\n";
    } else {
        std::getline(in, line);
    }
    // getline removes the line feed alone, so "abc\r\n" arrives as "abc\r"; back() needs a
    // non-empty line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace kio
