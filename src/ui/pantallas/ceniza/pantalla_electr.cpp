/*
 * Draws the live layer of the precipitator and ash screen over the background from
 * Dibuja_Fondo_Electr, and keeps its buttons in step with the plant. The constructor creates the
 * buttons and then calls Refresca. Dibuja reads Planta and draws fields, hoppers, extractors,
 * vacuum traces, the cement-works transfer and the silo, in that order. The two compressors share
 * the button name C_EXTR_CENIZA with the extractors, at indices from Primer_Compresor_Ceniza. This
 * is the same offset Dibuja_Cementos uses into Extractores_Ceniza. Colorea_Botones sets running
 * colours, pressed options, the spare's label and visibility.
 */
#include "ui/pantallas/ceniza/pantalla_electr.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/ceniza/ceniza.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/ceniza/disposicion_electr.h"
#include "ui/pantallas/ceniza/fondo_electr.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace brasalia::ui {

namespace {

using electr::S;

// Green arrows for ash moving through the loops and the transfer.
const QColor Flujo{0, 220, 0};
const QColor Ceniza_Solida{200, 40, 40};

// A unit's text: its repair while under repair, its motor temperature while running.
void Texto_Unidad(Mimico& m, const Planta& p, QPoint donde, const Equipo& e) {
    // A repair takes precedence over the temperature. A unit that is neither under repair nor
    // running shows no text. For example, 70.2 degrees while running reads "70.2 º" in red, since
    // it is at or above 65.
    if (e.Reparacion > 0) {
        m.Texto(donde, Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
    } else if (e.Marcha != 0) {
        m.Texto(donde, Num(e.Temperatura, "0.0") + " º",
                e.Temperatura >= 65 ? colores::Rojo : colores::Amarillo);
    }
}

} // namespace

Pantalla_Electr::Pantalla_Electr(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Electr", &Dibuja_Fondo_Electr, padre) {
    Crea_Botones();
    Refresca();
}

void Pantalla_Electr::Crea_Botones() {
    for (int k = 0; k < Numero_Campos; ++k) {
        const QString n = QString::number(k + 1);
        Crea_Boton("C_S_Campo", k, S("C_S_Campo").Caja(k), "C" + n, "INTERRUPTOR CAMPO " + n);
    }
    const std::array<const char*, 3> extractores = {"EXTR. 1", "RESERVA", "EXTR. 3"};
    // Extractor buttons take indices 0 to 2, and index 1 is labelled as the spare.
    for (int u = 0; u < 3; ++u) {
        Crea_Boton("C_EXTR_CENIZA", u, S("C_EXTR_CENIZA").Caja(u),
                   extractores[static_cast<size_t>(u)],
                   "EXTRACTOR CENIZA " + QString::number(u + 1));
    }
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        Crea_Boton("C_EXTR_CENIZA", Primer_Compresor_Ceniza + i, S("C_Compresor").Caja(i),
                   "COMP. " + n, "COMPRESOR CENIZA " + n);
    }
    Crea_Boton("C_Bucle_A", 0, S("C_Bucle_A").Caja(), "EN BUCLE", "EN BUCLE", true);
    Crea_Boton("C_Bucle_B", 0, S("C_Bucle_B").Caja(), "EN BUCLE", "EN BUCLE", true);
    Crea_Boton("C_Indice_A", 0, S("C_Indice_A").Caja(), "CAMBIAR TOLVA", "CAMBIAR TOLVA", true);
    Crea_Boton("C_Indice_B", 0, S("C_Indice_B").Caja(), "CAMBIAR TOLVA", "CAMBIAR TOLVA", true);
    // The text starts empty and Colorea_Botones writes "SUSTITUYE A" or "SUSTITUYE B" from
    // Reserva_En_A.
    Crea_Boton("C_Extr_2", 0, S("C_Extr_2").Caja(), QString(), "SELECCIONAR A SUSTITUIR", true);
    Crea_Boton("Option_B_Tipo", 0, S("Option_B_Tipo").Caja(0), "UN CICLO",
               "EL B SE PARA CON UN CICLO", true);
    Crea_Boton("Option_B_Tipo", 1, S("Option_B_Tipo").Caja(1), "VACIADO", "EL B SE PARA VACIADO",
               true);
    Crea_Boton("C_Permiso_Descarga", 0, S("C_Permiso_Descarga").Caja(), "PERMITIR",
               "PERMITIR DESCARGA TOLVA", true);
    Crea_Boton("C_Descarga_Cuba", 0, S("C_Descarga_Cuba").Caja(), "DESCARGA CENIZA",
               "DESCARGA CENIZA", true);
}

