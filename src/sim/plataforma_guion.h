#pragma once
// The platform of the headless runner and the tests: answers Yes/No boxes as told
// and records everything the simulation asked of the outside world.

#include "base/plataforma.h"
#include "juego/disco.h"

#include <string>
#include <vector>

namespace brasalia {

class Plataforma_Guion : public Plataforma {
public:
    struct Pregunta_Hecha {
        std::string titulo;
        std::string pregunta;
    };
    enum class Tipo_Sonido { Sincrono, Asincrono, Bucle, Silencio };
    struct Sonido {
        Tipo_Sonido tipo;
        int clip; // 0 for a stop
    };
    // The newest requests of each kind kept, so a run of any length keeps its memory flat.
    static constexpr size_t Memoria = 512;

    bool Respuesta = true;       // the answer to the next boxes
    std::string Carpeta = ".";   // where the data files go
    std::string Carpeta_Disparo; // where trip records go; none: kept in memory only
    std::string Archivo_Forzado; // while set, the one file every data name means
    std::vector<Pregunta_Hecha> Preguntas;
    std::vector<Pregunta_Hecha> Avisos; // plain boxes, closed at once
    std::vector<int> Ayudas;
    std::vector<std::string> Anuncios;
    std::vector<Sonido> Sonidos;

    bool Pregunta(std::string_view titulo, std::string_view pregunta) override {
        Anota(Preguntas, {std::string(titulo), std::string(pregunta)});
        return Respuesta;
    }
    void Avisa(std::string_view titulo, std::string_view texto) override {
        Anota(Avisos, {std::string(titulo), std::string(texto)});
    }
    void Muestra_Ayuda(int imagen) override { Anota(Ayudas, imagen); }
    void Anuncia(std::string_view texto) override { Anota(Anuncios, std::string(texto)); }
    void Suena_Sonido(int clip) override { Anota(Sonidos, {Tipo_Sonido::Sincrono, clip}); }
    void Suena_Sonido_Async(int clip) override { Anota(Sonidos, {Tipo_Sonido::Asincrono, clip}); }
    void Suena_Sonido_Bucle(int clip) override { Anota(Sonidos, {Tipo_Sonido::Bucle, clip}); }
    void Calla_Sonido() override { Anota(Sonidos, {Tipo_Sonido::Silencio, 0}); }

    std::string Ruta_Datos(std::string_view archivo) override {
        if (!Archivo_Forzado.empty()) {
            return Archivo_Forzado;
        }
        if (archivo == Archivo_Disparo) {
            return Carpeta_Disparo.empty() ? std::string()
                                           : Carpeta_Disparo + "/" + Archivo_Disparo;
        }
        return Carpeta + "/" + std::string(archivo);
    }

    void Olvida() {
        Preguntas.clear();
        Avisos.clear();
        Ayudas.clear();
        Anuncios.clear();
        Sonidos.clear();
    }

private:
    template <class T> static void Anota(std::vector<T>& lista, T dato) {
        if (lista.size() >= 2 * Memoria) {
            lista.erase(lista.begin(), lista.end() - static_cast<std::ptrdiff_t>(Memoria));
        }
        lista.push_back(std::move(dato));
    }
};

} // namespace brasalia
