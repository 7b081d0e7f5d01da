#pragma once

// A small report layer: A4 pages with text fields, pictures and rules at millimetre positions,
// named variables written as [Name] in the texts, the markup <sub>, <sup> and <b>, list documents
// with page head, column head, one data band per row and page foot, [Page] and [TotalPages] filled
// in a second pass, and output to PDF or any paged device (a printer). Needs QtGui only.

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPainter;
class QPaintDevice;

namespace kio::report {

namespace detail {
class TTextMeasure;
}

enum class THAlign { Left, Center, Right };

// A text field. Positions in mm inside the printable area; y is the top of the field. The text is
// a template: literal text with markup, [Name] for a variable, [Page]/[TotalPages] (also written
// [Page#]/[TotalPages#]) for the page number and the page count.
struct TTextItem {
    double x = 0, y = 0, width = 0, height = 0; // height 0: as high as the text
    QString text;
    double pointSize = 10;
    bool bold = false;
    THAlign align = THAlign::Left;
    QColor color = Qt::black;
    bool vCenter = false;           // centre the text vertically in its height
    bool clip = false;              // cut the text at the field's height (one-line fields of the head)
    bool compactBlankLines = false; // empty lines between paragraphs at half height
    // A text that must never print over its neighbours (texts typed by the user): when it is higher than
    // the field (its height; in a list document its row's), it is set smaller down to this size (pt),
    // and only then cut with "…". 0: printed as given.
    double minPointSize = 0;
    bool grow = false; // list documents: the row grows with this field's text (up to a page)
    // A cell of the page head: wraps to this many lines at its size, then is set smaller down to
    // minPointSize, and is never cut; the head grows with it and everything below the head moves down.
    int headLines = 0;
    QString visibleIf; // name of a truth variable that must match visibleValue
    bool visibleValue = true;
    bool hidden = false;
};

// An SVG picture (Qt resource path) scaled into its box, keeping its proportions; or, with `paint`, a
// drawing of the program's own into the box (device units, with the device's dots per mm).
struct TPictureItem {
    double x = 0, y = 0, width = 0, height = 0;
    QString resource;
    std::function<void(QPainter& painter, const QRectF& box, double dotsPerMm)> paint;
    THAlign align = THAlign::Center; // horizontal placement when the box is wider than the picture
    QString visibleIf;
    bool visibleValue = true;
};

struct TLineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double widthMm = 0.25;
};

// A group of fields: a fixed page's content or one band of a list document.
struct TBand {
    double height = 0; // mm; used by list documents
    std::vector<TTextItem> texts;
    std::vector<TPictureItem> pictures;
    std::vector<TLineItem> lines;

    TTextItem& Text(double x, double y, double width, const QString& text, double pointSize = 10,
                    THAlign align = THAlign::Left);
    void Line(double x1, double y1, double x2, double y2, double widthMm = 0.25);
    TPictureItem& Picture(double x, double y, double width, double height, const QString& resource);
    void Append(const TBand& other, double dy = 0); // the other band's fields, moved down by dy
};

struct TReportPage {
    TBand content;
    bool visible = true;
    QString visibleIf;    // the page prints only when this truth variable is true
    QString outlineTitle; // a section of the document's outline starts on this page (plain text)
    // Where the body may continue on a further sheet (template y, mm) when a grown page head pushes it
    // into the foot: everything from the break down moves to the next sheet, under the same head.
    std::vector<double> breaks;
};

// The rows of a list document, served one at a time while the document is prepared.
class IReportRowSource {
public:
    virtual ~IReportRowSource() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // The value of a field of the current row; false for a field the source does not know.
    virtual bool FieldValue(const QString& field, QString& value) const = 0;
    // Whether the field's value carries markup (a text of the program) or prints literally.
    virtual bool FieldIsMarkup(const QString& field) const {
        (void)field;
        return false;
    }
};

// A row source of the report's own kind whose answers come from callbacks, so that an object
// that holds the rows can serve them without deriving from the interface.
class TUserDataSet : public IReportRowSource {
public:
    explicit TUserDataSet(QStringList fields = {}, QStringList markupFields = {})
        : FFields(std::move(fields)), FMarkupFields(std::move(markupFields)) {}
    const QStringList& Fields() const { return FFields; }

    std::function<void()> OnFirst;
    std::function<void()> OnNext;
    std::function<bool()> OnCheckEOF;
    // Sets the value of a field of the current row; leaving it unchanged is allowed.
    std::function<void(const QString& field, QString& value)> OnGetValue;

