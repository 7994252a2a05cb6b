/*
 * Draws the live layer of the boiler and fuels screen over a background painted once by
 * Dibuja_Fondo_Combustibles. The constructor creates every command button at its place in
 * combustibles::Sitios. Colorea_Botones then sets each button's state, reading and visibility from
 * the const Planta. Dibuja repaints the tanks, pumps, tankers, burner flames, the selected-burner
 * panel and the four mills. Burner n is placed by Lugar, which its button and its flame share.
 * Flicker comes from a private generator that is reseeded for each frame, so redraws of the same
 * frame match.
 */
#include "ui/pantallas/combustibles/pantalla_combustibles.h"

#include "base/numerico.h"
#include "plant/carbones/carbones.h"
#include "plant/comun/filtro.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/combustibles/disposicion_combustibles.h"
#include "ui/pantallas/combustibles/fondo_combustibles.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

namespace brasalia::ui {

namespace {

using combustibles::S;

// Where burner n is drawn: its command button, the centre of its lamp, and which furnace wall it
// is on (true for the left wall).
struct Lugar_Mechero {
    QRect boton;
    QPoint circulo;
    bool izquierda;
};

// Burners come in bands of six per mill group: the first three on the left wall, the next three on
// the right. For n = 10, g = 1 and k = 4, so it is on the right wall with j = 1 and dy = 52 + 14 =
// 66. Its button sits at (330, 104) and its lamp at (314, 110). The button entry's Dy is used for
// the lamp as well; both entries step by Paso_Mechero.
Lugar_Mechero Lugar(int n) {
    const int g = n / 6;
    const int k = n % 6;
    const bool izquierda = k < 3;
    const int j = k % 3;
    const Sitio& boton = S(izquierda ? "C_Mechero_Izq" : "C_Mechero_Der");
    const Sitio& circulo = S(izquierda ? "Mechero_Izq" : "Mechero_Der");
    const int dy = g * combustibles::Paso_Grupo + j * boton.Dy;
    return {QRect(boton.X, boton.Y + dy, boton.Ancho, boton.Alto),
            QPoint(circulo.X, circulo.Y + dy), izquierda};
}

} // namespace

Pantalla_Combustibles::Pantalla_Combustibles(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                             QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Combustibles", &Dibuja_Fondo_Combustibles, padre) {
    Crea_Botones();
    // Crea_Botones runs first because Colorea_Botones looks up every button it touches by name and
    // index.
    Refresca();
}

void Pantalla_Combustibles::Crea_Botones() {
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        Crea_Boton("C_B_Fuel", i, S("C_B_Fuel").Caja(i), "B" + n, "BOMBA DE FUEL " + n);
        Crea_Boton("C_B_Gasoil", i, S("C_B_Gasoil").Caja(i), "B" + n, "BOMBA DE GASOIL " + n, true);
        Crea_Boton("C_Filtro_F", i, S("C_Filtro_F").Caja(i), "F" + n, "FILTRO DE FUEL " + n, true);
    }
    Crea_Boton("C_Cal_Vapor", 0, S("C_Cal_Vapor").Caja(), "+/-", "REGULACION TEMPERATURA FUEL");
    Crea_Boton("C_Pres_Fuel", 0, S("C_Pres_Fuel").Caja(), "+/-", "REGULACION PRESION DE FUEL");
    Crea_Boton("C_Descarga_Fuel", 0, S("C_Descarga_Fuel").Caja(), "DESCARGAR", "SUMINISTRAR FUEL",
               true);
    Crea_Boton("C_Descarga_Gasoil", 0, S("C_Descarga_Gasoil").Caja(), "DESCARGAR",
               "SUMINISTRAR GASOIL", true);
    for (int n = 0; n < Numero_Mecheros; ++n) {
        // Burner buttons carry no caption; only their background colour shows the burner's state.
        Crea_Boton("C_Mechero", n, Lugar(n).boton, QString(), "ACTUAR MECHERO");
    }
    Crea_Boton("C_Cortatiros", 0, S("C_Cortatiros").Caja(), "+/-", "REGULACION CORTATIROS");
    const std::array<const char*, 4> combustibles = {"GASOIL", "FUEL", "CARGA", "CARBON"};
    const std::array<const char*, 4> consejos = {"SELECCIONAR GASOIL", "SELECCIONAR FUEL",
                                                 "SELECCIONAR FUEL", "SELECCIONAR CARBON"};
    for (int k = 0; k < 4; ++k) {
        const Sitio& s = S("Option_Comb");
        // The four fuel choices form a 2 x 2 grid. Column k % 2 steps by Dx = 48 and row k / 2
        // steps by Alto + 2 = 16, so k = 3 sits at (400, 100).
        const QRect caja(s.X + (k % 2) * s.Dx, s.Y + (k / 2) * (s.Alto + 2), s.Ancho, s.Alto);
        Crea_Boton("Option_Comb", k, caja, combustibles[static_cast<size_t>(k)],
                   consejos[static_cast<size_t>(k)], true);
    }
    Crea_Boton("C_Tiro", 0, S("C_Tiro").Caja(), "+/-", "REGULACION TIRO");
    const std::array<const char*, 4> letras = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QString letra = letras[static_cast<size_t>(i)];
        Crea_Boton("C_Molino", i, S("C_Molino").Caja(i), letra, "MOLINO " + letra);
        Crea_Boton("C_Aliment", i, S("C_Aliment").Caja(i), "+/-", "REGULAR ALIMENTADOR");
        Crea_Boton("C_Reg_AP", i, S("C_Reg_AP").Caja(i), "+/-", "REGULAR AIRE PRIMARIO");
    }
}

