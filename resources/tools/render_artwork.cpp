// Renders pictures to PNG files so that they can be looked at.
//
//   render_artwork [--scale F] [--dpi D] OUTDIR [FILE.svg ...]
//
// Without FILE arguments every SVG built into the program's resources is rendered; the output
// name is the resource path with '/' replaced by '_'. The size is the picture's own size
// (width/height of the SVG root, converted by Qt Svg at 90 dpi) times F; --dpi D is the same as
// --scale D/90, so a drawing whose root says width="80mm" comes out 80 mm wide at D dpi.
// Pictures are painted on white so that transparent parts read as paper.
#include "KioArtwork.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>

namespace {

bool renderOne(const QString& source, const QString& target, double scale, QTextStream& err) {
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        err << "invalid SVG: " << source << '\n';
        return false;
    }
    const QSize base = renderer.defaultSize();
    const QSize size(std::max(1, static_cast<int>(std::lround(base.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(base.height() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (!image.save(target, "PNG")) {
        err << "cannot write " << target << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);

    double scale = 1.0;
    QString outDir;
    QStringList files;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if ((a == QLatin1String("--scale") || a == QLatin1String("--dpi")) && i + 1 < args.size()) {
            bool ok = false;
            const double v = args.at(++i).toDouble(&ok);
            if (!ok || v <= 0) {
                err << "bad number after " << a << '\n';
                return 2;
            }
            scale = a == QLatin1String("--dpi") ? v / 90.0 : v;
        } else if (outDir.isEmpty()) {
            outDir = a;
        } else {
            files << a;
        }
    }
    if (outDir.isEmpty()) {
        err << "usage: render_artwork [--scale F] [--dpi D] OUTDIR [FILE.svg ...]\n";
        return 2;
    }
    if (!QDir().mkpath(outDir)) {
        err << "cannot create " << outDir << '\n';
        return 1;
    }

    QList<QPair<QString, QString>> jobs; // source, output file name
    if (files.isEmpty()) {
        for (const char* path : kio::artwork::kAllPictures) {
            const QString source = QString::fromUtf8(path);
            QString name = source.mid(2); // drop ":/"
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            name.replace(QLatin1String(".svg"), QLatin1String(".png"));
            jobs.append({source, name});
        }
    } else {
        for (const QString& f : files)
            jobs.append({f, QFileInfo(f).completeBaseName() + QLatin1String(".png")});
    }

    int failures = 0;
    for (const auto& [source, name] : jobs) {
        const QString target = QDir(outDir).filePath(name);
        if (renderOne(source, target, scale, err))
            out << target << '\n';
        else
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