    void First() override {
        if (OnFirst)
            OnFirst();
    }
    void Next() override {
        if (OnNext)
            OnNext();
    }
    bool Eof() const override { return !OnCheckEOF || OnCheckEOF(); }
    bool FieldValue(const QString& field, QString& value) const override {
        if (!FFields.contains(field))
            return false;
        value.clear();
        if (OnGetValue)
            OnGetValue(field, value);
        return true;
    }
    bool FieldIsMarkup(const QString& field) const override { return FMarkupFields.contains(field); }

private:
    QStringList FFields;
    QStringList FMarkupFields;
};

struct TDocumentInfo {
    QString title;
    QString author;
    QString subject;
};

// An entry of the PDF outline (bookmarks): a title (plain text) that opens a prepared page (0-based);
// level 0 entries are the top (a member), level 1 entries belong to the level 0 entry before them.
struct TOutlineEntry {
    QString title;
    int page = 0;
    int level = 0;
};

// Where a prepared field's text lies when drawn (mm in the printable area), for layout checks: `rect`
// as high as the text, or as its field when the field cuts it; `cut` when lines of the text lie below
// the field's cut.
struct TTextBox {
    double x = 0, y = 0, width = 0, height = 0;
    QString text;
    double pointSize = 0;
    bool cut = false;
};

// Page geometry in mm (A4 portrait).
struct TPageGeometry {
    double width = 210, height = 297;
    double left = 22, right = 20, top = 15, bottom = 10;
    // Inside the printable area: fields above headBottom belong to the page head, fields from footTop
    // on to the page foot.
    double headBottom = 38, footTop = 259;
    double PrintableWidth() const { return width - left - right; }
};

// Text of one prepared field: pieces of literal markup and of variable values, each either markup
// (dictionary texts) or plain (texts typed by the user, printed literally).
struct TTextPiece {
    QString text;
    bool markup = true;
    bool sheet = false; // [Sheet]: the running sheet number of a bound document (NumberSheets)
};

