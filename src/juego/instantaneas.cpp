#include "juego/instantaneas.h"

#include "base/nombres.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

int64_t Minuto(const Planta& p) {
    return int64_t{p.Reloj.horas} * 60 + p.Reloj.minutos;
}

} // namespace

Instantaneas::Instantaneas() = default;
Instantaneas::~Instantaneas() = default;

bool Instantaneas::Toca(const Planta& p) {
    return p.Reloj.segundos == 0 && p.Reloj.minutos % Minutos_Entre_Instantaneas == 0;
}

void Instantaneas::Toma(const Planta& p, const Guia& guia,
                        const std::optional<Analisis_Disparo>& analisis) {
    Toma_Guardada& t = tomas_[static_cast<size_t>(siguiente_)];
    // The stores are made once and copied into after: a copy reuses the lines' room,
    // so taking one allocates nothing once the ring is full.
    if (t.planta == nullptr) {
        t.planta = std::make_unique<Planta>(p);
    } else {
        *t.planta = p;
    }
    t.guia = guia;
    t.analisis = analisis;
    t.resumen = {Minuto(p), p.Acoplado != 0 ? p.Potencia_Generada : 0.0f,
                 p.Variables[var::Presion_Calderin].Valor, p.Balance};
    siguiente_ = (siguiente_ + 1) % Numero_Instantaneas;
    cuenta_ = std::min(cuenta_ + 1, Numero_Instantaneas);
}

const Instantaneas::Toma_Guardada* Instantaneas::Busca(int64_t minuto) const {
    for (int k = 0; k < cuenta_; ++k) {
        const Toma_Guardada& t = Reciente(k);
        if (t.resumen.minuto == minuto) {
            return &t;
        }
    }
    return nullptr;
}

bool Instantaneas::Tiene(int64_t minuto) const {
    return Busca(minuto) != nullptr;
}

bool Instantaneas::Restaura(Planta& p, Guia& guia, std::optional<Analisis_Disparo>& analisis,
                            int64_t minuto) {
    const Toma_Guardada* t = Busca(minuto);
    if (t == nullptr) {
        return false;
    }
    p = *t->planta; // the link to the game's trip listener stays as it is
    guia = t->guia;
    analisis = t->analisis;
    // The ones after it belong to a future that is no longer; they are the newest of
    // the ring, and their stores are kept for the next snapshots.
    while (cuenta_ > 0 && Reciente(0).resumen.minuto > minuto) {
        siguiente_ = (siguiente_ + Numero_Instantaneas - 1) % Numero_Instantaneas;
        --cuenta_;
    }
    return true;
}

void Instantaneas::Vacia() {
    cuenta_ = 0;
    siguiente_ = 0;
}

const Instantaneas::Toma_Guardada& Instantaneas::Reciente(int k) const {
    const int n = Numero_Instantaneas;
    return tomas_[static_cast<size_t>(((siguiente_ - 1 - k) % n + n) % n)];
}

std::vector<Instantaneas::Resumen> Instantaneas::Lista() const {
    std::vector<Resumen> lista;
    for (int k = 0; k < cuenta_; ++k) {
        lista.push_back(Reciente(k).resumen);
    }
    return lista;
}

} // namespace brasalia
