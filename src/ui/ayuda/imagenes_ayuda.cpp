/*
 * Builds each help picture as a fixed-size image with a title band and a body. For each part of
 * the group whose controls exist in the game's command table, the body has a sketch on the left
 * and wrapped text on the right. Textos_Ayuda lays out the text boxes. Dibuja_Ayuda draws the
 * title, filters the parts again with the same test in the same order, and centres the k-th
 * visible part's sketch on the k-th box, so the two filters must stay identical. The picture
 * numbered Imagen_Colores draws a colour legend instead of parts. The table of pictures is built
 * once, on first use.
 */
#include "ui/ayuda/imagenes_ayuda.h"

#include "juego/comandos.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/panel/dibujos_panel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace brasalia::ui {

namespace {

// The control each part of a picture explains; each brings its own sketch.
enum class Boceto {
    Bomba,
    Filtro,
    Regulador,
    Mechero,
    Combustible,
    Molino,
    Valvula,
    Ventilador,
    Descarga,
    Selector,
    Telefono,
    Lampara,
    Carga,
    Cinta,
    Enterado,
    Anunciador,
    Pantallas,
    Cifras,
    Mapa,
};

// One control (or a few of one kind) and what the mouse does with it. It is shown
// only once one of its controls is in the game ("F_Combustibles.C_B_Fuel", blank
// separated), so a picture never speaks of controls that do not exist yet.
struct Parte {
    Boceto Dibujo;
    // Blank-separated command names; the part counts as present when any one of them is found by
    // Existe.
    const char* Mandos;
    // UTF-8 text, decoded with fromUtf8 before measuring and drawing.
    const char* Texto;
};

struct Ayuda {
    const char* Titulo;
    // May be empty, as it is for the colours picture, which is drawn from Leyenda instead.
    std::vector<Parte> Partes;
};

using enum Boceto;

// The table is indexed by picture number, so an entry's position is its number. "COLORES DE LOS
// MIMICOS" is the 33rd entry, index 32, which must equal Imagen_Colores.
const std::array<Ayuda, Numero_Ayudas>& Ayudas() {
    // A function-local static: built on the first call and shared by every later call, so the
    // returned reference stays valid.
    static const std::array<Ayuda, Numero_Ayudas> ayudas = {{
        {"BOMBAS, FILTROS Y FUEL",
         {{Bomba, "F_Combustibles.C_B_Gasoil F_Combustibles.C_B_Fuel",
           "Gasoil: clic arranca o para. Fuel: Izq. arranca o para (confirmar); Der. "
           "repara."},
          {Filtro, "F_Combustibles.C_Filtro_F", "Clic: ese filtro a servicio; el otro se limpia."},
          {Regulador, "F_Combustibles.C_Cal_Vapor F_Combustibles.C_Pres_Fuel",
           "Izq. sube, Der. baja (Mayús: 10). Ctrl: automático o manual."}}},
        {"MECHEROS, COMBUSTIBLE Y TIRO",
         {{Mechero, "F_Combustibles.C_Mechero F_Combustibles.C_Cortatiros",
           "Izq.: enciende o apaga. Der.: panel con rendimiento y cortatiros."},
          {Combustible, "F_Combustibles.Option_Comb",
           "Elige combustible: el elegido va relleno de su color."},
          {Regulador, "F_Combustibles.C_Tiro F_Ventil.C_Tiro",
           "Tiro: Izq. sube, Der. baja; Ctrl: automático o manual."}}},
        {"MOLINOS DE CARBON",
         {{Molino, "F_Combustibles.C_Molino",
           "Izq.: arranca, o para tras confirmar. Der.: ajuste; vacíe antes el molino y "
           "durará menos."},
          {Regulador, "F_Combustibles.C_Aliment F_Combustibles.C_Reg_AP",
           "Alimentador y aire primario: Izq. sube, Der. baja; Ctrl: automático o manual."}}},
        {"APORTACION Y REPOSICION",
         {{Valvula, "F_Aguas.C_V_Aporta", "Clic: abre o cierra la aportación."},
          {Bomba, "F_Aguas.C_B_Reposicion", "Mantenga lleno el tanque de reposición."}}},
        {"BOMBAS DE CONDENSADO",
         {{Bomba, "F_Aguas.C_B_Condensado", "Llevan el condensado al desgasificador."},
          {Valvula, "F_Aguas.C_V_Cond", "Clic: abre o cierra la válvula."}}},
        {"EYECTORES", {{Bomba, "F_Aguas.C_Eyect", "Hacen el vacío del condensador."}}},
        {"CALENTADORES DE BAJA PRESION",
         {{Valvula, "F_Aguas.C_Cal_BP F_Aguas.C_V_Ret_Rep F_Vapor.V_Drena_BP",
           "Vigile el nivel de cada calentador."}}},
        {"CALENTADORES DE ALTA PRESION",
         {{Valvula,
           "F_Aguas.C_Cal_AP F_Aguas.C_V_Calde F_Vapor.V_Drena_AP F_Vapor.C_Cal_AP_VAP "
           "F_Vapor.C_Cal_BP_VAP F_Vapor.C_Eyect_VAP",
           "Dé vapor cuando la turbina lo admita."}}},
        {"AGUA DE ALIMENTACION",
         {{Bomba, "F_Aguas.C_B_Alimenta", "Sin bomba de alimentación la caldera dispara."},
          {Regulador, "F_Aguas.C_regula_B_Al", "Izq. sube, Der. baja; Ctrl automático."},
          {Valvula, "F_Aguas.C_V_Desga", "Clic: abre o cierra la válvula."}}},
        {"ACOPLAMIENTO Y TEMPERATURA H2",
         {{Selector, "F_Vapor.C_Acoplar", "Acople antes de un minuto tras dar vapor a MP."},
          {Regulador, "F_Vapor.C_Temp_H2", "Izq. sube, Der. baja; Ctrl automático."}}},
        {"VAPOR AP Y MP, EYECTOR DE ARRANQUE",
         {{Valvula, "F_Vapor.C_Eyect_Arr F_Vapor.C_Vap_AP F_Vapor.C_Vap_MP",
           "Admita el vapor por pasos."}}},
        {"VENTILADORES DE TIRO INDUCIDO",
         {{Ventilador, "F_Ventil.C_Ventilador", "Sin los dos inducidos no hay fuego."}}},
        {"VENTILADORES DE TIRO FORZADO",
         {{Ventilador, "F_Ventil.C_Ventilador", "Sin los dos forzados no hay fuego."},
          {Selector, "F_Ventil.C_CA_SECUNDARIO", "Clic: calentador de aire secundario."}}},
        {"VENTILADORES DE AIRE PRIMARIO",
         {{Ventilador, "F_Ventil.C_Ventilador", "Sin aire primario no arde el carbón."}}},
        {"INTERCAMBIADORES Y OXIDACION",
         {{Bomba, "F_Desulfuradora.C_Intercambia F_Desulfuradora.C_Oxida",
           "Izq.: arranca, o para tras confirmar."}}},
        {"CALIZA: DESCARGA Y MOLIENDA",
         {{Bomba,
           "F_Desulfuradora.C_Eleva_Caliza F_Desulfuradora.C_Molienda "
           "F_Desulfuradora.C_Tanque_Molienda",
           "Izq.: arranca, o para tras confirmar."},
          {Descarga, "F_Desulfuradora.C_Descarga", "Clic al llegar el camión: descarga."}}},
        {"BOMBAS DE LA DESULFURADORA",
         {{Bomba,
           "F_Desulfuradora.C_B_Caliza F_Desulfuradora.C_B_Recir F_Desulfuradora.C_B_Yeso "
           "F_Desulfuradora.C_Mezcla",
           "Izq.: arranca, o para tras confirmar."},
          {Regulador, "F_Desulfuradora.C_Mando_Agua", "Izq. sube, Der. baja."},
          {Descarga, "F_Desulfuradora.C_Descarga_Cuba", "Clic: carga el yeso."}}},
        {"CAMPOS DEL ELECTROFILTRO",
         {{Selector, "F_Electr.C_S_Campo", "Un campo parado deja pasar más polvo."}}},
        {"EXTRACCION DE CENIZA",
         {{Bomba,
           "F_Electr.C_Bucle_A F_Electr.C_Bucle_B F_Electr.C_Extr_2 F_Electr.C_Indice_A "
           "F_Electr.C_Indice_B F_Electr.C_EXTR_CENIZA",
           "Los bucles vacían las tolvas una a una."},
          {Selector, "F_Electr.Option_B_Tipo", "Clic: elige la opción."}}},
        {"SILO Y CARGA DE CENIZA",
         {{Descarga, "F_Electr.C_Descarga_Cuba F_Electr.C_Permiso_Descarga",
           "Autorice el bombeo al silo."}}},
        {"REFRIGERADORES AE, AT Y BAA",
         {{Filtro, "F_Refr.C_R_AE F_Refr.C_R_AT F_Refr.C_R_BAA",
           "Cambie al otro refrigerador si se ensucia."}}},
        {"REFRIGERACION AUXILIAR",
         {{Bomba, "F_Refr.C_B_Booster F_Refr.C_B_RAUX", "Izq.: arranca, o para tras confirmar."},
          {Filtro, "F_Refr.C_F_Aux", "Clic: ese filtro en servicio."},
          {Valvula, "F_Refr.C_VAF_RA", "Clic: abre o cierra la válvula."}}},
        {"AGUA DE CIRCULACION",
         {{Bomba, "F_Refr.C_B_Refrig_Prin", "Izq.: arranca, o para tras confirmar."},
          {Filtro, "F_Refr.C_Filtro F_Refr.C_Rejilla", "Limpie filtros y rejillas según la marea."},
          {Valvula, "F_Refr.C_V_Doble F_Refr.C_V_Limp", "Clic: abre o cierra la válvula."}}},
        {"FILTROS Y TEMPERATURA AT",
         {{Filtro, "F_Alterna.C_F_AT", "Clic: ese filtro en servicio."},
          {Regulador, "F_Alterna.C_Temp_AT", "Izq. sube, Der. baja; Ctrl automático."}}},
        {"ACEITE DE SELLADO",
         {{Bomba, "F_Alterna.C_B_Aceite_Aire F_Alterna.C_B_Aceite_H2 F_Alterna.C_B_Aceite_Vacio",
           "Izq.: arranca, o para tras confirmar."}}},
        {"AGUA DE ESTATOR E HIDROGENO",
         {{Bomba, "F_Alterna.C_B_AE", "Izq.: arranca, o para tras confirmar."},
          {Valvula,
           "F_Alterna.C_F_AE F_Alterna.C_VH2_TAL F_Alterna.C_VAC_AE F_Alterna.C_VH2_TAQ "
           "F_Alterna.C_VP_AE F_Alterna.C_VP_TAL F_Alterna.C_VP_TAQ",
           "Clic: abre o cierra la válvula."},
          {Regulador, "F_Alterna.C_Temp_AE", "Izq. sube, Der. baja; Ctrl automático."}}},
        {"PARQUE DE CARBON",
         {{Cinta, "F_Carboneo.C_Cinta F_Carboneo.C_CT",
           "Clic: arranca la cinta si la que recibe ya marcha; en marcha, la para."},
          {Selector, "F_Carboneo.Op_Rotopala F_Carboneo.Op_Admision F_Carboneo.Op_Tripper",
           "Elija el camino: apilar en el parque o llenar las tolvas."},
          {Descarga, "F_Carboneo.C_Descarga_C F_Carboneo.C_Descarga_T",
           "Clic al llegar los camiones o el tren: descarga."}}},
        {"SOPLADO DE HOLLIN",
         {{Selector, "F_Escorias.C_Soplar F_Escorias.Option_Soplado",
           "SOPLAR: un ciclo, acoplado. >1 >2 >3: sopla solo con 2, 3 o 4 secciones sucias."}}},
        {"ESCORIAS",
         {{Bomba, "F_Escorias.C_Cajilon F_Escorias.C_Cinta_Mac F_Escorias.C_Tritu",
           "Clic: arranca elevador, triturador y cinta, en ese orden; en marcha, para."},
          {Descarga, "F_Escorias.C_Descarga", "Clic al llegar el camión: carga."}}},
        {"AGUA DULCE",
         {{Bomba, "F_Laboratorio.C_B_Dulce", "Clic: arranca o para la bomba."},
          {Descarga, "F_Laboratorio.C_Descarga", "Clic al llegar el camión: descarga."}}},
        {"AGUA FILTRADA",
         {{Bomba, "F_Laboratorio.C_B_Filtrada", "Clic: arranca o para la bomba."},
          {Filtro, "F_Laboratorio.C_Filt_Mono",
           "Clic: el filtro a lavado; ya lavado, vuelve a filtrar."}}},
        {"DESMINERALIZADOR",
         {{Selector, "F_Laboratorio.C_Desmineralizador",
           "Clic: arranca o para; parado regenera las columnas. Cada clic cuesta."}}},
        {"COLORES DE LOS MIMICOS", {}},
        {"PANEL SUPERIOR",
         {{Telefono, "C_Telefono",
           "Teléfono: cuando suena, descuelgue para leer el mensaje en el globo."},
          {Lampara, "C_Luz", "Prueba de lámparas: enciende las 16 ventanas 5 segundos."},
          {Carga, "C_Bajar_150 C_Ma_Pot C_Me_Pot C_Ma_Factor C_Me_Factor",
           "150: bajada de emergencia. Potencia y factor: sube o baja el límite."}}},
        {"ALARMAS",
         {{Enterado, "C_Enterado", "ENTERADO ALARMA: reconoce las alarmas a la vista."},
          {Anunciador, "Anunciador F_Curvas.P_Alam_Gene",
           "Anunciador: 16 de las 144 alarmas; la nueva parpadea. Clic en la franja de "
           "las curvas: pasa a esas alarmas."}}},
        {"PANTALLAS Y CIFRAS DEL PANEL",
         {{Pantallas, "Op_Pantallas", "Clic: muestra esa pantalla, también en modo ayuda."},
          {Cifras, "Cifras_Panel",
           "MW y MVAr: objetivo, demanda, generada; tiempos de cambio y desvío; almacenes."},
          {Mapa, "Mapa_Mecheros", "Mapa de los 24 mecheros: clic muestra la caldera."}}},
    }};
    return ayudas;
}

// One legend row: a swatch colour and the sentence drawn beside it.
struct Color_Leyenda {
    QColor Color;
    const char* Texto;
};

// Dibuja_Leyenda divides the body height by this count, so adding rows makes every row shorter.
const std::array<Color_Leyenda, 7> Leyenda = {{
    {colores::Blanco, "Valor dentro de su banda."},
    {colores::Rojo, "Valor fuera de banda."},
    {colores::Amarillo, "Tiempos, \"Avería\" y agujas."},
    {colores::Cian, "Valor informativo; regulador manual."},
    {colores::Magenta, "Automático averiado."},
    {colores::Azul, "Líquidos."},
    {colores::Verde, "En marcha (rojo: parado)."},
}};

// Inset from the picture's edges to the body and to the separator lines.
constexpr int Margen = 5;
// Height of the title band; the body starts 3 pixels below it, at y = 24.
constexpr int Alto_Titulo = 21;
// Width of the sketch column; text boxes start 6 pixels to its right.
constexpr int Ancho_Boceto = 92;
// Height every sketch is drawn into; a part is never laid out shorter than this plus 4.
constexpr int Alto_Boceto = 44;

// The words under a sketch: small, condensed, but never under 11 pixels.
QFont Letra_Rotulo() {
    QFont f;
    // The second family is the fallback when the condensed face is not installed.
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(11);
    return f;
}

// Splits on blanks, skipping empty pieces so a doubled blank never becomes an empty lookup, and
// returns true at the first name the game's command table finds. A string with no names gives
// false. For example, "F_Combustibles.C_B_Gasoil F_Combustibles.C_B_Fuel" is shown if either pump
// exists.
bool Existe(const char* mandos) {
    for (const QString& m :
         QString::fromLatin1(mandos).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (Tabla_Comandos::Juego().Busca(m.toStdString()) != nullptr) {
            return true;
        }
    }
    return false;
}

// Draws a raised button: white on the top and left edges, near-black on the bottom and right
// edges, and centred text in `letra`, which defaults to black. The edges are drawn on the
// rectangle's own outer rows and columns, over the fill.
void Boton_Muestra(QPainter& p, const QRect& r, const QColor& fondo, const QString& texto,
                   const QColor& letra = colores::Negro) {
    p.fillRect(r, fondo);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(24, 24, 24));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(letra);
    p.drawText(r, Qt::AlignCenter, texto);
}

