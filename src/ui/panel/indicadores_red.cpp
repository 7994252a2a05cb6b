/*
 * Writes the grid's figures on the top panel. Each Valor_ function formats one store field at the
 * point the layout table hands it: active figures in light blue, reactive ones in light red.
 * Dibuja_Indicadores_Red sets the small font once, then draws the demand-change countdown, the two
 * deviation rows and the regulation banner. The needle comes last, so it lies over any text it
 * crosses.
 */
#include "ui/panel/indicadores_red.h"

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/red/red.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/textos_mimico.h"
#include "ui/panel/indicadores_panel.h"

namespace brasalia::ui {

namespace {

const QColor Verde(0, 255, 0);
const QColor Rojo(255, 0, 0);
const QColor Amarillo(255, 255, 0);

// The pen is set on every call, so no colour carries over between figures.
void Escribe(QPainter& pintor, QPoint donde, const QColor& color, const QString& texto) {
    pintor.setPen(color);
    Texto_En(pintor, donde.x(), donde.y(), texto);
}

void Cambio_De_Demanda(QPainter& pintor, const Planta& p) {
    Escribe(pintor, QPoint(550, 64), Rojo, Segundos(p, p.Cuenta_Demanda));
}

// The time left while a deviation eats the tolerance, at the rate it now eats it (a
// large deviation eats many ticks a tick), otherwise "SIN DESVIO"; with the maximum at
// 0 the unit is unloading and no reactive deviation is watched.
void Desvios(QPainter& pintor, const Planta& p) {
    // A maximum of 0 means the unit is unloading; this only matters for a row with no deviation.
    const bool parando = p.Potencia_Maxima == 0;
    // The active row sits at y 78 and the reactive row at y 92. The active loss is computed from
    // the plant; the reactive loss is a fixed value.
    const struct {
        int y;
        int16_t desvio;
        int16_t tolerancia;
        int perdida;
    } filas[] = {{78, p.Desvio_Activa, p.Tolerancia_Activa, Perdida_Tolerancia_Activa(p)},
                 {92, p.Desvio_Reactiva, p.Tolerancia_Reactiva, Perdida_Tolerancia_Reactiva}};
    for (const auto& f : filas) {
        // This zero-loss case is tested first because Tiempo_Desvio must not get a loss of 0.
        if (f.desvio != 0 && f.perdida == 0) {
            // Flagged, but too small to cost any tolerance yet.
            Escribe(pintor, QPoint(531, f.y), Amarillo, QStringLiteral("DESVIO LEVE"));
        } else if (f.desvio != 0) {
            Escribe(pintor, QPoint(549, f.y), Rojo, Tiempo_Desvio(p, f.tolerancia, f.perdida));
        } else if (parando) {
            Escribe(pintor, QPoint(531, f.y), Amarillo, QStringLiteral("PARANDO"));
        } else {
            Escribe(pintor, QPoint(531, f.y), Verde, QStringLiteral("SIN DESVIO"));
        }
    }
}

// The angle is in degrees from straight up and turns clockwise, since screen y grows downward. At
// 90 degrees the tip lands at (593, 144), which is 33 pixels right of the centre.
void Aguja(QPainter& pintor, const Planta& p) {
    const float a = static_cast<float>(p.Aguja_Desvio);
    const QPointF centro(Centro_Aguja_Desvio);
    const QPointF punta(centro.x() + Largo_Aguja_Desvio * static_cast<double>(Seno_Grados(a)),
                        centro.y() - Largo_Aguja_Desvio * static_cast<double>(Coseno_Grados(a)));
    // save and restore keep the thick red pen from reaching later drawing.
    pintor.save();
    pintor.setPen(QPen(Rojo, 5, Qt::SolidLine, Qt::FlatCap));
    pintor.drawLine(centro, punta);
    pintor.restore();
}

// Blinks with the one-second blink: shown on its visible half only.
void Letrero_Regulacion(QPainter& pintor, const Planta& p) {
    if (p.Parpadeo == 0) {
        return;
    }
    // An active regulation shows its band; an offer alone shows the request; otherwise nothing is
    // drawn.
    if (p.Regulacion != 0) {
        Escribe(pintor, QPoint(623, 60), Verde,
                Num(p.Base_Regulacion, "0") + QStringLiteral(" MW +/- ") +
                    QString::number(p.Amplitud_Regulacion) + QStringLiteral(" MW"));
    } else if (p.Regulacion_Ofrecida != 0) {
        Escribe(pintor, QPoint(623, 60), Verde, QStringLiteral("SOLICITA REGULACION"));
    }
}

} // namespace

// Counts the ticks until the tolerance runs out at this loss, then converts them to seconds.
QString Tiempo_Desvio(const Planta& p, int16_t tolerancia, int perdida) {
    return Segundos(p, Ticks_Hasta_Agotar(tolerancia, perdida));
}

void Valor_Demanda_Objetivo(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Azul_Claro, Num(p.Demanda_Objetivo, "0"));
}

void Valor_Reactiva_Objetivo(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Rojo_Claro, Num(p.Reactiva_Objetivo, "0"));
}

void Valor_Demandada(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Azul_Claro, Num(p.Variables[var::Potencia_Demandada].Valor, "0"));
}

void Valor_Reactiva_Demandada(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Rojo_Claro, Num(p.Reactiva_Demandada, "0"));
}

void Valor_Potencia_Generada(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Azul_Claro, Num(p.Potencia_Generada, "0"));
}

void Valor_Reactiva_Generada(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Rojo_Claro, Num(p.Reactiva_Generada, "0"));
}

void Valor_Contador_MWh(QPainter& pintor, const Planta& p, QPoint donde) {
    // The counter is kept in ten-thousandths: 1234500 shows as 123.45.
    Escribe(pintor, donde, tonos::Azul_Claro,
            Num(static_cast<double>(p.Contador_MWh) / 10000, "###.00"));
}

void Valor_Contador_MVArh(QPainter& pintor, const Planta& p, QPoint donde) {
    Escribe(pintor, donde, tonos::Rojo_Claro,
            Num(static_cast<double>(p.Contador_MVArh) / 10000, "###.00"));
}

void Valor_Potencia_Maxima(QPainter& pintor, const Planta& p, QPoint donde) {
    // Flashes yellow and red while the maximum is held below 300.
    QColor color = tonos::Azul_Claro;
    // Under the alarm, the colour alternates with the blink: yellow on the visible half, red on
    // the other.
    if (Alarma_Activa(p, alarma::Carga_Maxima_Limitada)) {
        color = p.Parpadeo != 0 ? Amarillo : Rojo;
    }
    if (p.Potencia_Maxima == 0) {
        Escribe(pintor, donde - QPoint(8, 0), color, QStringLiteral("PARA"));
    } else {
        Escribe(pintor, donde, color, Num(Int(static_cast<double>(p.Potencia_Maxima)), "0"));
    }
}

// The operator's setting: the cosine of the generator's angle.
void Valor_Factor_Potencia(QPainter& pintor, const Planta& p, QPoint donde) {
    // The cosine of an angle in degrees: an angle of 0 shows 1.000.
    Escribe(pintor, donde, tonos::Rojo_Claro,
            Num(static_cast<double>(Coseno_Grados(p.Angulo_Factor)), "0.000"));
}

void Dibuja_Indicadores_Red(QPainter& pintor, const Planta& p) {
    // One font for every figure drawn below.
    pintor.setFont(Letra_Pequena(6.75));
    Cambio_De_Demanda(pintor, p);
    Desvios(pintor, p);
    Letrero_Regulacion(pintor, p);
    Aguja(pintor, p);
}

} // namespace brasalia::ui
