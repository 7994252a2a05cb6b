#include "ui/panel/indicadores_panel.h"

#include "base/numerico.h"
#include "plant/mecheros/mecheros.h"
#include "store/planta.h"
#include "ui/kit/estilo.h"
#include "ui/kit/mimico.h"

#include <algorithm>

namespace brasalia::ui {

namespace {

const QColor Hueco_Barra(34, 38, 46);

// The empty slot, then the level standing on its bottom.
void Barra(QPainter& pintor, int fila, int x0, int x1, double nivel, const QColor& color) {
    const int fondo = Fondo_Fila_Almacen[fila];
    pintor.fillRect(QRect(x0, fondo - Alto_Barra_Almacen + 1, x1 - x0 + 1, Alto_Barra_Almacen),
                    Hueco_Barra);
    const QRect lleno = Barra_Almacen(fila, x0, x1, nivel);
    if (!lleno.isEmpty()) {
        pintor.fillRect(lleno, color);
    }
}

} // namespace

QRect Barra_Almacen(int fila, int x0, int x1, double nivel) {
    const int alto = std::clamp(static_cast<int>(Int(nivel * Alto_Barra_Almacen / 100.0)), 0,
                                Alto_Barra_Almacen);
    const int fondo = Fondo_Fila_Almacen[fila];
    return QRect(x0, fondo - alto + 1, x1 - x0 + 1, alto);
}

void Dibuja_Mapa_Mecheros(QPainter& pintor, const Planta& p) {
    const Punto_Mapa primero = Celda_Mapa_Mechero(0);
    const Punto_Mapa ultimo = Celda_Mapa_Mechero(Numero_Mecheros - 1);
    pintor.fillRect(QRect(QPoint(primero.X - 2, primero.Y - 2), QPoint(ultimo.X + 4, ultimo.Y + 4)),
                    Qt::black);
    for (int n = 0; n < Numero_Mecheros; ++n) {
        const Punto_Mapa c = Celda_Mapa_Mechero(n);
        pintor.fillRect(c.X, c.Y, 3, 3, Color_Bgr(Color_Mechero(p, n)));
    }
}

void Dibuja_Almacenes(QPainter& pintor, const Planta& p) {
    Barra(pintor, 0, 765, 794, p.Tanque_Fuel, colores::Azul);
    Barra(pintor, 0, 806, 835, p.Tanque_Gasoil, colores::Gris_Azul);
    // The four coal bunkers share the left of row 2 with the coal pile.
    for (int i = 0; i < 4; ++i) {
        Barra(pintor, 1, 765 + 6 * i, 769 + 6 * i, p.Nivel_Tolva[static_cast<size_t>(i)],
              colores::Rojo);
    }
    Barra(pintor, 3, 784, 797, p.Nivel_Silo_Cenizas, QColor(192, 197, 117));
}

void Dibuja_Sin_Suministro(QPainter& pintor, const Planta& p) {
    if (p.Suministro_Permitido != 0) {
        return;
    }
    pintor.fillRect(Caja_Sin_Suministro, Qt::black);
    if (p.Parpadeo == 0) {
        return;
    }
    pintor.setFont(Letra_Pequena(6.75));
    pintor.setPen(Qt::white);
    const char* lineas[] = {"NO PUEDES", "ABASTECER", "PROBLEMA", "REACTIVA"};
    for (int k = 0; k < 4; ++k) {
        Texto_En(pintor, 769, 21 + 13 * k, QString::fromLatin1(lineas[k]));
    }
    pintor.setPen(Qt::yellow);
    const auto segundos =
        static_cast<long long>(Int(static_cast<double>(p.Espera_Suministro) / p.Pasos_Por_Segundo));
    Texto_En(pintor, 787, 8, QString::number(segundos) + QStringLiteral(" ''"));
}

void Dibuja_Potencias(QPainter& pintor, const Planta& p) {
    pintor.setFont(Letra_Pequena(6.75));
    pintor.setPen(tonos::Azul_Claro);
    Texto_En(pintor, 623, 89, QString::fromStdString(Formato(p.Variables[3].Valor, "0")));
    Texto_En(pintor, 623, 130, QString::fromStdString(Formato(p.Potencia_Generada, "0")));
}

} // namespace brasalia::ui
