// Whole-project PDFs laid out on several threads: the same sheets, in project order, with the same
// outline as on one thread, and the same as the members' own print-outs; PDFs bound from parts.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <numeric>
#include <tuple>

#include "KioPrintJobs.h"
#include "PrintTestProjects.h"

using namespace printtest;

namespace {

const QDate kDate(2024, 5, 6);

// Members of every kind, so that a member out of its place changes the document.
std::unique_ptr<TKioProject> MixedProject() {
    auto project = MakeProject();
    const TCase cases[] = {
        {},
        {.adjustable = false},
        {.attika = true},
        {.zLineStandard = false, .directWind = true},
        {.adjustable = false, .attika = true, .e = 80},
        {.failed = true},
        {.notDetached = true, .changedSettings = true},
    };
    for (const TCase& c : cases)
        AddMember(*project, c);
    AddMember(*project, {}, false); // without a result: left out
    AddMember(*project, cases[0]);
    return project;
}

class ProjectPdfTest : public ::testing::Test {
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
    // The mixed project's document, laid out once per binary: the tests look at the same documents
    // from several sides.
    static const TKioProject& Mixed() {
        static const std::unique_ptr<TKioProject> project = MixedProject();
        return *project;
    }
    static const QByteArray& ProjectPdfBytes(bool full, bool admin, unsigned threads) {
        static std::map<std::tuple<bool, bool, unsigned>, QByteArray> laidOut;
        const auto [it, added] = laidOut.try_emplace({full, admin, threads});
        if (added) {
            kio::print::TKioPrintOuts outs;
            outs.SetThreads(threads);
            outs.SetProjectFileName(QStringLiteral("Projekt.kio"));
            kio::report::TDocumentInfo info;
            it->second = outs.ProjectPdf(Mixed(), full, admin, info, kDate);
        }
        return it->second;
    }
    QString ProjectPdf(bool full, bool admin, unsigned threads) {
        return Write(ProjectPdfBytes(full, admin, threads),
                     QStringLiteral("p%1%2%3.pdf").arg(full).arg(admin).arg(threads));
    }

    QTemporaryDir FDir;
};

// The document's bytes with its creation time left out: laid out twice, a PDF differs in nothing else.
QByteArray Undated(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}[^)]*\\)"));
    QString text = QString::fromLatin1(pdf);
    const qsizetype dates = text.count(date);
    EXPECT_EQ(dates, 1) << "creation dates in the document";
    return text.replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

QByteArray Read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QStringList Outline(const QString& path) {
    QStringList out;
    for (const TOutlineItem& item : PdfOutline(path))
        out << QStringLiteral("%1|%2|%3").arg(item.depth).arg(item.page).arg(item.title);
    return out;
}

} // namespace

TEST_F(ProjectPdfTest, SeveralThreadsGiveTheSheetsAndOutlineOfOne) {
    const struct {
        bool Full, Admin;
        std::vector<unsigned> Threads;
    } runs[] = {{true, false, {2, 16}}, {false, true, {3}}};
    for (const auto& [full, admin, threadCounts] : runs) {
        SCOPED_TRACE(std::string(full ? "full" : "short") + (admin ? ", admin" : ""));
        const QString one = ProjectPdf(full, admin, 1);
        ASSERT_GT(PdfPages(one).size(), 10);
        ASSERT_GT(Outline(one).size(), 10);
        const QByteArray bytes = Undated(Read(one));
        // Byte for byte: the sheets, their order, the outline and every object of the file.
        for (const unsigned threads : threadCounts)
            EXPECT_TRUE(Undated(Read(ProjectPdf(full, admin, threads))) == bytes) << threads << " threads";
    }
}

// Handed on piece by piece (as to an output file), the document is the one made whole; an error of the
// file's sink stops the print-out and comes through as it was thrown.
TEST_F(ProjectPdfTest, PiecesMakeTheWholeDocument) {
    const TKioProject& project = Mixed();
    std::vector<int> all(static_cast<std::size_t>(project.Count()));
    std::iota(all.begin(), all.end(), 0);
    kio::print::TKioPrintOuts outs;
    outs.SetThreads(2);
    outs.SetProjectFileName(QStringLiteral("Projekt.kio"));
    kio::report::TDocumentInfo info;
    QByteArray streamed;
    int count = 0;
    outs.WriteProjectPdf(
        [&](std::string_view piece) {
            ++count;
            streamed.append(piece.data(), static_cast<qsizetype>(piece.size()));
        },
        project, all, true, false, info, kDate);
    EXPECT_GT(count, project.Count());
    EXPECT_TRUE(Undated(streamed) == Undated(ProjectPdfBytes(true, false, 2)));

    struct TDiskFull {};
    int written = 0;
    EXPECT_THROW(outs.WriteProjectPdf(
                     [&](std::string_view) {
                         if (++written == 3)
                             throw TDiskFull{};
                     },
                     project, all, true, false, info, kDate),
                 TDiskFull);
    EXPECT_EQ(written, 3);
}

