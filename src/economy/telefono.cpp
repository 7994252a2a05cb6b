#include "economy/telefono.h"

#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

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
            // The board's dismissal only counts while the balance is still negative.
            if (p.Mensaje_Actual == Mensaje_Despido && p.Balance < 0) {
                p.Despido_Escuchado = Verdadero;
            }
        }
        // With no call waiting the request list opens; it belongs to the requests.
    } else {
        p.Imagen_Telefono = Telefono_Colgado;
        p.Llamada_Entrante = Falso;
        p.Mostrar_Mensaje = Falso;
        p.Aviso_Cuelga = Verdadero;
    }
}

void Inicializa_Telefono(Planta& p) {
    for (int16_t* bandera :
         {&p.Aviso_Descuelga, &p.Aviso_Cuelga, &p.Aviso_Respuesta, &p.Telefono_Sonando, &p.Llamando,
          &p.Telefono_Descolgado, &p.Iniciar_Sirena, &p.Sirena_Valvulas, &p.Aviso_Tren_Llega,
          &p.Aviso_Descarga_Fin, &p.Aviso_Tren_Descargado, &p.Aviso_Cambio_Carga,
          &p.LDisparo_Visible, &p.Despido_Escuchado}) {
        *bandera = Falso;
    }
    p.Avisos_Precio.fill(Falso);
    p.Imagen_Telefono = Telefono_Colgado;
    Vacia_Llamadas(p);
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    if (fase == Fase_Inicio::Marcha) {
        Inicializa_Telefono(p);
    }
}

constexpr Paso<Paso_Segundo> Pasos_Segundo[] = {
    {Paso_Segundo::Llamadas, Mira_Llamadas},
};

constexpr Comando Comandos[] = {
    {"", "C_Telefono", 0, 33, [](Planta& p, Plataforma&, const Clic&) { C_Telefono_Click(p); }},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    auto& cola = p.Cola_Llamadas;
    Acota(cola.cuenta, 0, Capacidad_Cola);
    for (int16_t& n : cola.numeros) {
        Acota(n, 0, Ultimo_Mensaje);
    }
    Acota(p.Mensaje_Actual, 0, Ultimo_Mensaje);
    Acota(p.Imagen_Telefono, Telefono_Colgado, Telefono_Marcando);
}

} // namespace

template <> const Registro_Area& Registro_De<Estado_Telefono>() {
    static constexpr Registro_Area registro{
        .Nombre = "telefono",
        .Inicio = Inicio,
        .Segundo = Pasos_Segundo,
        .Comandos = Comandos,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