// Thrown when a document cannot be written.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TReport {
public:
    explicit TReport(QString name = {});

    const QString& Name() const { return FName; }
    TPageGeometry& Geometry() { return FGeometry; }
    const TPageGeometry& Geometry() const { return FGeometry; }

    // Fixed-layout pages (design print-outs, design notes).
    std::vector<TReportPage>& Pages() {
        FIsPrepared = false; // the caller may change them
        return FPages;
    }
    const std::vector<TReportPage>& Pages() const { return FPages; }
    TReportPage& AddPage();
    void SetPageVisible(int index, bool visible);
    // Pages that will print: visible and their condition met.
    int DesignPageCount() const;

    // List document: when a data band is set, the document is laid out from its rows instead of
    // from the fixed pages.
    TBand& PageHead() { return FPageHead; }
    TBand& ColumnHead() { return FColumnHead; }
    TBand& DataBand() { return FDataBand; }
    // Printed under the page head of every page after the first, before its rows (the column heads).
    TBand& RepeatedHead() { return FRepeatedHead; }
    TBand& PageFoot() { return FPageFoot; }
    bool IsList() const { return !FDataBand.texts.empty(); }
    // Data bands stop above this y (mm in the printable area).
    void SetListBottom(double y) { FListBottom = y; }
    void SetRowSource(IReportRowSource* source) { FRowSource = source; }

    // Variables. A markup text renders <sub>, <sup>, <b> and CR LF line breaks; a plain text prints
    // exactly as given (line breaks still break).
    void SetVariable(const QString& name, const QString& value, bool markup = true);
    void SetPlainVariable(const QString& name, const QString& value) { SetVariable(name, value, false); }
    void SetBool(const QString& name, bool value);
    bool Bool(const QString& name) const;
    bool HasVariable(const QString& name) const;
    QString Variable(const QString& name) const; // "" when not set
    void ClearVariables();

    // Lays the document out: fixed pages or list pages, then [Page]/[TotalPages]. Returns the page count.
    int Prepare();
    int PreparedPageCount() const { return static_cast<int>(FPrepared.size()); }
    // The first prepared page (0-based) of a template page; -1 when it does not print. A template page
    // takes more than one sheet when a grown head pushes its body on.
    int PreparedPageOf(int templatePage) const;
    // How far a head band grows with the variables as they are now (its cells' extra lines), in mm.
    double HeadGrowth(const TBand& head) const;
    // Binding several documents into one: appends the other report's prepared pages (each keeps its
    // own page numbers); this report then counts as prepared.
    void AppendPrepared(const TReport& other);
    // Fills every [Sheet] field with `text(k, n)`: sheet k (from 1) of the n prepared pages. Without
    // this call a [Sheet] field prints nothing.
    void NumberSheets(const std::function<QString(int sheet, int sheets)>& text);
    // The same for a part of a bound document whose first page is sheet `first` + 1 of `sheets`.
    void NumberSheets(const std::function<QString(int sheet, int sheets)>& text, int first, int sheets);
    // The sections that start on a prepared page (pages with an outline title), in page order: the
    // title and the prepared page (0-based); level 0.
    const std::vector<TOutlineEntry>& PageSections() const { return FPageSections; }
    // Draws a prepared page (0-based) on a painter whose origin is the paper's corner; `dotsPerMm`
    // is the device's resolution.
    void RenderPage(QPainter& painter, int index, double dotsPerMm) const;
    // The text of every field of a prepared page without markup, in drawing order (for checks).
    QStringList PageTexts(int index) const;
    // The box of every field of a prepared page with text, in drawing order (for checks).
    std::vector<TTextBox> TextBoxes(int index) const;

    // Prepares when needed and lays the document out as PDF with fonts embedded and the document
    // properties; WritePdf saves it as an output file (OutputFile.h: a file is replaced only once the
    // document is complete, a read-only one only with `replaceReadOnly`). Throws EReportError.
    QByteArray PdfBytes(const TDocumentInfo& info);
    // The outline written with the PDF; set after Prepare (its pages are prepared pages).
    std::vector<TOutlineEntry>& Outline() { return FOutline; }
    const std::vector<TOutlineEntry>& Outline() const { return FOutline; }
    void WritePdf(const QString& path, const TDocumentInfo& info, bool replaceReadOnly = false);
    // The prepared pages alone as PDF (no outline, no properties but the title): a part of a document
    // bound from several (TPdfBinder).
    QByteArray PagesPdf(const QString& title = {}) const;
    // Prepares when needed and draws every page on a paged device (a printer set to the full page:
    // the painter's origin is the paper's corner), A4 portrait.
    void Print(QPagedPaintDevice& device);

private:
    // The prepared pages drawn as PDF; the creator is set only when given.
    QByteArray DrawnPdf(const QString& title, const QString* creator) const;

    struct TPreparedText {
        TTextItem item;
        double dy;
        std::vector<TTextPiece> pieces; // [Page] and [TotalPages] filled in by the second pass
        double grown = 0;               // a head cell: mm its text grew beyond the cell
    };
    struct TPreparedPicture {
        TPictureItem item;
        double dy;
    };
    struct TPreparedLine {
        TLineItem item;
        double dy;
    };
    struct TPreparedPage {
        std::vector<TPreparedText> texts;
        std::vector<TPreparedPicture> pictures;
        std::vector<TPreparedLine> lines;
    };
    struct TValue {
        QString text;
        bool markup = true;
    };

    bool IsVisible(const QString& condition, bool expected) const;
    std::vector<TTextPiece> Expand(const QString& text, const IReportRowSource* row) const;
    // Places the band's fields; fields with a smallest size are fitted into their field, or with
    // `rowHeight` > 0 the growing ones into the row.
    void PlaceBand(TPreparedPage& page, const TBand& band, double dy, const IReportRowSource* row,
                   double rowHeight = 0) const;
    // The height of a list row: the data band's, or more for the text of its growing fields, at most
    // `maxHeight`.
    double RowHeight(const IReportRowSource* row, double maxHeight) const;
    void FillPageNumbers();
    // Moves every field below a grown head cell down by what the cells above it grew (the foot stays);
    // returns the head's growth.
    double GrowHead(TPreparedPage& page) const;
    // The lowest point of the page's body, or of its fields whose template y lies in [from, to) (mm in
    // the printable area; 0 when there are none).
    double BodyBottom(const TPreparedPage& page, double from = 0, double to = 1e9) const;
    // Takes the overflow of a body pushed down by a grown head from the space between its parts (the
    // parts begin at the breaks), keeping a least gap between them.
    void Squeeze(TPreparedPage& page, const std::vector<double>& breaks) const;
    // A fixed page whose body runs into the foot, cut at its breaks into sheets under the same head.
    std::vector<TPreparedPage> SplitAtBreaks(TPreparedPage page, const std::vector<double>& breaks) const;

    QString FName;
    TPageGeometry FGeometry;
    std::vector<TReportPage> FPages;
    TBand FPageHead, FColumnHead, FRepeatedHead, FDataBand, FPageFoot;
    double FListBottom = 257;
    IReportRowSource* FRowSource = nullptr;
    std::map<QString, TValue> FVariables;
    std::map<QString, bool> FBools;
    std::vector<TPreparedPage> FPrepared;
    std::vector<int> FFirstPreparedOf; // per template page: its first prepared page, -1 when hidden
    std::vector<TOutlineEntry> FPageSections;
    bool FIsPrepared = false;
    std::vector<TOutlineEntry> FOutline;
    mutable std::shared_ptr<detail::TTextMeasure> FMeasure; // made on first use
    detail::TTextMeasure& Measure() const;
    static constexpr double kRowPadding = 1;   // mm below the text of a grown row
    static constexpr double kMaxHeadCell = 45; // mm a head cell grows to at most
};

