/*
 * Paints the fixed parts of the steam and extractions screen into an image: captions, pipes,
 * turbine bodies, drum, condenser, heater vessels and the empty plates that live values are
 * written onto. Each helper draws one area at the places from disposicion_vapor.h. All helpers
 * share one Mimico and painter set to a 9-point font. Pipes are painted before the bodies and
 * vessels they reach, so those are drawn over the pipe ends. Nothing here reads the plant, and the
 * live screen draws every state over this image.
 */
#include "ui/pantallas/vapor/fondo_vapor.h"

#include "ui/kit/mimico.h"
#include "ui/kit/pantalla_mimico.h"
#include "ui/pantallas/vapor/disposicion_vapor.h"

#include <array>

namespace brasalia::ui {

namespace {

using namespace vapor;

const QColor Rotulo = colores::Chapa_Clara;
// Light plates behind the hydrogen and stator water readings; Pantalla_Vapor writes those values
// on them in black when in band.
const QColor Placa{200, 200, 200};

void Dibuja_Turbina(Mimico& m) {
    QPainter& p = m.Pintor();
    const QRect calderin = S("Calderin").Caja();
    const QRect ap = S("Cuerpo_AP").Caja();
    const QRect mp = S("Cuerpo_MP").Caja();
    const QRect bp = S("Cuerpo_BP").Caja();
    const QRect alternador = S("Alternador").Caja();
    m.Texto(S("Titulo_Calderin").Punto(), "CALDERIN", colores::Blanco);
    m.Texto(S("Rotulo_Presion").Punto(), "PRESION", Rotulo);
    // The shaft behind the bodies.
    p.setPen(QPen(colores::Chapa_Clara, 3));
    // Runs from the HP body's left edge to the generator, so the bodies painted later sit on top
    // of it.
    p.drawLine(ap.left(), Linea_Eje_Y, alternador.left(), Linea_Eje_Y);
    // Main steam from just right of the drum to the HP body, at the steam line's height.
    m.Tuberia({QPoint(calderin.right() + 3, Linea_Vapor_Y), QPoint(ap.left(), Linea_Vapor_Y)});
    // HP exhaust through the reheater to the MP body; MP crossover to the LP body.
    m.Tuberia({QPoint(ap.right() - 6, ap.top() + 2), QPoint(ap.right() - 6, 14),
               QPoint(mp.left() + 8, 14), QPoint(mp.left() + 8, mp.top() + 8)});
    // Both crossovers rise above the bodies, to y 14 and y 12, and drop into the top of the next
    // body.
    m.Tuberia({QPoint(mp.right() - 6, mp.top() + 2), QPoint(mp.right() - 6, 12),
               QPoint(bp.left() + 14, 12), QPoint(bp.left() + 14, bp.top() + 4)});
    m.Deposito(calderin);
    m.Turbina(ap, 28);
    m.Turbina(mp, 36);
    m.Turbina(bp, 44);
    m.Texto(S("Titulo_AP").Punto(), "A.P.", colores::Blanco);
    m.Texto(S("Titulo_MP").Punto(), "M.P.", colores::Blanco);
    m.Texto(S("Titulo_BP").Punto(), "B.P.", colores::Blanco);
    m.Texto(S("Titulo_Alternador").Punto(), "ALTERNADOR", colores::Blanco);
    // LP exhaust into the condenser.
    const QRect condensador = S("Condensador").Caja();
    m.Tuberia({QPoint(condensador.center().x(), bp.bottom()),
               QPoint(condensador.center().x(), condensador.top() - 3)});
    m.Recipiente(condensador, 0, colores::Azul);
    m.Texto(S("Rotulo_Vacio").Punto(), "VACIO", Rotulo);
}

void Dibuja_Eyectores(Mimico& m) {
    // Only the caption is drawn here; the ejector symbols depend on plant state and are drawn by
    // the live screen.
    m.Texto(S("Titulo_Eyectores").Punto(), "EYECTORES", colores::Blanco);
}

// One title per heater column, in the same k = 0 to 4 order as the live screen's Columnas.
constexpr std::array<const char*, 5> Titulos = {"CAL. B.P. 1", "CAL. B.P. 2", "DESGASIF.",
                                                "CAL. A.P. 1", "CAL. A.P. 2"};

void Dibuja_Calentadores(Mimico& m) {
    const QPoint primera = S("Valvula_Extraccion").Punto(0);
    const QPoint ultima = S("Valvula_Extraccion").Punto(4);
    // Extraction steam from the turbine to every heater's valve.
    const QRect bp = S("Cuerpo_BP").Caja();
    // Extraction steam leaves the LP body 12 pixels above its bottom, runs right to x 314 and
    // drops to the header at y 222.
    m.Tuberia({QPoint(bp.right(), bp.bottom() - 12), QPoint(Linea_Subida_X, bp.bottom() - 12),
               QPoint(Linea_Subida_X, Linea_Extracciones_Y)});
    // The header spans only from the first column's valve to the fifth's.
    m.Tuberia(
        {QPoint(primera.x(), Linea_Extracciones_Y), QPoint(ultima.x(), Linea_Extracciones_Y)});
    m.Texto(QPoint(Linea_Subida_X + 6, 180), "EXTRACCIONES", Rotulo);
    for (int k = 0; k < 5; ++k) {
        m.Texto(S("Titulo_Calentador").Punto(k), Titulos[static_cast<size_t>(k)], colores::Blanco);
        const QPoint valvula = S("Valvula_Extraccion").Punto(k);
        // Column 2 is the deaerator, with its own place outside the column grid. Its drop stops 3
        // pixels short instead of 6, and it gets no drain caption.
        const QRect vaso = k == 2 ? S("Desgasificador").Caja() : S("Calentador").Caja(k);
        m.Tuberia({QPoint(valvula.x(), Linea_Extracciones_Y),
                   QPoint(valvula.x(), vaso.top() - (k == 2 ? 3 : 6))});
        if (k == 2) {
            m.Deposito(vaso);
        } else {
            m.Calentador(vaso);
            const QPoint drena = S("Valor_Drena").Punto(k);
            // Caption 12 pixels below the drain reading that the live screen writes at
            // Valor_Drena.
            m.Texto(drena + QPoint(0, 12), "DRENAJE", Rotulo);
        }
    }
}

void Dibuja_Alternador(Mimico& m) {
    QPainter& p = m.Pintor();
    m.Texto(S("Titulo_H2").Punto(), "HIDROGENO", colores::Blanco);
    // Captions share the title's x and sit one pixel below the top of the plate they name.
    const int x = S("Titulo_H2").X;
    m.Texto(QPoint(x, S("Presion_H2").Y + 1), "PRESION", Rotulo);
    m.Texto(QPoint(x, S("Temp_H2").Y + 1), "TEMPERAT.", Rotulo);
    m.Texto(QPoint(x, S("C_Temp_H2").Y - 12), "REFRIGERACION", Rotulo);
    m.Texto(S("Titulo_AE").Punto(), "TANQUE A. ESTATOR", colores::Blanco);
    m.Texto(QPoint(S("Tanque_AE").X + 16, S("Nivel_AE").Y + 1), "NIVEL", Rotulo);
    m.Texto(QPoint(x, S("Presion_AE").Y + 1), "PRES. H2", Rotulo);
    for (const char* placa : {"Presion_H2", "Temp_H2", "Nivel_AE", "Presion_AE"}) {
        p.fillRect(S(placa).Caja(), Placa);
    }
    const QRect tanque = S("Tanque_AE").Caja();
    p.setPen(QPen(Rotulo, 1));
    p.setBrush(colores::Negro);
    // With a one-pixel pen, the adjusted rectangle outlines the tank one pixel outside its box on
    // every side. This leaves the whole box for the live level bar.
    p.drawRect(tanque.adjusted(-1, -1, 0, 0));
}

void Dibuja_Lecturas(Mimico& m) {
    // Captions go 12 pixels above the points where the live screen prints the readings.
    m.Texto(S("Caudal_Vapor").Punto() + QPoint(0, -12), "CAUDAL DE VAPOR", Rotulo);
    m.Texto(S("Temp_Economizador").Punto() + QPoint(0, -12), "ENTRADA ECONOMIZADOR", Rotulo);
}

} // namespace

QImage Dibuja_Fondo_Vapor() {
    QImage fondo = Lienzo_Fondo(Ancho, Alto);
    QPainter pintor(&fondo);
    // One font serves every caption; the helpers change only pens and brushes.
    pintor.setFont(Letra_Mimico(9));
    Mimico m(pintor);
    Dibuja_Turbina(m);
    Dibuja_Eyectores(m);
    Dibuja_Calentadores(m);
    Dibuja_Alternador(m);
    Dibuja_Lecturas(m);
    return fondo;
}

} // namespace brasalia::ui
