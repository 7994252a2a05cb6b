/*
 * Builds a test game: a heap-held Planta, a Simulador bound to it and the simulator's scripted
 * platform, started with a chosen start mode and seed. The members refer to one another and are
 * initialised in declaration order, so planta must come before p, and p before sim and plataforma.
 * Pulsa runs a named control through the command table with a Clic built from its arguments.
 * Segundos moves the simulator forward in tenths of a second.
 */
#pragma once
// A fresh game on a fixed seed, with the scripted platform, for the core tests.

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "alarms/sonidos.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/cuentas.h"
#include "economy/llamadas.h"
#include "economy/mensajes.h"
#include "economy/telefono.h"
#include "history/curvas.h"
#include "history/variables.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "juego/inicializar.h"
#include "juego/mini_pantallas.h"
#include "juego/pantallas.h"
#include "plant/alternador/alternador.h"
#include "plant/caldera/caldera.h"
#include "plant/carbones/carbones.h"
#include "plant/ceniza/ceniza.h"
#include "plant/combustibles/combustibles.h"
#include "plant/comun/entregas.h"
#include "plant/comun/entregas_granel.h"
#include "plant/comun/equipo.h"
#include "plant/comun/filtro.h"
#include "plant/comun/kit.h"
#include "plant/condensado/condensado.h"
#include "plant/disparos/disparos.h"
#include "plant/escorias/escorias.h"
#include "plant/laboratorio/laboratorio.h"
#include "plant/mecheros/mecheros.h"
#include "plant/molinos/molinos.h"
#include "plant/red/red.h"
#include "plant/refrigeracion/refrigeracion.h"
#include "plant/vapor/vapor.h"
#include "plant/ventiladores/ventiladores.h"
#include "sim/plataforma_guion.h"
#include "sim/simulador.h"
#include "store/planta.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace brasalia::prueba {

struct Juego {
    std::unique_ptr<Planta> planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Simulador sim{p};
    Plataforma_Guion& plataforma = sim.Plataforma();

    explicit Juego(uint8_t modo = 0, uint64_t semilla = 12345) {
        // Games saved from the menu go to a folder of this test run only; trip records
        // stay in memory (Partida::Ultimo_Disparo).
        plataforma.Carpeta =
            (std::filesystem::temp_directory_path() / ("brasalia-" + std::to_string(::getpid())))
                .string();
        // Succeeds when the folder already exists, so every Juego in one process shares it.
        std::filesystem::create_directories(plataforma.Carpeta);
        p.Modo_Inicio = modo;
        Arranca_Programa(p, plataforma, semilla);
    }

    // Runs a control through the command table, as a click would.
    Resultado_Comando Pulsa(std::string_view nombre, int16_t indice = 0,
                            Boton boton = Boton::Izquierdo, int16_t teclas = 0,
                            bool respuesta = true) {
        // Set before the command runs, so the scripted platform holds this answer for any question
        // the command raises.
        plataforma.Respuesta = respuesta;
        Clic c;
        c.Indice = indice;
        c.Boton_Raton = boton;
        c.Teclas = teclas;
        return Ejecuta_Comando(p, plataforma, nombre, c);
    }

    // Rounds to the nearest tick at ten per second: Segundos(20) advances 200, and Segundos(0.04)
    // advances none.
    void Segundos(double s) { sim.Avanza(static_cast<int64_t>(s * 10 + 0.5)); }
};

} // namespace brasalia::prueba
