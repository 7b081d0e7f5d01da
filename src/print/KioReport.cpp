/*
 * Turns templates of bands, whose texts, lines and pictures are placed in millimetres, into
 * prepared pages, and draws these with QPainter to a PDF or a printer. Prepare places the bands,
 * lets heads and rows grow, moves or splits what no longer fits, and numbers the pages last. The
 * setters mark the prepared pages as stale; PdfBytes and Print then prepare again, while
 * RenderPage, PageTexts, TextBoxes and PagesPdf work on whatever is prepared. Drawn PDFs get their
 * properties as an appended update, or are bound into one file by TPdfBinder, which takes an
 * Append for each part and then one Finish.
 */
#include "KioReport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>

#include "KioReportDetail.h"
#include "OutputFile.h"

namespace kio::report {

namespace {

// The report font; fontconfig resolves it to Liberation Sans, which has Arial's metrics.
const char* const kFontFamily = "Arial";

// Subscript and superscript are counted because their tags may nest: after "<sub><sub>a</sub>" the
// text is still subscript, with a count of 1. Bold is a plain flag, so one closing tag ends it
// however often it was opened.
struct TMarkupState {
    bool bold = false;
    int sub = 0;
    int sup = 0;
};

// Calls `text` for each run of literal text, `lineBreak` for each CR LF (or lone CR or LF), and
// keeps the state of the tags <b>, <sub> and <sup> across calls. Stops once `limit` characters of
// text and line breaks were passed on (the limit is counted down).
template <typename FText, typename FBreak>
void WalkMarkup(const QString& s, bool markup, TMarkupState& st, FText text, FBreak lineBreak,
                qsizetype& limit) {
    // Tags are matched without regard to case. Anything else that starts with "<" matches no entry
    // and stays in the text as it is, so a comparison such as "a < b" needs no escaping.
    static const struct {
        const char* tag;
        int what; // 0 b, 1 sub, 2 sup
        bool open;
    } kTags[] = {{"<b>", 0, true},     {"</b>", 0, false}, {"<sub>", 1, true},
                 {"</sub>", 1, false}, {"<sup>", 2, true}, {"</sup>", 2, false}};
    QString run;
    // Passes on the collected run with the state that applied to it, so it has to run before a tag
    // or a line break changes anything. The limit is reduced here and not per character, which is
    // why the loop below compares it with the length of the pending run.
    auto flush = [&] {
        if (!run.isEmpty())
            text(run, st);
        limit -= run.size();
        run.clear();
    };
    // With a limit of 5 and "abcde" pending, 5 > 5 is false and the loop ends; the flush after it
    // passes the five characters on and leaves the limit at 0, so the next piece of the same field
    // adds nothing.
    for (qsizetype i = 0; i < s.size() && limit > run.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\r' || c == u'\n') {
            flush();
            lineBreak(st);
            --limit;
            // CR LF is one line break: the LF is skipped here, otherwise it would give a second,
            // empty line.
            if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            continue;
        }
        if (markup && c == u'<') {
            bool matched = false;
            for (const auto& t : kTags) {
                const QLatin1StringView tag(t.tag);
                if (QStringView(s).mid(i, tag.size()).compare(tag, Qt::CaseInsensitive) == 0) {
                    flush();
                    int* counter = t.what == 1 ? &st.sub : t.what == 2 ? &st.sup : nullptr;
                    // A closing tag without an opening one leaves the counter at 0. If it went to
                    // -1, the next opening tag would only bring it back to 0 and have no effect.
                    if (counter)
                        *counter = std::max(0, *counter + (t.open ? 1 : -1));
                    else
                        st.bold = t.open;
                    // Moves to the tag's last character; the loop's own increment then steps past
                    // it.
                    i += tag.size() - 1;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        run += c;
    }
    flush();
}

// For callers that want the whole text, such as PageTexts and StripMarkup, and not just what fits
// a field.
template <typename FText, typename FBreak>
void WalkMarkup(const QString& s, bool markup, TMarkupState& st, FText text, FBreak lineBreak) {
    qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    WalkMarkup(s, markup, st, text, lineBreak, unlimited);
}

// Bounds on the type for the layout limits below: no glyph narrower than 0.15 em, no line lower than
// 1 em (Liberation Sans: 0.22 em for "i", lines of 1.15 em); a field lies on an A4 page.
constexpr double MinGlyphEm = 0.15;
constexpr double MinLineEm = 1.0;
constexpr double PageMm = 297;
// One point is 1/72 inch, so a type of 10 points has an em of about 3.53 mm.
constexpr double MmPerPoint = 25.4 / 72;

// Characters that can show in a field: its lines (to its height when the field cuts its text there,
// else to the page's) times the characters of a line. What lies beyond is off the page; leaving it
// out bounds the cost of a hostile text without changing what prints.
} // namespace

// An upper estimate, not a layout. For 10 points in a field 100 mm wide without clipping, the em
// is 3.53 mm: 297 / 3.53 gives 85 lines and one spare, 100 / 0.529 gives 189 characters and one
// spare, so 86 * 190 = 16340 characters are let through.
qsizetype detail::VisibleCharacters(const TTextItem& item) {
    // At least one point, so that a size of zero cannot lead to a division by zero below.
    const double em = std::max(item.pointSize, 1.0) * MmPerPoint;
    const double height = item.clip && item.height > 0 ? item.height : PageMm;
    const double width = item.width > 0 ? item.width : PageMm;
    const double lines = std::ceil(height / (MinLineEm * em)) + 1;
    const double perLine = std::ceil(width / (MinGlyphEm * em)) + 1;
    // The product is capped while it is still a double, so that the conversion to an integer stays
    // in range.
    return static_cast<qsizetype>(std::min(lines * perLine, 1e9));
}

namespace {

// A run without blanks longer than any word: Qt's word-boundary wrapping searches each such run again
// for every line it fills (quadratic in its length); breaking anywhere is linear and shows the same.
constexpr qsizetype MaxWordCharacters = 64;

// Counts on across the borders of the pieces, because they are printed without a blank between
// them: 40 characters at the end of one piece and 30 at the start of the next make a word of 70.
// Tags count as characters here. The limit is a copy, so the search takes nothing from the
// caller's allowance.
bool HasOverlongWord(const std::vector<TTextPiece>& pieces, qsizetype limit) {
    qsizetype word = 0;
    for (const TTextPiece& piece : pieces) {
        for (const QChar c : piece.text) {
            if (limit-- <= 0)
                return false;
            word = c.isSpace() ? 0 : word + 1;
            if (word > MaxWordCharacters)
                return true;
        }
    }
    return false;
}

Qt::Alignment ToQt(THAlign a) {
    switch (a) {
    case THAlign::Center: return Qt::AlignHCenter;
    case THAlign::Right: return Qt::AlignRight;
    case THAlign::Left: break;
    }
    return Qt::AlignLeft;
}

} // namespace

// Lays a field's text out on the device's resolution, so that it measures as it prints.
void detail::BuildDocument(QTextDocument& doc, QPaintDevice* device, const TTextItem& item,
                           const std::vector<TTextPiece>& pieces, double dotsPerMm) {
    doc.documentLayout()->setPaintDevice(device);
    // Qt gives a document a margin of its own; without this the text would start off the corner of
    // its field and wrap too early.
    doc.setDocumentMargin(0);
    QFont font(kFontFamily);
    font.setPointSizeF(item.pointSize);
    font.setBold(item.bold);
    doc.setDefaultFont(font);
    // One allowance for the whole field: WalkMarkup counts it down by reference over the pieces in
    // the loop below.
    qsizetype limit = detail::VisibleCharacters(item);
    QTextOption option;
    option.setAlignment(ToQt(item.align));
    option.setWrapMode(HasOverlongWord(pieces, limit) ? QTextOption::WrapAnywhere
                                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    // Without a width the text is not wrapped and breaks only where it contains line breaks.
    if (item.width > 0)
        doc.setTextWidth(item.width * dotsPerMm);

    QTextCursor cursor(&doc);
    QTextBlockFormat block;
    block.setAlignment(ToQt(item.align));
    // A new document already holds its first block, which therefore gets its format here; the
    // further blocks get theirs when they are inserted.
    cursor.setBlockFormat(block);
    auto format = [&](const TMarkupState& st) {
        QTextCharFormat f;
        f.setFont(font);
        f.setForeground(item.color);
        // Bold set for the field holds for its whole text; a closing tag in the text ends only the
        // bold that the markup itself began.
        if (st.bold || item.bold)
            f.setFontWeight(QFont::Bold);
        // A character has a single vertical alignment, so subscript wins where both kinds of tag
        // are open.
        if (st.sub > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (st.sup > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        return f;
    };
    // Lives outside the loop so that a tag can span pieces. In "<sub>[Name]</sub>" the value is a
    // piece of its own, and even when it is not markup it prints as subscript, because the state
    // opened by the literal text before it still holds.
    TMarkupState state;
    for (const TTextPiece& piece : pieces) {
        WalkMarkup(
            piece.text, piece.markup, state,
            [&](const QString& run, const TMarkupState& st) { cursor.insertText(run, format(st)); },
            [&](const TMarkupState& st) { cursor.insertBlock(block, format(st)); }, limit);
    }
    if (item.compactBlankLines) {
        // Runs after all the text is inserted, since only then is it known which blocks stayed
        // empty. Such lines take half the usual height; a line of blanks counts as empty too.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!b.text().trimmed().isEmpty())
                continue;
            QTextCursor c(b);
            QTextBlockFormat f = b.blockFormat();
            f.setLineHeight(50, QTextBlockFormat::ProportionalHeight);
            c.setBlockFormat(f);
        }
    }
}

namespace {

// "A" becomes <FEFF0041>. A character beyond 16 bits is two QChars and so two groups of four
// digits, which is the surrogate pair that UTF-16 asks for.
QByteArray PdfText(const QString& s) {
    // UTF-16BE with byte-order mark, as a hex string: safe for every character.
    QByteArray out = "<FEFF";
    for (const QChar c : s)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}

} // namespace

// --- Bands ------------------------------------------------------------------------------------------

TTextItem& TBand::Text(double x, double y, double width, const QString& text, double pointSize,
                       THAlign align) {
    // The caller gets a reference to the band's own item and can set further properties on it,
    // such as the height or a condition. It should do so before adding the next text, since adding
    // may move the stored items.
    TTextItem t;
    t.x = x;
    t.y = y;
    t.width = width;
    t.text = text;
    t.pointSize = pointSize;
    t.align = align;
    texts.push_back(t);
    return texts.back();
}

void TBand::Line(double x1, double y1, double x2, double y2, double widthMm) {
    lines.push_back({x1, y1, x2, y2, widthMm});
}

TPictureItem& TBand::Picture(double x, double y, double width, double height, const QString& resource) {
    TPictureItem p;
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    p.resource = resource;
    pictures.push_back(p);
    return pictures.back();
}

// Works on copies of the items, so the other band keeps its positions and can be appended several
// times at different heights.
void TBand::Append(const TBand& other, double dy) {
    for (TTextItem t : other.texts) {
        t.y += dy;
        texts.push_back(t);
    }
    for (TPictureItem p : other.pictures) {
        p.y += dy;
        pictures.push_back(p);
    }
    for (TLineItem l : other.lines) {
        l.y1 += dy;
        l.y2 += dy;
        lines.push_back(l);
    }
}

// --- Report -----------------------------------------------------------------------------------------

TReport::TReport(QString name) : FName(std::move(name)) {}

// The returned page is filled by the caller. Changes made through the reference do not mark the
// report as stale, so they belong before Prepare.
TReportPage& TReport::AddPage() {
    FIsPrepared = false;
    FPages.emplace_back();
    return FPages.back();
}

// An index out of range is ignored and leaves the prepared pages valid.
void TReport::SetPageVisible(int index, bool visible) {
    if (index >= 0 && index < static_cast<int>(FPages.size())) {
        FPages[index].visible = visible;
        FIsPrepared = false;
    }
}

// Counts template pages under the present conditions. Prepare can produce more sheets than this,
// because a page whose head grew may be split.
int TReport::DesignPageCount() const {
    int n = 0;
    for (const TReportPage& p : FPages)
        if (p.visible && IsVisible(p.visibleIf, true))
            ++n;
    return n;
}

// The markup flag decides whether tags in the value are obeyed or printed as they stand. Pages
// already prepared keep the old value until Prepare runs again.
void TReport::SetVariable(const QString& name, const QString& value, bool markup) {
    FVariables[name] = TValue{value, markup};
    FIsPrepared = false;
}

void TReport::SetBool(const QString& name, bool value) {
    FBools[name] = value;
    FIsPrepared = false;
}

// A name that was never set reads as false, so conditions need no prior declaration.
bool TReport::Bool(const QString& name) const {
    const auto it = FBools.find(name);
    return it != FBools.end() && it->second;
}

bool TReport::HasVariable(const QString& name) const {
    return FVariables.count(name) > 0 || FBools.count(name) > 0;
}

// Reads the text variables only: a name set with SetBool gives an empty string here, although
// HasVariable reports it.
QString TReport::Variable(const QString& name) const {
    const auto it = FVariables.find(name);
    return it == FVariables.end() ? QString() : it->second.text;
}

void TReport::ClearVariables() {
    FVariables.clear();
    FBools.clear();
    FIsPrepared = false;
}

// Without a condition an item is shown. As an unset name reads as false, an item that expects
// false shows until the name is set to true.
bool TReport::IsVisible(const QString& condition, bool expected) const {
    return condition.isEmpty() || Bool(condition) == expected;
}

std::vector<TTextPiece> TReport::Expand(const QString& text, const IReportRowSource* row) const {
    // Literal text is markup; [Name] is replaced by the variable (or the row's field) with the
    // variable's own kind. Page numbers stay as [Page]/[TotalPages] for the second pass.
    std::vector<TTextPiece> pieces;
    // "N = [x] kN" becomes three pieces: "N = ", the value of x and " kN". The value keeps its own
    // markup flag, and it is not searched for further names here.
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'[', pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        // A bracket that is never closed is ordinary text, so the rest is taken over as it stands.
        if (open < 0 || close < 0) {
            pieces.push_back({text.mid(pos), true});
            break;
        }
        if (open > pos)
            pieces.push_back({text.mid(pos, open - pos), true});
        const QString name = text.mid(open + 1, close - open - 1);
        QString value;
        // The placeholder is kept with its brackets as a separate piece, because FillPageNumbers
        // compares whole pieces.
        if (name == u"Page" || name == u"Page#" || name == u"TotalPages" || name == u"TotalPages#") {
            pieces.push_back({text.mid(open, close - open + 1), false});
        } else if (name == u"Sheet") {
            // An empty piece that carries the sheet flag; NumberSheets finds it by the flag and
            // fills it in. Until then it prints as nothing.
            pieces.push_back({QString(), false, true});
        } else if (row && row->FieldValue(name, value)) {
            // The row is asked before the variables, so a field of the row hides a variable of the
            // same name.
            pieces.push_back({value, row->FieldIsMarkup(name)});
        } else if (const auto it = FVariables.find(name); it != FVariables.end()) {
            pieces.push_back({it->second.text, it->second.markup});
        } else if (FBools.count(name)) {
            pieces.push_back({FBools.at(name) ? QStringLiteral("True") : QStringLiteral("False"), false});
        }
        // A variable that was never set prints as nothing.
        pos = close + 1;
    }
    return pieces;
}

// Copies the visible items of a band to a page. The item keeps its y from the template and dy
// alone carries the movement. GrowHead, Squeeze and SplitAtBreaks depend on this: they move items
// through dy, and the last two tell head, body and foot apart by the template's y.
void TReport::PlaceBand(TPreparedPage& page, const TBand& band, double dy, const IReportRowSource* row,
                        double rowHeight) const {
    for (const TLineItem& l : band.lines)
        page.lines.push_back({l, dy});
    for (const TPictureItem& p : band.pictures)
        if (IsVisible(p.visibleIf, p.visibleValue))
            page.pictures.push_back({p, dy});
    for (const TTextItem& t : band.texts) {
        if (t.hidden || !IsVisible(t.visibleIf, t.visibleValue))
            continue;
        page.texts.push_back({t, dy, Expand(t.text, row)});
        TPreparedText& placed = page.texts.back();
        // Stretches a growing field to the bottom of its row, the reverse of the sum in RowHeight,
        // so that the text measured there has the same room here.
        if (t.grow && rowHeight > 0)
            placed.item.height = std::max(t.height, rowHeight - t.y - kRowPadding);
        if (t.headLines > 0) {
            double height = detail::FitLines(Measure(), placed.item, placed.pieces, t.headLines);
            // Only a text far beyond any name (a sixth of the page at the smallest size) is cut.
            if (height > kMaxHeadCell) {
                detail::FitText(Measure(), placed.item, placed.pieces, kMaxHeadCell);
                height = kMaxHeadCell;
            }
            // The field itself takes the larger height now, but what lies below it does not move
            // yet. The surplus is kept for GrowHead, which needs the largest one of each head row
            // first.
            placed.grown = std::max(0.0, height - t.height);
            placed.item.height = std::max(t.height, height);
        } else if (t.minPointSize > 0 && placed.item.height > 0) {
            detail::FitText(Measure(), placed.item, placed.pieces, placed.item.height);
        }
    }
}

// The height that the tallest growing text needs, at least that of the band and at most maxHeight.
// With a band of 5 mm and a text at y = 1 that measures 9 mm, the row is 10 mm plus kRowPadding
// high.
double TReport::RowHeight(const IReportRowSource* row, double maxHeight) const {
    double height = FDataBand.height;
    for (const TTextItem& t : FDataBand.texts)
        if (t.grow && !t.hidden && IsVisible(t.visibleIf, t.visibleValue)) {
            TTextItem probe = t; // laid out to the largest row, not cut at the template's height
            probe.height = std::max(t.height, maxHeight - t.y - kRowPadding);
            height = std::max(height, t.y + Measure().Height(probe, Expand(t.text, row)) + kRowPadding);
        }
    return std::min(height, maxHeight);
}

// Created on first use and then kept, so the many measurements of a report share one instance.
detail::TTextMeasure& TReport::Measure() const {
    if (!FMeasure)
        FMeasure = std::make_shared<detail::TTextMeasure>();
    return *FMeasure;
}

// Starts afresh each time, so pages added by AppendPrepared are dropped as well. Returns the
// number of sheets.
int TReport::Prepare() {
    FPrepared.clear();
    FPageSections.clear();
    // A template page that is not shown keeps -1, which PreparedPageOf passes on.
    FFirstPreparedOf.assign(FPages.size(), -1);
    if (IsList()) {
        // One page head per page (grown with its texts), the column head once and its heads again on
        // every further page, then rows down to the foot.
        auto newPage = [&] {
            // Returns the y where the content below the head begins. The head must have grown
            // before a row is placed, because GrowHead moves whatever already lies on the page
            // above the foot.
            FPrepared.emplace_back();
            PlaceBand(FPrepared.back(), FPageHead, 0, nullptr);
            PlaceBand(FPrepared.back(), FPageFoot, 0, nullptr);
            return FPageHead.height + GrowHead(FPrepared.back());
        };
        double y = newPage();
        const double headHeight = y;
        PlaceBand(FPrepared.back(), FColumnHead, y, nullptr);
        y += FColumnHead.height;
        if (FRowSource) {
            // A row grows with its text up to the height of a page below its head.
            const double pageRows =
                std::max(FDataBand.height, FListBottom - headHeight - FRepeatedHead.height);
            for (FRowSource->First(); !FRowSource->Eof(); FRowSource->Next()) {
                const double height = RowHeight(FRowSource, pageRows);
                // A row that does not fit goes to a new page as a whole. The tiny tolerance keeps
                // a row that ends exactly at the list's bottom from being pushed on by rounding in
                // the summed heights.
                if (y + height > FListBottom + 1e-9) {
                    y = newPage();
                    PlaceBand(FPrepared.back(), FRepeatedHead, y, nullptr);
                    y += FRepeatedHead.height;
                }
                PlaceBand(FPrepared.back(), FDataBand, y, FRowSource, height);
                y += height;
            }
        }
    } else {
        for (std::size_t i = 0; i < FPages.size(); ++i) {
            const TReportPage& p = FPages[i];
            if (!p.visible || !IsVisible(p.visibleIf, true))
                continue;
            // Taken before the page is stored, so it is the index of the first sheet even if the
            // page is split into several below.
            FFirstPreparedOf[i] = static_cast<int>(FPrepared.size());
            if (!p.outlineTitle.isEmpty())
                FPageSections.push_back({p.outlineTitle, static_cast<int>(FPrepared.size()), 0});
            TPreparedPage page;
            PlaceBand(page, p.content, 0, nullptr);
            const double growth = GrowHead(page);
            // Space is given up first and a new sheet is the last resort, hence the second
            // measurement after Squeeze. Both steps apply only when the head grew; a page at its
            // template height is left as designed. The body has to end 1 mm above the foot.
            if (growth > 0 && BodyBottom(page) > FGeometry.footTop - 1)
                Squeeze(page, p.breaks);
            if (growth > 0 && BodyBottom(page) > FGeometry.footTop - 1) {
                for (TPreparedPage& sheet : SplitAtBreaks(std::move(page), p.breaks))
                    FPrepared.push_back(std::move(sheet));
            } else {
                FPrepared.push_back(std::move(page));
            }
        }
    }
    // The total is known only once the last page is prepared, so the numbers are filled in here.
    FillPageNumbers();
    FIsPrepared = true;
    return static_cast<int>(FPrepared.size());
}

// Moves what lies below a grown head row down and returns the sum of the growth. With rows at y =
// 10 and 20 that grew by 4 and 3 mm, an item at 15 moves by 4, one at 30 by 7, and the result is
// 7.
double TReport::GrowHead(TPreparedPage& page) const {
    // Growth of each head row (cells of one row share their y).
    std::map<double, double> rows;
    for (const TPreparedText& t : page.texts)
        if (t.item.headLines > 0 && t.grown > 0) {
            // Cells of one row grow by different amounts; the largest counts, so that the row
            // pushes the rest down once and not once per cell.
            double& g = rows[t.item.y + t.dy];
            g = std::max(g, t.grown);
        }
    if (rows.empty())
        return 0;
    auto shift = [&](double y) {
        // The foot keeps its place however much the head grows, which is why the callers check
        // afterwards whether the body still ends above it.
        if (y >= FGeometry.footTop - 1e-6)
            return 0.0;
        double s = 0;
        for (const auto& [rowY, g] : rows)
            if (rowY < y - 1e-6)
                s += g;
        return s;
    };
    for (TPreparedText& t : page.texts)
        t.dy += shift(t.item.y + t.dy);
    for (TPreparedPicture& p : page.pictures)
        p.dy += shift(p.item.y + p.dy);
    // A line is judged by its upper end and moved as a whole, so a vertical line keeps its length
    // even when it crosses a grown row.
    for (TPreparedLine& l : page.lines)
        l.dy += shift(std::min(l.item.y1, l.item.y2) + l.dy);
    double total = 0;
    for (const auto& [rowY, g] : rows)
        total += g;
    return total;
}

// The lowest edge of the body items whose template place lies in the range from `from` up to but
// not including `to`. Gives 0 when there is none, which Squeeze takes to mean an empty part.
double TReport::BodyBottom(const TPreparedPage& page, double from, double to) const {
    // Head and foot by their template place; the body by where it now lies.
    auto isBody = [&](double templateY) {
        return templateY >= std::max(from, FGeometry.headBottom) &&
               templateY < std::min(to, FGeometry.footTop);
    };
    double bottom = 0;
    for (const TPreparedText& t : page.texts)
        if (isBody(t.item.y) && !t.pieces.empty()) {
            // A field without a height of its own is as high as its text, which has to be
            // measured.
            const double h = t.item.height > 0 ? t.item.height : Measure().Height(t.item, t.pieces);
            bottom = std::max(bottom, t.item.y + t.dy + h);
        }
    for (const TPreparedPicture& p : page.pictures)
        if (isBody(p.item.y))
            bottom = std::max(bottom, p.item.y + p.dy + p.item.height);
    for (const TPreparedLine& l : page.lines)
        if (isBody(std::min(l.item.y1, l.item.y2)))
            bottom = std::max(bottom, std::max(l.item.y1, l.item.y2) + l.dy);
    return bottom;
}

// Divides an overlong page into sheets at the given breaks, which are positions in the template.
// Each round cuts one finished sheet off the top and goes on with the rest. Every cut uses up at
// least one break, so the loop ends.
std::vector<TReport::TPreparedPage> TReport::SplitAtBreaks(TPreparedPage page,
                                                           const std::vector<double>& breaks) const {
    std::vector<TPreparedPage> sheets;
    const double limit = FGeometry.footTop - 1;
    std::vector<double> open = breaks;
    std::sort(open.begin(), open.end());
    while (true) {
        if (BodyBottom(page) <= limit) {
            sheets.push_back(std::move(page));
            break;
        }
        // The lowest break above which the body fits; the body from it moves to the next sheet.
        auto split = [&](double at, TPreparedPage& above, TPreparedPage& below) {
            // The continued body starts where the body of this sheet starts: the part from the break
            // moves up by the distance between the two.
            double bodyTop = std::numeric_limits<double>::max();
            double partTop = std::numeric_limits<double>::max();
            for (const TPreparedText& t : page.texts)
                if (t.item.y >= FGeometry.headBottom && t.item.y < FGeometry.footTop) {
                    bodyTop = std::min(bodyTop, t.item.y + t.dy);
                    if (t.item.y >= at)
                        partTop = std::min(partTop, t.item.y + t.dy);
                }
            for (const TPreparedPicture& p : page.pictures)
                if (p.item.y >= at && p.item.y < FGeometry.footTop)
                    partTop = std::min(partTop, p.item.y + p.dy);
            // If the body begins at 50 mm and the part from the break at 180 mm, the part moves up
            // by 130 mm and begins at 50 on its new sheet. Without a text or picture after the
            // break there is nothing to align, and the move is 0.
            const double up = partTop == std::numeric_limits<double>::max() ? 0 : partTop - bodyTop;
            auto part = [&](const auto& item, double templateY, auto& into, auto& rest) {
                // Items of the head and the foot go to both sheets, so each continuation repeats
                // them.
                if (templateY < FGeometry.headBottom || templateY >= FGeometry.footTop) {
                    into.push_back(item);
                    rest.push_back(item);
                } else if (templateY < at) {
                    into.push_back(item);
                } else {
                    // Only dy changes. The template's y stays, so the remaining breaks still apply
                    // to the part in the next round.
                    auto moved = item;
                    moved.dy -= up;
                    rest.push_back(moved);
                }
            };
            for (const TPreparedText& t : page.texts)
                part(t, t.item.y, above.texts, below.texts);
            for (const TPreparedPicture& p : page.pictures)
                part(p, p.item.y, above.pictures, below.pictures);
            for (const TPreparedLine& l : page.lines)
                part(l, std::min(l.item.y1, l.item.y2), above.lines, below.lines);
        };
        bool done = false;
        // Tries the breaks from the lowest upwards, so each sheet is filled as far as it goes. If
        // the body fits above none of them, the topmost break is used all the same.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            TPreparedPage above, below;
            split(*it, above, below);
            if (BodyBottom(above) <= limit || it + 1 == open.rend()) {
                sheets.push_back(std::move(above));
                page = std::move(below);
                // Removes the break used and those above it, which lie on the finished sheet. With
                // breaks at 80, 140 and 200 and a cut at 140, the distance to rend is 2, so 80 and
                // 140 go and 200 remains.
                open.erase(open.begin(), open.begin() + (open.rend() - it));
                done = true;
                break;
            }
        }
        if (!done) {
            // No break left: the rest stays on its sheet as it is.
            sheets.push_back(std::move(page));
            break;
        }
    }
    return sheets;
}

// Closes up the empty space above the breaks, from the top down, until the body ends above the
// foot or no space beyond the least gap is left. Nothing is scaled; the parts only move closer
// together.
void TReport::Squeeze(TPreparedPage& page, const std::vector<double>& breaks) const {
    constexpr double kMinGap = 2; // mm kept between the parts of the body
    std::vector<double> at = breaks;
    std::sort(at.begin(), at.end());
    const double top = FGeometry.headBottom;
    double over = BodyBottom(page) - (FGeometry.footTop - 1);
    // Part i lies from break i on; the space above it, beyond the least gap, can go.
    std::vector<double> up(at.size(), 0);
    // The sum of the space taken so far, since a part moves up by its own slack and by that of the
    // parts above it. With 10 mm too much and 6 and 9 mm between the parts, the first gives 4 and
    // the second 6, so they move by 4 and by 10. The page itself stays unchanged in this loop, so
    // every gap is measured at its original size.
    double taken = 0;
    for (std::size_t i = 0; i < at.size() && over > 0; ++i) {
        const double previousBottom = BodyBottom(page, i == 0 ? top : at[i - 1], at[i]);
        double partTop = std::numeric_limits<double>::max();
        for (const TPreparedText& t : page.texts)
            if (t.item.y >= at[i] && t.item.y < (i + 1 < at.size() ? at[i + 1] : FGeometry.footTop))
                partTop = std::min(partTop, t.item.y + t.dy);
        // A part without texts, or with nothing above it, offers no gap that could be measured.
        if (previousBottom <= 0 || partTop == std::numeric_limits<double>::max())
            continue;
        const double slack = std::min(over, std::max(0.0, partTop - previousBottom - kMinGap));
        taken += slack;
        over -= slack;
        up[i] = taken;
    }
    if (taken <= 0)
        return;
    // Parts that were skipped or not reached have 0 so far. They must move at least as far as the
    // part above them, or a gap would open again.
    for (std::size_t i = 1; i < up.size(); ++i)
        up[i] = std::max(up[i], up[i - 1]);
    // The last break at or above the item decides. What lies above the first break, and the foot,
    // does not move.
    auto shift = [&](double templateY) {
        double s = 0;
        if (templateY < FGeometry.footTop)
            for (std::size_t i = 0; i < at.size(); ++i)
                if (templateY >= at[i])
                    s = up[i];
        return s;
    };
    for (TPreparedText& t : page.texts)
        t.dy -= shift(t.item.y);
    for (TPreparedPicture& p : page.pictures)
        p.dy -= shift(p.item.y);
    for (TPreparedLine& l : page.lines)
        l.dy -= shift(std::min(l.item.y1, l.item.y2));
}

// Tries the head out on a page of its own, so the growth can be asked for without touching the
// prepared pages.
double TReport::HeadGrowth(const TBand& head) const {
    TPreparedPage scratch;
    PlaceBand(scratch, head, 0, nullptr);
    return GrowHead(scratch);
}

// Gives -1 for an index out of range, for a page that was not shown, and before the first Prepare.
int TReport::PreparedPageOf(int templatePage) const {
    if (templatePage < 0 || templatePage >= static_cast<int>(FFirstPreparedOf.size()))
        return -1;
    return FFirstPreparedOf[templatePage];
}

// Takes over copies of the pages with the page numbers they already have. The flag keeps PdfBytes
// and Print from calling Prepare, which would discard them; a setter called afterwards clears the
// flag, and the next output then loses the appended pages.
void TReport::AppendPrepared(const TReport& other) {
    FPrepared.insert(FPrepared.end(), other.FPrepared.begin(), other.FPrepared.end());
    FIsPrepared = true;
}

// Sheets are counted from 1. The pieces keep their flag, so the numbering can be repeated after
// more pages were appended.
void TReport::NumberSheets(const std::function<QString(int sheet, int sheets)>& text) {
    const int n = static_cast<int>(FPrepared.size());
    for (int i = 0; i < n; ++i)
        for (TPreparedText& t : FPrepared[i].texts)
            for (TTextPiece& piece : t.pieces)
                if (piece.sheet)
                    piece.text = text(i + 1, n);
}

// For a report that is one part of a larger document: `first` is the number of sheets before it,
// so with 12 its first page becomes sheet 13, and `sheets` is the total of the whole document.
void TReport::NumberSheets(const std::function<QString(int sheet, int sheets)>& text, int first, int sheets) {
    for (std::size_t i = 0; i < FPrepared.size(); ++i)
        for (TPreparedText& t : FPrepared[i].texts)
            for (TTextPiece& piece : t.pieces)
                if (piece.sheet)
                    piece.text = text(first + static_cast<int>(i) + 1, sheets);
}

// Replaces only pieces that consist of the placeholder alone, the way Expand stores them.
// Afterwards the placeholders are gone, so the numbers stay fixed until the next Prepare.
void TReport::FillPageNumbers() {
    const QString total = QString::number(FPrepared.size());
    for (std::size_t i = 0; i < FPrepared.size(); ++i) {
        const QString page = QString::number(i + 1);
        for (TPreparedText& t : FPrepared[i].texts)
            for (TTextPiece& piece : t.pieces) {
                if (piece.text == u"[Page]" || piece.text == u"[Page#]")
                    piece.text = page;
                else if (piece.text == u"[TotalPages]" || piece.text == u"[TotalPages#]")
                    piece.text = total;
            }
    }
}

// Draws lines, then pictures, then texts, so that texts lie on top. Positions are relative to the
// left and top margins of the geometry and are converted to device dots here.
void TReport::RenderPage(QPainter& painter, int index, double dotsPerMm) const {
    if (index < 0 || index >= static_cast<int>(FPrepared.size()))
        return;
    const TPreparedPage& page = FPrepared[index];
    const double ox = FGeometry.left * dotsPerMm;
    const double oy = FGeometry.top * dotsPerMm;
    auto px = [&](double mm) { return mm * dotsPerMm; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    for (const TPreparedLine& l : page.lines) {
        QPen pen(Qt::black);
        pen.setWidthF(px(l.item.widthMm));
        // With flat caps a line ends exactly at its coordinates; other caps would lengthen it by
        // its width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(ox + px(l.item.x1), oy + px(l.item.y1 + l.dy)),
                         QPointF(ox + px(l.item.x2), oy + px(l.item.y2 + l.dy)));
    }

    for (const TPreparedPicture& p : page.pictures) {
        if (p.item.paint) {
            // A picture with its own drawing function does not use its resource; the function gets
            // the box in device dots.
            p.item.paint(
                painter,
                QRectF(ox + px(p.item.x), oy + px(p.item.y + p.dy), px(p.item.width), px(p.item.height)),
                dotsPerMm);
            continue;
        }
        QSvgRenderer svg(p.item.resource);
        if (!svg.isValid())
            continue;
        QSizeF size = svg.viewBoxF().size();
        if (size.isEmpty())
            size = svg.defaultSize();
        const QRectF box(ox + px(p.item.x), oy + px(p.item.y + p.dy), px(p.item.width), px(p.item.height));
        // The picture keeps its proportions and sits at the top of its box. A square one in a box
        // of 60 by 20 mm becomes 20 by 20 and moves right by 20 mm when centred and by 40 when
        // right-aligned.
        QSizeF fit = size.scaled(box.size(), Qt::KeepAspectRatio);
        double x = box.x();
        if (p.item.align == THAlign::Center)
            x += (box.width() - fit.width()) / 2;
        else if (p.item.align == THAlign::Right)
            x += box.width() - fit.width();
        svg.render(&painter, QRectF(QPointF(x, box.y()), fit));
    }

    for (const TPreparedText& t : page.texts) {
        QTextDocument doc;
        detail::BuildDocument(doc, painter.device(), t.item, t.pieces, dotsPerMm);
        double y = oy + px(t.item.y + t.dy);
        // A text taller than its field starts at the top of the field and does not rise above it.
        if (t.item.vCenter && t.item.height > 0)
            y += std::max(0.0, (px(t.item.height) - doc.size().height()) / 2);
        painter.save();
        painter.translate(ox + px(t.item.x), y);
        // The clip leaves half a millimetre free on either side, so that glyphs reaching slightly
        // beyond the field are not shaved off; the height is cut exactly.
        if (t.item.clip && t.item.height > 0)
            painter.setClipRect(QRectF(-px(0.5), 0, px(t.item.width + 1), px(t.item.height)),
                                Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, t.item.color);
        doc.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    painter.restore();
}

// Gives one string for every text of the page, empty ones included, so that the index matches the
// prepared texts. TextBoxes relies on this.
QStringList TReport::PageTexts(int index) const {
    QStringList out;
    if (index < 0 || index >= static_cast<int>(FPrepared.size()))
        return out;
    for (const TPreparedText& t : FPrepared[index].texts) {
        QString s;
        TMarkupState state;
        for (const TTextPiece& piece : t.pieces)
            WalkMarkup(
                piece.text, piece.markup, state, [&](const QString& run, const TMarkupState&) { s += run; },
                [&](const TMarkupState&) { s += u'\n'; });
        out << s;
    }
    return out;
}

std::vector<TTextBox> TReport::TextBoxes(int index) const {
    std::vector<TTextBox> out;
    if (index < 0 || index >= static_cast<int>(FPrepared.size()))
        return out;
    const QStringList texts = PageTexts(index);
    for (std::size_t i = 0; i < FPrepared[index].texts.size(); ++i) {
        const TPreparedText& t = FPrepared[index].texts[i];
        if (texts[static_cast<qsizetype>(i)].trimmed().isEmpty())
            continue;
        TTextBox box;
        box.x = t.item.x;
        box.y = t.item.y + t.dy;
        // The width the lines take, placed as the field aligns them.
        box.width = Measure().UsedWidth(t.item, t.pieces);
        // The box covers the text and not the field. In a field 50 mm wide a text that takes 20 mm
        // starts 30 mm further right when right-aligned and 15 when centred.
        if (t.item.width > 0) {
            box.width = std::min(box.width, t.item.width);
            if (t.item.align == THAlign::Right)
                box.x += t.item.width - box.width;
            else if (t.item.align == THAlign::Center)
                box.x += (t.item.width - box.width) / 2;
        }
        box.height = Measure().Height(t.item, t.pieces);
        // The small tolerance keeps rounding in the measured height from reporting a text as cut
        // when it just fits.
        if (t.item.clip && t.item.height > 0 && box.height > t.item.height + 0.01) {
            box.cut = true;
            box.height = t.item.height;
        }
        if (t.item.vCenter && t.item.height > box.height)
            box.y += (t.item.height - box.height) / 2;
        box.text = texts[static_cast<qsizetype>(i)];
        box.pointSize = t.item.pointSize;
        out.push_back(box);
    }
    return out;
}

// The margins are zero because RenderPage adds those of the geometry itself. The resolution has to
// be the one from which DrawnPdf derives its dots per millimetre.
void SetUpPdfPage(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setResolution(PdfDpi);
}

// Draws the prepared pages as they are. Without a creator the writer's own entry is left alone.
// The painter must end before the bytes are returned, since only then is the document complete.
QByteArray TReport::DrawnPdf(const QString& title, const QString* creator) const {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpPdfPage(writer);
    writer.setTitle(title);
    if (creator)
        writer.setCreator(*creator);
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError("cannot lay out the PDF document");
    for (int i = 0; i < PreparedPageCount(); ++i) {
        // The writer opens with a page ready, so a new one is needed only between pages.
        if (i > 0)
            writer.newPage();
        RenderPage(painter, i, PdfDpi / 25.4);
    }
    painter.end();
    return pdf;
}

// A viewer shows the properties in one line; names of hostile length would only bloat the file.
constexpr qsizetype MaxPropertyCharacters = 1000;

QByteArray TReport::PdfBytes(const TDocumentInfo& given) {
    if (!FIsPrepared)
        Prepare();
    const TDocumentInfo info{given.title.left(MaxPropertyCharacters),
                             given.author.left(MaxPropertyCharacters),
                             given.subject.left(MaxPropertyCharacters)};
    // The order matters: the outline and the properties are added to finished PDF bytes. The
    // properties come last and build on the trailer that is the last one by then.
    QByteArray pdf = DrawnPdf(info.title, &info.author);
    if (!FOutline.empty())
        AddPdfOutline(pdf, FOutline);
    AddPdfDocumentInfo(pdf, info);
    return pdf;
}

// Does not prepare and adds no update, so the result keeps the single cross-reference table that
// TPdfBinder::Append reads.
QByteArray TReport::PagesPdf(const QString& title) const {
    return DrawnPdf(title.left(MaxPropertyCharacters), nullptr);
}

void TReport::WritePdf(const QString& path, const TDocumentInfo& info, bool replaceReadOnly) {
    // The document is built completely before the file is touched, so an error while drawing
    // leaves the target alone.
    const QByteArray pdf = PdfBytes(info);
    // An output file: a file is written beside the target and renamed over it, so a failed export
    // leaves an existing file intact.
    try {
        kio::WriteOutputFile(QFile::encodeName(path).toStdString(),
                             std::string_view(pdf.constData(), pdf.size()),
                             {.ReplaceReadOnly = replaceReadOnly});
    } catch (const kio::EOutputFileError& e) {
        throw EReportError(e.what());
    }
}

void TReport::Print(QPagedPaintDevice& device) {
    if (!FIsPrepared)
        Prepare();
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return;
    // The device decides the resolution: at 600 dpi this is about 23.6 dots per millimetre.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int i = 0; i < PreparedPageCount(); ++i) {
        if (i > 0)
            device.newPage();
        RenderPage(painter, i, dotsPerMm);
    }
    painter.end();
}

// The text is taken as one piece of markup; names in brackets are not expanded, so they have to be
// replaced beforehand.
double MeasureTextHeight(const TTextItem& item, const QString& markupText) {
    // On the resolution that PdfBytes writes with; one measuring device per thread.
    thread_local std::unique_ptr<detail::TTextMeasure> measure;
    if (!measure)
        measure = std::make_unique<detail::TTextMeasure>();
    return measure->Height(item, {TTextPiece{markupText, true}});
}

QString StripMarkup(const QString& markupText) {
    QString s;
    TMarkupState state;
    WalkMarkup(
        markupText, true, state, [&](const QString& run, const TMarkupState&) { s += run; },
        [&](const TMarkupState&) { s += u'\n'; });
    return s;
}

TPdfTrailer ReadPdfTrailer(const QByteArray& pdf) {
    // The last trailer names the catalogue, the object count and the previous cross-reference table.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    // The cross-reference offset belongs to the last trailer only if it follows it, so the order
    // of the two is checked as well.
    if (trailerAt < 0 || startAt < trailerAt)
        throw EReportError("no PDF trailer");
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+((\\d+)\\s+0\\s+R)")).match(trailer);
    // The information dictionary is optional in a PDF, so its absence is no error and leaves an
    // empty entry; size, root and offset are required.
    const auto info = QRegularExpression(QStringLiteral("/Info\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto prev = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)"))
                          .match(QString::fromLatin1(pdf.mid(startAt, 64)));
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        throw EReportError("unexpected PDF trailer");
    return {.size = size.captured(1).toInt(),
            .rootObject = root.captured(2).toInt(),
            .root = root.captured(1).toLatin1(),
            .info = info.hasMatch() ? info.captured(1).toLatin1() : QByteArray(),
            .prev = prev.captured(1).toLatin1()};
}

// Appends to the finished document and changes none of its existing bytes, so the offsets in its
// tables stay right. The creation date is carried over from the document, because the new
// dictionary takes the place of the old one.
void AddPdfDocumentInfo(QByteArray& pdf, const TDocumentInfo& info) {
    const TPdfTrailer trailer = ReadPdfTrailer(pdf);
    const auto created = QRegularExpression(QStringLiteral("/CreationDate\\s*\\((D:[^)]*)\\)"))
                             .match(QString::fromLatin1(pdf));

    // An incremental update: a new information dictionary and a cross-reference section for it.
    const int object = trailer.size;
    QByteArray update = "\n";
    // Offsets count from the start of the whole file, hence the length of the document plus what
    // the update holds so far.
    const qsizetype objectAt = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n";
    update += "/Title " + PdfText(info.title) + "\n";
    update += "/Author " + PdfText(info.author) + "\n";
    update += "/Subject " + PdfText(info.subject) + "\n";
    update += "/Creator " + PdfText(info.author) + "\n";
    if (created.hasMatch())
        update += "/CreationDate (" + created.captured(1).toLatin1() + ")\n";
    update += ">>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    // The section lists just the head of the free list and the new object; readers find the others
    // through /Prev. Entries must be exactly 20 bytes long, which is why there is a blank before
    // the line end.
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(object) + " 1\n";
    update += QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + trailer.root +
              "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + trailer.prev + "\n>>\n";
    update += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    pdf += update;
}

} // namespace kio::report

namespace kio::report {

// --- Binding PDFs -----------------------------------------------------------------------------------

namespace {

// A decimal number at `at` (after blanks); -1 when there is none.
qint64 NumberAt(const QByteArray& text, qsizetype at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    // Stays -1 until the first digit, so that a missing number differs from a zero.
    qint64 value = -1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
    return value;
}

// The object that a key of a dictionary refers to ("/Pages 2 0 R"); -1 when the key is missing.
int RefAfter(const QByteArray& dictionary, const QByteArray& key) {
    // The blank after the key keeps a longer key with the same beginning from matching.
    const qsizetype at = dictionary.indexOf(key + ' ');
    return at < 0 ? -1 : static_cast<int>(NumberAt(dictionary, at + key.size()));
}

// A zone 330 minutes ahead of UTC gives +05'30', and UTC itself gives Z.
QByteArray PdfDate(const QDateTime& time) {
    const int offset = time.offsetFromUtc() / 60;
    const QByteArray zone = offset == 0
                                ? QByteArray("Z")
                                : (offset > 0 ? "+" : "-") +
                                      QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + "'" +
                                      QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + "'";
    return "D:" + time.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone;
}

} // namespace

TPdfBinder::TPdfBinder(QIODevice& out) : FOut(out) {}

// FAt counts the bytes written and serves as the file offset of each object. The device must
// therefore start empty and receive nothing from elsewhere while the binder is in use.
void TPdfBinder::Write(const QByteArray& bytes) {
    if (FOut.write(bytes) != bytes.size())
        throw EReportError("cannot write the PDF document");
    FAt += bytes.size();
}

// Notes the present position as the start of the object, so it must be called directly before the
// object is written. Numbers skipped when the table grows hold 0, which Finish rejects if they are
// never written.
int TPdfBinder::Begin(int object) {
    if (static_cast<std::size_t>(object) >= FOffsets.size())
        FOffsets.resize(static_cast<std::size_t>(object) + 1, 0);
    FOffsets[static_cast<std::size_t>(object)] = FAt;
    return object;
}

// Copies the objects of one PDF under new numbers and returns the index of its first page in the
// bound document. Numbers 1 and 2 stand for the catalogue and the page tree, which Finish writes
// once the pages of all parts are known.
int TPdfBinder::Append(const QByteArray& part) {
    // Where each object starts, from the part's only cross-reference table.
    const qsizetype startAt = part.lastIndexOf("startxref");
    const qint64 xrefAt = startAt < 0 ? -1 : NumberAt(part, startAt + 9);
    if (xrefAt <= 0 || xrefAt >= part.size() || !part.mid(xrefAt, 4).startsWith("xref"))
        throw EReportError("no PDF cross-reference table");
    const qsizetype trailerAt = part.indexOf("trailer", xrefAt);
    if (trailerAt < 0)
        throw EReportError("no PDF trailer");
    std::vector<std::pair<qint64, int>> starts; // offset, object
    {
        const QList<QByteArray> lines = part.mid(xrefAt, trailerAt - xrefAt).split('\n');
        int object = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].simplified().split(' ');
            if (f.size() == 2) { // a subsection: first object and count
                object = f[0].toInt();
            } else if (f.size() == 3 && object >= 0) {
                if (f[2] == "n" && f[0].toLongLong() > 0)
                    starts.emplace_back(f[0].toLongLong(), object);
                ++object;
            }
        }
    }
    // The table is ordered by number, but an object's end is found from the start of the next one
    // in the file, so the order by offset is needed.
    std::sort(starts.begin(), starts.end());
    const QByteArray trailer = part.mid(trailerAt, startAt - trailerAt);
    const int root = RefAfter(trailer, "/Root"), info = RefAfter(trailer, "/Info");
    auto body = [&](std::size_t i) {
        // With objects at 15 and 120 and the table at 300, the first covers bytes 15 to 119 and
        // the last one 120 to 299.
        const qint64 end = i + 1 < starts.size() ? starts[i + 1].first : xrefAt;
        return part.mid(starts[i].first, end - starts[i].first);
    };
    int maxObject = 0;
    std::size_t rootIndex = starts.size();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        maxObject = std::max(maxObject, starts[i].second);
        if (starts[i].second == root)
            rootIndex = i;
    }
    if (rootIndex == starts.size() || starts.front().first <= 0)
        throw EReportError("no PDF catalogue");
    const QByteArray catalog = body(rootIndex);
    const int pageTree = RefAfter(catalog, "/Pages"), metadata = RefAfter(catalog, "/Metadata");
    QByteArray pageTreeBody;
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i].second == pageTree)
            pageTreeBody = body(i);
    const qsizetype kidsAt = pageTreeBody.indexOf("/Kids");
    const qsizetype kidsEnd = pageTreeBody.indexOf(']', kidsAt);
    // A catalogue without a known page tree leaves the body empty and ends here too, so the number
    // of the tree is a valid index further down. Nothing of this part has been written yet.
    if (kidsAt < 0 || kidsEnd < 0)
        throw EReportError("no PDF page tree");

    if (FAt == 0)
        Write(part.left(starts.front().first)); // the header of the first part
    // The tree of the part is not copied, so this entry of its dictionary is kept for the tree
    // that Finish writes. The first part that has one supplies it.
    if (FProcSet.isEmpty()) {
        const qsizetype at = pageTreeBody.indexOf("/ProcSet");
        if (at >= 0)
            FProcSet = pageTreeBody.mid(at, pageTreeBody.indexOf(']', at) + 1 - at) + "\n";
    }

    // New numbers: the part's tree becomes the bound tree; catalogue, properties and metadata go.
    std::vector<int> renumber(static_cast<std::size_t>(maxObject) + 1, -1);
    // The pages name their tree as parent; mapping it to 2 makes them point to the bound tree
    // without special treatment.
    renumber[static_cast<std::size_t>(pageTree)] = 2;
    // Numbers are handed out in the order of the offsets, the same order in which the loop below
    // writes the objects, so they continue without gaps from what earlier parts used.
    int next = static_cast<int>(FOffsets.size());
    for (const auto& [offset, object] : starts)
        if (object != root && object != pageTree && object != info && object != metadata)
            renumber[static_cast<std::size_t>(object)] = next++;
    auto mapped = [&](qint64 object) {
        // Objects that are left out have -1, so a reference to one of them stops the binding and
        // does not end up pointing at something else.
        if (object < 0 || object > maxObject || renumber[static_cast<std::size_t>(object)] < 0)
            throw EReportError("unexpected PDF reference");
        return renumber[static_cast<std::size_t>(object)];
    };
    // References ("n 0 R") in a dictionary's text, up to its stream's data.
    auto rewrite = [&](const QByteArray& text, qsizetype end) {
        QByteArray out;
        out.reserve(end + 16);
        qsizetype i = 0;
        while (i < end) {
            if (text[i] >= '0' && text[i] <= '9' && (i == 0 || !(text[i - 1] >= '0' && text[i - 1] <= '9'))) {
                qsizetype j = i;
                while (j < end && text[j] >= '0' && text[j] <= '9')
                    ++j;
                // The character after the R is checked so that a longer word is not taken for a
                // reference. With object 5 mapped to 12, "5 0 R" becomes "12 0 R", while "5 0 obj"
                // and plain numbers are copied unchanged.
                if (j + 4 <= end && text.mid(j, 4) == " 0 R" &&
                    (j + 4 == end || !QChar::isLetterOrNumber(static_cast<uchar>(text[j + 4])))) {
                    out += QByteArray::number(mapped(text.mid(i, j - i).toLongLong())) + " 0 R";
                    i = j + 4;
                    continue;
                }
                out += text.mid(i, j - i);
                i = j;
                continue;
            }
            out += text[i++];
        }
        return out;
    };

    const int firstPage = PageCount();
    // Without its brackets the list is a row of triples: "4 0 R 9 0 R" gives the pages 4 and 9.
    // Each entry is taken as a page, so the tree of the part has to be a single level.
    const QList<QByteArray> kids =
        pageTreeBody.mid(kidsAt + 5, kidsEnd - kidsAt - 5).replace('[', ' ').simplified().split(' ');
    for (qsizetype i = 0; i + 2 < kids.size(); i += 3) {
        if (kids[i + 1] != "0" || kids[i + 2] != "R")
            throw EReportError("no PDF page tree");
        FPageObjects.push_back(mapped(kids[i].toLongLong()));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int object = starts[i].second;
        if (object == pageTree || renumber[static_cast<std::size_t>(object)] < 0)
            continue;
        const QByteArray text = body(i);
        const qsizetype headEnd = text.indexOf("obj");
        // Compares the number at the offset with the one in the table, which catches a table that
        // does not match the bytes.
        if (headEnd < 0 || NumberAt(text, 0) != object)
            throw EReportError("unexpected PDF object");
        // The dictionary ends where a stream's data begins.
        qsizetype dataAt = text.indexOf("stream", headEnd);
        // "endstream" contains the word too, so a hit preceded by "end" is passed over.
        while (dataAt > 0 && text.mid(dataAt - 3, 3) == "end")
            dataAt = text.indexOf("stream", dataAt + 6);
        const qsizetype dictEnd = dataAt < 0 ? text.size() : dataAt;
        Begin(renumber[static_cast<std::size_t>(object)]);
        Write(QByteArray::number(renumber[static_cast<std::size_t>(object)]) + " 0 " +
              rewrite(text.mid(headEnd), dictEnd - headEnd));
        // Stream data is copied byte for byte: digits in it may look like references, and changing
        // them would also break the stated length.
        if (dataAt >= 0)
            Write(text.mid(dataAt));
    }
    return firstPage;
}

