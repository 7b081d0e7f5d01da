// Renders an icon SVG to a square PNG with a transparent background, for the fixed-size icon folders
// of the desktop's icon theme.
//   render_icon ICON.svg SIZE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[]) {
    // Built and run during the build, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const int size = args.size() == 4 ? args.at(2).toInt(&ok) : 0;
    if (!ok || size < 1 || size > 4096) {
        err << "usage: render_icon ICON.svg SIZE OUT.png\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "invalid SVG: " << args.at(1) << '\n';
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A picture that is not square keeps its proportions, centred.
    const QSizeF own =
        renderer.viewBoxF().size().isEmpty() ? QSizeF(renderer.defaultSize()) : renderer.viewBoxF().size();
    const double scale = std::min(size / own.width(), size / own.height());
    const QSizeF drawn = own * scale;
    renderer.render(&painter,
                    QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
    painter.end();
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(3), "PNG")) {
        err << "cannot write " << args.at(3) << '\n';
        return 1;
    }
    return 0;
}
