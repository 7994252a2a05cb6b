// Slag on the tube sections and the soot blowers that knock it down into the hearth.

#include "alarms/alarmas.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "plant/comun/kit.h"
#include "plant/escorias/escorias.h"
#include "plant/escorias/pasos_escorias.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace brasalia {

namespace {

using Lado = std::array<Soplador, Sopladores_Por_Lado + 2>;

// A blower's slag goes to the hearth at this rate.
constexpr double Escoria_Por_Cenicero = 120.0;

double Presion(const Planta& p) {
    return static_cast<double>(p.Variables[var::Presion_Calderin].Valor);
}

void Suma_Cenicero(Planta& p, double escoria) {
    p.Nivel_Cenicero = CSng(static_cast<double>(p.Nivel_Cenicero) + escoria);
}

void Al_Cenicero(Planta& p, double escoria) {
    Suma_Cenicero(p, escoria / Escoria_Por_Cenicero);
}

bool Con_Escoria(const Soplador& s) {
    return s.Escoria > Escoria_Alta && s.Averiado == 0;
}

struct Recuento {
    int Con_Escoria = 0;
    int Penalizan = 0; // sections above 98
    bool Averiado = false;
};

// Step 2: slag builds up on every section with the drum pressure.
Recuento Ensucia(Planta& p) {
    Recuento r;
    const double b = Presion(p);
    // A boiler without pressure adds nothing: 0 / factor is that same 0 (its sign kept)
    // for any factor above 0, so the thirty divisions are spared.
    const bool sin_presion = b == 0 && p.Pasos_Por_Segundo > 0;
    for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        for (int s = 1; s <= Ultimo_Soplador; ++s) {
            Soplador& sop = (*lado)[static_cast<size_t>(s)];
            const double factor = std::max<double>(sop.Ensuciamiento, 1) * p.Pasos_Por_Segundo;
            const double subida = sin_presion ? b : b / factor;
            double escoria = static_cast<double>(sop.Escoria) + subida;
            if (escoria > 100) {
                Al_Cenicero(p, escoria - 100);
                escoria = 100;
            }
            sop.Escoria = CSng(std::max(escoria, 0.0));
            r.Con_Escoria += Con_Escoria(sop) ? 1 : 0;
            r.Penalizan += sop.Escoria > Escoria_Penaliza ? 1 : 0;
            r.Averiado = r.Averiado || sop.Averiado != 0;
        }
    }
    return r;
}

// One tick of a side's blowing: the side's blower blows, or is passed over when it has
// failed or was blown earlier in the cycle.
void Sopla_Lado(Planta& p, Lado& lado, int16_t& actual) {
    if (actual >= Lado_Terminado) {
        actual = Lado_Terminado;
        return;
    }
    actual = std::max<int16_t>(actual, 1); // the spare place 0 is never blown
    Soplador& s = lado[static_cast<size_t>(actual)];
    if (s.Averiado != 0 || s.Hecho != 0) {
        ++actual;
        return;
    }
    s.Activo = Verdadero;
    // All of a full section in 20 seconds.
    const double paso = 100.0 / (20.0 * p.Pasos_Por_Segundo);
    const double escoria = static_cast<double>(s.Escoria);
    if (escoria < paso) {
        Al_Cenicero(p, std::max(escoria, 0.0));
        s.Escoria = 0;
    } else {
        Al_Cenicero(p, paso);
        s.Escoria = CSng(escoria - paso);
    }
    s.Cuenta = static_cast<int16_t>(s.Cuenta - 1);
    if (s.Cuenta < 1) {
        s.Hecho = Verdadero;
        s.Cuenta = 0;
        s.Activo = Falso;
        // The more cycles the blowers have run, the likelier each blow wears one out.
        if (Int(p.Rnd() * static_cast<float>(p.Base_Fallo_Soplador)) < p.Ciclos_Soplado) {
            s.Averiado = Verdadero;
        }
        ++actual;
    }
}

// Step 5.
void Sopla(Planta& p) {
    if (p.Soplando != 0) {
        Cuenta_Alarma(p, alarma::Soplando_Caldera);
        Sopla_Lado(p, p.Sopladores_Izquierda, p.Soplador_Izquierda);
        Sopla_Lado(p, p.Sopladores_Derecha, p.Soplador_Derecha);
        if (p.Soplador_Izquierda >= Lado_Terminado && p.Soplador_Derecha >= Lado_Terminado) {
            p.Ciclo_Soplado_Completo = Verdadero;
            p.Soplando = Falso;
        }
        return;
    }
    Quita_Alarma(p, alarma::Soplando_Caldera);
    for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        for (int s = 1; s <= Ultimo_Soplador; ++s) {
            Soplador& sop = (*lado)[static_cast<size_t>(s)];
            if (sop.Averiado == 0) {
                sop.Cuenta = 0;
                // A cycle stopped half way leaves no blower blowing.
                sop.Activo = Falso;
            }
        }
    }
}

} // namespace

int Secciones_Con_Escoria(const Planta& p) {
    int n = 0;
    for (const Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        for (int s = 1; s <= Ultimo_Soplador; ++s) {
            n += Con_Escoria((*lado)[static_cast<size_t>(s)]) ? 1 : 0;
        }
    }
    return n;
}

void Empieza_soplar(Planta& p) {
    p.Ciclos_Soplado = Satura32(int64_t{p.Ciclos_Soplado} + 1);
    const int16_t cuenta = Satura16(int64_t{p.Pasos_Por_Segundo} * 20);
    for (Lado* lado : {&p.Sopladores_Izquierda, &p.Sopladores_Derecha}) {
        for (int s = 1; s <= Ultimo_Soplador; ++s) {
            Soplador& sop = (*lado)[static_cast<size_t>(s)];
            sop.Cuenta = cuenta;
            if (p.Ciclo_Soplado_Completo != 0) {
                sop.Hecho = Falso;
            }
            if (sop.Averiado == 0) {
                sop.Activo = Falso;
            }
        }
    }
    p.Soplador_Izquierda = 1;
    p.Soplador_Derecha = 1;
    p.Ciclo_Soplado_Completo = Falso;
}

void Simula_Soplado(Planta& p) {
    const double pps = p.Pasos_Por_Segundo;
    // Step 1: some slag falls straight into the hearth.
    const double ritmo = (900.0 + Int(static_cast<double>(p.Rnd()) * 300.0)) * pps;
    Suma_Cenicero(p, Presion(p) / ritmo * 0.5);

    const Recuento r = Ensucia(p);
    // Step 3: slag above 98 on a section brings the boiler's leaks nearer.
    Alarma_Si(p, alarma::Escorias_Caldera, r.Con_Escoria > 0);
    Alarma_Si(p, alarma::Algun_Soplador_Averiado, r.Averiado);
    const double penalizacion = r.Penalizan * 0.1;
    p.Tiempo_Fugas = std::max(CLng(static_cast<double>(p.Tiempo_Fugas) - penalizacion), int32_t{0});
    p.Base_Fallo_Soplador = 3600;

    Alarma_Si(p, alarma::Sistema_Soplado_Modo_Manual, p.Umbral_Soplado == 0);
    Sopla(p);

    // Step 6: the automatic start, only with the generator on the grid.
    if (p.Umbral_Soplado >= 1 && r.Con_Escoria >= p.Umbral_Soplado && p.Acoplado != 0 &&
        p.Soplando == 0) {
        p.Soplando = Verdadero;
        Empieza_soplar(p);
    }
}

} // namespace brasalia
