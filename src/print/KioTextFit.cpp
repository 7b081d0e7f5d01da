// User texts in a field that cannot grow: a smaller font down to a floor, then the text cut with "…".
// Never drawn over the next field, never cut in the middle of a line.

#include <QAbstractTextDocumentLayout>
#include <QCryptographicHash>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "KioReportDetail.h"

namespace kio::report::detail {

namespace {

constexpr double kStep = 0.5;       // pt
constexpr double kTolerance = 0.01; // mm, rounding of the layout

// The first `count` characters of the pieces' text (tags of markup pieces count as characters), with
// "…" after them. A cut markup piece loses its markup, so that no half tag is printed.
std::vector<TTextPiece> Cut(const std::vector<TTextPiece>& pieces, qsizetype count) {
    std::vector<TTextPiece> out;
    for (const TTextPiece& p : pieces) {
        if (count <= 0)
            break;
        if (p.text.size() <= count) {
            out.push_back(p);
            count -= p.text.size();
            continue;
        }
        const QString text = p.markup ? StripMarkup(p.text) : p.text;
        out.push_back({text.left(std::min(count, text.size())), false});
        count = 0;
    }
    // No blanks before the mark: "Ingenieurbüro…", not "Ingenieurbüro …".
    while (!out.empty()) {
        QString& last = out.back().text;
        while (!last.isEmpty() && last.back().isSpace())
            last.chop(1);
        if (!last.isEmpty())
            break;
        out.pop_back();
    }
    out.push_back({QStringLiteral("…"), false});
    return out;
}

// Sizes of laid-out texts, shared by all threads: a project's print-outs repeat most of their texts (the
// head, the headings, the rows of the appendix), and a member is laid out once to count its sheets and
// again to be drawn. A text is kept by the SHA-256 of its field and pieces, so that a project of many
// members holds little; texts beyond a few thousand characters are measured each time.
class TMeasureCache {
public:
    static QByteArray Key(char kind, const TTextItem& item, const std::vector<TTextPiece>& pieces) {
        qsizetype length = 0;
        for (const TTextPiece& p : pieces)
            length += p.text.size();
        if (length > kLongestKey)
            return {};
        QString key = QString::number(item.width, 'g', 17) + u'|' + QString::number(item.pointSize, 'g', 17) +
                      u'|' + QString::number(VisibleCharacters(item)) + u'|' + QChar(kind) +
                      QChar(item.bold ? 'b' : '-') + QChar(item.compactBlankLines ? 'c' : '-') +
                      QChar('0' + static_cast<int>(item.align));
        for (const TTextPiece& p : pieces)
            key += (p.markup ? u'm' : u'p') + QString::number(p.text.size()) + u':' + p.text;
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(key.utf16()), key.size() * 2),
            QCryptographicHash::Sha256);
    }
    bool Find(const QByteArray& key, double& value) {
        const std::lock_guard lock(FMutex);
        const auto it = FValues.find(key);
        if (it == FValues.end())
            return false;
        value = it->second;
        return true;
    }
    void Keep(const QByteArray& key, double value) {
        const std::lock_guard lock(FMutex);
        if (FValues.size() >= kMostEntries)
            FValues.clear();
        FValues.emplace(key, value);
    }

private:
    static constexpr qsizetype kLongestKey = 4000;
    static constexpr std::size_t kMostEntries = 100000;
    std::mutex FMutex;
    std::unordered_map<QByteArray, double> FValues;
};

TMeasureCache& MeasureCache() {
    static TMeasureCache cache;
    return cache;
}

qsizetype Length(const std::vector<TTextPiece>& pieces) {
    qsizetype n = 0;
    for (const TTextPiece& p : pieces)
        n += p.text.size();
    return n;
}

} // namespace

TTextMeasure::TTextMeasure() : FBuffer(&FSink) {
    FBuffer.open(QIODevice::WriteOnly);
    FDevice = std::make_unique<QPdfWriter>(&FBuffer);
    FDevice->setResolution(kDpi);
}

double TTextMeasure::Height(const TTextItem& item, const std::vector<TTextPiece>& pieces) {
    const QByteArray key = TMeasureCache::Key('h', item, pieces);
    double height = 0;
    if (!key.isEmpty() && MeasureCache().Find(key, height))
        return height;
    QTextDocument doc;
    BuildDocument(doc, FDevice.get(), item, pieces, kDpi / 25.4);
    height = doc.size().height() / (kDpi / 25.4);
    if (!key.isEmpty())
        MeasureCache().Keep(key, height);
    return height;
}

double TTextMeasure::UsedWidth(const TTextItem& item, const std::vector<TTextPiece>& pieces) {
    const QByteArray key = TMeasureCache::Key('w', item, pieces);
    double width = 0;
    if (!key.isEmpty() && MeasureCache().Find(key, width))
        return width;
    QTextDocument doc;
    BuildDocument(doc, FDevice.get(), item, pieces, kDpi / 25.4);
    width = doc.idealWidth() / (kDpi / 25.4);
    if (!key.isEmpty())
        MeasureCache().Keep(key, width);
    return width;
}

bool FitText(TTextMeasure& measure, TTextItem& item, std::vector<TTextPiece>& pieces, double maxHeight) {
    const double floor = std::min(item.pointSize, item.minPointSize);
    auto fits = [&](const std::vector<TTextPiece>& p) {
        return measure.Height(item, p) <= maxHeight + kTolerance;
    };
    for (; item.pointSize > floor; item.pointSize = std::max(floor, item.pointSize - kStep))
        if (fits(pieces))
            return false;
    if (fits(pieces))
        return false;
    // At the floor: the longest beginning that fits with the mark (at most what the field can show).
    qsizetype low = 0, high = std::min(Length(pieces), VisibleCharacters(item));
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (fits(Cut(pieces, mid)))
            low = mid;
        else
            high = mid - 1;
    }
    pieces = Cut(pieces, low);
    return true;
}

double FitLines(TTextMeasure& measure, TTextItem& item, const std::vector<TTextPiece>& pieces, int lines) {
    TTextItem line = item;
    line.height = 0;
    const double lineHeight = measure.Height(line, {{QStringLiteral("Ág"), false}});
    const double maxHeight = lineHeight * std::max(lines, 1);
    const double floor = std::min(item.pointSize, item.minPointSize > 0 ? item.minPointSize : item.pointSize);
    TTextItem probe = item;
    probe.height = 0;
    probe.clip = false;
    double height = measure.Height(probe, pieces);
    while (height > maxHeight + kTolerance && probe.pointSize > floor) {
        probe.pointSize = std::max(floor, probe.pointSize - kStep);
        height = measure.Height(probe, pieces);
    }
    item.pointSize = probe.pointSize;
    return height;
}

} // namespace kio::report::detail
