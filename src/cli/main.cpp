// kio-cli: head-less calculation, printing and file conversion on the libraries of the desktop program.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "ClassStandardFnc.h"
#include "CliCommon.h"
#include "CliHelp.h"
#include "KioTables.h"
#include "StandardOutput.h"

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

int Run(const std::vector<std::string>& args) {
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
        if (command == "export")
            return CmdExport(rest);
        if (command == "import")
            return CmdImport(rest);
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

} // namespace

int main(int argc, char** argv) {
    ReserveStandardDescriptors();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    TStandardOutputBuffer output;
    std::streambuf* const previous = std::cout.rdbuf(&output);
    int code = Run(args);
    std::cout.flush();
    std::cout.rdbuf(previous);
    // Whatever went through the C library's stream too; its error number is current only when the
    // flush itself fails.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    int error = output.Error();
    if (error == 0 && !flushed)
        error = errno != 0 ? errno : EIO;
    // A command that failed has said so already; a failed write of its output is reported once.
    if (error != 0 && code != 2) {
        std::cerr << "kio-cli: standard output: cannot be written: " << std::strerror(error) << "\n";
        code = 2;
    }
    return code;
}
