#pragma once
// The operator-command table: every control of every screen, the top panel and the
// menus is one entry. The game's widgets and the headless runner act only through it,
// and help mode is checked here, once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

using Accion_Comando = void (*)(Planta&, Plataforma&, const Clic&);

inline constexpr int16_t Sin_Ayuda = -1;         // acts in help mode too
inline constexpr int16_t Inactivo_En_Ayuda = -2; // does nothing at all in help mode

struct Comando {
    std::string_view Pantalla; // owning screen ("F_Combustibles"); empty for panel and menus
    std::string_view Nombre;   // the control's name
    int16_t Elementos;         // 0: a single control; n: a control array 0..n-1
    int16_t Ayuda;             // help picture, Sin_Ayuda or Inactivo_En_Ayuda
    Accion_Comando Accion;
};

class Tabla_Comandos {
public:
    explicit Tabla_Comandos(std::vector<Comando> comandos) : comandos_(std::move(comandos)) {}

    // Every command of the game.
    static const Tabla_Comandos& Juego();

    // By "Control" when only one screen has it, or by "Pantalla.Control".
    // Sets error (when given) to a one-line reason if nothing or several match.
    const Comando* Busca(std::string_view nombre, std::string* error = nullptr) const;
    std::span<const Comando> Todos() const { return comandos_; }

private:
    std::vector<Comando> comandos_;
};

enum class Resultado_Comando : uint8_t {
    Ejecutado,
    Ayuda_Mostrada,
    Ignorado_En_Ayuda,
    Desconocido,
    Indice_Invalido
};

// Runs a command: in help mode a control with help only shows its picture.
Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, const Comando& comando,
                                  const Clic& clic);
Resultado_Comando Ejecuta_Comando(Planta& p, Plataforma& plataforma, std::string_view nombre,
                                  const Clic& clic, std::string* error = nullptr);

// The "+/-" set-point buttons, the same everywhere: left raises, right lowers; the
// step is 1, 10 with Shift and 0 with any other modifier; Ctrl alone inverts the
// controller's automatic flag. Returns the signed step, or nothing when the click is
// to be ignored because the controller is (then) automatic and failed.
std::optional<int> Paso_Mas_Menos(const Clic& clic, int16_t& automatico, int16_t averiado);

// Commands of each part of the program, gathered by Tabla_Comandos::Juego().
std::span<const Comando> Comandos_Control();
std::span<const Comando> Comandos_Alarmas();
std::span<const Comando> Comandos_Pantallas();
std::span<const Comando> Comandos_Telefono();
// List1 is a control array (0 numeric, 1 alphabetical); the clicked row travels in Clic.Y.
std::span<const Comando> Comandos_Curvas();

} // namespace brasalia
