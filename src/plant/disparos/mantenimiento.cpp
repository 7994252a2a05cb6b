// The boiler cooling that a trip leaves possible, and the shutdown maintenance at its
// end, which renews most of the plant.

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "plant/comun/kit.h"
#include "plant/disparos/disparos.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"

#include <algorithm>
#include <initializer_list>

namespace brasalia {

namespace {

// The message queued through Recibe_Llamada just before the shutdown maintenance clears the
// cooling flag.
constexpr int16_t Mensaje_Caldera_Reparada = 50;

// Returns a reference, so an assignment through it writes straight into the plant's variable
// table.
float& Variable(Planta& p, int n) {
    return p.Variables[static_cast<size_t>(n)].Valor;
}

// (Int(Rnd x Vida_Base) + Vida_Base) x veces.
int32_t Vida_Multiple(Planta& p, int veces) {
    // The product is taken in 64 bits and brought back to int32 by Satura32, so a long life times
    // 6 cannot wrap. With a new life of 500 and veces 6 the result is 3000.
    return Satura32(int64_t{Nueva_Vida(p)} * veces);
}

// Stops every unit of an array of any size.
template <size_t N> void Para_Todos(std::array<Equipo, N>& unidades) {
    for (Equipo& e : unidades) {
        Para_Equipo(e);
    }
}

void Renueva_Filtros(Planta& p) {
    const int32_t vida = p.Vida_Filtro;
    for (Filtro& f : p.Refrigerantes_BAA) {
        // The absorber's coolers get a life between half the filter life and the full life. With
        // vida 1000 and Rnd 0.4: Int(500 × 0.4) + 500 = 700. Restante is then set to the same
        // value, so each filter starts full.
        f.Capacidad = CLng(Int(vida / 2.0 * static_cast<double>(p.Rnd())) + vida / 2.0);
        f.Restante = f.Capacidad;
    }
    // Both units of each of the six filter pairs take their capacity from Nueva_Capacidad instead.
    for (size_t i = 0; i < 2; ++i) {
        for (Filtro* f :
             {&p.Refrigerantes_Aceite[i], &p.Refrigerantes_Aux[i], &p.Refrigerantes_AE[i],
              &p.Filtros_Aceite_Turbina[i], &p.Filtros_Agua_Estator[i], &p.Filtros_Fuel[i]}) {
            f->Capacidad = Nueva_Capacidad(p, vida);
            f->Restante = f->Capacidad;
        }
    }
}

void Renueva_Ventiladores(Planta& p) {
    // Draught control goes to manual with zero draught before the fans are stopped, so nothing
    // restarts them on its own.
    p.Ctr_Tiro.Automatico = Falso;
    p.Tiro_Ventiladores() = 0;
    for (Equipo& e : p.Ventiladores) {
        Para_Equipo(e);
        e.Vida = Vida_Multiple(p, 2);
        e.Reparacion = 0;
    }
    // Int(Rnd × 6), held to at most 5 by the min. With Rnd 0.7 it gives Int(4.2) = 4.
    p.Ventilador_Desgaste =
        static_cast<int16_t>(std::min(Int(static_cast<double>(p.Rnd()) * 6), 5.0));
    for (Equipo& e : p.Calentadores_Aire) {
        Para_Equipo(e);
        e.Vida = Vida_Multiple(p, 2);
        e.Reparacion = 0;
    }
}

// The absorber's running figures go back to a cold plant's; the stocks stay.
void Reinicia_Desulfuradora(Planta& p) {
    p.SO2_Objetivo = 0;
    p.SO2_Salida = 0;
    Variable(p, var::Cantidad_So2_Salida) = 0;
    p.Tolerancia_SO2 = p.Tolerancia_Base;
    p.Desvio_Agua_Absorbedor = 0;
    p.Moliendo_Caliza = Falso;
    p.Trasvase_Molienda = Falso;
    p.Produciendo_Yeso = Falso;
    Para_Todos(p.Intercambiadores);
    Para_Todos(p.Bombas_Recirculacion);
    Para_Todos(p.Bombas_Yeso);
    Para_Todos(p.Bombas_Caliza);
    Para_Todos(p.Molinos_Caliza);
    Para_Todos(p.Soplantes_Oxidacion);
}

void Renueva_Electrofiltros(Planta& p) {
    // Each field's life is base plus a random part up to base. With Vida_Base 1000, base is 1500,
    // and Rnd 0.5 gives 750 + 1500 = 2250.
    const double base = p.Vida_Base * 1.5;
    for (Campo& c : p.Campos) {
        c.Marcha = Falso;
        c.Vida = CLng(Int(base * static_cast<double>(p.Rnd())) + base);
    }
}

// The shutdown maintenance, in its order.
void Mantenimiento_Parada(Planta& p) {
    // The leak timer is renewed at six lives before the leak alarm is cleared.
    p.Tiempo_Fugas = Vida_Multiple(p, 6);
    Quita_Alarma(p, alarma::Fugas_Caldera);
    Anota_Parte(p, "REPARACIONES POR PARADA GRUPO ", true, 0);
    Sortea_Mecheros_Averiados(p);
    for (size_t i = 0; i < 2; ++i) {
        p.Calentadores_BP[i].Cuenta = 0;
        p.Calentadores_AP[i].Cuenta = 0;
    }
    Renueva_Filtros(p);
    for (Equipo& e : p.Eyectores) {
        e.Dato2 = Nueva_Vida(p);
        e.Vida = e.Dato2;
    }
    for (Equipo& e : p.Bombas_Aceite_H2) {
        e.Vida = Nueva_Vida(p);
        e.Reparacion = 0;
    }
    p.Vida_Bomba_Vacio = Nueva_Vida(p);
    p.Reparacion_Bomba_Vacio = 0;
    Renueva_Ventiladores(p);
    Reinicia_Desulfuradora(p);
    Renueva_Electrofiltros(p);
    Para_Todos(p.Cajilones);
    Para_Todos(p.Trituradores);
    Para_Todos(p.Cintas_Escoria);
    // Reinicia_Soplado leaves Ciclos_Soplado untouched, so the blowers' wear is zeroed separately
    // after it.
    Reinicia_Soplado(p);
    // The blowers' wear and the laboratory beds start again as new.
    p.Ciclos_Soplado = 0;
    for (auto* columnas : {&p.Filtros_Monovalve, &p.Columnas_Desmineralizador}) {
        for (Columna& c : *columnas) {
            c.Ciclos = c.Ciclos_Max;
        }
    }
    Para_Todos(p.Bombas_Condensado);
    Para_Todos(p.Bombas_Alimentacion);
    // The cooling flag drops last. The next Enfria_Caldera returns at once, so the maintenance
    // runs only once for each cooling.
    Recibe_Llamada(p, Mensaje_Caldera_Reparada);
    p.Enfriando_Caldera = Falso;
}

} // namespace

// Blowers 1 to 15 on both sides get a new count of Int(Rnd × 300) + 900; with Rnd 0.25 that is
// 975. The spare places are never touched. Threshold 0, option 3 and the visible button together
// leave the blowing manual.
void Reinicia_Soplado(Planta& p) {
    for (int s = 1; s <= Sopladores_Por_Lado; ++s) {
        for (auto* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
            (*lado)[static_cast<size_t>(s)].Cuenta =
                CInt(Int(static_cast<double>(p.Rnd()) * 300) + 900);
        }
    }
    p.Soplando = Falso;
    p.Ciclo_Soplado_Completo = Verdadero;
    p.C_Soplar_Visible = Verdadero;
    p.Option_Soplado_Elegida = 3; // "SOPLADO MANUAL"
    p.Umbral_Soplado = 0;
}

void Enfria_Caldera(Planta& p) {
    // The pressure is read once, before the cooling. Any pressure above 0 cancels a cooling in
    // progress.
    const float presion = Variable(p, var::Presion_Calderin);
    if (presion > 0) {
        p.Enfriando_Caldera = Falso;
    }
    if (p.Enfriando_Caldera == 0) {
        return;
    }
    // Every tick of the cooling holds the drum empty and keeps the trip alarm raised.
    Variable(p, var::Nivel_Calderin) = 0;
    p.Alarmas[alarma::Disparo_Caldera].Activa = Verdadero;
    // Without an induced fan the furnace cools by natural draught only.
    const double ritmo = Alarma_Activa(p, alarma::Parado_Ventilad_Inducido) ? 0.15 : 0.5;
    float& temperatura = Variable(p, var::Temperatura_Caldera);
    // The rate is per second, divided over the ticks. At 0.5 and 10 steps per second the boiler
    // loses 0.05 each tick, and the max stops it at 0.
    temperatura =
        std::max(0.0f, CSng(static_cast<double>(temperatura) - ritmo / p.Pasos_Por_Segundo));
    // The maintenance needs the cooled temperature and the pressure read at the start of this call
    // both at exactly 0.
    if (temperatura == 0 && presion == 0) {
        Mantenimiento_Parada(p);
    }
}

Respuesta_Enfriar Solicita_Enfriar_Caldera(Planta& p) {
    // The message is 43 when a cooling already runs and 47 otherwise.
    if (Variable(p, var::Presion_Calderin) != 0 || p.Permiso_Enfriar == 0) {
        Recibe_Llamada(p, p.Enfriando_Caldera != 0 ? Mensaje_Enfriar_Repetido
                                                   : Mensaje_Enfriar_Con_Presion);
        return Respuesta_Enfriar::Rehusada;
    }
    if (p.Enfriando_Caldera != 0) {
        return Respuesta_Enfriar::Sin_Efecto;
    }
    p.Enfriando_Caldera = Verdadero;
    // The permission is used up, so another cooling needs a new permission.
    p.Permiso_Enfriar = Falso;
    Disparar_Caldera(p, false);
    return Respuesta_Enfriar::Aceptada;
}

} // namespace brasalia
