// The one copy of the mimics' value texts and state colours.

#include "store/planta.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"

#include <gtest/gtest.h>

#include <memory>

namespace brasalia::prueba {
namespace {

TEST(Textos_Mimico, Segundos_Enteros_Y_Sin_Division_Por_Cero) {
    auto p = std::make_unique<Planta>();
    struct Caso {
        int16_t pasos;
        double ticks;
        const char* texto;
    };
    // A store not yet started has no step rate: the ticks are shown as they are.
    for (const Caso& c : {Caso{10, 145, "14 ''"}, Caso{10, 9.9, "0 ''"}, Caso{2, 145, "72 ''"},
                          Caso{0, 145, "145 ''"}}) {
        p->Pasos_Por_Segundo = c.pasos;
        EXPECT_EQ(ui::Segundos(*p, c.ticks).toStdString(), c.texto) << c.pasos << " " << c.ticks;
    }
    p->Pasos_Por_Segundo = 10;
    p->Parpadeo = 1;
    EXPECT_EQ(ui::Alterna(*p, 300, "Avería").toStdString(), "30 ''");
    p->Parpadeo = 0;
    EXPECT_EQ(ui::Alterna(*p, 300, "Avería").toStdString(), "Avería");
}

TEST(Textos_Mimico, Numeros_Y_Bandas) {
    EXPECT_EQ(ui::Num(17.46, "0.0").toStdString(), "17.5");
    EXPECT_EQ(ui::Porcentaje(40.4).toStdString(), "40 %");
    EXPECT_EQ(ui::Porcentaje(40.44, "0.0").toStdString(), "40.4 %");
    // The band holds only the values strictly between its ends.
    EXPECT_FALSE(ui::En_Banda(35, 35, 45));
    EXPECT_TRUE(ui::En_Banda(35.01, 35, 45));
    EXPECT_EQ(ui::Color_Banda(45, 35, 45, ui::colores::Amarillo), ui::colores::Rojo);
    EXPECT_EQ(ui::Color_Banda(40, 35, 45, ui::colores::Amarillo), ui::colores::Amarillo);
}

TEST(Textos_Mimico, Color_De_Marcha_Y_Paro_Del_Jugador) {
    auto p = std::make_unique<Planta>();
    p->Color_Marcha = 0x0000FF; // red, written blue-green-red
    p->Color_Paro = 0x00FF00;
    EXPECT_EQ(ui::Color_Estado(*p, true), QColor(255, 0, 0));
    EXPECT_EQ(ui::Color_Estado(*p, false), QColor(0, 255, 0));
}

} // namespace
} // namespace brasalia::prueba
