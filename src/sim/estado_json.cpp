/*
 * Writes the store as one JSON object for the runner. In order, it writes the clock, the start
 * mode, the coupling flag, and every variable with its number and name. Then it lists the active
 * and pending alarm numbers, the alarm history, the reports and the call queue, and the whole
 * state under "estado" through Visita_Planta. When a game is passed, it also writes the last trip
 * analysis and the operating guide. Salto separates the top-level entries.
 */
#include "sim/guion.h"

#include "juego/partida.h"
#include "sim/json.h"
#include "store/planta.h"

namespace brasalia {

std::string Estado_Json(Planta& p, const Partida* partida) {
    Json j;
    j.Abre_Objeto();
    j.Salto();
    j("reloj", p.Reloj);
    j.Salto();
    j("modo_inicio", p.Modo_Inicio);
    j.Salto();
    j.Clave("acoplado");
    // Written as a JSON boolean rather than the stored integer.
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
        // Alarms are numbered from 1 up to and including Numero_Alarmas. Only the numbers of the
        // alarms that pass the test are written.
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
        // Entry 0 is skipped and empty lines are left out, so the lists hold only the written
        // lines.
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
    // The queue is read from index 1 up to and including its count, so a count of 0 gives an empty
    // list.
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
    // Without a game, the keys "ultimo_disparo" and "guia" are left out entirely. With a game but
    // no analysis, "ultimo_disparo" is null.
    if (partida != nullptr) {
        j.Clave("ultimo_disparo");
        if (const Analisis_Disparo* a = partida->Analisis()) {
            j.Abre_Objeto();
            j.Clave("mensaje");
            j.Valor(a->Mensaje);
            j.Clave("hora");
            j.Valor(a->Hora);
            j.Clave("primera_alarma");
            // An alarm number of 0 is written as null instead of 0.
            if (a->Primera_Alarma != 0) {
                j.Valor(a->Primera_Alarma);
            } else {
                j.Nulo();
            }
            j.Clave("alarmas");
            j.Abre_Lista();
            for (const auto& v : a->Alarmas) {
                j.Valor(v.Numero);
            }
            j.Cierra_Lista();
            j.Cierra_Objeto();
        } else {
            j.Nulo();
        }
        j.Salto();
        const Guia& guia = partida->Guia_Operacion();
        const auto pasos = Pasos_Guia(guia.modo);
        j.Clave("guia");
        j.Abre_Lista();
        // Stops at the shorter of the guide's states and the steps of its mode. "de_nuevo" appears
        // only when it is set.
        for (size_t i = 0; i < guia.Estados.size() && i < pasos.size(); ++i) {
            j.Abre_Objeto();
            j.Clave("paso");
            j.Valor(pasos[i].Titulo);
            j.Clave("estado");
            j.Valor(Texto_Estado(guia.Estados[i]));
            if (guia.De_Nuevo[i] != 0) {
                j.Clave("de_nuevo");
                j.Valor(true);
            }
            j.Cierra_Objeto();
        }
        j.Cierra_Lista();
        j.Salto();
    }
    j.Cierra_Objeto();
    j.Salto();
    return j.Texto();
}

} // namespace brasalia
