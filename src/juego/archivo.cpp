/*
 * Carries the Archivo menu between the running Planta and files on disk. A load goes through a
 * Lectura first, and only when that holds a plant does Toma_Partida read its bytes into the
 * running game, so a bad file returns its Fallo_Archivo with nothing changed. A normal load
 * resumes the game, while a trip analysis pauses it and sets Analizando_Disparo, which keeps it
 * paused. The menu handlers turn each failure into a notice through Explica and each success into
 * an announcement stamped with Hora_Juego.
 */
#include "juego/archivo.h"

#include "alarms/alarmas.h"
#include "base/plataforma.h"
#include "economy/cuentas.h"
#include "economy/precios.h"
#include "economy/telefono.h"
#include "juego/control.h"
#include "juego/disco.h"
#include "store/archivo/archivo.h"
#include "store/planta.h"

#include <cstdio>

namespace brasalia {

namespace {

// The game's clock as the notices print it: "0:06:55".
std::string Hora_Juego(const Planta& p) {
    // 32 bytes hold the widest clock the game keeps: hours stop at 999999 and minutes and seconds
    // at 59, so at most 6+1+2+1+2 characters plus the terminator.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%d:%02d:%02d", static_cast<int>(p.Reloj.horas),
                  static_cast<int>(p.Reloj.minutos), static_cast<int>(p.Reloj.segundos));
    return texto;
}

// A refusal as the player reads it: what failed and why, then the file.
std::string Explica(std::string_view que, const std::string& ruta, const Fallo_Archivo& fallo) {
    // With que "No se ha podido guardar la partida" and motivo M the text is "No se ha podido
    // guardar la partida: M."; the file line is added only when a path is known.
    std::string texto = std::string(que) + ": " + fallo.motivo + ".";
    if (!ruta.empty()) {
        texto += "\n\nArchivo: " + ruta;
    }
    return texto;
}

} // namespace

void Toma_Partida(Planta& p, Plataforma& plataforma, std::span<const uint8_t> datos) {
    plataforma.Calla_Sonido();
    Inicializa_Telefono(p);
    Inicializa_Gastos(p);
    // Cargando_Datos stays set from before Lee_Bytes until after Sanea_Planta, so it covers both
    // the read and the clean-up.
    p.Cargando_Datos = Verdadero;
    Lee_Bytes(datos, p, false); // already checked on a scratch store
    p.Precio_Averia = p.Averiar_Automatismos != 0 ? 0.4f : 0.5f;
    // Only a factor of exactly 0.5 keeps fast inertia; any other loaded value goes through
    // Ine_Lenta_Click and becomes 0.25, and both paths recompute the timings from it.
    if (p.Factor_Inercia == 0.5f) {
        Ine_Rapida_Click(p);
    } else {
        Ine_Lenta_Click(p);
    }
    p.Lista_Curvas_Visible = p.Orden_Alfabetico != 0 ? 1 : 0;
    // Derived from the loaded prices, so the loaded game costs what the saved one did.
    Calcula_Costes_Auxiliares(p);
    Sanea_Planta(p);
    p.Cargando_Datos = Falso;
    // Cleared last, so the loaded game does not open with an alarm flagged as new.
    p.Alarma_Nueva = Falso;
}

std::optional<Fallo_Archivo> Guarda_Partida(const Planta& p, const std::string& ruta) {
    return Graba_Datos(p, ruta);
}

std::optional<Fallo_Archivo> Carga_Partida(Planta& p, Plataforma& plataforma,
                                           const std::string& ruta) {
    return Carga_Partida(p, plataforma, Coge_Datos(ruta));
}

std::optional<Fallo_Archivo> Carga_Partida(Planta& p, Plataforma& plataforma,
                                           const Lectura& lectura) {
    // Nothing of the running game has been touched yet, so this refusal leaves it as it was.
    if (lectura.planta == nullptr) {
        return Fallo_Archivo{lectura.error, lectura.motivo};
    }
    // A normal load always runs on: the running game's pause and any trip analysis are lifted
    // before its state is replaced.
    Reanuda(p);
    p.Analizando_Disparo = Falso;
    Toma_Partida(p, plataforma, lectura.datos);
    plataforma.Archivo_Cargado(lectura.datos);
    return std::nullopt;
}

std::optional<Fallo_Archivo> Analiza_Disparo(Planta& p, Plataforma& plataforma,
                                             const std::string& ruta) {
    if (ruta.empty()) {
        return Fallo_Archivo{"no trip record is kept on disk here",
                             "aquí no se guarda ningún registro de disparo"};
    }
    const Lectura lectura = Coge_Datos(ruta);
    if (lectura.planta == nullptr) {
        return Fallo_Archivo{lectura.error, lectura.motivo};
    }
    // Set before the load, and Menu_para_Click always pauses while it is set, so the trip stays
    // frozen; Permiso_Avanzar_Segundo refuses stepping it too.
    p.Analizando_Disparo = Verdadero;
    Pausa(p);
    Toma_Partida(p, plataforma, lectura.datos);
    Ver_Alarmas(p); // the alarm windows as they were at the trip
    Marcar_Precios(p);
    plataforma.Archivo_Cargado(lectura.datos);
    return std::nullopt;
}

void Escribe_Registro_Disparo(Plataforma& plataforma, std::span<const uint8_t> registro) {
    const std::string ruta = plataforma.Ruta_Datos(Archivo_Disparo);
    // With no path the record is simply not written, and no notice is shown.
    if (ruta.empty()) {
        return;
    }
    if (const auto error = Escribe_Archivo(registro, ruta)) {
        plataforma.Avisa("REGISTRO DE DISPARO",
                         Explica("No se ha podido guardar el registro del disparo", ruta, *error));
    }
}

void M_guarda_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    if (const auto error = Guarda_Partida(p, plataforma.Ruta_Datos(Archivo_Partida))) {
        plataforma.Avisa("GUARDA DATOS", Explica("No se ha podido guardar la partida",
                                                 plataforma.Ruta_Datos(Archivo_Partida), *error));
        return;
    }
    plataforma.Anuncia("PARTIDA GUARDADA " + Hora_Juego(p));
}

void M_Carga_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    const std::string ruta = plataforma.Ruta_Datos(Archivo_Partida);
    if (const auto error = Carga_Partida(p, plataforma, ruta)) {
        plataforma.Avisa("CARGA DATOS", Explica("No se ha podido cargar la partida", ruta, *error));
        return;
    }
    plataforma.Anuncia("PARTIDA CARGADA " + Hora_Juego(p));
}

void MDisparo_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    const std::string ruta = plataforma.Ruta_Datos(Archivo_Disparo);
    if (const auto error = Analiza_Disparo(p, plataforma, ruta)) {
        plataforma.Avisa("CARGA Y ANALIZA DISPARO",
                         Explica("No se ha podido cargar el último disparo", ruta, *error));
        return;
    }
    plataforma.Anuncia("DISPARO CARGADO " + Hora_Juego(p));
}

} // namespace brasalia
