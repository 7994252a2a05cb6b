/*
 * Draws the live layer of the desulphurisation mimic and keeps its buttons in step with the plant
 * state held in Planta. The constructor creates every button once, with boxes taken from the
 * layout table, and then refreshes. Colorea_Botones sets each button's running colour, regulator
 * reading and visibility. Dibuja paints over the background from Dibuja_Fondo_Desulfuradora, in
 * this order: the gas figures, the absorber tower, the pumps, the gypsum silo with its truck, and
 * the limestone chain. Every position is looked up by name through desulfuradora::S, and each kind
 * of unit is drawn for indices 0 and 1.
 */
#include "ui/pantallas/desulfuradora/pantalla_desulfuradora.h"

#include "base/numerico.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/desulfuradora/disposicion_desulfuradora.h"
#include "ui/pantallas/desulfuradora/fondo_desulfuradora.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace brasalia::ui {

namespace {

using desulfuradora::S;

// The slurry colour is shared by the absorber sump and the two milling tanks. Caliza_Solida
// colours the truck's load, the dotted tipping line and the hopper level.
const QColor Lechada{150, 200, 190}; // limestone slurry
const QColor Caliza_Solida{136, 188, 180};

// A unit's text: its repair while under repair.
void Texto_Unidad(Mimico& m, const Planta& p, QPoint donde, const Equipo& e) {
    // Nothing is drawn when Reparacion is zero or negative. Otherwise the repair value and the
    // word go to Alterna, and its text is drawn in yellow.
    if (e.Reparacion > 0) {
        m.Texto(donde, Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
    }
}

// Callers pass a point offset up and left from the unit's centre or corner, so that the marker
// sits beside the symbol. Units with Preferida equal to 0 get no marker.
void Marca(Mimico& m, QPoint donde, const Equipo& e) {
    if (e.Preferida != 0) {
        m.Marca_Preferida(donde);
    }
}

// A silo's level: a green bar topped by a red line, its value in black on a light box.
void Nivel_Silo(Mimico& m, const QRect& interior, const QRect& valor, double nivel) {
    // The red line's height follows the level. For example, a level of 50 in a 40-pixel interior
    // gives alto = 20, so a 2-pixel line starts at bottom - 19. The clamp keeps the line inside
    // the box for levels below 0 or above 100, and a level of 0 draws no line.
    m.Nivel(interior, nivel, colores::Verde);
    const int alto =
        std::clamp(static_cast<int>(Int(nivel * interior.height() / 100.0)), 0, interior.height());
    if (alto > 0) {
        m.Pintor().fillRect(interior.left(), interior.bottom() - alto + 1, interior.width(), 2,
                            colores::Rojo);
    }
    // The grey box is filled before the text so that the value stays readable whatever lies under
    // it. The text starts 3 pixels in from the box's left edge.
    m.Pintor().fillRect(valor, QColor(205, 205, 205));
    m.Texto(valor.topLeft() + QPoint(3, 0), Num(nivel, "0.0"), colores::Negro);
}

} // namespace

// The base class receives the screen's name and the function that paints its background.
Pantalla_Desulfuradora::Pantalla_Desulfuradora(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                               QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Desulfuradora", &Dibuja_Fondo_Desulfuradora, padre) {
    // Buttons are created before the first refresh. Colorea_Botones uses the result of Boton
    // without a check, so every button it colours must already exist.
    Crea_Botones();
    Refresca();
}

void Pantalla_Desulfuradora::Crea_Botones() {
    // Each row makes two buttons, unit 1 and unit 2, which share one control name and differ by
    // index.
    struct Par {
        const char* control;
        const char* texto;
        std::array<const char*, 2> consejos;
        bool solo_izquierdo;
    };
    static constexpr std::array<Par, 7> Pares = {{
        {"C_Intercambia",
         "M",
         {"MOTOR 1 INTERCAMBIADOR DE CALOR", "MOTOR 2 INTERCAMBIADOR DE CALOR"},
         false},
        {"C_B_Recir", "R", {"BOMBA DE RECIRCULACION 1", "BOMBA DE RECIRCULACION 2"}, false},
        {"C_B_Yeso", "Y", {"BOMBA DE YESO 1", "BOMBA DE YESO 2"}, true},
        {"C_B_Caliza", "C", {"BOMBA DE CALIZA 1", "BOMBA DE CALIZA 2"}, true},
        {"C_Eleva_Caliza", "E", {"MOTOR 1 ELEVADOR DE CALIZA", "MOTOR 2 ELEVADOR DE CALIZA"}, true},
        {"C_Oxida",
         "O",
         {"SISTEMA DE AIRE DE OXIDACION 1", "SISTEMA DE AIRE DE OXIDACION 2"},
         true},
        {"C_Molienda",
         "MO",
         {"SISTEMA MOLIENDA DE CALIZA 1", "SISTEMA MOLIENDA DE CALIZA 2"},
         true},
    }};
    for (const Par& par : Pares) {
        for (int i = 0; i < 2; ++i) {
            // For example, "C_B_Yeso" with i = 1 takes box Caja(1), the label "Y2" and the tooltip
            // "BOMBA DE YESO 2".
            Crea_Boton(par.control, i, S(par.control).Caja(i), par.texto + QString::number(i + 1),
                       par.consejos[static_cast<size_t>(i)], par.solo_izquierdo);
        }
    }
    // The three regulator buttons and the two discharge buttons exist once each, at index 0. Only
    // the two discharge buttons pass true as the last argument.
    Crea_Boton("C_Mando_Agua", 0, S("C_Mando_Agua").Caja(), "+/-", "CONTROL DE AGUA");
    Crea_Boton("C_Mezcla", 0, S("C_Mezcla").Caja(), "+/-", "REGULACION MEZCLA CALIZA");
    Crea_Boton("C_Tanque_Molienda", 0, S("C_Tanque_Molienda").Caja(), "+/-",
               "CAUDAL TANQUE DE MOLIENDA");
    Crea_Boton("C_Descarga", 0, S("C_Descarga").Caja(), "SUMINISTRAR CALIZA", "SUMINISTRAR CALIZA",
               true);
    Crea_Boton("C_Descarga_Cuba", 0, S("C_Descarga_Cuba").Caja(), "DESCARGA DE YESO",
               "DESCARGA DE YESO", true);
}

void Pantalla_Desulfuradora::Colorea_Botones() {
    const Planta& p = planta_;
    // The control names must be the same as in Crea_Botones, because Boton finds each button by
    // name and index. Each entry points at the plant's pair of units for that control.
    const std::array<std::pair<const char*, const std::array<Equipo, 2>*>, 7> pares = {{
        {"C_Intercambia", &p.Intercambiadores},
        {"C_B_Recir", &p.Bombas_Recirculacion},
        {"C_B_Yeso", &p.Bombas_Yeso},
        {"C_B_Caliza", &p.Bombas_Caliza},
        {"C_Eleva_Caliza", &p.Elevadores_Caliza},
        {"C_Oxida", &p.Soplantes_Oxidacion},
        {"C_Molienda", &p.Molinos_Caliza},
    }};
    for (const auto& [control, unidades] : pares) {
        for (int i = 0; i < 2; ++i) {
            // The button only learns whether the unit is running (Marcha nonzero), together with
            // the plant.
            Boton(control, i)->Pon_Marcha(p, (*unidades)[static_cast<size_t>(i)].Marcha != 0);
        }
    }
    // The regulator buttons show the controller's automatic and failed flags, with a labelled
    // reading of the value they regulate.
    Boton("C_Mando_Agua")
        ->Pon_Regulador(p, p.Ctr_Agua_Absorbedor.Automatico, p.Ctr_Agua_Absorbedor.Averiado,
                        Lectura("AGUA", p.Agua_Absorbedor()));
    Boton("C_Mezcla")
        ->Pon_Regulador(p, p.Ctr_Mezcla.Automatico, p.Ctr_Mezcla.Averiado,
                        Lectura("MEZCLA", p.Mezcla_Caliza()));
    // The milling tank button always has a cyan background. It shows only the flow reading.
    Boton("C_Tanque_Molienda")->Pon_Fondo(colores::Cian);
    Boton("C_Tanque_Molienda")->Pon_Lectura(Lectura("CAUDAL", p.Caudal_Molienda));
    // The discharge buttons appear only while the plant's matching visibility flag is nonzero.
    Boton("C_Descarga")->setVisible(p.C_Descarga_Caliza_Visible != 0);
    Boton("C_Descarga_Cuba")->setVisible(p.C_Descarga_Yeso_Visible != 0);
}

// Parts drawn later paint over earlier ones wherever they overlap.
void Pantalla_Desulfuradora::Dibuja(Mimico& m) {
    Dibuja_Gases(m);
    Dibuja_Torre(m);
    Dibuja_Bombas(m);
    Dibuja_Yeso(m);
    Dibuja_Caliza(m);
}

void Pantalla_Desulfuradora::Dibuja_Gases(Mimico& m) {
    const Planta& p = planta_;
    // The dust and SO2 values are drawn 40 pixels to the right of their layout points. Maximum
    // power goes through Int before it is formatted.
    m.Texto(S("Polvo").Punto() + QPoint(40, 0), Num(p.Polvo_Residual, "0.00"), colores::Cian);
    m.Texto(S("Emisiones").Punto(), Num(Int(p.Potencia_Maxima), "0") + " MW Max", colores::Blanco);
    m.Texto(S("SO2").Punto() + QPoint(40, 0), Num(p.SO2_Salida, "0"), colores::Rojo);
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Intercambiadores[static_cast<size_t>(i)];
        const QRect motor = S("Motor_Intercambiador").Caja(i);
        // Each heat-exchanger motor gets its state colour, a marker 4 pixels up and left of its
        // box, a vibration needle and its repair text.
        m.Motor(motor, Color_Estado(p, e.Marcha != 0));
        Marca(m, motor.topLeft() + QPoint(-4, -4), e);
        m.Aguja(S("Aguja_Intercambiador").Punto(i), e.Vibracion);
        Texto_Unidad(m, p, S("Texto_Intercambiador").Punto(i), e);
    }
}