void Pantalla_Electr::Dibuja(Mimico& m) {
    Dibuja_Campos(m);
    Dibuja_Tolvas(m);
    Dibuja_Extractores(m);
    Dibuja_Vacios(m);
    Dibuja_Cementos(m);
    Dibuja_Silo(m);
}

void Pantalla_Electr::Colorea_Botones() {
    const Planta& p = planta_;
    for (int k = 0; k < Numero_Campos; ++k) {
        Boton("C_S_Campo", k)->Pon_Marcha(p, p.Campos[static_cast<size_t>(k)].Marcha != 0);
    }
    for (int u = 0; u < Numero_Extractores_Ceniza; ++u) {
        Boton("C_EXTR_CENIZA", u)
            ->Pon_Marcha(p, p.Extractores_Ceniza[static_cast<size_t>(u)].Marcha != 0);
    }
    Boton("C_Bucle_A")->Pon_Marcha(p, p.En_Bucle_A != 0);
    Boton("C_Bucle_B")->Pon_Marcha(p, p.En_Bucle_B != 0);
    Boton_Equipo* reserva = Boton("C_Extr_2");
    reserva->setText(p.Reserva_En_A != 0 ? "SUSTITUYE A" : "SUSTITUYE B");
    for (int i = 0; i < 2; ++i) {
        Boton_Equipo* b = Boton("Option_B_Tipo", i);
        // Option 0, "UN CICLO", is chosen while B_Un_Ciclo is set; option 1 is chosen otherwise.
        const bool elegido = (i == 0) == (p.B_Un_Ciclo != 0);
        b->Pon_Hundido(elegido);
        b->Pon_Fondo(elegido ? colores::Cian : QColor(150, 150, 150));
    }
    Boton("C_Permiso_Descarga")->Pon_Marcha(p, p.Bombeando_Silo != 0);
    Boton("C_Descarga_Cuba")->setVisible(p.C_Descarga_Ceniza_Visible != 0);
}

void Pantalla_Electr::Dibuja_Campos(Mimico& m) {
    const Planta& p = planta_;
    for (int k = 0; k < Numero_Campos; ++k) {
        const Campo& c = p.Campos[static_cast<size_t>(k)];
        m.Aguja(S("Aguja_Campo").Punto(k), c.Aguja);
        if (c.Reparacion > 0) {
            m.Texto(S("Texto_Campo").Punto(k), Alterna(p, c.Reparacion, "Avería"),
                    colores::Amarillo);
        }
    }
    const QPoint polvo = S("Polvo").Punto();
    // The value sits 54 px right of the "POLVO" label drawn in the background.
    m.Texto(polvo + QPoint(54, 0), Num(p.Polvo_Residual, "0.00"), colores::Cian);
    m.Texto(S("Emisiones").Punto(), Num(p.Potencia_Emisiones, "0") + " MW Max", colores::Blanco);
    m.Texto(S("SO2").Punto() + QPoint(54, 0), Num(p.SO2_Salida, "0"), colores::Rojo);
}

