/*
 * Builds calculated projects for the print-out tests and reads the resulting PDF files back as
 * text and outline. MakeKio turns the flags of a TCase into a design with a selected result, and
 * AddMember wraps it as a numbered member of a project. Language and locale are process-wide, so a
 * test picks them with UseGerman or UseEnglish before it prints. PDF content comes from the
 * external programs pdftohtml and pdftotext, while De and En format the expected numbers.
 */
#include "PrintTestProjects.h"

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <charconv>

#include "../common/KioDesignCases.h"
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "KioPrintJobs.h"
#include "KioResult.h"

namespace printtest {

// Order matters: the shared parapet first, then the overrides of the case, then CalculateDB, and
// only then the results from which one is selected. An input set after CalculateDB would not be
// part of the selected result.
std::unique_ptr<TKio> MakeKio(const TCase& c) {
    auto k = std::make_unique<TKio>();
    // The shared parapet; each variant changes only what it names.
    kiotest::FillParapetPanel(*k);
    if (c.failed) {
        k->SetH_br(3000);
        k->SetL_br(8000);
        k->SetL_0(6000);
    }
    k->SetE_(c.e);
    // Direct wind wins over the other wind flags: notDetached and windTable are not looked at when
    // it is set.
    if (c.directWind) {
        kiotest::FillParapetDirectWind(*k);
    } else {
        if (c.notDetached) {
            k->SetQ_p(0.95);
            k->SetDetached(false);
            k->SetConservativeAssumptionNotDetached(false);
            k->SetBuildingArea(u'A');
            k->SetBuilding_h(12);
            k->SetBuilding_d(30);
        } else {
            kiotest::FillParapetWind(*k);
        }
        // Runs after either branch above, so with windTable the q_p of the table replaces the one
        // set before, including the 0.95 of notDetached. IdentifyQp gets the same three values as
        // the setters, which keeps q_p in line with the stored zone; change them together.
        if (c.windTable) {
            k->SetWindZone(TKIOWindZone::WZ_2);
            k->SetRegion(TKIORegion::INLAND);
            k->SetBuildingHeight(TKIOBuildingHeight::LESS_THAN_OR_EQUAL_10);
            k->SetQ_p(TKio::IdentifyQp(TKIOWindZone::WZ_2, TKIORegion::INLAND,
                                       TKIOBuildingHeight::LESS_THAN_OR_EQUAL_10));
        }
    }
    kiotest::FillParapetLoads(*k);
    k->SetModalityAdjustable(c.adjustable);
    k->SetAnchorVersion(c.attika ? TKIOAnchorVersion::ATTIKA : TKIOAnchorVersion::NORMAL);
    k->SetZLineStandard(c.zLineStandard);
    if (c.changedSettings) {
        k->SetF_yk(520);
        k->SetG_t(0.8);
        // The lengths are read, changed at one position and written back as a whole, so the other
        // screws keep theirs. The index counts from 0: 2 is KIO - 3.
        TKIOL screws = k->GetLKio();
        screws[2] = 57;
        k->SetLKio(screws);
    }
    if (c.failed) {
        k->SetModelAutomatic(false);
        k->SetModel(1);
        k->SetModelLengthMethod(TKIOModelLength::INPUT);
        k->SetL(400);
        k->SetModelSpecialLength(400);
    }
    k->CalculateDB();
    TKIOModelResultDB db;
    k->GetKIOModelResultDB(db);
    k->SetSelectedKIOResult(c.failed ? db[0].Input : PreselectKIOResult(db));
    return k;
}

void AddMember(TKioProject& project, const TCase& c, bool calculated) {
    // Taken before the member is added, so the first one in an empty project is "Pos. 1". Without
    // calculation only the quantity of the case is used.
    const int n = project.Count() + 1;
    auto kio = calculated ? MakeKio(c) : std::make_unique<TKio>();
    auto member = std::make_unique<TKioComponent>(std::move(kio), "Pos. " + std::to_string(n),
                                                  "Achse " + std::to_string(n), c.quantity);
    project.AddKioComponent(member);
}

std::unique_ptr<TKioProject> MakeProject() {
    auto p = std::make_unique<TKioProject>();
    // The angle brackets and the ampersand are deliberate input: output that takes text for markup
    // must escape them to show the name whole.
    p->SetProject("Bürohaus <Nord> & Co");
    p->SetCompany("Ingenieurbüro Muster");
    p->SetCompanyAddress("Hauptstraße 5, 12345 Musterstadt");
    p->SetCompanyReviser("Dipl.-Ing. A. Beispiel");
    return p;
}

void EnsureApplication() {
    if (QGuiApplication::instance())
        return;
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does. The
    // platform has to be set before the constructor reads it, and the numeric locale is dealt with
    // afterwards because on Unix Qt adopts the environment's locale during construction.
    static int argc = 1;
    static char name[] = "test_print";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv); // lives until the process ends
    kio::print::KeepCNumericLocale();
}

void UseGerman() {
    kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void UseEnglish() {
    kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

QString Collapse(const QString& text) { return text.simplified(); }

std::vector<TOutlineItem> PdfOutline(const QString& pdfPath) {
    QProcess p;
    // The outline comes whole with the first page; converting every page would cost seconds.
    p.start(QStringLiteral("pdftohtml"),
            {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"), QStringLiteral("-q"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdfPath});
    if (!p.waitForFinished(30000))
        return {};
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<TOutlineItem> items;
    // Nesting of the outline tags gives the depth: an item inside one open tag has depth 1, an
    // item inside a second one depth 2.
    int depth = 0;
    static const QRegularExpression tag("<outline>|</outline>|<item page=\"(\\d+)\">([^<]*)</item>");
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<outline>")
            ++depth;
        else if (m.captured(0) == "</outline>")
            --depth;
        else
            items.push_back({depth, m.captured(1).toInt(),
                             m.captured(2).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")});
    }
    return items;
}

QStringList PdfPages(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList pages = text.split(QChar(u'\f'));
    // pdftotext ends each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // rest, which is dropped. Blank pages in between stay, which keeps index + 1 equal to the page
    // number. Empty output gives an empty list.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = Collapse(page);
    return pages;
}

static QString Fixed(double value, int decimals, char separator) {
    // std::to_chars: the same rounding as printf, but never the C locale's decimal separator.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
    QString s = QString::fromLatin1(buf, end - buf);
    // With two decimals -0.004 becomes "-0.00"; nothing is left without zeros and point, so the
    // sign goes. "-0.01" leaves "1" and keeps it. The test looks for a point, so the separator is
    // replaced only afterwards.
    if (s.startsWith(u'-') && s.mid(1).remove(u'0').remove(u'.').isEmpty())
        s.remove(0, 1); // "-0,00" prints as "0,00"
    return s.replace(u'.', QChar::fromLatin1(separator));
}

QString De(double value, int decimals) { return Fixed(value, decimals, ','); }
QString En(double value, int decimals) { return Fixed(value, decimals, '.'); }

} // namespace printtest
