/*
 * Draws the live layer of the coal yard mimic over the background from Dibuja_Fondo_Carboneo, and
 * keeps the screen's buttons in step with the plant. The constructor places every button from the
 * carboneo layout and then calls Refresca. Dibuja reseeds the flicker generator with the frame
 * number, stores that number in fase_, and calls its helpers in a fixed order: belts, pile,
 * hoppers, tripper, vehicles, waits, admission frame. Later helpers paint over earlier ones.
 * Colorea_Botones sets each button's running colour, pressed look, face and visibility from
 * Planta, and no drawing step changes the plant.
 */
#include "ui/pantallas/carbones/pantalla_carboneo.h"

#include "base/numerico.h"
#include "plant/carbones/carbones.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/carbones/disposicion_carboneo.h"
#include "ui/pantallas/carbones/fondo_carboneo.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace brasalia::ui {

namespace {

using carboneo::S;

// Which way the coal moves on each conveyor: C2 and C3 turn round when reclaiming.
struct Sentido_Cinta {
    // Step along x and y, each -1, 0 or 1; Dibuja_Cintas uses it both for the arrow and for the
    // sign of the belt's motion.
    int dx;
    int dy;
};

// Maps a belt index to its direction. For example, with Apilar and Admision_C1_CT both 0, C2
// returns {1, 0}; if either flag is set, it returns {-1, 0}. C4, C6 and C8 always run along +y.
Sentido_Cinta Sentido(const Planta& p, int i) {
    // Reclaiming needs both flags clear, so stacking alone, or admission by C1-CT alone, sends C2
    // and C3 the other way.
    const bool recupera = p.Apilar == 0 && p.Admision_C1_CT == 0;
    switch (i) {
    case Cinta_C2:
    case Cinta_C3:
        return {recupera ? 1 : -1, 0};
    case 3: // C4
    case 5: // C6
    case 7: // C8
        return {0, 1};
    case Cinta_C9:
        return {1, 0};
    default: // C1, C5, C7
        return {-1, 0};
    }
}

// The light is lit on the visible half of the blink: red while the delivery waits for
// the operator, green while it moves or unloads.
void Senal(Mimico& m, const Planta& p, QPoint donde, bool en_curso, bool espera) {
    // Draws nothing when there is no delivery in progress or on the dark half of the blink, so a
    // stopped delivery shows no light.
    if (en_curso && p.Parpadeo != 0) {
        m.Senal(donde, espera ? colores::Rojo : colores::Verde);
    }
}

} // namespace

// The buttons are created before the first Refresca call.
Pantalla_Carboneo::Pantalla_Carboneo(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                     QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Carboneo", &Dibuja_Fondo_Carboneo, padre) {
    Crea_Botones();
    Refresca();
}

