#include "plant/condensado/condensado.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/condensado/perfiles_condensado.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <string>

namespace brasalia {

namespace {

constexpr int16_t Mensaje_Sin_Condensado = 271;
constexpr int16_t Mensaje_Sin_Alimentacion = 272;
constexpr int16_t Mensaje_Nivel_Calderin = 273;
constexpr int16_t Mensaje_Nivel_Condensador = 281;

float& Var(Planta& p, int n) {
    return p.Variables[n].Valor;
}

bool Alguna_En_Marcha(const Equipo& a, const Equipo& b) {
    return a.Marcha != 0 || b.Marcha != 0;
}

bool Automatico(const Automatismo& ctr) {
    return ctr.Automatico != 0 && ctr.Averiado == 0;
}

// Last 1200 s of a unit's life: its noise or degradation climbs from 0 to 100.
bool Final_De_Vida(const Planta& p, const Equipo& e) {
    return e.Vida < int32_t{p.Pasos_Por_Segundo} * 1200;
}
float Desgaste(const Planta& p, const Equipo& e) {
    return CSng((1200.0 - static_cast<double>(e.Vida) / p.Pasos_Por_Segundo) / 12.0);
}

std::string Texto_Unidad(std::string_view texto, int i) {
    return std::string(texto) + std::to_string(i + 1);
}

// A hot boiler under pressure that has not tripped yet trips when it loses its pumps.
bool Caldera_Caliente(const Planta& p) {
    return p.Variables[var::Temperatura_Caldera].Valor > 90 &&
           !Alarma_Activa(p, alarma::Disparo_Caldera) &&
           p.Variables[var::Presion_Calderin].Valor > 0;
}

void Inicio_Tick(Planta& p) {
    Var(p, var::Caudal_Agua_Condensado) = 0;
    p.Caudal_Alimentacion = 0;
    Alarma_Si(p, alarma::Ninguna_Bomba_Reposicion,
              !Alguna_En_Marcha(p.Bombas_Reposicion[0], p.Bombas_Reposicion[1]));
    if (Alguna_En_Marcha(p.Bombas_Condensado[0], p.Bombas_Condensado[1])) {
        Quita_Alarma(p, alarma::Sin_Bomba_Condensado);
    } else {
        Cuenta_Alarma(p, alarma::Sin_Bomba_Condensado);
        if (Caldera_Caliente(p)) {
            Recibe_Llamada(p, Mensaje_Sin_Condensado);
            Disparar_Caldera(p, true);
        }
    }
    if (Alguna_En_Marcha(p.Bombas_Alimentacion[0], p.Bombas_Alimentacion[1])) {
        Quita_Alarma(p, alarma::Sin_Bomba_Agua_Alimentacion);
        p.Llenar_Calderin = Falso;
    } else {
        Cuenta_Alarma(p, alarma::Sin_Bomba_Agua_Alimentacion);
        if (Caldera_Caliente(p)) {
            Recibe_Llamada(p, Mensaje_Sin_Alimentacion);
            Disparar_Caldera(p, true);
        }
    }
    Alarma_Si(p, alarma::Ningun_Eyector_Servicio,
              !Alguna_En_Marcha(p.Eyectores[0], p.Eyectores[1]));
    Alarma_Si(p, alarma::Fuera_Servicio_Calentador_Baja,
              p.Calentadores_BP[0].Marcha == 0 || p.Calentadores_BP[1].Marcha == 0);
    Alarma_Si(p, alarma::Fuera_Servicio_Calentador_Alta,
              p.Calentadores_AP[0].Marcha == 0 || p.Calentadores_AP[1].Marcha == 0);
    Alarma_Si(p, alarma::Bajo_Vacio_Condensador, Var(p, var::Vacio_Condensador) > 0);
    p.Degradacion_Eyectores = 100;
}

// The standard cycle; a stopped motor sits at the auxiliary cooling water's temperature.
void Ciclo_Bomba(Planta& p, Equipo& e, const Perfil_Equipo& perfil, int i) {
    const bool parada = e.Marcha == 0;
    Ciclo_Equipo(p, e, perfil, i);
    if (parada) {
        e.Temperatura = Var(p, var::Temperatura_Agua_Refrig_Aux);
    }
}

// A running ejector degrades without steam and near its end of life; a stopped one
// is restored, one at a time, Paso_Limpieza ticks of life per tick.
void Ciclo_Eyector(Planta& p, int i) {
    Equipo& e = p.Eyectores[static_cast<size_t>(i)];
    if (e.Marcha != 0) {
        e.Dato1 = e.Servicio != 0 ? 0.0f : 100.0f;
        if (Final_De_Vida(p, e)) {
            e.Dato1 += Desgaste(p, e);
        }
        e.Dato1 = std::min(e.Dato1, 100.0f);
        e.Vida -= 1;
        if (e.Vida < 0) {
            e.Vida = 0;
            e.Marcha = Falso;
            e.Servicio = Falso;
            e.Dato1 = 100;
            Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Eyector_Parado + i));
            Anota_Parada_Eyector(p, i);
        }
        p.Degradacion_Eyectores = std::min(p.Degradacion_Eyectores, e.Dato1);
        return;
    }
    if (e.Vida == e.Dato2) {
        e.Indicador = Falso;
        return;
    }
    if (p.Eyectores[static_cast<size_t>(i ^ 1)].Indicador != 0) {
        return;
    }
    e.Indicador = Verdadero;
    e.Vida = Satura32(int64_t{e.Vida} + p.Paso_Limpieza);
    if (e.Vida >= e.Dato2) {
        e.Dato2 = Sorteo(p, p.Vida_Base);
        e.Vida = e.Dato2;
        Recibe_Llamada(p, static_cast<int16_t>(Mensaje_Eyector_Listo + i));
        Anota_Parte(p, Texto_Unidad(Texto_Eyector_Listo, i), true, 0);
    }
}

