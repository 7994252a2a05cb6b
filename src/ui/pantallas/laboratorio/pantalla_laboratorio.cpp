/*
 * Draws the live layer of the water-laboratory screen over the background image that
 * Dibuja_Fondo_Laboratorio makes once, and keeps the screen's command buttons in step with the
 * plant. The constructor hands the screen name and that function to Pantalla_Mimico, creates the
 * buttons and refreshes once. Dibuja reseeds the screen's own generator from the frame number. It
 * then draws the intake side, the monovalve filters and the outlet side, in that order.
 * Colorea_Botones reads the same Planta, which this screen only ever reads through a const
 * reference.
 */
#include "ui/pantallas/laboratorio/pantalla_laboratorio.h"

#include "base/nombres.h"
#include "plant/laboratorio/laboratorio.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/laboratorio/disposicion_laboratorio.h"
#include "ui/pantallas/laboratorio/fondo_laboratorio.h"

namespace brasalia::ui {

namespace {

using namespace laboratorio;

// The truck's tank is painted in the raw water's blue-grey.
const QColor Cisterna_Agua(70, 110, 170);
// Water moving through a pipe this tick.
const QColor Agua_Corriente(60, 140, 255);

// Draws one pump coloured by whether it runs. A star is added when it is the preferred one. While
// Reparacion is above zero, the text Alterna builds from that count and the word "Avería" is
// written in yellow at the given point.
void Dibuja_Bomba(Mimico& m, const Planta& p, const Equipo& b, QPoint centro, int radio,
                  QPoint texto) {
    m.Bomba(centro, radio, Color_Estado(p, b.Marcha != 0));
    if (b.Preferida != 0) {
        m.Marca_Preferida(centro + QPoint(-12, -11));
    }
    if (b.Reparacion > 0) {
        m.Texto(texto, Alterna(p, b.Reparacion, "Avería"), colores::Amarillo);
    }
}

// Every flowing-water line on this screen goes through here, so they all share Agua_Corriente and
// the same third argument, over the fixed pipes of the background.
void Corriente(Mimico& m, std::initializer_list<QPoint> puntos) {
    m.Tuberia(puntos, Agua_Corriente, 1);
}

} // namespace

// The buttons are created before the first Refresca; Colorea_Botones later finds them by the same
// name and index.
Pantalla_Laboratorio::Pantalla_Laboratorio(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                           QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Laboratorio", &Dibuja_Fondo_Laboratorio, padre) {
    Crea_Botones();
    Refresca();
}

// A uniform value in [0, 1) from azar_. Because Dibuja reseeds azar_ with the frame number, the
// spill speckles are repeatable per frame.
float Pantalla_Laboratorio::Azar() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(azar_);
}

// The names and indices given here must match the Boton lookups in Colorea_Botones. Each box comes
// from the layout entry of the same name. Both pump pairs are labelled B1 and B2 and are told
// apart only by name.
void Pantalla_Laboratorio::Crea_Botones() {
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        Crea_Boton("C_B_Dulce", i, S("C_B_Dulce").Caja(i), "B" + n, "BOMBA AGUA DULCE " + n, true);
        Crea_Boton("C_B_Filtrada", i, S("C_B_Filtrada").Caja(i), "B" + n,
                   "BOMBA DE AGUA FILTRADA " + n, true);
    }
    for (int f = 0; f < Numero_Filtros_Monovalve; ++f) {
        const QString n = QString::number(f + 1);
        Crea_Boton("C_Filt_Mono", f, S("C_Filt_Mono").Caja(f), "F" + n, "FILTRO MONOVALVE " + n,
                   true);
    }
    Crea_Boton("C_Desmineralizador", 0, S("C_Desmineralizador").Caja(), "DESMINERALIZADOR",
               "DESMINERALIZADOR", true);
    Crea_Boton("C_Descarga", 0, S("C_Descarga").Caja(), "DESCARGAR", "SUMINISTRAR AGUA", true);
}

// A filter's button is lit only while it is filtering, so a washing filter shows as stopped. The
// discharge button is not coloured but shown or hidden by C_Descarga_Agua_Visible.
void Pantalla_Laboratorio::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Boton("C_B_Dulce", i)->Pon_Marcha(p, p.Bombas_Agua_Dulce[u].Marcha != 0);
        Boton("C_B_Filtrada", i)->Pon_Marcha(p, p.Bombas_Agua_Filtrada[u].Marcha != 0);
    }
    for (int f = 0; f < Numero_Filtros_Monovalve; ++f) {
        const Columna& filtro = p.Filtros_Monovalve[static_cast<size_t>(f)];
        Boton("C_Filt_Mono", f)->Pon_Marcha(p, filtro.Estado == Filtro_Filtrando);
    }
    Boton("C_Desmineralizador")->Pon_Marcha(p, p.Desmineralizador_Marcha != 0);
    Boton("C_Descarga")->setVisible(p.C_Descarga_Agua_Visible != 0);
}

