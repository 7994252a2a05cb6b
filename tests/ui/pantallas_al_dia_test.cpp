// After "Carga Datos" and after a new start every screen shows the game now on view,
// before any tick: each draws exactly what a screen made afresh from the store draws,
// and each shows something other than it showed before (a value that changed).

#include "alarms/partes.h"
#include "ayudas_ui.h"
#include "juego/disco.h"
#include "store/planta.h"
#include "ui/kit/pantalla.h"
#include "ui/menus_principales.h"
#include "ui/pantallas/lista_pantallas.h"
#include "ui/pantallas/registros/modelo_registro.h"
#include "ui/pantallas/registros/pantalla_registro.h"
#include "ui/plataforma_qt.h"
#include "ui/ventana_principal.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

namespace brasalia::prueba {
namespace {

namespace fs = std::filesystem;

class Pantallas_Al_Dia : public testing::Test {
protected:
    fs::path carpeta =
        fs::temp_directory_path() / ("brasalia-ui-al-dia-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    ui::Ventana_Principal w{4242}; // a new game from cold
    Planta& p = w.Estado();

    void SetUp() override {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        w.Plataforma().Usa_Carpeta(QString::fromStdString(carpeta.string()));
    }
    void TearDown() override { fs::remove_all(carpeta); }

    // What screen n of the window shows now.
    QImage Vista(int n) { return w.Pantalla_Numero(n).grab().toImage(); }
    // What a screen made now from the store shows.
    QImage Nueva(int n) {
        const std::unique_ptr<ui::Pantalla> nueva(ui::Crea_Pantalla(n, p, w, nullptr));
        nueva->resize(w.Pantalla_Numero(n).size());
        nueva->show(); // laid out as the window's are (the logs' scroll bars)
        nueva->Nueva_Partida();
        nueva->Refresca();
        return nueva->grab().toImage();
    }
    std::array<QImage, Numero_Pantallas> Vistas() {
        std::array<QImage, Numero_Pantallas> vistas;
        for (int n = 0; n < Numero_Pantallas; ++n) {
            vistas[static_cast<size_t>(n)] = Vista(n);
        }
        return vistas;
    }
    // Pixels that differ between two pictures of a screen.
    static int Distintos(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) {
            return a.width() * a.height();
        }
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }
    void Al_Dia(const std::array<QImage, Numero_Pantallas>& antes, const char* tras) {
        for (int n = 0; n < Numero_Pantallas; ++n) {
            const QImage ahora = Vista(n);
            if (n == 11 || n == 12) {
                // The logs: their lines are the store's, the newest on top (the lists'
                // own look, focus and selection, is no part of the game).
                auto& registro = static_cast<ui::Pantalla_Registro&>(w.Pantalla_Numero(n));
                const auto& lineas = n == 11 ? p.Historial_Alarmas : p.Partes;
                for (int fila : {0, 1, 799}) {
                    EXPECT_EQ(registro.Modelo().index(fila).data().toString(),
                              ui::Linea_Vista(lineas[static_cast<size_t>(800 - fila)]))
                        << "screen " << n << " row " << fila << " after " << tras;
                }
            } else {
                // The flames and the debris flicker at random at each redraw: a few
                // dozen pixels; a figure or a level left from the other game is more.
                EXPECT_LT(Distintos(ahora, Nueva(n)), Parpadeo_Maximo)
                    << "screen " << n << " after " << tras;
            }
            EXPECT_GT(Distintos(ahora, antes[static_cast<size_t>(n)]), 2 * Parpadeo_Maximo)
                << "screen " << n << " still shows the game before " << tras;
        }
    }
    static constexpr int Parpadeo_Maximo = 150;
};

TEST_F(Pantallas_Al_Dia, TrasCargarYTrasEmpezarCadaPantallaMuestraLaPartidaNueva) {
    {
        // A warm game some way on: tanks, pumps and accounts unlike a cold start.
        Juego otra(1, 606);
        otra.Segundos(40);
        otra.p.Reloj = {0, 0, 3}; // in its first seconds: no question before a new start
        Anota_Parte(otra.p, "REPARANDO BOMBA DE FUEL 1", false, 600);
        ASSERT_EQ(Graba_Datos(otra.p, (carpeta / Archivo_Partida).string()), std::nullopt);
    }
    const auto frias = Vistas();
    w.Menus().Accion("M_Carga")->trigger();
    ASSERT_EQ(p.Modo_Inicio, 1) << "loaded";
    Al_Dia(frias, "the load");

    const auto cargadas = Vistas();
    w.Menus().Accion("Empezar_0")->trigger();
    ASSERT_EQ(p.Modo_Inicio, 0) << "started from cold";
    Al_Dia(cargadas, "the new start");
}

} // namespace
} // namespace brasalia::prueba