void Pantalla_Carboneo::Crea_Botones() {
    // Button index i stands for p.Cintas[i] in Colorea_Botones, and its label is 1-based: index 0
    // is "C1".
    for (int i = 0; i < Numero_Cintas; ++i) {
        const QString n = "C" + QString::number(i + 1);
        Crea_Boton("C_Cinta", i, carboneo::Botones_Cinta[static_cast<size_t>(i)].Caja(), n,
                   "CINTA " + n);
    }
    Crea_Boton("C_CT", 0, S("C_CT").Caja(), "CT", "CINTA CT - (TRENES)");
    Crea_Boton("C_Reseteo", 0, S("C_Reseteo").Caja(), "PARAR CINTAS", "PARAR TODAS LAS CINTAS");
    // The two rotopala buttons are the two modes; index 0 is shown as chosen while Apilar is set,
    // and index 1 otherwise.
    Crea_Boton("Op_Rotopala", 0, S("Op_Rotopala").Caja(0), "APILAR CARBON", "APILAR CARBON");
    Crea_Boton("Op_Rotopala", 1, S("Op_Rotopala").Caja(1), "METER CARBON", "METER CARBON");
    Crea_Boton("Op_Admision", 0, S("Op_Admision").Caja(0), "POR C1 - CT", "POR C1 - CT");
    Crea_Boton("Op_Admision", 1, S("Op_Admision").Caja(1), "ROTOPALA", "ROTOPALA");
    Crea_Boton("Op_Tripper", 0, S("Op_Tripper").Caja(0), "LLENAR MANUALMENTE",
               "LLENAR MANUALMENTE");
    Crea_Boton("Op_Tripper", 1, S("Op_Tripper").Caja(1), "LLENAR EN MODO AUTOMATICO",
               "LLENAR EN MODO AUTOMATICO");
    Crea_Boton("C_Tripper_I", 0, S("C_Tripper_I").Caja(), "<", "TRIPPER A LA IZQUIERDA");
    Crea_Boton("C_Tripper_Parar", 0, S("C_Tripper_Parar").Caja(), "PARAR", "PARAR TRIPPER");
    Crea_Boton("C_Tripper_D", 0, S("C_Tripper_D").Caja(), ">", "TRIPPER A LA DERECHA");
    Crea_Boton("C_Barrido", 0, S("C_Barrido").Caja(), "<->", "TRIPPER EN BARRIDO");
    // The loop reads letras[i] for each hopper, so Numero_Tolvas must not exceed these four
    // letters.
    const std::array<const char*, 4> letras = {"A", "B", "C", "D"};
    for (int i = 0; i < Numero_Tolvas; ++i) {
        const QString letra = letras[static_cast<size_t>(i)];
        Crea_Boton("C_Molino_Llenar", i, S("C_Molino_Llenar").Caja(i), letra,
                   "SELECCIONA EL " + letra + " PARA LLENAR");
    }
    // Pressed with either mouse button, like the "+/-" buttons.
    Crea_Boton("C_Llena_Ma", 0, S("C_Llena_Ma").Caja(), "+", "SUBIR PORCENTAJE LLENADO", false);
    Crea_Boton("C_LLena_Me", 0, S("C_LLena_Me").Caja(), "-", "BAJAR PORCENTAJE LLENADO", false);
    Crea_Boton("C_Descarga_C", 0, S("C_Descarga_C").Caja(), "DESCARGAR", "DESCARGAR CAMIONES");
    Crea_Boton("C_Descarga_T", 0, S("C_Descarga_T").Caja(), "DESCARGAR", "DESCARGA VAGONES");
}

// Builds a distribution on each call, so the values depend only on azar_'s state, which Dibuja
// reseeds every frame.
float Pantalla_Carboneo::Azar() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(azar_);
}

// Places each point at left + int(Azar() * width). With a width of 9, x falls between left and
// left + 8. An empty or inverted box draws nothing.
void Pantalla_Carboneo::Puntos(QPainter& pintor, const QRect& caja, int cuantos) {
    if (caja.width() <= 0 || caja.height() <= 0) {
        return;
    }
    pintor.setPen(QPen(colores::Rojo, 1));
    for (int k = 0; k < cuantos; ++k) {
        pintor.drawPoint(caja.left() + static_cast<int>(Azar() * static_cast<float>(caja.width())),
                         caja.top() + static_cast<int>(Azar() * static_cast<float>(caja.height())));
    }
}

void Pantalla_Carboneo::Dibuja(Mimico& m) {
    azar_.seed(static_cast<unsigned>(Cuadro())); // the same flicker each time a frame is drawn
    // The same frame number drives the belt offset and the wheel angle, so both stand still
    // between refreshes.
    fase_ = Cuadro();
    Dibuja_Cintas(m);
    Dibuja_Pila(m);
    Dibuja_Tolvas(m);
    Dibuja_Tripper(m);
    Dibuja_Vehiculos(m);
    Dibuja_Esperas(m);
    Dibuja_Admision(m);
}

