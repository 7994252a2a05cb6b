/*
 * Runs the delivery and collection trucks that the supply areas share, working only through the
 * references in Camion_Entrega and Camion_Recogida, so all state stays in each area's own fields.
 * A delivery goes Pide_Entrega, then Inicia_Entrega, then one Ciclo_Entrega per tick
 * (Mueve_Entrega, then Plazo_Entrega), with Descarga_Entrega from the unload button between ticks;
 * Cancela_Entrega resets it. A collection runs Inicia_Recogida, Ciclo_Recogida each tick and
 * Carga_Recogida from its button. Simula_Aviso_Transporte stands apart: it reads every area's
 * waiting fields to hold the plant-wide alarm.
 */
#include "plant/comun/entregas.h"

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

void Simula_Aviso_Transporte(Planta& p) {
    // A Plazo_Descarga field is above 0 only between a truck's arrival and its unload order or
    // timeout, so the alarm clears once the operator answers or the truck gives up.
    const bool espera = p.Plazo_Descarga_Fuel > 0 || p.Plazo_Descarga_Gasoil > 0 ||
                        p.Plazo_Descarga_H2 > 0 || p.Carbon_Esperando == Verdadero ||
                        p.Espera_Carga_Yeso > 0 || p.Espera_Descarga_Caliza != 0 ||
                        p.Espera_Descarga_Agua > 0 || p.Espera_Carga_Escoria > 0 ||
                        p.Espera_Carga_Ceniza > 0;
    if (espera) {
        Cuenta_Alarma(p, alarma::Transporte_Espera);
    } else {
        Quita_Alarma(p, alarma::Transporte_Espera);
    }
}

namespace {

// Sentido +1 arrives once strictly past Llegada, -1 at it or beyond; fuel-oil (Fuera -100, +1 a
// tick, Llegada 35) arrives at position 36.
bool Ha_Llegado(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    return perfil.Sentido > 0 ? c.Posicion > perfil.Llegada : c.Posicion <= perfil.Llegada;
}

// Out at or beyond Fuera on its entry side: fuel-oil at -100 or less, gas-oil (Fuera 550, Sentido
// -1) at 550 or more.
bool Ha_Salido(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    return perfil.Sentido > 0 ? c.Posicion < perfil.Fuera + 1 : c.Posicion > perfil.Fuera - 1;
}

} // namespace

// Half the plant's truck wait; e.g. espera_camion 9600 gives 4800 ticks.
int32_t Plazo_Descarga(int32_t espera_camion) {
    return CLng(espera_camion / 2.0);
}

// Marcha is 1 in both directions, because Mueve_Entrega multiplies it by the profile's Sentido.
// Plazo is left untouched here; it is set on arrival.
void Inicia_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil, int32_t espera) {
    c.Camion = Verdadero;
    c.Carga = 100;
    c.Posicion = perfil.Fuera;
    c.Marcha = 1;
    c.Espera = espera;
    c.Llegado = Falso;
    // A new delivery is neither unloading nor served yet, whatever the last one left.
    c.Descargando = Falso;
    c.Servido = Falso;
}

// Checks run in the listed order, so a barred plant with a full tank answers 42, not 41;
// precio_pedido is written only on acceptance.
int16_t Pide_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil, float nivel,
                     double& precio_pedido, double precio) {
    if (p.Suministro_Permitido == 0) {
        return Mensaje_Suministro_Vetado;
    }
    if (nivel >= 45) {
        return Mensaje_Almacen_Lleno;
    }
    if (c.Camion != 0) {
        return Mensaje_Entrega_En_Curso;
    }
    precio_pedido = precio;
    Inicia_Entrega(c, perfil, p.Espera_Camion);
    return Mensaje_Entrega_Aceptada;
}

// Unlike Inicia_Entrega, this also zeroes Plazo and hides the button, so no stale wait keeps the
// transport alarm raised.
void Cancela_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    c.Descargando = Falso;
    c.Camion = Falso;
    c.Llegado = Falso;
    c.Posicion = perfil.Fuera;
    c.Carga = 0;
    c.Marcha = 0;
    c.Espera = 0;
    c.Plazo = 0;
    c.Servido = Falso;
    c.Boton_Visible = Falso;
    if (c.Vaciando != nullptr) {
        *c.Vaciando = Falso;
    }
}

