/*
 * Runs the headless simulation from command-line words. Lee_Opciones checks every option into
 * Opciones; Ejecuta_Sim then reads the script or recorded game, places the data files, verifies
 * recorded loads, starts and seeds the game, and loads a saved game and applies --set values. The
 * simulator then advances slot by slot, running script actions as they fall due, or lets the
 * random operator play. At the end it may save the game and dump the state as JSON, and it prints
 * a speed report unless quiet. Exit status is 0 on success, help or the control list, 2 on bad
 * options, scripts or out-of-range values, 1 on file errors, and 3 when the random operator finds
 * a bad value.
 */
#include "sim/simulador.h"

#include "base/nombres.h"
#include "juego/archivo.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "juego/disco.h"
#include "sim/asignacion.h"
#include "sim/limites.h"
#include "sim/mono.h"
#include "store/planta.h"
#include "store/rango.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace brasalia {

namespace {

// Filled by Lee_Opciones. The optional fields stay empty when not given, so Ejecuta_Sim can fall
// back to recorded or default values.
struct Opciones {
    uint8_t modo = 0;
    std::optional<uint64_t> semilla;
    // Run length in 100 ms slots, from --seconds or --ticks.
    std::optional<int64_t> ranuras;
    std::string guion, cargar, guardar, estado_json;
    std::string registro_disparo; // --trip-record: the folder of trip records
    bool repeticion = false;      // the script is a recorded game, with its seed and mode
    std::vector<std::pair<std::string, std::string>> asignaciones;
    bool silencioso = false;
    bool controles = false;
    std::optional<uint64_t> mono; // --monkey: the random operator's seed
};

constexpr const char* Uso =
    "usage: brasalia-sim [--mode 0|1] [--seed N] [--seconds S | --ticks T] [--script FILE]\n"
    "                    [--load FILE] [--save FILE] [--state-json FILE|-] [--quiet]\n"
    "                    [--set NAME=VALUE ...] [--trip-record DIR] [--monkey N]\n"
    "       brasalia-sim --replay FILE [--seconds S | --ticks T] [--state-json FILE|-]\n"
    "                    plays a recorded game again, from its own seed and start mode\n"
    "       brasalia-sim --controls   lists every control a script can name\n"
    "       brasalia-sim --version    prints the version and the data folder it finds\n";

// The options through CLI11; each value is checked by its own rule, which throws the
// one line that names what is wrong, so nothing runs.
std::optional<std::string> Lee_Opciones(const std::vector<std::string>& args, Opciones& o) {
    using Fallo = CLI::ValidationError;
    // Removing CLI11's own help flag lets -h and --help only set `ayuda`, so parsing ends normally
    // and the caller prints Uso.
    CLI::App app;
    app.set_help_flag();
    bool ayuda = false;
    app.add_flag("-h,--help", ayuda);
    app.add_flag("--quiet", o.silencioso);
    app.add_flag("--controls", o.controles);
    // Registers a one-word option whose callback first refuses an empty value or one starting with
    // "--", then runs the rule. A rule reports a fault by throwing ValidationError, which the
    // ParseError handler below turns into the returned message.
    const auto opcion = [&](const std::string& nombre,
                            std::function<void(const std::string&)> regla) {
        app.add_option_function<std::string>(nombre, [nombre, regla](const std::string& v) {
            // CLI11 takes the next word whatever it is; an option is no value.
            if (v.empty() || v.starts_with("--")) {
                throw Fallo("option " + nombre + " needs a value");
            }
            regla(v);
        });
    };
    opcion("--mode", [&](const std::string& v) {
        if (v != "0" && v != "1") {
            throw Fallo("--mode must be 0 or 1, not '" + v + "'");
        }
        o.modo = static_cast<uint8_t>(v == "1");
    });
    opcion("--seed", [&](const std::string& v) {
        o.semilla = Lee_Semilla(v);
        if (!o.semilla) {
            throw Fallo("--seed must be a whole number, not '" + v + "'");
        }
    });
    // Each name is copied into `a` so the callback can capture it by value after the loop ends.
    for (const std::string a : {"--seconds", "--ticks"}) {
        opcion(a, [&o, a](const std::string& v) {
            // Giving either option a second time is refused, even when one is --seconds and the
            // other --ticks.
            if (o.ranuras) {
                throw Fallo("give --seconds or --ticks once");
            }
            const bool cifras = v.find_first_not_of("0123456789") == std::string::npos;
            // --seconds goes through Lee_Tiempo, so "1:30" gives 900 slots; --ticks takes plain
            // digits, fewer than 13, so "600" gives 600 slots, which is 60 s.
            o.ranuras = a == "--seconds"          ? Lee_Tiempo(v)
                        : cifras && v.size() < 13 ? Lee_Numero<int64_t>(v)
                                                  : std::nullopt;
            if (!o.ranuras) {
                throw Fallo(a + " needs a time that is a number and not negative, not '" + v + "'");
            }
            if (*o.ranuras > Maximo_Ranuras) {
                throw Fallo(a + " " + v + " is beyond 100,000 simulated hours");
            }
        });
    }
    for (const std::string a : {"--script", "--replay"}) {
        opcion(a, [&o, a](const std::string& v) {
            // --script and --replay share one field, so only one of them may be given.
            if (!o.guion.empty()) {
                throw Fallo("give one --script or --replay");
            }
            o.guion = v;
            o.repeticion = a == "--replay";
        });
    }
    opcion("--monkey", [&](const std::string& v) {
        o.mono = Lee_Semilla(v);
        if (!o.mono) {
            throw Fallo("--monkey must be a whole number, not '" + v + "'");
        }
    });
    opcion("--load", [&](const std::string& v) { o.cargar = v; });
    opcion("--save", [&](const std::string& v) { o.guardar = v; });
    opcion("--state-json", [&](const std::string& v) { o.estado_json = v; });
    opcion("--trip-record", [&](const std::string& v) { o.registro_disparo = v; });
    // Each --set pair is tested here so a bad one fails before anything runs; the pairs are
    // applied later in Ejecuta_Sim.
    Prueba_Asignacion prueba;
    app.add_option_function<std::vector<std::string>>(
           "--set",
           [&](const std::vector<std::string>& valores) {
               for (const std::string& v : valores) {
                   const auto igual = v.find('=');
                   if (igual == std::string::npos) {
                       throw Fallo("--set needs NAME=VALUE, not '" + v + "'");
                   }
                   const std::string ruta = v.substr(0, igual), dato = v.substr(igual + 1);
                   if (const auto error = prueba(ruta, dato)) {
                       throw Fallo("--set: " + *error);
                   }
                   o.asignaciones.emplace_back(ruta, dato);
               }
           })
        ->allow_extra_args(false);
    try {
        // CLI11's vector overload of parse takes its arguments from the back, so the list is
        // reversed first.
        std::vector<std::string> al_reves(args.rbegin(), args.rend()); // as CLI11 reads them
        app.parse(al_reves);
    } catch (const CLI::ExtrasError&) {
        // Names only the first word that no option took.
        return "unknown option '" + app.remaining().front() + "'";
    } catch (const CLI::ArgumentMismatch& e) {
        // A value is missing, or an option came twice.
        const std::string texto = e.what();
        // The text before the first ':' is taken as the option's name, and "At Most" in the
        // message marks an option given too many times.
        const std::string nombre = texto.substr(0, texto.find(':'));
        return texto.find("At Most") != std::string::npos ? "give " + nombre + " once"
                                                          : "option " + nombre + " needs a value";
    } catch (const CLI::ParseError& e) {
        return std::string(e.what());
    }
    if (ayuda) {
        // An empty message signals help: Ejecuta_Sim prints Uso and returns 0.
        return std::string();
    }
    if (o.mono && !o.guion.empty()) {
        return "--monkey plays alone: give no --script or --replay";
    }
    return std::nullopt;
}

// Where the run's files go: the menus' saved game beside the game the run saves or
// loads, as in the game, and so the trip records; --trip-record names their folder.
// Otherwise trip records stay in memory: a run writes none into the current folder.
std::optional<std::string> Coloca_Archivos(const Opciones& o, Plataforma_Guion& plataforma) {
    // The saved file's folder wins over the loaded file's, and a bare file name means the current
    // folder; for example "runs/a.sav" gives "runs".
    if (const std::string& junto = o.guardar.empty() ? o.cargar : o.guardar; !junto.empty()) {
        const auto carpeta = std::filesystem::path(junto).parent_path();
        plataforma.Carpeta = carpeta.empty() ? "." : carpeta.string();
        plataforma.Carpeta_Disparo = plataforma.Carpeta;
    }
    if (!o.registro_disparo.empty()) {
        std::error_code e;
        // The error_code overload makes a bad path give false instead of throwing.
        if (!std::filesystem::is_directory(o.registro_disparo, e)) {
            return o.registro_disparo + ": is not a folder (--trip-record)";
        }
        plataforma.Carpeta_Disparo = o.registro_disparo;
    }
    return std::nullopt;
}

// The files a recorded game loaded, kept beside its record: each must be there and be
// the same bytes, or the replay would run on from another game.
std::optional<std::string> Comprueba_Cargas(const std::string& guion,
                                            std::vector<Accion_Guion>& acciones) {
    // File names in a record are taken relative to the record's own folder.
    const auto carpeta = std::filesystem::path(guion).parent_path();
    for (Accion_Guion& a : acciones) {
        if (a.archivo.empty()) {
            continue;
        }
        // The name is rewritten in place to the full path, which the run later forces as the only
        // data file while that action runs.
        a.archivo = (carpeta / a.archivo).string();
        const std::string donde = " (" + guion + ":" + std::to_string(a.linea) + ")";
        std::ifstream archivo(a.archivo, std::ios::binary);
        std::error_code e;
        // A folder is refused even if the stream managed to open it.
        if (!archivo || std::filesystem::is_directory(a.archivo, e)) {
            return a.archivo + ": missing; the recorded game loaded it" + donde;
        }
        const std::vector<uint8_t> datos((std::istreambuf_iterator<char>(archivo)),
                                         std::istreambuf_iterator<char>());
        // `a.suma` is always set here, because Lee_Guion pairs every "file=" with a "sum=".
        if (Suma_Archivo(datos) != a.suma) {
            return a.archivo + ": differs from the file the recorded game loaded" + donde;
        }
    }
    return std::nullopt;
}

// Counts for the random operator's report; `hallazgo` holds the first failed check, which ends the
// run.
struct Informe_Mono {
    int64_t clics = 0;
    int64_t rellenos = 0;
    int64_t comprobaciones = 0;
    std::optional<std::string> hallazgo;
};

// Whether every value is a number and in its range, named by the hour it was found.
std::optional<std::string> Comprueba_Valores(const Planta& p, int64_t ranura) {
    const std::string cuando = "at slot " + std::to_string(ranura) + ", '";
    // The finiteness test comes first, so a NaN is reported as not a number rather than as out of
    // range.
    if (const auto campo = Valor_No_Finito(p)) {
        return cuando + *campo + "' is not a number";
    }
    if (const auto campo = Fuera_De_Rango(p)) {
        return cuando + *campo + "' is out of its range";
    }
    return std::nullopt;
}

// The random operator plays the whole run. Each simulated hour the values are checked
// and the stores that deliveries fill are topped up, as a player ordering fuel, coal,
// limestone, hydrogen and water would keep them; so are the tanks and the drum at the
// start, so the boiler can be fired.
Informe_Mono Juega_Mono(Simulador& sim, Planta& p, uint64_t semilla, int64_t total) {
    // One simulated hour in 100 ms slots: 3600 × 10.
    constexpr int64_t Hora = 36000;
    Informe_Mono informe;
    const auto rellena = [&] {
        for (float* almacen : {&p.Tanque_Fuel, &p.Tanque_Gasoil, &p.Nivel_Pila, &p.Silo_Caliza,
                               &p.Botellas_H2, &p.Tanque_Agua_Bruta}) {
            *almacen = std::max(*almacen, 80.0f);
        }
        ++informe.rellenos;
    };
    rellena();
    // The drum level is set once, at the start only.
    p.Variables[var::Nivel_Calderin].Valor = 40;
    // Folds the 64-bit seed to 32 bits by XOR of its halves; for example a seed of 2^32 + 5 gives
    // 4.
    Mono mono(static_cast<uint32_t>(semilla ^ (semilla >> 32)));
    const auto comandos = Tabla_Comandos::Juego().Todos();
    while (sim.Ranuras() < total) {
        const Jugada_Mono j = mono.Siguiente(comandos);
        const int64_t antes = sim.Ranuras();
        // The wait is clipped so the run never passes `total`.
        sim.Avanza(std::min(j.espera, total - antes));
        // A step is at most 40 slots, so it crosses at most one hour boundary. A boundary landing
        // on `total` is left to the final check after the loop.
        if (sim.Ranuras() / Hora != antes / Hora && sim.Ranuras() < total) {
            ++informe.comprobaciones;
            if ((informe.hallazgo = Comprueba_Valores(p, sim.Ranuras()))) {
                return informe;
            }
            rellena();
        }
        if (j.comando == nullptr || sim.Ranuras() == total) {
            continue; // no click after the run's last slot
        }
        // The answer is set before the click so any Yes/No box the command opens receives it.
        sim.Plataforma().Respuesta = j.respuesta;
        sim.Juego().Ejecuta(*j.comando, j.clic);
        ++informe.clics;
    }
    ++informe.comprobaciones;
    informe.hallazgo = Comprueba_Valores(p, sim.Ranuras());
    return informe;
}

} // namespace

