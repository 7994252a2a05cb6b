/*
 * Draws the live layer of the turbine and generator screen from the Planta on top of the
 * background that Dibuja_Fondo_Alterna paints; Pantalla_Mimico receives that painter and the name
 * F_Alterna. Dibuja runs four section painters that print plant values and colour them by their
 * bands. Colorea_Botones sets each button's running, regulator or visibility state. Buttons are
 * made from the layout's boxes, and Colorea_Botones looks each one up by the same name and index
 * and dereferences it unchecked, so the two lists must stay matched.
 */
#include "ui/pantallas/alternador/pantalla_alterna.h"

#include "base/nombres.h"
#include "base/numerico.h"
#include "store/planta.h"
#include "ui/kit/boton_equipo.h"
#include "ui/kit/mimico.h"
#include "ui/kit/textos_mimico.h"
#include "ui/pantallas/alternador/disposicion_alterna.h"
#include "ui/pantallas/alternador/fondo_alterna.h"

#include <QPaintEvent>
#include <QPainter>

namespace brasalia::ui {

namespace {

using alterna::S;

const QColor Camion_H2(163, 163, 175);

// Pump symbol, duty mark and repair text of one unit.
void Unidad(Mimico& m, const Planta& p, const Equipo& e, QPoint centro, QPoint texto,
            bool preferida) {
    // The pump symbol has radius 9, coloured by Color_Estado on Marcha. The duty mark sits up and
    // left of it, and appears only when the caller passes preferida.
    m.Bomba(centro, 9, Color_Estado(p, e.Marcha != 0));
    if (preferida && e.Preferida != 0) {
        m.Marca_Preferida(centro + QPoint(-13, -10));
    }
    // While the repair count is positive, the text slot shows Alterna's yellow text for it; at
    // zero the slot stays empty.
    if (e.Reparacion > 0) {
        m.Texto(texto, Alterna(p, e.Reparacion, "Avería"), colores::Amarillo);
    }
}

void Limpieza(Mimico& m, const Planta& p, const Filtro& f, QPoint texto) {
    if (f.Limpiando != 0) {
        m.Texto(texto, Alterna(p, Limpieza_Restante(p, f), "Limpia"), colores::Amarillo);
    }
}

// A value on its light plate, black inside its band and red outside.
void En_Placa(Mimico& m, std::string_view sitio, const QString& texto, bool en_banda,
              const QColor& normal = colores::Negro) {
    const QRect placa = S(sitio).Caja();
    // Text starts 3 px right of and 1 px below the plate corner. Outside its band it turns red
    // whatever the normal colour, so a hydrogen pressure of 5.0 against 2.5..4.5 prints red.
    m.Texto(placa.topLeft() + QPoint(3, 1), texto, en_banda ? normal : colores::Rojo);
}

} // namespace

Pantalla_Alterna::Pantalla_Alterna(const Planta& planta, Ejecutor_Comandos& ejecutor,
                                   QWidget* padre)
    : Pantalla_Mimico(planta, ejecutor, "F_Alterna", &Dibuja_Fondo_Alterna, padre) {
    // Buttons are created before this first Refresca because Colorea_Botones dereferences every
    // button it looks up.
    Crea_Botones();
    Refresca();
}

void Pantalla_Alterna::Crea_Botones() {
    // Units come in pairs with indices 0 and 1 and labels numbered 1 and 2, matching the lookups
    // in Colorea_Botones.
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        Crea_Boton("C_B_Aceite_Aire", i, S("C_B_Aceite_Aire").Caja(i), "B" + n,
                   "BOMBA ACEITE + AIRE " + n);
        Crea_Boton("C_B_Aceite_H2", i, S("C_B_Aceite_H2").Caja(i), "B" + n,
                   "BOMBA ACEITE + H2 " + n, true);
        Crea_Boton("C_B_AE", i, S("C_B_AE").Caja(i), "B" + n, "BOMBA AGUA ESTATOR " + n);
        Crea_Boton("C_F_AT", i, S("C_F_AT").Caja(i), "F" + n, "FILTRO ACEITE TURBINA " + n, true);
        Crea_Boton("C_F_AE", i, S("C_F_AE").Caja(i), "F" + n, "FILTRO AGUA ESTATOR " + n, true);
    }
    Crea_Boton("C_B_Aceite_Vacio", 0, S("C_B_Aceite_Vacio").Caja(), "BV", "BOMBA ACEITE VACIO",
               true);
    Crea_Boton("C_Temp_AT", 0, S("C_Temp_AT").Caja(), "+/-", "REGULACION TEMP. ACEITE TURBINA");
    Crea_Boton("C_Temp_AE", 0, S("C_Temp_AE").Caja(), "+/-", "REGULACION TEMP. AGUA ESTATOR");
    Crea_Boton("C_VH2_TAL", 0, S("C_VH2_TAL").Caja(), "H2", "APORTE H2 AL ALTERNADOR", true);
    Crea_Boton("C_VP_TAL", 0, S("C_VP_TAL").Caja(), "PURGA", "PURGA H2 DEL ALTERNADOR", true);
    Crea_Boton("C_VH2_TAQ", 0, S("C_VH2_TAQ").Caja(), "H2", "APORTE H2 AL TANQUE", true);
    Crea_Boton("C_VP_TAQ", 0, S("C_VP_TAQ").Caja(), "PURGA", "PURGA H2 DEL TANQUE", true);
    Crea_Boton("C_VAC_AE", 0, S("C_VAC_AE").Caja(), "AGUA", "APORTE AGUA AL TANQUE", true);
    Crea_Boton("C_VP_AE", 0, S("C_VP_AE").Caja(), "PURGA", "PURGA AGUA DEL TANQUE", true);
    Crea_Boton("C_Descarga_H2", 0, S("C_Descarga_H2").Caja(), "DESCARGAR", "SUMINISTRAR H2", true);
}

