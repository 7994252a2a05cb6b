// Ash extraction: loops A and B walk their hoppers, each driven by a vacuum extractor
// (or the spare); while a hopper holds ash its valve cycles with the vacuum, and each
// open moment moves ash into the silo. The compressors only run here; their transfer
// is the silo's.

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/ceniza/ceniza.h"
#include "plant/ceniza/pasos_ceniza.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>
#include <string>

namespace brasalia {

// Advances within 0..3 and wraps: 2 gives 3, 3 gives 0, and an index outside loop A also gives 0.
int16_t Siguiente_Tolva_A(int16_t h) {
    return h >= Primera_Tolva_A && h < Ultima_Tolva_A ? static_cast<int16_t>(h + 1)
                                                      : Primera_Tolva_A;
}

// The same for loop B: 14 gives 15, 15 gives 4, and anything outside 4..15 gives 4.
int16_t Siguiente_Tolva_B(int16_t h) {
    return h >= Primera_Tolva_B && h < Ultima_Tolva_B ? static_cast<int16_t>(h + 1)
                                                      : Primera_Tolva_B;
}

namespace {

// The loops' indices are kept in range by Sanea; these guard every array access anyway.
int16_t Indice_A(const Planta& p) {
    return std::clamp<int16_t>(p.Tolva_Actual_A, Primera_Tolva_A, Ultima_Tolva_A);
}

int16_t Indice_B(const Planta& p) {
    return std::clamp<int16_t>(p.Tolva_Actual_B, Primera_Tolva_B, Ultima_Tolva_B);
}

Tolva& Tolva_A(Planta& p) {
    return p.Tolvas_Ceniza[static_cast<size_t>(Indice_A(p))];
}

Tolva& Tolva_B(Planta& p) {
    return p.Tolvas_Ceniza[static_cast<size_t>(Indice_B(p))];
}

// Caps a unit number at 2, the last vacuum extractor.
size_t Unidad(uint8_t u) {
    return std::min<size_t>(u, 2);
}

float& Vacio(Planta& p, size_t u) {
    return p.Variables[static_cast<size_t>(var::Vacio_Extractor_Ceniza_1) + u].Valor;
}

// A hopper may be left once its valve is shut on a settled, empty suction.
bool Lista_Para_Cambiar(Planta& p, size_t u, const Tolva& t) {
    // The test is exact: the vacuum must have landed on the idle target 20 that Extrae sets in
    // Dato1, and the hopper must not be clogged.
    return Vacio(p, u) == 20 && t.Abierta == 0 && t.Desatasco <= 0;
}

void Cambia_Tolva_A(Planta& p) {
    // An inactive loop closes every valve of its hoppers.
    if (p.Bucle_A_Activo == 0) {
        for (int h = Primera_Tolva_A; h <= Ultima_Tolva_A; ++h) {
            p.Tolvas_Ceniza[static_cast<size_t>(h)].Abierta = Falso;
        }
        return;
    }
    const size_t u = Unidad(p.Extractor_A);
    if (!Lista_Para_Cambiar(p, u, Tolva_A(p))) {
        return;
    }
    p.Tolva_Actual_A = Siguiente_Tolva_A(p.Tolva_Actual_A);
    Tolva& nueva = Tolva_A(p);
    nueva.Abierta = Verdadero;
    // The count must exceed 3, so all four hoppers of loop A must have been left empty in a row.
    if (p.Tolvas_Vacias_A > 3 && p.Tolva_Actual_A == Primera_Tolva_A && p.En_Bucle_A == 0) {
        // Back at hopper 1 after a round of empty ones: the loop ends.
        Para_Equipo(p.Extractores_Ceniza[u]);
        nueva.Abierta = Falso;
        Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
    }
}

void Cambia_Tolva_B(Planta& p) {
    if (p.Bucle_B_Activo == 0) {
        for (int h = Primera_Tolva_B; h <= Ultima_Tolva_B; ++h) {
            p.Tolvas_Ceniza[static_cast<size_t>(h)].Abierta = Falso;
        }
        return;
    }
    const size_t u = Unidad(p.Extractor_B);
    if (!Lista_Para_Cambiar(p, u, Tolva_B(p))) {
        return;
    }
    // Taken before advancing, since after Siguiente_Tolva_B hopper 15 has already become 4.
    const bool vuelta = p.Tolva_Actual_B >= Ultima_Tolva_B;
    p.Tolva_Actual_B = Siguiente_Tolva_B(p.Tolva_Actual_B);
    Tolva& nueva = Tolva_B(p);
    // In one-pass mode outside "EN BUCLE" the new valve is not opened here; Extrae opens it once
    // the vacuum drops below 30.
    if (p.B_Un_Ciclo != 0) {
        if (p.En_Bucle_B != 0) {
            nueva.Abierta = Verdadero;
        } else if (vuelta) {
            // One pass done.
            Para_Equipo(p.Extractores_Ceniza[u]);
            p.Tolva_Actual_B = Primera_Tolva_B;
            Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
        }
        return;
    }
    nueva.Abierta = Verdadero;
    // This needs more than 15 consecutive empties, over a full round of the twelve hoppers, before
    // the loop ends back at its first hopper.
    if (p.Tolvas_Vacias_B > 15 && p.Tolva_Actual_B == Primera_Tolva_B && p.En_Bucle_B == 0) {
        Para_Equipo(p.Extractores_Ceniza[u]);
        nueva.Abierta = Falso;
        Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
    }
}

// Lets Extrae update loop A's or loop B's own counters through references; max_vacias caps the
// empty count.
struct Bucle {
    Tolva& tolva;
    int16_t numero; // the hopper's index
    int16_t& vacias;
    int16_t& espera;
    int16_t max_vacias;
};

// An open valve on a hopper above 2 % sucks toward 100 and moves ash until the vacuum reaches
// exactly 100, then closes. A closed valve sucks toward 20 and reopens below 30, so the valve
// cycles. A hopper at 2 % or less is tipped into the silo while the empty wait counts down, and a
// clogged hopper shuts its valve.
void Extrae(Planta& p, Equipo& e, size_t u, Bucle b) {
    Tolva& t = b.tolva;
    const float vacio = Vacio(p, u);
    // E.g. at 10 steps per second tick_lleno is 900, so a full hopper loses 0.111 % and the silo
    // gains 0.0111 % per tick.
    const double tick_lleno = 90.0 * p.Pasos_Por_Segundo; // ticks to empty a full hopper
    if (t.Abierta != 0) {
        // Each open tick wears the clog counter. When it runs out, a clog and its unclog time are
        // drawn, and the counter restarts from Atasco_Base.
        t.Atasco -= 1;
        if (t.Atasco < 0) {
            t.Atasco = Sorteo(p, p.Atasco_Base);
            t.Desatasco = Sorteo(p, p.Desatasco_Base);
            Recibe_Llamada(p, Mensaje_Tolva_Atascada);
            Anota_Parte(p, "DESATASCANDO TOLVA Nº " + std::to_string(b.numero + 1), false,
                        t.Desatasco);
        }
        if (t.Nivel > 2) {
            b.vacias = 0;
            e.Dato1 = 100;
            if (vacio != 100) {
                if (t.Desatasco > 0) {
                    e.Dato1 = 20;
                    t.Abierta = Falso;
                } else {
                    // A full hopper, 90 s of suction, adds 10 % to the silo.
                    t.Nivel =
                        std::max(CSng(static_cast<double>(t.Nivel) - 100.0 / tick_lleno), 0.0f);
                    p.Nivel_Silo_Cenizas =
                        CSng(static_cast<double>(p.Nivel_Silo_Cenizas) + 10.0 / tick_lleno);
                }
            } else {
                t.Abierta = Falso;
            }
        } else {
            e.Dato1 = 20;
            // The remainder goes to the silo at the same 10-to-100 ratio as suction.
            p.Nivel_Silo_Cenizas = CSng(static_cast<double>(p.Nivel_Silo_Cenizas) +
                                        static_cast<double>(t.Nivel) * 10.0 / 100.0);
            t.Nivel = 0;
            t.Llenado = static_cast<int16_t>(Int(p.Rnd() * 301.0f) + 900.0f);
            b.espera = static_cast<int16_t>(b.espera - 1);
            // Once the wait runs out, the valve shuts and the hopper counts as empty, up to
            // max_vacias; Cambia_Tolva then moves on.
            if (b.espera < 0) {
                b.espera = p.Vacio_Espera_Base;
                t.Abierta = Falso;
                b.vacias = std::min<int16_t>(static_cast<int16_t>(b.vacias + 1), b.max_vacias);
            }
        }
    } else {
        e.Dato1 = 20;
        if (vacio < 30) {
            t.Abierta = Verdadero;
        }
    }
    if (p.Nivel_Silo_Cenizas > 100) {
        // A full silo stops the extraction.
        p.Nivel_Silo_Cenizas = 100;
        Para_Equipo(e);
        t.Abierta = Falso;
    }
}

// The hopper a failed extractor was serving shuts its valve.
void Cierra_Tolva_De(Planta& p, size_t u) {
    // Unit 0 serves loop A, the spare serves A while Reserva_En_A is set, and any other unit
    // serves loop B.
    const bool sirve_a = u == 0 || (u == Unidad_Reserva && p.Reserva_En_A != 0);
    (sirve_a ? Tolva_A(p) : Tolva_B(p)).Abierta = Falso;
}

// A stopped unit still goes through Ciclo_Equipo, then zeroes its target and value and takes the
// auxiliary cooling water temperature. A running unit is checked again after Ciclo_Equipo, since
// that call can stop it.
void Simula_Unidad(Planta& p, size_t u) {
    Equipo& e = p.Extractores_Ceniza[u];
    const int i = static_cast<int>(u);
    const Perfil_Equipo& perfil = Perfil_Unidad_Ceniza(i);
    if (e.Marcha == 0) {
        Ciclo_Equipo(p, e, perfil, Numero_En_Clase(i));
        e.Dato1 = 0;
        e.Valor = 0;
        e.Temperatura = p.Variables[var::Temperatura_Agua_Refrig_Aux].Valor;
        return;
    }
    Ciclo_Equipo(p, e, perfil, Numero_En_Clase(i));
    if (e.Marcha == 0) {
        // Failed this tick: overheated or worn out.
        if (Es_Compresor(i)) {
            p.Transporte_Silo = Falso;
            p.Flecha_Llenando_Visible = Falso;
            p.Flecha_Vaciando_Visible = Falso;
        } else {
            Cierra_Tolva_De(p, u);
        }
        Cuenta_Alarma(p, alarma::Sistema_Sin_Extractor_Ceniza);
        return;
    }
    // Extractor_A and Extractor_B were chosen at the end of the previous tick; a compressor
    // matches neither and does no extraction here.
    if (p.Bucle_A_Activo != 0 && p.Extractor_A == u) {
        Extrae(p, e, u, {Tolva_A(p), Indice_A(p), p.Tolvas_Vacias_A, p.Vacio_Espera_A, 6});
    } else if (p.Bucle_B_Activo != 0 && p.Extractor_B == u) {
        Extrae(p, e, u, {Tolva_B(p), Indice_B(p), p.Tolvas_Vacias_B, p.Vacio_Espera_B, 20});
    }
}

// A clogged hopper unclogs only while no loop stands on it.
void Desatasca_Tolvas(Planta& p) {
    // The alarm holds while any clogged hopper is under an active loop; those hoppers do not count
    // down.
    bool atascada = false;
    for (int16_t h = 0; h < Numero_Tolvas_Ceniza; ++h) {
        Tolva& t = p.Tolvas_Ceniza[static_cast<size_t>(h)];
        if (t.Desatasco <= 0) {
            continue;
        }
        const bool en_servicio = (p.Bucle_A_Activo != 0 && h == p.Tolva_Actual_A) ||
                                 (p.Bucle_B_Activo != 0 && h == p.Tolva_Actual_B);
        if (en_servicio) {
            atascada = true;
            continue;
        }
        t.Desatasco -= 1;
        if (t.Desatasco < 1) {
            t.Desatasco = 0;
            Recibe_Llamada(p, Mensaje_Tolva_Desatascada);
            Anota_Parte(p, "DESATASCADA TOLVA Nº " + std::to_string(h + 1), true, 0);
        }
    }
    Alarma_Si(p, alarma::Tolva_Cenizas_Atascada, atascada);
}

bool Marcha(const Planta& p, size_t u) {
    return p.Extractores_Ceniza[u].Marcha != 0;
}

} // namespace

void Simula_Extraccion(Planta& p) {
    Cambia_Tolva_A(p);
    Cambia_Tolva_B(p);
    for (size_t u = 0; u < Numero_Extractores_Ceniza; ++u) {
        Simula_Unidad(p, u);
    }
    Desatasca_Tolvas(p);
    // Only the three extractors have a vacuum variable; each moves toward its unit's Dato1 through
    // Acerca.
    for (size_t u = 0; u < 3; ++u) {
        float& vacio = Vacio(p, u);
        vacio = Acerca(vacio, p.Extractores_Ceniza[u].Dato1, 1.0f);
    }
    const auto vibra = [&p](int n) { return p.Variables[static_cast<size_t>(n)].Valor > 50; };
    Alarma_Si(p, alarma::Vibraciones_Extractor_Ceniza, vibra(75) || vibra(76) || vibra(77));
    Alarma_Si(p, alarma::Vibraciones_Compresor_Ceniza, vibra(78) || vibra(79));

    // The loops for the next tick: the loop's own extractor first, else the spare where
    // it stands in.
    const bool reserva = Marcha(p, Unidad_Reserva);
    // E.g. with extractor 1 stopped, the spare running and Reserva_En_A set, loop A runs on the
    // spare and loop B only on its own extractor 3.
    if (Marcha(p, 0)) {
        p.Bucle_A_Activo = Verdadero;
        p.Extractor_A = 0;
    } else if (p.Reserva_En_A != 0 && reserva) {
        p.Bucle_A_Activo = Verdadero;
        p.Extractor_A = Unidad_Reserva;
    } else {
        p.Bucle_A_Activo = Falso;
    }
    if (Marcha(p, 2)) {
        p.Bucle_B_Activo = Verdadero;
        p.Extractor_B = 2;
    } else if (p.Reserva_En_A == 0 && reserva) {
        p.Bucle_B_Activo = Verdadero;
        p.Extractor_B = Unidad_Reserva;
    } else {
        p.Bucle_B_Activo = Falso;
    }

    // With no compressor running, the transfer to the works ends.
    if (Marcha(p, 3) || Marcha(p, 4)) {
        Cuenta_Alarma(p, alarma::Arrancado_Compresor_Ceniza);
    } else {
        Quita_Alarma(p, alarma::Arrancado_Compresor_Ceniza);
        p.Transporte_Silo = Falso;
    }
}

} // namespace brasalia
