// From the hearth to the trucks: the drag conveyors, crushers and elevators carry the
// slag into the chosen silo, and collection trucks take it away.

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/entregas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "plant/escorias/escorias.h"
#include "plant/escorias/pasos_escorias.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

Camion_Recogida Recogida_Escoria(Planta& p) {
    return {p.Cargando_Camion_Escoria,   p.Camion_Escoria,
            p.Camion_Escoria_Llegado,    p.Camion_Escoria_Sale,
            p.Posicion_Camion_Escoria,   p.Carga_Camion_Escoria,
            p.Marcha_Camion_Escoria,     p.Espera_Camion_Escoria,
            p.Espera_Carga_Escoria,      p.Cuenta_Cargas_Escoria,
            p.C_Descarga_Escoria_Visible};
}

void Para_Transporte_Escoria(Planta& p) {
    Para_Equipo(p.Trituradores[p.Triturador_Elegido != 0 ? 1 : 0]);
    for (Equipo& e : p.Cintas_Escoria) {
        Para_Equipo(e);
    }
}

namespace {

void Para_Cintas(Planta& p) {
    for (Equipo& e : p.Cintas_Escoria) {
        Para_Equipo(e);
    }
}

bool Alguna_En_Marcha(const std::array<Equipo, 2>& unidades) {
    return unidades[0].Marcha != 0 || unidades[1].Marcha != 0;
}

// One tick of a unit with its wheel and needle; true in the tick it failed.
bool Ciclo_Unidad(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i) {
    const bool marchaba = e.Marcha != 0;
    if (marchaba) {
        e.Estado = static_cast<int16_t>((e.Estado + 5) % 360);
        // No vibration variable: only the needle jitters over the last 1200 seconds.
        e.Vibracion =
            e.Vida < int32_t{p.Pasos_Por_Segundo} * 1200 ? Aguja_Fin_Vida(p, e.Vida, true) : 50.0f;
    }
    Ciclo_Equipo(p, e, perfil, i);
    return marchaba && e.Marcha == 0;
}

// Step 7 for silo i: what the conveyors take from the hearth this tick goes into the
// silo whose elevator was started last.
void Llena_Silo(Planta& p, int i) {
    const auto u = static_cast<size_t>(i);
    double x = 0;
    if (Alguna_En_Marcha(p.Cintas_Escoria)) {
        const double b = static_cast<double>(p.Variables[var::Presion_Calderin].Valor);
        const double ritmo =
            (900.0 + Int(static_cast<double>(p.Rnd()) * 300.0)) * p.Pasos_Por_Segundo;
        x = (b > 0 ? b : 10.0) / ritmo;
    }
    if (i == p.Cajilon_Elegido) {
        // The hearth gives what it has, but the silo's gain is the conveyors' rate: a
        // running line fills its silo even from a nearly empty hearth.
        const double cenicero = std::max(static_cast<double>(p.Nivel_Cenicero), 0.0);
        p.Nivel_Cenicero = CSng(std::max(cenicero - x, 0.0));
        float& silo = p.Silos_Escoria[u];
        silo = std::min(CSng(static_cast<double>(silo) + x / 1.5), 100.0f);
        if (silo > 95) {
            Para_Equipo(p.Cajilones[u]);
            Para_Transporte_Escoria(p);
        }
    }
    p.Variables[static_cast<size_t>(var::Nivel_Escoria_Silo_1 + i)].Valor = p.Silos_Escoria[u];
}

void Alarmas_Cenicero(Planta& p) {
    const float nivel = p.Nivel_Cenicero;
    Alarma_Si(p, alarma::Alto_Nivel_Escoria_Cenicero, nivel >= 75 && nivel <= 85);
    Alarma_Si(p, alarma::Muy_Alto_Nivel_Escoria_Cenicero, nivel > 85);
}

} // namespace

void Simula_Manejo_Escoria(Planta& p) {
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        if (Ciclo_Unidad(p, p.Trituradores[u], Perfil_Triturador, i)) {
            Para_Cintas(p);
        }
        if (Ciclo_Unidad(p, p.Cajilones[u], Perfil_Cajilon, i)) {
            Para_Transporte_Escoria(p);
        }
        Ciclo_Unidad(p, p.Cintas_Escoria[u], Perfil_Cinta_Escoria, i);
        Llena_Silo(p, i);
    }
    Alarma_Si(p, alarma::Alto_Nivel_Silo_Escorias,
              p.Silos_Escoria[0] > 60 || p.Silos_Escoria[1] > 60);

    p.Nivel_Cenicero = std::clamp(p.Nivel_Cenicero, 0.0f, 100.0f);
    Vigila_Disparo_Escoria(p);
    p.Variables[var::Nivel_Escoria_Cenicero].Valor = p.Nivel_Cenicero;
    Alarmas_Cenicero(p);

    Alarma_Si(p, alarma::Elevadores_Parados, !Alguna_En_Marcha(p.Cajilones));
    Alarma_Si(p, alarma::Cinta_Arrastre_Escoria_Parada, !Alguna_En_Marcha(p.Cintas_Escoria));
    Alarma_Si(p, alarma::Triturador_Parado, !Alguna_En_Marcha(p.Trituradores));
}

void Simula_Camion_Escoria(Planta& p) {
    const int silo = p.Silo_Camion_Escoria != 0 ? 1 : 0;
    Ciclo_Recogida(p, Recogida_Escoria(p), Perfil_Recogida_Escoria,
                   {p.Silos_Escoria[static_cast<size_t>(silo)], p.Venta_Escoria,
                    p.Precio_Pedido_Escoria, Llegada_Camion_Escoria(silo)},
                   p.Espera_Camion);
    // Until it reaches the plant the truck goes to the silo chosen on the screen.
    if (p.Posicion_Camion_Escoria < 0) {
        p.Silo_Camion_Escoria = p.Option_Descarga_Elegida == 0 ? 0 : 1;
    }
}

} // namespace brasalia