// The control in a 92 x 44 box whose top-left is `o`, as it looks on its screen.
void Dibuja_Boceto(Mimico& m, Boceto b, QPoint o) {
    QPainter& p = m.Pintor();
    p.save();
    p.setFont(Letra_Mimico(10));
    const QColor marcha = colores::Verde;
    switch (b) {
    case Bomba:
        m.Bomba(o + QPoint(12, 22), 10, marcha);
        // Two pump buttons show both states side by side: B1 running, B2 stopped.
        Boton_Muestra(p, QRect(o + QPoint(30, 4), QSize(28, 16)), marcha, "B1");
        Boton_Muestra(p, QRect(o + QPoint(30, 24), QSize(28, 16)), colores::Rojo, "B2");
        m.Esfera(o + QPoint(76, 22), 14);
        m.Aguja(o + QPoint(76, 22), 50);
        break;
    case Filtro:
        m.Filtro(QRect(o + QPoint(10, 2), QSize(14, 22)), colores::Chapa_Clara);
        m.Filtro(QRect(o + QPoint(54, 2), QSize(14, 22)), colores::Chapa_Clara);
        Boton_Muestra(p, QRect(o + QPoint(4, 27), QSize(26, 15)), marcha, "F1");
        Boton_Muestra(p, QRect(o + QPoint(48, 27), QSize(26, 15)), colores::Rojo, "F2");
        break;
    case Regulador:
        // Three regulator buttons coloured by state, each labelled underneath with the rotulo
        // face.
        Boton_Muestra(p, QRect(o + QPoint(0, 4), QSize(28, 16)), colores::Cian, "+/-");
        Boton_Muestra(p, QRect(o + QPoint(31, 4), QSize(28, 16)), colores::Amarillo, "+/-");
        Boton_Muestra(p, QRect(o + QPoint(62, 4), QSize(28, 16)), colores::Magenta, "+/-");
        p.setFont(Letra_Rotulo());
        m.Texto(o + QPoint(1, 24), "man.", colores::Cian);
        m.Texto(o + QPoint(31, 24), "auto.", colores::Amarillo);
        m.Texto(o + QPoint(62, 24), "aver.", colores::Magenta);
        break;
    case Mechero:
        p.fillRect(QRect(o + QPoint(30, 4), QSize(40, 36)), QColor(40, 24, 20));
        Boton_Muestra(p, QRect(o + QPoint(4, 16), QSize(18, 12)), colores::Rojo, "");
        m.Quemador(o + QPoint(30, 22), true);
        m.Lampara(o + QPoint(40, 22), colores::Rojo);
        p.fillRect(o.x() + 46, o.y() + 21, 18, 3, colores::Rojo);
        p.setFont(Letra_Rotulo());
        m.Texto(o + QPoint(68, 15), "85 %", colores::Cian);
        break;
    // A 2 x 2 grid of fuel buttons: k % 2 picks the column (x 0 or 46) and k / 2 the row (y 4 or
    // 23). k = 2, "CARGA", lands at (0, 23).
    case Combustible: {
        const char* nombres[] = {"GASOIL", "FUEL", "CARGA", "CARBON"};
        const QColor propios[] = {QColor(0x90, 0x90, 0xB2), QColor(0xC2, 0xC2, 0x5E),
                                  colores::Verde, colores::Rojo};
        p.setFont(Letra_Mimico(9));
        for (int k = 0; k < 4; ++k) {
            const QRect r(o + QPoint((k % 2) * 46, 4 + (k / 2) * 19), QSize(44, 16));
            // Only CARBON (k = 3) is drawn as chosen: filled with its own colour and with black
            // text. The others are dark grey with their colour darkened by factor 170.
            const bool elegido = k == 3;
            Boton_Muestra(p, r, elegido ? propios[k] : QColor(30, 30, 30), nombres[k],
                          elegido ? colores::Negro : propios[k].darker(170));
        }
        break;
    }
    case Molino:
        m.Tolva(QRect(o + QPoint(4, 0), QSize(22, 30)));
        m.Molino(o + QPoint(50, 16), 14, marcha, 20);
        Boton_Muestra(p, QRect(o + QPoint(36, 32), QSize(28, 12)), marcha, "A");
        m.Esfera(o + QPoint(80, 22), 11);
        m.Aguja(o + QPoint(80, 22), 50);
        break;
    case Valvula:
        m.Tuberia({o + QPoint(4, 22), o + QPoint(70, 22)});
        m.Valvula(o + QPoint(36, 22), 18, marcha);
        m.Lampara(o + QPoint(82, 22), marcha);
        break;
    case Ventilador:
        m.Ventilador(o + QPoint(22, 22), 18, marcha, 20);
        Boton_Muestra(p, QRect(o + QPoint(50, 14), QSize(32, 16)), marcha, "V1");
        break;
    case Descarga:
        m.Camion(o + QPoint(10, 0), QColor(80, 80, 80), true);
        Boton_Muestra(p, QRect(o + QPoint(6, 29), QSize(80, 15)), QColor(192, 192, 192),
                      "DESCARGAR");
        break;
    case Selector:
        Boton_Muestra(p, QRect(o + QPoint(2, 14), QSize(42, 16)), QColor(150, 150, 150), "SI");
        Boton_Muestra(p, QRect(o + QPoint(48, 14), QSize(42, 16)), QColor(48, 48, 48), "NO",
                      colores::Blanco);
        break;
    case Telefono:
        p.fillRect(QRect(o + QPoint(26, 2), QSize(40, 40)), QColor(192, 192, 192));
        p.drawPixmap(o + QPoint(28, 4), Dibuja_Telefono(2));
        break;
    case Lampara:
        p.fillRect(QRect(o + QPoint(26, 2), QSize(40, 40)), QColor(192, 192, 192));
        p.drawPixmap(o + QPoint(28, 4), Dibuja_Lampara());
        break;
    case Cinta:
        m.Cinta(QRect(o + QPoint(4, 16), QSize(60, 8)));
        m.Monton(QRect(o + QPoint(66, 14), QSize(24, 16)), 60, colores::Rojo);
        Boton_Muestra(p, QRect(o + QPoint(14, 28), QSize(32, 15)), marcha, "C1");
        break;
    case Carga:
        // Five 16-pixel buttons at an 18-pixel pitch, from x = 2 to x = 90. The first three show
        // "-" and the last two "+".
        for (int k = 0; k < 5; ++k) {
            Boton_Muestra(p, QRect(o + QPoint(2 + 18 * k, 14), QSize(16, 16)),
                          QColor(192, 192, 192), k < 3 ? "-" : "+");
        }
        break;
    case Enterado:
        p.setFont(Letra_Mimico(9));
        Boton_Muestra(p, QRect(o + QPoint(10, 6), QSize(72, 32)), QColor(240, 240, 240),
                      QStringLiteral("ENTERADO\nALARMA"));
        break;
    case Anunciador:
        // Eight annunciator windows in 4 columns by 2 rows, 22 x 17 pixels apart. Windows 1 and 4
        // are lit in two colours; the rest are dark.
        for (int k = 0; k < 8; ++k) {
            const QColor ventana = k == 1   ? QColor(255, 128, 128)
                                   : k == 4 ? QColor(200, 200, 0)
                                            : QColor(70, 70, 70);
            p.fillRect(QRect(o + QPoint(4 + 22 * (k % 4), 6 + 17 * (k / 4)), QSize(20, 15)),
                       ventana);
        }
        break;
    case Pantallas:
        p.fillRect(QRect(o + QPoint(8, 4), QSize(36, 36)), QColor(200, 200, 196));
        p.drawPixmap(o + QPoint(10, 6), Icono_Pantalla(0));
        p.fillRect(QRect(o + QPoint(48, 4), QSize(36, 36)), QColor(150, 170, 150));
        p.drawPixmap(o + QPoint(50, 6), Icono_Pantalla(1));
        break;
    case Cifras:
        p.fillRect(QRect(o + QPoint(6, 4), QSize(80, 36)), QColor(12, 14, 18));
        p.setFont(Letra_Rotulo());
        m.Texto(o + QPoint(12, 8), "300", QColor(118, 143, 234));
        m.Texto(o + QPoint(52, 8), "81", QColor(255, 128, 128));
        m.Texto(o + QPoint(12, 24), "142 ''", colores::Rojo);
        break;
    case Mapa:
        p.fillRect(QRect(o + QPoint(26, 2), QSize(40, 40)), Qt::black);
        // 24 burner lamps in 6 columns by 4 rows at a 6 x 7 pixel pitch. Every fifth lamp (0, 5,
        // 10, 15, 20) is green and the rest are magenta.
        for (int k = 0; k < 24; ++k) {
            p.fillRect(QRect(o + QPoint(30 + 6 * (k % 6), 8 + 7 * (k / 6)), QSize(4, 4)),
                       k % 5 == 0 ? colores::Verde : colores::Magenta);
        }
        break;
    }
    p.restore();
}

