// kio-cli print on project files: the four documents in German and English, administrator mode with
// the password on standard input, and the refusals.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PrintTestProjects.h"
#include "ProjectFile.h"
#include "WorkbookCheck.h"

using namespace printtest;

namespace {

struct TRun {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

class PrintCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        ASSERT_TRUE(FDir.isValid());
        auto project = MakeProject();
        AddMember(*project, TCase{.quantity = 3});
        AddMember(*project,
                  TCase{.adjustable = false, .attika = true, .zLineStandard = false, .directWind = true});
        AddMember(*project, TCase{}, false);
        FProject = FDir.filePath("project.kio").toStdString();
        WriteProjectFile(*project, FProject);
        FFirst = project->Component(0).GetKio().GetSelectedKIOResult();
    }

    TRun Run(const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KIO_TEST_SETTINGS_FILE", KIO_TEST_DATA_DIR "/settings/test_kio.conf");
        env.insert("LC_ALL", "de_DE.UTF-8");
        p.setProcessEnvironment(env);
        p.start(KIO_CLI_PATH, QStringList{"print", QString::fromStdString(FProject)} + args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), p.readAllStandardOutput()};
    }

    QString Out(const char* name) { return FDir.filePath(name); }

    QTemporaryDir FDir;
    std::string FProject;
    TKIOResult FFirst;
};

} // namespace

