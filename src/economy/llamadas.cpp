/*
 * Keeps the queue of waiting message numbers in slots 1..cuenta. Recibe_Llamada appends,
 * Mira_Llamadas rings for slot 1 while the handset is down, Toma_Llamada removes slot 1 once the
 * handset is lifted, and Vacia_Llamadas clears the queue together with the telephone flags.
 */
#include "economy/llamadas.h"

#include "base/numerico.h"
#include "store/planta.h"

namespace brasalia {

void Recibe_Llamada(Planta& p, int16_t numero) {
    if (numero < 0 || numero > Ultimo_Mensaje) {
        return;
    }
    auto& cola = p.Cola_Llamadas;
    cola.cuenta = static_cast<int16_t>(cola.cuenta + 1);
    if (cola.cuenta > Capacidad_Cola) {
        cola.cuenta = Capacidad_Cola;
    }
    cola.numeros[cola.cuenta] = numero;
}

void Mira_Llamadas(Planta& p) {
    if (p.Telefono_Descolgado != 0 || p.Cola_Llamadas.cuenta == 0) {
        return;
    }
    p.Telefono_Sonando = Verdadero;
    p.Llamada_Entrante = Verdadero;
    p.Mensaje_Actual = p.Cola_Llamadas.numeros[1];
}

void Toma_Llamada(Planta& p) {
    auto& cola = p.Cola_Llamadas;
    p.Mostrar_Mensaje = Verdadero;
    // Each entry moves one slot lower, slot 1 landing in the unused slot 0; the old last slot
    // keeps a copy beyond the new count.
    for (int i = 0; i < cola.cuenta; ++i) {
        cola.numeros[i] = cola.numeros[i + 1];
    }
    if (cola.cuenta > 0) {
        cola.cuenta = static_cast<int16_t>(cola.cuenta - 1);
    }
}

void Vacia_Llamadas(Planta& p) {
    p.Cola_Llamadas = Cola_Mensajes{};
    p.Mensaje_Actual = 0;
    p.Mostrar_Mensaje = Falso;
    p.Llamada_Entrante = Falso;
    p.Telefono_Sonando = Falso;
}

} // namespace brasalia
