/*
 * Live layer of the condensate and feedwater screen, drawn on each refresh over the background
 * image from Dibuja_Fondo_Aguas, which is passed to the Pantalla_Mimico base under the name
 * "F_Aguas". The constructor creates every button once, keyed by a name and an index.
 * Colorea_Botones later fetches each button by that same key and sets its running or regulator
 * state from the plant, and Dibuja paints levels, pumps, valves and readings at the aguas layout
 * places. The plant is only read here; the screen's own changing state is Azar's generator,
 * reseeded from the frame number at the start of each Dibuja.
 */
#include "ui/pantallas/condensado/pantalla_aguas.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/condensado/disposicion_aguas.h"
#include "ui/pantallas/condensado/fondo_aguas.h"

#include <algorithm>
#include <array>

namespace brasalia::ui {

namespace {

using aguas::S;

// Motor temperature of a running unit: yellow, red from 65.
QColor Color_Motor(float temperatura) {
    // A reading of exactly 65 is already red; 64.9 is still yellow.
    return temperatura >= 65 ? colores::Rojo : colores::Amarillo;
}

// A pump of a pair: its symbol, duty mark and the text under its button.
void Dibuja_Bomba(Mimico& m, const Planta& p, const Equipo& b, QPoint centro, int radio,
                  QPoint texto, bool temperatura) {
    // The symbol's colour depends on whether the unit is running.
    m.Bomba(centro, radio, Color_Estado(p, b.Marcha != 0));
    // The preferred mark goes up and to the left of the pump centre.
    if (b.Preferida != 0) {
        m.Marca_Preferida(centro + QPoint(-12, -11));
    }
    // A repair count above zero takes the text slot, hiding the temperature even while the pump
    // runs.
    if (b.Reparacion > 0) {
        m.Texto(texto, Alterna(p, b.Reparacion, "Avería"), colores::Amarillo);
    } else if (temperatura && b.Marcha != 0) {
        m.Texto(texto, Num(b.Temperatura, "0.0") + " º", Color_Motor(b.Temperatura));
    }
}

} // namespace

Pantalla_Aguas::Pantalla_Aguas(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Aguas", &Dibuja_Fondo_Aguas, padre) {
    // Crea_Botones must run before anything calls Colorea_Botones, which looks each button up by
    // the name and index it was created with.
    Crea_Botones();
    Refresca();
}

float Pantalla_Aguas::Azar() {
    // A new distribution is made on each call, so all the state stays in azar_; values fall in [0,
    // 1), so a scaled offset truncates below the scale, e.g. Azar() * 4 gives 0 to 3.
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(azar_);
}

void Pantalla_Aguas::Crea_Botones() {
    for (int i = 0; i < 2; ++i) {
        // Numbering is one-based on screen: index 0 is labelled B1, C1 or E1.
        const QString n = QString::number(i + 1);
        Crea_Boton("C_B_Reposicion", i, S("C_B_Reposicion").Caja(i), "B" + n,
                   "BOMBA DE REPOSICION " + n, true);
        Crea_Boton("C_B_Condensado", i, S("C_B_Condensado").Caja(i), "B" + n,
                   "BOMBA DE CONDENSADO " + n);
        Crea_Boton("C_B_Alimenta", i, S("C_B_Alimenta").Caja(i), "B" + n,
                   "BOMBA DE AGUA DE ALIMENTACION " + n);
        Crea_Boton("C_regula_B_Al", i, S("C_regula_B_Al").Caja(i), "+/-",
                   "VELOCIDAD BOMBA A.A. " + n);
        Crea_Boton("C_Eyect", i, S("C_Eyect").Caja(i), "E" + n, "EYECTOR DE SERVICIO " + n, true);
        Crea_Boton("C_Cal_BP", i, S("C_Cal_BP").Caja(i), "C" + n, "CALENTADOR DE BAJA " + n);
        Crea_Boton("C_Cal_AP", i, S("C_Cal_AP").Caja(i), "C" + n, "CALENTADOR DE ALTA " + n);
    }
    // Single valves and fill buttons use index 0, and Colorea_Botones fetches them by name alone.
    Crea_Boton("C_V_Aporta", 0, S("C_V_Aporta").Caja(), "+/-", "VALVULA DE APORTE AL CONDENSADOR");
    Crea_Boton("C_V_Cond", 0, S("C_V_Cond").Caja(), "+/-", "VALVULA DE CONDENSADO");
    Crea_Boton("C_V_Ret_Rep", 0, S("C_V_Ret_Rep").Caja(), "+/-", "VALVULA DE RETORNO A REPOSICION");
    Crea_Boton("C_V_Desga", 0, S("C_V_Desga").Caja(), "LLENAR",
               "LLENAR DESGASIFICADOR DESDE REPOSICION", true);
    Crea_Boton("C_V_Calde", 0, S("C_V_Calde").Caja(), "LLENAR", "LLENAR CALDERIN DESDE REPOSICION",
               true);
}

void Pantalla_Aguas::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        // The index is cast to size_t for the plant's per-unit containers.
        const auto u = static_cast<size_t>(i);
        Boton("C_B_Reposicion", i)->Pon_Marcha(p, p.Bombas_Reposicion[u].Marcha != 0);
        Boton("C_B_Condensado", i)->Pon_Marcha(p, p.Bombas_Condensado[u].Marcha != 0);
        Boton("C_B_Alimenta", i)->Pon_Marcha(p, p.Bombas_Alimentacion[u].Marcha != 0);
        Boton("C_Eyect", i)->Pon_Marcha(p, p.Eyectores[u].Marcha != 0);
        Boton("C_Cal_BP", i)->Pon_Marcha(p, p.Calentadores_BP[u].Marcha != 0);
        Boton("C_Cal_AP", i)->Pon_Marcha(p, p.Calentadores_AP[u].Marcha != 0);
        // Both speed buttons show the automatic and fault flags of the one shared speed
        // controller, but each shows its own pump's speed.
        Boton("C_regula_B_Al", i)
            ->Pon_Regulador(p, p.Ctr_Velocidad_BAA.Automatico, p.Ctr_Velocidad_BAA.Averiado,
                            Lectura("VELOCIDAD", p.Bombas_Alimentacion[u].Valor, " %"));
    }
    Boton("C_V_Aporta")
        ->Pon_Regulador(p, p.Ctr_Reposicion.Automatico, p.Ctr_Reposicion.Averiado,
                        Lectura("VALVULA", p.Valvula_Reposicion(), " %"));
    Boton("C_V_Cond")
        ->Pon_Regulador(p, p.Ctr_Condensado.Automatico, p.Ctr_Condensado.Averiado,
                        Lectura("VALVULA", p.Valvula_Condensado(), " %"));
    Boton("C_V_Ret_Rep")
        ->Pon_Regulador(p, p.Ctr_Retorno.Automatico, p.Ctr_Retorno.Averiado,
                        Lectura("VALVULA", p.Valvula_Retorno(), " %"));
    // The fill buttons show as running while their plant fill flag is non-zero.
    Boton("C_V_Desga")->Pon_Marcha(p, p.Llenar_Desgasificador != 0);
    Boton("C_V_Calde")->Pon_Marcha(p, p.Llenar_Calderin != 0);
}