void Pantalla_Desulfuradora::Dibuja_Torre(Mimico& m) {
    const Planta& p = planta_;
    const QRect pozo = S("Pozo").Caja();
    // The sump level uses the slurry colour, and its value is repeated as a percentage.
    m.Nivel(pozo, p.Pozo_Absorbedor, Lechada);
    m.Texto(S("Valor_Pozo").Punto(), Num(p.Pozo_Absorbedor, "0.0") + " %", colores::Blanco);
    // The agitator's white strokes swing in the sump.
    QPainter& pintor = m.Pintor();
    pintor.setPen(QPen(colores::Blanco, 2));
    const QPoint a = S("Agitador").Punto();
    // Three strokes sit 20 pixels apart, all shifted by Oscilacion. For example, Oscilacion 3 puts
    // them at a.x - 17, a.x + 3 and a.x + 23. Each stroke is 12 pixels tall and leans 4 pixels to
    // the right.
    for (int k = -1; k <= 1; ++k) {
        const int x = a.x() + 20 * k + p.Oscilacion;
        pintor.drawLine(x, a.y() - 6, x + 4, a.y() + 6);
    }
    m.Texto(S("Valor_Agua").Punto(), Num(p.Agua_Absorbedor(), "0"), colores::Cian);
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Soplantes_Oxidacion[static_cast<size_t>(i)];
        const QPoint c = S("Soplante").Punto(i);
        // The oxidation blowers are drawn as fans of the width the layout gives, coloured by
        // running state.
        m.Ventilador(c, S("Soplante").Ancho, Color_Estado(p, e.Marcha != 0));
        Marca(m, c + QPoint(-14, -12), e);
        Texto_Unidad(m, p, S("Texto_Soplante").Punto(i), e);
    }
}