void Pantalla_Electr::Dibuja_Tolvas(Mimico& m) {
    const Planta& p = planta_;
    for (int h = 0; h < Numero_Tolvas_Ceniza; ++h) {
        const Tolva& t = p.Tolvas_Ceniza[static_cast<size_t>(h)];
        m.Nivel(S("Nivel_Tolva").Caja(h), t.Nivel, Ceniza_Solida);
        // The lamp shows the valve's state in the running and stopped colours.
        m.Lampara(S("Valvula_Tolva").Punto(h), Color_Estado(p, t.Abierta != 0), 3);
        if (t.Desatasco > 0) {
            // A clogged hopper's number turns yellow.
            m.Texto(S("Numero_Tolva").Punto(h), QString::number(h + 1), colores::Amarillo);
        }
    }
    // Flow arrows of the loops: towards the extractor serving them.
    if (p.Bucle_A_Activo != 0) {
        const QPoint a = S("Flecha_A").Punto();
        // With extractor 0 serving loop A, the arrow sits 12 px below Flecha_A. Otherwise it sits
        // 12 px short of the right end of collector A, where the branch to the spare starts.
        if (p.Extractor_A == 0) {
            m.Flecha(a + QPoint(0, 12), 270, Flujo, 12);
        } else {
            const Sitio& colector = S("Colector_A");
            m.Flecha(QPoint(colector.X + colector.Ancho - 12, colector.Y), 0, Flujo, 12);
        }
        // The hopper number shows 1-based.
        m.Texto(S("Tolva_A").Punto(), "TOLVA " + QString::number(p.Tolva_Actual_A + 1),
                colores::Cian);
    }
    if (p.Bucle_B_Activo != 0) {
        // Hoppers of loop B fall into groups of four, each with its own arrow place. For example,
        // Tolva_Actual_B = Primera_Tolva_B + 5 gives group 1. Groups past 2 are clamped to 2.
        const int grupo = std::clamp((p.Tolva_Actual_B - Primera_Tolva_B) / 4, 0, 2);
        const QPoint b = S("Flecha_B").Punto(grupo);
        // Extractor_B is capped at 2 to stay on the three extractor places. The arrow gets angle 0
        // when it lies left of that extractor and 180 otherwise.
        const int x_extractor = S("Extractor").Punto(std::min<int>(p.Extractor_B, 2)).x();
        m.Flecha(b, b.x() < x_extractor ? 0 : 180, Flujo, 12);
        m.Texto(S("Tolva_B").Punto(), "TOLVA " + QString::number(p.Tolva_Actual_B + 1),
                colores::Cian);
    }
}

void Pantalla_Electr::Dibuja_Extractores(Mimico& m) {
    const Planta& p = planta_;
    for (int u = 0; u < 3; ++u) {
        const Equipo& e = p.Extractores_Ceniza[static_cast<size_t>(u)];
        const QPoint c = S("Extractor").Punto(u);
        m.Ventilador(c, S("Extractor").Ancho, Color_Estado(p, e.Marcha != 0));
        if (e.Preferida != 0) {
            m.Marca_Preferida(c + QPoint(-15, -13));
        }
        m.Aguja(S("Aguja_Extractor").Punto(u), e.Vibracion);
        Texto_Unidad(m, p, S("Texto_Extractor").Punto(u), e);
    }
    // Where the spare stands in.
    const QPoint reserva = S("Extractor").Punto(Unidad_Reserva);
    // The letter over the spare's place tells which loop it stands in for.
    m.Texto(reserva + QPoint(14, -16), p.Reserva_En_A != 0 ? "A" : "B", colores::Cian);
}

void Pantalla_Electr::Dibuja_Vacios(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    // Font 8 is used for the trace labels and set back to 9 at the end for the later helpers.
    pintor.setFont(Letra_Mimico(8));
    for (int u = 0; u < 3; ++u) {
        const QRect caja = S("Vacio").Caja(u);
        const auto& historia = p.Historico_Vacio[static_cast<size_t>(u)];
        const int alto = caja.height() - 3;
        std::array<QPoint, Muestras_Historico> puntos;
        // Reads samples 1 to Muestras_Historico, one pixel per sample, so each history must hold
        // Muestras_Historico + 1 entries.
        for (size_t k = 1; k <= Muestras_Historico; ++k) {
            // The value is clamped to 0 to 100 on the background grid's scale. For example, 50 on
            // a box 28 px tall gives 50 * 25 / 100 = 12.5, cut to 12, so y = bottom - 13.
            const double v = std::clamp(static_cast<double>(historia[k]), 0.0, 100.0);
            puntos[k - 1] = QPoint(caja.left() + static_cast<int>(k),
                                   caja.bottom() - 1 - static_cast<int>(v * alto / 100.0));
        }
        pintor.setPen(QPen(colores::Amarillo, 1));
        pintor.drawPolyline(puntos.data(), static_cast<int>(puntos.size()));
        m.Texto(caja.topLeft() + QPoint(3, 1), "VACIO " + QString::number(u + 1),
                colores::Chapa_Clara);
        // The three vacuum variables are read at consecutive indices starting at
        // Vacio_Extractor_Ceniza_1.
        m.Texto_Derecha(
            caja.right() - 2, caja.top() + 1,
            Num(p.Variables[static_cast<size_t>(var::Vacio_Extractor_Ceniza_1 + u)].Valor, "0"),
            colores::Cian);
    }
    pintor.setFont(Letra_Mimico(9));
}