// A heater in service makes noise in its last 1200 s; out of service its repair only
// progresses once it has been drained to exactly 0.
void Ciclo_Calentador(Planta& p, Equipo& c, const Perfil_Equipo& perfil, int i, int drenaje) {
    float& ruido = Var(p, perfil.Variable_Vibracion + i);
    ruido = 0;
    if (c.Marcha != 0) {
        if (Final_De_Vida(p, c)) {
            ruido = Desgaste(p, c);
        }
        c.Vida -= 1;
        if (c.Vida < 0) {
            c.Vida = Nueva_Vida(p);
            c.Reparacion = Nueva_Reparacion(p, perfil.Reparacion_Averia);
            c.Marcha = Falso;
            c.Servicio = Falso;
            Drena_Calentador_Averiado(p, c, drenaje);
            Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Averia + i));
            Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparando, i), false, c.Reparacion);
        }
        return;
    }
    if (c.Cuenta == 0 && Cuenta_Reparacion(c)) {
        Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Reparada + i));
        Anota_Parte(p, Texto_Unidad(perfil.Texto_Reparada, i), true, 0);
    }
}

// Feed-pump speed set-point from the steam drawn, corrected to hold the drum at 45..50.
float Consigna_Velocidad(const Planta& p) {
    const float nivel = p.Variables[var::Nivel_Calderin].Valor;
    const float base = Int(p.Vapor_Por_Paso * Factor_Caudal(p));
    float consigna = base - 3;
    if (nivel < 35) {
        consigna = base + 3;
    } else if (nivel <= 45) {
        consigna = base + 2;
    } else if (nivel <= 50) {
        consigna = base;
    } else if (nivel <= 60) {
        consigna = base - 2;
    }
    if (!(consigna >= 1)) {
        consigna = 1;
    }
    return std::min(consigna, 100.0f);
}

