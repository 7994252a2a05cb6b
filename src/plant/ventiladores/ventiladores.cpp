#include "plant/ventiladores/ventiladores.h"

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/equipo.h"
#include "plant/comun/kit.h"
#include "plant/comun/regulador.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace brasalia {

namespace {

constexpr int Forzado = 0; // first fan of each pair
constexpr int Inducido = 2;
constexpr int Primario = 4;

// Alarm raised while a pair is not complete, by kind (forced, induced, primary).
constexpr std::array<int16_t, 3> Alarma_Pareja = {alarma::Parado_Ventilad_Forzado,
                                                  alarma::Parado_Ventilad_Inducido,
                                                  alarma::Parado_Ventilad_Primario};
constexpr std::array<int16_t, 2> Mensaje_Disparo_Pareja = {Mensaje_Disparo_Tiro_Forzado,
                                                           Mensaje_Disparo_Tiro_Inducido};

// "FORZADO 1" ... "PRIMARIO 2": the fan's kind and its number within the pair.
std::string Nombre_Ventilador(int i) {
    static constexpr const char* Clases[] = {"FORZADO ", "INDUCIDO ", "PRIMARIO "};
    return std::string(Clases[std::clamp(i / 2, 0, 2)]) + std::to_string(i % 2 + 1);
}

constexpr Perfil_Equipo Perfil_Ventilador(Clase_Coste coste) {
    return {
        .Texto_Reparando = "REPARANDO VENTILADOR ",
        .Texto_Reparada = "REPARADO VENTILADOR ",
        .Mensaje_Averia = 176,
        .Mensaje_Reparada = 168,
        .Coste = coste,
        .Variable_Vibracion = var::Vibraciones_Ventilador_Forzado_1,
        .Temperatura_Motor = true,
        .Reparacion_Averia = Base_Tiempo::Reparacion,
        .Reparacion_Orden = Base_Tiempo::Corta_0,
        .Sobrecarga_Agota_Vida = true,
        .Nombre_Unidad = Nombre_Ventilador,
        .Titulo_Parar = "PARAR VENTILADOR",
        .Pregunta_Parar = "¿REALMENTE QUIERES PARAR EL VENTILADOR?",
        .Titulo_Reparar = "REPARACIONES EN VENTILADOR",
        .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL VENTILADOR?",
    };
}

// Forced and induced fans; the button's profile too (the cost plays no part there).
constexpr Perfil_Equipo Perfil_Ventilador_Tiro = Perfil_Ventilador(Clase_Coste::Aux_300);
constexpr Perfil_Equipo Perfil_Ventilador_Primario = Perfil_Ventilador(Clase_Coste::Aux_200);

constexpr Perfil_Equipo Perfil_Calentador_Aire{
    .Texto_Reparando = "REPARANDO CAL. AIRE SECUNDARIO ",
    .Texto_Reparada = "REPARADO CAL. AIRE SECUNDARIO ",
    .Mensaje_Averia = 182,
    .Mensaje_Reparada = 174,
    .Coste = Clase_Coste::Aux_15,
    .Variable_Vibracion = var::Vibraciones_Cal_Aire_Secundario_1,
    .Reparacion_Averia = Base_Tiempo::Tercio_Vida,
    .Reparacion_Orden = Base_Tiempo::Corta_0,
    .Factor_Vida_Averia = 2,
    .Titulo_Parar = "PARAR CALENTADOR",
    .Pregunta_Parar = "¿REALMENTE QUIERES PARAR EL CALENTADOR DE AIRE SECUNDARIO?",
    .Titulo_Reparar = "REPARACIONES EN CALENTADOR",
    .Pregunta_Reparar = "¿REALMENTE QUIERES REPARAR EL CALENTADOR DE AIRE SECUNDARIO?",
};

float& Variable(Planta& p, int n) {
    return p.Variables[static_cast<size_t>(n)].Valor;
}

bool Marcha(const Planta& p, int i) {
    return p.Ventiladores[static_cast<size_t>(i)].Marcha != 0;
}

bool Pareja_Parada(const Planta& p, int primero) {
    return !Marcha(p, primero) && !Marcha(p, primero + 1);
}

// Step 1: the draught follows the drum pressure in automatic, within what the forced
// fans can give: half with one of them, nothing with none.
void Tiro(Planta& p) {
    int16_t& tiro = p.Tiro_Ventiladores();
    if (Pareja_Parada(p, Forzado)) {
        p.Tiro_Maximo = 0;
        tiro = 0;
    } else {
        p.Tiro_Demandado() = std::min(Variable(p, var::Presion_Calderin) + 7.0f, 100.0f);
        if (p.Ctr_Tiro.Automatico != 0 && p.Ctr_Tiro.Averiado == 0) {
            tiro = Satura16(static_cast<int64_t>(Int(p.Tiro_Demandado())));
        }
        p.Tiro_Maximo = Alarma_Activa(p, alarma::Parado_Ventilad_Forzado) ? 50.0f : 100.0f;
    }
    if (tiro > p.Tiro_Maximo) {
        tiro = CInt(p.Tiro_Maximo);
    }
    Variable(p, var::Tiro_Hogar) = tiro;
}

// Step 2: short of draught the coupled unit is held to 150 MW, as the operator's
// 150 MW button would.
void Limite_Carga(Planta& p) {
    if (p.Tiro_Maximo < 100 && p.Acoplado != 0 && p.Potencia_Maxima > 150) {
        p.Potencia_Maxima = 150;
        if (Variable(p, var::Potencia_Demandada) > 150) {
            p.Cuenta_Demanda = Satura16(int64_t{p.Pasos_Por_Segundo} * 12);
        }
    }
}

// Step 3: a stopped induced fan takes its forced fan, a stopped forced fan its primary.
void Enclavamientos(Planta& p) {
    for (int k = 0; k < 2; ++k) {
        if (!Marcha(p, Inducido + k) && Marcha(p, Forzado + k)) {
            Para_Equipo(p.Ventiladores[static_cast<size_t>(Forzado + k)]);
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!Marcha(p, Forzado + k) && Marcha(p, Primario + k)) {
            Para_Equipo(p.Ventiladores[static_cast<size_t>(Primario + k)]);
        }
    }
}

// Step 4 and step 5: each fan's cycle; only the fan of Ventilador_Desgaste ages, and
// every stopped fan draws the next one to age. True when some fan vibrates.
bool Ciclo_Ventiladores(Planta& p) {
    bool vibran = false;
    for (int i = 0; i < Numero_Ventiladores; ++i) {
        Equipo& e = p.Ventiladores[static_cast<size_t>(i)];
        const bool marcha = e.Marcha != 0;
        Ciclo_Equipo(p, e, i >= Primario ? Perfil_Ventilador_Primario : Perfil_Ventilador_Tiro, i,
                     {.Desgasta = i == p.Ventilador_Desgaste});
        if (!marcha) {
            e.Valor = 0;
            e.Temperatura = Variable(p, var::Temperatura_Agua_Refrig_Aux);
            // Five in six draws differ: the bound is never reached in earnest.
            for (int intento = 0; intento < 1000; ++intento) {
                p.Ventilador_Desgaste =
                    static_cast<int16_t>(std::min(Int(static_cast<double>(p.Rnd()) * 6), 5.0));
                if (p.Ventilador_Desgaste != i) {
                    break;
                }
            }
        }
        vibran = vibran || Variable(p, var::Vibraciones_Ventilador_Forzado_1 + i) > 50;
    }
    return vibran;
}

// Step 6: a pair short of a fan raises its alarm; a whole forced or induced pair lost
// under pressure trips the boiler.
void Parejas(Planta& p) {
    for (int k = 0; k < 3; ++k) {
        const int primero = 2 * k;
        Alarma_Si(p, Alarma_Pareja[static_cast<size_t>(k)],
                  !(Marcha(p, primero) && Marcha(p, primero + 1)));
        if (k < 2 && Variable(p, var::Presion_Calderin) > 0 &&
            !Alarma_Activa(p, alarma::Disparo_Caldera) && Pareja_Parada(p, primero)) {
            Dispara_Caldera_Por(p, Mensaje_Disparo_Pareja[static_cast<size_t>(k)]);
        }
    }
}

// Steps 8 to 10: the heaters warm the secondary air with the firing.
void Calentadores_Aire(Planta& p) {
    p.Temp_Aire_Objetivo = 0;
    for (int k = 0; k < 2; ++k) {
        Equipo& e = p.Calentadores_Aire[static_cast<size_t>(k)];
        const bool marcha = e.Marcha != 0;
        Ciclo_Equipo(p, e, Perfil_Calentador_Aire, k);
        if (marcha) {
            p.Temp_Aire_Objetivo =
                std::min(CSng(static_cast<double>(p.Temp_Aire_Objetivo) +
                              2.1 * static_cast<double>(Variable(p, var::Presion_Calderin))),
                         350.0f);
        } else {
            e.Valor = 0;
        }
    }
    p.Temp_Aire_Objetivo = std::max(p.Temp_Aire_Objetivo, 12.0f);
    p.Temp_Aire_Secundario = Acerca(p.Temp_Aire_Secundario, p.Temp_Aire_Objetivo, p.Paso_Inercia);
    Variable(p, var::Temperatura_Aire_Secundario) = p.Temp_Aire_Secundario;
    Alarma_Si(p, alarma::Vibraciones_Cal_Aire_Secundario,
              Variable(p, var::Vibraciones_Cal_Aire_Secundario_1) > 50 ||
                  Variable(p, var::Vibraciones_Cal_Aire_Secundario_2) > 50);
    Alarma_Si(p, alarma::Parado_Calent_Aire_Secundario,
              p.Calentadores_Aire[0].Marcha == 0 || p.Calentadores_Aire[1].Marcha == 0);
}

} // namespace

