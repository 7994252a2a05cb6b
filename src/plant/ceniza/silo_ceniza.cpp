// The ash silo and its two ways out: the cement works' transfer (a compressor fills a
// vessel from the silo, the operator permits its discharge into the works' silo, and
// again until the works have their 100) and the ash truck.

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/ceniza/ceniza.h"
#include "plant/ceniza/pasos_ceniza.h"
#include "plant/comun/entregas.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

Camion_Recogida Recogida_Ceniza(Planta& p) {
    return {p.Cargando_Camion_Ceniza,   p.Camion_Ceniza,
            p.Camion_Ceniza_Llegado,    p.Camion_Ceniza_Sale,
            p.Posicion_Camion_Ceniza,   p.Carga_Camion_Ceniza,
            p.Marcha_Camion_Ceniza,     p.Espera_Camion_Ceniza,
            p.Espera_Carga_Ceniza,      p.Cuenta_Cargas_Ceniza,
            p.C_Descarga_Ceniza_Visible};
}

void Para_Compresores(Planta& p) {
    for (size_t u = Primer_Compresor_Ceniza; u < Numero_Extractores_Ceniza; ++u) {
        Para_Equipo(p.Extractores_Ceniza[u]);
    }
}

namespace {

constexpr float Paso_Cuba = 0.4f;        // vessel points per tick, filling or emptying
constexpr float Razon_Silo_Cuba = 10.0f; // one silo point fills ten vessel points

bool Compresor_En_Marcha(const Planta& p) {
    return p.Extractores_Ceniza[3].Marcha != 0 || p.Extractores_Ceniza[4].Marcha != 0;
}

// Share of the works' order one tick of discharge delivers.
double Entrega_Por_Tick(const Planta& p) {
    return 40.0 / (90.0 * p.Pasos_Por_Segundo);
}

void Llena_Cuba(Planta& p) {
    if (p.Nivel_Silo_Cenizas <= 0.04f) {
        Para_Compresores(p);
        p.Llenando_Tolva_Silo = Falso;
        p.Silo_Cenizas_Vacio = Verdadero;
        p.Flecha_Llenando_Visible = Falso;
        p.Flecha_Vaciando_Visible = Falso;
        return;
    }
    // The silo gives only what the vessel takes: a full vessel takes nothing.
    const float recibe = std::clamp(100.0f - p.Tolva_Silo, 0.0f, Paso_Cuba);
    p.Nivel_Silo_Cenizas -= recibe / Razon_Silo_Cuba;
    p.Tolva_Silo += recibe;
    if (p.Tolva_Silo >= 100) {
        p.Tolva_Silo = 100;
        p.Llenando_Tolva_Silo = Falso;
    }
    p.Silo_Cenizas_Vacio = Falso;
    p.Flecha_Llenando_Visible = Verdadero;
    p.Flecha_Vaciando_Visible = Falso;
}

void Descarga_Cuba(Planta& p) {
    p.Tolva_Silo -= Paso_Cuba;
    p.Entregado_Silo = CSng(static_cast<double>(p.Entregado_Silo) + Entrega_Por_Tick(p));
    p.Flecha_Llenando_Visible = Falso;
    p.Flecha_Vaciando_Visible = Verdadero;
    if (p.Tolva_Silo > 0) {
        return;
    }
    p.Bombeando_Silo = Falso;
    p.Tolva_Silo = 0;
    p.Venta_Ceniza_Silo += p.Precio_Pedido_Ceniza;
    if (p.Silo_Cenizas_Vacio != 0) {
        p.Transporte_Silo = Falso;
        Para_Compresores(p);
    } else {
        p.Llenando_Tolva_Silo = Verdadero;
    }
}

void Simula_Transporte(Planta& p) {
    Alarma_Si(p, alarma::Bombear_A_Cementos, p.Silo_Pide_Ceniza != 0 && p.Camion_Ceniza == 0);
    if (p.Transporte_Silo != 0) {
        if (p.Llenando_Tolva_Silo != 0) {
            Llena_Cuba(p);
        } else if (p.Bombeando_Silo != 0) {
            Descarga_Cuba(p);
        } else {
            // Waiting for the operator's permission; a vessel with room fills again.
            p.Flecha_Llenando_Visible = Falso;
            p.Flecha_Vaciando_Visible = Falso;
            if (p.Tolva_Silo < 100) {
                p.Llenando_Tolva_Silo = Verdadero;
            }
        }
    } else {
        p.Llenando_Tolva_Silo = Falso;
        p.Flecha_Llenando_Visible = Falso;
        p.Flecha_Vaciando_Visible = Falso;
    }

    if (p.Entregado_Silo > 100) {
        p.Silo_Completo = Verdadero;
    }
    if (p.Silo_Completo != 0) {
        p.Transporte_Silo = Falso;
        if (Compresor_En_Marcha(p) && p.Tolva_Silo > 0) {
            p.Tolva_Silo = std::max(p.Tolva_Silo - Paso_Cuba, 0.0f);
            p.Entregado_Silo = CSng(static_cast<double>(p.Entregado_Silo) + Entrega_Por_Tick(p));
            p.Flecha_Vaciando_Visible = Verdadero;
        }
        if (p.Tolva_Silo <= 0) {
            // The works have all they asked for.
            p.Bombeando_Silo = Falso;
            p.Tolva_Silo = 0;
            p.Entregado_Silo = 0;
            p.Silo_Completo = Falso;
            p.Silo_Pide_Ceniza = Falso;
            p.Silo_Aceptado = Falso;
            p.Flecha_Vaciando_Visible = Falso;
            Para_Compresores(p);
            Recibe_Llamada(p, Mensaje_Cementos_Servidos);
        }
    }
    Alarma_Si(p, alarma::Tolva_Cementos_Llenada, p.Tolva_Silo == 100);
}

} // namespace

void Simula_Silo_Ceniza(Planta& p) {
    Simula_Transporte(p);
    const bool seco = Ciclo_Recogida(p, Recogida_Ceniza(p), Perfil_Recogida_Ceniza,
                                     {p.Nivel_Silo_Cenizas, p.Venta_Ceniza_Camion,
                                      p.Precio_Pedido_Ceniza, Llegada_Camion_Ceniza},
                                     p.Espera_Camion);
    if (seco && Int(p.Rnd() * 10.0f) < 4) {
        // A truck that empties the silo sometimes brings the cement works' request.
        p.Silo_Pide_Ceniza = Verdadero;
    }
    Alarma_Si(p, alarma::Alto_Nivel_Silo_Cenizas, p.Nivel_Silo_Cenizas > 60);
    p.Variables[var::Nivel_Silo_Cenizas].Valor = p.Nivel_Silo_Cenizas;
}

} // namespace brasalia
