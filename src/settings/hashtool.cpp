// kio-admin-hash: prints the settings line of an administrator password for the installation
// settings file (section [Administrator]). The password is read from the terminal without echo, or
// as one line from standard input.
//   kio-admin-hash [--iterations N]

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "PasswordHash.h"

namespace {

std::string ReadPassword() {
    std::string line;
    if (isatty(STDIN_FILENO)) {
        std::cerr << "Administrator password: " << std::flush;
        termios old{};
        tcgetattr(STDIN_FILENO, &old);
        termios silent = old;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        std::getline(std::cin, line);
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::cerr << "\n";
    } else {
        std::getline(std::cin, line);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

int main(int argc, char** argv) {
    int iterations = kio::settings::DefaultPasswordIterations;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--iterations" && i + 1 < argc) {
            try {
                iterations = std::stoi(argv[++i]);
            } catch (...) {
                iterations = 0;
            }
            if (iterations < kio::settings::MinPasswordIterations ||
                iterations > kio::settings::MaxPasswordIterations) {
                std::cerr << "kio-admin-hash: --iterations must be from "
                          << kio::settings::MinPasswordIterations << " to "
                          << kio::settings::MaxPasswordIterations << "\n";
                return 2;
            }
        } else {
            std::cerr << "usage: kio-admin-hash [--iterations N]  (password from the terminal or stdin)\n";
            return 2;
        }
    }
    const std::string password = ReadPassword();
    if (password.empty()) {
        std::cerr << "kio-admin-hash: empty password\n";
        return 2;
    }
    const QString line = kio::settings::MakePasswordHash(QString::fromStdString(password), iterations);
    std::cout << "PasswordHash=" << line.toStdString() << "\n";
    return 0;
}
