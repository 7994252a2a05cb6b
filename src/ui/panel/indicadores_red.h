#pragma once
// The grid's figures on the top panel: demanded, target and generated active and
// reactive power, the energy meters, the declared maximum with "PARA", the power
// factor, the time to the next demand change, the deviation timers, the deviation
// needle, the regulation banner and the hydrogen bottles' store bar. Places are pixels
// of P_Panel.

#include <QPainter>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

// What the grid draws on the panel besides the table's values (which the panel's
// layout table draws through the Valor_ functions below): the time to the next demand
// change, the deviation timers, the regulation banner, the needle and the hydrogen bar.
void Dibuja_Indicadores_Red(QPainter& pintor, const Planta& p);

// A deviation's countdown: the seconds until the tolerance left runs out when it loses
// perdida ticks a tick (-1: at once). perdida must not be 0.
QString Tiempo_Desvio(const Planta& p, int16_t tolerancia, int perdida);

// The deviation needle's centre and length.
inline constexpr QPoint Centro_Aguja_Desvio(560, 144);
inline constexpr int Largo_Aguja_Desvio = 33;

// The panel's value windows one by one, each with its text's top-left corner.
void Valor_Demanda_Objetivo(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Reactiva_Objetivo(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Demandada(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Reactiva_Demandada(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Potencia_Generada(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Reactiva_Generada(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Contador_MWh(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Contador_MVArh(QPainter& pintor, const Planta& p, QPoint donde);
// The maximum at `donde`; "PARA" 8 pixels further left when it is 0.
void Valor_Potencia_Maxima(QPainter& pintor, const Planta& p, QPoint donde);
void Valor_Factor_Potencia(QPainter& pintor, const Planta& p, QPoint donde);

} // namespace brasalia::ui
