// Texts from files on their way to a terminal: control characters and broken UTF-8 replaced; a
// password typed at a terminal without echo.

#include "TerminalText.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Whole strings are compared, so the number of replacement characters counts too. The two-byte C1
// control C2 9B becomes one U+FFFD, while the overlong pair C0 9B becomes two, one per refused
// byte. C2 A0, just above the C1 range, passes unchanged.
TEST(TerminalSafeText, ReplacesControlCharacters) {
    const std::string R = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        const char* name;
        // Strings rather than char pointers, because the NUL case has to carry its length of 4; a
        // pointer would end the text at the NUL.
        std::string in, out;
    } cases[] = {
        {"plain text", "Pos 1 – Brüstung Nord", "Pos 1 – Brüstung Nord"},
        {"empty", "", ""},
        {"clear screen", "\x1b[2J\x1b[H", R + "[2J" + R + "[H"},
        {"window title", "\x1b]0;owned\x07", R + "]0;owned" + R},
        {"line breaks and tab", "a\r\nb\tc", "a" + R + R + "b" + R + "c"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a" + R + "b" + R},
        {"C1 control sequence introducer",
         "x\xC2\x9B"
         "31m",
         "x" + R + "31m"},
        {"C1 range ends", "\xC2\x80\xC2\x9F\xC2\xA0", R + R + "\xC2\xA0"},
        {"invalid UTF-8", "a\xFF\xC3", "a" + R + R},
        {"overlong ESC", "\xC0\x9B", R + R},
        {"characters beyond the BMP", "\xF0\x9F\x94\xA9", "\xF0\x9F\x94\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kio::TerminalSafeText(c.in), c.out) << c.name;
}

namespace {

// Input behind a terminal: each read notes whether the terminal echoed at that moment.
class TEchoWatch : public std::streambuf {
public:
    TEchoWatch(int fd, std::string text) : FFd(fd), FText(std::move(text)) {}
    bool EchoedWhileRead = false;

protected:
    // The first call samples the echo flag and then hands over the whole text, so the flag shows
    // the terminal's state when reading starts. Later calls, and a first call with an empty text,
    // give end of file.
    int_type underflow() override {
        if (gptr() == egptr()) {
            if (FGiven)
                return traits_type::eof();
            FGiven = true;
            termios now{};
            // On a pipe this call fails and leaves the zeroed struct, which reads as no echo; the
            // test looks at the flag for terminals only.
            tcgetattr(FFd, &now);
            EchoedWhileRead = (now.c_lflag & ECHO) != 0;
            setg(FText.data(), FText.data(), FText.data() + FText.size());
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    int FFd;
    std::string FText;
    bool FGiven = false;
};

bool Echoes(int fd) {
    termios now{};
    tcgetattr(fd, &now);
    return (now.c_lflag & ECHO) != 0;
}

} // namespace

TEST(ReadPasswordLine, TerminalHidesTheTypingAndPipeReadsPlainly) {
    const struct {
        const char* name;
        bool terminal;
        std::string typed, line;
    } cases[] = {
        {"terminal", true, "geheim 1\nnext", "geheim 1"},
        {"terminal, Enter as CR LF", true, "geheim\r\n", "geheim"},
        {"terminal, nothing typed", true, "\n", ""},
        {"pipe", false, "geheim\nnext", "geheim"},
        {"pipe, CR LF", false, "geheim\r\n", "geheim"},
        {"pipe, last line without end", false, "geheim", "geheim"},
        {"pipe, empty", false, "", ""},
    };
    for (const auto& c : cases) {
        int fd = -1, other = -1;
        if (c.terminal) {
            ASSERT_EQ(openpty(&other, &fd, nullptr, nullptr, nullptr), 0) << c.name;
            // The new pseudo-terminal must echo to begin with, or the later checks for hiding and
            // restoring would prove nothing.
            ASSERT_TRUE(Echoes(fd)) << c.name;
        } else {
            // Nothing is written to the pipe: the text comes from the stream buffer, and the read
            // end only serves as a descriptor that is not a terminal.
            int ends[2];
            ASSERT_EQ(pipe(ends), 0) << c.name;
            fd = ends[0];
            other = ends[1];
        }
        TEchoWatch input(fd, c.typed);
        std::istream in(&input);
        std::ostringstream prompt;
        EXPECT_EQ(kio::ReadPasswordLine(in, fd, prompt, "Passwort: "), c.line) << c.name;
        if (c.terminal) {
            EXPECT_FALSE(input.EchoedWhileRead) << c.name;
            EXPECT_TRUE(Echoes(fd)) << c.name << ": echo not restored";
            // The Enter typed without echo leaves the cursor behind the prompt, so a line break is
            // expected after it.
            EXPECT_EQ(prompt.str(), "Passwort: \n") << c.name;
        } else {
            EXPECT_EQ(prompt.str(), "") << c.name;
        }
        close(fd);
        close(other);
    }
}
