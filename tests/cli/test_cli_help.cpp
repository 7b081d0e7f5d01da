// The usage table of kio-cli as plain text (--help) and as a manual page: layout and roff escaping.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "CliHelp.h"

using kio::cli::THelp;
using kio::cli::THelpItem;

namespace {

struct TRoffCase {
    const char* name;
    const char* text;
    const char* roff;
};

void PrintTo(const TRoffCase& c, std::ostream* os) { *os << c.name; }

class RoffText : public ::testing::TestWithParam<TRoffCase> {};

TEST_P(RoffText, Escapes) { EXPECT_EQ(kio::cli::RoffText(GetParam().text), GetParam().roff); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RoffText,
    ::testing::Values(
        // A line that begins with a dot or an apostrophe would be taken for a request and vanish.
        TRoffCase{"leading_dot", ".kio files are projects", "\\&.kio files are projects"},
        TRoffCase{"leading_apostrophe", "'quoted", "\\&'quoted"},
        TRoffCase{"inner_dot", "a .kio file", "a .kio file"},
        // A backslash starts an escape.
        TRoffCase{"backslash", "C:\\KIO", "C:\\eKIO"},
        // Options keep an ASCII minus (copied from the page they still work); hyphenated words do not.
        TRoffCase{"long_option", "--lang de", "\\-\\-lang de"},
        TRoffCase{"short_option_and_dash", "-o -", "\\-o \\-"},
        TRoffCase{"hyphenated_word", "kio-cli", "kio-cli"},
        TRoffCase{"options_in_parentheses", "(--full POS|--short POS)", "(\\-\\-full POS|\\-\\-short POS)"},
        TRoffCase{"option_in_brackets", "[--parts-list]", "[\\-\\-parts\\-list]"},
        // Beyond ASCII as Unicode escapes, whatever the reader's locale; broken UTF-8 as U+FFFD.
        TRoffCase{"superscript_two", "kN/m²", "kN/m\\[u00B2]"}, TRoffCase{"euro_sign", "5 €", "5 \\[u20AC]"},
        TRoffCase{"four_byte_sequence", "\xF0\x9D\x91\xA5", "\\[u1D465]"},
        TRoffCase{"invalid_byte",
                  "a\xFF"
                  "b",
                  "a\\[uFFFD]b"},
        TRoffCase{"truncated_sequence", "end\xC3", "end\\[uFFFD]"},
        TRoffCase{"overlong_form", "\xC0\xAF", "\\[uFFFD]\\[uFFFD]"},
        TRoffCase{"surrogate", "\xED\xA0\x80", "\\[uFFFD]\\[uFFFD]\\[uFFFD]"},
        // A control character would end the line, and the rest could start a request.
        TRoffCase{"newline", "one\n.SH two", "one .SH two"}));

constexpr std::array<std::string_view, 1> Paragraphs = {".starts with a dot"};
constexpr std::array<THelpItem, 2> Commands = {{
    {"run FILE [--fast] [--lang de|en]\n[--admin]", "Runs it."},
    {"wrap", "word word word word word word word word word word word word word word word word word word "
             "word word word word word"},
}};
constexpr std::array<THelpItem, 1> Codes = {{{"0", "success"}}};
constexpr std::array<THelpItem, 1> Vars = {{{"A_VAR, B_VAR", "Variables."}}};
constexpr std::array<THelpItem, 1> Files = {{{"/etc/x.conf", "A file."}}};
constexpr std::array<std::string_view, 1> SeeAlso = {"other(1)"};
constexpr THelp Fixture = {"tool", "does things", Paragraphs, Commands, Codes, Vars, Files, SeeAlso};

TEST(HelpText, LaysOutTermsAndWrapsTexts) {
    const std::string text = kio::cli::HelpText(Fixture);
    EXPECT_EQ(text.rfind("Usage: tool COMMAND ...\n\n  run FILE [--fast] [--lang de|en]\n        [--admin]\n"
                         "      Runs it.\n  wrap\n      word",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\nExit codes: 0 success.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nEnvironment:\n  A_VAR, B_VAR\n      Variables.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nFiles:\n  /etc/x.conf\n      A file.\n"), std::string::npos) << text;
    std::istringstream lines(text);
    int wrapped = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 100u) << line;
        wrapped += line.rfind("      word", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(wrapped, 2);
}

TEST(ManPage, MarksTermsAndKeepsBracketsTogether) {
    const std::string page = kio::cli::ManPage(Fixture, "9.8.7", "2020-01-02");
    for (const char* expected :
         {".TH TOOL 1 2020-01-02 \"KIO 9.8.7\" \"User Commands\"\n", ".SH NAME\ntool \\- does things\n",
          // The command and options bold, place-holders italic; a bracket does not break.
          "\\fBtool\\fR \\fBrun\\fR \\fIFILE\\fR [\\fB\\-\\-fast\\fR] [\\fB\\-\\-lang\\fR\\ de|en] "
          "[\\fB\\-\\-admin\\fR]\n",
          ".SH DESCRIPTION\n\\&.starts with a dot\n", ".TP\n\\fB0\\fR\nsuccess\n",
          ".TP\n\\fBA_VAR\\fR, \\fBB_VAR\\fR\nVariables.\n", ".TP\n\\fI/etc/x.conf\\fR\nA file.\n",
          ".SH \"SEE ALSO\"\n\\fBother\\fR(1)\n"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n---\n" << page;
}

// Every line of the real page that starts with a control character is one of the requests the page
// is meant to have: text of the table never turns into a request.
TEST(ManPage, TableTextNeverBecomesARequest) {
    const std::string page = kio::cli::ManPage(kio::cli::CliHelp(), "1.3.3", "2018-03-05");
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || (line[0] != '.' && line[0] != '\''))
            continue;
        const std::string request = line.substr(0, line.find(' '));
        EXPECT_TRUE(request == ".\\\"" || request == ".TH" || request == ".SH" || request == ".TP" ||
                    request == ".PP" || request == ".br" || request == ".nh")
            << line;
    }
    // Every command of --help is in the page.
    for (const THelpItem& command : kio::cli::CliHelp().commands) {
        const std::string name = kio::cli::RoffText(command.term.substr(0, command.term.find_first_of(" ,")));
        EXPECT_NE(page.find("\n\\fB" + name + "\\fR"), std::string::npos) << name;
    }
}

} // namespace