float Pantalla_Combustibles::Azar() {
    // Returns a uniform value in [0, 1) from this screen's own generator.
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(azar_);
}

void Pantalla_Combustibles::Dibuja(Mimico& m) {
    // Values are drawn from azar_ in the order of the calls below, and Dibuja_Lecturas_Caldera
    // uses the generator directly. Reordering these calls or adding a draw shifts every later
    // flicker value.
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Fuel(m);
    Dibuja_Mecheros(m);
    Dibuja_Lecturas_Caldera(m, planta_, combustibles::Sitios, azar_);
    Dibuja_Gasoil(m);
    Dibuja_Molinos(m);
    Dibuja_Panel_Mechero(m);
}

void Pantalla_Combustibles::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Boton("C_B_Fuel", i)->Pon_Marcha(p, p.Bombas_Fuel[u].Marcha != 0);
        Boton("C_B_Gasoil", i)->Pon_Marcha(p, p.Bombas_Gasoil[u].Marcha != 0);
        Boton("C_Filtro_F", i)->Pon_Marcha(p, p.Filtros_Fuel[u].En_Servicio != 0);
    }
    // Builds a button reading, e.g. lectura("VALVULA", 55, " %") gives "VALVULA 55 %".
    const auto lectura = [](const char* que, int valor, const char* unidad = "") {
        return QString::fromLatin1(que) + QLatin1Char(' ') + QString::number(valor) +
               QString::fromLatin1(unidad);
    };
    Boton("C_Cal_Vapor")
        ->Pon_Regulador(p, p.Ctr_Temp_Fuel.Automatico, p.Ctr_Temp_Fuel.Averiado,
                        lectura("CONSIGNA", p.Consigna_Temp_Fuel()));
    Boton("C_Pres_Fuel")
        ->Pon_Regulador(p, p.Ctr_Presion_Fuel.Automatico, p.Ctr_Presion_Fuel.Averiado,
                        lectura("VALVULA", p.Valvula_Presion_Fuel(), " %"));
    Boton("C_Tiro")->Pon_Regulador(p, p.Ctr_Tiro.Automatico, p.Ctr_Tiro.Averiado,
                                   lectura("TIRO", p.Tiro_Ventiladores(), " %"));
    // The unload buttons appear only while the plant's visibility flags are nonzero.
    Boton("C_Descarga_Fuel")->setVisible(p.C_Descarga_Fuel_Visible != 0);
    Boton("C_Descarga_Gasoil")->setVisible(p.C_Descarga_Gasoil_Visible != 0);
    for (int n = 0; n < Numero_Mecheros; ++n) {
        Boton("C_Mechero", n)->Pon_Fondo(Color_Bgr(Color_Mechero(p, n)));
    }
    Boton_Equipo* cortatiros = Boton("C_Cortatiros");
    cortatiros->setVisible(p.Cuenta_Panel_Mechero > 0);
    cortatiros->Pon_Fondo(colores::Cian);
    // The reading follows the selected burner, capped at the last burner. The button shows only
    // while Cuenta_Panel_Mechero is positive, the same condition that draws the panel.
    cortatiros->Pon_Lectura(lectura(
        "CORTATIROS",
        p.Mecheros[std::min<size_t>(p.Mechero_Seleccionado, Numero_Mecheros - 1)].Cortatiros,
        " %"));
    // The chosen fuel is filled in its own colour; the others stay dark with a dimmed
    // caption.
    for (int k = 0; k < 4; ++k) {
        const bool elegido = k == p.Combustible_Elegido;
        const QColor propio = Color_Bgr(Colores_Combustible[static_cast<size_t>(k)]);
        Boton_Equipo* b = Boton("Option_Comb", k);
        b->Pon_Hundido(elegido);
        b->Pon_Fondo(elegido ? propio : QColor(30, 30, 30));
        // darker(170) divides the brightness by 1.7, so each unchosen caption keeps a dim trace of
        // its fuel's colour.
        b->Pon_Color_Texto(elegido ? colores::Negro : propio.darker(170));
    }
    for (int i = 0; i < 4; ++i) {
        const Molino& mo = p.Molinos[static_cast<size_t>(i)];
        Boton("C_Molino", i)->Pon_Marcha(p, mo.Marcha != 0);
        Boton("C_Aliment", i)
            ->Pon_Regulador(p, mo.Alimentador_Auto, mo.Alimentador_Averiado,
                            lectura("ALIMENTADOR", mo.Alimentador, " %"));
        Boton("C_Reg_AP", i)
            ->Pon_Regulador(p, mo.Aire_Auto, mo.Aire_Averiado, lectura("AIRE", mo.Aire));
    }
}

