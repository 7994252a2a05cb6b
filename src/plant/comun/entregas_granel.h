#pragma once
// Bulk deliveries tipped onto a conveyor: a convoy of tipper trucks or a train of
// wagons. Each waits for its order time (held by a supply ban), drives in, waits for
// the operator's unload order, tips truck after truck or wagon after wagon while its
// entry conveyor runs, and drives off. One left waiting for the operator too long,
// or standing that long with its conveyor stopped, leaves with the rest of its coal.
// The states keep the numbers the saved game stores.

#include <cstdint>
#include <span>

namespace brasalia {

struct Planta;

// What one tick of a delivery did to the coal flowing onto its entry conveyor.
enum class Flujo_Granel : uint8_t {
    Sin_Cambio, // the state says nothing about the flow
    Fluye,
    Parado,
};

// The wait shared by the convoy and the train (only one of them is ever ordered).
struct Espera_Granel {
    int32_t& Pedido;    // ticks until the ordered coal arrives
    int32_t& Descarga;  // ticks the delivery still waits for the operator
    int16_t& Esperando; // it waits at the hopper for the operator
};

enum Estado_Convoy : uint8_t {
    Convoy_Libre,     // no delivery
    Convoy_Pedido,    // waiting for the ordered time
    Convoy_Llegando,  // the first truck drives in
    Convoy_Esperando, // waiting for the unload order
    Convoy_Volcando,  // tipping at the hopper
    Convoy_Siguiente, // the next loaded truck rolls in
    Convoy_Saliendo,  // leaving; a loaded truck waits at the exit until emptied
    Convoy_Retirando, // backing off while tipping
    Numero_Estados_Convoy
};

// The convoy's state: references to the owning area's fields.
struct Convoy_Camiones {
    int16_t& En_Curso; // delivery under way
    uint8_t& Estado;
    int16_t& Posicion; // left edge of the truck picture
    int16_t& Velocidad;
    float& Carga;    // coal left in the truck at the hopper, 0..100
    uint8_t& Dibujo; // 1 while a loaded truck rolls in
    int16_t& Numero; // trucks ordered
    int16_t& Descargados;
    int16_t& Boton_Visible; // the unload button
};

struct Perfil_Convoy {
    int16_t Fuera;    // off screen, where the convoy enters and leaves
    int16_t Tolva;    // the truck stands over the hopper
    int16_t Retirada; // the truck backs off to here before tipping again
    double Vaciado;   // load tipped per tick
    double Llenado;   // per tick while the next truck rolls in
    int16_t Mensaje_Fin;
};

enum Estado_Tren : uint8_t {
    Tren_Libre,
    Tren_Pedido,
    Tren_Llegando,    // brakes by position
    Tren_Esperando,   // waiting for the unload order
    Tren_Avanzando,   // moving to the next wagon
    Tren_Descargando, // a wagon over the hopper
    Tren_Saliendo,
    Numero_Estados_Tren
};

struct Tren_Vagones {
    int16_t& En_Curso;
    uint8_t& Estado;
    int16_t& Posicion; // left edge of the train picture
    int16_t& Velocidad;
    std::span<float> Vagones; // coal left in each wagon, 0..100
    int16_t& Vagon_Actual;
    int16_t& Boton_Visible;
};

struct Perfil_Tren {
    int16_t Fuera;      // off screen, where the train enters and leaves
    int16_t Parada;     // it stops past the hopper, then backs wagon by wagon
    int16_t Paso_Vagon; // wagon k stands over the hopper at Origen_Vagon + Paso_Vagon x k
    int16_t Origen_Vagon;
    double Vaciado; // per tick from the wagon over the hopper
    int16_t Mensaje_Fin;
};

// Where the train stops over the hopper for wagon k.
inline int32_t Parada_Vagon(const Perfil_Tren& perfil, int k) {
    return int32_t{perfil.Paso_Vagon} * k + perfil.Origen_Vagon;
}

// One tick. `entrada` is the entry conveyor running; `suministro` false holds an order
// that has not arrived yet; `espera_camion` is the plant's truck wait (the unload order
// is awaited half of it).
Flujo_Granel Ciclo_Convoy(Planta& p, const Convoy_Camiones& c, const Espera_Granel& e,
                          const Perfil_Convoy& perfil, bool entrada, bool suministro,
                          int32_t espera_camion);
Flujo_Granel Ciclo_Tren(Planta& p, const Tren_Vagones& t, const Espera_Granel& e,
                        const Perfil_Tren& perfil, bool entrada, bool suministro,
                        int32_t espera_camion);

// A new game: nothing ordered, the vehicles off screen in their first state.
void Cancela_Convoy(const Convoy_Camiones& c, const Perfil_Convoy& perfil);
void Cancela_Tren(const Tren_Vagones& t, const Perfil_Tren& perfil);

// The unload buttons; false when the button is not shown.
bool Descarga_Convoy(const Convoy_Camiones& c);
bool Descarga_Tren(const Tren_Vagones& t);

} // namespace brasalia