// Two running pumps do not add up: the faster one sets the delivered speed.
void Ciclo_Bomba_Alimentacion(Planta& p, int i, float& velocidad) {
    Equipo& b = p.Bombas_Alimentacion[static_cast<size_t>(i)];
    Ciclo_Bomba(p, b, Perfil_Bomba_Alimentacion, i);
    if (b.Marcha != 0) {
        const float consigna = Consigna_Velocidad(p);
        p.Consigna_Velocidad_BAA() = consigna;
        if (Automatico(p.Ctr_Velocidad_BAA)) {
            b.Valor = consigna;
        }
        velocidad = std::max(velocidad, b.Valor);
    } else {
        b.Valor = 0;
    }
    Var(p, var::Velocidad_Bomba_Agua_Aliment_1 + i) = b.Valor;
}

void Ciclo_Unidades(Planta& p, float& velocidad) {
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Equipo& reposicion = p.Bombas_Reposicion[u];
        Ciclo_Bomba(p, reposicion, Perfil_Bomba_Reposicion, i);
        if (reposicion.Marcha != 0 && p.Tanque_Reposicion < 5) {
            Para_Equipo(reposicion);
        }
        Ciclo_Bomba(p, p.Bombas_Condensado[u], Perfil_Bomba_Condensado, i);
        Ciclo_Eyector(p, i);
        Ciclo_Calentador(p, p.Calentadores_BP[u], Perfil_Calentador_BP, i, Drenaje_BP + i);
        Alarma_Si(p, alarma::Alto_Ruido_Calentadores_B_P,
                  std::max(Var(p, var::Ruido_Calentador_Baja_Presion_1),
                           Var(p, var::Ruido_Calentador_Baja_Presion_2)) > 50);
        Ciclo_Bomba_Alimentacion(p, i, velocidad);
        Ciclo_Calentador(p, p.Calentadores_AP[u], Perfil_Calentador_AP, i, Drenaje_AP + i);
        Alarma_Si(p, alarma::Alto_Ruido_Calentadores_A_P,
                  std::max(Var(p, var::Ruido_Calentador_Alta_Presion_1),
                           Var(p, var::Ruido_Calentador_Alta_Presion_2)) > 50);
    }
    Alarma_Si(p, alarma::Vibraciones_B_A_Alimentacion,
              Var(p, var::Vibraciones_Bomba_Aa_1) > 50 || Var(p, var::Vibraciones_Bomba_Aa_2) > 50);
    Alarma_Si(p, alarma::Vibraciones_B_Condensado,
              Var(p, var::Vibraciones_Bomba_Condensado_1) > 50 ||
                  Var(p, var::Vibraciones_Bomba_Condensado_2) > 50);
}

// The deaerator feeds the drum at the delivered speed, giving no more than it holds
// and filling the drum no higher than 100. Returns the net flow into the deaerator
// the condensate controller makes up for.
float Alimenta_Calderin(Planta& p, float velocidad) {
    float neto = 0;
    if (velocidad > 0) {
        const float k = Factor_Caudal(p);
        float& desgasificador = Var(p, var::Nivel_Desgasificador);
        float& calderin = Var(p, var::Nivel_Calderin);
        float x = velocidad / k;
        if (!(desgasificador - x > 0)) {
            x = desgasificador;
        }
        if (x + calderin >= 100) {
            x = 100 - calderin;
        }
        desgasificador = std::max(desgasificador - x, 0.0f);
        calderin = std::min(calderin + x, 100.0f);
        neto = x - p.Condensado_Desgasificador;
        p.Caudal_Alimentacion = x * k;
    }
    if (p.Caudal_Alimentacion <= 0) {
        for (Equipo& c : p.Calentadores_AP) {
            c.Marcha = Falso;
            c.Servicio = Falso;
        }
    }
    return neto;
}

