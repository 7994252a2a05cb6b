// The desktop game.

#include "juego/control.h"
#include "ui/carpeta_datos.h"
#include "ui/kit/ejecutor_comandos.h"
#include "ui/tamano_ventana.h"
#include "ui/traducciones.h"
#include "ui/ventana_principal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// Prints on standard output; an empty data folder from Carpeta_Datos_Programa is shown as "not
// found".
void Muestra_Version() {
    const QString datos = brasalia::ui::Carpeta_Datos_Programa();
    std::printf("%s %s\ndata: %s\nsaved games: %s\n",
                qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()),
                datos.isEmpty() ? "not found" : qPrintable(datos),
                qPrintable(brasalia::ui::Carpeta_Datos()));
}

// Every size of the icon theme's PNGs, built into the program.
QIcon Icono() {
    QIcon icono;
    // Walks the built-in resource folder and its subfolders; QIcon then picks the closest size for
    // each use.
    QDirIterator pngs(QStringLiteral(":/icono"), {QStringLiteral("*.png")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (pngs.hasNext()) {
        icono.addFile(pngs.next());
    }
    return icono;
}

} // namespace

// Exit status: 0 after --version, 2 for a bad --zoom or --speed, 1 for an unknown control,
// otherwise what the event loop returns.
int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Brasalia"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brasalia"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRASALIA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRASALIA_ID));

    QCommandLineParser opciones;
    opciones.setApplicationDescription(
        QStringLiteral("Brasalia: run a coal-fired power unit as its shift operator."));
    const QCommandLineOption ayuda = opciones.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and the folders of "
                                                    "the game's data and saved games."));
    opciones.addOption(version);
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Starts the window at this size in per cent: 100, 125, 150 or 200."),
        QStringLiteral("pct"));
    opciones.addOption(zoom);
    const QCommandLineOption velocidad(
        QStringLiteral("speed"),
        QStringLiteral("Starts in fast time: 1, 2, 5 or 10 times real time."),
        QStringLiteral("factor"));
    opciones.addOption(velocidad);

    // A first reading before the window system is reached, so that --help and --version
    // answer on a terminal with no display.
    QStringList argumentos;
    // Copies argv into Qt strings with the local 8-bit codec, since no application object exists
    // yet to supply them.
    for (int i = 0; i < argc; ++i) {
        argumentos << QString::fromLocal8Bit(argv[i]);
    }
    // A failed parse, such as one with an option only Qt knows, is not reported here; the full
    // reading below deals with it. A core application, which needs no display, backs showHelp and
    // the version lines.
    if (opciones.parse(argumentos) && (opciones.isSet(ayuda) || opciones.isSet(version))) {
        QCoreApplication nucleo(argc, argv);
        if (opciones.isSet(ayuda)) {
            opciones.showHelp(); // exits
        }
        Muestra_Version();
        return 0;
    }

    QApplication aplicacion(argc, argv);
    // Qt has taken its own options (-platform, -style...) out: anything else is refused.
    opciones.process(aplicacion);
    // Checked again because --version beside a Qt option fails the first reading and arrives here.
    if (opciones.isSet(version)) {
        Muestra_Version();
        return 0;
    }
    std::optional<int> tamano;
    if (opciones.isSet(zoom)) {
        bool numero = false;
        const int pedido = opciones.value(zoom).toInt(&numero);
        // A non-number, or a size Tamano_Valido rejects such as --zoom 110, ends the run with
        // status 2 before any window is built.
        tamano = numero ? brasalia::ui::Tamano_Valido(pedido) : std::nullopt;
        if (!tamano) {
            std::fprintf(stderr, "brasalia: --zoom must be 100, 125, 150 or 200, not \"%s\"\n",
                         qPrintable(opciones.value(zoom)));
            return 2;
        }
    }
    int16_t indice_velocidad = 0;
    if (opciones.isSet(velocidad)) {
        const auto& factores = brasalia::Factores_Velocidad;
        // A text that is not a number reads as 0; the factor's position in Factores_Velocidad
        // becomes the index.
        const int factor = opciones.value(velocidad).toInt();
        const auto hallado = std::find(factores.begin(), factores.end(), factor);
        if (hallado == factores.end()) {
            std::fprintf(stderr, "brasalia: --speed takes 1, 2, 5 or 10\n");
            return 2;
        }
        indice_velocidad = static_cast<int16_t>(hallado - factores.begin());
    }
    QApplication::setWindowIcon(Icono());
    brasalia::ui::Instala_Traducciones(aplicacion);
    // Every run differs: the generator is seeded from the clock.
    const auto semilla =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        // The window is built first, since both the size and the speed are applied to it.
        brasalia::ui::Ventana_Principal ventana(semilla);
        if (tamano) {
            ventana.Pon_Tamano(*tamano);
        }
        // Index 0 sends no command and leaves the speed the game starts with.
        if (indice_velocidad != 0) {
            // As the menu does, so the game's record holds it.
            brasalia::Clic clic;
            clic.Indice = indice_velocidad;
            ventana.Ejecuta("Velocidad", clic);
        }
        ventana.show();
        return QApplication::exec();
    } catch (const brasalia::ui::Control_Desconocido& e) {
        // A screen names a control the command table lacks: a build fault, said plainly.
        std::fprintf(stderr, "brasalia: %s\n", e.what());
        return 1;
    }
}
