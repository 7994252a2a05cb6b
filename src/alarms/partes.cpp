#include "alarms/partes.h"

#include "alarms/alarmas.h"
#include "core/planta.h"

namespace brasalia {

double Coste_Reparacion(float precio_averia, int32_t duracion) {
    if (duracion == 0) {
        return precio_averia * 30.0;
    }
    if (duracion < 600) {
        return precio_averia;
    }
    // 600 ticks are one simulated minute.
    return static_cast<double>(duracion) / 600.0 * precio_averia;
}

void Anota_Parte(Planta& p, std::string_view texto, bool terminado, int32_t duracion) {
    if (!terminado) {
        p.Coste_Ultima_Averia = Coste_Reparacion(p.Precio_Averia, duracion);
        p.Gasto_Averias += p.Coste_Ultima_Averia;
    }
    Agrega_Linea(p.Partes, Linea_Registro(p.Reloj, texto, terminado ? ">>>>> " : "      "));
}

} // namespace brasalia
