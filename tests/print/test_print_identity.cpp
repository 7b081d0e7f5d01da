// What lets a checking engineer match a sheet to its member and file: the head that prints every text
// whole, the running sheet number of a whole-project PDF, the file name and the checksum of the
// member's inputs in the foot; the settings that differ from their defaults; English print-outs without
// German words; section values with their decimals; the parts list's column heads on every page.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassKioPrintOut.h"
#include "KioAssumptions.h"
#include "KioPrintJobs.h"
#include "KioPrintTemplates.h"
#include "PrintTestProjects.h"
#include "ProjectFile.h"

using namespace printtest;

namespace {

const QDate kDate(2024, 5, 6);

class IdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        ASSERT_TRUE(FDir.isValid());
    }
    void TearDown() override { UseGerman(); }

    QString Write(const QByteArray& pdf, const QString& name) {
        const QString path = FDir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        return path;
    }
    QStringList Pages(kio::report::TReport& report, const QString& name) {
        const QString path = FDir.filePath(name);
        report.WritePdf(path, FInfo);
        return PdfPages(path);
    }
    QStringList ProjectPages(const TKioProject& project, bool full, const QString& name) {
        return PdfPages(Write(FOuts.ProjectPdf(project, full, false, FInfo, kDate), name));
    }

    QTemporaryDir FDir;
    kio::print::TKioPrintOuts FOuts;
    kio::report::TDocumentInfo FInfo;
};

QString Checksum(const TKioComponent& member) {
    const std::string record = ComponentToJsonText(member);
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(record), QCryptographicHash::Sha256)
            .toHex()
            .left(8));
}

} // namespace

// Every sheet of a whole-project PDF carries its running number over the whole document beside the
// member's own page numbers, which start again with each member; in both languages.
TEST_F(IdentityTest, ProjectPdfNumbersEverySheetAcrossTheMembers) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    AddMember(*project, TCase{.adjustable = false});
    AddMember(*project, TCase{});
    for (const bool english : {false, true}) {
        if (english)
            UseEnglish();
        for (const bool full : {true, false}) {
            const QStringList pages = ProjectPages(*project, full, "sheets.pdf");
            const int n = static_cast<int>(pages.size());
            ASSERT_GT(n, 3);
            int own = 0; // the member's own page number runs 1, 2, ... and starts again
            int restarts = 0;
            for (int k = 1; k <= n; ++k) {
                const QString& page = pages[k - 1];
                const QString sheet = english ? QStringLiteral("Sheet %1 of %2").arg(k).arg(n)
                                              : QStringLiteral("Blatt %1 von %2").arg(k).arg(n);
                EXPECT_TRUE(page.contains(sheet)) << sheet.toStdString() << "\n" << page.toStdString();
                const QRegularExpressionMatch m =
                    QRegularExpression(english ? "Page (\\d+)/(\\d+)" : "Seite (\\d+)/(\\d+)").match(page);
                ASSERT_TRUE(m.hasMatch()) << page.toStdString();
                const int p = m.captured(1).toInt();
                if (p == 1)
                    ++restarts;
                else
                    EXPECT_EQ(p, own + 1);
                own = p;
            }
            EXPECT_EQ(restarts, 3);
        }
    }
}

// A single member's print-out has no running sheet number: its page numbers are the sheets.
TEST_F(IdentityTest, SingleMemberPrintOutHasNoSheetNumber) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const QStringList pages = Pages(FOuts.FullPrint(*project, 0, false, FInfo, kDate), "single.pdf");
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains(QRegularExpression("Blatt \\d+ von"))) << page.toStdString();
}