// Prints each command as "Screen.Name" or "Name". Arrays add their index range, followed by either
// one help picture per element or the command's single help picture.
void Lista_Controles(std::ostream& salida) {
    for (const Comando& c : Tabla_Comandos::Juego().Todos()) {
        std::string nombre = c.Pantalla.empty()
                                 ? std::string(c.Nombre)
                                 : std::string(c.Pantalla) + "." + std::string(c.Nombre);
        salida << nombre;
        if (c.Elementos > 0) {
            salida << " 0.." << c.Elementos - 1;
        }
        if (c.Ayuda_Elemento != nullptr) {
            salida << " (help pictures";
            for (int16_t i = 0; i < c.Elementos; ++i) {
                salida << " " << c.Ayuda_De(i);
            }
            salida << ")";
        } else if (c.Ayuda >= 0) {
            salida << " (help picture " << c.Ayuda << ")";
        }
        salida << "\n";
    }
}

int Ejecuta_Sim(const std::vector<std::string>& argumentos, std::ostream& salida,
                std::ostream& errores) {
    Opciones o;
    if (const auto error = Lee_Opciones(argumentos, o)) {
        // An empty message means help was asked for.
        if (error->empty()) {
            salida << Uso;
            return 0;
        }
        errores << "brasalia-sim: " << *error << " (see --help)\n";
        return 2;
    }
    if (o.controles) {
        Lista_Controles(salida);
        return 0;
    }
    std::vector<Accion_Guion> acciones;
    Cabecera_Guion cabecera;
    if (!o.guion.empty()) {
        // Checked before opening, since opening a folder as a stream may succeed.
        if (std::error_code e; std::filesystem::is_directory(o.guion, e)) {
            errores << "brasalia-sim: " << o.guion << ": is a folder, not a script\n";
            return 2;
        }
        std::ifstream archivo(o.guion, std::ios::binary);
        if (!archivo) {
            errores << "brasalia-sim: " << o.guion << ": cannot read the script\n";
            return 2;
        }
        if (const auto error =
                Lee_Guion(archivo, o.guion, acciones, o.repeticion ? &cabecera : nullptr)) {
            errores << "brasalia-sim: " << *error << "\n";
            return 2;
        }
    }

    auto planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Simulador sim(p);
    if (const auto error = Coloca_Archivos(o, sim.Plataforma())) {
        errores << "brasalia-sim: " << *error << " (see --help)\n";
        return 2;
    }
    // A replay needs both header lines.
    if (o.repeticion && (!cabecera.semilla || !cabecera.modo)) {
        errores << "brasalia-sim: " << o.guion
                << ": a recorded game starts with its seed and mode\n";
        return 2;
    }
    // Does nothing when no action names a file.
    if (const auto error = Comprueba_Cargas(o.guion, acciones)) {
        errores << "brasalia-sim: " << *error << "\n";
        return 1;
    }
    // The recorded seed comes first, then --seed, then the clock.
    const uint64_t semilla = cabecera.semilla.value_or(o.semilla.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    p.Modo_Inicio = cabecera.modo.value_or(o.modo);
    Lectura lectura;
    if (!o.cargar.empty()) {
        // Coge_Datos leaves `planta` null and fills `error` when the file cannot be used.
        lectura = Coge_Datos(o.cargar);
        if (lectura.planta == nullptr) {
            errores << "brasalia-sim: " << lectura.error << "\n";
            return 1;
        }
        // The state the file does not hold starts as a new game of the file's mode.
        p.Modo_Inicio = lectura.planta->Modo_Inicio;
    }
    // The game is started before the load, so loaded state overwrites the fresh game. The reseed
    // afterwards keeps runs from the same file and seed repeatable.
    sim.Juego().Arranca(semilla);
    if (!o.cargar.empty()) {
        Carga_Partida(p, sim.Plataforma(), lectura);
        // The file holds no random state: the seed goes on from the loaded moment.
        p.Azar.Siembra(semilla);
    }
    // --set values are applied after any load, so they override loaded values.
    for (const auto& [ruta, dato] : o.asignaciones) {
        Asigna_Estado(p, ruta, dato);
    }
    // A value out of its range is refused, not put back: the run would not be the one
    // asked for.
    if (const auto campo = o.asignaciones.empty() ? std::nullopt : Fuera_De_Rango(p)) {
        errores << "brasalia-sim: --set: '" << *campo << "' is out of its range\n";
        return 2;
    }
    Sanea_Planta(p);

    // Without --seconds or --ticks the run lasts until the last action's slot, or 0 slots when
    // there are no actions.
    int64_t total = o.ranuras.value_or(acciones.empty() ? 0 : acciones.back().ranura);
    const auto inicio = std::chrono::steady_clock::now();
    size_t siguiente = 0;
    std::string fuera; // a script's "set" out of range stops the run
    // Runs, in order, every action whose slot has been reached. An assignment that leaves a value
    // out of range records the error in `fuera` and stops. A command runs with its own answer and
    // forced file, and the forced file is cleared afterwards so later data names resolve normally.
    const auto acciones_vencidas = [&] {
        while (siguiente < acciones.size() && acciones[siguiente].ranura <= sim.Ranuras()) {
            const Accion_Guion& a = acciones[siguiente++];
            if (a.comando == nullptr) {
                Asigna_Estado(p, a.ruta, a.valor);
                if (auto campo = Fuera_De_Rango(p)) {
                    fuera = o.guion + ":" + std::to_string(a.linea) + ": '" + *campo +
                            "' is out of its range";
                    return;
                }
                continue;
            }
            sim.Plataforma().Respuesta = a.respuesta;
            sim.Plataforma().Archivo_Forzado = a.archivo; // the copy of what it loaded
            sim.Juego().Ejecuta(*a.comando, a.clic);
            sim.Plataforma().Archivo_Forzado.clear();
        }
    };
    // Actions at slot 0 run before the first step.
    acciones_vencidas();
    if (o.mono) {
        const Informe_Mono informe = Juega_Mono(sim, p, *o.mono, total);
        // With JSON going to standard output the report goes to the error stream, so the output
        // stays pure JSON. A finding is always reported and ends with status 3, even with --quiet.
        if (!o.silencioso || informe.hallazgo) {
            (o.estado_json == "-" ? errores : salida)
                << "monkey: " << informe.clics << " clicks, " << informe.rellenos
                << " stores refilled, " << informe.comprobaciones << " checks";
            if (informe.hallazgo) {
                errores << "\nbrasalia-sim: --monkey: " << *informe.hallazgo << "\n";
                return 3;
            }
            (o.estado_json == "-" ? errores : salida) << ", every value finite and in its range\n";
        }
    }
    while (fuera.empty() && sim.Ranuras() < total) {
        // Steps to the next action's slot or to `total`, whichever comes first.
        const int64_t hasta =
            siguiente < acciones.size() ? std::min(total, acciones[siguiente].ranura) : total;
        sim.Avanza(hasta - sim.Ranuras());
        acciones_vencidas();
    }
    if (!fuera.empty()) {
        errores << "brasalia-sim: " << fuera << "\n";
        return 2;
    }
    const double segundos_reales =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    // Actions past the end are reported, but the exit status stays 0.
    if (siguiente < acciones.size()) {
        errores << "brasalia-sim: " << o.guion << ":" << acciones[siguiente].linea
                << ": not reached; the run ended first\n";
    }

    if (!o.guardar.empty()) {
        if (const auto error = Guarda_Partida(p, o.guardar)) {
            errores << "brasalia-sim: " << error->error << "\n";
            return 1;
        }
    }
    if (!o.estado_json.empty()) {
        const std::string json = Estado_Json(p, &sim.Juego());
        if (o.estado_json == "-") {
            salida << json;
        } else if (Escribe_Entero({reinterpret_cast<const uint8_t*>(json.data()), json.size()},
                                  o.estado_json)) {
            errores << "brasalia-sim: " << o.estado_json << ": cannot write the state\n";
            return 1;
        }
    }
    if (!o.silencioso) {
        // Ticks are 100 ms, so 36000 ticks are 3600 s.
        const double simulados = static_cast<double>(total) / 10.0;
        std::ostream& informe = o.estado_json == "-" ? errores : salida;
        informe << "simulated " << simulados << " s (" << total << " ticks) in " << segundos_reales
                << " s";
        // Skips the speed ratio when either value is zero, which avoids dividing by zero.
        if (segundos_reales > 0 && total > 0) {
            informe << ", " << static_cast<int64_t>(simulados / segundos_reales)
                    << " times real time";
        }
        informe << "\n";
    }
    return 0;
}

} // namespace brasalia