void Pantalla_Carboneo::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < Numero_Cintas; ++i) {
        // The button index and the belt index must match; see Crea_Botones.
        Boton("C_Cinta", i)->Pon_Marcha(p, p.Cintas[static_cast<size_t>(i)].Marcha != 0);
    }
    Boton("C_CT")->Pon_Marcha(p, p.Cinta_CT_Marcha != 0);
    // The stacking buttons show the mode in the running and stopped colours.
    Boton("Op_Rotopala", 0)->Pon_Marcha(p, p.Apilar != 0);
    // Marcha and Hundido are set to opposite values on the two buttons, so exactly one mode looks
    // running and pressed.
    Boton("Op_Rotopala", 1)->Pon_Marcha(p, p.Apilar == 0);
    Boton("Op_Rotopala", 0)->Pon_Hundido(p.Apilar != 0);
    Boton("Op_Rotopala", 1)->Pon_Hundido(p.Apilar == 0);
    // The other option buttons: the chosen one pressed in on a light face.
    const auto opcion = [](Boton_Equipo* b, bool elegida) {
        b->Pon_Hundido(elegida);
        b->Pon_Fondo(elegida ? QColor(230, 230, 230) : QColor(120, 120, 120));
    };
    // k = 0 is "POR C1 - CT" and "LLENAR MANUALMENTE"; k = 1 is "ROTOPALA" and automatic filling.
    // With Admision_C1_CT = 1, button 0 is chosen, since (true) == (true). The admission buttons
    // hide while stacking, the same condition under which Dibuja_Admision skips its frame.
    for (int k = 0; k < 2; ++k) {
        Boton_Equipo* b = Boton("Op_Admision", k);
        b->setVisible(p.Apilar == 0);
        opcion(b, (p.Admision_C1_CT != 0) == (k == 0));
        opcion(Boton("Op_Tripper", k), (p.Tripper_Automatico != 0) == (k == 1));
    }
    for (int i = 0; i < Numero_Tolvas; ++i) {
        Boton("C_Molino_Llenar", i)
            ->Pon_Marcha(p, p.Tolva_Seleccionada[static_cast<size_t>(i)] != 0);
    }
    Boton("C_Descarga_C")->setVisible(p.C_Descarga_C_Visible != 0);
    Boton("C_Descarga_T")->setVisible(p.C_Descarga_T_Visible != 0);
}

void Pantalla_Carboneo::Dibuja_Vehiculos(Mimico& m) {
    const Planta& p = planta_;
    QPainter& pintor = m.Pintor();
    const QRect pantalla(0, 0, carboneo::Ancho, carboneo::Alto);
    // The second condition keeps the train drawn after Tren is cleared, until Posicion_Tren
    // reaches Perfil_Tren_Carbon.Fuera.
    if (p.Tren != 0 || p.Posicion_Tren < Perfil_Tren_Carbon.Fuera) {
        // Left to right the picture holds wagon 19 first and wagon 0 last.
        std::array<float, Numero_Vagones> cargas{};
        std::reverse_copy(p.Vagones.begin(), p.Vagones.end(), cargas.begin());
        m.Tren(QPoint(p.Posicion_Tren, S("Tren").Y), carboneo::Locomotora, carboneo::Paso_Vagon,
               cargas, colores::Rojo, pantalla);
        // Coal falls only while the train unloads and the CT belt runs.
        if (p.Estado_Tren == Tren_Descargando && p.Cinta_CT_Marcha != 0) {
            const QRect tolva = S("Tolva_Tren").Caja();
            // A column 9 px wide, centred on the train hopper and starting 6 px above its top,
            // with 20 points.
            Puntos(pintor, QRect(tolva.center().x() - 4, tolva.top() - 6, 9, tolva.height() + 4),
                   20);
        }
    }
    if (p.Camiones != 0 || p.Posicion_Camion < Perfil_Camiones_Carbon.Fuera) {
        const QPoint esquina(p.Posicion_Camion, S("Camion").Y);
        m.Volquete(esquina, p.Carga_Camion, colores::Rojo);
        // Trucks tip coal only with C1 running, a positive load, a tipping, withdrawing or leaving
        // state, and a position at or before Retirada.
        const bool vuelca =
            p.Cintas[Cinta_C1].Marcha != 0 && p.Carga_Camion > 0 &&
            (p.Estado_Camion == Convoy_Volcando || p.Estado_Camion == Convoy_Retirando ||
             p.Estado_Camion == Convoy_Saliendo) &&
            p.Posicion_Camion <= Perfil_Camiones_Carbon.Retirada;
        if (vuelca) {
            const QRect tolva = S("Tolva_Camion").Caja();
            Puntos(pintor, QRect(tolva.left() + 6, tolva.top() - 4, tolva.width() - 12, 12), 20);
        }
    }
    // A waiting delivery turns the light red for whichever vehicle is present; each light is lit
    // only while its own vehicle is present.
    const bool espera = p.Carbon_Esperando != 0;
    Senal(m, p, S("Senal_Camion").Punto(), p.Camiones != 0,
          espera || p.Estado_Camion == Convoy_Pedido);
    Senal(m, p, S("Senal_Tren").Punto(), p.Tren != 0, espera || p.Estado_Tren == Tren_Pedido);
}

