#pragma once
// The only way the simulation reaches the outside world. The game implements it
// with Qt; tests and the headless runner with a scripted fake.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brasalia {

class Plataforma {
public:
    virtual ~Plataforma() = default;

    // A Yes/No box; true for Yes.
    virtual bool Pregunta(std::string_view titulo, std::string_view pregunta) = 0;
    // A plain box with an OK button; returns once the player has closed it.
    virtual void Avisa(std::string_view titulo, std::string_view texto) = 0;
    // Help mode: shows help picture n instead of acting.
    virtual void Muestra_Ayuda(int imagen) = 0;

    // Clips 101..111. A synchronous clip holds the sound timer's sequence until it
    // ends; an asynchronous one returns at once; a looped one repeats until stopped.
    virtual void Suena_Sonido(int clip) = 0;
    virtual void Suena_Sonido_Async(int clip) = 0;
    virtual void Suena_Sonido_Bucle(int clip) = 0;
    virtual void Calla_Sonido() = 0;
    // True while synchronous cues are still playing; the sound timer waits for them.
    virtual bool Secuencia_Sonando() const { return false; }

    // Where the data file of that name lives (the saved game, the trip record); empty
    // when this platform keeps no such file on disk (the trip record of a test).
    virtual std::string Ruta_Datos(std::string_view archivo) = 0;
    // A file was loaded into the game ("Carga Datos", a trip record for analysis): a
    // recorded game keeps a copy, so that its replay loads the same bytes.
    virtual void Archivo_Cargado(std::span<const uint8_t> datos) { (void)datos; }
    // A short notice that something was done ("PARTIDA GUARDADA 0:06:55"), shown for a
    // few seconds without stopping the game.
    virtual void Anuncia(std::string_view texto) { (void)texto; }
};

} // namespace brasalia
