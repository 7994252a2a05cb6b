#pragma once
// Small pieces every plant area repeats: a value moving towards its target by the
// inertia step, the random draw of lives and repairs, an alarm following a condition,
// the "+/-" set-point buttons and a controller's row in its area's registration.

#include "alarms/alarmas.h"
#include "base/area.h"
#include "base/comando.h"
#include "base/numerico.h"
#include "base/registros.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace brasalia {

struct Planta;

// Moves valor towards objetivo by paso, never past it.
inline float Acerca(float valor, float objetivo, float paso) {
    if (valor < objetivo) {
        return std::min(valor + paso, objetivo);
    }
    if (valor > objetivo) {
        return std::max(valor - paso, objetivo);
    }
    return valor;
}

// draw(B) = Int(Rnd x B) + B, as a Long.
int32_t Sorteo(Planta& p, int32_t base);

// Raises alarm n while the condition holds, clears it otherwise.
inline void Alarma_Si(Planta& p, int16_t n, bool condicion) {
    if (condicion) {
        Cuenta_Alarma(p, n);
    } else {
        Quita_Alarma(p, n);
    }
}

// The step of a "+/-" click: 1, 10 with Shift alone, 0 with any other modifier.
int Paso_Teclas(const Clic& clic);

// The "+/-" set-point buttons, the same everywhere: left raises, right lowers; the
// step is 1, 10 with Shift and 0 with any other modifier; Ctrl alone inverts the
// controller's automatic flag. Returns the signed step, or nothing when the click is
// to be ignored because the controller is (then) automatic and failed.
std::optional<int> Paso_Mas_Menos(const Clic& clic, int16_t& automatico, int16_t averiado);
inline std::optional<int> Paso_Mas_Menos(const Clic& clic, Automatismo& ctr) {
    return Paso_Mas_Menos(clic, ctr.Automatico, ctr.Averiado);
}

// The rule of a "+/-" button: while its controller is automatic and failed it ignores
// every click but Ctrl alone, which still switches the controller to manual.
Permiso Permiso_Mas_Menos(const Clic& clic, int16_t automatico, int16_t averiado);
inline Permiso Permiso_Mas_Menos(const Clic& clic, const Automatismo& ctr) {
    return Permiso_Mas_Menos(clic, ctr.Automatico, ctr.Averiado);
}

// The usual "+/-" button: steps valor within minimo..maximo. True when it moved or
// could have (the step was not refused).
template <class T>
bool Mueve_Ajuste(const Clic& clic, Automatismo& ctr, T& valor, int minimo, int maximo) {
    const auto paso = Paso_Mas_Menos(clic, ctr);
    if (!paso) {
        return false;
    }
    const double nuevo =
        std::clamp(static_cast<double>(valor) + *paso, double(minimo), double(maximo));
    valor = static_cast<T>(nuevo);
    return true;
}

// The registration row of a controller kept as one Automatismo of its area's state:
// Automatismo_De<&Estado_Caldera::Ctr_Tiro>(15).
template <auto Ctr> void Pon_Averia_Ctr(Planta& p, int16_t averiado) {
    (p.*Ctr).Averiado = averiado;
}
template <auto Ctr> bool Averiado_Ctr(const Planta& p) {
    return (p.*Ctr).Averiado != 0;
}
template <auto Ctr> constexpr Controlador Automatismo_De(int numero) {
    return {numero, Pon_Averia_Ctr<Ctr>, Averiado_Ctr<Ctr>};
}

} // namespace brasalia
