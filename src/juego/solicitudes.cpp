/*
 * Maps each entry of the telephone's request list to its text and its decision function.
 * Timer_Sonido advances the sound timer, and when that timer yields a request whose wait has run
 * out, Procesa_Respuesta looks up the entry and calls its Decide. A nonzero answer is queued as an
 * incoming call through Recibe_Llamada. Both lookups ignore indexes outside the table.
 */
#include "juego/solicitudes.h"

#include "alarms/sonidos.h"
#include "economy/llamadas.h"
#include "economy/precios.h"
#include "economy/telefono.h"
#include "plant/alternador/alternador.h"
#include "plant/carbones/carbones.h"
#include "plant/ceniza/ceniza.h"
#include "plant/combustibles/combustibles.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "plant/disparos/disparos.h"
#include "plant/escorias/escorias.h"
#include "plant/laboratorio/laboratorio.h"
#include "plant/red/red.h"
#include "store/planta.h"

#include <array>

namespace brasalia {

namespace {

// The shop will come in once the boiler has cooled.
constexpr int16_t Mensaje_Enfriar_Aceptado = 48;
// The cooling and the repairs it brings are charged at the order, as 400 minutes of
// repair.
constexpr double Minutos_Enfriar = 400;

// The boiler answers its own refusals; the charge and the acceptance are the
// telephone's.
int16_t Enfriar_Caldera(Planta& p) {
    // Any answer other than Aceptada returns 0, so nothing is charged or queued here.
    if (Solicita_Enfriar_Caldera(p) != Respuesta_Enfriar::Aceptada) {
        return 0;
    }
    // Accepted: the current repair price becomes the last breakdown's cost. The expense grows by
    // 400 times that price, e.g. a price of 10 adds 4000.
    p.Coste_Ultima_Averia = p.Precio_Averia;
    p.Gasto_Averias += Minutos_Enfriar * static_cast<double>(p.Precio_Averia);
    return Mensaje_Enfriar_Aceptado;
}

// One instantiation per article gives each price-notice row a plain function with the Decide
// signature.
template <int Articulo> int16_t Aviso(Planta& p) {
    return Pide_Aviso_Precio(p, Articulo);
}

struct Solicitud {
    std::string_view Texto;
    // Decides and acts; returns the answer to queue, 0 for none. Missing: the request
    // is heard and nothing follows.
    int16_t (*Decide)(Planta&);
};

// Entry order is the list index that Texto_Solicitud and Procesa_Respuesta take.
constexpr std::array<Solicitud, Numero_Solicitudes> Solicitudes{{
    {"PEDIDO DE FUEL", Pide_Fuel},
    {"PEDIDO GASOIL", Pide_Gasoil},
    {"PEDIDO CARBON", Pide_Carbon},
    {"PEDIDO HIDROGENO", Pide_Hidrogeno},
    {"PEDIDO DE AGUA", Pide_Agua},
    {"PEDIDO CALIZA", Pide_Caliza},
    {"DESCARGA YESO", Pide_Camion_Yeso},
    {"DESCARGA ESCORIA", Pide_Camion_Escoria},
    {"DESCARGA CENIZA", Pide_Camion_Ceniza},
    {"BOMBEAR CENIZA", Pide_Bombeo_Ceniza},
    {"AVISA PRECIO CARBON", Aviso<Art_Carbon>},
    {"AVISA PRECIO FUEL", Aviso<Art_Fuel>},
    {"AVISA PRECIO GASOIL", Aviso<Art_Gasoil>},
    {"AVISA PRECIO AGUA", Aviso<Art_Agua>},
    {"AVISA PRECIO H2", Aviso<Art_Hidrogeno>},
    {"AVISA PRECIO CALIZA", Aviso<Art_Caliza>},
    {"AVISA PRECIO LABORAT.", Aviso<Art_Laboratorio>},
    {"AVISA PRECIO YESO", Aviso<Art_Yeso>},
    {"AVISA PRECIO ESCORIA", Aviso<Art_Escoria>},
    {"AVISA PRECIO CENIZA", Aviso<Art_Ceniza>},
    {"AVISA PRECIO ENERGIA", Aviso<Art_Energia>},
    {"ENFRIAR CALDERA", Enfriar_Caldera},
    {"CAMBIAR CARGA", Pide_Cambio_Demanda},
    {"ENTRAR EN REGULACION", Pide_Entrar_Regulacion},
    {"SALIR DE REGULACION", Pide_Dejar_Regulacion},
}};

// Guards both public lookups; a negative int16_t cast to size_t would otherwise index far outside
// the array.
bool En_Lista(int16_t indice) {
    return indice >= 0 && indice < Numero_Solicitudes;
}

} // namespace

std::string_view Texto_Solicitud(int16_t indice) {
    return En_Lista(indice) ? Solicitudes[static_cast<size_t>(indice)].Texto : std::string_view{};
}

void Procesa_Respuesta(Planta& p, int16_t indice) {
    if (!En_Lista(indice)) {
        return;
    }
    const Solicitud& s = Solicitudes[static_cast<size_t>(indice)];
    if (s.Decide == nullptr) {
        return;
    }
    // Zero means the decision has no answer to give.
    if (const int16_t respuesta = s.Decide(p); respuesta != 0) {
        Recibe_Llamada(p, respuesta);
    }
}

void Timer_Sonido(Planta& p, Plataforma& plataforma) {
    // Only a tick that yields a request index leads to a decision.
    if (const auto solicitud = TimerSuena_Timer(p, plataforma)) {
        Procesa_Respuesta(p, *solicitud);
    }
}

} // namespace brasalia