void Pantalla_Carboneo::Dibuja_Esperas(Mimico& m) {
    const Planta& p = planta_;
    // The order time shows when either vehicle is in its ordered state, and only while that
    // vehicle is present.
    const bool pedido = (p.Camiones != 0 && p.Estado_Camion == Convoy_Pedido) ||
                        (p.Tren != 0 && p.Estado_Tren == Tren_Pedido);
    if (pedido) {
        m.Texto(S("Espera_Pedido").Punto(), Segundos(p, p.Espera_Pedido_Carbon), colores::Amarillo);
    }
    if (p.Carbon_Esperando != 0) {
        // One wait value: drawn at the train's place when a train is present, otherwise at the
        // trucks' place. A negative Espera_Descarga shows as 0.
        const QPoint donde = p.Tren != 0 ? S("Espera_Tren").Punto() : S("Espera_Camion").Punto();
        m.Texto(donde, Segundos(p, std::max(p.Espera_Descarga, int32_t{0})), colores::Cian);
    }
}

void Pantalla_Carboneo::Dibuja_Cintas(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < Numero_Cintas; ++i) {
        // A stopped belt gets no live drawing and shows only the background.
        if (p.Cintas[static_cast<size_t>(i)].Marcha == 0) {
            continue;
        }
        const QRect cinta = carboneo::Cintas[static_cast<size_t>(i)].Caja();
        const Sentido_Cinta s = Sentido(p, i);
        // The offset takes the sign of the direction. With fase_ = 7, C1 ({-1, 0}) gets -7 and C4
        // ({0, 1}) gets +7.
        m.Cinta(cinta, (s.dx + s.dy) * fase_);
        m.Flecha(cinta.center(), s.dx, s.dy, colores::Amarillo);
    }
    if (p.Cinta_CT_Marcha != 0) {
        m.Cinta(S("Cinta_CT").Caja(), fase_);
        m.Flecha(S("Flecha_CT").Punto(), 0, 1, colores::Amarillo);
    }
}