void Pantalla_Combustibles::Dibuja_Fuel(Mimico& m) {
    const Planta& p = planta_;
    m.Nivel(S("Tanque_Fuel").Caja(), p.Tanque_Fuel, colores::Azul);
    m.Texto(S("Valor_Tanque_Fuel").Punto(), Num(p.Tanque_Fuel, "0.0"),
            p.Tanque_Fuel > 20 ? colores::Blanco : colores::Rojo);
    for (int i = 0; i < 2; ++i) {
        const Equipo& b = p.Bombas_Fuel[static_cast<size_t>(i)];
        const QPoint centro = S("Bomba_Fuel").Punto(i);
        m.Bomba(centro, S("Bomba_Fuel").Ancho, Color_Estado(p, b.Marcha != 0));
        if (b.Preferida != 0) {
            m.Marca_Preferida(centro + QPoint(-13, -10));
        }
        if (b.Reparacion > 0) {
            m.Texto(S("Texto_B_Fuel").Punto(i), Alterna(p, b.Reparacion, "Avería"),
                    colores::Amarillo);
        }
        m.Aguja(S("Aguja_B_Fuel").Punto(i), b.Vibracion);
        const Filtro& f = p.Filtros_Fuel[static_cast<size_t>(i)];
        if (f.Limpiando != 0) {
            m.Texto(S("Texto_Filtro_F").Punto(i), Alterna(p, Limpieza_Restante(p, f), "Limpia"),
                    colores::Amarillo);
        }
    }
    m.Texto(S("Temp_Fuel").Punto(), Num(p.Variables[16].Valor, "0.0") + " º", colores::Blanco);
    m.Texto(S("Presion_Fuel").Punto(), Num(p.Presion_Fuel, "0.0"),
            p.Presion_Fuel >= 8 ? colores::Blanco : colores::Rojo);
    // The tanker, its wait before setting off and its wait for the unload order.
    if (p.Camion_Fuel != 0 || p.Posicion_Camion_Fuel > -100) {
        m.Camion(QPoint(p.Posicion_Camion_Fuel, S("Camion_Fuel").Y), QColor(60, 60, 60), true);
    }
    // The tanker's countdown takes precedence over the unload deadline; only one of the two is
    // shown.
    if (p.Camion_Fuel != 0 && p.Espera_Camion_Fuel > 0) {
        m.Texto(S("Espera_Camion_Fuel").Punto(),
                QStringLiteral("CAMION ") + Segundos(p, p.Espera_Camion_Fuel), colores::Amarillo);
    } else if (p.Plazo_Descarga_Fuel > 0) {
        m.Texto(S("Espera_Camion_Fuel").Punto(),
                QStringLiteral("DESCARGA ") + Segundos(p, p.Plazo_Descarga_Fuel), colores::Cian);
    }
}

