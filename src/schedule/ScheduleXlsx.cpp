// Member schedules as workbooks: written with libxlsxwriter, read with libzip and Qt's XML reader.

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <memory>
#include <xlsxwriter.h>
#include <zip.h>

#include "ClassLanguage.h"
#include "ScheduleFile.h"

namespace kio::schedule {

namespace {

// --- Writing ------------------------------------------------------------------------------------------

QString Plain(const std::string& text) {
    // Cells are written as plain strings, so the markup of dictionary texts would show up
    // literally: "h<sub>1</sub>" becomes "h1". Only these exact lower-case tags are removed; other
    // markup stays.
    QString s = QString::fromStdString(text);
    s.remove(QStringLiteral("<sub>")).remove(QStringLiteral("</sub>"));
    s.remove(QStringLiteral("<sup>")).remove(QStringLiteral("</sup>"));
    s.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
    return s.trimmed();
}

QString Translated(const char* key) { return Plain(kio::Language().PrintL(key)); }

// "die Höhe der Fassadenplatte" as the first words of a cell.
QString Capitalised(QString text) {
    // An empty text has no element 0 to change, hence the test.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Owns one libxlsxwriter workbook from creation to closing. Worksheets and formats obtained from
// it belong to the workbook and are gone once it is closed, so use them only before Close().
class TWorkbook {
public:
    explicit TWorkbook(const QByteArray& path) : FBook(workbook_new(path.constData())) {
        if (!FBook)
            throw EScheduleFileError("cannot create the workbook");
        FBold = workbook_add_format(FBook);
        format_set_bold(FBold);
    }
    // Reached with an open workbook only when an exception skipped Close(). The result is ignored
    // here because the workbook is being abandoned and a destructor must not throw.
    ~TWorkbook() {
        if (FBook)
            workbook_close(FBook);
    }
    // A copy would hold the same pointer and close the workbook a second time.
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    lxw_worksheet* Sheet(const QString& name) {
        // At most 31 characters, none of []:*?/\ .
        QString n = name.left(31);
        // These characters are not allowed in sheet names, and a translated name may contain them.
        // Each becomes one underscore, so the length stays within the limit cut above.
        for (const QChar c : QStringLiteral("[]:*?/\\"))
            n.replace(c, u'_');
        return workbook_add_worksheet(FBook, n.toUtf8().constData());
    }
    lxw_format* Bold() const { return FBold; }
    void Close() {
        // The library writes the file only in this call, so errors of the output surface here and
        // nothing can be read from the path earlier.
        const lxw_error error = workbook_close(FBook);
        // workbook_close frees the workbook even when it reports an error. Clearing the pointer
        // before the throw keeps the destructor from closing it again.
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw EScheduleFileError(std::string("cannot write the workbook: ") + lxw_strerror(error));
    }

private:
    lxw_workbook* FBook;
    lxw_format* FBold = nullptr;
};

// Column widths in characters, fitting the longest text of each column (within reason).
class TWidths {
public:
    // Widens a column when needed and never narrows it. A new column starts at 6, two characters
    // are added as margin and 60 is the ceiling: 3 characters give 6, 8 give 10 and 80 give 60.
    void Fit(std::size_t column, qsizetype characters) {
        if (FWidths.size() <= column)
            FWidths.resize(column + 1, 6);
        FWidths[column] = std::max(FWidths[column], std::min(60.0, static_cast<double>(characters) + 2));
    }
    void Apply(lxw_worksheet* sheet) const {
        for (std::size_t c = 0; c < FWidths.size(); ++c)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), FWidths[c],
                                 nullptr);
    }

private:
    std::vector<double> FWidths;
};

// Texts go through here so that writing a cell and widening its column cannot drift apart. The
// caller applies the collected widths to the sheet once its cells are written.
void WriteText(lxw_worksheet* sheet, std::size_t row, std::size_t column, const QString& text,
               lxw_format* format, TWidths& widths) {
    worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                           text.toUtf8().constData(), format);
    widths.Fit(column, text.size());
}

// --- Reading ------------------------------------------------------------------------------------------

// Largest part of a workbook that is unpacked: a schedule of the most members a project has is a few MB.
constexpr zip_uint64_t MaxPartBytes = MaxScheduleBytes;
// The sheet dimensions of the file format.
constexpr int MaxRows = 1048576;
// The last column is XFD: 24 * 676 + 6 * 26 + 4 = 16384. CellReference compares its 1-based number
// with this, while the reader's 0-based columns must stay below it.
constexpr int MaxColumns = 16384;