// Rows take equal integer shares of the zone. For the 148-pixel body, paso = 148 / 7 = 21, leaving
// 1 pixel unused at the bottom. Each swatch is inset 3 pixels above and below (15 pixels high),
// and the text starts 48 pixels in, centred vertically in its row.
void Dibuja_Leyenda(QPainter& pintor, const QRect& zona) {
    const int paso = zona.height() / static_cast<int>(Leyenda.size());
    for (size_t k = 0; k < Leyenda.size(); ++k) {
        const int y = zona.top() + static_cast<int>(k) * paso;
        pintor.fillRect(QRect(zona.left() + 4, y + 3, 34, paso - 6), Leyenda[k].Color);
        pintor.setPen(colores::Blanco);
        pintor.drawText(QRect(zona.left() + 48, y, zona.width() - 48, paso),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(Leyenda[k].Texto));
    }
}

} // namespace

// Title: 14 pixels, bold. Body: Alto_Letra_Ayuda, not bold. Textos_Ayuda measures with the body
// face and Dibuja_Ayuda draws with it, so the wrapped heights match the drawn text.
QFont Letra_Ayuda(bool titulo) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(titulo ? 14 : Alto_Letra_Ayuda);
    f.setBold(titulo);
    return f;
}

// An out-of-range number gives no boxes. The body is x 5, y 24, 303 wide by 148 high.
std::vector<Texto_Ayuda> Textos_Ayuda(int n) {
    std::vector<Texto_Ayuda> textos;
    if (n < 0 || n >= Numero_Ayudas) {
        return textos;
    }
    const Ayuda& a = Ayudas()[static_cast<size_t>(n)];
    std::vector<const Parte*> vistas;
    for (const Parte& parte : a.Partes) {
        if (Existe(parte.Mandos)) {
            vistas.push_back(&parte);
        }
    }
    // The same rectangle Dibuja_Ayuda gives the legend.
    const QRect cuerpo(Margen, Alto_Titulo + 3, Ancho_Ayuda - 2 * Margen,
                       Alto_Ayuda - Alto_Titulo - 3 - Margen);
    // No boxes for the legend, so Dibuja_Ayuda's loop over boxes draws nothing for it.
    if (n == Imagen_Colores) {
        return textos; // the legend's lines are drawn beside their colours
    }
    // With no controls present, one box spanning the whole body carries a notice. Dibuja_Ayuda
    // sees no visible parts and draws it centred and grey.
    if (vistas.empty()) {
        textos.push_back({cuerpo, QStringLiteral("Los mandos de esta zona aún no están en el "
                                                 "juego.")});
        return textos;
    }
    // Each part takes the height its text or its sketch needs; what is left is shared,
    // so the parts fill the picture.
    const QFontMetrics medida(Letra_Ayuda(false));
    // Text column width: 303 - 92 - 6 = 205 pixels.
    const int ancho = cuerpo.width() - Ancho_Boceto - 6;
    std::vector<int> altos;
    int libre = cuerpo.height();
    for (const Parte* parte : vistas) {
        // The 1000-pixel height is only a generous limit, so the measured height is that of the
        // fully wrapped text.
        const QRect texto = medida.boundingRect(QRect(0, 0, ancho, 1000), Qt::TextWordWrap,
                                                QString::fromUtf8(parte->Texto));
        // Needed height: the taller of the sketch and the text, plus 4. `libre` ends as the body
        // height minus all needs. If the texts need more than 148 pixels it goes negative, and
        // each box is shortened by an equal share.
        altos.push_back(std::max(Alto_Boceto, texto.height()) + 4);
        libre -= altos.back();
    }
    int y = cuerpo.top();
    for (size_t k = 0; k < vistas.size(); ++k) {
        // Each part gets its need plus an equal share of `libre`. Two parts needing 48 each leave
        // libre = 52, so each box gets 74. The remainder of the integer division stays unused at
        // the bottom.
        const int alto = altos[k] + libre / static_cast<int>(vistas.size());
        // The box stops 2 pixels short of the next one; Dibuja_Ayuda draws the separator line in
        // that gap.
        textos.push_back({QRect(cuerpo.left() + Ancho_Boceto + 6, y, ancho, alto - 2),
                          QString::fromUtf8(vistas[k]->Texto)});
        y += alto;
    }
    return textos;
}

