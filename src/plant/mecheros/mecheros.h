#pragma once
// The 24 burners of the boiler: lighting, flame stability and loss, purge and
// ignition, the limits the boiler temperature and the fans put on them, and the
// burner controls of the boiler screen.

#include "plant/mecheros/estado_mecheros.h"

#include <array>
#include <cstdint>
#include <span>

namespace brasalia {

struct Comando;
struct Planta;

// Fixed lateral weights of the burners 0..23.
inline constexpr std::array<int16_t, Numero_Mecheros> Posiciones_Mecheros = {
    -3, -2, -2, 2, 2, 3, -3, -2, -1, 1, 2, 3, -3, -2, -1, 1, 2, 3, -3, -2, -2, 2, 2, 3};

// Put burners of one fuel out, each into a purge, raising alarm 112. Tipo 0: burner
// number Valor. Otherwise Valor random burners lit with that fuel; when fewer are
// lit, all of them go out and the call ends.
void Quitar_gasoil(Planta& p, int Tipo, int Valor);
void Quitar_fuel(Planta& p, int Tipo, int Valor);
void Quitar_carga(Planta& p, int Tipo, int Valor);
void Quitar_carbon(Planta& p, int Tipo, int Valor);
// The one of the burner's fuel.
void Quitar_mechero(Planta& p, uint8_t combustible, int Tipo, int Valor);

// A new best air register opening per fuel for burner n.
void Nuevo_Optimo(Planta& p, int n);
// Clears every broken flag and draws 0 to 2 broken burners per group, never 2 or 3.
void Sortea_Mecheros_Averiados(Planta& p);

// First thing done for a lit burner in the firing loop: its stability wears by
// Inestabilidad and by the efficiency it misses. True when the flame is lost
// (stability renewed, new optima; the caller puts it out).
bool Estabilidad_Llama(Planta& p, int n, int16_t inestabilidad);
// Burner n's flame fails now: the flame's own rule loses it in the next tick it burns.
void Pierde_Llama(Planta& p, int n);

// The limits of each fuel by boiler temperature and fans; burners beyond them go out.
// With tiro false (a forced or induced pair stopped) every limit is 0; with
// primario false (both primary-air fans stopped) the coal limit is 0.
void Limita_Mecheros(Planta& p, bool tiro, bool primario);

// Third step of the tick: purges, ignition phases, pilots and support.
void Purgar_mecheros(Planta& p);

// The burner panel P_Mechero closes by itself: one tick of its countdown, run at the
// start of the screen refresh. The panel shows while Cuenta_Panel_Mechero > 0.
void Cuenta_Atras_Panel_Mechero(Planta& p);

// Colour of burner n's button and map cell, as the last purge pass painted it.
int32_t Color_Mechero(const Planta& p, int n);
// Top-left pixel of burner n's 3 x 3 cell on the top panel's burner map.
struct Punto_Mapa {
    int X;
    int Y;
};
constexpr Punto_Mapa Celda_Mapa_Mechero(int n) {
    return {259 + 5 * (n % Mecheros_Por_Grupo), 152 + 8 * (n / Mecheros_Por_Grupo)};
}

} // namespace brasalia
