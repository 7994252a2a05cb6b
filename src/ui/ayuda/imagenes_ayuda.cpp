#include "ui/ayuda/imagenes_ayuda.h"

#include "ui/kit/mimico.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <string_view>
#include <vector>

namespace brasalia::ui {

namespace {

// The kinds of control a picture explains; each brings its sketch and its lines.
enum class Tipo { Ninguno, Equipo, Regulador, Valvula, Filtro, Descarga, Selector, Mechero, Panel };

struct Ayuda {
    const char* Titulo;
    std::array<Tipo, 3> Tipos;
    const char* Nota; // what is particular to this group; may be empty
};

using enum Tipo;

constexpr std::array<Ayuda, Numero_Ayudas> Ayudas = {{
    {"BOMBAS, FILTROS Y FUEL",
     {Equipo, Filtro, Regulador},
     "Gasoil: clic arranca o para. Fuel: Izq. arranca/para."},
    {"MECHEROS, COMBUSTIBLE Y TIRO",
     {Mechero, Selector, Regulador},
     "Cortatiros +/-: Izq. abre 10, Der. cierra 10."},
    {"MOLINOS DE CARBON",
     {Equipo, Regulador, Ninguno},
     "Vacíe el molino antes del ajuste: dura menos."},
    {"APORTACION Y REPOSICION",
     {Valvula, Equipo, Ninguno},
     "Mantenga el tanque de reposición lleno."},
    {"BOMBAS DE CONDENSADO",
     {Equipo, Valvula, Ninguno},
     "El condensado va del condensador al desgasificador."},
    {"EYECTORES", {Equipo, Ninguno, Ninguno}, "Los eyectores hacen el vacío del condensador."},
    {"CALENTADORES DE BAJA PRESION",
     {Valvula, Equipo, Ninguno},
     "Vigile el nivel de cada calentador."},
    {"CALENTADORES DE ALTA PRESION",
     {Valvula, Equipo, Ninguno},
     "Abra el vapor cuando la turbina lo admita."},
    {"AGUA DE ALIMENTACION",
     {Equipo, Regulador, Valvula},
     "Sin bomba de alimentación la caldera dispara."},
    {"ACOPLAMIENTO Y TEMPERATURA H2",
     {Selector, Regulador, Ninguno},
     "Acople antes de un minuto tras dar vapor a MP."},
    {"VAPOR AP Y MP, EYECTOR DE ARRANQUE", {Valvula, Ninguno, Ninguno}, "Admita vapor por pasos."},
    {"VENTILADORES DE TIRO INDUCIDO",
     {Equipo, Ninguno, Ninguno},
     "Sin los dos inducidos no hay fuego."},
    {"VENTILADORES DE TIRO FORZADO",
     {Equipo, Selector, Ninguno},
     "Sin los dos forzados no hay fuego. Aire secundario: clic."},
    {"VENTILADORES DE AIRE PRIMARIO",
     {Equipo, Ninguno, Ninguno},
     "Sin aire primario no arde el carbón."},
    {"INTERCAMBIADORES Y OXIDACION", {Equipo, Ninguno, Ninguno}, ""},
    {"CALIZA: DESCARGA Y MOLIENDA", {Equipo, Descarga, Ninguno}, ""},
    {"BOMBAS DE LA DESULFURADORA", {Equipo, Regulador, Descarga}, ""},
    {"CAMPOS DEL ELECTROFILTRO",
     {Equipo, Ninguno, Ninguno},
     "Un campo parado deja pasar más polvo."},
    {"EXTRACCION DE CENIZA",
     {Equipo, Selector, Ninguno},
     "Los bucles vacían las tolvas una a una."},
    {"SILO Y CARGA DE CENIZA", {Descarga, Selector, Ninguno}, "Autorice el bombeo al silo."},
    {"REFRIGERADORES AE, AT Y BAA",
     {Filtro, Ninguno, Ninguno},
     "Cambie al otro refrigerador si se ensucia."},
    {"REFRIGERACION AUXILIAR", {Equipo, Filtro, Valvula}, ""},
    {"AGUA DE CIRCULACION", {Equipo, Filtro, Valvula}, "Limpie filtros y rejillas según la marea."},
    {"FILTROS Y TEMPERATURA AT", {Filtro, Regulador, Ninguno}, ""},
    {"ACEITE DE SELLADO", {Equipo, Ninguno, Ninguno}, ""},
    {"AGUA DE ESTATOR E HIDROGENO", {Equipo, Valvula, Regulador}, ""},
    {"PARQUE DE CARBON",
     {Descarga, Selector, Ninguno},
     "Cintas: clic arranca si la siguiente ya marcha."},
    {"SOPLADO DE HOLLIN", {Selector, Equipo, Ninguno}, "Sople cuando suban las escorias."},
    {"ESCORIAS", {Equipo, Descarga, Ninguno}, ""},
    {"AGUA DULCE", {Equipo, Descarga, Ninguno}, ""},
    {"AGUA FILTRADA", {Equipo, Filtro, Ninguno}, ""},
    {"DESMINERALIZADOR", {Equipo, Ninguno, Ninguno}, "Arranque o pare la producción de agua."},
    {"COLORES DE LOS MIMICOS", {Ninguno, Ninguno, Ninguno}, ""},
    {"PANEL SUPERIOR", {Panel, Ninguno, Ninguno}, ""},
}};

std::vector<const char*> Lineas(Tipo t) {
    switch (t) {
    case Equipo:
        return {"Izq.: arranca, o para tras confirmar.", "Der.: ordena la reparación (confirmar)."};
    case Regulador:
        return {"+/-: Izq. sube, Der. baja; con Mayús de 10 en 10.",
                "Ctrl+clic: automático / manual. Cian manual,",
                "amarillo automático, magenta averiado."};
    case Valvula:
        return {"Clic: abre o cierra la válvula."};
    case Filtro:
        return {"Clic: pone ese en servicio; el otro se limpia."};
    case Descarga:
        return {"Sale al llegar el camión: clic para descargar."};
    case Selector:
        return {"Clic: elige la opción, que queda marcada."};
    case Mechero:
        return {"Izq.: enciende con el combustible elegido o apaga.",
                "Der.: abre el panel del cortatiros."};
    case Panel:
        return {"Teléfono: descuelgue para oír o pedir.", "Luz: prueba de lámparas de alarmas.",
                "150 Mw: bajada de emergencia.", "Pot. y factor: Izq. sube, Der. baja el límite."};
    case Ninguno:
        break;
    }
    return {};
}

constexpr std::array<const char*, 6> Leyenda = {"Blanco: valor en banda. Rojo: fuera de banda.",
                                                "Amarillo: tiempos y \"Avería\", agujas.",
                                                "Cian: valores informativos y manual.",
                                                "Magenta: automático averiado.",
                                                "Azul: líquidos.",
                                                "Verde/rojo: en marcha / parado."};

void Boton_Muestra(QPainter& p, const QRect& r, const QColor& fondo, const QString& texto) {
    p.fillRect(r, fondo);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(colores::Negro);
    p.drawText(r, Qt::AlignCenter, texto);
}

// The sketch of one kind of control in a 96 x 44 box.
void Boceto(Mimico& m, Tipo t, QPoint o) {
    QPainter& p = m.Pintor();
    const QColor marcha = colores::Verde;
    switch (t) {
    case Equipo:
        m.Bomba(o + QPoint(14, 22), 10, marcha);
        Boton_Muestra(p, QRect(o + QPoint(32, 6), QSize(28, 15)), marcha, "B1");
        Boton_Muestra(p, QRect(o + QPoint(32, 24), QSize(28, 15)), colores::Rojo, "B2");
        m.Esfera(o + QPoint(80, 22), 14);
        m.Aguja(o + QPoint(80, 22), 50);
        break;
    case Regulador:
        Boton_Muestra(p, QRect(o + QPoint(4, 6), QSize(28, 15)), colores::Cian, "+/-");
        Boton_Muestra(p, QRect(o + QPoint(36, 6), QSize(28, 15)), colores::Amarillo, "+/-");
        Boton_Muestra(p, QRect(o + QPoint(68, 6), QSize(28, 15)), colores::Magenta, "+/-");
        m.Texto(o + QPoint(4, 25), "man.", colores::Cian);
        m.Texto(o + QPoint(36, 25), "auto.", colores::Amarillo);
        m.Texto(o + QPoint(68, 25), "aver.", colores::Magenta);
        break;
    case Valvula:
        m.Tuberia({o + QPoint(4, 22), o + QPoint(60, 22)});
        m.Valvula(o + QPoint(32, 22), 16, marcha);
        m.Lampara(o + QPoint(72, 22), marcha);
        break;
    case Filtro:
        m.Filtro(QRect(o + QPoint(6, 4), QSize(12, 22)), colores::Chapa_Clara);
        m.Filtro(QRect(o + QPoint(40, 4), QSize(12, 22)), colores::Chapa_Clara);
        Boton_Muestra(p, QRect(o + QPoint(0, 28), QSize(24, 14)), marcha, "F1");
        Boton_Muestra(p, QRect(o + QPoint(34, 28), QSize(24, 14)), colores::Rojo, "F2");
        m.Texto(o + QPoint(62, 28), "Limpia", colores::Amarillo);
        break;
    case Descarga:
        m.Camion(o + QPoint(0, 2), QColor(80, 80, 80), true);
        Boton_Muestra(p, QRect(o + QPoint(20, 30), QSize(70, 13)), QColor(192, 192, 192),
                      "DESCARGAR");
        break;
    case Selector:
        Boton_Muestra(p, QRect(o + QPoint(4, 8), QSize(40, 14)), QColor(150, 150, 150), "SI");
        Boton_Muestra(p, QRect(o + QPoint(48, 8), QSize(40, 14)), QColor(48, 48, 48), "NO");
        break;
    case Mechero:
        m.Quemador(o + QPoint(30, 22), true);
        m.Lampara(o + QPoint(40, 22), colores::Rojo);
        p.fillRect(o.x() + 46, o.y() + 21, 10, 3, colores::Rojo);
        Boton_Muestra(p, QRect(o + QPoint(2, 16), QSize(18, 12)), colores::Rojo, "");
        m.Texto(o + QPoint(60, 16), "carbón", colores::Rojo);
        break;
    case Panel:
        p.setPen(QPen(colores::Blanco, 2));
        p.setBrush(QColor(40, 40, 40));
        p.drawRoundedRect(QRect(o + QPoint(4, 8), QSize(30, 26)), 5, 5);
        p.drawLine(o + QPoint(8, 14), o + QPoint(30, 14));
        for (int k = 0; k < 5; ++k) {
            Boton_Muestra(p, QRect(o + QPoint(44 + 18 * k, 14), QSize(16, 16)),
                          QColor(192, 192, 192), k < 3 ? "-" : "+");
        }
        break;
    case Ninguno:
        break;
    }
}

} // namespace

QPixmap Dibuja_Ayuda(int n) {
    QImage imagen(Ancho_Ayuda, Alto_Ayuda, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    if (n >= 0 && n < Numero_Ayudas) {
        const Ayuda& a = Ayudas[static_cast<size_t>(n)];
        QPainter pintor(&imagen);
        Mimico m(pintor);
        pintor.setFont(Letra_Mimico(10));
        m.Texto(QPoint(6, 3), a.Titulo, colores::Amarillo);
        pintor.setPen(QPen(colores::Chapa, 1));
        pintor.drawRect(0, 0, Ancho_Ayuda - 1, Alto_Ayuda - 1);
        pintor.setFont(Letra_Mimico(8));
        std::vector<const char*> lineas;
        if (a.Nota[0] != '\0') {
            lineas.push_back(a.Nota);
        }
        int x = 6;
        for (Tipo t : a.Tipos) {
            if (t == Ninguno) {
                continue;
            }
            Boceto(m, t, QPoint(x, 18));
            x += 102;
            for (const char* l : Lineas(t)) {
                lineas.push_back(l);
            }
        }
        if (n == 32) {
            lineas.assign(Leyenda.begin(), Leyenda.end());
            const QColor muestras[] = {colores::Blanco, colores::Rojo,    colores::Amarillo,
                                       colores::Cian,   colores::Magenta, colores::Azul};
            for (int k = 0; k < 6; ++k) {
                pintor.fillRect(10 + 48 * k, 26, 40, 26, muestras[k]);
            }
        }
        pintor.setFont([&] {
            QFont f = Letra_Mimico(9);
            f.setBold(false);
            return f;
        }());
        int y = 66;
        for (const char* l : lineas) {
            if (y > Alto_Ayuda - 12) {
                break;
            }
            m.Texto(QPoint(6, y), l, colores::Blanco);
            y += 12;
        }
    }
    return QPixmap::fromImage(imagen);
}

} // namespace brasalia::ui
