#include "ui/panel/mini_pantalla.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "juego/mini_pantallas.h"
#include "plant/carbones/carbones.h"
#include "plant/ceniza/ceniza.h"
#include "plant/desulfuradora/desulfuradora.h"
#include "plant/escorias/escorias.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/panel/mini_laboratorio.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace brasalia::ui {

namespace {

constexpr int Ancho = 2055 / 15;
constexpr int Alto = 1035 / 15;

// The trucks keep their screen positions; each view shifts them so the stop in
// front of the tank falls inside the mini screen.
constexpr int Desplaza_Camion_Fuel = -25;
constexpr int Desplaza_Camion_Gasoil = -364;
constexpr int Y_Camion = 41;

// The coal truck at its hopper (450 on the yard screen) stands at x 60 here; the
// train keeps the yard screen's wagon pitch so its wagon k stops over the same hopper.
constexpr int Desplaza_Tolva_Carbon = -390;
constexpr int Locomotora_Mini = 44;
constexpr int Paso_Vagon_Mini = 42;
constexpr int Desplaza_Tren_Carbon = -236;

void Carretera(QPainter& pintor) {
    pintor.fillRect(0, Alto - 2, Ancho, 2, colores::Chapa);
}

// A tank with its level, value and title; `caja` is the level's interior.
void Tanque(Mimico& m, const QRect& caja, double nivel, const QColor& color, const char* titulo,
            QPoint valor) {
    m.Tanque(caja.adjusted(-2, -4, 2, 2));
    m.Nivel(caja, nivel, color);
    m.Texto(QPoint(caja.left(), 0), titulo, colores::Blanco);
    m.Texto(valor, QString::fromStdString(Formato(nivel, "0.0")),
            nivel > 20 ? colores::Blanco : colores::Rojo);
}

// The truck's wait before it sets off (yellow) or for the unload order (cyan).
void Esperas(Mimico& m, const Planta& p, QPoint donde, bool camion, int32_t espera, int32_t plazo) {
    if (camion && espera > 0) {
        m.Texto(donde, Segundos(p, espera), colores::Amarillo);
    } else if (plazo > 0) {
        m.Texto(donde, Segundos(p, plazo), colores::Cian);
    }
}

void Dibuja_Gasoil(Mimico& m, const Planta& p) {
    Carretera(m.Pintor());
    Tanque(m, QRect(8, 16, 32, 38), p.Tanque_Gasoil, colores::Gris_Azul, "GASOIL", QPoint(48, 14));
    if (p.Camion_Gasoil != 0 || p.Posicion_Camion_Gasoil < 550) {
        m.Camion(QPoint(p.Posicion_Camion_Gasoil + Desplaza_Camion_Gasoil, Y_Camion),
                 colores::Gris_Azul, false);
    }
    Esperas(m, p, QPoint(48, 26), p.Camion_Gasoil != 0, p.Espera_Camion_Gasoil,
            p.Plazo_Descarga_Gasoil);
}

void Dibuja_Fuel(Mimico& m, const Planta& p) {
    Carretera(m.Pintor());
    Tanque(m, QRect(97, 16, 32, 38), p.Tanque_Fuel, colores::Azul, "FUEL", QPoint(56, 14));
    if (p.Camion_Fuel != 0 || p.Posicion_Camion_Fuel > -100) {
        m.Camion(QPoint(p.Posicion_Camion_Fuel + Desplaza_Camion_Fuel, Y_Camion),
                 QColor(60, 60, 60), true);
    }
    Esperas(m, p, QPoint(56, 26), p.Camion_Fuel != 0, p.Espera_Camion_Fuel, p.Plazo_Descarga_Fuel);
}

// The cooling-water intake: the sea, the chamber with the tide's water (46 pixels high
// as on the cooling screen), both travelling screens, the tide and the flow drawn in.
void Dibuja_Toma(Mimico& m, const Planta& p) {
    QPainter& pintor = m.Pintor();
    m.Texto(QPoint(2, 0), "TOMA DE AGUA", colores::Blanco);
    const QRect camara(8, 18, 56, 46);
    pintor.fillRect(0, camara.top() + 8, camara.left() - 2, camara.height() - 8, QColor(0, 40, 90));
    m.Recipiente(camara.adjusted(-2, -2, 1, 1), p.Marea, colores::Azul);
    for (int r = 0; r < 2; ++r) {
        const Equipo& rejilla = p.Rejillas[static_cast<size_t>(r)];
        m.Rejilla(QPoint(78, 30 + 22 * r), 7, Color_Estado(p, rejilla.Marcha != 0), rejilla.Estado);
    }
    m.Texto(QPoint(92, 14), QString::fromStdString(Formato(p.Marea, "0")) + " %", colores::Blanco);
    // A falling tide's arrow points down in red, a rising one's up in blue.
    if (p.Estado_Marea != 0) {
        const bool baja = p.Estado_Marea < 0;
        const int y = 30;
        QPolygon flecha;
        flecha << QPoint(92, baja ? y : y + 6) << QPoint(102, baja ? y : y + 6)
               << QPoint(97, baja ? y + 6 : y);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(baja ? colores::Rojo : colores::Azul);
        pintor.drawPolygon(flecha);
    }
    m.Texto(QPoint(92, 42), "CAUDAL", colores::Chapa_Clara);
    m.Texto(QPoint(92, 53),
            QString::fromStdString(Formato(p.Variables[var::Caudal_Agua_Circulacion].Valor, "0")) +
                " %",
            colores::Cian);
}

// The coal hopper: the pile on the left, the trucks or the train over the hopper,
// the order's wait in yellow and the wait for the unload order in cyan.
void Dibuja_Carbon(Mimico& m, const Planta& p) {
    QPainter& pintor = m.Pintor();
    const QRect vista(0, 0, Ancho, Alto);
    m.Texto(QPoint(2, 0), "CARBON", colores::Blanco);
    // The road and the track, the hopper under both, the pile beside it.
    pintor.fillRect(0, 38, Ancho, 2, colores::Chapa);
    m.Tolva(QRect(Desplaza_Tolva_Carbon + 476, 41, 26, 13));
    m.Monton(QRect(2, 44, 50, 22), p.Nivel_Pila, colores::Rojo);
    pintor.fillRect(2, 66, 50, 2, colores::Chapa);
    m.Texto(QPoint(56, 56), QString::fromStdString(Formato(p.Nivel_Pila, "0")) + " %",
            colores::Cian);
    if (p.Tren != 0 || p.Posicion_Tren < Perfil_Tren_Carbon.Fuera) {
        std::array<float, Numero_Vagones> cargas{};
        std::reverse_copy(p.Vagones.begin(), p.Vagones.end(), cargas.begin());
        m.Tren(QPoint(p.Posicion_Tren + Desplaza_Tren_Carbon, 16), Locomotora_Mini, Paso_Vagon_Mini,
               cargas, colores::Rojo, vista);
    }
    if (p.Camiones != 0 || p.Posicion_Camion < Perfil_Camiones_Carbon.Fuera) {
        m.Volquete(QPoint(p.Posicion_Camion + Desplaza_Tolva_Carbon, 12), p.Carga_Camion,
                   colores::Rojo);
    }
    const bool pedido = (p.Camiones != 0 && p.Estado_Camion == Convoy_Pedido) ||
                        (p.Tren != 0 && p.Estado_Tren == Tren_Pedido);
    if (pedido) {
        m.Texto(QPoint(60, 0), Segundos(p, p.Espera_Pedido_Carbon), colores::Amarillo);
    } else if (p.Carbon_Esperando != 0) {
        m.Texto(QPoint(60, 0), Segundos(p, std::max(p.Espera_Descarga, int32_t{0})), colores::Cian);
    }
}

// The ash truck stops under the silo at 390; shifted so that falls at x 70.
constexpr int Desplaza_Camion_Ceniza = -320;

// The gypsum truck stops under its silo at 424; shifted so that falls at x 4.
constexpr int Desplaza_Camion_Yeso = -420;
// The limestone truck tips at 6 into the hopper; shifted so the hopper is at x 80.
constexpr int Desplaza_Camion_Caliza = 10;
const QColor Color_Caliza(136, 188, 180);

// View 5: the gypsum discharge on the left, the ash silo and its truck on the right.
void Dibuja_Yeso_Ceniza(Mimico& m, const Planta& p) {
    Carretera(m.Pintor());
    const QRect silo_yeso(8, 6, 16, 18);
    m.Silo(silo_yeso);
    m.Nivel(silo_yeso, p.Silo_Yeso, colores::Verde);
    m.Texto(QPoint(30, 0), "YESO", colores::Blanco);
    m.Texto(QPoint(30, 12), Formato(p.Silo_Yeso, "0.0"), colores::Blanco);
    if (p.Camion_Yeso != 0 || p.Posicion_Camion_Yeso < Fuera_Camion_Yeso) {
        // Only the part left of the ash silo's road belongs to the gypsum.
        m.Pintor().save();
        m.Pintor().setClipRect(QRect(0, 0, 68, Alto));
        m.Camion(QPoint(p.Posicion_Camion_Yeso + Desplaza_Camion_Yeso, Y_Camion),
                 QColor(225, 225, 215), false);
        m.Pintor().restore();
    }
    Esperas(m, p, QPoint(30, 24), p.Camion_Yeso != 0, p.Espera_Camion_Yeso, p.Espera_Carga_Yeso);
    m.Pintor().fillRect(68, 0, 1, Alto - 2, colores::Chapa);
    const QRect silo(100, 3, 22, 20);
    m.Silo(silo);
    m.Nivel(silo, p.Nivel_Silo_Cenizas, colores::Verde);
    m.Texto(QPoint(70, 0), "CENIZA", colores::Blanco);
    m.Texto(QPoint(70, 12), Formato(p.Nivel_Silo_Cenizas, "0.0"), colores::Blanco);
    if (p.Camion_Ceniza != 0 || p.Posicion_Camion_Ceniza < Fuera_Camion_Ceniza) {
        m.Camion(QPoint(p.Posicion_Camion_Ceniza + Desplaza_Camion_Ceniza, Y_Camion),
                 QColor(150, 150, 140), false);
    }
    Esperas(m, p, QPoint(70, 24), p.Camion_Ceniza != 0, p.Espera_Camion_Ceniza,
            p.Espera_Carga_Ceniza);
}

// View 6: the limestone truck at the hopper, the elevator and the silo.
void Dibuja_Caliza(Mimico& m, const Planta& p) {
    Carretera(m.Pintor());
    m.Texto(QPoint(2, 0), "CALIZA", colores::Blanco);
    const QRect tolva(82, 42, 20, 16);
    m.Tolva(tolva);
    m.Nivel(QRect(85, 44, 14, 8), p.Tolva_Caliza, Color_Caliza);
    m.Elevador(QRect(104, 8, 8, 52), p.Elevadores_Caliza[0].Estado);
    const QRect silo(116, 12, 18, 30);
    m.Silo(silo);
    m.Nivel(silo, p.Silo_Caliza, colores::Verde);
    m.Texto(QPoint(60, 12), Formato(p.Silo_Caliza, "0.0"), colores::Blanco);
    if (p.Camion_Caliza != 0 || p.Posicion_Camion_Caliza > Fuera_Camion_Caliza) {
        m.Volquete(QPoint(p.Posicion_Camion_Caliza + Desplaza_Camion_Caliza, Y_Camion - 2),
                   p.Carga_Camion_Caliza, Color_Caliza);
    }
    Esperas(m, p, QPoint(50, 0), p.Camion_Caliza != 0, p.Espera_Camion_Caliza,
            p.Espera_Descarga_Caliza);
}

// View 1: the slag silo the truck loads from, with its truck; the truck is shifted so
// that its stop under that silo falls at x 60.
void Dibuja_Silo_Escoria(Mimico& m, const Planta& p) {
    Carretera(m.Pintor());
    const int silo = p.Silo_Camion_Escoria != 0 ? 1 : 0;
    const float nivel = p.Silos_Escoria[static_cast<size_t>(silo)];
    const QRect caja(80, 5, 24, 18);
    m.Silo(caja);
    m.Nivel(caja, nivel, colores::Verde);
    m.Texto(QPoint(2, 0), "ESCORIA " + QString::number(silo + 1), colores::Blanco);
    m.Texto(QPoint(2, 12), Formato(nivel, "0.0"), nivel > 60 ? colores::Rojo : colores::Blanco);
    if (p.Camion_Escoria != 0 || p.Posicion_Camion_Escoria > Fuera_Camion_Escoria) {
        const int x = p.Posicion_Camion_Escoria - Llegada_Camion_Escoria(silo) + 60;
        m.Camion(QPoint(x, Y_Camion), QColor(162, 105, 105), p.Marcha_Camion_Escoria >= 0);
    }
    Esperas(m, p, QPoint(2, 24), p.Camion_Escoria != 0, p.Espera_Camion_Escoria,
            p.Espera_Carga_Escoria);
}

// View 9: the sixteen precipitator hoppers, the current one of each running loop
// marked below, and the transfer vessel of the cement works.
void Dibuja_Tolvas_Electrofiltro(Mimico& m, const Planta& p) {
    m.Texto(QPoint(2, 0), "TOLVAS", colores::Blanco);
    m.Texto(QPoint(110, 0), "CUBA", colores::Blanco);
    for (int h = 0; h < Numero_Tolvas_Ceniza; ++h) {
        const int x = 2 + 7 * h;
        m.Tolva(QRect(x, 14, 6, 40));
        m.Nivel(QRect(x + 1, 15, 5, 28), p.Tolvas_Ceniza[static_cast<size_t>(h)].Nivel,
                colores::Rojo);
        const bool actual = (p.Bucle_A_Activo != 0 && h == p.Tolva_Actual_A) ||
                            (p.Bucle_B_Activo != 0 && h == p.Tolva_Actual_B);
        if (actual) {
            m.Pintor().fillRect(x + 1, 60, 5, 3, colores::Cian);
        }
    }
    m.Recipiente(QRect(115, 14, 18, 40), p.Tolva_Silo, colores::Rojo);
    m.Texto(QPoint(115, 56), Formato(p.Tolva_Silo, "0"), colores::Blanco);
}

void Dibuja_Chimenea(QPainter& pintor, const Planta& p) {
    // A pale daylight sky, so that both the clean dark smoke and the dusty light one read.
    pintor.fillRect(0, 0, Ancho, Alto, Cielo_Chimenea);
    pintor.fillRect(0, Suelo_Chimenea, Ancho, Alto - Suelo_Chimenea, QColor(92, 104, 84));
    // The whole stack, tapering from its base on the ground to the mouth the smoke
    // leaves from.
    const QPoint boca = Punto_Humo(QPoint(10, 68));
    QPolygon fuste;
    fuste << QPoint(boca.x() - 6, Suelo_Chimenea) << QPoint(boca.x() - 4, boca.y())
          << QPoint(boca.x() + 4, boca.y()) << QPoint(boca.x() + 6, Suelo_Chimenea);
    pintor.setPen(QPen(QColor(110, 110, 104), 1));
    pintor.setBrush(QColor(176, 176, 166));
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.drawPolygon(fuste);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.fillRect(boca.x() - 4, boca.y() + 3, 9, 3, QColor(200, 40, 40));
    pintor.fillRect(boca.x() - 4, boca.y() + 9, 9, 2, QColor(200, 40, 40));
    pintor.fillRect(boca.x() - 5, boca.y(), 11, 2, QColor(80, 80, 80));
    // Dust left after the precipitators darkens the smoke.
    const float presion = p.Variables[1].Valor;
    if (presion > 0) {
        const int gris = Gris_Humo(presion, p.Polvo_Residual);
        pintor.setPen(QPen(QColor(gris, gris, gris), 4, Qt::SolidLine, Qt::RoundCap));
        for (size_t i = 1; i < Puntos_Humo; ++i) {
            pintor.drawLine(Punto_Humo(QPoint(p.Humo_X[i - 1], p.Humo_Y[i - 1])),
                            Punto_Humo(QPoint(p.Humo_X[i], p.Humo_Y[i])));
        }
    }
}

} // namespace

