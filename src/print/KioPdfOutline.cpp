// The PDF outline (bookmarks) of a document, added to the PDF that QPdfWriter wrote: Qt 6.4 writes no
// outline, so the catalogue is written once more with /Outlines in an incremental update.

#include <QRegularExpression>

#include <functional>

#include "KioReport.h"

namespace kio::report {

namespace {

// UTF-16BE with byte-order mark, as a hex string: safe for every character.
QByteArray PdfString(const QString& s) {
    // Each UTF-16 unit gives four hex digits, so "A" becomes <FEFF0041>; a character outside the
    // basic plane gives its two surrogates.
    QByteArray out = "<FEFF";
    for (const QChar c : s)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}

QByteArray Ref(int object) { return QByteArray::number(object) + " 0 R"; }

// The dictionary text of the last definition of an object ("n 0 obj << ... >> endobj"), without the
// outer brackets; empty when there is none or it holds a nested dictionary.
QString ObjectDictionary(const QString& pdf, int object) {
    // The leading blank or line start keeps object 2 from matching inside "12 0 obj". The body
    // stops at the first ">>", which must be followed by endobj, so a nested dictionary makes the
    // match fail.
    const QRegularExpression re(
        QStringLiteral("(?:^|\\s)%1 0 obj\\s*<<((?:(?!>>).)*)>>\\s*endobj").arg(object),
        QRegularExpression::DotMatchesEverythingOption);
    QString body;
    // The last match wins, because an incremental update appends newer definitions of an object
    // behind the older ones.
    for (auto it = re.globalMatch(pdf); it.hasNext();)
        body = it.next().captured(1);
    return body;
}

struct TItem {
    QString title;
    int pageObject;
    int parent;
    std::vector<int> children; // indices into the items
};

} // namespace

// Numbers the outline root firstObject and the items after it in list order, and hands each
// finished object to `write`. As children directly follow their top item in the list, the objects
// are written in ascending order without gaps, which AddPdfOutline needs for its cross-reference
// table. Returns the number of objects, or 0 with nothing written when no entry has a valid page.
int PdfOutlineObjects(const std::vector<TOutlineEntry>& outline, const std::vector<int>& pageObjects,
                      int firstObject, const std::function<void(int object, const QByteArray& text)>& write) {
    // The tree: level 0 items at the top, level 1 items under the level 0 item before them.
    std::vector<TItem> items;
    std::vector<int> top;
    int lastTop = -1;
    for (const TOutlineEntry& e : outline) {
        // Pages count from 0; an entry pointing outside the document is left out and uses up no
        // object number.
        if (e.page < 0 || e.page >= static_cast<int>(pageObjects.size()))
            continue;
        const int index = static_cast<int>(items.size());
        // An entry below level 0 with no top item before it becomes a top item itself, and later
        // ones hang under it. Deeper levels are flattened to this one.
        const bool child = e.level > 0 && lastTop >= 0;
        items.push_back({e.title.left(500), pageObjects[e.page], child ? lastTop : -1, {}});
        if (child) {
            items[lastTop].children.push_back(index);
        } else {
            top.push_back(index);
            lastTop = index;
        }
    }
    if (items.empty())
        return 0;

    const int outlinesObject = firstObject;
    // With firstObject 40 the root is object 40 and item 0 is object 41.
    auto objectOf = [&](int item) { return outlinesObject + 1 + item; };
    // The first of a list gets no /Prev and the last no /Next, which ends the chain for the
    // reader.
    auto siblings = [&](const std::vector<int>& list, std::size_t i) {
        QByteArray links;
        if (i > 0)
            links += "/Prev " + Ref(objectOf(list[i - 1])) + "\n";
        if (i + 1 < list.size())
            links += "/Next " + Ref(objectOf(list[i + 1])) + "\n";
        return links;
    };
    auto object = [&](int number, const QByteArray& body) {
        write(number, QByteArray::number(number) + " 0 obj\n<<\n" + body + ">>\nendobj\n");
    };
    // A positive /Count means open entries. All branches are open, so the root counts top items
    // and children together: 2 top items with 3 children give 5.
    object(outlinesObject, "/Type /Outlines\n/First " + Ref(objectOf(top.front())) + "\n/Last " +
                               Ref(objectOf(top.back())) + "\n/Count " +
                               QByteArray::number(static_cast<int>(items.size())) + "\n");
    for (std::size_t t = 0; t < top.size(); ++t) {
        const TItem& item = items[top[t]];
        QByteArray body =
            "/Title " + PdfString(item.title) + "\n/Parent " + Ref(outlinesObject) + "\n" + siblings(top, t);
        if (!item.children.empty())
            body += "/First " + Ref(objectOf(item.children.front())) + "\n/Last " +
                    Ref(objectOf(item.children.back())) + "\n/Count " +
                    QByteArray::number(static_cast<int>(item.children.size())) + "\n";
        object(objectOf(top[t]), body + "/Dest [" + Ref(item.pageObject) + " /Fit]\n");
        for (std::size_t c = 0; c < item.children.size(); ++c) {
            const TItem& child = items[item.children[c]];
            object(objectOf(item.children[c]), "/Title " + PdfString(child.title) + "\n/Parent " +
                                                   Ref(objectOf(top[t])) + "\n" + siblings(item.children, c) +
                                                   "/Dest [" + Ref(child.pageObject) + " /Fit]\n");
        }
    }
    return 1 + static_cast<int>(items.size());
}

// Appends the outline as an incremental update: existing bytes stay as they are, so the offsets in
// the old cross-reference table remain valid. `pdf` changes only in the last step, so an exception
// or an empty outline leaves it untouched.
void AddPdfOutline(QByteArray& pdf, const std::vector<TOutlineEntry>& outline) {
    const TPdfTrailer trailer = ReadPdfTrailer(pdf);
    // Latin-1 maps each byte to one character and back, so binary streams cannot upset the search
    // and the catalogue text returns unchanged.
    const QString text = QString::fromLatin1(pdf);
    const int catalogObject = trailer.rootObject;
    const QString catalog = ObjectDictionary(text, catalogObject);
    const auto pagesRef = QRegularExpression(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R")).match(catalog);
    if (!catalog.contains(QStringLiteral("/Catalog")) || !pagesRef.hasMatch())
        throw EReportError("no PDF catalogue");
    // Qt writes one flat page tree: the kids in page order.
    const QString pages = ObjectDictionary(text, pagesRef.captured(1).toInt());
    const auto kids = QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(pages);
    if (!kids.hasMatch())
        throw EReportError("no PDF page tree");
    // The position in this list is the page index of the outline entries: "5 0 R 8 0 R" gives page
    // 0 as object 5 and page 1 as object 8.
    std::vector<int> pageObjects;
    for (auto it = QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(kids.captured(1));
         it.hasNext();)
        pageObjects.push_back(it.next().captured(1).toInt());

    // The trailer's size is one above the highest object number, hence the first free one.
    const int outlinesObject = trailer.size;
    QByteArray update = "\n";
    std::vector<std::pair<int, qsizetype>> offsets;
    // The catalogue again, with the outline shown when the document opens.
    QString kept = catalog;
    // Old entries go first, as a key may stand only once in a dictionary.
    kept.remove(QRegularExpression(QStringLiteral("/(Outlines\\s+\\d+\\s+0\\s+R|PageMode\\s*/\\w+)")));
    const QByteArray catalogText = QByteArray::number(catalogObject) + " 0 obj\n<<\n" +
                                   kept.trimmed().toLatin1() + "\n/Outlines " + Ref(outlinesObject) +
                                   "\n/PageMode /UseOutlines\n>>\nendobj\n";
    QByteArray objects;
    const int count =
        PdfOutlineObjects(outline, pageObjects, outlinesObject, [&](int object, const QByteArray& t) {
            // Offsets count from the start of the file. The catalogue text goes before these
            // objects but is not yet in `update`, so its length is added: 1000 bytes of PDF, 1
            // line break and 120 of catalogue put the first object at 1121.
            offsets.emplace_back(object, pdf.size() + update.size() + catalogText.size() + objects.size());
            objects += t;
        });
    if (count == 0)
        return;
    // Taken before the catalogue is appended to `update`, so this is where it begins.
    offsets.insert(offsets.begin(), {catalogObject, pdf.size() + update.size()});
    update += catalogText + objects;

    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n0 1\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, as readers compute its place: 1121 becomes 0000001121,
    // followed by 10 more bytes.
    auto entry = [](qsizetype at) { return QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n"; };
    update += QByteArray::number(catalogObject) + " 1\n" + entry(offsets.front().second);
    // One subsection covers the root and all items, which works because their numbers are
    // consecutive and `offsets` holds them in that order.
    update += QByteArray::number(outlinesObject) + " " +
              QByteArray::number(static_cast<int>(offsets.size() - 1)) + "\n";
    for (std::size_t i = 1; i < offsets.size(); ++i)
        update += entry(offsets[i].second);
    const int newSize = outlinesObject + count;
    update += "trailer\n<<\n/Size " + QByteArray::number(newSize) + "\n/Root " + Ref(catalogObject) + "\n";
    if (!trailer.info.isEmpty())
        update += "/Info " + trailer.info + "\n";
    // /Prev leads to the older table, where readers find all objects not redefined here.
    update += "/Prev " + trailer.prev + "\n>>\n";
    update += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    pdf += update;
}

} // namespace kio::report
