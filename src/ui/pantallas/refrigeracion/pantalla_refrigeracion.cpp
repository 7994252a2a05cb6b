/*
 * Draws the live layer of the cooling screen over the background image from
 * Dibuja_Fondo_Refrigeracion, and colours its buttons from the plant state. The constructor gives
 * Pantalla_Mimico the screen name and that function, creates the buttons, and refreshes once.
 * Dibuja reseeds azar_ from the frame number, then draws the circulating water, the filter wash,
 * the coolers and the auxiliary circuit. Small helpers draw valve plates, cleaning and repair
 * countdowns, and the tide wording. The Planta is only read.
 */
#include "ui/pantallas/refrigeracion/pantalla_refrigeracion.h"

#include "base/nombres.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/refrigeracion/disposicion_refrigeracion.h"
#include "ui/pantallas/refrigeracion/fondo_refrigeracion.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace brasalia::ui {

namespace {

using refrigeracion::Caja_BAA;
using refrigeracion::S;

// The cooler valves' controllers, whose buttons are on other screens: their setting on
// a plate in the controller's colour.
void Valvula(Mimico& m, const Planta& p, const QRect& caja, const Automatismo& ctr) {
    // The plate's colour comes from whether the controller is automatic or faulty, with the
    // plant's blink phase. Its setting is written in black over it.
    m.Pintor().fillRect(caja, Color_Regulador(ctr.Automatico, ctr.Averiado, p.Parpadeo));
    m.Texto(caja.topLeft() + QPoint(4, 2), "VALV. " + QString::number(ctr.Ajuste) + " %",
            colores::Negro);
}

// Nothing is written unless the cooler is cleaning; the countdown comes from Limpieza_Restante.
void Limpieza(Mimico& m, const Planta& p, const Filtro& f, QPoint donde) {
    if (f.Limpiando != 0) {
        m.Texto(donde, Alterna(p, Limpieza_Restante(p, f), "Limpia"), colores::Amarillo);
    }
}

// Writes nothing while Reparacion is zero or below.
void Reparacion(Mimico& m, const Planta& p, const Equipo& e, QPoint donde) {
    if (e.Reparacion > 0) {
        m.Texto(donde, Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
    }
}

// Returns the tide wording and sets color to match. A negative Estado_Marea means falling, in red;
// a positive one means rising, in blue. For example, Estado_Marea 0 with Marea 57 gives "MAREA
// PARADA" in black.
QString Texto_Marea(const Planta& p, QColor& color) {
    if (p.Estado_Marea < 0) {
        color = colores::Rojo;
        return QStringLiteral("MAREA BAJANDO");
    }
    if (p.Estado_Marea > 0) {
        color = colores::Azul;
        return QStringLiteral("MAREA SUBIENDO");
    }
    // A slack tide is named only when it stands exactly at an end.
    if (p.Marea == 0) {
        color = colores::Rojo;
        return QStringLiteral("MAREA BAJA");
    }
    if (p.Marea == 100) {
        color = colores::Azul;
        return QStringLiteral("MAREA ALTA");
    }
    color = colores::Negro;
    return QStringLiteral("MAREA PARADA");
}

} // namespace

Pantalla_Refrigeracion::Pantalla_Refrigeracion(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                               QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Refr", &Dibuja_Fondo_Refrigeracion, padre) {
    Crea_Botones();
    Refresca();
}

// The names and indices must match the Boton lookups in Colorea_Botones. Only the screen and
// circulating-pump buttons pass the final false.
void Pantalla_Refrigeracion::Crea_Botones() {
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        // Left starts or stops, right orders a repair.
        Crea_Boton("C_Rejilla", i, S("C_Rejilla").Caja(i), "R" + n, "REJILLA " + n, false);
        Crea_Boton("C_B_Refrig_Prin", i, S("C_B_Refrig_Prin").Caja(i), "B" + n,
                   "BOMBA AGUA CIRCULACION " + n, false);
        Crea_Boton("C_B_Booster", i, S("C_B_Booster").Caja(i), "B" + n, "BOMBA DE REFUERZO " + n);
        Crea_Boton("C_B_RAUX", i, S("C_B_RAUX").Caja(i), "B" + n,
                   "BOMBA REFRIGERACION AUXILIAR " + n);
        // The cooler buttons carry just their number, since their titles above name the group.
        Crea_Boton("C_R_AT", i, S("C_R_AT").Caja(i), n, "REFRIGERANTE ACEITE TURBINA " + n);
        Crea_Boton("C_R_AE", i, S("C_R_AE").Caja(i), n, "REFRIGERANTE AGUA ESTATOR " + n);
        Crea_Boton("C_F_Aux", i, S("C_F_Aux").Caja(i), n, "REFRIGERANTE REFRIG. AUXILIAR " + n);
    }
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        Crea_Boton("C_V_Limp", i, S("C_V_Limp").Caja(i), "L" + n, "LAVAR FILTRO " + n);
    }
    for (int q = 0; q < 4; ++q) {
        // The pair label is the pump then the cooler: q 0..3 give 1-1, 1-2, 2-1 and 2-2. Each box
        // is column q%2 shifted down by q/2 rows of 34 px.
        const QString par = QString::number(q / 2 + 1) + "-" + QString::number(q % 2 + 1);
        Crea_Boton("C_R_BAA", q, Caja_BAA("C_R_BAA", q), par, "REFRIG. BAA " + par);
    }
    Crea_Boton("C_Filtro", 0, S("C_Filtro").Caja(), "TEMPORIZ.", "LAVADO TEMPORIZADO DE FILTROS");
    Crea_Boton("C_V_Doble", 0, S("C_V_Doble").Caja(), "DOBLE", "LAVAR DOS FILTROS A LA VEZ");
    Crea_Boton("C_VAF_RA", 0, S("C_VAF_RA").Caja(), "APORTE", "APORTE DE AGUA AL TANQUE");
}