void Pantalla_Combustibles::Dibuja_Mecheros(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    for (int n = 0; n < Numero_Mecheros; ++n) {
        const Mechero& me = p.Mecheros[static_cast<size_t>(n)];
        const Lugar_Mechero l = Lugar(n);
        // The lamp is red only for a lit burner on coal; any other burner shows the plant's off
        // colour.
        const bool carbon = me.Encendido != 0 && me.Combustible == Comb_Carbon;
        m.Lampara(l.circulo, carbon ? colores::Rojo : Color_Bgr(p.Color_Mechero_Apagado));
        // Flames point into the furnace: to the right from left-wall lamps, to the left from
        // right-wall lamps.
        const int s = l.izquierda ? 1 : -1;
        // There is no flame at Rendimiento 5 or below. The full length is Rendimiento * 11 / 100
        // px. It is drawn steady only when 100 - Rendimiento is below Int(Azar() * 4), which can
        // hold only within 4 points of full output. Otherwise the length is random, up to that
        // value, e.g. at most 8.8 px at 80.
        if (me.Encendido != 0 && me.Rendimiento > 5) {
            const int largo = 100 - me.Rendimiento < Int(Azar() * 4)
                                  ? CInt(me.Rendimiento * 11 / 100)
                                  : static_cast<int>(Int(Azar() * me.Rendimiento * 11 / 100));
            if (largo > 0) {
                const int x0 = l.circulo.x() + s * 6;
                // On the right wall the 6 px gap is kept at the flame's right end, so the flame
                // spans x0 - largo + 1 to x0.
                const int x = l.izquierda ? x0 : x0 - largo + 1;
                pintor.fillRect(
                    x, l.circulo.y() - 1, largo, 3,
                    Color_Bgr(Colores_Combustible[std::min<size_t>(me.Combustible, 3)]));
            }
        }
        // Small 3 x 3 marks sit 6 px above the lamp for the pilot (gas-oil colour) and 4 px below
        // it for support (fuel colour).
        if (me.Piloto != 0) {
            pintor.fillRect(l.circulo.x() + s * 6 - 1, l.circulo.y() - 6, 3, 3,
                            Color_Bgr(Color_Gasoil));
        }
        if (me.Apoyo != 0) {
            pintor.fillRect(l.circulo.x() + s * 6 - 1, l.circulo.y() + 4, 3, 3,
                            Color_Bgr(Color_Fuel));
        }
    }
}