// The automatic make-up valve opens a step a tick below 40 % of condenser level and
// closes a step above it, remembering where it was; at exactly 40 it settles midway.
void Controla_Reposicion(Planta& p) {
    const double nivel = p.Variables[var::Nivel_Condensador].Valor;
    int16_t& valvula = p.Valvula_Reposicion();
    Memoria_Valvula& memoria = p.Memoria_Reposicion;
    if (nivel < 25) {
        valvula = 100;
    } else if (nivel <= 39.99) {
        valvula = Satura16(int64_t{valvula} + 1);
        memoria.abriendo = valvula;
    } else if (nivel == 40.0) {
        valvula =
            CInt((static_cast<double>(memoria.abriendo) - memoria.cerrando) / 2 + memoria.cerrando);
    } else if (nivel > 40) {
        valvula = Satura16(int64_t{valvula} - 1);
        memoria.cerrando = valvula;
    }
    Acota(valvula, 0, 100);
}

// One make-up flow of 100 % a minute, shared by the open paths.
void Reposicion(Planta& p) {
    if (!Alarma_Activa(p, alarma::Ninguna_Bomba_Reposicion)) {
        const int caminos = 1 + (p.Llenar_Calderin != 0 ? 1 : 0) +
                            (p.Llenar_Desgasificador != 0 ? 1 : 0) +
                            (p.Aporte_Agua_Estator != 0 ? 1 : 0);
        const float r = CSng(100.0 / (p.Pasos_Por_Segundo * 600.0) / caminos);
        if (Automatico(p.Ctr_Reposicion)) {
            Controla_Reposicion(p);
        }
        const float q = static_cast<float>(p.Valvula_Reposicion()) * r / 100;
        float& condensador = Var(p, var::Nivel_Condensador);
        condensador = std::min(condensador + q, 100.0f);
        p.Tanque_Reposicion -= q / 4;
        if (p.Llenar_Desgasificador != 0) {
            float& nivel = Var(p, var::Nivel_Desgasificador);
            nivel += r;
            if (nivel > 100) {
                nivel = 100;
                p.Llenar_Desgasificador = Falso;
            }
            p.Tanque_Reposicion -= r / 4;
        }
        if (p.Llenar_Calderin != 0) {
            float& nivel = Var(p, var::Nivel_Calderin);
            nivel += r;
            if (nivel > 100) {
                nivel = 100;
                p.Llenar_Calderin = Falso;
            }
            p.Tanque_Reposicion -= r / 4;
        }
        if (p.Aporte_Agua_Estator != 0) {
            float& nivel = Var(p, var::Nivel_Tanque_Agua_Estator);
            nivel = std::min(nivel + r, 100.0f);
            p.Tanque_Reposicion -= r / 10;
        }
    }
    p.Tanque_Reposicion = std::max(p.Tanque_Reposicion, 0.0f);
    Alarma_Si(p, alarma::Bajo_Nivel_Tanque_Reposicion, !(p.Tanque_Reposicion >= 35));
    Var(p, var::Nivel_Tanque_Reposicion) = p.Tanque_Reposicion;
}

// Automatic condensate valve: the net feed plus a correction that holds the deaerator
// at 50..55 and the condenser at 40..50; wide open to drain a very full condenser.
float Valvula_Condensado_Automatica(Planta& p, float neto) {
    if (Alarma_Activa(p, alarma::Muy_Alto_Nivel_Condensador) &&
        !Alarma_Activa(p, alarma::Muy_Alto_Nivel_Desgasificador)) {
        return 100;
    }
    const float d = Var(p, var::Nivel_Desgasificador);
    const float b = Int(neto * Factor_Caudal(p));
    float c = b - 18;
    if (d < 40) {
        c = b + 18;
    } else if (d <= 45) {
        c = b + 12;
    } else if (d <= 50) {
        c = b + 8;
    } else if (d <= 55) {
        c = b;
    } else if (d <= 60) {
        c = b - 8;
    } else if (d <= 65) {
        c = b - 12;
    }
    const float condensador = Var(p, var::Nivel_Condensador);
    if (condensador < 40) {
        c -= 5;
    }
    if (condensador > 50) {
        c += 5;
    }
    Acota(c, 1, 100);
    return c;
}