void Pantalla_Alterna::Dibuja(Mimico& m) {
    Dibuja_Cierres(m);
    Dibuja_Hidrogeno(m);
    Dibuja_Aceite_Turbina(m);
    Dibuja_Agua_Estator(m);
}

void Pantalla_Alterna::Colorea_Botones() {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        Boton("C_B_Aceite_Aire", i)->Pon_Marcha(p, p.Bombas_Aceite_Aire[u].Marcha != 0);
        Boton("C_B_Aceite_H2", i)->Pon_Marcha(p, p.Bombas_Aceite_H2[u].Marcha != 0);
        Boton("C_B_AE", i)->Pon_Marcha(p, p.Bombas_Agua_Estator[u].Marcha != 0);
        // Filter buttons show En_Servicio as their running state.
        Boton("C_F_AT", i)->Pon_Marcha(p, p.Filtros_Aceite_Turbina[u].En_Servicio != 0);
        Boton("C_F_AE", i)->Pon_Marcha(p, p.Filtros_Agua_Estator[u].En_Servicio != 0);
    }
    Boton("C_B_Aceite_Vacio")->Pon_Marcha(p, p.Bomba_Aceite_Vacio != 0);
    // Regulator buttons take the automatic and fault flags, and the set point as a CONSIGNA
    // reading.
    Boton("C_Temp_AT")
        ->Pon_Regulador(p, p.Ctr_Temp_AT.Automatico, p.Ctr_Temp_AT.Averiado,
                        Lectura("CONSIGNA", p.Consigna_Temp_AT()));
    Boton("C_Temp_AE")
        ->Pon_Regulador(p, p.Ctr_Temp_AE.Automatico, p.Ctr_Temp_AE.Averiado,
                        Lectura("CONSIGNA", p.Consigna_Temp_AE()));
    Boton("C_VH2_TAL")->Pon_Marcha(p, p.Aporte_H2_Alternador != 0);
    Boton("C_VP_TAL")->Pon_Marcha(p, p.Purga_H2_Alternador != 0);
    Boton("C_VH2_TAQ")->Pon_Marcha(p, p.Aporte_H2_Tanque != 0);
    Boton("C_VP_TAQ")->Pon_Marcha(p, p.Purga_H2_Tanque != 0);
    Boton("C_VAC_AE")->Pon_Marcha(p, p.Aporte_Agua_Estator != 0);
    Boton("C_VP_AE")->Pon_Marcha(p, p.Purga_Agua_Estator != 0);
    // The unload button is not coloured; it is shown only while C_Descarga_H2_Visible is set.
    Boton("C_Descarga_H2")->setVisible(p.C_Descarga_H2_Visible != 0);
}

void Pantalla_Alterna::Dibuja_Cierres(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& aire = p.Bombas_Aceite_Aire[u];
        // Air-side pumps get the duty mark and a needle driven by their vibration; hydrogen-side
        // pumps get neither.
        Unidad(m, p, aire, S("Bomba_Aire").Punto(i), S("Texto_B_Aire").Punto(i), true);
        m.Aguja(S("Aguja_B_Aire").Punto(i), aire.Vibracion);
        Unidad(m, p, p.Bombas_Aceite_H2[u], S("Bomba_H2").Punto(i), S("Texto_B_H2").Punto(i),
               false);
    }
    // The vacuum pump is plain Planta fields rather than an Equipo, so it is drawn here as Unidad
    // would draw it, but without a duty mark.
    m.Bomba(S("Bomba_Vacio").Punto(), 9, Color_Estado(p, p.Bomba_Aceite_Vacio != 0));
    if (p.Reparacion_Bomba_Vacio > 0) {
        m.Texto(S("Texto_B_Vacio").Punto(), Alterna(p, p.Reparacion_Bomba_Vacio, "Avería"),
                colores::Amarillo);
    }
}

