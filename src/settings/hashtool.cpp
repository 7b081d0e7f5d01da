// kio-admin-hash: prints the settings line of an administrator password for the installation
// settings file (section [Administrator]). The password is read from the terminal without echo, or
// as one line from standard input.
//   kio-admin-hash [--iterations N]

#include <iostream>
#include <string>

#include <unistd.h>

#include "PasswordHash.h"
#include "TerminalText.h"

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
    const std::string password =
        kio::ReadPasswordLine(std::cin, STDIN_FILENO, std::cerr, "Administrator password: ");
    if (password.empty()) {
        std::cerr << "kio-admin-hash: empty password\n";
        return 2;
    }
    const QString line = kio::settings::MakePasswordHash(QString::fromStdString(password), iterations);
    std::cout << "PasswordHash=" << line.toStdString() << "\n";
    return 0;
}