// The three parts share one seeded generator, and only Dibuja_Salida draws from it.
void Pantalla_Laboratorio::Dibuja(Mimico& m) {
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    Dibuja_Entrada(m);
    Dibuja_Filtros(m);
    Dibuja_Salida(m);
}

void Pantalla_Laboratorio::Dibuja_Entrada(Mimico& m) {
    const Planta& p = planta_;
    const Sitio& camion = S("Camion_Agua");
    // While Camion_Agua is set, the truck is drawn. Once it clears, the truck is still drawn until
    // its position falls back to Fuera_Camion_Agua or below.
    if (p.Camion_Agua != 0 || p.Posicion_Camion_Agua > Fuera_Camion_Agua) {
        m.Camion(QPoint(p.Posicion_Camion_Agua + Desplaza_Camion, camion.Y), Cisterna_Agua, true);
    }
    // Both waits use the same spot. The truck's wait, in yellow, wins while the truck is present.
    // For example, with Camion_Agua 1, Espera_Camion_Agua 0 and Espera_Descarga_Agua 12, the cyan
    // unloading count of 12 is shown.
    if (p.Camion_Agua != 0 && p.Espera_Camion_Agua > 0) {
        m.Texto(S("Espera_Camion_Agua").Punto(), Segundos(p, p.Espera_Camion_Agua),
                colores::Amarillo);
    } else if (p.Espera_Descarga_Agua > 0) {
        m.Texto(S("Espera_Camion_Agua").Punto(), Segundos(p, p.Espera_Descarga_Agua),
                colores::Cian);
    }
    m.Nivel(S("Tanque_Agua_Bruta").Caja(), p.Tanque_Agua_Bruta, colores::Azul);
    // The raw-water value turns red at 25 or below: 25.0 is red, 25.1 is white.
    m.Texto(S("Valor_Bruta").Punto(), Porcentaje(p.Tanque_Agua_Bruta, "0.0"),
            p.Tanque_Agua_Bruta > 25 ? colores::Blanco : colores::Rojo);
    for (int i = 0; i < 2; ++i) {
        Dibuja_Bomba(m, p, p.Bombas_Agua_Dulce[static_cast<size_t>(i)], S("Bomba_Dulce").Punto(i),
                     S("Bomba_Dulce").Ancho, S("Texto_B_Dulce").Punto(i));
    }
    const QRect decantador = S("Decantador").Caja();
    if (p.Bombeando_Agua_Dulce != 0) {
        // Flow runs from 6 px right of the pump column along the delivery line, down
        // Linea_Decantador_X, and into the clarifier 8 px below its top.
        Corriente(m, {QPoint(S("Bomba_Dulce").X + 6, Linea_Impulsion_Y),
                      QPoint(Linea_Decantador_X, Linea_Impulsion_Y),
                      QPoint(Linea_Decantador_X, decantador.top() + 8),
                      QPoint(decantador.left() - 3, decantador.top() + 8)});
    }
    m.Nivel(decantador, p.Decantador, colores::Azul);
    m.Texto(S("Valor_Decantador").Punto(), Porcentaje(p.Decantador, "0.0"), colores::Blanco);
    const QRect decantada = S("Agua_Decantada").Caja();
    // The overflow runs from the clarifier's right side across Linea_Rebose_X into the
    // settled-water tank. It is drawn only while Decantador_Rebosa is set.
    if (p.Decantador_Rebosa != 0) {
        Corriente(m, {QPoint(decantador.right() + 4, decantador.top() + 4),
                      QPoint(Linea_Rebose_X, decantador.top() + 4),
                      QPoint(Linea_Rebose_X, decantada.top() + 6),
                      QPoint(decantada.right() + 3, decantada.top() + 6)});
    }
    m.Nivel(decantada, p.Agua_Decantada, colores::Azul);
    m.Texto(S("Valor_Decantada").Punto(), Porcentaje(p.Agua_Decantada, "0.0"), colores::Blanco);
}

void Pantalla_Laboratorio::Dibuja_Filtros(Mimico& m) {
    const Planta& p = planta_;
    if (p.Filtrando != 0) {
        const QRect filtrada = S("Tanque_Agua_Filtrada").Caja();
        // The filtered-water line starts 8 px right of the last filter box and ends 6 px above the
        // centre of the filtered-water tank.
        const int ultimo = S("Filtro_Monovalve").Caja(Numero_Filtros_Monovalve - 1).right() + 8;
        Corriente(m, {QPoint(ultimo, Linea_Filtrada_Y),
                      QPoint(filtrada.center().x(), Linea_Filtrada_Y),
                      QPoint(filtrada.center().x(), filtrada.top() - 6)});
    }
    for (int f = 0; f < Numero_Filtros_Monovalve; ++f) {
        const Columna& filtro = p.Filtros_Monovalve[static_cast<size_t>(f)];
        m.Nivel(S("Filtro_Monovalve").Caja(f), filtro.Nivel, colores::Azul);
        // Filter levels are shown without decimals, while the tanks show one.
        m.Texto(S("Valor_Filtro").Punto(f), Porcentaje(filtro.Nivel, "0"), colores::Blanco);
        if (filtro.Estado == Filtro_Lavando) {
            m.Texto(S("Texto_Filtro").Punto(f), Alterna(p, Lavado_Restante(filtro), "Lavan."),
                    colores::Amarillo);
        }
    }
}

