#pragma once
// The operator-command type: every control of every screen, the top panel and the
// menus is one Comando. The game level gathers them into one table; the dispatcher
// there owns the whole click (help mode, the rule, the question, the re-check).

#include <cstdint>
#include <optional>
#include <string_view>

namespace brasalia {

struct Planta;
class Plataforma;

enum class Boton : uint8_t { Izquierdo = 1, Derecho = 2 };

// Modifier keys, as a mask.
inline constexpr int16_t Tecla_Mayus = 1;
inline constexpr int16_t Tecla_Control = 2;
inline constexpr int16_t Tecla_Alt = 4;

struct Clic {
    int16_t Indice = 0; // element of a control array
    Boton Boton_Raton = Boton::Izquierdo;
    int16_t Teclas = 0; // Tecla_Mayus | Tecla_Control | Tecla_Alt
    float X = 0;        // pointer position, for controls that use it
    float Y = 0;
};

// Whether a click may act now, and a short reason the game shows by the pointer. A
// refused click does nothing ("EN REPARACION"); an empty reason refuses quietly. A
// click that acts but cannot reach its end (a pump started on an empty tank stops
// again at once) is allowed with a reason, so the player learns why.
struct Permiso {
    bool Permitido = true;
    std::string_view Motivo{};
};
inline constexpr Permiso Permitir{};
constexpr Permiso Rehusar(std::string_view motivo = {}) {
    return {false, motivo};
}
constexpr Permiso Avisar(std::string_view motivo) {
    return {true, motivo};
}

// A Yes/No box asked before acting.
struct Confirmacion {
    std::string_view Titulo;
    std::string_view Texto;
    friend bool operator==(const Confirmacion&, const Confirmacion&) = default;
};

// Where a control's action reads the pointer, the range it takes: 0 <= X < Ancho and
// 0 <= Y < Alto, in the control's pixels or, for a list, its rows. 0 where the action
// does not read that coordinate: any value is then taken and left unused.
struct Area_Puntero {
    int16_t Ancho = 0;
    int16_t Alto = 0;

    bool Contiene(const Clic& c) const {
        const auto dentro = [](float v, int16_t tope) { return tope == 0 || (v >= 0 && v < tope); };
        return dentro(c.X, Ancho) && dentro(c.Y, Alto);
    }
};

using Accion_Comando = void (*)(Planta&, Plataforma&, const Clic&);
using Permiso_Comando = Permiso (*)(const Planta&, const Clic&);
using Pregunta_Comando = std::optional<Confirmacion> (*)(const Planta&, const Clic&);

inline constexpr int16_t Sin_Ayuda = -1;         // acts in help mode too
inline constexpr int16_t Inactivo_En_Ayuda = -2; // does nothing at all in help mode

struct Comando {
    std::string_view Pantalla; // owning screen ("F_Combustibles"); empty for panel and menus
    std::string_view Nombre;   // the control's name
    int16_t Elementos;         // 0: a single control; n: a control array 0..n-1
    int16_t Ayuda;             // help picture, Sin_Ayuda or Inactivo_En_Ayuda
    Accion_Comando Accion;
    Permiso_Comando Permiso = nullptr;   // none: always allowed
    Pregunta_Comando Pregunta = nullptr; // none: acts without a box
    // Where the elements of an array show different help pictures; none: Ayuda for all.
    int16_t (*Ayuda_Elemento)(int16_t indice) = nullptr;
    Area_Puntero Area{}; // none: the action does not read where it was clicked

    int16_t Ayuda_De(int16_t indice) const {
        return Ayuda_Elemento != nullptr ? Ayuda_Elemento(indice) : Ayuda;
    }
};

enum class Resultado_Comando : uint8_t {
    Ejecutado,
    Ayuda_Mostrada,
    Ignorado_En_Ayuda,
    Rehusado,  // a rule of the plant refuses it now
    Cancelado, // the player answered No, or the state changed while the box was open
    Desconocido,
    Indice_Invalido
};

} // namespace brasalia