// A uniform value in [0, 1) for the wash speckles, repeatable per frame because Dibuja reseeds
// azar_.
float Pantalla_Refrigeracion::Azar() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(azar_);
}

void Pantalla_Refrigeracion::Dibuja(Mimico& m) {
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Circulacion(m);
    Dibuja_Filtros(m);
    Dibuja_Refrigerantes(m);
    Dibuja_Auxiliar(m);
}

// Cooler buttons light when in service, and the wash buttons light while their filter is being
// washed.
void Pantalla_Refrigeracion::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Boton("C_Rejilla", i)->Pon_Marcha(p, p.Rejillas[u].Marcha != 0);
        Boton("C_B_Refrig_Prin", i)->Pon_Marcha(p, p.Bombas_Circulacion[u].Marcha != 0);
        Boton("C_B_Booster", i)->Pon_Marcha(p, p.Bombas_Refuerzo[u].Marcha != 0);
        Boton("C_B_RAUX", i)->Pon_Marcha(p, p.Bombas_Refrig_Aux[u].Marcha != 0);
        Boton("C_R_AT", i)->Pon_Marcha(p, p.Refrigerantes_Aceite[u].En_Servicio != 0);
        Boton("C_R_AE", i)->Pon_Marcha(p, p.Refrigerantes_AE[u].En_Servicio != 0);
        Boton("C_F_Aux", i)->Pon_Marcha(p, p.Refrigerantes_Aux[u].En_Servicio != 0);
    }
    for (int i = 0; i < 3; ++i) {
        Boton("C_V_Limp", i)->Pon_Marcha(p, p.Lavando_Filtro[static_cast<size_t>(i)] != 0);
    }
    for (int q = 0; q < 4; ++q) {
        Boton("C_R_BAA", q)
            ->Pon_Marcha(p, p.Refrigerantes_BAA[static_cast<size_t>(q)].En_Servicio != 0);
    }
    Boton("C_Filtro")->Pon_Marcha(p, p.Filtrado_Temporizado != 0);
    Boton("C_V_Doble")->Pon_Marcha(p, p.Limpiar_Dos != 0);
    Boton("C_VAF_RA")->Pon_Marcha(p, p.Aporte_Refrig_Aux != 0);
}

