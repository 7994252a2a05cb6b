#include "core/pantallas.h"

#include "alarms/alarmas.h"
#include "core/planta.h"

namespace brasalia {

void Op_Pantallas_Click(Planta& p, int16_t n) {
    if (n < 0 || n >= Numero_Pantallas) {
        return;
    }
    p.Pantalla_Actual = n;
    p.Pagina_Alarmas = Pagina_Alarmas_Pantalla[n];
    // While paused no tick redraws the annunciator or the panel, so the new page
    // and mini screen show at once.
    if (p.Transcurrir_Activo == 0) {
        Ver_Alarmas(p);
        Elige_Mini_Pantalla(p);
    }
}

std::span<const Comando> Comandos_Pantallas() {
    static constexpr Comando comandos[] = {
        {"", "Op_Pantallas", Numero_Pantallas, Sin_Ayuda,
         [](Planta& p, Plataforma&, const Clic& c) { Op_Pantallas_Click(p, c.Indice); }},
    };
    return comandos;
}

} // namespace brasalia
