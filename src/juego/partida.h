#pragma once
// A game driven slot by slot: each 100 ms slot runs the tick (unless paused), every
// tenth the one-second work and the pause blink, every fifth the sound timer. The
// game window and the headless runner both advance it, and every operator command
// goes through it, so a game can be recorded and replayed exactly.

#include "base/comando.h"
#include "base/registrador_disparo.h"
#include "juego/aprendizaje/analisis_disparo.h"
#include "juego/aprendizaje/guia.h"
#include "juego/instantaneas.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brasalia {

struct Planta;
class Plataforma;

// The game also takes the trip records its store asks for: it builds each one at the
// moment of the trip and writes it after the slot or command, through the platform.
class Partida : private Registrador_Disparo {
public:
    Partida(Planta& p, Plataforma& plataforma);
    ~Partida();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    // Starts the program with its seed; the recording, if any, begins with it.
    void Arranca(uint64_t semilla);

    // What one slot did, for the window's redraws.
    struct Ranura {
        bool tick = false;
        bool segundo = false;
        bool pausa = false;
        bool sonido = false;
        bool aviso = false; // the one-second work asks for a box; nothing runs until it closes
    };
    // Whether the next slot runs the one-second work (the trend is drawn before it).
    bool Toca_Segundo() const { return (ranuras_ + desfase_ + 1) % 10 == 0; }
    Ranura Avanza();
    // Slots in a row, each box asked for closed at once in its own slot (the runner).
    void Avanza(int64_t ranuras);
    // Shows the box asked for and carries on after it (game over: a new game from cold).
    // The window calls it right after the slot that asked, as the runner does.
    void Atiende_Aviso();
    int64_t Ranuras() const { return ranuras_; }

    // The instructor's run controls, set by their commands: the speed's index into
    // Factores_Velocidad and the slots the window runs on each 100 ms timer event.
    int16_t Indice_Velocidad() const { return velocidad_; }
    int Ranuras_Por_Evento() const;
    // Slots left of a second stepped while paused.
    int Ranuras_De_Paso() const { return paso_; }
    // The snapshots to go back to ("Volver_Atras" M).
    const Instantaneas& Instantaneas_Partida() const { return instantaneas_; }

    // Runs a command through the dispatcher and records it with the slot it acted on
    // and the answer to its question.
    Resultado_Comando Ejecuta(const Comando& comando, const Clic& clic,
                              std::string_view* motivo = nullptr);

    // Every command from now on, as lines of a runner script. A file a command loads is
    // copied beside the record (ruta: the record's path; "X.txt" keeps "X.carga1.DAT",
    // ...) and named on the command's line with its checksum.
    void Graba_En(std::ostream* destino, std::string ruta = {}) {
        grabacion_ = destino;
        ruta_grabacion_ = std::move(ruta);
    }

    Planta& Estado() { return p_; }

    // The last trip record this game took, kept in memory whether or not the platform
    // keeps it on disk; empty before the first trip.
    std::span<const uint8_t> Ultimo_Disparo() const { return disparo_; }
    // Its debrief, built at the same moment; none before the first trip.
    const Analisis_Disparo* Analisis() const { return analisis_ ? &*analisis_ : nullptr; }
    // The operating guide, evaluated after each second's work.
    const Guia& Guia_Operacion() const { return guia_; }

private:
    void Disparo(const Planta& p) override;
    void Escribe_Disparo();
    std::string Copia_Cargado(std::span<const uint8_t> datos);
    void Orden(const Comando& comando, const Clic& clic);
    bool Sin_Instantanea(const Comando& comando, const Clic& clic) const;

    Planta& p_;
    Plataforma& plataforma_;
    int64_t ranuras_ = 0;
    std::ostream* grabacion_ = nullptr;
    std::string ruta_grabacion_;
    int cargas_ = 0;               // files loaded and copied beside the record
    std::vector<uint8_t> disparo_; // one buffer for every record
    bool disparo_pendiente_ = false;
    int16_t velocidad_ = 0;
    int paso_ = 0; // slots of the stepped second still to run
    Instantaneas instantaneas_;
    // Added to the slot count for the second's and the sounds' turns: a game put back
    // to a snapshot goes on in the phase it was taken in.
    int desfase_ = 0;
    std::optional<Analisis_Disparo> analisis_;
    Guia guia_;
};

// One line of a runner script for a command acted on after `ranuras` slots.
std::string Linea_Guion(int64_t ranuras, const Comando& comando, const Clic& clic,
                        const int16_t* respuesta);

} // namespace brasalia
