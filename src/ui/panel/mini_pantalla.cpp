#include "ui/panel/mini_pantalla.h"

#include "base/numerico.h"
#include "juego/mini_pantallas.h"
#include "plant/ceniza/ceniza.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"

#include <QPainter>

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
    return Segundos_Restantes(p.Pasos_Por_Segundo, ticks);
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

// The ash truck stops under the silo at 390; shifted so that falls at x 70.
constexpr int Desplaza_Camion_Ceniza = -320;

// A dark plate with a name, for the part of a view whose area is still to come.
void Placa(QPainter& pintor, const QRect& placa, const char* nombre) {
    pintor.fillRect(placa, QColor(24, 26, 30));
    pintor.setPen(QColor(70, 74, 82));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(placa.adjusted(0, 0, -1, -1));
    pintor.setPen(QColor(150, 156, 166));
    pintor.drawText(placa.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                    QString::fromUtf8(nombre));
}

// View 5: the gypsum discharge on the left, the ash silo and its truck on the right.
void Dibuja_Yeso_Ceniza(Mimico& m, const Planta& p) {
    Placa(m.Pintor(), QRect(1, 1, 64, Alto - 4), "YESO");
    Carretera(m.Pintor());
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
    pintor.fillRect(0, 0, Ancho, Alto, QColor(22, 30, 48));
    // Dust left after the precipitators darkens the smoke.
    const float presion = p.Variables[1].Valor;
    if (presion > 0) {
        const int gris = Gris_Humo(presion, p.Polvo_Residual);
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
    Placa(m.Pintor(), QRect(2, 2, Ancho - 4, Alto - 4), Nombres[static_cast<size_t>(vista)]);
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
    case 5:
        Dibuja_Yeso_Ceniza(m, p);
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
    default:
        Dibuja_Pendiente(m, vista_);
        break;
    }
}

} // namespace brasalia::ui
