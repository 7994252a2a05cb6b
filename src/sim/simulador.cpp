#include "sim/simulador.h"

#include "alarms/sonidos.h"
#include "base/numerico.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "sim/asignacion.h"
#include "sim/json.h"
#include "store/planta.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace brasalia {

void Simulador::Avanza(int64_t ranuras) {
    for (int64_t i = 0; i < ranuras; ++i) {
        ++ranuras_;
        if (p_.Transcurrir_Activo != 0) {
            Transcurrir_Timer(p_, plataforma_);
        }
        if (ranuras_ % 10 == 0) {
            if (p_.Timer_Historico_Activo != 0) {
                Timer_Historico_Timer(p_, plataforma_);
                Atiende_Aviso(p_, plataforma_); // closed at once
            }
            if (p_.Timer_Pausa_Activo != 0) {
                Timer_Pausa_Timer(p_);
            }
        }
        if (ranuras_ % 5 == 0) {
            TimerSuena_Timer(p_, plataforma_);
        }
    }
    plataforma_.Olvida();
}

std::optional<int64_t> Lee_Tiempo(const std::string& texto) {
    if (texto.empty()) {
        return std::nullopt;
    }
    double segundos = 0;
    std::stringstream partes(texto);
    std::string parte;
    int campos = 0;
    while (std::getline(partes, parte, ':')) {
        if (parte.empty() || parte.find_first_not_of("0123456789.") != std::string::npos ||
            parte.find('.') != parte.rfind('.')) {
            return std::nullopt;
        }
        segundos = segundos * 60 + std::stod(parte);
        ++campos;
    }
    if (campos < 1 || campos > 3 || texto.back() == ':' || !std::isfinite(segundos) ||
        segundos > 1e12) {
        return std::nullopt;
    }
    return std::llround(segundos * 10);
}

namespace {

std::vector<std::string> Palabras(const std::string& linea) {
    std::vector<std::string> palabras;
    std::stringstream ss(linea.substr(0, linea.find('#')));
    std::string w;
    while (ss >> w) {
        palabras.push_back(w);
    }
    return palabras;
}

bool Es_Entero(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 6;
}

std::optional<float> Lee_Coordenada(const std::string& s) {
    try {
        size_t usado = 0;
        const float v = std::stof(s, &usado);
        if (usado == s.size() && std::isfinite(v)) {
            return v;
        }
    } catch (...) {
    }
    return std::nullopt;
}

// Tries state paths and values on a scratch store, made when first needed, so a bad
// one stops the run before anything is simulated.
class Prueba_Asignacion {
public:
    std::optional<std::string> operator()(const std::string& ruta, const std::string& valor) {
        if (!planta_) {
            planta_ = std::make_unique<Planta>();
        }
        return Asigna_Estado(*planta_, ruta, valor);
    }

private:
    std::unique_ptr<Planta> planta_;
};

} // namespace

std::optional<std::string> Lee_Guion(std::istream& entrada, const std::string& archivo,
                                     std::vector<Accion_Guion>& acciones) {
    std::string linea;
    Prueba_Asignacion prueba;
    int numero = 0;
    int64_t anterior = 0;
    const auto fallo = [&](const std::string& motivo) {
        return archivo + ":" + std::to_string(numero) + ": " + motivo;
    };
    while (std::getline(entrada, linea)) {
        ++numero;
        const auto palabras = Palabras(linea);
        if (palabras.empty()) {
            continue;
        }
        Accion_Guion a;
        a.linea = numero;
        const auto tiempo = Lee_Tiempo(palabras[0]);
        if (!tiempo) {
            return fallo("bad time '" + palabras[0] + "' (seconds or H:M:S, not negative)");
        }
        if (*tiempo < anterior) {
            return fallo("time '" + palabras[0] + "' goes backwards");
        }
        anterior = *tiempo;
        a.ranura = *tiempo;
        if (palabras.size() < 2) {
            return fallo("missing control name");
        }
        if (palabras[1] == "set") {
            if (palabras.size() != 4) {
                return fallo("'set' takes a state variable and a value");
            }
            if (const auto error = prueba(palabras[2], palabras[3])) {
                return fallo(*error);
            }
            a.ruta = palabras[2];
            a.valor = palabras[3];
            acciones.push_back(a);
            continue;
        }
        std::string error;
        a.comando = Tabla_Comandos::Juego().Busca(palabras[1], &error);
        if (a.comando == nullptr) {
            return fallo(error);
        }
        size_t k = 2;
        if (a.comando->Elementos > 0) {
            if (k >= palabras.size() || !Es_Entero(palabras[k])) {
                return fallo("'" + palabras[1] + "' needs an index 0.." +
                             std::to_string(a.comando->Elementos - 1));
            }
            const int indice = std::stoi(palabras[k]);
            if (indice >= a.comando->Elementos) {
                return fallo("index " + palabras[k] + " out of range for '" + palabras[1] +
                             "' (0.." + std::to_string(a.comando->Elementos - 1) + ")");
            }
            a.clic.Indice = static_cast<int16_t>(indice);
            ++k;
        }
        for (; k < palabras.size(); ++k) {
            const std::string& w = palabras[k];
            if (w == "left") {
                a.clic.Boton_Raton = Boton::Izquierdo;
            } else if (w == "right") {
                a.clic.Boton_Raton = Boton::Derecho;
            } else if (w == "shift") {
                a.clic.Teclas |= Tecla_Mayus;
            } else if (w == "ctrl") {
                a.clic.Teclas |= Tecla_Control;
            } else if (w == "alt") {
                a.clic.Teclas |= Tecla_Alt;
            } else if (w == "yes") {
                a.respuesta = true;
            } else if (w == "no") {
                a.respuesta = false;
            } else if (w.rfind("x=", 0) == 0 && Lee_Coordenada(w.substr(2))) {
                a.clic.X = *Lee_Coordenada(w.substr(2));
            } else if (w.rfind("y=", 0) == 0 && Lee_Coordenada(w.substr(2))) {
                a.clic.Y = *Lee_Coordenada(w.substr(2));
            } else if (Es_Entero(w)) {
                return fallo("'" + palabras[1] + "' is not an array and takes no index");
            } else {
                return fallo("unknown word '" + w + "'");
            }
        }
        acciones.push_back(a);
    }
    return std::nullopt;
}