// Read-only view of a zip archive held in memory. It works directly on the caller's bytes, which
// must therefore outlive the object.
class TArchive {
public:
    explicit TArchive(const QByteArray& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to free the buffer, which still belongs to the QByteArray.
        zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
        if (source)
            FZip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!FZip) {
            // A successful open takes over the source, but after a failed one it still belongs to
            // this code and has to be freed. The reason is copied into a string before
            // zip_error_fini releases the error's own text.
            if (source)
                zip_source_free(source);
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw EScheduleFileError("not a workbook (" + reason + ")");
        }
        zip_error_fini(&error);
    }
    // Discarding closes the archive without trying to write anything back.
    ~TArchive() { zip_discard(FZip); }
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    bool Has(const QString& name) const { return zip_name_locate(FZip, name.toUtf8().constData(), 0) >= 0; }

    // Unpacks one part completely or throws; a partial result is never returned. Callers for which
    // a part is optional ask Has() first.
    QByteArray Read(const QString& name) const {
        const QByteArray n = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks which fields of the result it filled in, so the size counts only when its
        // flag is set.
        if (zip_stat(FZip, n.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw EScheduleFileError("the workbook has no part " + n.toStdString());
        // Tested before the buffer is allocated: a small archive can declare a very large unpacked
        // size.
        if (stat.size > MaxPartBytes)
            throw EScheduleFileError("the part " + n.toStdString() + " of the workbook is too large");
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(FZip, n.constData(), 0),
                                                                zip_fclose);
        if (!file)
            throw EScheduleFileError("the part " + n.toStdString() + " of the workbook cannot be read");
        // The bytes need no initial value because the loop below either fills all of them or
        // throws.
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_int64_t done = 0;
        while (done < static_cast<zip_int64_t>(stat.size)) {
            // One call may deliver fewer bytes than requested, so reading continues behind those
            // already stored. No bytes before the declared size is reached means that the data
            // ended early.
            const zip_int64_t got = zip_fread(file.get(), data.data() + done, stat.size - done);
            if (got <= 0)
                throw EScheduleFileError("the part " + n.toStdString() + " of the workbook is damaged");
            done += got;
        }
        return data;
    }

private:
    zip_t* FZip = nullptr;
};

// To be called after a reading loop: atEnd() becomes true both at the end of the document and at
// an error, so the loop alone cannot tell a complete part from a broken one.
void CheckXml(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError())
        throw EScheduleFileError("the part " + part.toStdString() +
                                 " of the workbook is not XML: " + xml.errorString().toStdString());
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of each run; phonetic hints left out.
QString StringItem(QXmlStreamReader& xml) {
    QString text;
    // The caller has already read the opening tag of the item, so depth starts at 1 and reaches 0
    // at its closing tag. For <si><r><t>Ab</t></r><rPh><t>x</t></rPh></si> it runs 1, 2, 1, 2, 1,
    // 0 and the text is "Ab".
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"t") {
                // readElementText also consumes the closing tag of <t>. The element is therefore
                // finished here and must not be counted in depth.
                const QString t = xml.readElementText();
                if (phonetic == 0)
                    text += t;
                continue;
            }
            ++depth;
            phonetic += xml.name() == u"rPh";
        } else if (xml.isEndElement()) {
            --depth;
            phonetic -= xml.name() == u"rPh";
        }
    }
    return text;
}

