/*
 * Runs the coal yard's truck convoys and trains as state machines, advanced once a tick by
 * Ciclo_Convoy and Ciclo_Tren. Each uses an Espera_Granel: Pedido counts down to arrival and
 * Descarga counts the operator's time. The unload buttons, Descarga_Convoy and Descarga_Tren, move
 * an arrived convoy or train into tipping. Each cycle returns a Flujo_Granel telling the caller
 * whether coal falls on the conveyor this tick (Fluye), stops (Parado) or is unchanged
 * (Sin_Cambio); tipping happens only while the caller passes entrada true. Each cycle ends by
 * adding Velocidad to Posicion, so states steer the picture by setting speed.
 */
#include "plant/comun/entregas_granel.h"

#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/entregas.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

// The order's countdown, held while supplies are barred. True when the coal arrives.
bool Llega_Pedido(const Espera_Granel& e, bool suministro) {
    // Trace: Pedido 2 leaves 1, then 0, then -1, so the coal arrives on the third unbarred tick.
    if (suministro) {
        e.Pedido -= 1;
    }
    if (e.Pedido < 0) {
        e.Pedido = 0;
        return true;
    }
    return false;
}

// The operator's time runs out one tick at a time. True when it has run out.
bool Agota_Plazo(const Espera_Granel& e) {
    // Trace: Descarga 1 runs out on the second call, at 1 → 0 → -1.
    e.Descarga -= 1;
    return e.Descarga < 0;
}

void Arranca_Espera(const Espera_Granel& e, int32_t espera_camion) {
    e.Esperando = Verdadero;
    // The operator gets half the plant's truck wait, as a delivery truck does.
    e.Descarga = Plazo_Descarga(espera_camion);
}

// The truck at the hopper tips while its conveyor runs.
Flujo_Granel Vuelca(const Convoy_Camiones& c, const Perfil_Convoy& perfil, bool entrada) {
    // In the tick the truck empties it reports Parado, so the conveyor stops at once.
    if (!entrada) {
        return Flujo_Granel::Parado;
    }
    c.Carga = CSng(static_cast<double>(c.Carga) - perfil.Vaciado);
    if (c.Carga > 0) {
        return Flujo_Granel::Fluye;
    }
    c.Carga = 0;
    return Flujo_Granel::Parado;
}

// The operator let the convoy wait too long: it leaves as it is.
void Convoy_Se_Va(Planta& p, const Convoy_Camiones& c, const Espera_Granel& e) {
    // The convoy leaves still loaded. Convoy_Saliendo keeps tipping it whenever entrada is true,
    // and frees it only once it is empty and past Fuera.
    c.Boton_Visible = Falso;
    c.Estado = Convoy_Saliendo;
    e.Esperando = Falso;
    p.Aviso_Descarga_Fin = Verdadero;
}

void Tren_Se_Va(Planta& p, const Tren_Vagones& t, const Espera_Granel& e) {
    t.Boton_Visible = Falso;
    // Velocidad 1 drives the train back out. Unlike a convoy, its wagons' remaining loads are not
    // tipped.
    t.Velocidad = 1;
    t.Estado = Tren_Saliendo;
    e.Esperando = Falso;
    p.Aviso_Tren_Descargado = Verdadero;
}

// Arriving, the train brakes by where it is.
int16_t Velocidad_Frenando(int16_t posicion) {
    // Trace: at 200 the train moves -4 a tick, at -200 it moves -2, and below -360 it creeps at
    // -1.
    if (posicion > 360) {
        return -5;
    }
    if (posicion > 120) {
        return -4;
    }
    if (posicion > -120) {
        return -3;
    }
    if (posicion >= -360) {
        return -2;
    }
    return -1;
}

} // namespace

