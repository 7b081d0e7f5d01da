// The design notes built into the program: both languages present as PDF documents of several pages
// with the method's content, and the resource chosen by the language short cut.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "KioNotes.h"
#include "PrintTestProjects.h"

using namespace printtest;

TEST(DesignNotes, ResourceByLanguageShortCut) {
    EXPECT_EQ(kio::notes::NotesResource("DE"), kio::notes::kNotesDe);
    EXPECT_EQ(kio::notes::NotesResource("en"), kio::notes::kNotesEn);
    // An unknown short cut gives an empty name, not one of the two languages as a default.
    EXPECT_EQ(kio::notes::NotesResource("FR"), "");
}

TEST(DesignNotes, BothLanguagesAreUsefulDocuments) {
    EnsureApplication();
    QTemporaryDir dir;
    const struct {
        const char* resource;
        const char* words[6];
    } notes[] = {
        {kio::notes::kNotesDe,
         {"Hinweise zur Bemessung", "Eingaben", "γG = 1,35", "Abheben", "DIN EN 1991-1-4", "Annahmen"}},
        {kio::notes::kNotesEn,
         {"Design notes", "Inputs", "γG = 1.35", "Lift-off", "EN 1991-1-4", "Assumptions"}},
    };
    for (const auto& n : notes) {
        QFile file(QString::fromLatin1(n.resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n.resource;
        const QByteArray pdf = file.readAll();
        ASSERT_TRUE(pdf.startsWith("%PDF-")) << n.resource;
        // The notes are copied to a real file because pdftotext runs as its own process and cannot
        // open data built into this program.
        const QString path = dir.filePath(QFileInfo(n.resource).fileName());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        // Closing writes out what is still buffered; without it pdftotext could read a cut-off
        // file.
        out.close();
        const QStringList pages = PdfPages(path);
        EXPECT_GE(pages.size(), 5) << n.resource;
        // Pages are joined with a blank so that words on either side of a page break do not run
        // together. Line breaks are already blanks, so a phrase wrapped in the layout is still
        // found.
        const QString text = pages.join(' ');
        for (const char* word : n.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << n.resource << ": " << word;
        // Both "%1" take the same number: of 12 pages the last must show "12/12", so the printed
        // total has to match the real page count.
        EXPECT_TRUE(pages.back().contains(QString("%1/%1").arg(pages.size())));
    }
}

// Each language's notes carry an outline: a top entry per chapter, its sections below it, each on the
// page where its heading stands, in page order.
TEST(DesignNotes, OutlineOfChaptersAndSections) {
    EnsureApplication();
    QTemporaryDir dir;
    const struct {
        const char* resource;
        const char* chapter;
        const char* section;
    } notes[] = {{kio::notes::kNotesDe, "2 Eingaben", "4.2 Wind"},
                 {kio::notes::kNotesEn, "2 Inputs", "4.2 Wind"}};
    for (const auto& n : notes) {
        QFile file(QString::fromLatin1(n.resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString path = dir.filePath(QFileInfo(n.resource).fileName());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.readAll());
        out.close();
        // "depth|page|title" per item.
        QStringList items;
        for (const TOutlineItem& item : PdfOutline(path))
            items << QStringLiteral("%1|%2|%3").arg(item.depth).arg(item.page).arg(item.title);
        // An outline that could not be read comes back empty and stops the test here, before the
        // loop below could pass without checking an item.
        ASSERT_GE(items.size(), 10) << n.resource;
        const QStringList pages = PdfPages(path);
        int lastPage = 0;
        bool chapter = false, section = false;
        for (const QString& item : items) {
            // Field 1 is the page. The title is taken from field 2 to the end, so one that
            // contains "|" stays whole.
            const int page = item.section(u'|', 1, 1).toInt();
            const QString title = item.section(u'|', 2);
            // Equal pages are allowed, since several sections may start on the same one.
            EXPECT_GE(page, lastPage) << title.toStdString();
            lastPage = page;
            // Guards the index below: outline pages count from 1, the list from 0.
            ASSERT_LE(page, pages.size());
            EXPECT_TRUE(pages[page - 1].contains(title)) << title.toStdString();
            // The page is filled in from the item itself, so only depth and title are fixed here,
            // as in "2|7|4.2 Wind" for a section on page 7. A new page break in the notes
            // therefore does not break the test, and whether the page is right was checked just
            // above.
            chapter |= item == QStringLiteral("1|%1|%2").arg(page).arg(QString::fromUtf8(n.chapter));
            section |= item == QStringLiteral("2|%1|%2").arg(page).arg(QString::fromUtf8(n.section));
        }
        EXPECT_TRUE(chapter && section) << items.join("\n").toStdString();
    }
}
