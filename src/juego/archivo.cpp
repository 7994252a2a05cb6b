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

namespace brasalia {

void Toma_Partida(Planta& p, Plataforma& plataforma, std::span<const uint8_t> datos) {
    plataforma.Calla_Sonido();
    Inicializa_Telefono(p);
    Inicializa_Gastos(p);
    p.Cargando_Datos = Verdadero;
    Lee_Bytes(datos, p, false); // already checked on a scratch store
    p.Precio_Averia = p.Averiar_Automatismos != 0 ? 0.4f : 0.5f;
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
    p.Alarma_Nueva = Falso;
}

std::optional<std::string> Guarda_Partida(const Planta& p, const std::string& ruta) {
    return Graba_Datos(p, ruta);
}

std::optional<std::string> Carga_Partida(Planta& p, Plataforma& plataforma,
                                         const std::string& ruta) {
    return Carga_Partida(p, plataforma, Coge_Datos(ruta));
}

std::optional<std::string> Carga_Partida(Planta& p, Plataforma& plataforma,
                                         const Lectura& lectura) {
    if (lectura.planta == nullptr) {
        return lectura.error;
    }
    Reanuda(p);
    p.Analizando_Disparo = Falso;
    Toma_Partida(p, plataforma, lectura.datos);
    plataforma.Archivo_Cargado(lectura.datos);
    return std::nullopt;
}

std::optional<std::string> Analiza_Disparo(Planta& p, Plataforma& plataforma,
                                           const std::string& ruta) {
    if (ruta.empty()) {
        return std::string("no trip record is kept on disk here");
    }
    const Lectura lectura = Coge_Datos(ruta);
    if (lectura.planta == nullptr) {
        return lectura.error;
    }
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
    if (ruta.empty()) {
        return;
    }
    if (const auto error = Escribe_Archivo(registro, ruta)) {
        plataforma.Avisa("REGISTRO DE DISPARO", *error);
    }
}

void M_guarda_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    if (const auto error = Guarda_Partida(p, plataforma.Ruta_Datos(Archivo_Partida))) {
        plataforma.Avisa("GUARDA DATOS", "No se ha podido guardar la partida: " + *error);
    }
}

void M_Carga_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    if (const auto error = Carga_Partida(p, plataforma, plataforma.Ruta_Datos(Archivo_Partida))) {
        plataforma.Avisa("CARGA DATOS", "No se ha podido cargar la partida: " + *error);
    }
}

void MDisparo_Click(Planta& p, Plataforma& plataforma, const Clic&) {
    if (const auto error = Analiza_Disparo(p, plataforma, plataforma.Ruta_Datos(Archivo_Disparo))) {
        plataforma.Avisa("CARGA Y ANALIZA DISPARO",
                         "No se ha podido cargar el último disparo: " + *error);
    }
}

} // namespace brasalia
