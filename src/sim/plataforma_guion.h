#pragma once
// The platform of the headless runner and the tests: answers Yes/No boxes as told
// and records everything the simulation asked of the outside world.

#include "base/plataforma.h"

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

    bool Respuesta = true;             // the answer to the next boxes
    std::string Carpeta = ".";         // where the data files go
    std::vector<std::string> Informes; // what the player was told
    std::vector<Pregunta_Hecha> Preguntas;
    std::vector<int> Ayudas;
    std::vector<Sonido> Sonidos;

    bool Pregunta(std::string_view titulo, std::string_view pregunta) override {
        Anota(Preguntas, {std::string(titulo), std::string(pregunta)});
        return Respuesta;
    }
    void Muestra_Ayuda(int imagen) override { Anota(Ayudas, imagen); }
    void Suena_Sonido(int clip) override { Anota(Sonidos, {Tipo_Sonido::Sincrono, clip}); }
    void Suena_Sonido_Async(int clip) override { Anota(Sonidos, {Tipo_Sonido::Asincrono, clip}); }
    void Suena_Sonido_Bucle(int clip) override { Anota(Sonidos, {Tipo_Sonido::Bucle, clip}); }
    void Calla_Sonido() override { Anota(Sonidos, {Tipo_Sonido::Silencio, 0}); }

    std::string Ruta_Datos(std::string_view archivo) override {
        return Carpeta + "/" + std::string(archivo);
    }
    void Informa(std::string_view titulo, std::string_view texto) override {
        Anota(Informes, std::string(titulo) + ": " + std::string(texto));
    }

    void Olvida() {
        Preguntas.clear();
        Ayudas.clear();
        Sonidos.clear();
        Informes.clear();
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
