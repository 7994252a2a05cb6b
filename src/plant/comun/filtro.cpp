/*
 * Draws filter lives, cleans a dirty filter that is out of service, and switches which filter of a
 * set is in service.
 */
#include "plant/comun/filtro.h"

#include "alarms/partes.h"
#include "base/area.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <algorithm>
#include <string>

namespace brasalia {

namespace {

std::string Texto_Filtro(std::string_view texto, int numero) {
    std::string s(texto);
    s += std::to_string(numero);
    return s;
}

} // namespace

int32_t Nueva_Capacidad(Planta& p, double vida) {
    // For example, vida 1000 with a draw of 0.25 gives 1250.
    return CLng(Int(static_cast<double>(p.Rnd()) * vida) + vida);
}

void Filtro_Nuevo(Planta& p, Filtro& f, double vida, bool en_servicio) {
    f.Capacidad = Nueva_Capacidad(p, vida);
    f.Restante = f.Capacidad;
    f.Limpiando = Falso;
    f.En_Servicio = Booleano(en_servicio);
}

void Limpia_Filtro(Planta& p, Filtro& f, const Perfil_Filtro& perfil, int i, int numero) {
    if (f.Restante < f.Capacidad) {
        // Limpiando still false marks the first cleaning tick, so the call and the log line come
        // once per cleaning.
        if (f.Limpiando == 0) {
            Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Limpiando + i));
            Anota_Parte(p, Texto_Filtro(perfil.Texto_Limpiando, numero), false, 0);
        }
        f.Limpiando = Verdadero;
        f.Restante = Satura32(int64_t{f.Restante} + p.Paso_Limpieza);
        const bool renueva =
            perfil.Renueva_Al_Superar ? f.Restante > f.Capacidad : f.Restante >= f.Capacidad;
        // A renewal leaves Restante equal to Capacidad, so the next call ends the cleaning. Under
        // Renueva_Al_Superar, a step that lands exactly on Capacidad ends it without a new life.
        if (renueva) {
            f.Capacidad = Nueva_Capacidad(p, p.Vida_Filtro * perfil.Parte_Vida);
            f.Restante = f.Capacidad;
        }
    } else {
        f.Limpiando = Falso;
        Recibe_Llamada(p, static_cast<int16_t>(perfil.Mensaje_Limpio + i));
        Anota_Parte(p, Texto_Filtro(perfil.Texto_Limpio, numero), true, 0);
    }
}

bool Boton_Filtro(std::span<Filtro> filtros, int i) {
    // Refused for an index out of range or for a filter being cleaned; otherwise only filter i is
    // left in service.
    if (i < 0 || static_cast<size_t>(i) >= filtros.size() || filtros[i].Limpiando != 0) {
        return false;
    }
    for (size_t k = 0; k < filtros.size(); ++k) {
        filtros[k].En_Servicio = Booleano(k == static_cast<size_t>(i));
    }
    return true;
}

} // namespace brasalia
