/*
 * Keeps the command-line usage as constant tables and renders them in two ways. HelpText builds
 * plain text through AppendItem and AppendWrapped; ManPage builds roff markup, with RoffTerm for
 * the fonts of a term and RoffText for escaping, which in turn reads characters beyond ASCII
 * through NextCodePoint. Both renderers work from the THelp passed in and return a new string, so
 * they share no changing state and can run in any order. The description, the summary and the
 * see-also references appear in the manual page alone.
 */
#include "CliHelp.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace kio::cli {

namespace {

// Adjacent literals join into one paragraph and a comma ends it. The count in the type must match:
// one entry too many fails to compile, one too few, as after a lost comma, leaves an empty
// paragraph at the end.
constexpr std::array<std::string_view, 4> Description = {
    "kio-cli calculates, prints and converts design cases and projects of KIO, the design calculator for "
    "precast concrete parapet anchors, without a window. It runs on the libraries of the desktop program "
    "kio: every number it writes is the number the desktop program shows.",
    "A project file (ending \".kio\") is read exactly as the desktop program opens it; any other input of "
    "calc is a design case in plain JSON. Texts come from the German dictionary unless --lang en is given; "
    "numbers are written in the form of the environment's locale, or of the locale named by --locale "
    "(de_DE, en_GB, ...).",
    "--admin asks for the administrator password (from the terminal without echo, or as one line of "
    "standard input) and checks it against the installation settings, as the settings dialog of the "
    "desktop program does. Without it, a project that needs the unlocked settings is refused.",
    "-o - writes to standard output. An existing output file is replaced only once the new one is "
    "complete; nothing is written over a file that -o does not name. In a folder that everybody may "
    "write to and that is sticky (as /tmp), a symbolic link is followed only when it belongs to the "
    "user or to the folder's owner.",
};

constexpr std::array<THelpItem, 9> Commands = {{
    {"calc INPUT [--member POS] [--json] [--tables] [--lang de|en] [--locale NAME] [--admin]",
     "Calculates a design case (plain JSON) or a project (.kio) and prints the results."},
    {"print PROJECT.kio (--full POS | --short POS | --full-all | --short-all | --parts-list | "
     "--tender-text)\n"
     "-o OUT.pdf [--lang de|en] [--locale NAME] [--admin] [--derivations]",
     "Writes one print-out as PDF; --full-all and --short-all: the print-outs of every member with a "
     "selected result in one PDF, one outline entry per member. --parts-list and --tender-text also "
     "as OUT.xlsx or OUT.csv (the printed rows for a spreadsheet). A full print-out derives the decisive "
     "proof of each group; --derivations (with --full or --full-all) derives every proof."},
    {"print PROJECT.kio --results -o OUT.pdf|OUT.xlsx|OUT.csv [--lang de|en] [--locale NAME]",
     "Writes the results table of a project: one row per member with position, name, quantity, the "
     "picked anchor, its maximum utilisation in percent, decisive proof and verdict; members without a "
     "pick with the anchor left empty."},
    {"decode PROJECT.kio [-o OUT.json]", "Writes the unscrambled JSON text of a project file."},
    {"export PROJECT.kio -o SCHEDULE.xlsx|SCHEDULE.csv [--lang de|en] [--locale NAME] [--admin]",
     "Writes the member schedule of a project: one row per member, the columns FPosition, FComponent, "
     "FQuantity and one per input under its name in the project file. The workbook's second sheet "
     "explains each column."},
    {"import SCHEDULE.xlsx|SCHEDULE.csv -o PROJECT.kio [--into EXISTING.kio] [--lang de|en] "
     "[--locale NAME] [--admin]",
     "Reads a member schedule into a new project, or into a copy of EXISTING.kio (members with the "
     "same position are updated, the others added), and calculates the members read. Every cell is "
     "checked first; with any problem nothing is written, each problem is listed on standard error "
     "(\"row 17, Fq_p, '-0,96': ...\") and the exit code is 2."},
    {"encode IN.json -o PROJECT.kio [--admin]",
     "Reads a JSON project text with the project reader's rules and writes it as a project file."},
    {"qp --zone N --region N --height N",
     "Prints the peak velocity pressure of the simplified table (kN/m²) for the ordinals given."},
    {"--help, --version", "Prints the usage, or the program version and release date."},
}};

constexpr std::array<THelpItem, 3> ExitCodes = {{
    {"0", "success"},
    {"1", "no result found"},
    {"2", "bad usage, unreadable input, or output that cannot be written (also standard output)"},
}};

constexpr std::array<THelpItem, 2> Environment = {{
    {"LC_ALL, LC_NUMERIC, LANG", "The form of numbers in the output, unless --locale is given."},
    {"KIO_THREADS", "The number of members of a project calculated at once (1 to 256); one per processor "
                    "core unless given. The output is the same for any number."},
}};

constexpr std::array<THelpItem, 2> Files = {{
    {"/etc/xdg/KIO/kio.conf",
     "Installation settings: addresses of the update server and the web pages, and the hash of the "
     "administrator password (see kio-admin-hash(1))."},
    {"~/.config/KIO/kio.conf",
     "One user's settings: each address given overrides the installation setting (never the "
     "administrator password)."},
}};

constexpr std::array<std::string_view, 2> SeeAlso = {"kio(1)", "kio-admin-hash(1)"};

// Values go in by position, in the field order of THelp. Four of the tables have the same item
// type, so two of them swapped would still compile. The spans only point at the arrays above,
// which live as long as the program.
constexpr THelp Help = {
    "kio-cli",   "calculate, print and convert parapet anchor designs of KIO",
    Description, Commands,
    ExitCodes,   Environment,
    Files,       SeeAlso,
};

// Plain-text layout of --help: terms indented by 2, continuation lines of a term by 8, texts by 6.
constexpr std::size_t TextWidth = 100;

// Words are gathered in line, which starts with the indent, and the line is flushed when the next
// word would not fit. Lengths are counted in bytes, so ² counts as two. Empty text would still
// give a line holding just the indent; AppendItem therefore calls this only with text.
void AppendWrapped(std::string& out, std::string_view text, std::string_view indent) {
    std::string line(indent);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        // With 90 bytes in the line, a word of 9 just fits (90 + 1 + 9 = 100) and one of 10 starts
        // a new line. The first test keeps a word longer than the width from leaving an empty line
        // before it; such a word is not split.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > TextWidth) {
            out += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size())
            line += ' ';
        line += word;
        pos = end + 1;
    }
    out += line + "\n";
}