namespace {

// Whether the truck tips this tick: always into a tank; into a hopper only once it has
// found the hopper empty.
bool Vuelca(const Camion_Entrega& c, const Perfil_Entrega& perfil, const Destino_Entrega& d) {
    // A tank profile always tips; a hopper profile with no Vaciando flag never does.
    if (!perfil.Tolva || c.Vaciando == nullptr) {
        return !perfil.Tolva;
    }
    // The flag latches: once the hopper was seen empty, the truck keeps tipping as the hopper
    // refills, until Descarga_Entrega or Cancela_Entrega clears it.
    if (d.Tanque == 0) {
        *c.Vaciando = Verdadero;
    }
    return *c.Vaciando != 0;
}

// Per tipping tick the truck loses Vaciado (0.4 by default) and the tank gains Llenado; with
// fuel-oil's 0.04001 a full truck empties in 250 ticks and adds about 10 points.
void Descarga(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
              const Destino_Entrega& destino) {
    if (Vuelca(c, perfil, destino)) {
        c.Carga = CSng(static_cast<double>(c.Carga) - perfil.Vaciado);
        destino.Tanque = CSng(static_cast<double>(destino.Tanque) + perfil.Llenado);
        if (perfil.Tolva) {
            if (destino.Tanque > 100) {
                // The hopper takes the rest; the truck counts as empty.
                destino.Tanque = 100;
                c.Carga = 0;
            }
        } else if (destino.Tanque >= 100) {
            // What does not fit stays on the truck, which is paid in full.
            destino.Tanque = 100;
            c.Carga = 0;
            c.Servido = Verdadero;
            c.Descargando = Falso;
            p.Aviso_Descarga_Fin = Verdadero;
        }
    }
    // Reached both by a truck that has run empty and by the tank-full case, which sets Carga to 0.
    // Either way the truck's price is booked in Gasto and it drives out with Marcha -1. Only the
    // tank-full case has set Servido, which ends the delivery.
    if (!(c.Carga > 0)) {
        c.Carga = 0;
        c.Marcha = -1;
        c.Descargando = Falso;
        c.Llegado = Falso;
        destino.Gasto += destino.Precio;
    }
    // Clearing Plazo on every unloading tick keeps Espera_Descarga false while the truck unloads.
    c.Plazo = 0;
}

} // namespace

void Mueve_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro) {
    if (c.Camion == 0) {
        return;
    }
    if (c.Espera != 0) {
        // Not set off yet; a supply ban holds it.
        if (suministro) {
            c.Espera = std::max(c.Espera - 1, int32_t{0});
        }
    } else {
        // Sentido times Marcha: gas-oil (Sentido -1) moves left 1 while driving in, and with
        // Marcha -1 moves right, back toward 550.
        c.Posicion = Satura16(int64_t{c.Posicion} + int64_t{perfil.Sentido} * c.Marcha);
        if (Ha_Llegado(c, perfil)) {
            // Only the first arrival tick sets the wait. Later ticks at the stop keep the
            // countdown that Plazo_Entrega is running.
            if (c.Llegado == 0) {
                c.Plazo = Plazo_Descarga(espera_camion);
            }
            c.Marcha = 0;
            c.Llegado = Verdadero;
        }
    }
    // Unloading runs before the exit check, so a truck that empties this tick starts leaving with
    // Marcha -1 at once.
    if (c.Descargando != 0) {
        Descarga(p, c, perfil, destino);
    }
    // A truck still waiting to set off stands at Fuera, which counts as out. With Servido false,
    // this only restates a full, inbound truck.
    if (Ha_Salido(c, perfil)) {
        c.Posicion = perfil.Fuera;
        if (c.Servido != 0) {
            c.Servido = Falso;
            c.Camion = Falso;
            c.Boton_Visible = Falso;
            c.Marcha = 0;
            Recibe_Llamada(p, perfil.Mensaje_Fin);
        } else {
            // The tank is not full yet: the next truck comes straight in.
            c.Camion = Verdadero;
            c.Carga = 100;
            c.Marcha = 1;
        }
    }
}

