#pragma once
// The 144-alarm table, raising and clearing, the alarm history, and the state of
// the 16-window annunciator with its overview strip.

#include "alarms/estado_alarmas.h"
#include "base/reloj.h"
#include "store/planta.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brasalia {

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

void Inicializa_Alarmas(Planta& p);

// A few hundred alarm calls a tick find the alarm already as asked: that test is inline,
// the change itself (history line, calls) out of line.
void Levanta_Alarma(Planta& p, int16_t n); // n valid and not active
void Apaga_Alarma(Planta& p, int16_t n);   // n valid and active

inline bool Alarma_Activa(const Planta& p, int16_t n) {
    return n >= 1 && n <= Numero_Alarmas && p.Alarmas[n].Activa != 0;
}
// Raise; no effect when already active.
inline void Cuenta_Alarma(Planta& p, int16_t n) {
    if (n >= 1 && n <= Numero_Alarmas && p.Alarmas[n].Activa == 0) {
        Levanta_Alarma(p, n);
    }
}
// Clear; no effect when not active.
inline void Quita_Alarma(Planta& p, int16_t n) {
    if (Alarma_Activa(p, n)) {
        Apaga_Alarma(p, n);
    }
}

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