void Simula_Ventiladores(Planta& p) {
    Tiro(p);
    Limite_Carga(p);
    Enclavamientos(p);
    p.Molinos_Permitidos = Alarma_Activa(p, alarma::Parado_Ventilad_Primario) ? 2 : 4;
    const bool vibran = Ciclo_Ventiladores(p);
    Parejas(p);
    Alarma_Si(p, alarma::Vibraciones_Ventiladores, vibran);
    Calentadores_Aire(p);
}

bool Falta_Tiro(const Planta& p) {
    return Pareja_Parada(p, Forzado) || Pareja_Parada(p, Inducido);
}

bool Falta_Aire_Primario(const Planta& p) {
    return Pareja_Parada(p, Primario);
}

int Limite_Molinos(const Planta& p) {
    return p.Molinos_Permitidos;
}

namespace {

std::array<std::span<Equipo>, 2> Unidades(Planta& p) {
    return {p.Ventiladores, p.Calentadores_Aire};
}

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Segun_Modo: {
        const bool acoplar = p.Modo_Inicio == 1;
        for (std::span<Equipo> unidades : Unidades(p)) {
            for (Equipo& e : unidades) {
                e.Marcha = Booleano(acoplar);
                e.Preferida = Falso;
            }
        }
        break;
    }
    case Fase_Inicio::Comun:
        for (std::span<Equipo> unidades : Unidades(p)) {
            for (Equipo& e : unidades) {
                e.Vida = Satura32(int64_t{Nueva_Vida(p)} * 2);
                e.Reparacion = 0;
            }
        }
        // What the first fans' step takes from a fresh annunciator.
        p.Molinos_Permitidos = 4;
        break;
    default:
        break;
    }
}

