#include "juego/pantallas.h"

#include "alarms/alarmas.h"
#include "juego/mini_pantallas.h"
#include "store/planta.h"

namespace brasalia {

void Op_Pantallas_Click(Planta& p, int16_t n) {
    if (n < 0 || n >= Numero_Pantallas) {
        return;
    }
    p.Pantalla_Actual = n;
    p.Pagina_Alarmas = Pagina_Alarmas_Pantalla[n];
    if (n == Pantalla_Gastos) {
        p.Ver_Precios = Falso; // the economic screen always opens on the accounts
    }
    // While paused no tick redraws the annunciator or the panel, so the new page
    // and mini screen show at once.
    if (p.Transcurrir_Activo == 0) {
        Ver_Alarmas(p);
        Elige_Mini_Pantalla(p);
    }
}

} // namespace brasalia