void AppendItem(std::string& out, const THelpItem& item) {
    std::string_view term = item.term;
    std::string_view indent = "  ";
    while (!term.empty()) {
        const std::size_t nl = term.find('\n');
        out += indent;
        out += term.substr(0, nl);
        out += "\n";
        // Without a further line break the rest becomes empty, which ends the loop. On npos, nl +
        // 1 would wrap round to 0 and the same term would repeat for ever.
        term = nl == std::string_view::npos ? std::string_view() : term.substr(nl + 1);
        indent = "        ";
    }
    if (!item.text.empty())
        AppendWrapped(out, item.text, "      ");
}

// The dot, slash and tilde keep a path such as ~/.config/KIO/kio.conf one word; the bar is left
// out, so OUT.xlsx|OUT.csv is two.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '/' || c == '~';
}

enum class TWordFont { Synopsis, Bold, Italic };

// A term set in roff fonts: in a synopsis the command and the options bold and the place-holders
// (words beginning with a capital) italic; the words of a variable list bold, of a file list italic.
// Spaces inside brackets do not break, so "[--lang de|en]" stays on one line.
std::string RoffTerm(std::string_view term, TWordFont font) {
    std::string out;
    int depth = 0;
    bool first = true;
    std::size_t i = 0;
    while (i < term.size()) {
        const char c = term[i];
        if (IsWordChar(c)) {
            std::size_t end = i;
            while (end < term.size() && IsWordChar(term[end]))
                ++end;
            const std::string_view word = term.substr(i, end - i);
            const char* style = "";
            // In the synopsis "qp --zone N", qp is bold as the first word, --zone by its dash, and
            // N falls through to italic by its capital. The de in "--lang de|en" meets none of
            // these and stays in the normal font.
            if (font == TWordFont::Bold || (font == TWordFont::Synopsis && (first || word[0] == '-')))
                style = "\\fB";
            else if (font == TWordFont::Italic || (word[0] >= 'A' && word[0] <= 'Z'))
                style = "\\fI";
            out += style;
            out += RoffText(word);
            if (*style)
                out += "\\fR";
            first = false;
            i = end;
            continue;
        }
        // Only square brackets count; a round group such as the choices of print may still break
        // at its spaces.
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        // A line break in the term is meant for the plain text and becomes a space here, which
        // also keeps the whole term on the one line that .TP takes as its tag.
        if (c == ' ' || c == '\n')
            out += depth > 0 ? "\\ " : " ";
        else
            out += RoffText(std::string_view(&c, 1));
        ++i;
    }
    return out;
}

// Decodes one UTF-8 sequence at `i`; an invalid one yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // C0 and C1 could only begin overlong forms, F5 and above would exceed U+10FFFF, and 80 to BF
    // are continuation bytes, so none of them is accepted as a lead byte. The mask keeps the
    // payload bits.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07u;
    } else {
        ++i;
        return U'\uFFFD';
    }
    // The last byte needed is at i + extra and must lie inside the text, or the loop below would
    // read past its end.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0u) != 0x80u) {
            ++i;
            return U'\uFFFD';
        }
        // Each following byte adds six bits: C2 B2 (²) starts with 2, then 2 * 64 + 50 = 178,
        // which is U+00B2.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // The smallest value that needs this many bytes; anything lower is an overlong form.
    // Surrogates and values above U+10FFFF are refused as well.
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return U'\uFFFD';
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

