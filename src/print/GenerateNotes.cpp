// Build-time generator of the design notes: lays a text source out as an A4 PDF with the program's
// report layer.
//
//   kio_notes_generate SOURCE.txt OUT.pdf
//
// Source format, one directive per line:
//   !title T / !subtitle T / !page WORD / !footer T / !author T / !subject T   document settings
//   # Heading, ## Sub-heading                                                     headings
//   - text                                                                        bullet
//   = formula                                                                     indented formula line
//   !cols W1 W2 ...  then  | cell | cell |                                        table (widths in mm)
//   @picture RESOURCE WIDTH HEIGHT [| RESOURCE WIDTH HEIGHT]                      pictures side by side
//   ^ caption                                                                     caption under pictures
//   !newpage                                                                      page break
//   other lines                                                                   paragraph (joined)
// Texts may carry <sub>, <sup> and <b>; @VERSION@ is the program version.

#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

#include "ClassStandardFnc.h"
#include "KioArtwork.h"
#include "KioReport.h"

using kio::report::TBand;
using kio::report::THAlign;
using kio::report::TReport;
using kio::report::TTextItem;

namespace {

constexpr double kWidth = 168;
constexpr double kTop = 22;     // first line below the page head
constexpr double kBottom = 254; // last line above the page foot

// Lays items out from top to bottom: FY is the height in mm at which the next item starts on the
// last page. Each output method measures its item, lets Ensure turn the page if needed, draws at
// FY and then moves FY on. Drawing needs a page to exist, so Title or NewPage has to run before
// any other output.
class TNotesWriter {
public:
    explicit TNotesWriter(TReport& report) : FReport(report) {}

    // A repeated key overwrites the earlier value. NewPage copies the values into the page as it
    // creates it, so a later change shows only on the pages that follow.
    void Settings(const QString& key, const QString& value) { FSettings[key] = value; }
    QString Setting(const QString& key) const { return FSettings.value(key); }

