#pragma once
// The snapshots to go back to: a copy of the whole store every five game minutes, the
// last 24 (two hours), kept in memory. A copy of the store is everything the game
// is, what the saved game holds and what it does not (the generator, the calls on the
// line, the sounds' phases); with the guide's memory and the last debrief of that
// moment, a game put back runs on exactly as it ran then.

#include "juego/aprendizaje/analisis_disparo.h"
#include "juego/aprendizaje/guia.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace brasalia {

struct Planta;

inline constexpr int Minutos_Entre_Instantaneas = 5;
inline constexpr int Numero_Instantaneas = 24;

class Instantaneas {
public:
    // What the list shows of one snapshot.
    struct Resumen {
        int64_t minuto = 0; // of the game's clock
        float carga = 0;    // MW supplied
        float presion = 0;  // drum pressure
        double balance = 0;
    };

    Instantaneas();
    ~Instantaneas();

    // Whether the store's clock stands on a snapshot's minute, at its second's end.
    static bool Toca(const Planta& p);
    // Takes one, at the end of a second's work.
    void Toma(const Planta& p, const Guia& guia, const std::optional<Analisis_Disparo>& analisis);
    // Puts the game back to the snapshot of that game minute, if there is one; the
    // later ones are dropped.
    bool Restaura(Planta& p, Guia& guia, std::optional<Analisis_Disparo>& analisis, int64_t minuto);
    bool Tiene(int64_t minuto) const;
    // Another game: none of these belongs to it.
    void Vacia();
    // Newest first.
    std::vector<Resumen> Lista() const;

private:
    struct Toma_Guardada {
        Resumen resumen;
        std::unique_ptr<Planta> planta;
        Guia guia;
        std::optional<Analisis_Disparo> analisis;
    };
    const Toma_Guardada* Busca(int64_t minuto) const;
    const Toma_Guardada& Reciente(int k) const; // k-th newest, k < cuenta_

    std::array<Toma_Guardada, Numero_Instantaneas> tomas_;
    int cuenta_ = 0;    // held, up to Numero_Instantaneas
    int siguiente_ = 0; // the slot the next one goes to
};

} // namespace brasalia