Flujo_Granel Ciclo_Convoy(Planta& p, const Convoy_Camiones& c, const Espera_Granel& e,
                          const Perfil_Convoy& perfil, bool entrada, bool suministro,
                          int32_t espera_camion) {
    Flujo_Granel flujo = Flujo_Granel::Sin_Cambio;
    if (c.En_Curso != 0) {
        switch (c.Estado) {
        case Convoy_Pedido:
            c.Dibujo = 0;
            if (Llega_Pedido(e, suministro)) {
                p.Aviso_Descarga_Fin = Verdadero;
                c.Posicion = perfil.Fuera;
                // Velocidad -1 brings the convoy in from the right, toward Tolva.
                c.Velocidad = -1;
                c.Estado = Convoy_Llegando;
                c.Descargados = 0;
            }
            break;
        case Convoy_Llegando:
            c.Dibujo = 0;
            // Moving left, the convoy stops once it passes Tolva and is then placed exactly on it.
            if (c.Posicion < perfil.Tolva) {
                c.Posicion = perfil.Tolva;
                c.Velocidad = 0;
                c.Estado = Convoy_Esperando;
                c.Boton_Visible = Verdadero;
                Arranca_Espera(e, espera_camion);
            }
            break;
        case Convoy_Esperando:
            c.Boton_Visible = Verdadero;
            c.Dibujo = 0;
            if (Agota_Plazo(e)) {
                Convoy_Se_Va(p, c, e);
            }
            break;
        // Entered from the button, or from Retirando. When the conveyor is stopped at the hopper,
        // the same Descarga count keeps running down. Stalls therefore add up toward the convoy
        // leaving.
        case Convoy_Volcando:
            c.Dibujo = 0;
            if (entrada) {
                e.Esperando = Falso;
                flujo = Vuelca(c, perfil, entrada);
            } else {
                flujo = Flujo_Granel::Parado;
                if (c.Posicion == perfil.Tolva) {
                    e.Esperando = Verdadero;
                    if (Agota_Plazo(e)) {
                        Convoy_Se_Va(p, c, e);
                        // The break skips the hopper clamp below: the convoy is already leaving.
                        break;
                    }
                }
            }
            // Returning from Retirando at Velocidad -1, the convoy stops on the hopper; an empty
            // truck there hands over to the next one.
            if (c.Posicion <= perfil.Tolva) {
                c.Posicion = perfil.Tolva;
                c.Velocidad = 0;
                if (c.Carga == 0) {
                    c.Estado = Convoy_Siguiente;
                }
            }
            break;
        case Convoy_Siguiente:
            c.Dibujo = 1;
            e.Esperando = Falso;
            // Dibujo 1 and the Llenado refill per tick show the next truck moving up full.
            c.Carga = CSng(static_cast<double>(c.Carga) + perfil.Llenado);
            if (c.Carga >= 100) {
                c.Carga = 100;
                c.Velocidad = 0;
                c.Descargados = Satura16(int32_t{c.Descargados} + 1);
                // Descargados counts refills: with Numero 2, the third refill (Descargados 3)
                // sends the convoy out instead of back.
                if (c.Descargados > c.Numero) {
                    c.Estado = Convoy_Saliendo;
                    p.Aviso_Descarga_Fin = Verdadero;
                } else {
                    c.Estado = Convoy_Retirando;
                }
            }
            break;
        case Convoy_Saliendo:
            c.Dibujo = 0;
            e.Esperando = Falso;
            flujo = Vuelca(c, perfil, entrada);
            c.Velocidad = 1;
            if (c.Posicion > perfil.Fuera) {
                c.Posicion = perfil.Fuera;
                if (c.Carga == 0) {
                    c.Velocidad = 0;
                    c.Estado = Convoy_Libre;
                    c.En_Curso = Falso;
                    Recibe_Llamada(p, perfil.Mensaje_Fin);
                }
            }
            break;
        case Convoy_Retirando:
            c.Dibujo = 0;
            // It backs off rightwards to Retirada, still tipping while entrada is true, then turns
            // back to Volcando heading left.
            c.Velocidad = 1;
            flujo = Vuelca(c, perfil, entrada);
            if (c.Posicion > perfil.Retirada) {
                c.Posicion = perfil.Retirada;
                c.Velocidad = -1;
                c.Estado = Convoy_Volcando;
            }
            break;
        default:
            break;
        }
    }
    // The only place a convoy moves. It runs even with no convoy in course, where freeing and
    // Cancela_Convoy have left Velocidad at 0.
    c.Posicion = Satura16(int32_t{c.Posicion} + c.Velocidad);
    if (c.En_Curso == 0) {
        c.Boton_Visible = Falso;
    }
    return flujo;
}