void Pantalla_Combustibles::Dibuja_Panel_Mechero(Mimico& m) {
    const Planta& p = planta_;
    if (p.Cuenta_Panel_Mechero <= 0) {
        return;
    }
    QPainter& pintor = m.Pintor();
    const QRect panel = S("P_Mechero").Caja();
    pintor.setPen(QPen(colores::Chapa_Clara, 1));
    pintor.setBrush(QColor(32, 32, 40));
    pintor.drawRect(panel);
    // Capped like the cortatiros reading, so an index past the end shows the last burner.
    const int n = std::min<int>(p.Mechero_Seleccionado, Numero_Mecheros - 1);
    const Mechero& me = p.Mecheros[static_cast<size_t>(n)];
    // The font drops to 8 points for the panel and is set back to 9 at the end, because the
    // painter is shared with the rest of the drawing.
    pintor.setFont(Letra_Mimico(8));
    m.Texto(panel.topLeft() + QPoint(4, 3), "MECHERO " + QString::number(n + 1), colores::Blanco);
    // The group letter is 'A' plus n / 6, e.g. burner index 13 belongs to group C.
    m.Texto(panel.topLeft() + QPoint(4, 16), QString(QChar(65 + n / 6)), colores::Amarillo);
    m.Texto(panel.topLeft() + QPoint(46, 16), "CORTATIROS", colores::Chapa_Clara);
    m.Texto(panel.topLeft() + QPoint(58, 28), QString::number(me.Cortatiros) + " %", colores::Cian);
    // The lamp's red channel scales with output: 50 % gives about 128, held within 0 to 255.
    const int rojo = std::clamp<int>(CInt(me.Rendimiento * 255 / 100), 0, 255);
    m.Lampara(S("Llama_Panel").Punto(), QColor(rojo, 70, 70), 10);
    m.Texto(S("Rendimiento_Panel").Punto(), Num(me.Rendimiento, "0") + " %", colores::Cian);
    pintor.setFont(Letra_Mimico(9));
}

void Pantalla_Combustibles::Dibuja_Gasoil(Mimico& m) {
    const Planta& p = planta_;
    m.Nivel(S("Tanque_Gasoil").Caja(), p.Tanque_Gasoil, colores::Gris_Azul);
    m.Texto(S("Valor_Tanque_Gasoil").Punto(), Num(p.Tanque_Gasoil, "0.0"),
            p.Tanque_Gasoil > 20 ? colores::Blanco : colores::Rojo);
    for (int i = 0; i < 2; ++i) {
        const Equipo& b = p.Bombas_Gasoil[static_cast<size_t>(i)];
        const QPoint centro = S("Bomba_Gasoil").Punto(i);
        m.Bomba(centro, S("Bomba_Gasoil").Ancho, Color_Estado(p, b.Marcha != 0));
        if (b.Preferida != 0) {
            m.Marca_Preferida(centro + QPoint(-13, -10));
        }
        if (b.Reparacion > 0) {
            m.Texto(S("Texto_B_Gasoil").Punto(i), Alterna(p, b.Reparacion, "Avería"),
                    colores::Amarillo);
        }
        m.Aguja(S("Aguja_B_Gasoil").Punto(i), b.Vibracion);
    }
    // Mirrors the fuel tanker on the right: the gas-oil tanker stays drawn until its position
    // reaches 550, past the 522 px picture width.
    if (p.Camion_Gasoil != 0 || p.Posicion_Camion_Gasoil < 550) {
        m.Camion(QPoint(p.Posicion_Camion_Gasoil, S("Camion_Gasoil").Y), QColor(101, 101, 124),
                 false);
    }
    // Named, and kept inside the screen's right edge.
    const Sitio& espera = S("Espera_Camion_Gasoil");
    // Right-aligned to the widget's width, not the picture's, so the text ends 4 px from the
    // screen edge.
    const int derecha = width() - 4;
    if (p.Camion_Gasoil != 0 && p.Espera_Camion_Gasoil > 0) {
        m.Texto_Derecha(derecha, espera.Y,
                        QStringLiteral("CAMION ") + Segundos(p, p.Espera_Camion_Gasoil),
                        colores::Amarillo);
    } else if (p.Plazo_Descarga_Gasoil > 0) {
        m.Texto_Derecha(derecha, espera.Y,
                        QStringLiteral("DESCARGA ") + Segundos(p, p.Plazo_Descarga_Gasoil),
                        colores::Cian);
    }
}