// Automatic return valve by the water held in condenser, deaerator and drum.
void Valvula_Retorno_Automatica(Planta& p, float inventario) {
    int16_t& v = p.Valvula_Retorno();
    const float t = inventario;
    if (Alarma_Activa(p, alarma::Alto_Bajo_Nivel_Desgasificador) ||
        Alarma_Activa(p, alarma::Muy_Bajo_Nivel_Desgasificador)) {
        v = 0;
    } else if (t <= 137) {
        v = 0;
    } else if (t >= 138 && t <= 142) {
        v = 10;
    } else if (t > 142 && t <= 152) {
        v = 40;
    } else if (t > 152 && t <= 167) {
        v = 50;
    } else if (t > 167 && t <= 177) {
        v = 60;
    } else if (t > 177 && t <= 197) {
        v = 80;
    } else if (t > 197 && t <= 217) {
        v = 95;
    } else if (t > 217) {
        v = 100;
    }
    Acota(v, 0, 100);
    if (Alarma_Activa(p, alarma::Muy_Alto_Nivel_Condensador)) {
        v = 100;
    }
}

void Condensado(Planta& p, float neto) {
    if (!Alarma_Activa(p, alarma::Sin_Bomba_Condensado)) {
        const float k = Factor_Caudal(p);
        float c = p.Valvula_Condensado();
        if (Automatico(p.Ctr_Condensado)) {
            c = Valvula_Condensado_Automatica(p, neto);
            p.Valvula_Condensado() = static_cast<int16_t>(c);
        }
        float& condensador = Var(p, var::Nivel_Condensador);
        float y = c / k;
        if (y > condensador) {
            y = condensador;
            condensador = 0;
        } else {
            condensador = std::max(condensador - y, 0.0f);
        }
        if (Automatico(p.Ctr_Retorno)) {
            Valvula_Retorno_Automatica(p, Var(p, var::Nivel_Desgasificador) + condensador +
                                              Var(p, var::Nivel_Calderin));
        }
        const float retorno = std::min(static_cast<float>(p.Valvula_Retorno()) / k / 2, y / 2);
        p.Tanque_Reposicion += retorno / 4;
        Var(p, var::Caudal_Agua_Condensado) = std::max((y - retorno) * k, 0.0f);
        float& desgasificador = Var(p, var::Nivel_Desgasificador);
        desgasificador = std::clamp(desgasificador + y - retorno, 0.0f, 100.0f);
    }
    Alarma_Si(p, alarma::Abierta_Vrt_Rep_Exceso_Condensad, p.Valvula_Retorno() >= 1);
}

// Without condensate flow the LP heaters and the ejectors have nothing to work on.
void Sin_Caudal_Condensado(Planta& p) {
    if (Var(p, var::Caudal_Agua_Condensado) > 0) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        for (Equipo* e :
             {&p.Calentadores_BP[static_cast<size_t>(i)], &p.Eyectores[static_cast<size_t>(i)]}) {
            e->Marcha = Falso;
            e->Servicio = Falso;
        }
    }
}

// Bands of a level: very low below muy_bajo; low up to bajo; normal above it up to
// alto; high up to muy_alto; very high above.
struct Bandas_Nivel {
    int16_t var;
    float muy_bajo, bajo, alto, muy_alto;
    int16_t alarma_muy_bajo, alarma_alto_bajo, alarma_muy_alto;
};

