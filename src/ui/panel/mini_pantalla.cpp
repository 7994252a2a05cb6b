#include "ui/panel/mini_pantalla.h"

#include "base/numerico.h"
#include "juego/mini_pantallas.h"
#include "plant/carbones/carbones.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"

#include <QPainter>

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

// Views whose plant areas are still to come show their name on a dark plate.
constexpr std::array<const char*, Numero_Minis> Nombres = {"FILTROS MONOVALVULA",
                                                           "SILO Y CAMION DE ESCORIA",
                                                           "AGUA BLANDA Y BRUTA",
                                                           "CAMARA DE TOMA DE AGUA",
                                                           "TOLVA DE DESCARGA DE CARBON",
                                                           "DESCARGA DE YESO Y CENIZA",
                                                           "DESCARGA DE CALIZA",
                                                           "GASOIL",
                                                           "FUEL",
                                                           "TOLVAS DE ELECTROFILTROS"};

QString Segundos(const Planta& p, double ticks) {
    return QString::number(static_cast<long long>(Int(ticks / p.Pasos_Por_Segundo))) + " ''";
}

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

void Dibuja_Chimenea(QPainter& pintor, const Planta& p) {
    pintor.fillRect(0, 0, Ancho, Alto, QColor(22, 30, 48));
    // Dust left after the precipitators darkens the smoke; until the ash area runs
    // the flue gas leaves clean.
    constexpr float Polvo_Residual = 0;
    const float presion = p.Variables[1].Valor;
    if (presion > 0) {
        const int gris = Gris_Humo(presion, Polvo_Residual);
        pintor.setPen(QPen(QColor(gris, gris, gris), 4, Qt::SolidLine, Qt::RoundCap));
        for (size_t i = 1; i < Puntos_Humo; ++i) {
            pintor.drawLine(p.Humo_X[i - 1], p.Humo_Y[i - 1], p.Humo_X[i], p.Humo_Y[i]);
        }
    }
    // The stack's top, drawn over the smoke so it leaves from the mouth.
    const QRect fuste(4, 60, 13, Alto - 60);
    pintor.fillRect(fuste, QColor(170, 170, 160));
    pintor.fillRect(fuste.left(), fuste.top() + 2, fuste.width(), 3, QColor(200, 40, 40));
    pintor.fillRect(fuste.left() - 1, fuste.top(), fuste.width() + 2, 2, QColor(90, 90, 90));
}

void Dibuja_Pendiente(Mimico& m, int vista) {
    QPainter& pintor = m.Pintor();
    const QRect placa(2, 2, Ancho - 4, Alto - 4);
    pintor.fillRect(placa, QColor(24, 26, 30));
    pintor.setPen(QColor(70, 74, 82));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(placa.adjusted(0, 0, -1, -1));
    pintor.setPen(QColor(150, 156, 166));
    pintor.drawText(placa.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                    QString::fromUtf8(Nombres[static_cast<size_t>(vista)]));
}

} // namespace

Mini_Pantalla::Mini_Pantalla(const Planta& planta, QWidget* padre)
    : QWidget(padre), planta_(planta) {
    setObjectName(QStringLiteral("P_Humo"));
    setFixedSize(Ancho, Alto);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Mini_Pantalla::paintEvent(QPaintEvent*) {
    const Planta& p = planta_;
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    vista_ = Mini_Pantalla_Elegida(p);
    switch (vista_) {
    case 4:
        Dibuja_Carbon(m, p);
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
    default:
        Dibuja_Pendiente(m, vista_);
        break;
    }
}

} // namespace brasalia::ui
