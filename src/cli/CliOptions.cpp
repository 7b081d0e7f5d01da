/*
 * Turns options that commands share into effects: the text language, the number format, the
 * administrator check, and the opening and writing of files. Errors of the project reader and of
 * the output writer are rethrown as EUsageError, the type the argument checks use too. Messages
 * are looked up in the dictionary in force at that moment, so SelectDictionary has to run before
 * the calls whose texts should follow --lang.
 */
#include "CliOptions.h"

#include <iostream>

#include <unistd.h>

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassKioProject.h"
#include "ClassLanguage.h"
#include "CliCommon.h"
#include "InstallationSettings.h"
#include "OutputFile.h"
#include "ProjectFile.h"
#include "TerminalText.h"

namespace {

// Shared last step of both open functions. It takes the project over and hands the same one back;
// when it throws, the project is destroyed. Notes go to standard error, leaving standard output to
// the result.
std::unique_ptr<TKioProject> Checked(std::unique_ptr<TKioProject> project, const std::string& path,
                                     bool admin) {
    if (!admin && ProjectNeedsUnlockedSettings(*project))
        throw EUsageError(path + ": " + kio::Language().PrintL("ErrorLoadAdminProjectData"));
    // What the reader changed to load the file is said, and the command goes on.
    for (const TProjectReadNote& note : project->GetReadNotes())
        std::cerr << kio::TerminalSafeText(path + ": " + kio::Language().PrintL(note.Key, note.Args)) << "\n";
    return project;
}

} // namespace

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length test must come first: with a shorter text the unsigned subtraction would wrap
    // round. For "a.kio" and ".kio" the comparison starts at 5 - 4 = 1.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void SelectDictionary(const std::string& lang) {
    if (lang.empty() || lang == "de")
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    else if (lang == "en")
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    else
        throw EUsageError("--lang must be de or en, not " + lang);
}

QLocale SelectNumberLocale(const std::string& name, const std::string& lang) {
    if (name.empty()) {
        // An environment without a locale of its own (C, POSIX) gets the usual form of the language.
        const QLocale system = QLocale::system();
        if (system.language() != QLocale::C)
            return system;
        return QLocale(lang == "en" ? QStringLiteral("en_GB") : QStringLiteral("de_DE"));
    }
    const QLocale locale(QString::fromStdString(name));
    // QLocale falls back to C for a name it does not know, so C is accepted only when asked for by
    // name.
    if (locale.language() == QLocale::C && name != "C" && name != "POSIX")
        throw EUsageError("unknown locale " + name);
    return locale;
}

// Returns only if the password is accepted. Passing admin as true makes Checked skip its refusal,
// so a command calls this before it opens a project that way.
void RequireAdministrator() {
    const std::string prompt = kio::Language().PrintL("LblPassword") + " ";
    const std::string password = kio::ReadPasswordLine(std::cin, STDIN_FILENO, std::cerr, prompt);
    if (!TInstallationSettings::Instance().CheckAdminPassword(QString::fromStdString(password)))
        throw EUsageError("administrator password not accepted");
}

std::unique_ptr<TKioProject> OpenProjectFile(const std::string& path, bool admin,
                                             const TProjectReadOptions& options) {
    try {
        return Checked(ReadProjectFile(path, options), path, admin);
    } catch (const EProjectFileError& e) {
        throw EUsageError(e.what());
    }
}

std::unique_ptr<TKioProject> OpenProjectJson(const std::string& path, bool admin) {
    try {
        return Checked(ProjectFromJsonText(DecodeJsonTextFile(ReadTextFile(path))), path, admin);
    } catch (const EProjectFileError& e) {
        throw EUsageError(path + ": " + e.what());
    }
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    // The bytes go to the sink in one call, so both ways of writing share the error handling
    // below.
    WriteOutputFileStreamed(path, [&](const kio::TOutputSink& sink) { sink(bytes); });
}

void WriteOutputFileStreamed(const std::string& path,
                             const std::function<void(const kio::TOutputSink&)>& produce) {
    try {
        kio::WriteOutputFileStreamed(path, produce, {.DashIsStandardOutput = true});
    } catch (const kio::EOutputFileError& e) {
        // Nobody is there to confirm replacing a read-only file.
        if (e.Reason() == kio::EOutputFileError::TReason::ReadOnly)
            throw EUsageError(path + ": " + kio::Language().PrintL("ErrorOutputFileReadOnly"));
        throw EUsageError(e.what());
    }
}
