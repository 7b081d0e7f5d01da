// User texts in a field that cannot grow: a smaller font down to a floor, then the text cut with "…".
// Never drawn over the next field, never cut in the middle of a line.

#include <QAbstractTextDocumentLayout>

#include <algorithm>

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
    QTextDocument doc;
    BuildDocument(doc, FDevice.get(), item, pieces, kDpi / 25.4);
    return doc.size().height() / (kDpi / 25.4);
}

double TTextMeasure::UsedWidth(const TTextItem& item, const std::vector<TTextPiece>& pieces) {
    QTextDocument doc;
    BuildDocument(doc, FDevice.get(), item, pieces, kDpi / 25.4);
    return doc.idealWidth() / (kDpi / 25.4);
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
