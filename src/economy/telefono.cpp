#include "economy/telefono.h"

#include "core/numerico.h"
#include "core/planta.h"
#include "economy/llamadas.h"

namespace brasalia {

void C_Telefono_Click(Planta& p) {
    p.Telefono_Descolgado = Booleano(p.Telefono_Descolgado == 0);
    p.Telefono_Sonando = Falso;
    // Putting the handset down while dialling abandons the call.
    p.Llamando = Falso;
    if (p.Telefono_Descolgado != 0) {
        p.Aviso_Descuelga = Verdadero;
        p.Imagen_Telefono = Telefono_Levantado;
        if (p.Llamada_Entrante != 0) {
            Toma_Llamada(p);
        }
        // With no call waiting the request list opens; it belongs to the requests.
    } else {
        p.Imagen_Telefono = Telefono_Colgado;
        p.Llamada_Entrante = Falso;
        p.Mostrar_Mensaje = Falso;
        p.Aviso_Cuelga = Verdadero;
    }
}

std::span<const Comando> Comandos_Telefono() {
    static constexpr Comando comandos[] = {
        {"", "C_Telefono", 0, 33, [](Planta& p, Plataforma&, const Clic&) { C_Telefono_Click(p); }},
    };
    return comandos;
}

} // namespace brasalia
