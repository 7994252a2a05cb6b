/*
 * Draws the live parts of the steam and extractions screen over the image from Dibuja_Fondo_Vapor
 * and keeps its buttons in step with the plant. The constructor creates every button once.
 * Colorea_Botones sets each button's running state, visibility or regulator reading from the
 * plant. Dibuja paints bypass arrows and countdowns, ejectors, heater valves and levels, and the
 * generator's hydrogen and stator water readings. Heater columns are addressed by k from 0 to 4,
 * and the helpers in the unnamed namespace map k onto the plant's separate LP and HP arrays,
 * visibility flags and four drain controllers.
 */
#include "ui/pantallas/vapor/pantalla_vapor.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/vapor/disposicion_vapor.h"
#include "ui/pantallas/vapor/fondo_vapor.h"

#include <algorithm>
#include <array>

namespace brasalia::ui {

namespace {

using vapor::S;

// The bypass arrows: steam that goes round a body not yet admitted.
const QColor Color_ByPass{255, 128, 0};

// Column k of the heater train: LP1, LP2, deaerator, HP1, HP2.
struct Columna {
    const char* valvula; // extraction valve button
    // Index within the button family named by valvula or drenaje. The BP family holds LP1, LP2 and
    // the deaerator as 0 to 2; the AP family holds HP1 and HP2 as 0 and 1.
    int indice;
    const char* drenaje; // drain "+/-" button; nullptr for the deaerator
};
constexpr std::array<Columna, 5> Columnas = {{
    {"C_Cal_BP_VAP", 0, "V_Drena_BP"},
    {"C_Cal_BP_VAP", 1, "V_Drena_BP"},
    {"C_Cal_BP_VAP", 2, nullptr},
    {"C_Cal_AP_VAP", 0, "V_Drena_AP"},
    {"C_Cal_AP_VAP", 1, "V_Drena_AP"},
}};

const Equipo& Calentador(const Planta& p, int k) {
    // The deaerator, k = 2, is the third entry of Calentadores_BP; k = 3 and 4 are Calentadores_AP
    // 0 and 1.
    return k < 3 ? p.Calentadores_BP[static_cast<size_t>(k)]
                 : p.Calentadores_AP[static_cast<size_t>(k - 3)];
}

int16_t Visible_Valvula(const Planta& p, int k) {
    // Same split as Calentador, applied to the two visibility arrays.
    return k < 3 ? p.C_Cal_BP_VAP_Visible[static_cast<size_t>(k)]
                 : p.C_Cal_AP_VAP_Visible[static_cast<size_t>(k - 3)];
}

// The drain controller of column k (none for the deaerator).
const Automatismo* Drenaje(const Planta& p, int k) {
    if (k == 2) {
        return nullptr;
    }
    // The four drain controllers skip the deaerator: k = 0 and 1 map to 0 and 1, and k = 3 and 4
    // map to 2 and 3.
    return &p.Drenajes_Calentadores[static_cast<size_t>(k < 2 ? k : k - 1)];
}

// Black values on their light plates, red out of band.
void Valor_En_Placa(Mimico& m, const QRect& placa, const QString& texto, const QColor& color) {
    // Right-aligned 2 pixels inside the plate's right edge and 1 pixel below its top.
    m.Texto_Derecha(placa.right() - 2, placa.top() + 1, texto, color);
}

} // namespace

Pantalla_Vapor::Pantalla_Vapor(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Vapor", &Dibuja_Fondo_Vapor, padre) {
    // Buttons are made before the first Refresca, so the lookups by name and index in
    // Colorea_Botones find them.
    Crea_Botones();
    Refresca();
}

void Pantalla_Vapor::Crea_Botones() {
    Crea_Boton("C_Vap_AP", 0, S("C_Vap_AP").Caja(), "A.P.", "VAPOR AL CUERPO DE ALTA", true);
    Crea_Boton("C_Vap_MP", 0, S("C_Vap_MP").Caja(), "M.P.", "VAPOR AL CUERPO DE MEDIA", true);
    Crea_Boton("C_Eyect_Arr", 0, S("C_Eyect_Arr").Caja(), "ARRANQUE", "EYECTOR DE ARRANQUE", true);
    Crea_Boton("C_Acoplar", 0, S("C_Acoplar").Caja(), "PULSAR ACOPLAR", "ACOPLAR CENTRAL A LA RED",
               true);
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        // Both service ejector buttons share one name and are told apart by index i; their
        // tooltips number them 1 and 2.
        Crea_Boton("C_Eyect_VAP", i, S("C_Eyect_VAP").Caja(i), "VAPOR",
                   "VAPOR AL EYECTOR DE SERVICIO " + n, true);
    }
    const std::array<const char*, 5> consejos = {
        "EXTRACCION AL CALENTADOR DE BAJA 1", "EXTRACCION AL CALENTADOR DE BAJA 2",
        "VAPOR A CALENTAR DESGASIFICADOR", "EXTRACCION AL CALENTADOR DE ALTA 1",
        "EXTRACCION AL CALENTADOR DE ALTA 2"};
    for (int k = 0; k < 5; ++k) {
        const Columna& c = Columnas[static_cast<size_t>(k)];
        // The deaerator's valve is labelled VAPOR; the four heaters' valves are labelled EXTR.
        Crea_Boton(c.valvula, c.indice, S("C_Cal_VAP").Caja(k), k == 2 ? "VAPOR" : "EXTR.",
                   consejos[static_cast<size_t>(k)], true);
        // Four drain buttons in all: the deaerator has none, so V_Drena_BP and V_Drena_AP each get
        // indices 0 and 1.
        if (c.drenaje != nullptr) {
            Crea_Boton(c.drenaje, c.indice, S("V_Drena").Caja(k), "+/-", "DRENAJE DEL CALENTADOR");
        }
    }
    Crea_Boton("C_Temp_H2", 0, S("C_Temp_H2").Caja(), "+/-", "REFRIGERACION DEL HIDROGENO");
}

