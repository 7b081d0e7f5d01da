// Texts typed by the user never print over other texts and are never cut in the middle of a line: the
// boxes of the drawn texts of every page of every print-out, for short, long and very long texts.

#include <gtest/gtest.h>

#include <ostream>

#include <QString>

#include <string>
#include <vector>

#include "ClassKioPrintOut.h"
#include "KioPrintJobs.h"
#include "KioPrintTemplates.h"
#include "PrintTestProjects.h"

using namespace printtest;
using kio::report::TReport;
using kio::report::TTextBox;

namespace {

const QDate kDate(2024, 5, 6);

struct TTexts {
    const char* name;
    std::string company, address, reviser, project, position, member;
};
// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TTexts& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

const TTexts kTexts[] = {
    {"short", "Muster GmbH", "Weg 1", "A. B.", "Haus", "P1", "A1"},
    {"long",
     "Ingenieurgesellschaft für Tragwerksplanung und Baukonstruktion Dr.-Ing. Mustermann & Partner mbB",
     "Lange Straße der Baumeister 123a, Hinterhaus, 3. Obergeschoss, 01234 Musterstadt",
     "Dipl.-Ing. (FH) Maximiliane Theresia Musterfrau-Beispielhausen, Prüfingenieurin",
     "Neubau Büro- und Geschäftshaus mit Tiefgarage, Bauabschnitt 3, Haus C – Attika Nord/Ost",
     "Pos. 12.3.4-Nord – Brüstung Achse A/7 bis B/12, Attika über 5. OG",
     "Brüstungsplatte Parkdeck Ebene 2, Rampe Süd, Element 17 von 63"},
    {"very_long", Repeat("Ingenieurgesellschaft Tragwerksplanung ", 12),
     Repeat("Hauptstraße 5, 12345 Musterstadt ", 10), Repeat("Dipl.-Ing. Beispiel ", 15),
     Repeat("Neubau Geschäftshaus Bauabschnitt ", 12),
     Repeat("Brüstungselement mit Sonderausbildung an der Gebäudeecke, ", 6),
     Repeat("Fertigteilbrüstung Element ", 12) + Repeat("X", 150)},
};

// Two boxes share more than a hairline (0.2 mm in both directions).
bool Overlap(const TTextBox& a, const TTextBox& b) {
    constexpr double e = 0.2;
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
           b.y + e < a.y + a.height;
}

class UserTextLayout : public ::testing::TestWithParam<TTexts> {
protected:
    void SetUp() override {
        EnsureApplication();
        UseGerman();
        const TTexts& t = GetParam();
        FProject = MakeProject();
        FProject->SetCompany(t.company);
        FProject->SetCompanyAddress(t.address);
        FProject->SetCompanyReviser(t.reviser);
        FProject->SetProject(t.project);
        for (int i = 0; i < 3; ++i) {
            AddMember(*FProject, TCase{});
            FProject->Component(i).SetPosition(t.position + " " + std::to_string(i + 1));
            FProject->Component(i).SetComponent(t.member);
        }
    }

    // Every page: no box is cut, no two boxes overlap, no text smaller than the floor.
    void ExpectNoOverprint(const TReport& report, const char* document) {
        ASSERT_GT(report.PreparedPageCount(), 0);
        for (int page = 0; page < report.PreparedPageCount(); ++page) {
            const std::vector<TTextBox> boxes = report.TextBoxes(page);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const TTextBox& a = boxes[i];
                EXPECT_FALSE(a.cut) << document << " page " << page + 1 << ": " << a.text.toStdString();
                EXPECT_GE(a.pointSize, kio::print::kSmallestUserTextPt) << a.text.toStdString();
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(Overlap(a, boxes[j]))
                        << document << " page " << page + 1 << ": \"" << a.text.toStdString() << "\" over \""
                        << boxes[j].text.toStdString() << "\"";
            }
        }
    }

    // The head field that shows the text (it starts as the text does, or is the text cut with "…").
    static const TTextBox* HeadField(const TReport& report, const std::string& text) {
        static std::vector<TTextBox> boxes;
        boxes = report.TextBoxes(0);
        const QString wanted = QString::fromStdString(text).simplified();
        for (const TTextBox& b : boxes) {
            const QString shown = QString(b.text).replace(u'\n', u' ').simplified();
            if (shown == wanted ||
                (shown.endsWith(QStringLiteral("…")) && wanted.startsWith(shown.chopped(1))))
                return &b;
        }
        return nullptr;
    }

    std::unique_ptr<TKioProject> FProject;
    kio::print::TKioPrintOuts FOuts;
    kio::report::TDocumentInfo FInfo;
};

TEST_P(UserTextLayout, DesignPrintOutsPrintNothingOverAnotherText) {
    ExpectNoOverprint(FOuts.FullPrint(*FProject, 0, true, FInfo, kDate), "full");
    ExpectNoOverprint(FOuts.ShortPrint(*FProject, 1, false, FInfo, kDate), "short");
}

TEST_P(UserTextLayout, ListsPrintNothingOverAnotherTextAndTheWholePosition) {
    const TReport& parts = FOuts.PartsList(*FProject, false, FInfo, kDate);
    ExpectNoOverprint(parts, "parts list");
    // The position prints in full: its row grows with it.
    QString all;
    for (int page = 0; page < parts.PreparedPageCount(); ++page)
        for (const TTextBox& b : parts.TextBoxes(page))
            all += b.text + u' ';
    const QString position = QString::fromStdString(GetParam().position + " 3");
    EXPECT_TRUE(all.simplified().remove(u' ').contains(position.simplified().remove(u' ')));
    ExpectNoOverprint(FOuts.TenderText(*FProject, false, FInfo, kDate), "tender texts");
}

// A head field keeps its size on up to three lines, is set smaller only beyond them, and is never cut:
// positions that differ only in their last characters ("Nr. 17", "Nr. 18") print apart.
TEST_P(UserTextLayout, HeadFieldsWrapAndAreNeverCut) {
    const TReport& report = FOuts.FullPrint(*FProject, 0, false, FInfo, kDate);
    const TTexts& t = GetParam();
    for (const std::string& text :
         {t.company, t.address, t.reviser, t.project, t.position + " 1", t.member}) {
        const TTextBox* box = HeadField(report, text);
        ASSERT_NE(box, nullptr) << text;
        EXPECT_FALSE(box->text.endsWith(QStringLiteral("…"))) << text;
        EXPECT_EQ(QString(box->text).replace(u'\n', u' ').simplified(),
                  QString::fromStdString(text).simplified());
        const bool veryLong = std::string(t.name) == "very_long";
        EXPECT_EQ(box->pointSize, veryLong ? kio::print::kSmallestUserTextPt : 9) << text;
        if (std::string(t.name) == "short") {
            EXPECT_LE(box->height, 5) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, UserTextLayout, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