    void Title() {
        NewPage();
        Text(0, Setting("title"), 18, true);
        Space(1);
        Text(0, Setting("subtitle"), 11, false);
        Space(6);
    }
    // The space above is added before the fit test, and a page change drops it because FY returns
    // to kTop. With FY at 233 and a text 5 mm high, 233 + 5 + 18 = 256 exceeds 254 and the heading
    // moves to a new page. The outline entry is made after that decision, so its zero-based page
    // index names the page the heading really stands on.
    void Heading(const QString& text, int level) {
        const double size = level == 1 ? 13 : 11;
        Space(level == 1 ? 4 : 2.5);
        // Keep a heading with the first lines that follow it.
        if (FY + Height(0, kWidth, text, size, true) + 18 > kBottom)
            NewPage();
        // The outline: chapters at the top, sections below them, each opening its page.
        FReport.Outline().push_back({kio::report::StripMarkup(text).simplified(),
                                     static_cast<int>(FReport.Pages().size()) - 1, level - 1});
        Text(0, text, size, true);
        Space(1.5);
    }
    // A paragraph is one block and is not split: if it does not fit in the rest of the page, it
    // moves to the next one as a whole.
    void Paragraph(const QString& text) {
        Text(0, text, 10, false);
        Space(2.5);
    }
    void Bullet(const QString& text) {
        const double h = Height(6, kWidth - 6, text, 10, false);
        // Make room before either part is drawn, so that the dot and its text share one page and
        // one FY.
        Ensure(h);
        Band().Text(2, FY, 4, QStringLiteral("•"));
        Band().Text(6, FY, kWidth - 6, text);
        FY += h + 1.2;
    }
    void Formula(const QString& text) {
        Text(10, text, 10, false);
        Space(1.2);
    }
    // The widths stay in force for the following tables until the next call. A word that is not a
    // number counts as width 0.
    void Columns(const QStringList& widths) {
        FColumns.clear();
        for (const QString& w : widths)
            FColumns.push_back(w.toDouble());
    }
    // Cells beyond the number of columns are dropped. The first pass finds the tallest cell and
    // leaves the summed width of the used columns in x, which sets the length of the rules; the
    // second pass draws.
    void TableRow(const QStringList& cells) {
        double h = 0;
        double x = 0;
        for (int i = 0; i < cells.size() && i < static_cast<int>(FColumns.size()); ++i) {
            h = std::max(h, Height(x + 1, FColumns[i] - 2, cells[i], 9, FFirstRow));
            x += FColumns[i];
        }
        // Padding of 0.8 mm above and below the text, matching the FY + 0.8 at which the cells are
        // drawn.
        h += 1.6;
        // Ensure has to stand first, because it may turn the page and must run for every row. The
        // upper rule is drawn over the first row of a table and again where a table continues on a
        // new page.
        if (Ensure(h) || FFirstRow)
            Band().Line(0, FY, x, FY, 0.3);
        double cx = 0;
        for (int i = 0; i < cells.size() && i < static_cast<int>(FColumns.size()); ++i) {
            TTextItem& t = Band().Text(cx + 1, FY + 0.8, FColumns[i] - 2, cells[i], 9);
            t.bold = FFirstRow;
            cx += FColumns[i];
        }
        FY += h;
        Band().Line(0, FY, x, FY, FFirstRow ? 0.3 : 0.15);
        FFirstRow = false;
    }
    // Harmless to call without an open table: FFirstRow is false only after a row was written, so
    // the gap is added once per table. Resetting it makes the next row a bold head row again.
    void EndTable() {
        if (!FFirstRow)
            Space(3);
        FFirstRow = true;
    }
    void Pictures(const QStringList& parts) {
        struct TPic {
            QString resource;
            double w, h;
        };
        std::vector<TPic> pics;
        double total = 0, height = 0;
        for (const QString& part : parts) {
            // A part that does not consist of exactly resource, width and height is left out.
            const QStringList f = part.simplified().split(u' ');
            if (f.size() != 3)
                continue;
            pics.push_back({f[0], f[1].toDouble(), f[2].toDouble()});
            total += f[1].toDouble();
            height = std::max(height, f[2].toDouble());
        }
        // The extra 8 mm keep room for a caption: 1 mm is the gap below the pictures, so a caption
        // up to 7 mm high stays on their page.
        Ensure(height + 8);
        // Centres the group: pictures 60 and 80 mm wide total 140, so the first starts at (168 -
        // 140) / 2 = 14 and the second at 74.
        double x = (kWidth - total) / 2;
        for (const TPic& p : pics) {
            Band().Picture(x, FY, p.w, p.h, p.resource);
            x += p.w;
        }
        FY += height + 1;
    }
    void Caption(const QString& text) {
        // The item is measured with the same width, size and alignment as it is drawn with below,
        // so that FY advances by the real height.
        TTextItem item;
        item.width = kWidth;
        item.pointSize = 8.5;
        item.align = THAlign::Center;
        const double h = kio::report::MeasureTextHeight(item, text);
        Ensure(h);
        Band().Text(0, FY, kWidth, text, 8.5, THAlign::Center);
        FY += h + 4;
    }
    void NewPage() {
        TBand& b = FReport.AddPage().content;
        b.Picture(128, 0, 40, 11, QString::fromLatin1(kio::artwork::kLogoMaker)).align = THAlign::Right;
        TTextItem& head = b.Text(0, 5, 120, Setting("title"), 9);
        head.bold = true;
        b.Text(0, 9.5, 120, Setting("subtitle"), 8);
        b.Line(0, 14, kWidth, 14, 0.3);
        b.Line(0, 258, kWidth, 258, 0.3);
        b.Text(0, 260, 130, Setting("footer"), 8);
        // The placeholders go into the text as they are, since the total is not known while pages
        // are still being added.
        b.Text(130, 260, 38, Setting("page") + " [Page]/[TotalPages]", 8, THAlign::Right);
        FY = kTop;
    }

private:
    // Fetch the band anew after each Ensure, which may have added a page.
    TBand& Band() { return FReport.Pages().back().content; }
    static double Height(double x, double width, const QString& text, double size, bool bold) {
        TTextItem item;
        item.x = x;
        item.width = width;
        item.pointSize = size;
        item.bold = bold;
        return kio::report::MeasureTextHeight(item, text);
    }
    // Starts a new page when h mm do not fit any more; true when it did.
    bool Ensure(double h) {
        // An item that ends exactly at kBottom still fits.
        if (FY + h <= kBottom)
            return false;
        NewPage();
        return true;
    }
    void Space(double mm) { FY += mm; }
    void Text(double x, const QString& text, double size, bool bold) {
        const double h = Height(x, kWidth - x, text, size, bold);
        Ensure(h);
        TTextItem& t = Band().Text(x, FY, kWidth - x, text, size);
        t.bold = bold;
        FY += h;
    }