// The fans screen's draught button: the Ctrl toggle acts even with no forced fan; the
// setting moves only with one running.
void C_Tiro_Ventil(Planta& p, Plataforma&, const Clic& clic) {
    const auto paso = Paso_Mas_Menos(clic, p.Ctr_Tiro);
    if (!paso || Pareja_Parada(p, Forzado)) {
        return;
    }
    int16_t& tiro = p.Tiro_Ventiladores();
    tiro = static_cast<int16_t>(std::clamp(tiro + *paso, 0, 100));
}

// Induced fans show help picture 11, forced fans 12, primary fans 13.
int16_t Ayuda_Ventilador(int16_t i) {
    return i == 2 || i == 3 ? int16_t{11} : i >= 4 ? int16_t{13} : int16_t{12};
}

constexpr int16_t Ayuda_Calentador = 12;
constexpr int16_t Ayuda_Tiro = 1;

constexpr Comando Boton_Ventilador() {
    Comando c = Boton_Equipo<&Estado_Ventiladores::Ventiladores, Perfil_Ventilador_Tiro>::Crea(
        "F_Ventil", "C_Ventilador", 12);
    c.Ayuda_Elemento = Ayuda_Ventilador;
    return c;
}

constexpr std::array Comandos{
    Boton_Ventilador(),
    Boton_Equipo<&Estado_Ventiladores::Calentadores_Aire, Perfil_Calentador_Aire>::Crea(
        "F_Ventil", "C_CA_SECUNDARIO", Ayuda_Calentador),
    Comando{"F_Ventil", "C_Tiro", 0, Ayuda_Tiro, C_Tiro_Ventil,
            Permiso_Regulador<&Estado_Caldera::Ctr_Tiro>},
};

// A stored draught setting or fan index out of range cannot survive a load or a "set".
void Sanea(Planta& p) {
    Acota(p.Ventilador_Desgaste, 0, Numero_Ventiladores - 1);
    Acota(p.Molinos_Permitidos, 0, 4);
    Acota(p.Tiro_Maximo, 0, 100);
    Acota(p.Temp_Aire_Objetivo, 0, 350);
    Acota(p.Temp_Aire_Secundario, 0, 350);
    Acota(p.Tiro_Ventiladores(), 0, 100);
    Acota(p.Tiro_Demandado(), 0, 100);
}

constexpr Paso Pasos_Tick[] = {
    {"ventiladores", Simula_Ventiladores},
};

} // namespace

template <> const Registro_Area& Registro_De<Estado_Ventiladores>() {
    static constexpr Registro_Area registro{
        .Nombre = "ventiladores",
        .Inicio = Inicio,
        .Tick = Pasos_Tick,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
