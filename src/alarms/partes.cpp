#include "alarms/partes.h"

#include "alarms/alarmas.h"
#include "base/numerico.h"
#include "store/planta.h"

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

// Until the controllers it breaks exist, the draw changes nothing.
void Estropear_Automatismos(Planta& /*p*/) {}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    switch (fase) {
    case Fase_Inicio::Automatismos:
        p.Averiar_Automatismos = Falso;
        p.Automatismo_Roto = 0;
        p.Ultimo_Automatismo_Roto = 0;
        // With breakdowns switched off, repairs are charged at the normal rate.
        p.Precio_Averia = 0.5f;
        p.Automatismo_Averiado = Falso;
        break;
    case Fase_Inicio::Constantes:
        p.Periodo_Automatismos = Satura32(int64_t{p.Pasos_Por_Segundo} * 300);
        p.Cuenta_Automatismos =
            CLng(Int(static_cast<double>(p.Rnd()) * p.Periodo_Automatismos / 2.0) +
                 p.Periodo_Automatismos);
        break;
    default:
        break;
    }
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Mantenimiento>() {
    static constexpr Registro_Area registro{.Nombre = "partes", .Inicio = Inicio};
    return registro;
}

} // namespace brasalia