void Pantalla_Carboneo::Dibuja_Pila(Mimico& m) {
    const Planta& p = planta_;
    const QRect pila = S("Pila").Caja();
    m.Monton(pila, p.Nivel_Pila, colores::Rojo);
    // The value sits 30 px right of the Valor_Pila point.
    m.Texto(S("Valor_Pila").Punto() + QPoint(30, 0), Num(p.Nivel_Pila, "0") + " %", colores::Cian);
    // The wheel turns while C3 runs: reclaiming, or taking the stacked coal onto the pile.
    const bool trabaja = p.Cintas[Cinta_C3].Marcha != 0;
    const QPoint rueda = S("Rueda").Punto();
    m.Rotopala(S("Torre_Rotopala").Punto(), rueda, S("Rueda").Ancho,
               trabaja ? (fase_ * 10) % 360 : 0, Color_Estado(p, trabaja));
    if (p.Carbon_A_Pila != 0) {
        // Nivel_Pila is taken as a percentage of the pile's height. For example, 50 on a pile 80
        // px tall gives 4000 / 100 = 40, so the top is 40 px above the bottom.
        const float pila_llena = p.Nivel_Pila * pila.height();
        const int cima =
            pila.bottom() - static_cast<int>(Int(static_cast<double>(pila_llena) / 100.0));
        // The stream runs from the wheel's centre down to the pile top. The height is at least 1,
        // so Puntos still draws when the top is at or above the wheel.
        Puntos(m.Pintor(), QRect(rueda.x() - 5, rueda.y(), 11, std::max(1, cima - rueda.y())), 50);
    }
}

void Pantalla_Carboneo::Dibuja_Tripper(Mimico& m) {
    const Planta& p = planta_;
    const Sitio& sitio = S("Tripper");
    // The tripper's x is the layout x plus Tripper_Posicion; its text and the falling stream in
    // Dibuja_Tolvas use the same offset.
    const int x = sitio.X + p.Tripper_Posicion;
    m.Tripper(QPoint(x, sitio.Y), sitio.Alto, Color_Estado(p, p.Tripper_Vida >= 1));
    if (p.Tripper_Reparacion > 0) {
        // On a blink the repair seconds alternate with the word "Avería".
        const QString texto =
            p.Parpadeo != 0 ? Segundos(p, p.Tripper_Reparacion) : QString::fromUtf8("Avería");
        m.Texto(QPoint(S("Texto_Tripper").X + p.Tripper_Posicion, S("Texto_Tripper").Y), texto,
                colores::Amarillo);
    }
}

void Pantalla_Carboneo::Dibuja_Tolvas(Mimico& m) {
    const Planta& p = planta_;
    // The stream leaves from the tripper's x and from the bottom of the tripper's box.
    const int chorro = S("Tripper").X + p.Tripper_Posicion;
    const int caida = S("Tripper").Y + S("Tripper").Alto;
    for (int i = 0; i < Numero_Tolvas; ++i) {
        const auto u = static_cast<size_t>(i);
        const QRect tolva = S("Tolva").Caja(i);
        m.Nivel(tolva, p.Nivel_Tolva[u], colores::Rojo, p.Llenado_Objetivo);
        m.Texto(S("Valor_Tolva").Punto(i), Num(p.Nivel_Tolva[u], "0"), colores::Cian);
        // Only the hopper whose horizontal span contains the stream's x gets falling coal; between
        // hoppers, none is drawn.
        if (p.Carbon_A_Tolvas != 0 && chorro >= tolva.left() && chorro <= tolva.right()) {
            // The same percentage-to-pixels step as the pile, falling from the tripper down to
            // this hopper's surface.
            const float tolva_llena = p.Nivel_Tolva[u] * tolva.height();
            const int superficie =
                tolva.bottom() - static_cast<int>(Int(static_cast<double>(tolva_llena) / 100.0));
            Puntos(m.Pintor(), QRect(chorro - 3, caida, 7, std::max(1, superficie - caida)), 40);
        }
    }
    m.Texto(S("Valor_Llenado").Punto(), QString::number(p.Llenado_Objetivo) + " %", colores::Cian);
}

void Pantalla_Carboneo::Dibuja_Admision(Mimico& m) {
    const Planta& p = planta_;
    // The frame shows only while not stacking, as the Op_Admision buttons do.
    if (p.Apilar != 0) {
        return;
    }
    QPainter& pintor = m.Pintor();
    const QRect marco = S("Marco_Admision").Caja();
    pintor.setPen(QPen(colores::Chapa_Clara, 1));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(marco);
    m.Texto(marco.topLeft() + QPoint(4, 3), "ADMISION", colores::Chapa_Clara);
}

} // namespace brasalia::ui