void Pantalla_Aguas::Dibuja(Mimico& m) {
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Reposicion(m);
    Dibuja_Recipientes(m);
    Dibuja_Condensado(m);
    Dibuja_Calentadores(m);
    Dibuja_Alimentacion(m);
}

// Make-up tank level and value, the overflow spill, the make-up pumps, and the four make-up valves
// with their openings.
void Pantalla_Aguas::Dibuja_Reposicion(Mimico& m) {
    const Planta& p = planta_;
    const QRect tanque = S("Tanque_Reposicion").Caja();
    m.Nivel(tanque, p.Tanque_Reposicion, colores::Azul);
    // The value is white above 20 and red at 20 or below.
    m.Texto(S("Valor_Reposicion").Punto(), Porcentaje(p.Tanque_Reposicion, "0.0"),
            p.Tanque_Reposicion > 20 ? colores::Blanco : colores::Rojo);
    // The spill is scattered with Azar, so it moves from frame to frame while any one frame always
    // repeats the same pattern.
    if (p.Reposicion_Rebosa != 0) {
        // Water spilling down both sides of the tank.
        for (int k = 0; k < 20; ++k) {
            // Even k goes on the left and odd k on the right, giving ten 2 px drops on each side.
            const int lado = k % 2 == 0 ? tanque.left() - 8 : tanque.right() + 4;
            // Left drops start 8 px left of the tank and right drops 4 px right of it, each
            // jittered by 0 to 3 px.
            const int x = lado + static_cast<int>(Azar() * 4);
            // Drops stay beside the upper half of the tank: for a height of 60, y runs from 0 to
            // 29 below the top.
            const int y = tanque.top() + static_cast<int>(Azar() * tanque.height() / 2);
            m.Pintor().fillRect(x, y, 2, 2, colores::Azul);
        }
    }
    for (int i = 0; i < 2; ++i) {
        Dibuja_Bomba(m, p, p.Bombas_Reposicion[static_cast<size_t>(i)],
                     S("Bomba_Reposicion").Punto(i), S("Bomba_Reposicion").Ancho,
                     S("Texto_B_Reposicion").Punto(i), true);
    }
    // A valve symbol is coloured as open when its opening is above zero or its fill flag is set.
    m.Valvula(S("Valvula_Aporta").Punto(), S("Valvula_Aporta").Ancho,
              Color_Estado(p, p.Valvula_Reposicion() > 0), true);
    // The make-up opening is right-aligned at its place; the other values are left-aligned.
    m.Texto_Derecha(S("Valor_Aporta").X, S("Valor_Aporta").Y, Porcentaje(p.Valvula_Reposicion()),
                    colores::Cian);
    m.Valvula(S("Valvula_Retorno").Punto(), S("Valvula_Retorno").Ancho,
              Color_Estado(p, p.Valvula_Retorno() > 0), true);
    m.Texto(S("Valor_Retorno").Punto(), Porcentaje(p.Valvula_Retorno()), colores::Cian);
    m.Valvula(S("Valvula_Desga").Punto(), S("Valvula_Desga").Ancho,
              Color_Estado(p, p.Llenar_Desgasificador != 0), true);
    m.Valvula(S("Valvula_Calde").Punto(), S("Valvula_Calde").Ancho,
              Color_Estado(p, p.Llenar_Calderin != 0), true);
}