// The running number of a long project (thousands of sheets) stands on one line at the foot's size,
// clear of the version beside it, in both languages.
TEST_F(IdentityTest, SheetNumberOfALongProjectStaysOnOneLine) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    for (const bool english : {false, true}) {
        if (english)
            UseEnglish();
        kio::report::TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        report.NumberSheets(
            [](int sheet, int count) {
                return ::FormatOf("RFooterSheet", {QString::number(sheet), QString::number(count)});
            },
            2700, 2704);
        const QString start = english ? QStringLiteral("Sheet 27") : QStringLiteral("Blatt 27");
        for (int page = 0; page < report.PreparedPageCount(); ++page) {
            const std::vector<kio::report::TTextBox> boxes = report.TextBoxes(page);
            const auto sheet = std::find_if(boxes.begin(), boxes.end(), [&](const kio::report::TTextBox& b) {
                return b.text.startsWith(start);
            });
            ASSERT_NE(sheet, boxes.end()) << "page " << page + 1;
            EXPECT_FALSE(sheet->cut) << sheet->text.toStdString();
            EXPECT_FALSE(sheet->text.contains(u'\n')) << sheet->text.toStdString();
            EXPECT_LT(sheet->height, 4.5) << sheet->text.toStdString();
            EXPECT_EQ(sheet->pointSize, 8);
            for (const kio::report::TTextBox& other : boxes)
                if (&other != &*sheet && other.y > 262) {
                    EXPECT_FALSE(other.x < sheet->x + sheet->width && sheet->x < other.x + other.width &&
                                 other.y < sheet->y + sheet->height && sheet->y < other.y + other.height)
                        << sheet->text.toStdString() << " over " << other.text.toStdString();
                }
        }
    }
    UseGerman();
}

// The foot names the project file and the first 8 hex digits of the SHA-256 of the member's record as
// the file holds it: equal inputs give equal checksums, a changed input another one.
TEST_F(IdentityTest, FootNamesTheFileAndTheChecksumOfTheMembersInputs) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    AddMember(*project, TCase{.e = 40});
    FOuts.SetProjectFileName("Bürohaus Nord.kio");
    const QString first = Checksum(project->Component(0));
    const QString second = Checksum(project->Component(1));
    ASSERT_EQ(first.size(), 8);
    EXPECT_NE(first, second);
    EXPECT_EQ(TKioPrintOut::InputChecksum(project->Component(0)), first);

    const QStringList pages = ProjectPages(*project, true, "foot.pdf");
    int withFirst = 0, withSecond = 0;
    for (const QString& page : pages) {
        withFirst += page.contains("Eingaben " + first + " · Bürohaus Nord.kio");
        withSecond += page.contains("Eingaben " + second + " · Bürohaus Nord.kio");
    }
    EXPECT_GT(withFirst, 0);
    EXPECT_GT(withSecond, 0);
    EXPECT_EQ(withFirst + withSecond, pages.size()); // every sheet names its member's inputs

    // Another input of the same member gives another checksum.
    project->Component(0).GetKio().SetDelta_T(50);
    EXPECT_NE(Checksum(project->Component(0)), first);

    // The lists name the file only.
    UseEnglish();
    const QStringList parts = Pages(FOuts.PartsList(*project, false, FInfo, kDate), "parts.pdf");
    EXPECT_TRUE(parts.front().contains("Bürohaus Nord.kio"));
    EXPECT_FALSE(parts.front().contains("Inputs "));
}

// Head texts that differ only at their end print whole on every sheet, also in a bound PDF, however
// long: "… Nr. 17" and "… Nr. 18" are told apart.
TEST_F(IdentityTest, LongPositionsPrintWholeOnEverySheet) {
    auto project = MakeProject();
    const std::string common =
        "Brüstungselement Parkdeck Ebene 2, Rampe Süd, Achse A/7 bis B/12, Attika Nr. ";
    project->SetProject(
        "Neubau Büro- und Geschäftshaus mit Tiefgarage und Parkdeck, Bauabschnitt 3, Haus C – "
        "Attika- und Brüstungsbereiche Nord/Ost");
    for (int i = 0; i < 2; ++i) {
        AddMember(*project, TCase{});
        project->Component(i).SetPosition(common + std::to_string(17 + i));
        project->Component(i).SetComponent("Fertigteilbrüstung mit Sonderausbildung an der Gebäudeecke " +
                                           std::to_string(17 + i));
    }
    const QStringList pages = ProjectPages(*project, true, "long.pdf");
    int sheets17 = 0, sheets18 = 0;
    for (const QString& page : pages) {
        EXPECT_FALSE(page.contains(QStringLiteral("…"))) << page.toStdString();
        EXPECT_TRUE(page.contains("Attika- und Brüstungsbereiche Nord/Ost")) << page.toStdString();
        const bool p17 = page.contains("Attika Nr. 17") && page.contains("Gebäudeecke 17");
        const bool p18 = page.contains("Attika Nr. 18") && page.contains("Gebäudeecke 18");
        EXPECT_NE(p17, p18) << page.toStdString();
        sheets17 += p17;
        sheets18 += p18;
    }
    EXPECT_GT(sheets17, 4);
    EXPECT_GT(sheets18, 4);
}

