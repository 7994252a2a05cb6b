/*
 * Wires the ash area into the plant. Its single tick step runs extraction, then the fields, then
 * the silo, all on the shared Planta state. Inicio prepares that state in named phases. Sanea
 * clamps stored values back into the ranges the steps index with. The two request handlers set the
 * truck and transfer flags and fix the ash price when they act, and Registro_De bundles these
 * callbacks under the name "ceniza".
 */
#include "plant/ceniza/ceniza.h"

#include "base/area.h"
#include "base/numerico.h"
#include "plant/ceniza/pasos_ceniza.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "store/planta.h"

namespace brasalia {

void Simula_Ceniza(Planta& p) {
    Simula_Extraccion(p);
    Simula_Campos(p);
    Simula_Silo_Ceniza(p);
}

// The works' request is checked first, so it wins even over a truck already under way. Otherwise
// the pickup's wait comes from Cuenta_Cargas_Ceniza, and the price is fixed when the order is
// placed.
int16_t Pide_Camion_Ceniza(Planta& p) {
    if (p.Silo_Pide_Ceniza != 0) {
        return 49; // the cement works want this ash pumped to them
    }
    if (p.Camion_Ceniza != 0) {
        return 43;
    }
    Inicia_Recogida(Recogida_Ceniza(p), Perfil_Recogida_Ceniza,
                    Espera_Recogida(p, p.Cuenta_Cargas_Ceniza));
    p.Precio_Pedido_Ceniza = p.Precio_Ceniza;
    return 44;
}

// The line opens with the vessel filling and pumping off, so the filling stage comes first.
int16_t Pide_Bombeo_Ceniza(Planta& p) {
    if (p.Silo_Pide_Ceniza == 0) {
        return 46;
    }
    p.Silo_Aceptado = Verdadero;
    p.Transporte_Silo = Verdadero;
    p.Llenando_Tolva_Silo = Verdadero;
    p.Precio_Pedido_Ceniza = p.Precio_Ceniza;
    p.Bombeando_Silo = Falso;
    return 45;
}

namespace {

// Llenado uses the same draw Extrae makes for an emptied hopper, and Atasco is drawn from
// Atasco_Base, which the Bases_Tiempo phase sets.
void Tolvas_Nuevas(Planta& p) {
    for (Tolva& t : p.Tolvas_Ceniza) {
        t.Abierta = Falso;
        t.Nivel = 0;
        t.Llenado = static_cast<int16_t>(Int(p.Rnd() * 301.0f) + 900.0f);
        t.Atasco = Sorteo(p, p.Atasco_Base);
        t.Desatasco = 0;
    }
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Transitorios:
        p.Polvo_Residual = 0;
        p.Potencia_Emisiones = 0;
        p.Extractor_A = 0;
        p.Extractor_B = 0;
        p.Vacio_Espera_A = 0;
        p.Vacio_Espera_B = 0;
        p.Tolvas_Vacias_A = 0;
        p.Tolvas_Vacias_B = 0;
        break;
    case Fase_Inicio::Constantes:
        // Five seconds of ticks, saturated to 16 bits.
        p.Vacio_Espera_Base = Satura16(int64_t{p.Pasos_Por_Segundo} * 5);
        break;
    case Fase_Inicio::Segun_Modo:
        // Ready to couple, the flue gas is cleaned from the start.
        for (Campo& c : p.Campos) {
            // Fields start on only when Modo_Inicio is 1; otherwise they start off.
            c.Marcha = Booleano(p.Modo_Inicio == 1);
        }
        Arranque_Segun_Modo(p.Extractores_Ceniza, false);
        break;
    case Fase_Inicio::Bases_Tiempo:
        p.Atasco_Base = int32_t{p.Pasos_Por_Segundo} * 600;
        p.Desatasco_Base = int32_t{p.Pasos_Por_Segundo} * 60;
        break;
    case Fase_Inicio::Comun:
        for (Equipo& e : p.Extractores_Ceniza) {
            Equipo_Nuevo(p, e);
            e.Vibracion = 0;
            e.Dato1 = 0;
            e.Valor = 0;
        }
        for (Campo& c : p.Campos) {
            c.Vida = Vida_Campo(p);
            c.Reparacion = 0;
            c.Aguja = 0;
            c.Captura = 0;
        }
        Cancela_Recogida(Recogida_Ceniza(p), Perfil_Recogida_Ceniza);
        // The first truck order's wait is based on this count of 15.
        p.Cuenta_Cargas_Ceniza = 15;
        Tolvas_Nuevas(p);
        p.Reserva_En_A = Verdadero;
        p.Bucle_A_Activo = Falso;
        p.Bucle_B_Activo = Falso;
        p.Tolva_Actual_A = Primera_Tolva_A;
        p.Tolva_Actual_B = Primera_Tolva_B;
        p.En_Bucle_A = Falso;
        p.En_Bucle_B = Falso;
        p.B_Un_Ciclo = Verdadero;
        p.Nivel_Silo_Cenizas = 0;
        p.Transporte_Silo = Falso;
        p.Llenando_Tolva_Silo = Falso;
        p.Bombeando_Silo = Falso;
        p.Tolva_Silo = 0;
        p.Silo_Cenizas_Vacio = Falso;
        p.Silo_Pide_Ceniza = Falso;
        p.Silo_Aceptado = Falso;
        p.Entregado_Silo = 0;
        p.Silo_Completo = Falso;
        p.Flecha_Llenando_Visible = Falso;
        p.Flecha_Vaciando_Visible = Falso;
        break;
    default:
        break;
    }
}

// The bounds match the indexing: hopper numbers stay within each loop, unit numbers within
// Unidad_Reserva and 2, and the empty-hopper counts within the caps of 6 and 20 that Simula_Unidad
// passes. Vacio_Espera_Base is clamped before the A and B waits, which use it as their upper
// bound.
void Sanea(Planta& p) {
    Acota(p.Tolva_Actual_A, Primera_Tolva_A, Ultima_Tolva_A);
    Acota(p.Tolva_Actual_B, Primera_Tolva_B, Ultima_Tolva_B);
    Acota(p.Extractor_A, 0, Unidad_Reserva);
    Acota(p.Extractor_B, 0, 2); // 0 until a loop first runs
    Acota(p.Tolvas_Vacias_A, 0, 6);
    Acota(p.Tolvas_Vacias_B, 0, 20);
    Acota(p.Vacio_Espera_Base, 0, 32767);
    Acota(p.Vacio_Espera_A, -1, p.Vacio_Espera_Base);
    Acota(p.Vacio_Espera_B, -1, p.Vacio_Espera_Base);
    Acota(p.Atasco_Base, 1, 1000000000);
    Acota(p.Desatasco_Base, 1, 1000000000);
    for (Tolva& t : p.Tolvas_Ceniza) {
        Acota(t.Llenado, 900, 1200);
        Acota(t.Nivel, 0, 100);
        Acota(t.Desatasco, 0, 2000000000);
    }
    for (Campo& c : p.Campos) {
        Acota(c.Vida, 0, 2000000000);
        Acota(c.Reparacion, 0, 2000000000);
    }
    Acota(p.Nivel_Silo_Cenizas, 0, 100);
    Acota(p.Tolva_Silo, 0, 100);
    Acota(p.Posicion_Camion_Ceniza, -1000, Fuera_Camion_Ceniza);
    Acota(p.Marcha_Camion_Ceniza, -1, 1);
    Acota(p.Carga_Camion_Ceniza, 0, 100);
    Acota(p.Cuenta_Cargas_Ceniza, 0, 32767);
}

} // namespace

// Built once as function-local statics and returned by reference on every call.
template <> const Registro_Area& Registro_De<Estado_Ceniza>() {
    static constexpr Paso Pasos_Tick[] = {
        {"ceniza", Simula_Ceniza},
    };
    static const Registro_Area registro{
        .Nombre = "ceniza",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos_Ceniza(),
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