void Pantalla_Vapor::Colorea_Botones() {
    const Planta& p = planta_;
    Boton_Equipo* ap = Boton("C_Vap_AP");
    ap->Pon_Marcha(p, p.Vapor_AP != 0);
    ap->setVisible(p.C_Vap_AP_Visible != 0);
    Boton_Equipo* mp = Boton("C_Vap_MP");
    mp->Pon_Marcha(p, p.Vapor_MP != 0);
    mp->setVisible(p.C_Vap_MP_Visible != 0);
    Boton_Equipo* arranque = Boton("C_Eyect_Arr");
    arranque->Pon_Marcha(p, p.Eyector_Arranque != 0);
    arranque->setVisible(p.C_Eyect_Arr_Visible != 0);
    Boton_Equipo* acoplar = Boton("C_Acoplar");
    // The coupling button has no running state; its background flips between yellow and green with
    // the plant's blink.
    acoplar->Pon_Fondo(p.Parpadeo != 0 ? colores::Amarillo : colores::Verde);
    acoplar->setVisible(p.C_Acoplar_Visible != 0);
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Boton_Equipo* b = Boton("C_Eyect_VAP", i);
        b->Pon_Marcha(p, p.Eyectores[u].Servicio != 0);
        b->setVisible(p.C_Eyect_VAP_Visible[u] != 0);
    }
    for (int k = 0; k < 5; ++k) {
        const Columna& c = Columnas[static_cast<size_t>(k)];
        Boton_Equipo* b = Boton(c.valvula, c.indice);
        b->Pon_Marcha(p, Calentador(p, k).Servicio != 0);
        b->setVisible(Visible_Valvula(p, k) != 0);
        // Skipped for the deaerator, where Drenaje gives null. The regulator button gets the
        // controller's automatic and fault flags and a reading built from DRENAJE, its setting and
        // a percent sign.
        if (const Automatismo* d = Drenaje(p, k)) {
            Boton(c.drenaje, c.indice)
                ->Pon_Regulador(p, d->Automatico, d->Averiado, Lectura("DRENAJE", d->Ajuste, " %"));
        }
    }
    Boton("C_Temp_H2")
        ->Pon_Regulador(p, p.Ctr_Temp_H2.Automatico, p.Ctr_Temp_H2.Averiado,
                        Lectura("CONSIGNA", p.Ctr_Temp_H2.Ajuste));
}

