// The pictures are data that Qt Svg renders at run time: a file it cannot parse, an element it
// ignores without a word, a picture name without a file or a drawing made for another box shows up
// only as a blank or wrong picture in a window or a print-out. These checks catch that early.
#include "KioArtwork.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

namespace {

QStringList g_svgWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        g_svgWarnings << msg;
    else if (g_previousHandler)
        g_previousHandler(type, context, msg);
}

QStringList listedPictures() {
    QStringList out;
    for (const char* p : kio::artwork::kAllPictures)
        out << QString::fromUtf8(p);
    return out;
}

// Elements that Qt Svg renders (static SVG Tiny 1.2). Others, such as pattern, clipPath, mask,
// marker, filter or style, are dropped by it without a message, so the picture would look
// different in the program than in an SVG editor.
const QSet<QString> kRenderedElements = {
    QStringLiteral("svg"),
    QStringLiteral("g"),
    QStringLiteral("defs"),
    QStringLiteral("title"),
    QStringLiteral("desc"),
    QStringLiteral("line"),
    QStringLiteral("polyline"),
    QStringLiteral("polygon"),
    QStringLiteral("rect"),
    QStringLiteral("circle"),
    QStringLiteral("ellipse"),
    QStringLiteral("path"),
    QStringLiteral("text"),
    QStringLiteral("tspan"),
    QStringLiteral("use"),
    QStringLiteral("linearGradient"),
    QStringLiteral("radialGradient"),
    QStringLiteral("stop"),
};

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(collectSvgWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void everyNamedPictureIsBuiltIn() {
        for (const QString& path : listedPictures())
            QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not a resource")));
    }

    void everyBuiltInPictureHasAName() {
        const QStringList named = listedPictures();
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int found = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(QStringLiteral(":/qt-project.org")))
                continue;
            ++found;
            QVERIFY2(named.contains(path),
                     qPrintable(path + QStringLiteral(" has no constant in KioArtwork.h")));
        }
        QCOMPARE(found, named.size());
    }

    void rendersCleanly_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : listedPictures())
            QTest::newRow(qPrintable(path)) << path;
    }

    void rendersCleanly() {
        QFETCH(QString, path);
        g_svgWarnings.clear();
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), "Qt Svg cannot parse the file");
        QVERIFY2(g_svgWarnings.isEmpty(), qPrintable(g_svgWarnings.join(QLatin1Char('\n'))));

        const QRectF box = renderer.viewBoxF();
        QVERIFY2(box.width() > 0 && box.height() > 0, "empty view box");
        QVERIFY(!renderer.defaultSize().isEmpty());

        // Something is painted, and the drawing is not one flat colour.
        QImage image(160, 160, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY2(g_svgWarnings.isEmpty(), qPrintable(g_svgWarnings.join(QLatin1Char('\n'))));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qAlpha(image.pixel(x, y)) > 0)
                    colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 2, "the picture paints nothing or only one colour");
    }

    void usesOnlyWhatQtSvgRenders_data() { rendersCleanly_data(); }

    void usesOnlyWhatQtSvgRenders() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = xml.name().toString();
            QVERIFY2(kRenderedElements.contains(name),
                     qPrintable(QStringLiteral("<%1> is not rendered by Qt Svg").arg(name)));
            const QXmlStreamAttributes attrs = xml.attributes();
            // Labels must use the one font of the drawings (Liberation Sans stands in for Arial).
            if (attrs.hasAttribute(QStringLiteral("font-family")))
                QCOMPARE(attrs.value(QStringLiteral("font-family")).toString(), QStringLiteral("Arial"));
            QVERIFY2(!attrs.hasAttribute(QStringLiteral("class")) &&
                         !attrs.hasAttribute(QStringLiteral("style")),
                     "styles belong in presentation attributes");
            for (const QXmlStreamAttribute& a : attrs) {
                if (a.name() == QLatin1String("href"))
                    QVERIFY2(a.value().startsWith(QLatin1Char('#')), "external reference");
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // The dialog writes the headings and region names onto the table picture at fixed cells: each
    // cell must be empty in the picture (no grid line or number under the label), and its row must
    // carry the values right of it, in both languages.
    void windTableCellsFitThePicture_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("de") << QString::fromUtf8(kio::artwork::kWindPressureTableDe);
        QTest::newRow("en") << QString::fromUtf8(kio::artwork::kWindPressureTableEn);
    }

    void windTableCellsFitThePicture() {
        using namespace kio::artwork;
        QFETCH(QString, path);
        QSvgRenderer renderer(path);
        QCOMPARE(renderer.viewBoxF(),
                 QRectF(0, 0, kWindPressureTableSize.width, kWindPressureTableSize.height));
        QImage image(static_cast<int>(kWindPressureTableSize.width),
                     static_cast<int>(kWindPressureTableSize.height), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();

        const auto coloursIn = [&image](const PictureRect& r, int inset) {
            QSet<QRgb> colours;
            for (int y = static_cast<int>(r.y) + inset; y < static_cast<int>(r.y + r.height) - inset; ++y)
                for (int x = static_cast<int>(r.x) + inset; x < static_cast<int>(r.x + r.width) - inset; ++x)
                    colours.insert(image.pixel(x, y));
            return colours.size();
        };
        QCOMPARE(coloursIn(kWindTableZoneHeading, 4), 1);
        QCOMPARE(coloursIn(kWindTablePressureHeading, 4), 1);
        for (const PictureRect& cell : kWindTableRegionCells) {
            QCOMPARE(coloursIn(cell, 4), 1);
            const PictureRect values{cell.x + cell.width, cell.y,
                                     kWindPressureTableSize.width - cell.x - cell.width, cell.height};
            QVERIFY2(coloursIn(values, 4) > 2, "no values beside a region cell");
        }
    }

    // The print-outs reserve a box of 80 x 86 mm for the side view and 76 x 83 mm for the plan
    // view; the main window shows the same drawings. A drawing of another shape would be shrunk.
    void drawingsFitTheirBoxes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("aspect");
        using namespace kio::artwork;
        for (const char* p : {kSideViewNormalGeometry, kSideViewNormalLoads, kSideViewAttikaGeometry,
                              kSideViewAttikaLoads, kPrintSideViewNormal, kPrintSideViewAttika})
            QTest::newRow(p) << QString::fromUtf8(p) << 80.0 / 86.0;
        for (const char* p : {kPlanViewGeometry, kPlanViewLoads, kPrintPlanView})
            QTest::newRow(p) << QString::fromUtf8(p) << 76.0 / 83.0;
    }

    void drawingsFitTheirBoxes() {
        QFETCH(QString, path);
        QFETCH(double, aspect);
        QSvgRenderer renderer(path);
        const QRectF box = renderer.viewBoxF();
        QVERIFY(box.height() > 0);
        QVERIFY2(std::abs(box.width() / box.height() / aspect - 1.0) < 0.01,
                 qPrintable(
                     QStringLiteral("aspect %1, box wants %2").arg(box.width() / box.height()).arg(aspect)));
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
