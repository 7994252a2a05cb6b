#pragma once
// The 144-alarm table, raising and clearing, the alarm history, and the state of
// the 16-window annunciator with its overview strip.

#include "core/control.h"
#include "core/visita.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brasalia {

inline constexpr int Numero_Alarmas = 144;
inline constexpr int Lineas_Historial = 800; // lines 1..800, 800 the newest

struct Alarma {
    std::string Texto;
    int16_t Activa = 0;
    uint8_t Clase = 8;     // index into Colores_Alarma
    int16_t Pendiente = 0; // raised and not yet acknowledged: blinks
    int32_t Veces = 0;
    int32_t Horas = 0; // clock at the last raise
    int16_t Minutos = 0;
    int16_t Segundos = 0;
};

template <class V> void Visita(V& v, Alarma& s) {
    BR_CAMPO(s, Texto);
    BR_CAMPO(s, Activa);
    BR_CAMPO(s, Clase);
    BR_CAMPO(s, Pendiente);
    BR_CAMPO(s, Veces);
    BR_CAMPO(s, Horas);
    BR_CAMPO(s, Minutos);
    BR_CAMPO(s, Segundos);
}

struct Entrada_Alarma {
    const char* Texto;
    uint8_t Clase;
};
extern const std::array<Entrada_Alarma, Numero_Alarmas + 1> Tabla_Alarmas;

struct Rgb {
    uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr std::array<Rgb, 9> Colores_Alarma = {{
    {0, 0, 0},
    {246, 120, 120},
    {255, 0, 0},
    {192, 192, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
    {64, 64, 64},
}};
inline constexpr Rgb Color_Alarma_Apagada = {64, 64, 64};

struct Estado_Alarmas {
    std::array<Alarma, Numero_Alarmas + 1> Alarmas;                  // numbered 1..144; 0 unused
    std::array<std::string, Lineas_Historial + 1> Historial_Alarmas; // 0 unused
    int16_t Alarma_Nueva = 0;
    int16_t Enterado_Pedido = 0;
    int16_t Pagina_Alarmas = 1; // first column on view, 1..33
    int16_t Prueba_Alarmas = 0; // lamp-test seconds left
    int16_t Alarma_Fuera = 0;   // "ALARMA -OUT-" shown
    int16_t Cuenta_Alarma_Fuera = 0;
};

template <class V> void Visita(V& v, Estado_Alarmas& s) {
    BR_CAMPO(s, Alarmas);
    BR_CAMPO(s, Historial_Alarmas);
    BR_CAMPO(s, Alarma_Nueva);
    BR_CAMPO(s, Enterado_Pedido);
    BR_CAMPO(s, Pagina_Alarmas);
    BR_CAMPO(s, Prueba_Alarmas);
    BR_CAMPO(s, Alarma_Fuera);
    BR_CAMPO(s, Cuenta_Alarma_Fuera);
}

struct Planta;

void Inicializa_Alarmas(Planta& p);
void Cuenta_Alarma(Planta& p, int16_t n); // raise; no effect when already active
void Quita_Alarma(Planta& p, int16_t n);  // clear; no effect when not active
bool Alarma_Activa(const Planta& p, int16_t n);

// The 61-character line of the alarm history and the maintenance log: time stamp,
// text right-aligned in 35 columns, then a 6-column tail (the count, "----- ",
// "-OUT- ", ">>>>> "). "¤" is U+00A4 here and byte 164 in files.
std::string Linea_Registro(const Reloj_Juego& reloj, std::string_view texto, std::string_view cola);
// Shifts an 800-line log one place towards the oldest and stores the line as newest.
void Agrega_Linea(std::array<std::string, Lineas_Historial + 1>& lineas, std::string linea);

// Annunciator: window w (0..15) shows alarm Pagina_Alarmas + column + 36 x row.
int16_t Alarma_En_Ventana(const Planta& p, int w);
Rgb Color_Ventana_Alarma(const Planta& p, int w);
Rgb Color_Resumen_Alarma(const Planta& p, int16_t n); // the overview strip's block
int Izquierda_Marco_Alarmas(const Planta& p);         // x of the red frame's left edge

void Ver_Alarmas(Planta& p); // annunciator refresh: consumes an acknowledge
void C_Enterado_Click(Planta& p);
void C_Luz_MouseDown(Planta& p); // lamp test on / off
void P_Alam_Gene_MouseDown(Planta& p, float x);
// The panel's "ALARMA -OUT-" countdown, one tick.
void Cuenta_Alarma_Fuera_Tick(Planta& p);

} // namespace brasalia
