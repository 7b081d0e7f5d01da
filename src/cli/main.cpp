// kio-cli: head-less calculation, printing and file conversion on the libraries of the desktop program.

#include <iostream>
#include <string>
#include <vector>

#include "ClassStandardFnc.h"
#include "CliCommon.h"
#include "CliHelp.h"
#include "KioTables.h"

namespace {

void PrintUsage(std::ostream& out) { out << kio::cli::HelpText(kio::cli::CliHelp()); }

// Messages name files and quote input: keep them to one printable line of valid UTF-8, without the
// C0 and C1 controls that a terminal would act on.
std::string OneLine(const std::string& message) {
    std::u16string text = kio::Utf8ToUtf16(message);
    for (char16_t& c : text)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            c = u' ';
    return kio::Utf16ToUtf8(text);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (command == "--help" || command == "-h" || command == "help") {
            PrintUsage(std::cout);
            return 0;
        }
        if (command == "--version") {
            std::cout << "kio-cli " << kio::Version << " (" << kio::ReleaseDate << ")\n";
            return 0;
        }
        if (command == "calc")
            return CmdCalc(rest);
        if (command == "decode")
            return CmdDecode(rest);
        if (command == "encode")
            return CmdEncode(rest);
        if (command == "qp")
            return CmdQp(rest);
        if (command == "print")
            return CmdPrint(rest);
        throw EUsageError("unknown command " + command + " (see kio-cli --help)");
    } catch (const EUsageError& e) {
        std::cerr << "kio-cli: " << OneLine(e.what()) << "\n";
        return 2;
    } catch (const EKioTableError& e) {
        std::cerr << "kio-cli: " << OneLine(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kio-cli: " << OneLine(e.what()) << "\n";
        return 2;
    }
}