void Pantalla_Electr::Dibuja_Cementos(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        // The compressors' state lives in Extractores_Ceniza, starting at Primer_Compresor_Ceniza.
        const Equipo& e = p.Extractores_Ceniza[static_cast<size_t>(Primer_Compresor_Ceniza + i)];
        const QPoint c = S("Compresor").Punto(i);
        m.Compresor(c, S("Compresor").Ancho, Color_Estado(p, e.Marcha != 0));
        if (e.Preferida != 0) {
            m.Marca_Preferida(c + QPoint(-13, -12));
        }
        m.Aguja(S("Aguja_Compresor").Punto(i), e.Vibracion);
        Texto_Unidad(m, p, S("Texto_Compresor").Punto(i), e);
    }
    m.Nivel(S("Cuba").Caja(), p.Tolva_Silo, Ceniza_Solida);
    m.Texto(S("Valor_Cuba").Punto(), Num(p.Tolva_Silo, "0.0") + " %", colores::Blanco);
    if (p.Flecha_Llenando_Visible != 0) {
        m.Flecha(S("Flecha_Llena").Punto(), 180, Flujo, 12);
    }
    if (p.Flecha_Vaciando_Visible != 0) {
        m.Flecha(S("Flecha_Vacia").Punto(), 0, Flujo, 12);
    }
    // The pumping text blinks only while the compressor-started alarm is active and the silo load
    // has been accepted.
    if (Alarma_Activa(p, alarma::Arrancado_Compresor_Ceniza) && p.Silo_Aceptado != 0 &&
        p.Parpadeo != 0) {
        m.Texto(S("Bombeando").Punto(), p.Silo_Completo != 0 ? "ACABANDO DE BOMBEAR" : "BOMBEANDO",
                colores::Blanco);
    }
}

void Pantalla_Electr::Dibuja_Silo(Mimico& m) {
    const Planta& p = planta_;
    m.Nivel(S("Silo").Caja(), p.Nivel_Silo_Cenizas, colores::Verde);
    const QRect valor = S("Valor_Silo").Caja();
    m.Pintor().fillRect(valor, QColor(205, 205, 205));
    m.Texto(valor.topLeft() + QPoint(3, 1), Num(p.Nivel_Silo_Cenizas, "0.0") + " %",
            colores::Negro);
    // The truck, its wait before setting off (yellow) and for the load order (cyan).
    if (p.Camion_Ceniza != 0 || p.Posicion_Camion_Ceniza < Fuera_Camion_Ceniza) {
        m.Camion(QPoint(p.Posicion_Camion_Ceniza, S("Camion").Y), QColor(150, 150, 140), false);
        if (p.Posicion_Camion_Ceniza < electr::Ancho) {
            m.Texto(S("Carga_Camion").Punto(), Num(p.Carga_Camion_Ceniza, "0") + " %",
                    colores::Blanco);
        }
    }
    // The yellow wait before setting off takes precedence. Otherwise the cyan wait for the load
    // order shows, even with no truck present.
    if (p.Camion_Ceniza != 0 && p.Espera_Camion_Ceniza > 0) {
        m.Texto(S("Espera_Camion").Punto(), Segundos(p, p.Espera_Camion_Ceniza), colores::Amarillo);
    } else if (p.Espera_Carga_Ceniza > 0) {
        m.Texto(S("Espera_Camion").Punto(), Segundos(p, p.Espera_Carga_Ceniza), colores::Cian);
    }
}

} // namespace brasalia::ui