void Pantalla_Alterna::Dibuja_Hidrogeno(Mimico& m) {
    const Planta& p = planta_;
    const double presion = p.Variables[var::Presion_Hidrogeno_Alternador].Valor;
    En_Placa(m, "Presion_H2", Num(presion, "0.00") + " Bar H2", En_Banda(presion, 2.5, 4.5));
    const double temperatura = p.Variables[var::Temperatura_Hidrogeno].Valor;
    En_Placa(m, "Temp_H2", Num(temperatura, "0") + " º", En_Banda(temperatura, 26, 55));
    // The bottles' percentage is passed as always in band, so it always prints black.
    En_Placa(m, "Valor_Botellas", Num(p.Botellas_H2, "0") + " %", true);

    // The truck, its wait before setting off and its wait for the unload order.
    const int y = S("Camion_H2").Y;
    // With no truck, it is still drawn until its position reaches 550, past the 522-px width, so
    // it drives off the edge instead of vanishing.
    if (p.Camion_H2 != 0 || p.Posicion_Camion_H2 < 550) {
        m.Camion(QPoint(p.Posicion_Camion_H2, y), Camion_H2, false);
    }
    // One slot shows one wait at a time: the truck's yellow countdown while it is present and
    // waiting, otherwise the cyan unload deadline while that runs.
    if (p.Camion_H2 != 0 && p.Espera_Camion_H2 > 0) {
        m.Texto(S("Espera_Camion_H2").Punto(), Segundos(p, p.Espera_Camion_H2), colores::Amarillo);
    } else if (p.Plazo_Descarga_H2 > 0) {
        m.Texto(S("Espera_Camion_H2").Punto(), Segundos(p, p.Plazo_Descarga_H2), colores::Cian);
    }
}

void Pantalla_Alterna::Dibuja_Aceite_Turbina(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        Limpieza(m, p, p.Filtros_Aceite_Turbina[static_cast<size_t>(i)], S("Texto_F_AT").Punto(i));
    }
    // The pressure's colour reflects the filter, not the pressure itself: red once the filter's
    // differential pressure passes 90, cyan otherwise.
    const bool sucio = p.Variables[var::Presion_Dif_Filtro_Aceite_Turbina].Valor > 90;
    m.Texto(S("Presion_AT").Punto(), Num(p.Presion_Aceite_Turbina, "0.0") + " K/cmº",
            sucio ? colores::Rojo : colores::Cian);
    const double temperatura = p.Variables[var::Temperatura_Aceite_Turbina].Valor;
    // Temperature prints yellow inside 35..45 and red outside; stator water uses 26..46.
    m.Texto(S("Temp_AT").Punto(), Num(temperatura, "0") + " º",
            En_Banda(temperatura, 35, 45) ? colores::Amarillo : colores::Rojo);
    m.Texto(S("Consigna_AT").Punto(), QString::number(p.Consigna_Temp_AT()), colores::Cian);
}

void Pantalla_Alterna::Dibuja_Agua_Estator(Mimico& m) {
    const Planta& p = planta_;
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<size_t>(i);
        const Equipo& ae = p.Bombas_Agua_Estator[u];
        Unidad(m, p, ae, S("Bomba_AE").Punto(i), S("Texto_B_AE").Punto(i), true);
        m.Aguja(S("Aguja_B_AE").Punto(i), ae.Vibracion);
        Limpieza(m, p, p.Filtros_Agua_Estator[u], S("Texto_F_AE").Punto(i));
    }
    const bool sucio = p.Variables[var::Presion_Dif_Filtro_Agua_Estator].Valor > 90;
    m.Texto(S("Presion_AE").Punto(), Num(p.Presion_Agua_Estator, "0.0") + " K/cmº",
            sucio ? colores::Rojo : colores::Cian);
    const double temperatura = p.Variables[var::Temperatura_Agua_Estator].Valor;
    m.Texto(S("Temp_AE").Punto(), Num(temperatura, "0") + " º",
            En_Banda(temperatura, 26, 46) ? colores::Amarillo : colores::Rojo);
    m.Texto(S("Consigna_AE").Punto(), QString::number(p.Consigna_Temp_AE()), colores::Cian);

    const double nivel = p.Variables[var::Nivel_Tanque_Agua_Estator].Valor;
    // The level bar fills the tank box less 2 px at top and left and 1 px at right and bottom.
    m.Nivel(S("Tanque_AE").Caja().adjusted(2, 2, -1, -1), nivel, colores::Azul);
    // The level plate prints blue rather than black while the level is inside 40..50.
    En_Placa(m, "Valor_Tanque_AE", Num(nivel, "0") + " %", En_Banda(nivel, 40, 50), colores::Azul);
    const double colchon = p.Variables[var::Presion_H2_Tanque_Agua_Estator].Valor;
    En_Placa(m, "Presion_Tanque_AE", Num(colchon, "0.00") + " Bar H2", En_Banda(colchon, 0.3, 0.6));
}

} // namespace brasalia::ui