// Cells refer to these strings by position, so every <si> adds an entry, even an empty one. A
// workbook without the part yields an empty list, which is enough as long as its cells carry their
// values themselves.
std::vector<QString> SharedStrings(const TArchive& archive) {
    std::vector<QString> strings;
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    if (!archive.Has(part))
        return strings;
    QXmlStreamReader xml(archive.Read(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings.push_back(StringItem(xml));
    }
    CheckXml(xml, part);
    return strings;
}

// The part of the first worksheet: by the workbook's list of sheets and its relationships.
QString FirstSheetPart(const TArchive& archive) {
    QString id;
    {
        QXmlStreamReader xml(archive.Read(QStringLiteral("xl/workbook.xml")));
        // Stops at the first sheet with a usable id. The relationship id is the attribute with a
        // namespace prefix, as in r:id; an id without a prefix is passed over.
        while (!xml.atEnd() && id.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet")
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == u"id" && !a.prefix().isEmpty())
                        id = a.value().toString();
        }
        CheckXml(xml, QStringLiteral("xl/workbook.xml"));
    }
    const QString rels = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!id.isEmpty() && archive.Has(rels)) {
        QXmlStreamReader xml(archive.Read(rels));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship" &&
                xml.attributes().value(QStringLiteral("Id")) == id) {
                // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml", and
                // "/xl/worksheets/sheet2.xml" only loses its slash, because names in the archive
                // have none in front.
                QString target = xml.attributes().value(QStringLiteral("Target")).toString();
                // Relative to xl/, or absolute within the package.
                return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            }
        }
        CheckXml(xml, rels);
    }
    // The usual name serves when no id or no matching relationship was found. If that part is
    // absent too, Read() throws.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "BC12" -> column 54 (0-based) and row 12; false for a reference of another form.
bool CellReference(QStringView ref, int& column, int& row) {
    qsizetype i = 0;
    column = 0;
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z') {
        // Letters are digits from 1 to 26 in base 26: B is 2 and C is 3, so "BC" gives 2 * 26 + 3
        // = 55, and 54 once it is made 0-based below. Testing the limit at each letter keeps a
        // long run of letters from overflowing the int.
        column = column * 26 + (ref[i].unicode() - u'A' + 1);
        if (column > MaxColumns)
            return false;
        ++i;
    }
    // Letters alone or digits alone are no cell. A reference with dollar signs, such as "$A$1",
    // fails here as well because it does not begin with a letter.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    --column;
    return ok && row >= 1 && row <= MaxRows;
}

TScheduleCell NumberCell(const QString& text) {
    const QByteArray latin = text.trimmed().toLatin1();
    double value = 0;
    // from_chars expects a point as decimal separator whatever the locale, as the file format
    // does. The whole text has to be used up: "1e3" is the number 1000, whereas "1,5" stops at the
    // comma and stays a text.
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (error != std::errc() || end != latin.constData() + latin.size() || latin.isEmpty())
        return TScheduleCell::OfText(text.toStdString());
    return TScheduleCell::OfNumber(value);
}

} // namespace

QByteArray ScheduleXlsxBytes(const std::vector<TScheduleRow>& rows, const QLocale& locale) {
    // The library writes files only: a workbook in a private temporary folder, read back.
    QTemporaryDir dir;
    // The folder and the workbook in it are removed when dir goes out of scope, also after an
    // exception.
    if (!dir.isValid())
        throw EScheduleFileError("no temporary folder for the workbook");
    const QString path = dir.filePath(QStringLiteral("schedule.xlsx"));
    {
        TWorkbook book(QFile::encodeName(path));
        // Has to be the first sheet added, since ReadScheduleXlsx reads only the first one; the
        // sheet with the explanations follows it.
        lxw_worksheet* sheet = book.Sheet(Translated("ScheduleSheetMembers"));
        TWidths widths;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const TScheduleCell& cell = rows[r][c];
                // Numbers are stored as numbers and get a flat width of 8 characters. A cell of
                // neither kind is not written at all.
                if (cell.Kind == TScheduleCellKind::Number) {
                    worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                           cell.Number, nullptr);
                    widths.Fit(c, 8);
                } else if (cell.Kind == TScheduleCellKind::Text) {
                    WriteText(sheet, r, c, QString::fromStdString(cell.Text), r == 0 ? book.Bold() : nullptr,
                              widths);
                }
            }
        }
        widths.Apply(sheet);
        // Keeps the first row and also the first column in view while scrolling.
        worksheet_freeze_panes(sheet, 1, 1);

        // What each column holds, for the person who fills the schedule in.
        lxw_worksheet* legend = book.Sheet(Translated("ScheduleSheetColumns"));
        TWidths legendWidths;
        const char* heads[] = {"ScheduleColumn", "ScheduleUnit", "ScheduleSymbol", "ScheduleMeaning",
                               "ScheduleValidValues"};
        for (std::size_t c = 0; c < std::size(heads); ++c)
            WriteText(legend, 0, c, Translated(heads[c]), book.Bold(), legendWidths);
        const std::string decimal = locale.decimalPoint().toStdString();
        std::size_t r = 1;
        for (const TScheduleColumn& column : ScheduleColumns()) {
            // The order must match that of heads above, because both are placed by their index.
            const QString cells[] = {QString::fromStdString(column.Name),
                                     QString::fromStdString(ScheduleUnit(column)),
                                     QString::fromStdString(ScheduleSymbol(column)),
                                     Capitalised(Translated(ScheduleMeaningKey(column))),
                                     QString::fromStdString(ScheduleValidValues(column, decimal))};
            for (std::size_t c = 0; c < std::size(cells); ++c)
                if (!cells[c].isEmpty())
                    WriteText(legend, r, c, cells[c], nullptr, legendWidths);
            ++r;
        }
        legendWidths.Apply(legend);
        // Must come before the file is read back below: until then it has not been written.
        book.Close();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EScheduleFileError("cannot read the workbook back");
    return file.readAll();
}