// Condenser, deaerator and drum levels with their values.
void Pantalla_Aguas::Dibuja_Recipientes(Mimico& m) {
    const Planta& p = planta_;
    const float condensador = p.Variables[var::Nivel_Condensador].Valor;
    m.Nivel(S("Condensador").Caja(), condensador, colores::Azul, 40);
    m.Texto(S("Valor_Condensador").Punto(), Porcentaje(condensador, "0.0"),
            Color_Banda(condensador, 35, 50, colores::Blanco));
    // The deaerator's line marks where its automatic condensate valve holds it.
    const float desgasificador = p.Variables[var::Nivel_Desgasificador].Valor;
    m.Nivel(S("Desgasificador").Caja(), desgasificador, colores::Azul, 50);
    m.Texto(S("Valor_Desgasificador").Punto(), Porcentaje(desgasificador, "0.0"),
            Color_Banda(desgasificador, 40, 70, colores::Blanco));
    const float calderin = p.Variables[var::Nivel_Calderin].Valor;
    m.Nivel(S("Nivel_Calderin").Caja(), calderin, colores::Azul_Claro);
    const QRect placa = S("Valor_Calderin").Caja();
    // The drum value is black, right-aligned 2 px inside the light plate that the background
    // paints at the same place, and 1 px below the plate's top.
    m.Texto_Derecha(placa.right() - 2, placa.top() + 1, Num(calderin, "0.0"), colores::Negro);
}

// Condensate pumps with their vibration needles, ejectors with their cleaning countdown, the
// condensate valve and the readings column.
void Pantalla_Aguas::Dibuja_Condensado(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& b = p.Bombas_Condensado[u];
        Dibuja_Bomba(m, p, b, S("Bomba_Condensado").Punto(i), S("Bomba_Condensado").Ancho,
                     S("Texto_B_Condensado").Punto(i), true);
        m.Aguja(S("Aguja_B_Condensado").Punto(i), b.Vibracion);
        const Equipo& e = p.Eyectores[u];
        const QPoint eyector = S("Eyector").Punto(i);
        m.Eyector(eyector, Color_Estado(p, e.Marcha != 0));
        if (e.Preferida != 0) {
            m.Marca_Preferida(eyector + QPoint(-12, -9));
        }
        // The cleaning text shows only while the ejector's indicator is set.
        if (e.Indicador != 0) {
            // Remaining steps are (Dato2 - Vida) / Paso_Limpieza, with the divisor held at 1 or
            // more so that zero never divides; Dato2 500, Vida 300 and Paso_Limpieza 50 give 4.
            const double restante =
                static_cast<double>(e.Dato2 - e.Vida) / std::max<int>(1, p.Paso_Limpieza);
            m.Texto(S("Texto_Eyect").Punto(i), Alterna(p, restante, "Limpia"), colores::Amarillo);
        }
    }
    // This valve is coloured by condensate flow above zero, not by its opening, which is printed
    // next to it.
    m.Valvula(S("Valvula_Cond").Punto(), S("Valvula_Cond").Ancho,
              Color_Estado(p, p.Variables[var::Caudal_Agua_Condensado].Valor > 0));
    m.Texto(S("Valor_Cond").Punto(), Porcentaje(p.Valvula_Condensado()), colores::Cian);
    // These three readings line up with the captions the background prints under LECTURAS.
    m.Texto(S("Consigna").Punto(), Porcentaje(p.Consigna_Velocidad_BAA()), colores::Cian);
    m.Texto(S("Caudal_Alimentacion").Punto(), Porcentaje(p.Caudal_Alimentacion, "0.0"),
            colores::Cian);
    m.Texto(S("Caudal_Condensado").Punto(),
            Porcentaje(p.Variables[var::Caudal_Agua_Condensado].Valor, "0.0"), colores::Cian);
}

