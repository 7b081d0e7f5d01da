// Hostile texts in the print-outs: a name of millions of characters, one word without a blank, is laid
// out in time linear in its length (broken anywhere, what lies beyond the page left out) and still
// prints what fits; ordinary texts keep their word-boundary wrapping.

#include <gtest/gtest.h>

#include <QByteArray>

#include "KioPrintJobs.h"
#include "KioReport.h"
#include "PrintTestProjects.h"

using namespace printtest;
using kio::report::MeasureTextHeight;
using kio::report::TReport;
using kio::report::TTextItem;

namespace {

class ReportLimits : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
    }
};

TTextItem Field(double width) {
    TTextItem item;
    item.width = width;
    item.pointSize = 10;
    return item;
}

} // namespace

// Long words break anywhere; the height of a text stops growing once it fills more than a page (what
// lies below the page cannot print). Liberation Sans "x": 0.5 em, 56 to a line of 100 mm at 10 pt.
TEST_F(ReportLimits, HeightOfLongTexts) {
    const double line = MeasureTextHeight(Field(100), QStringLiteral("x"));
    ASSERT_GT(line, 3.0);
    ASSERT_LT(line, 6.0);
    const double page = 297 / line;
    const struct {
        const char* name;
        QString text;
        double minLines, maxLines;
    } cases[] = {
        {"one word of 200 characters", QString(200, u'x'), 4, 4},
        {"one word of 3000 characters", QString(3000, u'x'), 53, 55},
        {"ten million characters", QString(10'000'000, u'x'), page, 5 * page},
        {"ten million characters with blanks", QStringLiteral("xxxxxxxxx ").repeated(1'000'000), page,
         5 * page},
    };
    for (const auto& c : cases) {
        const double lines = MeasureTextHeight(Field(100), c.text) / line;
        EXPECT_GE(lines, c.minLines - 0.01) << c.name;
        EXPECT_LE(lines, c.maxLines + 0.01) << c.name;
    }
    // Blanks still decide where ordinary text breaks: ten words of 34 letters (60 mm) take a line
    // each, where breaking anywhere would fill six.
    const QString words = (QString(34, u'x') + u' ').repeated(10).trimmed();
    EXPECT_NEAR(MeasureTextHeight(Field(100), words) / line, 10, 0.01);
}

// The design print-out of a member whose name and project name are 300,000 and 10 million characters
// long is written, with the start of the names on its pages.
TEST_F(ReportLimits, FullPrintWithHostileNames) {
    for (const qsizetype length : {qsizetype(300'000), qsizetype(10'000'000)}) {
        auto project = MakeProject();
        AddMember(*project, TCase{});
        const std::string name = "Anfang" + std::string(static_cast<std::size_t>(length), 'x');
        project->SetProject(name);
        project->Component(0).SetComponent(name);
        kio::print::TKioPrintOuts outs;
        kio::report::TDocumentInfo info;
        TReport& report = outs.FullPrint(*project, 0, false, info);
        const QByteArray pdf = report.PdfBytes(info);
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << length;
        EXPECT_GT(report.PreparedPageCount(), 4) << length; // the fixed pages and the appendix
        bool named = false;
        for (const QString& text : report.PageTexts(0))
            named = named || text.startsWith(QStringLiteral("Anfangxxx"));
        EXPECT_TRUE(named) << length;
    }
}