void Pantalla_Refrigeracion::Dibuja_Circulacion(Mimico& m) {
    const Planta& p = planta_;
    for (int r = 0; r < 2; ++r) {
        const auto u = static_cast<size_t>(r);
        // Both intakes show the same tide level.
        m.Nivel(S("Toma").Caja(r), p.Marea, colores::Azul);

        const Equipo& rejilla = p.Rejillas[u];
        const QPoint tambor = S("Rejilla").Punto(r);
        m.Rejilla(tambor, S("Rejilla").Ancho, Color_Estado(p, rejilla.Marcha != 0), rejilla.Estado);
        if (rejilla.Preferida != 0) {
            m.Marca_Preferida(tambor + QPoint(-15, -14));
        }
        Reparacion(m, p, rejilla, S("Texto_Rejilla").Punto(r));
        m.Aguja(S("Aguja_Rejilla").Punto(r), rejilla.Vibracion);

        const Equipo& bomba = p.Bombas_Circulacion[u];
        const QPoint centro = S("Bomba_Circulacion").Punto(r);
        m.Bomba(centro, S("Bomba_Circulacion").Ancho, Color_Estado(p, bomba.Marcha != 0));
        // The impeller is drawn only while the pump runs, at radius Ancho/3+1, which is 5 for a
        // width of 12.
        if (bomba.Marcha != 0) {
            // Fifteen steps make a turn.
            m.Rodete(centro, S("Bomba_Circulacion").Ancho / 3 + 1, bomba.Estado * 24);
        }
        if (bomba.Preferida != 0) {
            m.Marca_Preferida(centro + QPoint(-15, -14));
        }
        Reparacion(m, p, bomba, S("Texto_B_Refrig_Prin").Punto(r));
        m.Aguja(S("Aguja_B_Refrig_Prin").Punto(r), bomba.Vibracion);
    }
    // The tide and the time left of its phase, both always named.
    QColor color;
    m.Texto(S("Texto_Marea").Punto(), Texto_Marea(p, color), color);
    // The time left until the tide changes, in black on the light plate.
    m.Texto(S("Cuenta_Marea").Punto(),
            QStringLiteral("CAMBIO ") + QString::number(p.Cuenta_Marea) + " ''", colores::Negro);
    m.Texto(S("Caudal").Punto(), Num(p.Variables[var::Caudal_Agua_Circulacion].Valor, "0.0") + " %",
            colores::Cian);
}

void Pantalla_Refrigeracion::Dibuja_Filtros(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    // An out-of-range index still marks a filter: 5 marks the third and -1 the first.
    const int sucio = std::clamp<int>(p.Filtro_Mas_Sucio, 0, 2);
    m.Lampara(S("Marca_Sucio").Punto(sucio), colores::Rojo);
    // Each washing filter gets 16 blue points. For a 22 px filter, x spans 4 px left to 25 px
    // right of its left edge, and y spans its height.
    if (p.Lavando != 0) {
        pintor.setPen(colores::Azul);
        for (int i = 0; i < 3; ++i) {
            if (p.Lavando_Filtro[static_cast<size_t>(i)] == 0) {
                continue;
            }
            const QRect f = S("Filtro_Circ").Caja(i);
            for (int k = 0; k < 16; ++k) {
                pintor.drawPoint(f.left() - 4 + static_cast<int>(Azar() * (f.width() + 8)),
                                 f.top() + static_cast<int>(Azar() * f.height()));
            }
        }
    }
    // The differential-pressure needle on the dial face drawn in the background.
    m.Aguja(S("Aguja_Filtro").Punto(), p.Variables[var::Presion_Dif_Filtro_Refrig_Princ].Valor);
}