void Pantalla_Laboratorio::Dibuja_Salida(Mimico& m) {
    const Planta& p = planta_;
    const QRect filtrada = S("Tanque_Agua_Filtrada").Caja();
    // Unlike the other tanks, the filtered-water level is read from the Variables table.
    const float nivel_filtrada = p.Variables[var::Nivel_Tanque_Agua_Filtrada].Valor;
    m.Nivel(filtrada, nivel_filtrada, colores::Azul);
    m.Texto(S("Valor_Filtrada").Punto(), Porcentaje(nivel_filtrada, "0.0"), colores::Blanco);
    for (int i = 0; i < 2; ++i) {
        Dibuja_Bomba(m, p, p.Bombas_Agua_Filtrada[static_cast<size_t>(i)],
                     S("Bomba_Filtrada").Punto(i), S("Bomba_Filtrada").Ancho,
                     S("Texto_B_Filtrada").Punto(i));
    }
    for (int c = 0; c < Numero_Columnas; ++c) {
        const Columna& columna = p.Columnas_Desmineralizador[static_cast<size_t>(c)];
        m.Nivel(S("Columna").Caja(c), columna.Nivel, colores::Azul);
        const QPoint texto = S("Texto_Columna").Punto(c);
        // Draining and filling both read "Regen." and rinsing reads "Limpia". Any other column
        // state writes nothing.
        if (columna.Estado == Columna_Drenando || columna.Estado == Columna_Llenando) {
            m.Texto(texto, Alterna(p, Regeneracion_Restante(columna), "Regen."), colores::Amarillo);
        } else if (columna.Estado == Columna_Enjuagando) {
            m.Texto(texto, Alterna(p, Regeneracion_Restante(columna), "Limpia"), colores::Amarillo);
        }
    }
    const QRect efluentes = S("Tanque_Efluentes").Caja();
    // Either a wash or a regeneration discharge lights the effluent line, which starts 14 px left
    // of the first column's centre.
    if (p.Lavado_Descarga != 0 || p.Regeneracion_Descarga != 0) {
        const int primera = S("Columna").Caja(0).center().x() - 14;
        Corriente(m,
                  {QPoint(primera, Linea_Efluentes_Y), QPoint(Linea_Efluentes_X, Linea_Efluentes_Y),
                   QPoint(Linea_Efluentes_X, efluentes.center().y()),
                   QPoint(efluentes.right() + 3, efluentes.center().y())});
    }
    m.Nivel(efluentes, p.Tanque_Efluentes, colores::Azul);
    m.Texto(S("Valor_Efluentes").Punto(), Porcentaje(p.Tanque_Efluentes, "0.0"), colores::Blanco);
    const QRect reposicion = S("Tanque_Reposicion").Caja();
    m.Nivel(reposicion, p.Tanque_Reposicion, colores::Azul);
    // The make-up tank turns red at 20 or below.
    m.Texto(S("Valor_Reposicion").Punto(), Porcentaje(p.Tanque_Reposicion, "0.0"),
            p.Tanque_Reposicion > 20 ? colores::Blanco : colores::Rojo);
    if (p.Reposicion_Rebosa != 0) {
        // Water spilling down both sides of the tank.
        for (int k = 0; k < 20; ++k) {
            // Even k fall 8 px left of the tank and odd k fall 4 px right of it, ten on each side.
            // Each side gets x jitter of 0..3 px and a y in the upper half of the tank. With a
            // tank 40 high, y ranges over top..top+19.
            const int lado = k % 2 == 0 ? reposicion.left() - 8 : reposicion.right() + 4;
            const int x = lado + static_cast<int>(Azar() * 4);
            const int y = reposicion.top() + static_cast<int>(Azar() * reposicion.height() / 2);
            m.Pintor().fillRect(x, y, 2, 2, colores::Azul);
        }
    }
    // The lamp follows Aporte_Refrig_Aux, the same flag the cooling screen shows at its make-up
    // valve.
    m.Lampara(S("Lampara_Aporte").Punto(), Color_Estado(p, p.Aporte_Refrig_Aux != 0), 3);
}

} // namespace brasalia::ui
