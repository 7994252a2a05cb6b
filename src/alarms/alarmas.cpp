/*
 * Keeps the alarm table inside Planta and the annunciator drawn from it. Inicializa_Alarmas
 * rebuilds the table from Tabla_Alarmas. Levanta_Alarma and Apaga_Alarma change one alarm and
 * append a time-stamped line to the history through Linea_Registro and Agrega_Linea. The 16
 * windows and the overview strip take their colours from each alarm's class: a pending alarm
 * blinks until acknowledged, and the lamp test lights every window. Each tick consumes an
 * acknowledge and counts down the OUT banner; each second counts down the lamp test. Registro_De
 * registers these steps, the clickable controls and a clamp of loaded values.
 */
#include "alarms/alarmas.h"

#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <algorithm>
#include <utility>

namespace brasalia {

namespace {

constexpr const char* Marca = "|\u00A4|";

// These five are notices: every raise is a new event and they never latch.
bool Es_Aviso(int16_t n) {
    return n == 25 || n == 35 || n == 38 || n == 70 || n == 122;
}

// Row 0 of the table is unused, so only 1..Numero_Alarmas name alarms.
bool Numero_Valido(int16_t n) {
    return n >= 1 && n <= Numero_Alarmas;
}

} // namespace

std::string Linea_Registro(const Reloj_Juego& reloj, std::string_view texto,
                           std::string_view cola) {
    std::string s = Marca;
    s += Alinea_Derecha(std::to_string(reloj.horas), 6);
    s += ':';
    s += Alinea_Derecha(std::to_string(reloj.minutos), 2);
    s += ':';
    s += Alinea_Derecha(std::to_string(reloj.segundos), 2);
    s += ' ';
    s += Alinea_Derecha(texto, 35);
    s += ' ';
    s += cola;
    s += Marca;
    return s;
}

void Agrega_Linea(std::array<std::string, Lineas_Historial + 1>& lineas, std::string linea) {
    std::move(lineas.begin() + 2, lineas.end(), lineas.begin() + 1);
    lineas[Lineas_Historial] = std::move(linea);
}

void Inicializa_Alarmas(Planta& p) {
    p.Alarma_Fuera = Falso;
    p.Cuenta_Alarma_Fuera = 0;
    for (auto& l : p.Historial_Alarmas) {
        l.clear();
    }
    for (auto& l : p.Partes) {
        l.clear();
    }
    p.Alarma_Nueva = Falso;
    p.Pagina_Alarmas = 1;
    // Starts at the unused row 0 so that every slot takes its text and class.
    for (int n = 0; n <= Numero_Alarmas; ++n) {
        auto& a = p.Alarmas[n];
        a = Alarma{};
        a.Texto = Tabla_Alarmas[n].Texto;
        a.Clase = Tabla_Alarmas[n].Clase;
    }
    // These start active by setting Activa directly, so they get no history line, no count and no
    // pending blink.
    for (int16_t n : {alarma::Parado_Molino_A, alarma::Parado_Molino_B, alarma::Parado_Molino_C,
                      alarma::Parado_Molino_D, alarma::Desacoplado_Red}) {
        p.Alarmas[n].Activa = Verdadero;
    }
}

void Levanta_Alarma(Planta& p, int16_t n) {
    auto& a = p.Alarmas[n];
    const bool aviso = Es_Aviso(n);
    // A notice never sets Activa, so Cuenta_Alarma raises it again on every call.
    if (!aviso) {
        a.Activa = Verdadero;
    }
    switch (n) {
    case 4:
    case 142:
        Recibe_Llamada(p, 36);
        break;
    case 74:
        Recibe_Llamada(p, 35);
        break;
    case 108:
        // Alarm 108 sends message 4 while coupled and 5 otherwise; 119 and 128 send theirs only
        // with the boiler above 90.
        Recibe_Llamada(p, p.Acoplado != 0 ? 4 : 5);
        break;
    case 119:
        if (p.Variables[var::Temperatura_Caldera].Valor > 90) {
            Recibe_Llamada(p, 37);
        }
        break;
    case 128:
        if (p.Variables[var::Temperatura_Caldera].Valor > 90) {
            Recibe_Llamada(p, 38);
        }
        break;
    default:
        break;
    }
    a.Pendiente = Verdadero;
    p.Alarma_Nueva = Verdadero;
    a.Veces += 1;
    a.Horas = p.Reloj.horas;
    a.Minutos = p.Reloj.minutos;
    a.Segundos = p.Reloj.segundos;
    // Once any count passes 999999, all counts go to 0, this one included, so the line below shows
    // 0.
    if (a.Veces > 999999) {
        for (auto& otra : p.Alarmas) {
            otra.Veces = 0;
        }
    }
    const Reloj_Juego sello{a.Horas, a.Minutos, a.Segundos};
    const std::string cola =
        aviso ? std::string("----- ") : Alinea_Derecha(std::to_string(a.Veces), 6);
    Agrega_Linea(p.Historial_Alarmas, Linea_Registro(sello, a.Texto, cola));
}

void Apaga_Alarma(Planta& p, int16_t n) {
    p.Alarmas[n].Activa = Falso;
    // Pendiente is left set, so an alarm cleared before it is acknowledged keeps blinking.
    Agrega_Linea(p.Historial_Alarmas, Linea_Registro(p.Reloj, p.Alarmas[n].Texto, "-OUT- "));
    p.Alarma_Fuera = Verdadero;
    // The banner lasts four seconds of ticks: at 10 steps a second that is 40 ticks. The product
    // is widened to 64 bits before Satura16.
    p.Cuenta_Alarma_Fuera = Satura16(int64_t{4} * p.Pasos_Por_Segundo);
}

int16_t Alarma_En_Ventana(const Planta& p, int w) {
    const int fila = w / 4;
    const int columna = w % 4;
    // Four rows of four windows, each row 36 numbers apart: on page 1 window 5 shows 1 + 1 + 36 =
    // 38, and on page 33 window 15 shows 33 + 3 + 108 = 144.
    return static_cast<int16_t>(p.Pagina_Alarmas + columna + 36 * fila);
}

namespace {

Rgb Color_Clase(const Alarma& a) {
    // A class beyond the palette shows the off colour.
    return a.Clase < Colores_Alarma.size() ? Colores_Alarma[a.Clase] : Color_Alarma_Apagada;
}

bool Encendida(const Planta& p, const Alarma& a) {
    // During trip analysis only Activa counts, with no blinking.
    if (p.Analizando_Disparo != 0) {
        return a.Activa != 0;
    }
    // A pending alarm follows the blink even when no longer active.
    return a.Pendiente != 0 ? p.Parpadeo != 0 : a.Activa != 0;
}

} // namespace

Rgb Color_Ventana_Alarma(const Planta& p, int w) {
    const int16_t n = Alarma_En_Ventana(p, w);
    if (!Numero_Valido(n)) {
        return Color_Alarma_Apagada;
    }
    const Alarma& a = p.Alarmas[n];
    // Lamp test lights every valid window in its class colour, except during trip analysis. The
    // overview strip ignores it.
    if (p.Analizando_Disparo == 0 && p.Prueba_Alarmas > 0) {
        return Color_Clase(a);
    }
    return Encendida(p, a) ? Color_Clase(a) : Color_Alarma_Apagada;
}

Rgb Color_Resumen_Alarma(const Planta& p, int16_t n) {
    if (!Numero_Valido(n)) {
        return Color_Alarma_Apagada;
    }
    const Alarma& a = p.Alarmas[n];
    return Encendida(p, a) ? Color_Clase(a) : Color_Alarma_Apagada;
}

int Izquierda_Marco_Alarmas(const Planta& p) {
    // The frame moves 8 pixels a page: page 1 gives 3, page 33 gives 259.
    return 8 * (p.Pagina_Alarmas - 1) + 3;
}

void Ver_Alarmas(Planta& p) {
    // Only the 16 alarms in view are acknowledged; pending alarms on other pages keep blinking.
    if (p.Enterado_Pedido != 0) {
        for (int w = 0; w < 16; ++w) {
            const int16_t n = Alarma_En_Ventana(p, w);
            if (Numero_Valido(n)) {
                p.Alarmas[n].Pendiente = Falso;
            }
        }
    }
    p.Enterado_Pedido = Falso;
}

void C_Enterado_Click(Planta& p) {
    p.Enterado_Pedido = Verdadero;
    // Alarma_Nueva clears now; the windows stop blinking at the next Ver_Alarmas.
    p.Alarma_Nueva = Falso;
}

// Help mode (picture 33) is handled by the command table, like every control.
void C_Luz_MouseDown(Planta& p) {
    // 5 is counted down once a second by Cuenta_Prueba, so the test ends by itself after five
    // seconds.
    p.Prueba_Alarmas = p.Prueba_Alarmas == 0 ? 5 : 0;
}

void P_Alam_Gene_MouseDown(Planta& p, float x) {
    // x = 100 gives 12.12 and page 12. Clicks left of 8.25 give 0 and clamp to page 1; the right
    // end, 297, gives 36 and clamps to page 33.
    const double pagina = Int(static_cast<double>(x) / 8.25);
    p.Pagina_Alarmas = static_cast<int16_t>(std::clamp(pagina, 1.0, 33.0));
    // While Transcurrir runs, the acknowledge waits for the tick's own Ver_Alarmas.
    if (p.Transcurrir_Activo == 0) {
        Ver_Alarmas(p);
    }
}

void Cuenta_Alarma_Fuera_Tick(Planta& p) {
    if (p.Alarma_Fuera == 0) {
        return;
    }
    p.Cuenta_Alarma_Fuera -= 1;
    if (p.Cuenta_Alarma_Fuera <= 0) {
        p.Cuenta_Alarma_Fuera = 0;
        p.Alarma_Fuera = Falso;
    }
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    if (fase == Fase_Inicio::Alarmas) {
        Inicializa_Alarmas(p);
    }
}

void Cuenta_Prueba(Planta& p) {
    if (p.Prueba_Alarmas >= 1) {
        p.Prueba_Alarmas -= 1;
    }
}

constexpr Paso Pasos_Tick[] = {
    {"ver_alarmas", Ver_Alarmas},
    {"alarma_fuera", Cuenta_Alarma_Fuera_Tick},
};

constexpr Paso Pasos_Segundo[] = {
    {"prueba_alarmas", Cuenta_Prueba},
};

constexpr Comando Comandos[] = {
    // Help picture 34 is the alarms' own.
    {"", "C_Enterado", 0, 34, [](Planta& p, Plataforma&, const Clic&) { C_Enterado_Click(p); }},
    {"", "C_Luz", 0, 33, [](Planta& p, Plataforma&, const Clic&) { C_Luz_MouseDown(p); }},
    // The overview strip, 297 x 33 pixels: x picks the page.
    {"F_Curvas",
     "P_Alam_Gene",
     0,
     34,
     [](Planta& p, Plataforma&, const Clic& c) { P_Alam_Gene_MouseDown(p, c.X); },
     nullptr,
     nullptr,
     nullptr,
     {297, 33}},
    // The annunciator is no control: a click on it only shows its help in help mode.
    {"", "Anunciador", 0, 34, [](Planta&, Plataforma&, const Clic&) {}},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    // Values loaded from a save are clamped to pages 1..33, a lamp test of 0..5 seconds and a
    // class within the palette.
    Acota(p.Pagina_Alarmas, 1, 33);
    Acota(p.Prueba_Alarmas, 0, 5);
    for (Alarma& a : p.Alarmas) {
        Acota(a.Clase, 0, static_cast<int>(Colores_Alarma.size()) - 1);
    }
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Alarmas>() {
    static constexpr Registro_Area registro{
        .Nombre = "alarmas",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
