// kio-cli print: one print-out of a project as PDF, the same document the desktop program prints; the
// parts list and the tender texts also as .xlsx or .csv for the office.

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <iostream>
#include <memory>
#include <numeric>
#include <string>

#include "ClassKioProject.h"
#include "CliCommon.h"
#include "CliOptions.h"
#include "KioOfficeExport.h"
#include "KioPrintJobs.h"
#include "KioResultsTable.h"

// Returns 0 once the document is written and 1 when the chosen member has no current selected
// result; bad arguments and print errors leave as EUsageError. All checks of the option
// combination come before the first side effect, so a wrong command line neither opens the project
// nor touches the output.
int CmdPrint(const std::vector<std::string>& args) {
    const TCliArgs a = ParseArgs(args, {"--full", "--short", "-o", "--lang", "--locale"},
                                 {"--full-all", "--short-all", "--parts-list", "--tender-text", "--results",
                                  "--admin", "--derivations"});
    if (a.positional.size() != 1)
        throw EUsageError("print: exactly one project file expected");
    // Each option present adds one, so the sum must be exactly 1: --full with --parts-list gives 2
    // and is refused, and so is a call naming no document, which gives 0. The branches below rely
    // on this when they test the options one after another.
    const int documents = a.Has("--full") + a.Has("--short") + a.Has("--full-all") + a.Has("--short-all") +
                          a.Has("--parts-list") + a.Has("--tender-text") + a.Has("--results");
    if (documents != 1)
        throw EUsageError("print: name one of --full POS, --short POS, --full-all, --short-all, "
                          "--parts-list, --tender-text, --results");
    if (a.Has("--derivations") && !a.Has("--full") && !a.Has("--full-all"))
        throw EUsageError("print: --derivations goes with --full POS or --full-all");
    if (a.Get("-o").empty())
        throw EUsageError("print: -o OUT.pdf is required");
    const std::string path = a.positional.front();
    const std::string out = a.Get("-o");

    // The report layer lays text out with the font system: a GUI application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication takes argc by reference and goes on using argv, so both must outlive the
    // application object; static storage guarantees that.
    static int argc = 1;
    static char name[] = "kio-cli";
    static char* argv[] = {name, nullptr};
    // Stays empty when the process already has an application object, since Qt allows only one.
    // Being declared before the project and the print-outs, it is destroyed after them on return.
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);

    // The dictionary comes before the project is opened, because a refusal by OpenProjectFile is
    // worded with its text. The locale set next is the default for the whole process and reaches
    // QLocale objects constructed without a name from then on.
    SelectDictionary(a.Get("--lang"));
    QLocale::setDefault(SelectNumberLocale(a.Get("--locale"), a.Get("--lang")));
    // Passed on to both the opening and the printing of the project. The password is checked
    // first, so a project that needs the unlocked settings is not opened on the strength of the
    // option alone.
    const bool admin = a.Has("--admin");
    if (admin)
        RequireAdministrator();
    const std::unique_ptr<TKioProject> project = OpenProjectFile(path, admin);

    kio::print::TKioPrintOuts printOuts;
    printOuts.SetProjectFileName(QFileInfo(QString::fromStdString(path)).fileName());
    printOuts.SetAllDerivations(a.Has("--derivations"));
    printOuts.KioFullPrintOutNotAdjustable().SetAllDerivations(a.Has("--derivations"));
    kio::report::TDocumentInfo info;
    // Refers to a report that the print calls return by reference, so it is not deleted here and
    // printOuts must still exist when PdfBytes runs. Branches that write their own output return
    // early; the others set it.
    kio::report::TReport* report = nullptr;
    try {
        if (a.Has("--full") || a.Has("--short")) {
            const std::string position = a.Has("--full") ? a.Get("--full") : a.Get("--short");
            const int index = project->IndexOf(position);
            if (index < 0)
                throw EUsageError(path + ": no construction member at position " + position);
            // A member without a current pick ends the command with a message on standard error
            // and exit code 1, before anything is written to the output.
            if (!project->Component(index).GetKio().IsSelectedKIOResultCurrent()) {
                std::cerr << "kio-cli: " << path << ": the construction member at position " << position
                          << " has no selected result\n";
                return 1;
            }
            report = a.Has("--full") ? &printOuts.FullPrint(*project, index, admin, info)
                                     : &printOuts.ShortPrint(*project, index, admin, info);
        } else if (a.Has("--full-all") || a.Has("--short-all")) {
            // Written as it is made: a project's print-outs run to thousands of pages.
            std::vector<int> all(static_cast<std::size_t>(project->Count()));
            // Selects every member by index: a project of three gives 0, 1, 2.
            std::iota(all.begin(), all.end(), 0);
            // The producer captures the locals by reference, so it has to run before this call
            // returns. What it throws can still reach the handlers below and be reported with the
            // project's path.
            WriteOutputFileStreamed(out, [&](const kio::TOutputSink& sink) {
                printOuts.WriteProjectPdf(sink, *project, all, a.Has("--full-all"), admin, info);
            });
            return 0;
        } else if (a.Has("--results")) {
            // One row per member: the pick, its utilisation, decisive proof and verdict.
            const QString suffix = QString::fromStdString(out).section(u'.', -1).toLower();
            // Filled according to the lower-cased text after the last dot of the output name:
            // "Results.XLSX" gives a spreadsheet and "results.csv" separated text. Other endings,
            // and standard output, get the PDF.
            QByteArray bytes;
            if (out != "-" && suffix == "xlsx")
                bytes = kio::print::XlsxBytes(kio::print::ResultsTable(*project));
            else if (out != "-" && suffix == "csv")
                bytes = kio::print::CsvBytes(kio::print::ResultsTable(*project));
            else
                bytes = kio::print::ResultsPdf(*project, info);
            WriteOutputFile(out, bytes.toStdString());
            return 0;
        } else if (const QString suffix = QString::fromStdString(out).section(u'.', -1).toLower();
                   out != "-" && (suffix == "xlsx" || suffix == "csv")) {
            // Office exports: the printed rows as a spreadsheet or as text with separators.
            const kio::print::TOfficeTable table = a.Has("--parts-list")
                                                       ? kio::print::PartsListTable(printOuts, *project)
                                                       : kio::print::TenderTextTable(printOuts, *project);
            // The enclosing condition admits only xlsx and csv, so whatever is not xlsx here is
            // csv.
            const QByteArray bytes =
                suffix == "xlsx" ? kio::print::XlsxBytes(table) : kio::print::CsvBytes(table);
            WriteOutputFile(out, bytes.toStdString());
            return 0;
        } else if (a.Has("--parts-list")) {
            report = &printOuts.PartsList(*project, admin, info);
        } else {
            // Only --tender-text can arrive here, as exactly one document was named and the other
            // six have been handled.
            report = &printOuts.TenderText(*project, admin, info);
        }
        // The PDF is built completely in memory before the write starts, so a report that fails
        // leaves the target as it was.
        const QByteArray pdf = report->PdfBytes(info);
        WriteOutputFile(out, pdf.toStdString());
    } catch (const EPrintOutError& e) {
        throw EUsageError(path + ": " + e.what());
    } catch (const kio::report::EReportError& e) {
        throw EUsageError(path + ": " + e.what());
    }
    return 0;
}