void Pantalla_Refrigeracion::Dibuja_Refrigerantes(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& b = p.Bombas_Refuerzo[u];
        const QPoint centro = S("Bomba_Refuerzo").Punto(i);
        m.Bomba(centro, S("Bomba_Refuerzo").Ancho, Color_Estado(p, b.Marcha != 0));
        if (b.Preferida != 0) {
            m.Marca_Preferida(centro + QPoint(-12, -11));
        }
        Reparacion(m, p, b, S("Texto_Booster").Punto(i));
        Limpieza(m, p, p.Refrigerantes_Aceite[u], S("Texto_R_AT").Punto(i));
        Limpieza(m, p, p.Refrigerantes_AE[u], S("Texto_R_AE").Punto(i));

        // The oil of a running feedwater pump.
        if (p.Bombas_Alimentacion[u].Marcha != 0) {
            const float aceite = p.Variables[var::Temperatura_Aceite_Bomba_Aa_1 + i].Valor;
            m.Texto(S("Aceite_BAA").Punto(i), Num(aceite, "0.0") + " º",
                    aceite > 55 ? colores::Rojo : colores::Amarillo);
        }
    }
    // The cleaning text of cooler q goes at the same column and row shift as its button.
    for (int q = 0; q < 4; ++q) {
        Limpieza(m, p, p.Refrigerantes_BAA[static_cast<size_t>(q)],
                 Caja_BAA("Texto_R_BAA", q).topLeft());
    }
    const float aceite = p.Variables[var::Temperatura_Aceite_Turbina].Valor;
    const float estator = p.Variables[var::Temperatura_Agua_Estator].Valor;
    const float hidrogeno = p.Variables[var::Temperatura_Hidrogeno].Valor;
    const QPoint valor(34, 0); // right of its label
    // Each reading uses its own band: 35–45 for turbine oil, 26–46 for stator water, and 26–55 for
    // hydrogen.
    m.Texto(S("Temp_AT").Punto() + valor, Num(aceite, "0") + " º",
            Color_Banda(aceite, 35, 45, colores::Amarillo));
    m.Texto(S("Temp_AE").Punto() + valor, Num(estator, "0") + " º",
            Color_Banda(estator, 26, 46, colores::Amarillo));
    m.Texto(S("Temp_H2").Punto() + valor, Num(hidrogeno, "0") + " º",
            Color_Banda(hidrogeno, 26, 55, colores::Amarillo));
    Valvula(m, p, S("Valvula_AT").Caja(), p.Ctr_Temp_AT);
    Valvula(m, p, S("Valvula_AE").Caja(), p.Ctr_Temp_AE);
    Valvula(m, p, S("Valvula_H2").Caja(), p.Ctr_Temp_H2);
}

void Pantalla_Refrigeracion::Dibuja_Auxiliar(Mimico& m) {
    const Planta& p = planta_;
    const float tanque = p.Variables[var::Nivel_Tanque_Refrig_Auxiliar].Valor;
    // The tank value is white at 35 or above, so 34.9 shows red.
    m.Nivel(S("Tanque_Aux").Caja(), tanque, colores::Azul);
    m.Texto(S("Valor_Tanque_Aux").Punto(), Num(tanque, "0.0") + " %",
            tanque >= 35 ? colores::Blanco : colores::Rojo);
    // The lamp follows the same flag that lights the APORTE button.
    m.Lampara(S("Valvula_Aporte").Punto(), Color_Estado(p, p.Aporte_Refrig_Aux != 0));
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& b = p.Bombas_Refrig_Aux[u];
        const QPoint centro = S("Bomba_RAUX").Punto(i);
        m.Bomba(centro, S("Bomba_RAUX").Ancho, Color_Estado(p, b.Marcha != 0));
        if (b.Preferida != 0) {
            m.Marca_Preferida(centro + QPoint(-12, -11));
        }
        Reparacion(m, p, b, S("Texto_RAUX").Punto(i));
        Limpieza(m, p, p.Refrigerantes_Aux[u], S("Texto_F_Aux").Punto(i));
    }
    const float agua = p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor;
    // The auxiliary water temperature turns red only above 65.
    m.Texto(S("Temp_Aux").Punto(), Num(agua, "0.0") + " º",
            agua > 65 ? colores::Rojo : colores::Blanco);
}

} // namespace brasalia::ui