// Settings that differ from the defaults are listed with their defaults in every print-out, without
// administrator mode: on the page of assumptions of the full print-out and on a page of their own after
// the short one. Unchanged settings are not listed.
struct TSettingsCase {
    bool english;
    std::vector<QString> listed;
    QString unchanged;
    QString heading;
    QString allDefault;
};

TEST_F(IdentityTest, SettingsThatDifferFromTheirDefaultsArePrinted) {
    const TSettingsCase cases[] = {
        {false,
         {"Betonstahl fy,k 520 N/mm² Standard: 500 N/mm²", "Spiel der Zahnung gt 0,8 mm Standard: 0,5 mm",
          "Verstellschraube KIO - 3 57 mm Standard: 55 mm"},
         "Verstellschraube KIO - 1",
         "Einstellungen, die vom Standard abweichen",
         "haben ihre Standardwerte"},
        {true,
         {"Reinforcing steel fy,k 520 N/mm² Default: 500 N/mm²",
          "Play of the serration gt 0.8 mm Default: 0.5 mm", "Adjusting screw KIO - 3 57 mm Default: 55 mm"},
         "Adjusting screw KIO - 1",
         "Settings that differ from the defaults",
         "have their default values"},
    };
    for (const TSettingsCase& c : cases) {
        if (c.english)
            UseEnglish();
        else
            UseGerman();
        auto project = MakeProject();
        AddMember(*project, TCase{.changedSettings = true});
        AddMember(*project, TCase{});
        for (const bool full : {true, false}) {
            const QString changed =
                (full ? Pages(FOuts.FullPrint(*project, 0, false, FInfo, kDate), "changed.pdf")
                      : Pages(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), "changed.pdf"))
                    .join(' ');
            EXPECT_TRUE(changed.contains(c.heading)) << full;
            for (const QString& l : c.listed)
                EXPECT_TRUE(changed.contains(l)) << l.toStdString() << "\n" << changed.toStdString();
            EXPECT_FALSE(changed.contains(c.unchanged)) << full;
            EXPECT_FALSE(changed.contains(c.allDefault)) << full;

            // The member with the defaults: the full print-out says so, the short one adds no page.
            kio::report::TReport& report = full ? FOuts.FullPrint(*project, 1, false, FInfo, kDate)
                                                : FOuts.ShortPrint(*project, 1, false, FInfo, kDate);
            const QStringList pages = Pages(report, "defaults.pdf");
            EXPECT_EQ(pages.join(' ').contains(c.allDefault), full);
            EXPECT_FALSE(pages.join(' ').contains(c.heading) && !full);
            if (!full) {
                EXPECT_EQ(pages.size(), 2);
            }
        }
    }
    UseGerman();
    auto project = MakeProject();
    AddMember(*project, TCase{});
    EXPECT_TRUE(kio::print::ChangedSettings(project->Component(0).GetKio()).empty());
}

