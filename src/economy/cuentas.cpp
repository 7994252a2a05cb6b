/*
 * Keeps the money accounts: resets them, sums costs and sales each second into the balance,
 * answers a negative balance through the phone, and resets every account when a total passes its
 * ceiling. It registers as the "cuentas" area with a start hook, two per-second steps run balance
 * first and overflow check second, and a sanitiser that zeroes any account that is not a finite
 * number.
 */
#include "economy/cuentas.h"

#include "economy/llamadas.h"
#include "economy/telefono.h"
#include "store/planta.h"

#include <cmath>

namespace brasalia {

void Inicializa_Gastos(Planta& p) {
    // The balance follows at the next second; the per-tick rates belong to the market.
    for (double* cuenta :
         {&p.Gasto_Carbon_Tren, &p.Gasto_Carbon_Camion, &p.Gasto_Fuel, &p.Gasto_Gasoil,
          &p.Gasto_Agua, &p.Gasto_Hidrogeno, &p.Gasto_Caliza, &p.Gasto_Laboratorio,
          &p.Gasto_Averias, &p.Gasto_Personal, &p.Coste_Consumo_Auxiliar, &p.Gasto_Total,
          &p.Venta_Yeso, &p.Venta_Escoria, &p.Venta_Ceniza_Camion, &p.Venta_Ceniza_Silo,
          &p.Venta_Energia, &p.Venta_Total}) {
        *cuenta = 0;
    }
    // The capital is not in the list above and is set on its own.
    p.Capital_Inicial = 5000;
}

void Calcula_Balance(Planta& p) {
    // Capital 5000, sales 200 and costs 1500 + 300 give a balance of 5000 + 200 - 1800 = 3400.
    p.Gasto_Total = p.Gasto_Carbon_Tren + p.Gasto_Carbon_Camion + p.Gasto_Fuel + p.Gasto_Gasoil +
                    p.Gasto_Agua + p.Gasto_Hidrogeno + p.Gasto_Caliza + p.Gasto_Laboratorio +
                    p.Gasto_Averias + p.Gasto_Personal + p.Coste_Consumo_Auxiliar;
    p.Venta_Total = p.Venta_Yeso + p.Venta_Escoria + p.Venta_Ceniza_Camion + p.Venta_Ceniza_Silo +
                    p.Venta_Energia;
    p.Balance = p.Capital_Inicial + p.Venta_Total - p.Gasto_Total;
    // Written as a negated comparison so a NaN balance counts as not negative and triggers
    // nothing.
    if (!(p.Balance < 0)) {
        return;
    }
    // Recibe_Llamada is called every second the balance stays negative until Despido_Escuchado is
    // set; after that Pide_Aviso is called each such second while the handset is on the hook.
    if (p.Despido_Escuchado == 0) {
        Recibe_Llamada(p, Mensaje_Despido);
    } else if (p.Telefono_Descolgado == 0) {
        Pide_Aviso(p, Aviso_Fin_Juego);
    }
}

void Vigila_Desbordamiento(Planta& p) {
    // Exceeding this in any total or the balance resets every account and the capital to 5000.
    constexpr double Tope = 9999999999.0;
    if (p.Gasto_Total > Tope || p.Venta_Total > Tope || p.Balance > Tope) {
        Inicializa_Gastos(p);
    }
}

namespace {

void Inicio(Planta& p, Fase_Inicio fase) {
    // On the Gastos phase every account is reset; in the mode phase, mode 1 adds the start-up
    // charges.
    if (fase == Fase_Inicio::Gastos) {
        Inicializa_Gastos(p);
    } else if (fase == Fase_Inicio::Segun_Modo && p.Modo_Inicio == 1) {
        // The costs of the start-up already made.
        p.Gasto_Carbon_Camion = 1500;
        p.Gasto_Fuel = 300;
        p.Gasto_Gasoil = 160;
        p.Gasto_Agua = 150;
        p.Gasto_Hidrogeno = 50;
        p.Gasto_Caliza = 150;
        p.Gasto_Personal = 120;
        p.Coste_Consumo_Auxiliar = 50;
        p.Gasto_Laboratorio = 50;
    }
}

// An account that is not a number starts again from 0.
void Sanea(Planta& p) {
    // The field name is ignored; infinities are zeroed as well as NaN, for every field Visita
    // lists for Estado_Cuentas, totals included.
    auto numero = [](const char*, double& cuenta) {
        if (!std::isfinite(cuenta)) {
            cuenta = 0;
        }
    };
    Visita(numero, static_cast<Estado_Cuentas&>(p));
}

// Balance first, so the overflow check sees this second's totals.
constexpr Paso Pasos_Segundo[] = {
    {"balance", Calcula_Balance},
    {"desbordamiento", Vigila_Desbordamiento},
};

} // namespace

// Members of Registro_Area not named here keep their defaults.
template <> const Registro_Area& Registro_De<Estado_Cuentas>() {
    static constexpr Registro_Area registro{
        .Nombre = "cuentas",
        .Inicio = Inicio,
        .Segundo = Pasos_Segundo,
        .Sanea = Sanea,
    };
    return registro;
}

} // namespace brasalia