QPixmap Dibuja_Ayuda(int n) {
    // Every number, valid or not, yields an image of the full picture size on black.
    QImage imagen(Ancho_Ayuda, Alto_Ayuda, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    if (n < 0 || n >= Numero_Ayudas) {
        return QPixmap::fromImage(imagen);
    }
    const Ayuda& a = Ayudas()[static_cast<size_t>(n)];
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    Mimico m(pintor);
    pintor.setPen(QPen(colores::Chapa, 1));
    // A one-pixel frame; the title band is filled inside it, from x 1 and y 1.
    pintor.drawRect(0, 0, Ancho_Ayuda - 1, Alto_Ayuda - 1);
    pintor.fillRect(1, 1, Ancho_Ayuda - 2, Alto_Titulo - 1, QColor(36, 40, 52));
    pintor.setFont(Letra_Ayuda(true));
    pintor.setPen(colores::Amarillo);
    pintor.drawText(QRect(Margen, 1, Ancho_Ayuda - 2 * Margen, Alto_Titulo - 1),
                    Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(a.Titulo));

    pintor.setFont(Letra_Ayuda(false));
    // The legend uses the same body rectangle as Textos_Ayuda's cuerpo.
    if (n == Imagen_Colores) {
        Dibuja_Leyenda(pintor, QRect(Margen, Alto_Titulo + 3, Ancho_Ayuda - 2 * Margen,
                                     Alto_Ayuda - Alto_Titulo - 3 - Margen));
        return QPixmap::fromImage(imagen);
    }
    // Same filter, same order as in Textos_Ayuda, so vistas[k] belongs to textos[k].
    std::vector<const Parte*> vistas;
    for (const Parte& parte : a.Partes) {
        if (Existe(parte.Mandos)) {
            vistas.push_back(&parte);
        }
    }
    const std::vector<Texto_Ayuda> textos = Textos_Ayuda(n);
    for (size_t k = 0; k < textos.size(); ++k) {
        const QRect& r = textos[k].Caja;
        // When no part is present, textos holds only the notice and this is skipped.
        if (k < vistas.size()) {
            // Centres the 44-pixel sketch vertically in its box. A 74-pixel box puts it 15 pixels
            // below the box top.
            const int y = r.top() + (r.height() - Alto_Boceto) / 2;
            Dibuja_Boceto(m, vistas[k]->Dibujo, QPoint(Margen, y));
            pintor.setFont(Letra_Ayuda(false));
            if (k > 0) {
                pintor.setPen(QPen(QColor(60, 64, 76), 1));
                // Drawn at r.top() - 1, inside the 2-pixel gap left after the previous box, across
                // the full width.
                pintor.drawLine(Margen, r.top() - 1, Ancho_Ayuda - Margen, r.top() - 1);
            }
        }
        pintor.setPen(vistas.empty() ? QColor(170, 176, 188) : colores::Blanco);
        pintor.drawText(r,
                        Qt::TextWordWrap | Qt::AlignVCenter |
                            (vistas.empty() ? Qt::AlignHCenter : Qt::AlignLeft),
                        textos[k].Texto);
    }
    return QPixmap::fromImage(imagen);
}

} // namespace brasalia::ui