void Pantalla_Vapor::Dibuja(Mimico& m) {
    // Drawn over the background on every refresh; each helper reads the plant afresh, and nothing
    // is kept between refreshes.
    Dibuja_Turbina(m);
    Dibuja_Eyectores(m);
    Dibuja_Calentadores(m);
    Dibuja_Alternador(m);
}

void Pantalla_Vapor::Dibuja_Turbina(Mimico& m) {
    const Planta& p = planta_;
    m.Texto(S("Presion").Punto(), Num(p.Variables[var::Presion_Calderin].Valor, "0.00"),
            colores::Cian);
    m.Alternador(S("Alternador").Caja(), Color_Estado(p, p.Acoplado != 0));
    // The HP bypass shows while the HP body has no steam; the start-up bypass shows while
    // Cuenta_AP is above zero.
    if (p.Vapor_AP == 0) {
        m.Flecha(S("ByPass_AP_Desde").Punto(), S("ByPass_AP_Hasta").Punto(), Color_ByPass, true);
        m.Texto(S("Rotulo_ByPass_AP").Punto(), "BY-PASS A.P.", Color_ByPass);
    }
    if (p.Cuenta_AP > 0) {
        m.Flecha(S("ByPass_AR_Desde").Punto(), S("ByPass_AR_Hasta").Punto(), Color_ByPass, true);
        m.Texto(S("Rotulo_ByPass_AR").Punto(), "BY-PASS ARRANQUE", Color_ByPass);
    }
    if (p.Vapor_MP == 0) {
        // Two pictures in turn with the blink, so the LP bypass flows.
        const QColor color = p.Parpadeo != 0 ? Color_ByPass : colores::Blanco;
        m.Flecha(S("ByPass_B_Desde").Punto(), S("ByPass_B_Hasta").Punto(), color, true);
        m.Texto(S("Rotulo_ByPass_B").Punto(), "BY-PASS B.P.", color);
    }
    // The MP countdown shows only once the HP count has run out, while the MP body still has no
    // steam and Cuenta_MP is positive.
    if (p.Vapor_MP == 0 && p.Cuenta_AP < 1 && p.Cuenta_MP > 0) {
        m.Texto(S("Cuenta_MP").Punto(), Segundos(p, p.Cuenta_MP), colores::Amarillo);
    }
    // The coupling countdown shows only while Listo_Acoplar is set.
    if (p.Listo_Acoplar != 0) {
        m.Texto(S("Cuenta_Acoplar").Punto(), "QUEDAN " + Segundos(p, p.Cuenta_Acoplar),
                colores::Amarillo);
    }
    const float vacio = p.Variables[var::Vacio_Condensador].Valor;
    // The level bar sits inside the condenser's box, inset 2 pixels at the left and top and 1
    // pixel at the right and bottom.
    m.Nivel(S("Condensador").Caja().adjusted(2, 2, -1, -1),
            p.Variables[var::Nivel_Condensador].Valor, colores::Azul);
    m.Texto(S("Vacio").Punto(), Num(vacio, "0.0"), colores::Cian);
    m.Texto(S("Caudal_Vapor").Punto(), Num(p.Caudal_Vapor, "0.0") + " %", colores::Cian);
    m.Texto(S("Temp_Economizador").Punto(),
            Num(p.Variables[var::Temperatura_Entra_Econo].Valor, "0.0") + " º", colores::Cian);
}

void Pantalla_Vapor::Dibuja_Eyectores(Mimico& m) {
    const Planta& p = planta_;
    m.Eyector(S("Eyector_Arranque").Punto(), Color_Estado(p, p.Eyector_Arranque != 0));
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Eyectores[static_cast<size_t>(i)];
        m.Eyector(S("Eyector").Punto(i), Color_Estado(p, e.Marcha != 0));
        if (e.Indicador != 0) {
            // Cast to double so the division keeps its fraction. The divisor is at least 1, so a
            // zero Paso_Limpieza cannot divide by zero. For example, Dato2 500, Vida 270 and
            // Paso_Limpieza 50 give 4.6.
            const double restante =
                static_cast<double>(e.Dato2 - e.Vida) / std::max<int>(1, p.Paso_Limpieza);
            m.Texto(S("Texto_Eyect").Punto(i), Alterna(p, restante, "Limpia"), colores::Amarillo);
        }
    }
}

