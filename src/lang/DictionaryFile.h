#pragma once

// Reader of the dictionary data files (dictionary_de.txt, dictionary_en.txt).
//
// The files are UTF-8; a leading byte-order mark and CR LF line ends are accepted.
//
//   # comment                        lines starting with '#', and blank lines, are skipped
//   Key = "piece" "piece"            one entry; its pieces are joined without separator
//       "piece"                      a line starting with blanks continues the entry above it
//   "key with blanks" = "text"       a key other than [A-Za-z0-9_.-]+ is written quoted
//
// Inside quotes \r is a carriage return, \n a line feed, \" a quote and \\ a backslash; any other
// escape is an error. Every other character stands for itself; control characters (tab
// included) must not appear raw. Every key appears once and every text is non-empty.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kio::lang {

struct TDictionaryFileEntry {
    std::string Key;
    std::string Text;
    int Line = 0; // 1-based line of the key
};

// A data file that breaks the format; Line() is the 1-based line at fault.
class EDictionaryFileError : public std::runtime_error {
public:
    EDictionaryFileError(int line, const std::string& message) : std::runtime_error(message), FLine(line) {}
    int Line() const { return FLine; }

private:
    int FLine;
};

// The entries in file order. Throws EDictionaryFileError.
std::vector<TDictionaryFileEntry> ParseDictionaryFile(std::string_view content);

} // namespace kio::lang
