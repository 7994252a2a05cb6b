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
        } else {
            p.List_Llamadas_Visible = Verdadero;
        }
    } else {
        p.Imagen_Telefono = Telefono_Colgado;
        p.List_Llamadas_Visible = Falso;
        p.Llamada_Entrante = Falso;
        p.Mostrar_Mensaje = Falso;
        p.Aviso_Cuelga = Verdadero;
    }
}

void List_Llamadas_Click(Planta& p, int16_t indice) {
    p.Llamada_Seleccionada = indice;
    p.Llamando = Verdadero;
    p.Tonos_Respuesta = static_cast<int16_t>(Int(p.Rnd() * 6.0f) + 3.0f);
    p.List_Llamadas_Visible = Falso;
}

void Inicializa_Telefono(Planta& p) {
    for (int16_t* bandera :
         {&p.Aviso_Descuelga, &p.Aviso_Cuelga, &p.Aviso_Respuesta, &p.Telefono_Sonando, &p.Llamando,
          &p.Telefono_Descolgado, &p.List_Llamadas_Visible, &p.Respuesta_Pendiente,
          &p.Iniciar_Sirena, &p.Sirena_Valvulas, &p.Aviso_Tren_Llega, &p.Aviso_Descarga_Fin,
          &p.Aviso_Tren_Descargado, &p.Aviso_Cambio_Carga, &p.LDisparo_Visible,
          &p.Despido_Escuchado}) {
        *bandera = Falso;
    }
    p.Tonos_Respuesta = 0;
    p.Espera_Respuesta = 0;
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

constexpr Paso Pasos_Segundo[] = {
    {"llamadas", Mira_Llamadas},
};

// The list can be clicked only while it is open: not while hidden, dialling or with a
// message in the balloon.
Permiso Lista_Abierta(const Planta& p, const Clic&) {
    return p.List_Llamadas_Visible != 0 ? Permitir : Rehusar();
}

constexpr Comando Comandos[] = {
    {"", "C_Telefono", 0, 33, [](Planta& p, Plataforma&, const Clic&) { C_Telefono_Click(p); }},
    // The list has no help picture of its own and answers in help mode too.
    {"", "List_Llamadas", Numero_Solicitudes, Sin_Ayuda,
     [](Planta& p, Plataforma&, const Clic& c) { List_Llamadas_Click(p, c.Indice); },
     Lista_Abierta},
};

} // namespace

namespace {

void Sanea(Planta& p) {
    auto& cola = p.Cola_Llamadas;
    Acota(cola.cuenta, 0, Capacidad_Cola);
    for (int16_t& n : cola.numeros) {
        Acota(n, 0, Ultimo_Mensaje);
    }
    // Entries 1..cuenta are waiting messages, none of them 0: a count past the last
    // one waiting is cut back to it.
    for (int16_t i = 1; i <= cola.cuenta; ++i) {
        if (cola.numeros[i] == 0) {
            cola.cuenta = static_cast<int16_t>(i - 1);
            break;
        }
    }
    Acota(p.Mensaje_Actual, 0, Ultimo_Mensaje);
    Acota(p.Imagen_Telefono, Telefono_Colgado, Telefono_Marcando);
    Acota(p.Llamada_Seleccionada, -1, Numero_Solicitudes - 1);
    Acota(p.Solicitud_Pendiente, 0, Numero_Solicitudes - 1);
    Acota(p.Tonos_Respuesta, 0, 8);
    Acota(p.Espera_Respuesta, 0, 58);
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
