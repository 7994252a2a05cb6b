/*
 * Draws the live layer and buttons of the slag and soot-blowing screen. One table, Filas,
 * describes the three rows of slag units, with pointers to members of Planta. Crea_Botones,
 * Colorea_Botones, Dibuja_Unidades and Dibuja_Silos therefore use the same control names and unit
 * arrays. Dibuja seeds azar_ from the frame number before the boiler readings draw from it, then
 * paints the wall sections, the hearth and conveyor, the units, and the silos with their truck.
 * Color_Escoria turns a section's slag value into the shade it is filled with.
 */
#include "ui/pantallas/escorias/pantalla_escorias.h"

#include "base/numerico.h"
#include "plant/escorias/escorias.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/kit/tiro_caldera.h"
#include "ui/pantallas/escorias/disposicion_escorias.h"
#include "ui/pantallas/escorias/fondo_escorias.h"

#include <array>

namespace brasalia::ui {

namespace {

using escorias::S;

const QColor Escoria_Camion{162, 105, 105};

// The three kinds of slag unit, row by row.
struct Fila_Unidades {
    const char* control;
    const char* texto;
    const char* consejo;
    // This pointer to member is applied as p.*f.unidades to reach that row's two units in the
    // plant.
    const std::array<Equipo, 2> Planta::*unidades;
};

constexpr std::array<Fila_Unidades, 3> Filas = {{
    {"C_Cinta_Mac", "MOTOR ", "MOTOR %1 CINTA DE ARRASTRE", &Planta::Cintas_Escoria},
    {"C_Tritu", "TRIT. ", "TRITURADOR %1", &Planta::Trituradores},
    {"C_Cajilon", "ELEV. ", "SILO - ELEVADOR %1", &Planta::Cajilones},
}};

// For example, Bajada(2) is (0, 116).
QPoint Bajada(int fila) {
    return QPoint(0, fila * escorias::Paso_Fila);
}

} // namespace

QColor Color_Escoria(float escoria) {
    // The Escoria_Alta test comes first, so yellow wins wherever it applies. Below that, values of
    // 35 or more are mid olive and lower values are dark olive.
    if (escoria > Escoria_Alta) {
        return colores::Amarillo;
    }
    return escoria >= 35 ? QColor(140, 140, 0) : QColor(85, 85, 0);
}

Pantalla_Escorias::Pantalla_Escorias(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                     QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Escorias", &Dibuja_Fondo_Escorias, padre) {
    Crea_Botones();
    Refresca();
}

void Pantalla_Escorias::Crea_Botones() {
    Crea_Boton("C_Soplar", 0, S("C_Soplar").Caja(), "SOPLAR", "SOPLAR", true);
    // Option k is labelled ">k+1", and its tooltip names k+2 sections with slag.
    static constexpr std::array<const char*, 4> Opciones = {">1", ">2", ">3", "MANUAL"};
    static constexpr std::array<const char*, 4> Consejos = {
        "SOPLAR SI HAY 2 CON ESCORIA", "SOPLAR SI HAY 3 CON ESCORIA", "SOPLAR SI HAY 4 CON ESCORIA",
        "SOPLADO MANUAL"};
    for (int k = 0; k < 4; ++k) {
        const auto u = static_cast<size_t>(k);
        Crea_Boton("Option_Soplado", k, S("Option_Soplado").Caja(k), Opciones[u],
                   QString::fromUtf8(Consejos[u]), true);
    }
    for (int fila = 0; fila < 3; ++fila) {
        const Fila_Unidades& f = Filas[static_cast<size_t>(fila)];
        for (int i = 0; i < 2; ++i) {
            const QString n = QString::number(i + 1);
            // For example, row 1 with i = 1 gets box C_Unidad(1) shifted down 58 pixels, which is
            // x 436 and y 326. Its label is "TRIT. 2" and its tooltip "TRITURADOR 2".
            Crea_Boton(f.control, i, S("C_Unidad").Caja(i).translated(Bajada(fila)),
                       QString::fromUtf8(f.texto) + n, QString::fromUtf8(f.consejo).arg(n), true);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const QString n = "SILO " + QString::number(i + 1);
        Crea_Boton("Option_Descarga", i, S("Option_Descarga").Caja(i), n, n, true);
    }
    Crea_Boton("C_Descarga", 0, S("C_Descarga").Caja(), "DESCARGA ESCORIA", "DESCARGA ESCORIA",
               true);
}

void Pantalla_Escorias::Colorea_Botones() {
    const Planta& p = planta_;
    Boton_Equipo* soplar = Boton("C_Soplar");
    soplar->setVisible(p.C_Soplar_Visible != 0);
    soplar->Pon_Marcha(p, p.Soplando != 0);
    // While blowing, the same button reads PARAR.
    soplar->setText(p.Soplando != 0 ? "PARAR" : "SOPLAR");
    for (int k = 0; k < 4; ++k) {
        Boton_Equipo* b = Boton("Option_Soplado", k);
        // Only the option whose index equals the chosen value is sunk and cyan. A value outside 0
        // to 3 leaves all four grey, and the silo options below follow the same rule.
        const bool elegido = p.Option_Soplado_Elegida == k;
        b->Pon_Hundido(elegido);
        b->Pon_Fondo(elegido ? colores::Cian : QColor(150, 150, 150));
    }
    for (const Fila_Unidades& f : Filas) {
        for (int i = 0; i < 2; ++i) {
            Boton(f.control, i)->Pon_Marcha(p, (p.*f.unidades)[static_cast<size_t>(i)].Marcha != 0);
        }
    }
    for (int i = 0; i < 2; ++i) {
        Boton_Equipo* b = Boton("Option_Descarga", i);
        const bool elegido = p.Option_Descarga_Elegida == i;
        b->Pon_Hundido(elegido);
        b->Pon_Fondo(elegido ? colores::Cian : QColor(150, 150, 150));
    }
    Boton("C_Descarga")->setVisible(p.C_Descarga_Escoria_Visible != 0);
}

void Pantalla_Escorias::Dibuja(Mimico& m) {
    // The seed must be set before Dibuja_Caldera, which is the part that draws from azar_.
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Caldera(m);
    Dibuja_Secciones(m);
    Dibuja_Cenicero(m);
    Dibuja_Unidades(m);
    Dibuja_Silos(m);
}

void Pantalla_Escorias::Dibuja_Caldera(Mimico& m) {
    const Planta& p = planta_;
    Dibuja_Lecturas_Caldera(m, p, escorias::Sitios, azar_);
    m.Texto(S("Ciclos").Punto(), QString::number(p.Ciclos_Soplado), colores::Cian);
    // Under its label always: the blower at work on each side, or that none is.
    m.Texto(S("Soplador").Punto(),
            p.Soplando != 0 ? QString::number(p.Soplador_Izquierda) + " / " +
                                  QString::number(p.Soplador_Derecha)
                            : QStringLiteral("PARADO"),
            colores::Cian);
}

void Pantalla_Escorias::Dibuja_Secciones(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    struct Lado {
        const std::array<Soplador, Sopladores_Por_Lado + 2>& sopladores;
        const char* seccion;
        const char* soplador;
    };
    const std::array<Lado, 2> lados = {{
        {p.Sopladores_Izquierda, "Seccion_Izquierda", "Soplador_Izquierda"},
        {p.Sopladores_Derecha, "Seccion_Derecha", "Soplador_Derecha"},
    }};
    for (const Lado& lado : lados) {
        for (int k = 0; k < escorias::Secciones; ++k) {
            // Section k reads entry k + 1 of the side's array, so entry 0 is never drawn here.
            const Soplador& s = lado.sopladores[static_cast<size_t>(k + 1)];
            pintor.fillRect(S(lado.seccion).Caja(k), Color_Escoria(s.Escoria));
            const QRect marca = S(lado.soplador).Caja(k);
            // A failed blower shows red whatever else holds. An active one shows green only while
            // Parpadeo is nonzero, so it blinks; otherwise the box keeps the background's black.
            if (s.Averiado != 0) {
                pintor.fillRect(marca, colores::Rojo);
            } else if (s.Activo != 0 && p.Parpadeo != 0) {
                pintor.fillRect(marca, colores::Verde);
            }
        }
    }
}

void Pantalla_Escorias::Dibuja_Cenicero(Mimico& m) {
    const Planta& p = planta_;
    const QRect caja = S("Cenicero").Caja();
    const float nivel = p.Nivel_Cenicero;
    m.Nivel(caja, nivel, colores::Verde);
    // A short yellow marker at the top of the bar.
    const int alto = static_cast<int>(Int(static_cast<double>(nivel) * caja.height() / 100.0));
    m.Pintor().fillRect(caja.center().x() - 6, caja.bottom() - alto, 12, 2, colores::Amarillo);
    m.Texto(S("Valor_Cenicero").Punto(), Num(nivel, "0.0") + " %",
            nivel >= 75 ? colores::Rojo : colores::Blanco);

    // The conveyor's marks move while a motor drives it.
    const Equipo& motor =
        p.Cintas_Escoria[0].Marcha != 0 ? p.Cintas_Escoria[0] : p.Cintas_Escoria[1];
    // The speed is the negative of Estado divided by 5, so the marks move opposite to a positive
    // belt speed.
    m.Cinta(S("Cinta").Caja(), motor.Marcha != 0 ? -motor.Estado / 5 : 0);
}

void Pantalla_Escorias::Dibuja_Unidades(Mimico& m) {
    const Planta& p = planta_;
    for (int fila = 0; fila < 3; ++fila) {
        const Fila_Unidades& f = Filas[static_cast<size_t>(fila)];
        for (int i = 0; i < 2; ++i) {
            const Equipo& e = (p.*f.unidades)[static_cast<size_t>(i)];
            const QPoint c = S("Unidad").Punto(i) + Bajada(fila);
            // Each unit is drawn with its Estado as the turning value. Its marker is placed above
            // the symbol by the unit's width plus 5.
            m.Molino(c, S("Unidad").Ancho, Color_Estado(p, e.Marcha != 0), e.Estado);
            if (e.Preferida != 0) {
                m.Marca_Preferida(c + QPoint(-2, -S("Unidad").Ancho - 5));
            }
            m.Aguja(S("Aguja_Unidad").Punto(i) + Bajada(fila), e.Vibracion);
            if (e.Reparacion > 0) {
                m.Texto(S("Texto_Unidad").Punto(i) + Bajada(fila),
                        Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
            }
        }
    }
}

void Pantalla_Escorias::Dibuja_Silos(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& elevador = p.Cajilones[u];
        const QPoint cabeza = S("Elevador").Punto(i);
        // Each silo's elevator head is drawn like the units, from its own Cajilones entry.
        m.Molino(cabeza, S("Elevador").Ancho, Color_Estado(p, elevador.Marcha != 0),
                 elevador.Estado);
        if (elevador.Preferida != 0) {
            m.Marca_Preferida(cabeza + QPoint(12, -12));
        }
        const float nivel = p.Silos_Escoria[u];
        m.Nivel(S("Silo").Caja(i), nivel, colores::Verde);
        // A silo's value turns red above 60 percent.
        m.Texto(S("Valor_Silo").Punto(i), Num(nivel, "0.0") + " %",
                nivel > 60 ? colores::Rojo : colores::Blanco);
    }
    // The truck, its wait before setting off (yellow) and for the load order (cyan).
    if (p.Camion_Escoria != 0 || p.Posicion_Camion_Escoria > Fuera_Camion_Escoria) {
        m.Camion(QPoint(p.Posicion_Camion_Escoria, S("Camion").Y), Escoria_Camion,
                 p.Marcha_Camion_Escoria >= 0);
        m.Texto(S("Carga_Camion").Punto(), Num(p.Carga_Camion_Escoria, "0") + " %",
                colores::Blanco);
    }
    // Both waits share one place, so the yellow departure wait takes precedence over the cyan load
    // wait.
    if (p.Camion_Escoria != 0 && p.Espera_Camion_Escoria > 0) {
        m.Texto(S("Espera_Camion").Punto(), Segundos(p, p.Espera_Camion_Escoria),
                colores::Amarillo);
    } else if (p.Espera_Carga_Escoria > 0) {
        m.Texto(S("Espera_Camion").Punto(), Segundos(p, p.Espera_Carga_Escoria), colores::Cian);
    }
}

} // namespace brasalia::ui