TEST_F(PrintCliTest, WritesTheFourDocumentsInBothLanguages) {
    const struct {
        QStringList args;
        int pages;
        const char* expected;
    } cases[] = {
        // -1: the four fixed pages and the proof appendix
        {{"--full", "Pos. 1", "--lang", "de", "--locale", "de_DE"}, -1, "Gesamtergebnis der Bemessung: OK"},
        {{"--full", "Pos. 1", "--lang", "en", "--locale", "en_GB"}, -1, "Overall result of the design: OK"},
        // The second member's custom washer differs from the default settings: a page lists it.
        {{"--short", "Pos. 2", "--lang", "de"}, 3, "Einstellungen, die vom Standard abweichen"},
        {{"--short", "Pos. 2", "--lang", "en", "--locale", "en_GB"}, 3, "Version 1.3.3"},
        {{"--parts-list"}, 1, "Benötigte Stückzahlen"},
        {{"--parts-list", "--lang", "en"}, 1, "Required quantities"},
        {{"--tender-text"}, 1, "Ausschreibungstexte"},
        {{"--tender-text", "--lang", "en"}, 1, "tender texts"},
        {{"--short", "Pos. 1", "--lang", "de"}, 2, "3. Nachweise (Auszug)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString out = Out(("doc" + std::to_string(n++) + ".pdf").c_str());
        const TRun run = Run(c.args + QStringList{"-o", out});
        ASSERT_EQ(run.exitCode, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        const QStringList pages = PdfPages(out);
        if (c.pages < 0)
            ASSERT_GT(pages.size(), 4) << c.args.join(' ').toStdString();
        else
            ASSERT_EQ(pages.size(), c.pages) << c.args.join(' ').toStdString();
        EXPECT_TRUE(pages.join(' ').contains(QString::fromUtf8(c.expected)))
            << c.args.join(' ').toStdString();
    }
    // The numbers equal the calculation's: German from the locale given, English from its own.
    EXPECT_TRUE(
        PdfPages(Out("doc0.pdf"))[0].contains("(maximale Auslastung " + De(FFirst.MaxWorkload, 2) + "%)"));
    EXPECT_TRUE(
        PdfPages(Out("doc1.pdf"))[0].contains("(maximum utilisation " + En(FFirst.MaxWorkload, 2) + "%)"));
    // The parts list leaves the member without result empty, the tender texts count pairs twice.
    const QString parts = PdfPages(Out("doc4.pdf"))[0];
    EXPECT_TRUE(parts.contains("1 Pos. 1 6 KIO-NJ ‒")) << parts.toStdString();
    EXPECT_FALSE(parts.contains("Pos. 3"));
    EXPECT_TRUE(PdfPages(Out("doc6.pdf"))[0].contains("1 6 VELSTRA® Brüstungsanker KIO-NJ"));
}

TEST_F(PrintCliTest, AdministratorModeAddsTheSettingsPage) {
    const TRun run = Run({"--full", "Pos. 2", "--admin", "-o", Out("admin.pdf")}, "kio-test-admin\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = PdfPages(Out("admin.pdf"));
    ASSERT_GT(pages.size(), 5); // the settings page before the appendix
    EXPECT_TRUE(pages[0].contains("Version 1.3.3 admin-mode"));
    EXPECT_TRUE(pages[4].contains("Ausführung: Ninja"));
    // The custom X-washer of this member: dashes in 6.3 and 6.4.
    EXPECT_TRUE(pages[3].contains("Schub Vd / Vpl,Rd = - 1,00 -")) << pages[3].toStdString();

    const TRun wrong = Run({"--short", "Pos. 1", "--admin", "-o", Out("wrong.pdf")}, "falsch\n");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_FALSE(QFile::exists(Out("wrong.pdf")));
}

// -o as for every command: standard output, a read-only file refused with the dictionary's text.
TEST_F(PrintCliTest, OutputTargets) {
    const TRun out = Run({"--parts-list", "-o", "-"});
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_TRUE(out.out.startsWith("%PDF-"));
    EXPECT_TRUE(out.out.trimmed().endsWith("%%EOF"));

    QFile locked(Out("locked.pdf"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("locked");
    locked.close();
    ASSERT_TRUE(locked.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const TRun refused = Run({"--parts-list", "-o", Out("locked.pdf")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("Die Datei ist schreibgeschützt")) << refused.err.toStdString();
    ASSERT_TRUE(locked.open(QIODevice::ReadOnly));
    EXPECT_EQ(locked.readAll(), "locked");
}

// The print-outs of every member with a selected result in one PDF (the member without result is left
// out), each member an outline entry with its sections, pages in project order.
TEST_F(PrintCliTest, WholeProjectInOnePdf) {
    for (const bool full : {true, false}) {
        const QString out = Out(full ? "all_full.pdf" : "all_short.pdf");
        const TRun run = Run({full ? "--full-all" : "--short-all", "-o", out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The top entries (members); sections are nested one level deeper.
        QStringList members;
        for (const TOutlineItem& item : PdfOutline(out))
            if (item.depth == 1)
                members << QString::number(item.page) + "|" + item.title;
        const QStringList pages = PdfPages(out);
        ASSERT_EQ(members.size(), 2) << members.join(u'\n').toStdString();
        EXPECT_EQ(members[0], "1|Pos. 1 – Achse 1");
        EXPECT_TRUE(members[1].endsWith("|Pos. 2 – Achse 2")) << members[1].toStdString();
        const int second = members[1].section('|', 0, 0).toInt();
        EXPECT_TRUE(pages[second - 1].contains("Pos. 2"));
        EXPECT_TRUE(pages[second - 2].contains("Pos. 1"));
        EXPECT_GE(pages.size(), full ? 2 * 5 : 2 * 2); // full: four fixed pages and the appendix each
        EXPECT_FALSE(pages.join(' ').contains("Pos. 3"));
    }
    // A project without any selected result has nothing to print.
    const TRun run = Run({"--full-all", "--short-all", "-o", Out("none.pdf")});
    EXPECT_EQ(run.exitCode, 2);
}

// A member of the zip archive an .xlsx file is (unzip).
QString ZipMember(const QString& zip, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The parts list and the tender texts for the office: .csv with byte-order mark and the locale's
// separator, .xlsx with one worksheet, a bold header row, numbers as numbers and fitted columns; the rows
// are the printed rows (the member without result keeps its empty row).
TEST_F(PrintCliTest, OfficeExports) {
    const TRun de = Run({"--parts-list", "-o", Out("parts.csv")});
    ASSERT_EQ(de.exitCode, 0) << de.err.toStdString();
    QFile csv(Out("parts.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    ASSERT_EQ(lines.size(), 5); // header, three members, the end of the last line
    EXPECT_EQ(lines[0], "Nr.;Position;Anzahl;Brüstungsanker");
    EXPECT_TRUE(lines[1].startsWith("1;Pos. 1;6;KIO-")) << lines[1].toStdString();
    EXPECT_EQ(lines[3], ";;;");

    const TRun en = Run({"--tender-text", "--lang", "en", "--locale", "en_GB", "-o", Out("tender.csv")});
    ASSERT_EQ(en.exitCode, 0) << en.err.toStdString();
    QFile tender(Out("tender.csv"));
    ASSERT_TRUE(tender.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(tender.readAll().mid(3));
    EXPECT_TRUE(text.startsWith("Item,Quantity,Description\r\n")) << text.toStdString();
    // Descriptions run over several lines: quoted.
    EXPECT_TRUE(text.contains(QRegularExpression("\r\n1,[0-9]+,\"[^\"]+\n"))) << text.toStdString();

    const TRun xlsx = Run({"--parts-list", "-o", Out("parts.xlsx")});
    ASSERT_EQ(xlsx.exitCode, 0) << xlsx.err.toStdString();
    const QString sheet = ZipMember(Out("parts.xlsx"), "xl/worksheets/sheet1.xml");
    const QString strings = ZipMember(Out("parts.xlsx"), "xl/sharedStrings.xml");
    const QString styles = ZipMember(Out("parts.xlsx"), "xl/styles.xml");
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(strings.contains("<t>Brüstungsanker</t>"));
    EXPECT_TRUE(strings.contains("<t>Pos. 1</t>"));
    EXPECT_TRUE(styles.contains("<b/>")) << "bold header";
    // Counts are numbers: cells without a string type holding the value.
    EXPECT_TRUE(sheet.contains(QRegularExpression("<c r=\"C2\"[^>]*><v>6</v></c>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("customWidth=\"1\""));
    EXPECT_FALSE(sheet.contains("r=\"A5\"")) << "no rows beyond the printed ones";
}

// The workbooks as a spreadsheet program opens them, written in the German locale (where the C library
// would write decimal commas into the sheet's XML): every cell is the printed text, a number exactly
// where the printed text is one.
TEST_F(PrintCliTest, WorkbooksOpenInASpreadsheetReader) {
    const std::unique_ptr<TKioProject> project = ReadProjectFile(FProject);
    const struct {
        const char* option;
        TPrintedTable printed;
    } documents[] = {
        {"--parts-list", PrintedPartsList(*project)},
        {"--tender-text", PrintedTenderTexts(*project)},
    };
    for (const auto& d : documents) {
        const QString out = Out((QString(d.option).mid(2) + ".xlsx").toUtf8().constData());
        const TRun run = Run({d.option, "-o", out});
        ASSERT_EQ(run.exitCode, 0) << d.option << ": " << run.err.toStdString();
        const TWorkbook book = ReadWorkbook(out);
        ASSERT_TRUE(book.read) << d.option << ": refused: " << book.error.toStdString();
        ASSERT_EQ(book.sheets.size(), 1u) << d.option;
        ASSERT_GE(d.printed.size(), 2u) << d.option << ": the heads and at least one row";
        const QStringList problems = CompareWithPrinted(book.sheets[0], d.printed, u',');
        EXPECT_TRUE(problems.isEmpty()) << d.option << ":\n" << problems.join(u'\n').toStdString();
    }
}

TEST_F(PrintCliTest, RefusesBadRequests) {
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"--full", "Pos. 9", "-o", Out("x.pdf")}, 2},                 // no such member
        {{"--full", "Pos. 3", "-o", Out("x.pdf")}, 1},                 // member without result
        {{"--full", "Pos. 1"}, 2},                                     // no output
        {{"--full", "Pos. 1", "--parts-list", "-o", Out("x.pdf")}, 2}, // two documents
        {{"--parts-list", "--lang", "fr", "-o", Out("x.pdf")}, 2},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode)
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Out("x.pdf")));
}

// A project of 63 members with long company, reviser, project and position texts: the parts list has a
// row for each member with its whole position, the rows grown with their text.
TEST_F(PrintCliTest, PartsListOfLongTextsPrintsEveryPositionWhole) {
    FProject = KIO_TEST_DATA_DIR "/long_texts_63.kio";
    const TRun run = Run({"--parts-list", "-o", Out("long.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // In drawing order (a field's lines together), without blanks and line ends.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-raw", "-enc", "UTF-8", Out("long.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression("\\s"));
    for (const int n : {1, 2, 3, 62, 63}) {
        const QString position =
            n % 3 == 0   ? QStringLiteral("Pos.%1").arg(n)
            : n % 3 == 1 ? QStringLiteral("Pos.%1.3.4-Nord–BrüstungAchseA/7bisB/12,Attikaüber5.OG").arg(n)
                         : QStringLiteral("Pos.%1").arg(n) +
                               QStringLiteral("BrüstungselementmitSonderausbildunganderGebäudeecke,"
                                              "AnschlussanFassadenplattemitFugeundDämmung,")
                                   .repeated(2);
        EXPECT_TRUE(text.contains(position)) << n;
    }
}