constexpr std::array<Bandas_Nivel, 3> Niveles = {{
    {var::Nivel_Condensador, 20, 35, 50, 60, alarma::Muy_Bajo_Nivel_Condensador,
     alarma::Alto_Bajo_Nivel_Condensador, alarma::Muy_Alto_Nivel_Condensador},
    {var::Nivel_Desgasificador, 20, 40, 70, 80, alarma::Muy_Bajo_Nivel_Desgasificador,
     alarma::Alto_Bajo_Nivel_Desgasificador, alarma::Muy_Alto_Nivel_Desgasificador},
    {var::Nivel_Calderin, 25, 35, 60, 65, alarma::Muy_Bajo_Nivel_Calderin,
     alarma::Alto_Bajo_Nivel_Calderin, alarma::Muy_Alto_Nivel_Calderin},
}};

void Alarmas_Nivel(Planta& p) {
    for (const Bandas_Nivel& b : Niveles) {
        const float nivel = Var(p, b.var);
        int16_t activa = 0;
        if (nivel < b.muy_bajo) {
            activa = b.alarma_muy_bajo;
        } else if (nivel <= b.bajo) {
            activa = b.alarma_alto_bajo;
        } else if (nivel <= b.alto) {
            activa = 0;
        } else if (nivel <= b.muy_alto) {
            activa = b.alarma_alto_bajo;
        } else {
            activa = b.alarma_muy_alto;
        }
        if (activa != 0) {
            Cuenta_Alarma(p, activa);
        }
        for (int16_t n : {b.alarma_muy_bajo, b.alarma_alto_bajo, b.alarma_muy_alto}) {
            if (n != activa) {
                Quita_Alarma(p, n);
            }
        }
    }
}

void Protecciones(Planta& p) {
    const float condensador = Var(p, var::Nivel_Condensador);
    const float desgasificador = Var(p, var::Nivel_Desgasificador);
    const float calderin = Var(p, var::Nivel_Calderin);
    if (condensador > 70) {
        Para_Equipo(p.Bombas_Reposicion[0]);
        Para_Equipo(p.Bombas_Reposicion[1]);
        if (p.Acoplado != 0) {
            Recibe_Llamada(p, Mensaje_Nivel_Condensador);
            Disparar_Turbina(p, true);
        }
    }
    if (condensador < 10 || desgasificador > 90) {
        Para_Equipo(p.Bombas_Condensado[0]);
        Para_Equipo(p.Bombas_Condensado[1]);
    }
    if (desgasificador < 10 || calderin > 70) {
        Para_Equipo(p.Bombas_Alimentacion[0]);
        Para_Equipo(p.Bombas_Alimentacion[1]);
    }
    if (p.Variables[var::Presion_Calderin].Valor > 0 && (calderin > 70 || calderin < 20) &&
        !Alarma_Activa(p, alarma::Disparo_Caldera)) {
        Recibe_Llamada(p, Mensaje_Nivel_Calderin);
        Quita_Alarma(p, alarma::Muy_Alto_Nivel_Calderin);
        Disparar_Caldera(p, true);
    }
}

} // namespace

float Factor_Caudal(const Planta& p) {
    return static_cast<float>(int32_t{p.Pasos_Por_Segundo} * 120);
}

void Drena_Calentador_Averiado(Planta& p, const Equipo& calentador, int drenaje) {
    if (calentador.Cuenta > 0) {
        Automatismo& d = p.Drenajes_Calentadores[static_cast<size_t>(drenaje)];
        d.Automatico = Falso;
        d.Ajuste = 10;
    }
}

void Anota_Parada_Eyector(Planta& p, int i) {
    Anota_Parte(p, Texto_Unidad(Texto_Eyector_Parado, i), false, 0);
}

void Simula_Condensado(Planta& p) {
    Inicio_Tick(p);
    float velocidad = 0;
    Ciclo_Unidades(p, velocidad);
    const float neto = Alimenta_Calderin(p, velocidad);
    Reposicion(p);
    Condensado(p, neto);
    Sin_Caudal_Condensado(p);
    Alarmas_Nivel(p);
    Protecciones(p);
}

} // namespace brasalia