const THelp& CliHelp() { return Help; }

std::string HelpText(const THelp& help) {
    std::string out = "Usage: ";
    out += help.program;
    out += " COMMAND ...\n";
    out += "\n";
    for (const THelpItem& item : help.commands)
        AppendItem(out, item);
    out += "\nExit codes:";
    for (std::size_t i = 0; i < help.exitCodes.size(); ++i) {
        out += i == 0 ? " " : ", ";
        out += help.exitCodes[i].term;
        out += " ";
        out += help.exitCodes[i].text;
    }
    out += ".\n";
    out += "\nEnvironment:\n";
    for (const THelpItem& item : help.environment)
        AppendItem(out, item);
    out += "\nFiles:\n";
    for (const THelpItem& item : help.files)
        AppendItem(out, item);
    return out;
}

std::string RoffText(std::string_view text) {
    std::string out;
    // wordStart is true where an option could begin; inOption holds from a leading dash to the end
    // of that word. So every dash of --full-all is escaped, while the one in kio-cli stays a plain
    // hyphen.
    bool wordStart = true;
    bool inOption = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            char buffer[16];
            // NextCodePoint moves i on itself, by at least one byte, hence the continue below. The
            // longest escape, with six hex digits, takes 10 characters and the terminator, so it
            // fits the buffer.
            std::snprintf(buffer, sizeof buffer, "\\[u%04X]", static_cast<unsigned>(NextCodePoint(text, i)));
            out += buffer;
            wordStart = false;
            continue;
        }
        if (c == '-' && wordStart)
            inOption = true;
        // A line break turns into a space, so the result is a single line and only its first
        // character could be taken for the start of a request; the test for that looks just at an
        // empty out.
        if (u < 0x20 || u == 0x7F) {
            out += ' ';
        } else if (c == '\\') {
            out += "\\e";
        } else if (c == '-' && inOption) {
            out += "\\-";
        } else if ((c == '.' || c == '\'') && out.empty()) {
            // A line that begins with one of these is a request, not text.
            out += "\\&";
            out += c;
        } else {
            out += c;
        }
        wordStart = c == ' ' || c == '(' || c == '[' || c == '|' || c == ',' || u < 0x20;
        if (wordStart)
            inOption = false;
        ++i;
    }
    return out;
}

std::string ManPage(const THelp& help, std::string_view version, std::string_view date) {
    const std::string program = RoffText(help.program);
    std::string upper = std::string(help.program);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');

    std::string out;
    out +=
        ".\\\" Written at build time from the usage table of kio-cli (CliHelp.cpp); edit that, not this.\n";
    out += ".TH " + RoffText(upper) + " 1 " + RoffText(date) + " \"KIO " + RoffText(version) +
           "\" \"User Commands\"\n";
    // Options and file names must not be hyphenated: a reader copies them as they stand.
    out += ".nh\n";
    out += ".SH NAME\n" + program + " \\- " + RoffText(help.summary) + "\n";
    out += ".SH SYNOPSIS\n";
    for (std::size_t i = 0; i < help.commands.size(); ++i) {
        if (i > 0)
            out += ".br\n";
        out += "\\fB" + program + "\\fR " + RoffTerm(help.commands[i].term, TWordFont::Synopsis) + "\n";
    }
    out += ".SH DESCRIPTION\n";
    for (std::size_t i = 0; i < help.description.size(); ++i) {
        if (i > 0)
            out += ".PP\n";
        out += RoffText(help.description[i]) + "\n";
    }
    // Each item is a .TP paragraph: the line after the macro is the tag, the next one the indented
    // body. That works because RoffTerm and RoffText return no line breaks. The heading is written
    // unescaped, so one with a space brings its own quotes.
    const auto list = [&out](std::string_view heading, std::span<const THelpItem> items, TWordFont font) {
        out += ".SH ";
        out += heading;
        out += "\n";
        for (const THelpItem& item : items)
            out += ".TP\n" + RoffTerm(item.term, font) + "\n" + RoffText(item.text) + "\n";
    };
    list("COMMANDS", help.commands, TWordFont::Synopsis);
    list("\"EXIT STATUS\"", help.exitCodes, TWordFont::Bold);
    list("ENVIRONMENT", help.environment, TWordFont::Bold);
    list("FILES", help.files, TWordFont::Italic);
    out += ".SH \"SEE ALSO\"\n";
    for (std::size_t i = 0; i < help.seeAlso.size(); ++i) {
        const std::string_view ref = help.seeAlso[i];
        // "kio(1)" becomes a bold kio followed by (1) in the normal font; without a bracket the
        // whole reference is bold.
        const std::size_t paren = ref.find('(');
        out += "\\fB" + RoffText(ref.substr(0, paren)) + "\\fR" +
               (paren == std::string_view::npos ? std::string() : RoffText(ref.substr(paren)));
        out += i + 1 < help.seeAlso.size() ? ",\n" : "\n";
    }
    return out;
}

} // namespace kio::cli
