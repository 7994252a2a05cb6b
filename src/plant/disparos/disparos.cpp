#include "plant/disparos/disparos.h"

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// Draws of the reduced form before it settles for the first combination that adds up:
// far beyond what any real burner count needs (at worst 1 in 625 draws hits).
constexpr int Intentos_Reparto = 100000;

// One trip event costs 120 repair minutes, booked once whichever side trips first.
void Cobra_Disparo(Planta& p) {
    p.Coste_Ultima_Averia = p.Precio_Averia;
    p.Gasto_Averias += static_cast<double>(p.Precio_Averia) * 120;
}

// CInt(Int(Rnd x 4) + 2): 2 to 5 burners.
int Sorteo_Quemadores(Planta& p) {
    return CInt(Int(static_cast<double>(p.Rnd()) * 4) + 2);
}

// Int(Rnd x (n + 1)): 0 to n burners.
int Sorteo_Hasta(Planta& p, int n) {
    return static_cast<int>(Int(static_cast<double>(p.Rnd()) * (n + 1)));
}

// The reduced form: of the coal (C) and full-fire (F) burners that burned this tick,
// 2 to 5 heavy burners stay lit in all; the rest go out with a purge.
void Recorta_Fuego(Planta& p) {
    const int C = p.Cuenta_Carbon[0];
    const int F = p.Cuenta_Carga[0];
    int c = 0;
    int f = 0;
    if (C <= 0) {
        f = Sorteo_Quemadores(p);
    } else if (F <= 0) {
        c = Sorteo_Quemadores(p);
    } else {
        const int t = Sorteo_Quemadores(p);
        if (C + F <= t) {
            c = C;
            f = F;
        } else {
            // t < C + F, so some split exists; the draws find it long before the bound.
            bool hallado = false;
            for (int k = 0; k < Intentos_Reparto && !hallado; ++k) {
                c = Sorteo_Hasta(p, C);
                f = Sorteo_Hasta(p, F);
                hallado = c + f == t;
            }
            if (!hallado) {
                c = std::min(C, t);
                f = t - c;
            }
        }
    }
    if (c < C) {
        Quitar_carbon(p, 1, C - c);
    }
    if (f < F) {
        Quitar_carga(p, 1, F - f);
    }
}

void Apaga_Mecheros(Planta& p) {
    for (int n = 0; n < Numero_Mecheros; ++n) {
        const Mechero& m = p.Mecheros[static_cast<size_t>(n)];
        if (m.Encendido != 0) {
            Quitar_mechero(p, m.Combustible, 0, n);
        }
    }
}

void Para_Molinos(Planta& p) {
    for (Molino& m : p.Molinos) {
        if (m.Marcha == 0) {
            continue;
        }
        m.Marcha = Falso;
        m.Vibracion = 0;
        m.Aire = 0;
        if (m.Alimentador > 0) {
            m.Alimentador = 0;
            Cuenta_Alarma(p, alarma::Aviso_Parada_Alimentador);
        }
    }
}

// Both forms end here.
void Final_Disparo(Planta& p) {
    Reinicia_Soplado(p);
    // The safety valves open: the siren's loop cuts whatever else is playing.
    if (p.Variables[var::Presion_Calderin].Valor > 5) {
        p.Iniciar_Sirena = Verdadero;
    }
}

// One trip event, counted, and its record asked of the game level, which takes the
// moment now and writes it after the step. Nothing here may stop the trip.
void Registra_Disparo(Planta& p) {
    p.Registros_Disparo = Satura32(int64_t{p.Registros_Disparo} + 1);
    if (p.Registrador) {
        try {
            p.Registrador->Disparo(p);
        } catch (...) {
            // The record is lost, the trip is not.
        }
    }
}

} // namespace

void Disparar_Caldera(Planta& p, bool completo) {
    if (!completo) {
        Recorta_Fuego(p);
        Final_Disparo(p);
        return;
    }
    // The annunciator first, so the record shows the alarms of the moment; the screens
    // redraw from the store on their next frame.
    Ver_Alarmas(p);
    Registra_Disparo(p);
    if (p.Variables[var::Temperatura_Caldera].Valor > 99) {
        p.Variables[var::Nivel_Calderin].Valor = 0;
    }
    Cuenta_Alarma(p, alarma::Disparo_Caldera);
    Disparar_Turbina(p, false);
    Cobra_Disparo(p);
    Apaga_Mecheros(p);
    Para_Molinos(p);
    Final_Disparo(p);
}

void Disparar_Turbina(Planta& p, bool registro) {
    if (registro) {
        Ver_Alarmas(p);
        Registra_Disparo(p);
        Disparar_Caldera(p, false);
        Cobra_Disparo(p);
    }
    p.Vapor_AP = Falso;
    p.C_Vap_AP_Visible = Falso;
    p.Vapor_MP = Falso;
    p.C_Vap_MP_Visible = Falso;
    for (size_t i = 0; i < 2; ++i) {
        p.C_Eyect_VAP_Visible[i] = Falso;
        p.Eyectores[i].Servicio = Falso;
        p.C_Cal_BP_VAP_Visible[i] = Falso;
        p.Calentadores_BP[i].Servicio = Falso;
        p.C_Cal_AP_VAP_Visible[i] = Falso;
        p.Calentadores_AP[i].Servicio = Falso;
    }
    p.Calentadores_BP[2].Servicio = Falso; // the deaerator steam
    p.C_Cal_BP_VAP_Visible[2] = Falso;
    Cuenta_Alarma(p, alarma::Desacoplado_Red);
    p.Acoplado = Falso;
    if (p.Regulacion != 0) {
        p.Regulacion = Falso;
        p.Regulacion_Ofrecida = Falso;
        Recibe_Llamada(p, Mensaje_Regulacion_Perdida);
    }
}

void Dispara_Caldera_Por(Planta& p, int16_t mensaje) {
    Recibe_Llamada(p, mensaje);
    Disparar_Caldera(p, true);
}

bool Dispara_Turbina_Por(Planta& p, int16_t mensaje) {
    if (p.Acoplado == 0) {
        return false;
    }
    Recibe_Llamada(p, mensaje);
    Disparar_Turbina(p, true);
    return true;
}

void Vigila_Disparo_SO2(Planta& p) {
    if (p.Tolerancia_SO2 == 0 && p.Variables[var::Presion_Calderin].Valor > 0 &&
        !Alarma_Activa(p, alarma::Disparo_Caldera)) {
        Dispara_Caldera_Por(p, Mensaje_Disparo_SO2);
        // SO2 takes minutes to fall back while the trip's alarm may clear sooner: a new
        // full tolerance must run out before the next trip, or each tick would trip.
        p.Tolerancia_SO2 = p.Tolerancia_Base;
    }
}

void Vigila_Disparo_Opacidad(Planta& p) {
    if (p.Acoplado != 0 && p.Potencia_Maxima < 50) {
        Dispara_Caldera_Por(p, Mensaje_Disparo_Opacidad);
    }
}

void Vigila_Disparo_Escoria(Planta& p) {
    if (p.Acoplado != 0 && p.Nivel_Cenicero > 95) {
        Dispara_Caldera_Por(p, Mensaje_Disparo_Escoria);
    }
}

template <> const Registro_Area& Registro_De<Estado_Disparos>() {
    static constexpr Registro_Area registro{.Nombre = "disparos"};
    return registro;
}

} // namespace brasalia
