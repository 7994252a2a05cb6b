#include "plant/comun/entregas.h"

#include "base/area.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <algorithm>

namespace brasalia {

namespace {

bool Ha_Llegado(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    return perfil.Sentido > 0 ? c.Posicion > perfil.Llegada : c.Posicion <= perfil.Llegada;
}

bool Ha_Salido(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    return perfil.Sentido > 0 ? c.Posicion < perfil.Fuera + 1 : c.Posicion > perfil.Fuera - 1;
}

} // namespace

int32_t Plazo_Descarga(int32_t espera_camion) {
    return CLng(espera_camion / 2.0);
}

void Inicia_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil, int32_t espera) {
    c.Camion = Verdadero;
    c.Carga = 100;
    c.Posicion = perfil.Fuera;
    c.Marcha = 1;
    c.Espera = espera;
    c.Llegado = Falso;
}

void Cancela_Entrega(const Camion_Entrega& c, const Perfil_Entrega& perfil) {
    c.Descargando = Falso;
    c.Camion = Falso;
    c.Llegado = Falso;
    c.Posicion = perfil.Fuera;
    c.Carga = 0;
    c.Marcha = 0;
    c.Espera = 0;
    c.Plazo = 0;
    c.Servido = Falso;
    c.Boton_Visible = Falso;
}

void Ciclo_Entrega(Planta& p, const Camion_Entrega& c, const Perfil_Entrega& perfil,
                   const Destino_Entrega& destino, int32_t espera_camion, bool suministro) {
    if (c.Camion != 0) {
        if (c.Espera != 0) {
            // Not set off yet; a supply ban holds it.
            if (suministro) {
                c.Espera = std::max(c.Espera - 1, int32_t{0});
            }
        } else {
            c.Posicion = Satura16(int64_t{c.Posicion} + int64_t{perfil.Sentido} * c.Marcha);
            if (Ha_Llegado(c, perfil)) {
                if (c.Llegado == 0) {
                    c.Plazo = Plazo_Descarga(espera_camion);
                }
                c.Marcha = 0;
                c.Llegado = Verdadero;
            }
        }
        if (c.Descargando != 0) {
            c.Carga = CSng(c.Carga - perfil.Vaciado);
            destino.Tanque = CSng(destino.Tanque + perfil.Llenado);
            if (destino.Tanque >= 100) {
                // What does not fit stays on the truck, which is paid in full.
                destino.Tanque = 100;
                c.Carga = 0;
                c.Servido = Verdadero;
                c.Descargando = Falso;
                p.Aviso_Descarga_Fin = Verdadero;
            }
            if (!(c.Carga > 0)) {
                c.Carga = 0;
                c.Marcha = -1;
                c.Descargando = Falso;
                c.Llegado = Falso;
                destino.Gasto += destino.Precio;
            }
            c.Plazo = 0;
        }
        if (Ha_Salido(c, perfil)) {
            c.Posicion = perfil.Fuera;
            if (c.Servido != 0) {
                c.Servido = Falso;
                c.Camion = Falso;
                c.Boton_Visible = Falso;
                c.Marcha = 0;
                Recibe_Llamada(p, perfil.Mensaje_Fin);
            } else {
                // The tank is not full yet: the next truck comes straight in.
                c.Camion = Verdadero;
                c.Carga = 100;
                c.Marcha = 1;
            }
        }
    }

    c.Boton_Visible = Booleano(c.Llegado != 0 && c.Descargando == 0);
    if (c.Boton_Visible != 0) {
        c.Plazo -= 1;
        if (c.Plazo < 1) {
            // Not unloaded in time: the truck leaves unpaid.
            c.Plazo = 0;
            c.Boton_Visible = Falso;
            c.Carga = 0;
            c.Marcha = -1;
            c.Descargando = Falso;
            c.Llegado = Falso;
            c.Servido = Verdadero;
            p.Aviso_Descarga_Fin = Verdadero;
        }
    }
}

bool Descarga_Entrega(const Camion_Entrega& c) {
    if (c.Boton_Visible == 0) {
        return false;
    }
    c.Descargando = Verdadero;
    c.Boton_Visible = Falso;
    return true;
}

} // namespace brasalia
