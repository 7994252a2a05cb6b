// Renders the icon's SVG into the PNG sizes of the icon theme, at build time:
//   brasalia_icono ICON.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/<ICON>.png for each size.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Exits with 2 for a bad command line, 1 when reading or writing fails, and 0 once every size has
// been written.
int main(int argc, char* argv[]) {
    // Runs in the build with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Needs the program, the SVG, the folder and at least one size: arguments() includes the
    // program name at index 0.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: brasalia_icono ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "brasalia_icono: %s: not a valid SVG\n", qPrintable(args[1]));
        return 1;
    }
    // completeBaseName drops only the last suffix, so "brasa.v2.svg" gives "brasa.v2".
    const QString nombre = QFileInfo(args[1]).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int lado = args[i].toInt(&ok);
        // Each size is checked only when its turn comes, so a bad size after good ones still
        // leaves the earlier PNGs written.
        if (!ok || lado < 1 || lado > 1024) {
            std::fprintf(stderr, "brasalia_icono: bad size '%s'\n", qPrintable(args[i]));
            return 2;
        }
        // %2 appears twice and takes the size both times: folder "out" and size 48 give
        // "out/48x48/apps".
        const QString carpeta = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(lado);
        QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
        // The fill keeps any area the SVG leaves unpainted transparent in the PNG.
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        svg.render(&pintor);
        // Painting must end before the image is saved.
        pintor.end();
        const QString archivo = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png");
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(carpeta) || !imagen.save(archivo, "PNG")) {
            std::fprintf(stderr, "brasalia_icono: cannot write %s\n", qPrintable(archivo));
            return 1;
        }
    }
    return 0;
}