void Pantalla_Combustibles::Dibuja_Molinos(Mimico& m) {
    const Planta& p = planta_;
    // The tripper's coal falls into the bunkers it feeds: 100 points shared as the coal.
    const auto reparto = Reparto_Tolvas(p.Tripper_Posicion);
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<size_t>(i);
        const Molino& mo = p.Molinos[u];
        m.Nivel(S("Tolva").Caja(i), p.Nivel_Tolva[u], colores::Rojo);
        if (p.Carbon_A_Tolvas != 0 && reparto[u] > 0) {
            const QRect tolva = S("Tolva").Caja(i);
            const int h = tolva.height();
            // Works out the empty height above the coal. At level 40 in an 85 px bunker the coal
            // fills 34 px, leaving 51 px where dots are scattered; a full bunker gets no dots.
            const float lleno = p.Nivel_Tolva[u] * h;
            const int vacio =
                h - std::clamp(static_cast<int>(Int(static_cast<double>(lleno) / 100.0)), 0, h);
            m.Pintor().setPen(QPen(colores::Rojo, 1));
            for (int k = 0; k < reparto[u] && vacio > 0; ++k) {
                m.Pintor().drawPoint(tolva.left() + static_cast<int>(Azar() * tolva.width()),
                                     tolva.top() + static_cast<int>(Azar() * vacio));
            }
        }
        m.Texto(S("Valor_Tolva").Punto(i), Num(p.Nivel_Tolva[u], "0"), colores::Cian);
        m.Nivel(S("Nivel_Molino").Caja(i), mo.Nivel, colores::Rojo);
        m.Nivel(S("Temp_Alimentador").Caja(i), mo.Temp_Alimentador, QColor(255, 128, 0));
        m.Molino(S("Molino").Punto(i), S("Molino").Ancho, Color_Estado(p, mo.Marcha != 0),
                 mo.Estado);
        m.Aguja(S("Aguja_Molino").Punto(i), mo.Vibracion);
        const QPoint texto = S("Texto_Molino").Punto(i);
        if (mo.Reparacion > 0) {
            // A mill under repair shows the repair countdown instead of its temperature, captioned
            // Ajusta when the repair was ordered and Repara otherwise. The temperature turns red
            // from 65.
            m.Texto(texto,
                    Alterna(p, mo.Reparacion, mo.Reparacion_Ordenada != 0 ? "Ajusta" : "Repara"),
                    colores::Rojo);
        } else if (mo.Marcha != 0) {
            m.Texto(texto, Num(mo.Temperatura, "0.0"),
                    mo.Temperatura >= 65 ? colores::Rojo : colores::Azul);
        }
        const QRect paradas = S("Paradas_Molino").Caja(i);
        // The stop count reads alarm slot 3 + 36 * i, e.g. slot 75 for mill C.
        m.Texto_Derecha(paradas.right() - 1, paradas.top() + 1,
                        QString::number(p.Alarmas[static_cast<size_t>(3 + 36 * i)].Veces),
                        colores::Negro);
        const QRect marcha = S("Marcha_Molino").Caja(i);
        // The running time is printed as a whole number in blue on its light plate.
        m.Texto_Derecha(marcha.right() - 1, marcha.top() + 1,
                        QString::number(static_cast<long long>(Int(mo.Tiempo_Marcha))),
                        colores::Azul);
    }
}

} // namespace brasalia::ui