void Plazo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino) {
    // The button is recomputed every tick from this test, so it hides by itself once unloading
    // starts or the truck leaves.
    const bool espera = c.Llegado != 0 && c.Descargando == 0;
    // A hopper must be empty before the truck may be told to tip.
    c.Boton_Visible = Booleano(espera && (!perfil.Tolva || destino.Tanque == 0));
    if (!espera) {
        return;
    }
    // Trace: Plazo 3 counts to 2, then 1, then 0, and the truck leaves on its third waiting tick.
    // Setting Servido makes Mueve_Entrega end the delivery once it is out, rather than send
    // another truck, and nothing is booked in Gasto.
    c.Plazo -= 1;
    if (c.Plazo < 1) {
        // Not unloaded in time: the truck leaves unpaid.
        c.Plazo = 0;
        c.Boton_Visible = Falso;
        c.Carga = 0;
        c.Marcha = -1;
        c.Descargando = Falso;
        c.Llegado = Falso;
        c.Servido = Verdadero;
        p.Aviso_Descarga_Fin = Verdadero;
    }
}

void Ciclo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro) {
    Mueve_Entrega(p, c, perfil, destino, espera_camion, suministro);
    Plazo_Entrega(p, c, perfil, destino);
}

// Has an effect only on an arrived, waiting truck. The next Mueve_Entrega then calls Descarga.
bool Descarga_Entrega(const Camion_Entrega& c) {
    if (c.Boton_Visible == 0) {
        return false;
    }
    c.Descargando = Verdadero;
    c.Boton_Visible = Falso;
    if (c.Vaciando != nullptr) {
        *c.Vaciando = Falso; // it tips once it finds the hopper empty
    }
    return true;
}

// With fewer than six loads the wait is Int(Rnd·espera/2) + espera; e.g. espera 4800 and a draw of
// 0.5 give 1200 + 4800 = 6000 ticks.
int32_t Espera_Recogida(Planta& p, int16_t cuenta_cargas) {
    if (cuenta_cargas >= 6) {
        return p.Espera_Camion;
    }
    return CLng(Int(static_cast<double>(p.Rnd()) * p.Espera_Camion / 2.0) + p.Espera_Camion);
}

// Cuenta_Cargas is zeroed here, so Espera_Recogida must read it before this call. Marcha takes
// Entrada directly, with no Sentido factor.
void Inicia_Recogida(const Camion_Recogida& c, const Perfil_Recogida& perfil, int32_t espera) {
    c.Camion = Verdadero;
    c.Carga = 0;
    c.Posicion = perfil.Fuera;
    c.Marcha = perfil.Entrada;
    c.Espera = espera;
    c.Cuenta_Cargas = 0;
    c.Llegado = Falso;
    // A new collection is neither leaving nor loading yet.
    c.Sale = Falso;
    c.Cargando = Falso;
}

void Cancela_Recogida(const Camion_Recogida& c, const Perfil_Recogida& perfil) {
    c.Cargando = Falso;
    c.Camion = Falso;
    c.Llegado = Falso;
    c.Sale = Falso;
    c.Posicion = perfil.Fuera;
    c.Carga = 0;
    c.Marcha = 0;
    c.Espera = 0;
    c.Plazo = 0;
    c.Boton_Visible = Falso;
}

namespace {

// Entrada -1 (from the right) reaches the stop at or left of Llegada; +1 at or right of it.
bool En_Silo(const Camion_Recogida& c, const Perfil_Recogida& perfil, int16_t llegada) {
    return perfil.Entrada < 0 ? c.Posicion <= llegada : c.Posicion >= llegada;
}

// A truck still waiting at Fuera already counts as out; with Sale false, Ciclo_Recogida then only
// resets its load and Marcha.
bool Fuera(const Camion_Recogida& c, const Perfil_Recogida& perfil) {
    return perfil.Entrada < 0 ? c.Posicion > perfil.Fuera - 1 : c.Posicion < perfil.Fuera + 1;
}

void Cuenta_Menos(int16_t& cuenta) {
    cuenta = static_cast<int16_t>(std::max(cuenta - 1, 0));
}

} // namespace

