#pragma once
// The store: every piece of plant, economic and record state, one object passed by
// reference to every step. Each part of the program declares its state struct in its
// own folder; Planta is assembled from the list below, so a field is reached by its
// own name (p.Reloj, p.Alarmas[alarma::Disparo_Caldera], p.Tanque_Fuel).
//
// A new area's state struct is added to the list below, with its header. The game runs
// the parts' start phases in this order, gathers their commands and the runner dumps
// their fields; the tick's and the second's steps follow juego/orden_pasos.cpp.

#include "base/aleatorio.h"
#include "base/area.h"
#include "base/registrador_disparo.h"

#include "alarms/estado_alarmas.h"
#include "alarms/estado_partes.h"
#include "alarms/estado_sonido.h"
#include "economy/estado_cuentas.h"
#include "economy/estado_precios.h"
#include "economy/estado_telefono.h"
#include "history/estado_variables.h"
#include "plant/alternador/estado_alternador.h"
#include "plant/caldera/estado_caldera.h"
#include "plant/carbones/estado_carbones.h"
#include "plant/ceniza/estado_ceniza.h"
#include "plant/combustibles/estado_combustibles.h"
#include "plant/comun/estado_comun.h"
#include "plant/condensado/estado_condensado.h"
#include "plant/desulfuradora/estado_desulfuradora.h"
#include "plant/disparos/estado_disparos.h"
#include "plant/escorias/estado_escorias.h"
#include "plant/laboratorio/estado_laboratorio.h"
#include "plant/mecheros/estado_mecheros.h"
#include "plant/molinos/estado_molinos.h"
#include "plant/red/estado_red.h"
#include "plant/refrigeracion/estado_refrigeracion.h"
#include "plant/vapor/estado_vapor.h"
#include "plant/ventiladores/estado_ventiladores.h"
#include "store/estado_control.h"
#include "store/estado_mini_pantallas.h"

#include <array>
#include <cstdint>

namespace brasalia {

template <class... Estados> struct Almacen : Estados... {
    // Walks every named state variable of the store, part by part.
    template <class V> void Visita_Partes(V& v) { (Visita(v, static_cast<Estados&>(*this)), ...); }
    // Each part's registration, in list order.
    static std::array<const Registro_Area*, sizeof...(Estados)> Registros() {
        return {&Registro_De<Estados>()...};
    }
};

// clang-format off
using Partes_Planta = Almacen<
    Estado_Control,
    Estado_Comun,
    Estado_Variables,
    Estado_Alarmas,
    Estado_Sonido,
    Estado_Mantenimiento,
    Estado_Telefono,
    Estado_Cuentas,
    Estado_Precios,
    Estado_Caldera,
    Estado_Disparos,
    Estado_Mecheros,
    Estado_Combustibles,
    Estado_Molinos,
    Estado_Condensado,
    Estado_Vapor,
    Estado_Refrigeracion,
    Estado_Alternador,
    Estado_Ventiladores,
    Estado_Desulfuradora,
    Estado_Ceniza,
    Estado_Carbones,
    Estado_Escorias,
    Estado_Laboratorio,
    Estado_Red,
    Estado_Mini_Pantallas>;
// clang-format on

struct Planta : Partes_Planta {
    Aleatorio Azar;
    // Who takes a trip's record (the game level); none in a bare store.
    Enlace_Registrador Registrador;

    // Uniform in [0, 1).
    float Rnd() { return Azar.Rnd(); }
};

template <class V> void Visita_Planta(V& v, Planta& p) {
    p.Visita_Partes(v);
}

// After a scenario "set", --set or a load: every part puts its values back in their
// ranges, so no stored value can index outside its array.
inline void Sanea_Planta(Planta& p) {
    for (const Registro_Area* area : Planta::Registros()) {
        if (area->Sanea != nullptr) {
            area->Sanea(p);
        }
    }
}

} // namespace brasalia
