// The alarm-history and maintenance screens: 800 lines, newest at the top, changed
// only when a line has been added.

#include "alarms/alarmas.h"
#include "ayudas_ui.h"
#include "ui/pantallas/registros/modelo_registro.h"
#include "ui/pantallas/registros/pantalla_registro.h"

#include <QListView>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

// Fixture for the screen made by Crea_Pantalla_Averias. The result is cast to Pantalla_Registro,
// and registro is declared after pantalla because it binds to the object pantalla owns. Fila reads
// the display text of row n of the list model.
class PantallaPartes : public testing::Test {
protected:
    Juego j{0, 9};
    Ejecutor_Prueba ejecutor{j};
    std::unique_ptr<ui::Pantalla> pantalla{ui::Crea_Pantalla_Averias(j.p, ejecutor, nullptr)};
    ui::Pantalla_Registro& registro = static_cast<ui::Pantalla_Registro&>(*pantalla);

    QString Fila(int n) { return registro.Modelo().index(n).data().toString(); }
};

TEST_F(PantallaPartes, LaListaTieneSiempreOchocientasLineasConLaMasNuevaArriba) {
    EXPECT_EQ(registro.Modelo().rowCount(), 800);
    Anota_Parte(j.p, "REPARANDO BOMBA DE FUEL 1", false, 6000);
    Anota_Parte(j.p, "REPARADA BOMBA DE FUEL 1", true, 0);
    registro.Refresca();
    EXPECT_EQ(registro.Modelo().rowCount(), 800);
    // Row 0 shows Partes[800], formatted as Linea_Vista gives it, and row 1 the entry before. Row
    // 2 stays blank because only two entries were added.
    EXPECT_EQ(Fila(0), ui::Linea_Vista(j.p.Partes[800]));
    EXPECT_TRUE(Fila(0).contains(QStringLiteral("REPARADA BOMBA DE FUEL 1")));
    EXPECT_TRUE(Fila(1).contains(QStringLiteral("REPARANDO BOMBA DE FUEL 1")));
    EXPECT_EQ(Fila(0).size(), 52);
    EXPECT_TRUE(Fila(2).isEmpty());
}

TEST_F(PantallaPartes, SinLineasNuevasLaListaNoCambia) {
    const QAbstractItemModel* modelo = &registro.Modelo();
    int cambios = 0;
    std::vector<std::pair<int, int>> insertadas;
    int quitadas = 0;
    // The slots log every kind of model change: inserted ranges, removals, resets and data
    // changes.
    QObject::connect(
        modelo, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int desde, int hasta) { insertadas.emplace_back(desde, hasta); });
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, [&] { ++quitadas; });
    QObject::connect(modelo, &QAbstractItemModel::modelReset, [&] { ++cambios; });
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, [&] { ++cambios; });
    for (int k = 0; k < 50; ++k) {
        registro.Refresca();
    }
    EXPECT_TRUE(insertadas.empty());
    // Fifty refreshes with no new entry emit no signal at all.
    EXPECT_EQ(quitadas + cambios, 0);
    Anota_Parte(j.p, "REPARANDO VENTILADOR FORZADO 1", false, 54000);
    registro.Refresca();
    registro.Refresca();
    // One new entry inserts a single row at the top and removes one, keeping 800 rows, with no
    // reset or data change. The second refresh adds nothing.
    EXPECT_EQ(insertadas, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(quitadas, 1);
    EXPECT_EQ(cambios, 0);
}

TEST_F(PantallaPartes, UnaListaLlenaSigueAlRegistroYUnaPartidaNuevaLaVacia) {
    // Refreshing only when k is a multiple of 97 makes the list catch up in uneven batches. The
    // 900 entries overfill the 800 rows.
    for (int k = 0; k < 900; ++k) {
        Anota_Parte(j.p, "REPARANDO BOMBA " + std::to_string(k), false, 0);
        if (k % 97 == 0) {
            registro.Refresca();
        }
    }
    registro.Refresca();
    for (int fila = 0; fila < 800; ++fila) {
        // Row fila must show Partes[800 - fila], so the list ends on the 800 newest entries.
        ASSERT_EQ(Fila(fila), ui::Linea_Vista(j.p.Partes[static_cast<size_t>(800 - fila)])) << fila;
    }
    // After Empezar_0 the list still has 800 rows, but row 0 is blank.
    j.Pulsa("Empezar_0");
    registro.Refresca();
    EXPECT_EQ(registro.Modelo().rowCount(), 800);
    EXPECT_TRUE(Fila(0).isEmpty());
}

