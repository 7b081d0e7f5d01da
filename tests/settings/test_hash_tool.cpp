/*
 * Runs the password hash tool as a child process through the shell and checks what it prints. A
 * valid password must give a settings line that VerifyPassword accepts; bad input must print
 * nothing.
 */
#include "PasswordHash.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs the tool with `input` on standard input and returns its standard output.
std::string RunTool(const std::string& arguments, const std::string& input) {
    // The input stands between single quotes, so it must not contain one itself. Error messages
    // are discarded, so a refusal shows as empty output.
    const std::string cmd =
        "printf '%s' '" + input + "' | '" KIO_ADMIN_HASH_TOOL "' " + arguments + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, pipe))
            out += buf;
        ::pclose(pipe);
    }
    return out;
}

} // namespace

TEST(HashTool, PrintsASettingsLineThatChecksThePassword) {
    const std::string out = RunTool("--iterations 100", "Ein Passwort\n");
    ASSERT_EQ(out.rfind("PasswordHash=pbkdf2-sha256$100$", 0), 0u) << out;
    // Skips the 13 characters of PasswordHash= and drops the line break.
    const QString line = QString::fromStdString(out.substr(13)).trimmed();
    EXPECT_TRUE(kio::settings::VerifyPassword(line, QStringLiteral("Ein Passwort")));
    EXPECT_FALSE(kio::settings::VerifyPassword(line, QStringLiteral("Ein Passwort\n")));
}

TEST(HashTool, RefusesAnEmptyPasswordAndBadIterations) {
    EXPECT_EQ(RunTool("", "\n"), "");
    EXPECT_EQ(RunTool("--iterations 0", "x\n"), "");
    EXPECT_EQ(RunTool("--iterations many", "x\n"), "");
}