// The bound document holds each member's own print-out, sheet for sheet, in project order.
TEST_F(ProjectPdfTest, BoundSheetsAreTheMembersOwnPrintOuts) {
    const TKioProject& project = Mixed();
    const QStringList bound = PdfPages(ProjectPdf(true, false, 2));
    kio::print::TKioPrintOuts outs;
    outs.SetProjectFileName(QStringLiteral("Projekt.kio"));
    QStringList members;
    for (int m = 0; m < project.Count(); ++m) {
        if (!project.Component(m).GetKio().IsSelectedKIOResultCurrent())
            continue;
        kio::report::TDocumentInfo info;
        kio::report::TReport& report = outs.FullPrint(project, m, false, info, kDate);
        members << PdfPages(Write(report.PdfBytes(info), QStringLiteral("m%1.pdf").arg(m)));
    }
    ASSERT_EQ(bound.size(), members.size());
    for (qsizetype i = 0; i < bound.size(); ++i) {
        // The bound sheet adds its running number to the member's own page.
        const QString sheet = QStringLiteral("Blatt %1 von %2").arg(i + 1).arg(bound.size());
        EXPECT_TRUE(bound[i].contains(sheet)) << i;
        EXPECT_EQ(QString(bound[i]).remove(sheet).simplified(), members[i]) << "sheet " << i + 1;
    }
}

// A member whose print-out fails ends the whole document with its error, also on several threads.
TEST_F(ProjectPdfTest, NoMemberWithAResultIsAnError) {
    auto project = MakeProject();
    AddMember(*project, {}, false);
    kio::print::TKioPrintOuts outs;
    outs.SetThreads(2);
    kio::report::TDocumentInfo info;
    EXPECT_THROW(outs.ProjectPdf(*project, true, false, info), EPrintOutError);
}

TEST(PdfBinder, BindsPartsAndRefusesWhatIsNoPdfOfItsForm) {
    EnsureApplication();
    UseGerman();
    kio::print::TKioPrintOuts outs;
    auto project = MakeProject();
    AddMember(*project, {});
    kio::report::TDocumentInfo info;
    const QByteArray part = outs.ShortPrint(*project, 0, false, info, kDate).PagesPdf();
    const int pages = outs.FrxShortPrint().PreparedPageCount();

    QByteArray bound;
    QBuffer buffer(&bound);
    buffer.open(QIODevice::WriteOnly);
    kio::report::TPdfBinder binder(buffer);
    EXPECT_EQ(binder.Append(part), 0);
    EXPECT_EQ(binder.Append(part), pages);
    binder.Finish({QStringLiteral("Titel"), QStringLiteral("Autor"), QStringLiteral("Thema")},
                  {{QStringLiteral("Zweites"), pages, 0}});
    buffer.close();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bound.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bound);
    f.close();
    QProcess info2;
    info2.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info2.waitForFinished(30000));
    const QString properties = QString::fromUtf8(info2.readAllStandardOutput());
    EXPECT_TRUE(properties.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(2 * pages))))
        << properties.toStdString();
    EXPECT_TRUE(properties.contains(QRegularExpression(QStringLiteral("Title:\\s+Titel\\n"))));
    EXPECT_TRUE(properties.contains(QRegularExpression(QStringLiteral("Author:\\s+Autor\\n"))));
    const QStringList texts = PdfPages(path);
    ASSERT_EQ(texts.size(), 2 * pages);
    EXPECT_EQ(texts.mid(0, pages), texts.mid(pages));
    const std::vector<TOutlineItem> outline = PdfOutline(path);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].page, pages + 1);

    const QByteArray broken[] = {QByteArray(), QByteArray("no pdf"), part.left(part.size() / 2),
                                 QByteArray(part).replace("/Kids", "/Kinder")};
    for (const QByteArray& bad : broken) {
        QByteArray sink;
        QBuffer out(&sink);
        out.open(QIODevice::WriteOnly);
        kio::report::TPdfBinder refusing(out);
        EXPECT_THROW(refusing.Append(bad), kio::report::EReportError);
        EXPECT_THROW(refusing.Finish({}, {}), kio::report::EReportError) << "nothing bound";
    }
}
