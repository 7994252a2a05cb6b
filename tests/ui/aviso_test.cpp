// The hint by the pointer when a rule refuses a click: what it says, where it shows,
// and that it is only a view.

#include "ayudas_ui.h"
#include "sim/simulador.h"
#include "ui/kit/aviso.h"
#include "ui/kit/boton_equipo.h"
#include "ui/pantallas/combustibles/pantalla_combustibles.h"

#include <functional>

#include <gtest/gtest.h>

namespace brasalia::prueba {
namespace {

struct Caso {
    const char* nombre;
    std::function<void(Planta&)> prepara;
    const char* control;
    int indice;
    Qt::MouseButton boton;
    const char* aviso; // nullptr: no hint
};

const Caso Casos[] = {
    {"en reparacion", [](Planta& p) { p.Bombas_Gasoil[0].Reparacion = 80; }, "C_B_Gasoil", 0,
     Qt::LeftButton, "EN REPARACION"},
    // The duty pump: the start attempt changes nothing when the tank is empty.
    {"tanque vacio",
     [](Planta& p) {
         p.Tanque_Gasoil = 3;
         p.Bombas_Gasoil[0].Preferida = Verdadero;
     },
     "C_B_Gasoil", 0, Qt::LeftButton, "TANQUE DE GASOIL VACIO"},
    {"rehusado sin motivo", [](Planta&) {}, "C_B_Gasoil", 1, Qt::RightButton, nullptr},
};

// Pale-yellow pixels of the hint's face in the window's picture.
int Pixeles_De_Aviso(const QImage& imagen, const QRect& caja) {
    int n = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y) {
        for (int x = caja.left(); x <= caja.right(); ++x) {
            n += imagen.pixelColor(x, y) == QColor(255, 255, 204) ? 1 : 0;
        }
    }
    return n;
}

TEST(Aviso, UnClicRehusadoMuestraSuMotivoJuntoAlPunteroYNoTocaLaPlanta) {
    for (const Caso& c : Casos) {
        Juego j{0, 777};
        c.prepara(j.p);
        Ejecutor_Prueba ejecutor{j};
        QWidget ventana;
        ventana.resize(600, 480);
        ui::Pantalla_Combustibles pantalla(j.p, ejecutor, &ventana);
        pantalla.move(20, 10);
        const std::string antes = Estado_Json(j.p);

        ui::Boton_Equipo* b = pantalla.Boton(c.control, c.indice);
        ASSERT_NE(b, nullptr);
        const QPoint donde(6, 5);
        Pulsa_Raton(b, donde, c.boton);

        EXPECT_EQ(Estado_Json(j.p), antes) << c.nombre;
        EXPECT_TRUE(j.plataforma.Preguntas.empty()) << c.nombre;
        const auto* aviso = ventana.findChild<ui::Aviso_Puntero*>(QStringLiteral("Aviso_Rehusado"));
        if (c.aviso == nullptr) {
            EXPECT_TRUE(aviso == nullptr || aviso->isHidden()) << c.nombre;
            continue;
        }
        ASSERT_NE(aviso, nullptr) << c.nombre;
        EXPECT_FALSE(aviso->isHidden()) << c.nombre;
        EXPECT_EQ(aviso->text(), QString::fromUtf8(c.aviso));
        // Just right of and below the pointer, inside the window.
        const QPoint puntero = b->mapTo(&ventana, donde);
        const QRect r = aviso->geometry();
        EXPECT_GT(r.left(), puntero.x());
        EXPECT_LT(r.left() - puntero.x(), 30);
        EXPECT_GT(r.top(), puntero.y());
        EXPECT_LT(r.top() - puntero.y(), 30);
        EXPECT_TRUE(ventana.rect().contains(r));
        // Drawn over the screen: a pale face with dark text on it.
        const QImage imagen = ventana.grab().toImage();
        const int cara = Pixeles_De_Aviso(imagen, r);
        EXPECT_GT(cara, r.width() * r.height() / 2) << c.nombre;
        EXPECT_LT(cara, r.width() * r.height() - 40) << "the text shows";
    }
}

TEST(Aviso, NoSeSaleDeLaVentanaNiDejaVerDosATiempo) {
    QWidget ventana;
    ventana.resize(200, 120);
    QWidget control(&ventana);
    control.setGeometry(150, 100, 50, 20);
    ui::Muestra_Aviso(&control, QPoint(45, 15), "SIN PRESION DE GASOIL");
    ui::Muestra_Aviso(&control, QPoint(45, 15), "MOLINO PARADO");
    const auto avisos = ventana.findChildren<ui::Aviso_Puntero*>();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0]->text(), QStringLiteral("MOLINO PARADO"));
    EXPECT_TRUE(ventana.rect().contains(avisos[0]->geometry()));
    ui::Muestra_Aviso(&control, QPoint(45, 15), "");
    EXPECT_EQ(avisos[0]->text(), QStringLiteral("MOLINO PARADO")) << "an empty reason says nothing";
}

} // namespace
} // namespace brasalia::prueba