// Lamp, level and value for each LP and HP heater, with a repair text when needed.
void Pantalla_Aguas::Dibuja_Calentadores(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        // Gathers what differs between an LP and an HP heater so that one loop draws both; equipo
        // is a reference into the plant, used only within this iteration.
        struct Calentador {
            const Equipo& equipo;
            float nivel;
            const char* lampara;
            const char* vaso;
            const char* valor;
            const char* texto;
        };
        // var::Nivel_Calentador_Bp_1 + i and Nivel_Calentador_Ap_1 + i pick heater i's level, so
        // each pair of level variables must sit next to each other in var.
        const Calentador calentadores[] = {
            {p.Calentadores_BP[u], p.Variables[var::Nivel_Calentador_Bp_1 + i].Valor,
             "Lampara_Cal_BP", "Cal_BP", "Valor_Cal_BP", "Texto_Cal_BP"},
            {p.Calentadores_AP[u], p.Variables[var::Nivel_Calentador_Ap_1 + i].Valor,
             "Lampara_Cal_AP", "Cal_AP", "Valor_Cal_AP", "Texto_Cal_AP"},
        };
        for (const Calentador& c : calentadores) {
            m.Lampara(S(c.lampara).Punto(i), Color_Estado(p, c.equipo.Marcha != 0));
            m.Nivel(S(c.vaso).Caja(i), c.nivel, colores::Azul);
            m.Texto(S(c.valor).Punto(i), Num(c.nivel, "0.0"), colores::Blanco);
            // A repair count above zero adds the fault text; otherwise nothing is written there.
            if (c.equipo.Reparacion > 0) {
                m.Texto(S(c.texto).Punto(i), Alterna(p, c.equipo.Reparacion, "Avería"),
                        colores::Amarillo);
            }
        }
    }
}

// Feed pumps: symbol, speed bar with a low-speed mark, speed and oil temperature texts, and
// vibration needle.
void Pantalla_Aguas::Dibuja_Alimentacion(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    for (int i = 0; i < 2; ++i) {
        const Equipo& b = p.Bombas_Alimentacion[static_cast<size_t>(i)];
        Dibuja_Bomba(m, p, b, S("Bomba_Alimenta").Punto(i), S("Bomba_Alimenta").Ancho,
                     S("Texto_B_Alimenta").Punto(i), false);
        m.Nivel(S("Velocidad").Caja(i), b.Valor, colores::Verde);
        // The red mark appears when speed trails the setpoint by more than 10: with a setpoint of
        // 80, a speed of 69.9 is marked and 70 is not.
        if (b.Valor < p.Consigna_Velocidad_BAA() - 10) {
            pintor.fillRect(S("Marca_Velocidad").Caja(i), colores::Rojo);
        }
        m.Texto(S("Valor_Velocidad").Punto(i), "VEL. " + Porcentaje(b.Valor), colores::Cian);
        // Oil temperature is shown only for a running pump: red above 55, yellow at 55 or below.
        if (b.Marcha != 0) {
            // Temperatura_Aceite_Bomba_Aa_1 + i relies on the two oil temperature variables being
            // adjacent in var.
            const float aceite = p.Variables[var::Temperatura_Aceite_Bomba_Aa_1 + i].Valor;
            m.Texto(S("Temp_Aceite").Punto(i), "AC. " + Num(aceite, "0.0") + " º",
                    aceite > 55 ? colores::Rojo : colores::Amarillo);
        }
        m.Aguja(S("Aguja_B_Alimenta").Punto(i), b.Vibracion);
    }
}

} // namespace brasalia::ui