void Pantalla_Desulfuradora::Dibuja_Bombas(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const Equipo& r = p.Bombas_Recirculacion[static_cast<size_t>(i)];
        const QPoint c = S("Bomba_Recir").Punto(i);
        // The recirculation pumps carry vibration needles, and the gypsum pumps below do not.
        m.Bomba(c, S("Bomba_Recir").Ancho, Color_Estado(p, r.Marcha != 0));
        Marca(m, c + QPoint(-12, -12), r);
        m.Aguja(S("Aguja_Recir").Punto(i), r.Vibracion);
        Texto_Unidad(m, p, S("Texto_Recir").Punto(i), r);
        const Equipo& y = p.Bombas_Yeso[static_cast<size_t>(i)];
        const QPoint cy = S("Bomba_Yeso").Punto(i);
        m.Bomba(cy, S("Bomba_Yeso").Ancho, Color_Estado(p, y.Marcha != 0));
        Marca(m, cy + QPoint(-12, -12), y);
        Texto_Unidad(m, p, S("Texto_Yeso").Punto(i), y);
    }
    // The density text is white while gypsum is being produced, and cyan otherwise.
    m.Texto(S("Densidad").Punto(), "DENSIDAD " + Num(p.Densidad_Yeso, "0"),
            p.Produciendo_Yeso != 0 ? colores::Blanco : colores::Cian);
}