QPoint Punto_Humo(QPoint humo) {
    // The smoke's first point (10, 68) is the stack's mouth; its top stays at the top.
    return QPoint(humo.x() + 2, humo.y() * Boca_Chimenea / 68);
}

Mini_Pantalla::Mini_Pantalla(const Planta& planta, QWidget* padre)
    : QWidget(padre), planta_(planta), registro_(QSize(Ancho, Alto)) {
    setObjectName(QStringLiteral("P_Humo"));
    setFixedSize(Ancho, Alto);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRegion Mini_Pantalla::Refresca() {
    registro_.Empieza();
    {
        QPainter pintor(&registro_);
        Dibuja(pintor);
    }
    const QRegion zona = registro_.Termina();
    if (!zona.isEmpty()) {
        update(zona);
    }
    return zona;
}

void Mini_Pantalla::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Dibuja(pintor);
}

void Mini_Pantalla::Dibuja(QPainter& pintor) {
    const Planta& p = planta_;
    pintor.fillRect(rect(), Qt::black);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    vista_ = Mini_Pantalla_Elegida(p);
    switch (vista_) {
    case 0:
        Dibuja_Mini_Filtros(m, p);
        break;
    case 1:
        Dibuja_Silo_Escoria(m, p);
        break;
    case 2:
        Dibuja_Mini_Tanques_Agua(m, p);
        break;
    case 3:
        Dibuja_Toma(m, p);
        break;
    case 4:
        Dibuja_Carbon(m, p);
        break;
    case 5:
        Dibuja_Yeso_Ceniza(m, p);
        break;
    case 6:
        Dibuja_Caliza(m, p);
        break;
    case 9:
        Dibuja_Tolvas_Electrofiltro(m, p);
        break;
    case 7:
        Dibuja_Gasoil(m, p);
        break;
    case 8:
        Dibuja_Fuel(m, p);
        break;
    case Mini_Chimenea:
        Dibuja_Chimenea(pintor, p);
        break;
    default: // the choice is always one of the views above
        break;
    }
}

} // namespace brasalia::ui