void Pantalla_Vapor::Dibuja_Calentadores(Mimico& m) {
    const Planta& p = planta_;
    for (int k = 0; k < 5; ++k) {
        const Equipo& c = Calentador(p, k);
        m.Valvula(S("Valvula_Extraccion").Punto(k), S("Valvula_Extraccion").Ancho,
                  Color_Estado(p, c.Servicio != 0), true);
        m.Lampara(S("Lampara_Calentador").Punto(k), Color_Estado(p, c.Marcha != 0));
        // Relies on the five heater temperature variables following Temperatura_Calentador_Bp_1 in
        // column order, deaerator included.
        m.Texto(S("Temperatura").Punto(k),
                "T. " + Num(p.Variables[var::Temperatura_Calentador_Bp_1 + k].Valor, "0.0") + " º",
                colores::Cian);
        // The deaerator shows only its level. The continue also keeps it from the Drenaje
        // dereference below, since Drenaje gives null for k = 2.
        if (k == 2) {
            m.Nivel(S("Desgasificador").Caja(), p.Variables[var::Nivel_Desgasificador].Valor,
                    colores::Azul);
            continue;
        }
        // Level variables are split like the plant arrays: k = 0 and 1 use the LP pair, and k = 3
        // and 4 use the HP pair starting at Nivel_Calentador_Ap_1.
        const int n = k < 2 ? var::Nivel_Calentador_Bp_1 + k : var::Nivel_Calentador_Ap_1 + k - 3;
        const float nivel = p.Variables[n].Valor;
        m.Nivel(S("Calentador").Caja(k), nivel, colores::Azul);
        m.Texto(S("Valor_Calentador").Punto(k), Num(nivel, "0.0"), colores::Blanco);
        // The repair value goes to Alterna with Avería only while Reparacion is positive.
        if (c.Reparacion > 0) {
            m.Texto(S("Texto_Calentador").Punto(k), Alterna(p, c.Reparacion, "Avería"),
                    colores::Amarillo);
        }
        m.Texto(S("Valor_Drena").Punto(k), Num(Drenaje(p, k)->Ajuste, "0") + " %", colores::Cian);
    }
}

void Pantalla_Vapor::Dibuja_Alternador(Mimico& m) {
    const Planta& p = planta_;
    const float presion = p.Variables[var::Presion_Hidrogeno_Alternador].Valor;
    // The pressure band is 2.5 to 4.5, so a reading of 4.7 falls outside it and changes colour.
    Valor_En_Placa(m, S("Presion_H2").Caja(), Num(presion, "0.00"),
                   Color_Banda(presion, 2.5, 4.5, colores::Negro));
    const float temperatura = p.Variables[var::Temperatura_Hidrogeno].Valor;
    Valor_En_Placa(m, S("Temp_H2").Caja(), Num(temperatura, "0"),
                   Color_Banda(temperatura, 26, 55, colores::Negro));
    m.Texto(S("Consigna_H2").Punto(), Num(p.Consigna_Temp_H2(), "0") + " %", colores::Cian);
    // The stator water tank: a bar of up to 12 pixels.
    const float tanque = p.Variables[var::Nivel_Tanque_Agua_Estator].Valor;
    m.Nivel(S("Tanque_AE").Caja(), tanque, colores::Azul);
    // The tank level uses blue as its in-band colour for 40 to 50, the same colour as its bar.
    Valor_En_Placa(m, S("Nivel_AE").Caja(), Num(tanque, "0"),
                   Color_Banda(tanque, 40, 50, colores::Azul));
    const float presion_ae = p.Variables[var::Presion_H2_Tanque_Agua_Estator].Valor;
    Valor_En_Placa(m, S("Presion_AE").Caja(), Num(presion_ae, "0.00"),
                   Color_Banda(presion_ae, 0.3, 0.6, colores::Negro));
}

} // namespace brasalia::ui