void Pantalla_Desulfuradora::Dibuja_Yeso(Mimico& m) {
    const Planta& p = planta_;
    Nivel_Silo(m, S("Silo_Yeso").Caja(), S("Valor_Silo_Yeso").Caja(), p.Silo_Yeso);
    // The truck is still drawn after Camion_Yeso clears, for as long as its position is below
    // Fuera_Camion_Yeso. The load percentage shows only while that position is inside the
    // picture's width.
    if (p.Camion_Yeso != 0 || p.Posicion_Camion_Yeso < Fuera_Camion_Yeso) {
        m.Camion(QPoint(p.Posicion_Camion_Yeso, S("Camion_Yeso").Y), QColor(225, 225, 215), false);
        if (p.Posicion_Camion_Yeso < desulfuradora::Ancho) {
            m.Texto(S("Carga_Yeso").Punto(), Num(p.Carga_Camion_Yeso, "0") + " %", colores::Blanco);
        }
    }
    // Both waits share one place, so at most one is shown. The yellow truck wait takes precedence
    // over the cyan loading wait.
    if (p.Camion_Yeso != 0 && p.Espera_Camion_Yeso > 0) {
        m.Texto(S("Espera_Yeso").Punto(), Segundos(p, p.Espera_Camion_Yeso), colores::Amarillo);
    } else if (p.Espera_Carga_Yeso > 0) {
        m.Texto(S("Espera_Yeso").Punto(), Segundos(p, p.Espera_Carga_Yeso), colores::Cian);
    }
}