// English print-outs carry no German words: every document of a project with the anchors that print
// the most texts (adjustable and not, attika, the custom X-washer, a failed design), and the titles.
TEST_F(IdentityTest, EnglishPrintOutsCarryNoGermanWords) {
    UseEnglish();
    auto project = std::make_unique<TKioProject>();
    project->SetProject("Office tower");
    project->SetCompany("Design office");
    project->SetCompanyAddress("High street 5");
    project->SetCompanyReviser("A. Sample");
    for (const TCase& c :
         {TCase{}, TCase{.adjustable = false, .attika = true},
          TCase{.zLineStandard = false, .directWind = true}, TCase{.windTable = true, .notDetached = true},
          TCase{.failed = true}, TCase{.changedSettings = true}})
        AddMember(*project, c);
    for (int i = 0; i < project->Count(); ++i) {
        project->Component(i).SetPosition("P" + std::to_string(i + 1));
        project->Component(i).SetComponent("Element " + std::to_string(i + 1));
    }
    QString text;
    QStringList titles;
    auto add = [&](const QString& path) {
        text += PdfPages(path).join(' ') + ' ';
        QProcess info;
        info.start("pdfinfo", {path});
        ASSERT_TRUE(info.waitForFinished(30000));
        titles << QString::fromUtf8(info.readAllStandardOutput()).section("Title:", 1).section('\n', 0, 0);
    };
    add(Write(FOuts.ProjectPdf(*project, true, false, FInfo, kDate), "en_full.pdf"));
    add(Write(FOuts.ProjectPdf(*project, false, false, FInfo, kDate), "en_short.pdf"));
    FOuts.FullPrint(*project, 0, false, FInfo, kDate).WritePdf(FDir.filePath("en_one.pdf"), FInfo);
    add(FDir.filePath("en_one.pdf"));
    FOuts.PartsList(*project, false, FInfo, kDate).WritePdf(FDir.filePath("en_parts.pdf"), FInfo);
    add(FDir.filePath("en_parts.pdf"));
    FOuts.TenderText(*project, false, FInfo, kDate).WritePdf(FDir.filePath("en_tender.pdf"), FInfo);
    add(FDir.filePath("en_tender.pdf"));
    text += titles.join(' ');
    ASSERT_TRUE(text.contains("Variant 1")); // the custom X-washer's proofs are in the appendix

    static const char* const kGerman[] = {"Variante",   "Beanspruchung", "Schnitt",  "Projekt",
                                          "Bauteil",    "Nachweis",      "Richtung", "Stelle",
                                          "Brüstung",   "Seite",         "Blatt",    "Eingaben",
                                          "Auslastung", "Untergurt",     "Obergurt", "Steg",
                                          "Platte",     "Schraube",      "Zahnung",  "Beulsicherheit",
                                          "Lastfall",   "Eigengewicht",  "Windlast", "Temperaturlast",
                                          "Nutzlast",   "Fassade",       "Decke",    "Beton",
                                          "Stahl",      "Bemessung",     "Ergebnis", "Zusammenfassung",
                                          "Hinweis",    "Einstellung",   "Lager",    "Abstand",
                                          "Länge",      "Höhe",          "Dicke",    "und",
                                          "der",        "die",           "das",      "mit",
                                          "für",        "von",           "nicht",    "ist",
                                          "Buckling::"};
    for (const char* word : kGerman) {
        const QRegularExpression re(
            QStringLiteral("(?<![\\w-])") + QRegularExpression::escape(word) + QStringLiteral("(?![\\w])"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch m = re.match(text);
        EXPECT_FALSE(m.hasMatch())
            << word << " in: …"
            << text.mid(std::max<qsizetype>(0, m.capturedStart() - 60), 140).toStdString();
    }
}

// Section values print with two decimals (kNm, kN) in the locale's format, not rounded to integers.
TEST_F(IdentityTest, SectionValuesPrintWithTwoDecimals) {
    auto project = MakeProject();
    AddMember(*project, TCase{});
    const TKIOResult& r = project->Component(0).GetKio().GetSelectedKIOResult();
    for (const bool english : {false, true}) {
        if (english)
            UseEnglish();
        auto number = [&](double v) { return english ? En(v, 2) : De(v, 2); };
        const QString page1 = Pages(FOuts.FullPrint(*project, 0, false, FInfo, kDate), "section.pdf").front();
        const QString expected =
            QStringLiteral("Mpl,z,d= %1 kNm, Mpl,y,d= %2 kNm, Vpl,z,d= %3 kN, Vpl,y,d= %4 kN, "
                           "Npl,d= %5 kN")
                .arg(number(r.M_plzd), number(r.M_plyd), number(r.V_plzd), number(r.V_plyd), number(r.N_pld));
        EXPECT_TRUE(page1.contains(expected)) << expected.toStdString() << "\n" << page1.toStdString();
        const QString shortPage1 =
            Pages(FOuts.ShortPrint(*project, 0, false, FInfo, kDate), "section.pdf").front();
        EXPECT_TRUE(shortPage1.contains(expected));
    }
}

// The parts list of a project that takes several pages repeats its column heads on every page.
TEST_F(IdentityTest, PartsListRepeatsItsColumnHeadsOnEveryPage) {
    auto project = MakeProject();
    for (int i = 0; i < 39; ++i)
        AddMember(*project, TCase{}, false); // a member without a result keeps its row, empty
    AddMember(*project, TCase{});
    for (const bool english : {false, true}) {
        if (english)
            UseEnglish();
        const QStringList pages = Pages(FOuts.PartsList(*project, false, FInfo, kDate), "parts.pdf");
        ASSERT_GE(pages.size(), 2);
        const QString number = kio::report::StripMarkup(::TextOf("RNumber"));
        const QString position = kio::report::StripMarkup(::TextOf("RPosition"));
        const QString count = kio::report::StripMarkup(::TextOf("RCountKio"));
        const QString anchor = kio::report::StripMarkup(::TextOf("RKio"));
        // The text of a page comes out in no fixed order: each head on its own.
        for (const QString& page : pages)
            for (const QString& head : {number, position, count, anchor})
                EXPECT_TRUE(page.contains(head)) << head.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(pages.back().contains("Pos. 40"));
    }
}

// The sheet that starts the derivations (the first of the pages that flow with their content).
static int DerivationSheet(const kio::report::TReport& report) {
    const QString heading = kio::report::StripMarkup(::TextOf("RDerivHeading"));
    for (int i = 0; i < report.PreparedPageCount(); ++i)
        if (report.PageTexts(i).join(QLatin1Char(' ')).contains(heading))
            return i;
    return -1;
}

// A head of three lines per field moves the body down without costing sheets where the pages have
// room: the fixed pages close their gaps, so the derivations start on the same sheet; the pages that
// flow end higher and take at most one sheet more.
TEST_F(IdentityTest, HeadOfThreeLinesKeepsTheSheetCount) {
    for (const TCase& c :
         {TCase{}, TCase{.zLineStandard = false}, TCase{.windTable = true, .notDetached = true}}) {
        auto project = MakeProject();
        AddMember(*project, c);
        const kio::report::TReport& before = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        const int plain = before.PreparedPageCount();
        const int derivations = DerivationSheet(before);
        ASSERT_GT(derivations, 0);
        project->SetCompany("Ingenieurgesellschaft für Tragwerksplanung und Baukonstruktion Dr.-Ing. "
                            "Mustermann, Beispiel & Partner mbB");
        project->SetCompanyAddress("Lange Straße der Baumeister 123a, Hinterhaus, 3. Obergeschoss, 01234 "
                                   "Musterstadt-Beispielhausen");
        project->SetCompanyReviser("Dipl.-Ing. (FH) Maximiliane Theresia Musterfrau-Beispielhausen, "
                                   "Prüfingenieurin");
        project->Component(0).SetPosition("Pos. 1.3.4-Nord – Brüstung Achse A/7 bis B/12, Attika über 5. OG");
        const kio::report::TReport& report = FOuts.FullPrint(*project, 0, false, FInfo, kDate);
        EXPECT_GT(report.HeadGrowth(kio::print::PageHead(true)), 10);
        EXPECT_EQ(DerivationSheet(report), derivations) << c.zLineStandard << c.notDetached;
        EXPECT_LE(report.PreparedPageCount(), plain + 1) << c.zLineStandard << c.notDetached;
    }
}
