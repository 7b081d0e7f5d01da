#pragma once

// Inside the report layer: the layout of one field's text, its measurement, and the fitting of user
// texts into their field.

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <vector>

#include "KioReport.h"

namespace kio::report::detail {

// Characters of a field that can show on its page; what lies beyond is never laid out.
qsizetype VisibleCharacters(const TTextItem& item);

// Lays a field's text out on the device's resolution, so that it measures as it prints.
void BuildDocument(QTextDocument& doc, QPaintDevice* device, const TTextItem& item,
                   const std::vector<TTextPiece>& pieces, double dotsPerMm);

// Measures fields on the resolution that the PDF is written with.
class TTextMeasure {
public:
    TTextMeasure();
    // Height in mm of the laid-out text (all its lines).
    double Height(const TTextItem& item, const std::vector<TTextPiece>& pieces);
    // Width in mm of the widest line of the laid-out text.
    double UsedWidth(const TTextItem& item, const std::vector<TTextPiece>& pieces);

private:
    static constexpr int kDpi = PdfDpi;
    QByteArray FSink;
    QBuffer FBuffer;
    std::unique_ptr<QPdfWriter> FDevice;
};

// Fits a field's text into `maxHeight` mm without changing its width: at its own size when it fits,
// else with the font stepped down by half points to item.minPointSize, else at that size cut to what
// fits with "…" at its end. Sets item.pointSize and, when cut, the pieces (the cut piece as plain text).
// Returns true when the text had to be cut.
bool FitText(TTextMeasure& measure, TTextItem& item, std::vector<TTextPiece>& pieces, double maxHeight);

// Fits a head cell into `lines` lines of its own size: smaller down to item.minPointSize when it needs
// more, never cut. Sets item.pointSize; returns the text's height (mm).
double FitLines(TTextMeasure& measure, TTextItem& item, const std::vector<TTextPiece>& pieces, int lines);

} // namespace kio::report::detail