void Pantalla_Desulfuradora::Dibuja_Caliza(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    // The truck reverses up to the hopper and tips into it.
    if (p.Camion_Caliza != 0 || p.Posicion_Camion_Caliza > Fuera_Camion_Caliza) {
        const QPoint esquina(p.Posicion_Camion_Caliza, S("Camion_Caliza").Y);
        m.Volquete(esquina, p.Carga_Camion_Caliza, Caliza_Solida);
        // The dotted tipping line runs from 64 pixels right of the truck's corner to just beside
        // the hopper point. It is drawn only while both the drawing and emptying flags are
        // nonzero.
        if (p.Dibujo_Camion_Caliza != 0 && p.Vaciando_Camion_Caliza != 0) {
            pintor.setPen(QPen(Caliza_Solida, 2, Qt::DotLine));
            const int x = esquina.x() + 64;
            pintor.drawLine(x, esquina.y() + 6, S("Tolva").X + 6, S("Tolva").Y + 4);
        }
    }
    // The waits follow the same rule as the gypsum waits: the yellow truck wait first, otherwise
    // the cyan unloading wait.
    if (p.Camion_Caliza != 0 && p.Espera_Camion_Caliza > 0) {
        m.Texto(S("Espera_Caliza").Punto(), Segundos(p, p.Espera_Camion_Caliza), colores::Amarillo);
    } else if (p.Espera_Descarga_Caliza > 0) {
        m.Texto(S("Espera_Caliza").Punto(), Segundos(p, p.Espera_Descarga_Caliza), colores::Cian);
    }
    m.Nivel(S("Nivel_Tolva").Caja(), p.Tolva_Caliza, Caliza_Solida);
    // The shared elevator is drawn from unit 0's Estado only. Each motor still gets its own lamp
    // below.
    m.Elevador(S("Elevador").Caja(), p.Elevadores_Caliza[0].Estado);
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Elevadores_Caliza[static_cast<size_t>(i)];
        const QPoint c = S("Motor_Elevador").Punto(i);
        m.Lampara(c, Color_Estado(p, e.Marcha != 0));
        Marca(m, c + QPoint(-8, -9), e);
        Texto_Unidad(m, p, S("Texto_Elevador").Punto(i), e);
    }
    Nivel_Silo(m, S("Silo_Caliza").Caja(), S("Valor_Silo_Caliza").Caja(), p.Silo_Caliza);
    // The belt under the silo runs while the mills are fed.
    const bool moliendo = p.Moliendo_Caliza != 0 && p.Silo_Caliza > 0 &&
                          (p.Molinos_Caliza[0].Marcha != 0 || p.Molinos_Caliza[1].Marcha != 0);
    // The belt's speed is unit 0's elevator Estado divided by 5, so Estado 40 gives 8. The belt
    // stops when milling is off, when the silo is empty, or when neither mill runs.
    m.Cinta(S("Cinta_Molienda").Caja(), moliendo ? p.Elevadores_Caliza[0].Estado / 5 : 0);
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Molinos_Caliza[static_cast<size_t>(i)];
        const QPoint c = S("Molino").Punto(i);
        // A running mill's drawing turns by Oscilacion times 15, and a stopped mill draws with 0.
        // A lamp with state colour is drawn over the mill's centre.
        m.Molino(c, S("Molino").Ancho, colores::Blanco, e.Marcha != 0 ? p.Oscilacion * 15 : 0);
        m.Lampara(c, Color_Estado(p, e.Marcha != 0), 3);
        Marca(m, c + QPoint(-13, -12), e);
        Texto_Unidad(m, p, S("Texto_Molino").Punto(i), e);
    }
    // Both tanks use the slurry colour. The flow and mix values are written as whole numbers in
    // cyan.
    m.Nivel(S("Tanque_Molienda").Caja(), p.Tanque_Molienda, Lechada);
    m.Nivel(S("Tanque_Caliza").Caja(), p.Tanque_Caliza, Lechada);
    m.Texto(S("Valor_Caudal").Punto(), Num(p.Caudal_Molienda, "0"), colores::Cian);
    m.Texto(S("Valor_Mezcla").Punto(), Num(p.Mezcla_Caliza(), "0"), colores::Cian);
    for (int i = 0; i < 2; ++i) {
        const Equipo& e = p.Bombas_Caliza[static_cast<size_t>(i)];
        const QPoint c = S("Bomba_Caliza").Punto(i);
        m.Bomba(c, S("Bomba_Caliza").Ancho, Color_Estado(p, e.Marcha != 0));
        Marca(m, c + QPoint(-11, -11), e);
        Texto_Unidad(m, p, S("Texto_Caliza").Punto(i), e);
    }
}

} // namespace brasalia::ui