// Walks once through the worksheet and puts each value at its place in rows. Positions are
// optional in the format, so rowNumber and nextColumn supply those that are not given. The strings
// are loaded beforehand because cells may refer to them.
std::vector<TScheduleRow> ReadScheduleXlsx(const QByteArray& bytes) {
    const TArchive archive(bytes);
    const std::vector<QString> strings = SharedStrings(archive);
    const QString part = FirstSheetPart(archive);
    QXmlStreamReader xml(archive.Read(part));

    std::vector<TScheduleRow> rows;
    int rowNumber = 0; // of the row being read, from 1
    int nextColumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int r = xml.attributes().value(QStringLiteral("r")).toInt(&ok);
            // A row without a readable number follows the one before it: after row 7 it is row 8.
            // A given number may skip rows.
            rowNumber = ok ? r : rowNumber + 1;
            if (rowNumber < 1 || rowNumber > MaxRows)
                throw EScheduleFileError("the worksheet has a row outside the sheet");
            nextColumn = 0;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString type = attributes.value(QStringLiteral("t")).toString();
        // Without a reference the cell goes right of the previous one: after B3 (column 1) comes
        // column 2. With a reference, its column and row replace both assumptions, including the
        // number of the enclosing row.
        int column = nextColumn;
        int row = std::max(rowNumber, 1);
        if (attributes.hasAttribute(QStringLiteral("r")) &&
            !CellReference(attributes.value(QStringLiteral("r")), column, row))
            throw EScheduleFileError("the worksheet has a cell outside the sheet");
        nextColumn = column + 1;
        // CellReference has checked given references. This catches a cell without one that follows
        // the last column and would get 16384.
        if (column >= MaxColumns)
            throw EScheduleFileError("the worksheet has a cell outside the sheet");

        // The cell's value: <v>, or the text of <is> for an inline string.
        QString value;
        bool hasValue = false;
        // Each branch consumes its child element completely, so the loop ends at the closing tag
        // of this cell. Formulas take the last branch; only their stored result counts.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == u"is") {
                value = StringItem(xml);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        // A cell that carries only formatting does not make the table grow.
        if (!hasValue)
            continue;
        TScheduleCell cell;
        if (type == u"s") {
            bool ok = false;
            // The shared-string index comes from the file, so it is checked against the list
            // before use.
            const qsizetype index = value.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= static_cast<qsizetype>(strings.size()))
                throw EScheduleFileError("the worksheet names a shared string the workbook does not have");
            cell = TScheduleCell::OfText(strings[index].toStdString());
        } else if (type == u"inlineStr" || type == u"str" || type == u"e" || type == u"d") {
            cell = TScheduleCell::OfText(value.toStdString());
        } else if (type == u"b") {
            cell = TScheduleCell::OfNumber(value.trimmed() == u"1" ? 1 : 0);
        } else {
            cell = NumberCell(value);
        }
        // An empty text is treated like a missing cell and leaves the default cell in place.
        if (cell.Kind == TScheduleCellKind::Text && cell.Text.empty())
            continue;
        // Rows and cells grow only up to the last one with a value, and gaps stay as empty
        // entries: a single value in C5 gives five rows, the last with three cells. If a position
        // occurs twice, the later value wins.
        if (rows.size() < static_cast<std::size_t>(row))
            rows.resize(row);
        TScheduleRow& cells = rows[row - 1];
        if (cells.size() <= static_cast<std::size_t>(column))
            cells.resize(column + 1);
        cells[column] = std::move(cell);
    }
    CheckXml(xml, part);
    return rows;
}

} // namespace kio::schedule
