// The design notes built into the program: both languages present as PDF documents of several pages
// with the method's content, and the resource chosen by the language short cut.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "KioNotes.h"
#include "PrintTestProjects.h"

using namespace printtest;

TEST(DesignNotes, ResourceByLanguageShortCut) {
    EXPECT_EQ(kio::notes::NotesResource("DE"), kio::notes::kNotesDe);
    EXPECT_EQ(kio::notes::NotesResource("en"), kio::notes::kNotesEn);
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
        const QString path = dir.filePath(QFileInfo(n.resource).fileName());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
        const QStringList pages = PdfPages(path);
        EXPECT_GE(pages.size(), 5) << n.resource;
        const QString text = pages.join(' ');
        for (const char* word : n.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << n.resource << ": " << word;
        EXPECT_TRUE(pages.back().contains(QString("%1/%1").arg(pages.size())));
    }
}