TEST_F(PantallaPartes, LaLineaMasNuevaSeVeArribaEnBlancoSobreNegro) {
    // The resize gives the list view room to lay out and draw its rows.
    pantalla->resize(522, 434);
    Anota_Parte(j.p, "REPARANDO BOMBA DE YESO 2", false, 0);
    registro.Refresca();
    const QRect primera = registro.Lista().visualRect(registro.Modelo().index(0));
    const QImage imagen = registro.Lista().viewport()->grab().toImage();
    int blancos = 0;
    for (int y = primera.top(); y <= primera.bottom(); ++y) {
        for (int x = primera.left(); x < primera.right(); ++x) {
            blancos += imagen.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(blancos, 40);
    // Six pixels below the first row lies the blank second row, which must show the black
    // background.
    EXPECT_EQ(imagen.pixelColor(primera.left() + 1, primera.bottom() + 6), QColor(0, 0, 0));
}

TEST(PantallaEstad, ElHistorialDeAlarmasMuestraLaAlarmaRecienLevantada) {
    Juego j;
    Ejecutor_Prueba ejecutor{j};
    std::unique_ptr<ui::Pantalla> pantalla{ui::Crea_Pantalla_Estad(j.p, ejecutor, nullptr)};
    auto& registro = static_cast<ui::Pantalla_Registro&>(*pantalla);
    // Cuenta_Alarma records the alarm. Its row must hold the text at the same 52-character width,
    // with none of the file's frame characters.
    Cuenta_Alarma(j.p, alarma::Automatismo_Averiado);
    registro.Refresca();
    const QString fila = registro.Modelo().index(0).data().toString();
    EXPECT_TRUE(fila.contains(QStringLiteral("AUTOMATISMO AVERIADO"))) << fila.toStdString();
    EXPECT_EQ(fila.size(), 52);
    EXPECT_FALSE(fila.contains(QLatin1Char('|')));
    EXPECT_FALSE(fila.contains(QChar(0xA4)));
}

// The screen's columns: the time, the text from its left, the tail at the right; the
// frame of the file is gone, and the store keeps the file's line as it was.
TEST(LineaVista, HoraTextoYCuentaEnColumnas) {
    struct Caso {
        Reloj_Juego reloj;
        const char* texto;
        const char* cola;
        const char* vista;
    };
    const Caso casos[] = {
        {{12, 5, 9},
         "AUTOMATISMO AVERIADO",
         "     3",
         " 12:05:09  AUTOMATISMO AVERIADO                    3"},
        {{0, 0, 0},
         "PARADO MOLINO A",
         "-OUT- ",
         "  0:00:00  PARADO MOLINO A                     -OUT-"},
        {{123456, 59, 0},
         "REPARADA BOMBA DE FUEL 1",
         ">>>>> ",
         "123456:59:00  REPARADA BOMBA DE FUEL 1            >>>>>"},
        {{1, 2, 3},
         "REPARANDO BOMBA 7",
         "      ",
         "  1:02:03  REPARANDO BOMBA 7                        "},
        {{7, 0, 10},
         "FALLO EN BOMBAS COMBUSTIBLE",
         "999999",
         "  7:00:10  FALLO EN BOMBAS COMBUSTIBLE         999999"},
    };
    // Linea_Registro builds the line as the file stores it. The rfind from position 0 checks that
    // the line begins with the frame, which Linea_Vista then strips. Hours are right-aligned in
    // three columns, and a six-digit hour widens the line.
    for (const Caso& c : casos) {
        const std::string linea = Linea_Registro(c.reloj, c.texto, c.cola);
        ASSERT_EQ(linea.rfind("|\u00A4|", 0), 0u) << "the file's frame";
        EXPECT_EQ(ui::Linea_Vista(linea), QString::fromUtf8(c.vista)) << c.texto;
    }
    // An empty line gives an empty string, and a line without the frame comes back unchanged.
    EXPECT_EQ(ui::Linea_Vista(""), QString());
    EXPECT_EQ(ui::Linea_Vista("OTRA COSA"), QStringLiteral("OTRA COSA"));
}

} // namespace
} // namespace brasalia::prueba
