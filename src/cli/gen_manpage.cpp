// Writes the manual page kio-cli(1) from the usage table that `kio-cli --help` prints.
//   gen_manpage OUT.1

#include <fstream>
#include <iostream>
#include <string>

#include "ClassStandardFnc.h"
#include "CliHelp.h"

namespace {

// "d.m.yyyy" (the program's release date) as the ISO date of the page header.
std::string IsoDate(const std::string& date) {
    const std::size_t a = date.find('.');
    const std::size_t b = date.find('.', a + 1);
    if (a == std::string::npos || b == std::string::npos)
        return date;
    const auto two = [](std::string part) { return part.size() < 2 ? "0" + part : part; };
    return date.substr(b + 1) + "-" + two(date.substr(a + 1, b - a - 1)) + "-" + two(date.substr(0, a));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_manpage OUT.1\n";
        return 2;
    }
    const std::string page = kio::cli::ManPage(kio::cli::CliHelp(), kio::Version, IsoDate(kio::ReleaseDate));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << page;
    out.close();
    if (!out) {
        std::cerr << "gen_manpage: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
