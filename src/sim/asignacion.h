#pragma once
// Sets one named state variable of the store from text, for scenario set-up in the
// runner: "Tanque_Gasoil", "Variables[0].Valor", "Alarmas[36].Activa", "Reloj.horas".

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brasalia {

struct Planta;

// Returns an error message, or nothing when the value was stored.
std::optional<std::string> Asigna_Estado(Planta& p, std::string_view ruta, std::string_view valor);

// Tries state paths and values on a scratch store, made when first needed, so a bad
// one stops the run before anything is simulated.
class Prueba_Asignacion {
public:
    Prueba_Asignacion();
    ~Prueba_Asignacion();
    std::optional<std::string> operator()(const std::string& ruta, const std::string& valor);

private:
    std::unique_ptr<Planta> planta_;
};

} // namespace brasalia