// Writes what the parts share: page tree, outline, catalogue, properties and the cross-reference
// table. It comes once, after the last Append, because the tree must list the pages of every part.
void TPdfBinder::Finish(const TDocumentInfo& info, const std::vector<TOutlineEntry>& outline) {
    if (FPageObjects.empty())
        throw EReportError("no pages to bind");
    Begin(2);
    QByteArray tree = "2 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (const int page : FPageObjects)
        tree += QByteArray::number(page) + " 0 R\n";
    tree += "]\n/Count " + QByteArray::number(PageCount()) + "\n" + FProcSet + ">>\nendobj\n";
    Write(tree);
    // The next free number, from which the outline objects are counted. The catalogue follows them
    // because only their count tells whether it should refer to an outline.
    const int outlines = static_cast<int>(FOffsets.size());
    const int count =
        PdfOutlineObjects(outline, FPageObjects, outlines, [&](int object, const QByteArray& text) {
            Begin(object);
            Write(text);
        });
    Begin(1);
    QByteArray catalog = "1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n";
    if (count > 0)
        catalog += "/Outlines " + QByteArray::number(outlines) + " 0 R\n/PageMode /UseOutlines\n";
    Write(catalog + ">>\nendobj\n");
    const int infoObject = Begin(static_cast<int>(FOffsets.size()));
    constexpr qsizetype MaxPropertyCharacters = 1000;
    Write(QByteArray::number(infoObject) + " 0 obj\n<<\n/Title " +
          PdfText(info.title.left(MaxPropertyCharacters)) + "\n/Author " +
          PdfText(info.author.left(MaxPropertyCharacters)) + "\n/Subject " +
          PdfText(info.subject.left(MaxPropertyCharacters)) + "\n/Creator " +
          PdfText(info.author.left(MaxPropertyCharacters)) + "\n/CreationDate (" +
          PdfDate(QDateTime::currentDateTime()) + ")\n>>\nendobj\n");
    const qint64 xrefAt = FAt;
    QByteArray xref =
        "xref\n0 " + QByteArray::number(static_cast<qsizetype>(FOffsets.size())) + "\n0000000000 65535 f \n";
    // The table is one unbroken section from 0, so every number needs an offset; one that was
    // reserved but never written stops the output here.
    for (std::size_t i = 1; i < FOffsets.size(); ++i) {
        if (FOffsets[i] <= 0)
            throw EReportError("unexpected PDF object");
        xref += QByteArray::number(FOffsets[i]).rightJustified(10, '0') + " 00000 n \n";
    }
    xref += "trailer\n<<\n/Size " + QByteArray::number(static_cast<qsizetype>(FOffsets.size())) + "\n/Info " +
            QByteArray::number(infoObject) + " 0 R\n/Root 1 0 R\n>>\nstartxref\n" +
            QByteArray::number(xrefAt) + "\n%%EOF\n";
    Write(xref);
}

} // namespace kio::report