// Height in mm that a field's text takes when printed (its width and font as given), for flowing
// documents that break pages by content.
double MeasureTextHeight(const TTextItem& item, const QString& markupText);

// The resolution every PDF of the print-outs is drawn and measured with, in dots per inch.
constexpr int PdfDpi = 600;

// Sets a PDF writer up as every print-out's page: A4 without margins at PdfDpi.
void SetUpPdfPage(QPdfWriter& writer);

// Binds PDFs written by QPdfWriter (PagesPdf) into one document, written out part by part as they
// come, so that only the part at hand is held: every object of a part under a number of its own, the
// parts' pages in order under one page tree, then the outline and the document properties.
class TPdfBinder {
public:
    explicit TPdfBinder(QIODevice& out);
    // Appends the pages of a part; returns the index of its first page in the bound document. Throws
    // EReportError when the part is not a PDF of that form or the output fails.
    int Append(const QByteArray& part);
    int PageCount() const { return static_cast<int>(FPageObjects.size()); }
    // Writes the page tree, the catalogue with the outline (entries by bound page), the properties and
    // the cross-reference table. Throws EReportError when no page was appended or the output fails.
    void Finish(const TDocumentInfo& info, const std::vector<TOutlineEntry>& outline);

private:
    void Write(const QByteArray& bytes);
    int Begin(int object); // records where the object starts; returns it

    QIODevice& FOut;
    qint64 FAt = 0;
    std::vector<qint64> FOffsets{0, 0, 0}; // by object; 1 the catalogue, 2 the page tree, written last
    std::vector<int> FPageObjects;
    QByteArray FProcSet;
};

// Converts text with markup into the pieces' plain text: tags removed, CR LF as line feed.
QString StripMarkup(const QString& markupText);

// The last trailer of a PDF written by QPdfWriter: the next free object number, the catalogue and
// information references ("n 0 R"; the information empty when there is none) and the offset of the
// previous cross-reference section. Throws EReportError when the PDF is not of that form.
struct TPdfTrailer {
    int size = 0;
    int rootObject = 0;
    QByteArray root;
    QByteArray info;
    QByteArray prev;
};
TPdfTrailer ReadPdfTrailer(const QByteArray& pdf);

// Adds author and subject (and the title again) to the document information of a PDF written by
// QPdfWriter, as an incremental update; throws EReportError when the PDF is not of that form.
void AddPdfDocumentInfo(QByteArray& pdf, const TDocumentInfo& info);

// Adds an outline to a PDF written by QPdfWriter, as an incremental update (Qt writes none): the
// catalogue again with /Outlines, and one item per entry. Entries naming pages the PDF does not have
// are left out. Throws EReportError when the PDF is not of that form.
void AddPdfOutline(QByteArray& pdf, const std::vector<TOutlineEntry>& outline);

// The objects of an outline whose entries open the given page objects (by prepared page), numbered from
// `firstObject` on (the outline's root first): `write` receives each object's whole text in turn.
// Returns how many were written; none when no entry names one of the pages.
int PdfOutlineObjects(const std::vector<TOutlineEntry>& outline, const std::vector<int>& pageObjects,
                      int firstObject, const std::function<void(int object, const QByteArray& text)>& write);

} // namespace kio::report