std::string Estado_Json(Planta& p) {
    Json j;
    j.Abre_Objeto();
    j.Salto();
    j("reloj", p.Reloj);
    j.Salto();
    j("modo_inicio", p.Modo_Inicio);
    j.Salto();
    j.Clave("acoplado");
    j.Valor(p.Acoplado != 0);
    j.Salto();
    j.Clave("variables");
    j.Abre_Lista();
    for (int n = 0; n < Numero_Variables; ++n) {
        j.Salto();
        j.Abre_Objeto();
        j("n", n);
        j("nombre", p.Variables[n].Nombre);
        j("valor", p.Variables[n].Valor);
        j.Cierra_Objeto();
    }
    j.Cierra_Lista();
    j.Salto();
    const auto lista_alarmas = [&](const char* clave, auto condicion) {
        j.Clave(clave);
        j.Abre_Lista();
        for (int n = 1; n <= Numero_Alarmas; ++n) {
            if (condicion(p.Alarmas[n])) {
                j.Valor(n);
            }
        }
        j.Cierra_Lista();
        j.Salto();
    };
    lista_alarmas("alarmas_activas", [](const Alarma& a) { return a.Activa != 0; });
    lista_alarmas("alarmas_pendientes", [](const Alarma& a) { return a.Pendiente != 0; });
    const auto lineas = [&](const char* clave, const auto& registro) {
        j.Clave(clave);
        j.Abre_Lista();
        for (size_t i = 1; i < registro.size(); ++i) {
            if (!registro[i].empty()) {
                j.Valor(registro[i]);
            }
        }
        j.Cierra_Lista();
        j.Salto();
    };
    lineas("historial_alarmas", p.Historial_Alarmas);
    lineas("partes", p.Partes);
    j.Clave("cola_llamadas");
    j.Abre_Lista();
    for (int i = 1; i <= p.Cola_Llamadas.cuenta; ++i) {
        j.Valor(p.Cola_Llamadas.numeros[i]);
    }
    j.Cierra_Lista();
    j.Salto();
    j.Clave("estado");
    j.Abre_Objeto();
    Visita_Planta(j, p);
    j.Cierra_Objeto();
    j.Salto();
    j.Cierra_Objeto();
    j.Salto();
    return j.Texto();
}

namespace {

struct Opciones {
    uint8_t modo = 0;
    std::optional<uint64_t> semilla;
    std::optional<int64_t> ranuras;
    std::string guion, cargar, guardar, estado_json;
    std::vector<std::pair<std::string, std::string>> asignaciones;
    bool silencioso = false;
    bool controles = false;
};

constexpr const char* Uso =
    "usage: brasalia-sim [--mode 0|1] [--seed N] [--seconds S | --ticks T] [--script FILE]\n"
    "                    [--load FILE] [--save FILE] [--state-json FILE|-] [--quiet]\n"
    "                    [--set NAME=VALUE ...]\n"
    "       brasalia-sim --controls   lists every control a script can name\n";

std::optional<std::string> Lee_Opciones(const std::vector<std::string>& args, Opciones& o) {
    Prueba_Asignacion prueba;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto valor = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--quiet") {
            o.silencioso = true;
            continue;
        }
        if (a == "--controls") {
            o.controles = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            return std::string();
        }
        const bool conocida = a == "--mode" || a == "--seed" || a == "--seconds" ||
                              a == "--ticks" || a == "--script" || a == "--load" || a == "--save" ||
                              a == "--state-json" || a == "--set";
        if (!conocida) {
            return "unknown option '" + a + "'";
        }
        const auto v = valor();
        if (!v || v->empty()) {
            return "option " + a + " needs a value";
        }
        if (a == "--mode") {
            if (*v != "0" && *v != "1") {
                return "--mode must be 0 or 1, not '" + *v + "'";
            }
            o.modo = static_cast<uint8_t>(*v == "1");
        } else if (a == "--seed") {
            if (v->find_first_not_of("0123456789") != std::string::npos || v->size() > 19) {
                return "--seed must be a whole number, not '" + *v + "'";
            }
            o.semilla = std::stoull(*v);
        } else if (a == "--seconds" || a == "--ticks") {
            if (o.ranuras) {
                return "give --seconds or --ticks once";
            }
            if (a == "--seconds") {
                o.ranuras = Lee_Tiempo(*v);
            } else if (v->find_first_not_of("0123456789") == std::string::npos && v->size() < 13) {
                o.ranuras = std::stoll(*v);
            }
            if (!o.ranuras) {
                return a + " needs a time that is a number and not negative, not '" + *v + "'";
            }
        } else if (a == "--set") {
            const auto igual = v->find('=');
            if (igual == std::string::npos) {
                return "--set needs NAME=VALUE, not '" + *v + "'";
            }
            const std::string ruta = v->substr(0, igual), dato = v->substr(igual + 1);
            if (const auto error = prueba(ruta, dato)) {
                return "--set: " + *error;
            }
            o.asignaciones.emplace_back(ruta, dato);
        } else if (a == "--script") {
            o.guion = *v;
        } else if (a == "--load") {
            o.cargar = *v;
        } else if (a == "--save") {
            o.guardar = *v;
        } else {
            o.estado_json = *v;
        }
    }
    return std::nullopt;
}

} // namespace