bool Ciclo_Recogida(Planta& p, const Camion_Recogida& c, const Perfil_Recogida& perfil,
                    const Origen_Recogida& origen, int32_t espera_camion) {
    const bool sin_agua = perfil.Con_Agua && Alarma_Activa(p, alarma::Ninguna_Bomba_Agua_Dulce);
    // Driving out is the entry movement reversed.
    const int16_t salida = static_cast<int16_t>(-perfil.Entrada);
    bool seco = false;
    if (c.Camion != 0) {
        if (c.Espera > 0) {
            c.Espera -= 1;
        } else {
            c.Posicion = Satura16(int64_t{c.Posicion} + c.Marcha);
            if (En_Silo(c, perfil, origen.Llegada)) {
                if (c.Llegado == 0) {
                    c.Plazo = CLng(espera_camion / 2.0);
                }
                c.Marcha = 0;
                c.Llegado = Verdadero;
            }
        }
        if (c.Cargando != 0) {
            if (!sin_agua) {
                // Per loading tick the truck gains 0.4 and the silo loses 0.04, so a full load
                // takes 250 ticks and 10 silo points. The raw-water tank loses 100/(3600·pps),
                // floored at 0.
                c.Carga = CSng(static_cast<double>(c.Carga) + 0.4);
                // A truck that starts loading from an already empty silo lowers the load count,
                // which lengthens the next order's wait.
                if (origen.Silo == 0) {
                    Cuenta_Menos(c.Cuenta_Cargas);
                }
                origen.Silo = CSng(static_cast<double>(origen.Silo) - 0.04);
                const double agua = 100.0 / (3600.0 * p.Pasos_Por_Segundo);
                p.Tanque_Agua_Bruta =
                    std::max(CSng(static_cast<double>(p.Tanque_Agua_Bruta) - agua), 0.0f);
                // Cleared while loading runs, so a later stop for water starts a fresh wait
                // through the else branch.
                c.Plazo = 0;
                if (origen.Silo < 0) {
                    // The silo ran dry: the truck goes with what it holds, and less
                    // than half a load earns nothing.
                    seco = true;
                    origen.Silo = 0;
                    if (c.Carga < 50) {
                        origen.Precio = 0;
                    }
                    c.Carga = 100;
                    c.Sale = Verdadero;
                    p.Aviso_Descarga_Fin = Verdadero;
                }
                // After a dry silo Carga is 100 here too, so that truck is paid Precio (zeroed if
                // it held under half) and counted as a load.
                if (c.Carga >= 100) {
                    origen.Venta += origen.Precio;
                    c.Carga = 100;
                    c.Marcha = salida;
                    c.Cargando = Falso;
                    c.Llegado = Falso;
                    c.Cuenta_Cargas = Satura16(int64_t{c.Cuenta_Cargas} + 1);
                }
            } else if (c.Plazo == 0) {
                // No water to wet the load: the truck waits for it, but not for ever.
                c.Plazo = CLng(espera_camion / 2.0);
            }
        }
        if (Fuera(c, perfil)) {
            c.Posicion = perfil.Fuera;
            if (c.Sale != 0) {
                c.Camion = Falso;
                c.Sale = Falso;
                c.Marcha = 0;
                Recibe_Llamada(p, perfil.Mensaje_Fin);
            } else {
                // The silo still holds some: the next empty truck comes in.
                c.Carga = 0;
                c.Marcha = perfil.Entrada;
            }
        }
    }

    // Shown while the truck stands at the silo not loading, or loading but stalled for water; only
    // then does Plazo count down.
    c.Boton_Visible = Booleano(c.Llegado != 0 && (c.Cargando == 0 || sin_agua));
    if (c.Boton_Visible != 0) {
        c.Plazo -= 1;
        if (c.Plazo < 1) {
            // Left waiting too long: the truck goes as if full, unpaid, for good.
            c.Plazo = 0;
            c.Boton_Visible = Falso;
            c.Carga = 100;
            c.Marcha = salida;
            c.Sale = Verdadero;
            c.Cargando = Falso;
            c.Llegado = Falso;
            p.Aviso_Descarga_Fin = Verdadero;
            // A truck that left waiting lowers the load count, lengthening the next order's wait.
            Cuenta_Menos(c.Cuenta_Cargas);
        }
    }
    return seco;
}

// During a water stop the button shows while Cargando is already set; pressing it then only hides
// it until the next tick.
bool Carga_Recogida(const Camion_Recogida& c) {
    if (c.Boton_Visible == 0) {
        return false;
    }
    c.Cargando = Verdadero;
    c.Boton_Visible = Falso;
    return true;
}

} // namespace brasalia
