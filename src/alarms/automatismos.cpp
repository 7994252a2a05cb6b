/*
 * Breaks and mends the automatic controllers a pair at a time. Each controller belongs to the area
 * that registered it, and Busca finds its row through Planta::Registros, so the failed flag is
 * read and set only through that row. Estropear_Automatismos clears every flag and announces the
 * mend of the pair broken before. With the option on, it may then break a new pair at random.
 * Rompe_Par records the pair, sends its messages and log lines through Anuncia, raises the alarm
 * and sets the flags. The menu toggle and Averia_Automatismo both run through this same path.
 */
#include "alarms/automatismos.h"

#include "alarms/alarmas.h"
#include "alarms/partes.h"
#include "base/nombres.h"
#include "base/numerico.h"
#include "economy/llamadas.h"
#include "store/planta.h"

#include <string>

namespace brasalia {

const std::array<std::string_view, Numero_Automatismos + 1> Nombres_Automatismos = {
    "",
    "CTR. VELOC. ALIMENT. ",
    "CTR. AIRE PRIMARIO ",
    "CTR. REPOSICION COND. ",
    "CTR. EXCESO CONDENSADO ",
    "CTR. CAUDAL CONDENSADO ",
    "CTR. VELO BOMBAS A.A. ",
    "CTR. TEMP. ACEITE TURB. ",
    "CTR. TEMP. AGUA ESTAT. ",
    "CTR. TEMP. HIDROGENO ",
    "CTR. NIVEL CALENT. AGUA ",
    "CTR. MEZCLA CALIZA ",
    "CTR. AGUA ABSORBEDOR ",
    "CTR. TEMPERATURA FUEL ",
    "CTR. PRESION DE FUEL ",
    "CTR. TIRO DE CALDERA ",
};

namespace {

constexpr float Precio_Averia_Normal = 0.5f;
constexpr float Precio_Averia_Con_Averias = 0.4f;
constexpr int Par_Fuel = 13; // one message for both fuel-oil controllers
constexpr int Par_Tiro = 15; // the draught controller breaks alone

// Controller n as the area that owns it registered it.
const Controlador* Busca(int n) {
    // The first registered row with that number wins. With none, setting does nothing and the
    // controller reads as not broken.
    for (const Registro_Area* area : Planta::Registros()) {
        for (const Controlador& c : area->Automatismos) {
            if (c.Numero == n) {
                return &c;
            }
        }
    }
    return nullptr;
}

// The controllers of pair b: b and b + 1, the draught controller alone.
int Ultimo_Del_Par(int b) {
    return b == Par_Tiro ? b : b + 1;
}

// Messages and log lines of a pair: one message for the fuel pair and the draught, one
// per controller otherwise; one line per controller.
void Anuncia(Planta& p, int b, int16_t mensaje_base, std::string_view prefijo, bool reparado) {
    const int ultimo = Ultimo_Del_Par(b);
    // From 13 on there is one message per pair: fuel 13 sends base + 13 (19 or 33), and draught 15
    // sends base + 14 (20 or 34). Lower pairs send one each, e.g. pair 3 broken sends 23 and 24.
    const int mensajes = b >= Par_Fuel ? b : ultimo;
    for (int n = b; n <= mensajes; ++n) {
        Recibe_Llamada(p, static_cast<int16_t>(mensaje_base + (n == Par_Tiro ? n - 1 : n)));
    }
    for (int n = b; n <= ultimo; ++n) {
        // The log still gets one line per controller, so the fuel pair writes two lines.
        Anota_Parte(p, std::string(prefijo) + std::string(Nombres_Automatismos[n]), reparado, 0);
    }
}

void Rompe_Par(Planta& p, int d) {
    p.Automatismo_Averiado = Verdadero;
    p.Automatismo_Roto = static_cast<int16_t>(d);
    // Remembered so that the next random draw never picks the same pair.
    p.Ultimo_Automatismo_Roto = static_cast<int16_t>(d);
    Anuncia(p, d, Mensaje_Automatismo_Roto, "REPARANDO ", false);
    Cuenta_Alarma(p, alarma::Automatismo_Averiado);
    for (int n = d; n <= Ultimo_Del_Par(d); ++n) {
        Pon_Averia_Automatismo(p, n, true);
    }
}

} // namespace

void Pon_Averia_Automatismo(Planta& p, int n, bool averiado) {
    if (const Controlador* c = Busca(n)) {
        c->Pon_Averia(p, Booleano(averiado));
    }
}

bool Automatismo_Roto_Ahora(const Planta& p, int n) {
    const Controlador* c = Busca(n);
    return c != nullptr && c->Averiado(p);
}

void Estropear_Automatismos(Planta& p) {
    for (int n = 1; n <= Numero_Automatismos; ++n) {
        // Every flag is cleared before anything else, so any draw mends the pair broken before,
        // with the option on or off.
        Pon_Averia_Automatismo(p, n, false);
    }
    if (p.Averiar_Automatismos == 0) {
        p.Precio_Averia = Precio_Averia_Normal;
        // Only a failure on demand leaves a pair broken with the option off.
        if (p.Automatismo_Averiado != 0 && p.Automatismo_Roto > 0) {
            Anuncia(p, p.Automatismo_Roto, Mensaje_Automatismo_Reparado, "REPARADO ", true);
            p.Automatismo_Averiado = Falso;
        }
        return;
    }
    p.Precio_Averia = Precio_Averia_Con_Averias;
    if (p.Automatismo_Roto > 0) {
        Anuncia(p, p.Automatismo_Roto, Mensaje_Automatismo_Reparado, "REPARADO ", true);
        p.Automatismo_Averiado = Falso;
    }
    // Only draws of 0, 1 or 2 go on to break a pair; any other draw leaves none broken.
    if (Int(p.Rnd() * 9.0f) >= 3) {
        p.Automatismo_Roto = 0;
        return;
    }
    int16_t d = 0;
    do {
        d = CInt(Int(p.Rnd() * 15.0f) + 1);
    } while (d % 2 == 0 || d == p.Ultimo_Automatismo_Roto);
    Rompe_Par(p, d);
}

bool Puede_Averiar_Automatismo(const Planta& p) {
    return p.Automatismo_Averiado == 0;
}

void Averia_Automatismo(Planta& p, int n) {
    // An even controller maps to its pair's first: 14 gives 13, 4 gives 3, and 15 stays 15.
    Rompe_Par(p, n % 2 == 0 ? n - 1 : n);
}

void Menu_Averiar_Click(Planta& p) {
    p.Averiar_Automatismos = Booleano(p.Averiar_Automatismos == 0);
    if (p.Averiar_Automatismos == 0) {
        // Switching off clears Automatismo_Averiado before the draw, so the draw's off branch
        // writes no repair message or log line while it still clears the flags.
        p.Automatismo_Averiado = Falso;
    }
    Estropear_Automatismos(p);
}

} // namespace brasalia