void Lista_Controles(std::ostream& salida) {
    for (const Comando& c : Tabla_Comandos::Juego().Todos()) {
        std::string nombre = c.Pantalla.empty()
                                 ? std::string(c.Nombre)
                                 : std::string(c.Pantalla) + "." + std::string(c.Nombre);
        salida << nombre;
        if (c.Elementos > 0) {
            salida << " 0.." << c.Elementos - 1;
        }
        if (c.Ayuda >= 0) {
            salida << " (help picture " << c.Ayuda << ")";
        }
        salida << "\n";
    }
}

int Ejecuta_Sim(const std::vector<std::string>& argumentos, std::ostream& salida,
                std::ostream& errores) {
    Opciones o;
    if (const auto error = Lee_Opciones(argumentos, o)) {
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
    if (!o.guion.empty()) {
        std::ifstream archivo(o.guion);
        if (!archivo) {
            errores << "brasalia-sim: " << o.guion << ": cannot read the script\n";
            return 2;
        }
        if (const auto error = Lee_Guion(archivo, o.guion, acciones)) {
            errores << "brasalia-sim: " << *error << "\n";
            return 2;
        }
    }
    if (!o.cargar.empty() || !o.guardar.empty()) {
        errores << "brasalia-sim: saved games cannot be read or written by this build yet\n";
        return 1;
    }

    auto planta = std::make_unique<Planta>();
    Planta& p = *planta;
    Simulador sim(p);
    const uint64_t semilla = o.semilla.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    p.Modo_Inicio = o.modo;
    Arranca_Programa(p, sim.Plataforma(), semilla);
    for (const auto& [ruta, dato] : o.asignaciones) {
        Asigna_Estado(p, ruta, dato);
    }

    int64_t total = o.ranuras.value_or(acciones.empty() ? 0 : acciones.back().ranura);
    const auto inicio = std::chrono::steady_clock::now();
    size_t siguiente = 0;
    const auto acciones_vencidas = [&] {
        while (siguiente < acciones.size() && acciones[siguiente].ranura <= sim.Ranuras()) {
            const Accion_Guion& a = acciones[siguiente++];
            if (a.comando == nullptr) {
                Asigna_Estado(p, a.ruta, a.valor);
                continue;
            }
            sim.Plataforma().Respuesta = a.respuesta;
            Ejecuta_Comando(p, sim.Plataforma(), *a.comando, a.clic);
        }
    };
    acciones_vencidas();
    while (sim.Ranuras() < total) {
        const int64_t hasta =
            siguiente < acciones.size() ? std::min(total, acciones[siguiente].ranura) : total;
        sim.Avanza(hasta - sim.Ranuras());
        acciones_vencidas();
    }
    const double segundos_reales =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (siguiente < acciones.size()) {
        errores << "brasalia-sim: " << o.guion << ":" << acciones[siguiente].linea
                << ": not reached; the run ended first\n";
    }

    if (!o.estado_json.empty()) {
        const std::string json = Estado_Json(p);
        if (o.estado_json == "-") {
            salida << json;
        } else {
            std::ofstream archivo(o.estado_json, std::ios::binary);
            archivo << json;
            if (!archivo.flush()) {
                errores << "brasalia-sim: " << o.estado_json << ": cannot write the state\n";
                return 1;
            }
        }
    }
    if (!o.silencioso) {
        const double simulados = static_cast<double>(total) / 10.0;
        std::ostream& informe = o.estado_json == "-" ? errores : salida;
        informe << "simulated " << simulados << " s (" << total << " ticks) in " << segundos_reales
                << " s";
        if (segundos_reales > 0 && total > 0) {
            informe << ", " << static_cast<int64_t>(simulados / segundos_reales)
                    << " times real time";
        }
        informe << "\n";
    }
    return 0;
}

} // namespace brasalia