Flujo_Granel Ciclo_Tren(Planta& p, const Tren_Vagones& t, const Espera_Granel& e,
                        const Perfil_Tren& perfil, bool entrada, bool suministro,
                        int32_t espera_camion) {
    Flujo_Granel flujo = Flujo_Granel::Sin_Cambio;
    // An empty wagon list keeps the train idle whatever its state.
    const int ultimo = static_cast<int>(t.Vagones.size()) - 1;
    if (t.En_Curso != 0 && ultimo >= 0) {
        switch (t.Estado) {
        case Tren_Pedido:
            if (Llega_Pedido(e, suministro)) {
                p.Aviso_Tren_Llega = Verdadero;
                t.Posicion = perfil.Fuera;
                // The train comes in from the right at -5 a tick, full: every wagon is set to 100
                // just below.
                t.Velocidad = -5;
                t.Estado = Tren_Llegando;
                t.Vagon_Actual = 0;
                std::fill(t.Vagones.begin(), t.Vagones.end(), 100.0f);
            }
            break;
        case Tren_Llegando:
            // The stop test comes before braking, so the tick that passes Parada places the train
            // on it.
            if (t.Posicion < perfil.Parada) {
                t.Posicion = perfil.Parada;
                t.Velocidad = 0;
                t.Estado = Tren_Esperando;
                t.Boton_Visible = Verdadero;
                Arranca_Espera(e, espera_camion);
            } else {
                t.Velocidad = Velocidad_Frenando(t.Posicion);
            }
            break;
        case Tren_Esperando:
            t.Boton_Visible = Verdadero;
            if (Agota_Plazo(e)) {
                Tren_Se_Va(p, t, e);
            }
            break;
        case Tren_Avanzando: {
            e.Esperando = Falso;
            flujo = Flujo_Granel::Parado;
            // Moving right at Velocidad 1, the train stops once its position passes the stop that
            // Parada_Vagon gives for the current wagon.
            const int32_t parada = Parada_Vagon(perfil, std::clamp<int>(t.Vagon_Actual, 0, ultimo));
            if (parada < t.Posicion) {
                t.Velocidad = 0;
                t.Posicion = Satura16(parada);
                t.Estado = Tren_Descargando;
            }
            break;
        }
        case Tren_Descargando: {
            // A stopped conveyor runs down the same operator count as an arrived train, so the
            // train can leave half unloaded.
            if (!entrada) {
                flujo = Flujo_Granel::Parado;
                e.Esperando = Verdadero;
                if (Agota_Plazo(e)) {
                    Tren_Se_Va(p, t, e);
                }
                break;
            }
            e.Esperando = Falso;
            flujo = Flujo_Granel::Fluye;
            t.Vagon_Actual = static_cast<int16_t>(std::clamp<int>(t.Vagon_Actual, 0, ultimo));
            float& vagon = t.Vagones[static_cast<size_t>(t.Vagon_Actual)];
            vagon = CSng(static_cast<double>(vagon) - perfil.Vaciado);
            // Trace: with three wagons, emptying wagon 2 (ultimo) ends the unloading. Vagon_Actual
            // stays 2 and the tick reports Parado.
            if (vagon <= 0) {
                vagon = 0;
                t.Velocidad = 1;
                t.Vagon_Actual = static_cast<int16_t>(t.Vagon_Actual + 1);
                if (t.Vagon_Actual > ultimo) {
                    t.Vagon_Actual = static_cast<int16_t>(ultimo);
                    t.Estado = Tren_Saliendo;
                    flujo = Flujo_Granel::Parado;
                    p.Aviso_Tren_Descargado = Verdadero;
                } else {
                    t.Estado = Tren_Avanzando;
                }
            }
            break;
        }
        case Tren_Saliendo:
            // The train leaves rightwards at the Velocidad 1 set when its last wagon emptied or
            // when it timed out.
            if (t.Posicion > perfil.Fuera) {
                t.Posicion = perfil.Fuera;
                t.Velocidad = 0;
                t.Estado = Tren_Libre;
                t.En_Curso = Falso;
                Recibe_Llamada(p, perfil.Mensaje_Fin);
            }
            break;
        default:
            break;
        }
    }
    t.Posicion = Satura16(int32_t{t.Posicion} + t.Velocidad);
    if (t.En_Curso == 0) {
        t.Boton_Visible = Falso;
    }
    return flujo;
}

void Cancela_Convoy(const Convoy_Camiones& c, const Perfil_Convoy& perfil) {
    c.En_Curso = Falso;
    c.Estado = Convoy_Libre;
    c.Posicion = perfil.Fuera;
    c.Velocidad = 0;
    c.Carga = 0;
    c.Dibujo = 0;
    // With Numero 0, the first refill would already send a convoy out.
    c.Numero = 0;
    c.Descargados = 0;
    c.Boton_Visible = Falso;
}

void Cancela_Tren(const Tren_Vagones& t, const Perfil_Tren& perfil) {
    t.En_Curso = Falso;
    t.Estado = Tren_Libre;
    t.Posicion = perfil.Fuera;
    t.Velocidad = 0;
    // Wagons are left at 0 here and refilled to 100 on arrival.
    std::fill(t.Vagones.begin(), t.Vagones.end(), 0.0f);
    t.Vagon_Actual = 0;
    t.Boton_Visible = Falso;
}

// Works only while Ciclo_Convoy shows the button, between arrival and timeout; Volcando then
// starts at the hopper, with Velocidad already 0.
bool Descarga_Convoy(const Convoy_Camiones& c) {
    if (c.Boton_Visible == 0) {
        return false;
    }
    c.Boton_Visible = Falso;
    c.Estado = Convoy_Volcando;
    return true;
}

bool Descarga_Tren(const Tren_Vagones& t) {
    if (t.Boton_Visible == 0) {
        return false;
    }
    t.Boton_Visible = Falso;
    // Velocidad 1 moves the train right toward the stop of wagon 0, set at arrival.
    t.Velocidad = 1;
    t.Estado = Tren_Avanzando;
    return true;
}

} // namespace brasalia
