#pragma once

// Options shared by the commands: dictionary, number locale, administrator mode, project input and
// output files.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QLocale>

#include "OutputFile.h"
#include "ProjectFile.h"

bool EndsWith(const std::string& text, const std::string& suffix);

// "de" (also when empty) or "en": the dictionary of the translation service. Throws EUsageError otherwise.
void SelectDictionary(const std::string& lang);
// The locale named (de_DE, en_GB, ...), or the environment's (LC_ALL, LC_NUMERIC, LANG) when empty; an
// environment without a locale of its own (C, POSIX) gets the usual form of the language (de_DE, en_GB).
// Throws EUsageError for a name Qt does not know.
QLocale SelectNumberLocale(const std::string& name, const std::string& lang);
// Administrator mode: reads the password (from the terminal without echo, or one line of standard
// input) and checks it against the installation settings. Throws EUsageError when it is not accepted.
void RequireAdministrator();
// Reads a project file as the desktop program opens it, including the restored picks; without `admin`
// a project that needs the unlocked settings is refused with the dictionary's text. Throws EUsageError
// naming the file and the reason.
std::unique_ptr<TKioProject> OpenProjectFile(const std::string& path, bool admin,
                                             const TProjectReadOptions& options = {});
// The same for an unscrambled JSON text file.
std::unique_ptr<TKioProject> OpenProjectJson(const std::string& path, bool admin);
// Writes the bytes to the target named by -o: "-" is standard output, a character device or a FIFO is
// written directly, a file (also through a link) is replaced only once complete; a folder or a
// read-only file is refused. Throws EUsageError.
void WriteOutputFile(const std::string& path, std::string_view bytes);
// The same for content produced in pieces (OutputFile.h), so that a long document is never held whole.
void WriteOutputFileStreamed(const std::string& path,
                             const std::function<void(const kio::TOutputSink&)>& produce);