    TReport& FReport;
    QMap<QString, QString> FSettings;
    std::vector<double> FColumns;
    // True outside a table and until its first row is written.
    bool FFirstRow = true;
    double FY = kTop;
};

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object, which picks its platform plugin on
    // construction. "offscreen" lets the generator run without a display; a value already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object was built, because Qt removes its own options from argc
    // and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kio_notes_generate SOURCE.txt OUT.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');

    TReport report(QStringLiteral("DesignNotes"));
    TNotesWriter w(report);
    QString paragraph;
    bool titled = false;
    // Writes the collected paragraph and empties it. Each directive that produces output calls
    // this first, so the text keeps the order of the source.
    auto flush = [&] {
        if (!paragraph.isEmpty())
            w.Paragraph(paragraph);
        paragraph.clear();
    };
    for (QString line : lines) {
        line.replace(QStringLiteral("@VERSION@"), QString::fromLatin1(kio::Version));
        line = line.trimmed();
        if (line.startsWith(u'|')) {
            flush();
            // A closing bar leaves an empty last cell, which is removed: "| a | b |" gives two
            // cells, not three.
            QStringList cells = line.mid(1).split(u'|');
            if (!cells.isEmpty() && cells.back().trimmed().isEmpty())
                cells.removeLast();
            for (QString& c : cells)
                c = c.trimmed();
            w.TableRow(cells);
            continue;
        }
        // Any line that is not a row closes the table, even an empty one, so a blank line
        // separates two tables.
        w.EndTable();
        if (line.isEmpty()) {
            flush();
            continue;
        }
        if (line.startsWith(u'!')) {
            flush();
            // "!title My notes" splits at the first blank into the key "title" and the value "My
            // notes".
            const QString key = line.section(u' ', 0, 0).mid(1);
            const QString value = line.section(u' ', 1);
            if (key == u"newpage")
                w.NewPage();
            else if (key == u"cols")
                w.Columns(value.simplified().split(u' '));
            else
                w.Settings(key, value);
            continue;
        }
        // The title page is opened by the first line that is text, not a setting or a row, so the
        // title, subtitle and foot settings have to precede it.
        if (!titled && !line.startsWith(u'!')) {
            w.Title();
            titled = true;
        }
        if (line.startsWith(QStringLiteral("## "))) {
            flush();
            w.Heading(line.mid(3), 2);
        } else if (line.startsWith(QStringLiteral("# "))) {
            flush();
            w.Heading(line.mid(2), 1);
        } else if (line.startsWith(QStringLiteral("- "))) {
            flush();
            w.Bullet(line.mid(2));
        } else if (line.startsWith(QStringLiteral("= "))) {
            flush();
            w.Formula(line.mid(2));
        } else if (line.startsWith(QStringLiteral("@picture "))) {
            flush();
            w.Pictures(line.mid(9).split(u'|'));
        } else if (line.startsWith(QStringLiteral("^ "))) {
            flush();
            w.Caption(line.mid(2));
        } else {
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    // The source may end without an empty line, so the last paragraph is still pending here.
    flush();
    w.EndTable();

    kio::report::TDocumentInfo info;
    info.title = w.Setting("title");
    info.author = w.Setting("author");
    info.subject = w.Setting("subject");
    try {
        report.WritePdf(QString::fromLocal8Bit(argv[2]), info);
    } catch (const kio::report::EReportError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
