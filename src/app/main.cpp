// The desktop game.

#include "ui/kit/ejecutor_comandos.h"
#include "ui/traducciones.h"
#include "ui/ventana_principal.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brasalia"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));
    brasalia::ui::Instala_Traducciones(aplicacion);
    // Every run differs: the generator is seeded from the clock.
    const auto semilla =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    try {
        brasalia::ui::Ventana_Principal ventana(semilla);
        ventana.show();
        return QApplication::exec();
    } catch (const brasalia::ui::Control_Desconocido& e) {
        // A screen names a control the command table lacks: a build fault, said plainly.
        std::fprintf(stderr, "brasalia: %s\n", e.what());
        return 1;
    }
}
