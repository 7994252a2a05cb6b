/*
 * Builds a trip debrief from the plant as it stands. It looks up the newest queued message in a
 * fixed table of trip causes and formats the game clock. It then parses the alarm history's text
 * lines from the last 300 seconds and matches each one back to an alarm number by comparing
 * right-aligned alarm texts. Last it picks the alarm that began the chain: the first one the
 * cause's table row watches, or else the first one still active. The cause table also gives the
 * advice text through Consejo_Disparo.
 */
#include "juego/aprendizaje/analisis_disparo.h"

#include "alarms/alarmas.h"
#include "base/numerico.h"
#include "plant/disparos/disparos.h"
#include "store/planta.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>

namespace brasalia {

namespace {

// One row per trip message. The alarm list sets which alarms can be named as the start of that
// trip's chain; an empty list (the coupling timeout) leaves the choice to the active-alarm
// fallback.
struct Causa {
    int16_t mensaje;
    std::initializer_list<int16_t> alarmas; // the alarms its rule watches
    std::string_view consejo;
};

// One row per trip message of the boiler and the turbine.
const std::array<Causa, 23> Causas = {{
    {Mensaje_Disparo_Sobrepresion,
     {40, 107, 108},
     "La potencia suministrada se quedó por encima de la demandada hasta agotar la "
     "tolerancia. Baja el fuego en cuanto la red pida menos carga y atiende la alarma de "
     "desvío de potencia."},
    {Mensaje_Disparo_Condensado,
     {115, 79, 43, 114},
     "La caldera caliente y con presión se quedó sin ninguna bomba de condensado. Arranca la "
     "bomba de reserva antes de parar o reparar la que trabaja."},
    {Mensaje_Disparo_Alimentacion,
     {9, 80, 44, 45},
     "La caldera caliente y con presión se quedó sin ninguna bomba de agua de alimentación. "
     "Las bombas paran solas con el desgasificador bajo el 10 % o el calderín sobre el 70 %: "
     "vigila esos niveles y ten la reserva en marcha."},
    {Mensaje_Disparo_Nivel_Calderin,
     {6, 78, 42, 9},
     "El nivel del calderín salió de la banda del 20 al 70 % con la caldera en presión. Ajusta "
     "el agua de alimentación al vapor que sale."},
    {Mensaje_Disparo_Tiro_Forzado,
     {20, 56, 128},
     "Los dos ventiladores de tiro forzado quedaron parados con presión en el calderín. Repara "
     "uno mientras el otro sigue en marcha; sin inducidos se paran también los forzados."},
    {Mensaje_Disparo_Tiro_Inducido,
     {56, 20, 128},
     "Los dos ventiladores de tiro inducido quedaron parados con presión en el calderín. "
     "Mantén siempre uno en marcha y repara el otro mientras tanto."},
    {Mensaje_Disparo_SO2,
     {22, 60, 23, 58},
     "El SO2 estuvo por encima de 25 durante 150 segundos. Mantén en marcha las bombas de "
     "recirculación y la molienda de caliza, y actúa en cuanto salte la alarma de SO2."},
    {Mensaje_Disparo_Opacidad,
     {21, 57, 99, 135, 97, 26},
     "La opacidad recortó la potencia máxima por debajo de 50 MW estando acoplado. Mantén en "
     "servicio los campos del precipitador y vacía las tolvas de ceniza."},
    {Mensaje_Disparo_Escoria,
     {30, 66, 102, 103},
     "La escoria del cenicero pasó del 95 % estando acoplado. Saca la escoria en cuanto "
     "salte la alarma de alto nivel del cenicero."},
    {Mensaje_Disparo_Acoplamiento,
     {},
     "Pasó más de un minuto desde el vapor al cuerpo de media sin acoplar. Ten todo listo "
     "antes de dar el vapor de media y pulsa ACOPLAR en cuanto aparezca."},
    {Mensaje_Disparo_Potencia_Corta,
     {40, 107, 108},
     "El alternador no pudo dar la potencia demandada hasta agotar la tolerancia. Sube el "
     "fuego en cuanto la red pida más carga y no aceptes más de la que la caldera puede dar."},
    {Mensaje_Disparo_Nivel_Condensador,
     {7, 43, 32},
     "El nivel del condensador pasó del 70 % estando acoplado. Vigila la reposición y el "
     "retorno del exceso de condensado."},
    {Mensaje_Disparo_Sin_Presion_AP,
     {11, 119, 5, 83},
     "La presión del calderín bajó de 5,5, disparó la caldera o se quitó el vapor de alta "
     "estando acoplado. Mantén el fuego y el vacío mientras estés acoplado."},
    {Mensaje_Disparo_Aceite_Turbina,
     {52, 123, 85, 49},
     "El aceite de turbina salió de la banda de 22 a 65 grados estando acoplado. Mantén un "
     "enfriador de aceite en servicio y su temperatura en automático."},
    {Mensaje_Disparo_Temp_Agua_Estator,
     {53, 89, 123, 85},
     "El agua del estátor salió de la banda de 16 a 65 grados estando acoplado. Mantén un "
     "enfriador de agua del estátor en servicio y su bomba en marcha."},
    {Mensaje_Disparo_Hidrogeno,
     {117, 123, 85, 127},
     "El hidrógeno del alternador salió de la banda de 16 a 65 grados estando acoplado. "
     "Vigila su consigna de temperatura, la refrigeración auxiliar y la carga de hidrógeno."},
    {Mensaje_Disparo_Aceite_Sellado,
     {88, 124, 125},
     "No quedó ninguna bomba de aceite de cierres del lado aire estando acoplado. Arranca la "
     "otra antes de reparar la averiada."},
    {Mensaje_Disparo_Bomba_Agua_Estator,
     {89, 19},
     "No quedó ninguna bomba de agua del estátor estando acoplado. Arranca la otra antes de "
     "reparar la averiada."},
    {Mensaje_Disparo_Filtro_Aceite,
     {16},
     "El filtro de aceite de turbina se colmató del todo estando acoplado. Cambia de filtro "
     "cuando salte su alarma de presión diferencial."},
    {Mensaje_Disparo_Filtro_Agua_Estator,
     {17},
     "El filtro de agua del estátor se colmató del todo estando acoplado. Cambia de filtro "
     "cuando salte su alarma de presión diferencial."},
    {Mensaje_Disparo_Tanque_Agua_Estator,
     {90, 18, 54},
     "El nivel del tanque de agua del estátor salió de la banda del 25 al 65 % estando "
     "acoplado. Vigila su reposición y su purga."},
    {Mensaje_Disparo_Presion_H2_Tanque,
     {126},
     "La presión del hidrógeno del tanque de agua del estátor salió de la banda de 0,2 a 0,7 "
     "estando acoplado. Corrígela en cuanto salte su alarma."},
    {Mensaje_Disparo_Vapor_MP,
     {47},
     "Se quitó a mano el vapor del cuerpo de media con el alternador acoplado. No quites el "
     "vapor de la turbina mientras esté acoplada."},
}};

// A linear search that returns the first row with that message, or nullptr when no row has it.
const Causa* Busca_Causa(int16_t mensaje) {
    const auto c = std::find_if(Causas.begin(), Causas.end(),
                                [&](const Causa& x) { return x.mensaje == mensaje; });
    return c == Causas.end() ? nullptr : &*c;
}

// Hours are not wrapped at 24, so game time past a day keeps counting up. The history's six-digit
// hour field works the same way.
int32_t Segundos(const Reloj_Juego& r) {
    return r.horas * 3600 + r.minutos * 60 + r.segundos;
}

// "|¤|HHHHHH:MM:SS " + text in 35 columns + " " + 6-column tail + "|¤|".
constexpr std::string_view Marca = "|\u00A4|";
// Six hour columns, a colon, two minute columns, a colon and two second columns: 6+1+2+1+2 = 12.
constexpr size_t Sello = 12;
constexpr size_t Cola = 6;

// Skips leading spaces only, since the hour field is padded with them. A field of nothing but
// spaces, or one with anything after the digits, gives nullopt.
std::optional<int32_t> Numero_En(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    int32_t n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return n;
}

struct Linea_Leida {
    int32_t segundo;
    std::string_view texto; // as aligned in its 35 columns
    bool apagada;           // a clearing line ("-OUT-")
};

// The shortest line accepted has the two markers, the stamp, the tail and the two separating
// spaces, with an empty text. The colons and spaces between fields are not checked.
std::optional<Linea_Leida> Lee_Linea(std::string_view l) {
    if (l.size() < 2 * Marca.size() + Sello + Cola + 2 || !l.starts_with(Marca) ||
        !l.ends_with(Marca)) {
        return std::nullopt;
    }
    l.remove_prefix(Marca.size());
    l.remove_suffix(Marca.size());
    const auto h = Numero_En(l.substr(0, 6));
    const auto m = Numero_En(l.substr(7, 2));
    const auto s = Numero_En(l.substr(10, 2));
    if (!h || !m || !s) {
        return std::nullopt;
    }
    // The text runs from just after the stamp's trailing space up to the space before the tail.
    // For a 35-column text the stripped line is 55 long, and 55 - 12 - 1 - 6 - 1 = 35.
    const std::string_view cola = l.substr(l.size() - Cola);
    return Linea_Leida{*h * 3600 + *m * 60 + *s,
                       l.substr(Sello + 1, l.size() - Sello - 1 - Cola - 1), cola == "-OUT- "};
}

} // namespace

// An empty view for any message with no row in the cause table.
std::string_view Consejo_Disparo(int16_t mensaje) {
    const Causa* c = Busca_Causa(mensaje);
    return c == nullptr ? std::string_view{} : c->consejo;
}

Analisis_Disparo Analiza_Disparo(const Planta& p) {
    Analisis_Disparo a;
    const auto& cola = p.Cola_Llamadas;
    // The newest message sits at index cuenta. It is kept only when it names a trip cause, so any
    // other message leaves Mensaje at 0 and no cause rule applies.
    if (cola.cuenta > 0 && Busca_Causa(cola.numeros[cola.cuenta]) != nullptr) {
        a.Mensaje = cola.numeros[cola.cuenta];
    }
    const int32_t ahora = Segundos(p.Reloj);
    // The hours are not padded and the minutes and seconds are, so 7 h 5 min 9 s reads "7:05:09".
    std::string h = std::to_string(p.Reloj.horas) + ":";
    h += p.Reloj.minutos < 10 ? "0" : "";
    h += std::to_string(p.Reloj.minutos) + ":";
    h += p.Reloj.segundos < 10 ? "0" : "";
    h += std::to_string(p.Reloj.segundos);
    a.Hora = std::move(h);

    // Texts as the history aligns them, to read a line back to its alarm.
    std::array<std::string, Numero_Alarmas + 1> alineados;
    // Index 0 stays empty so that an alarm's index is its number. Aligning to 35 columns makes
    // each text compare equal to the history's text field byte for byte.
    for (int n = 1; n <= Numero_Alarmas; ++n) {
        alineados[static_cast<size_t>(n)] = Alinea_Derecha(p.Alarmas[n].Texto, 35);
    }
    // Entry 0 of the history is skipped. A line is dropped when it does not parse, when it clears
    // an alarm, when it is stamped after the clock, or when it is more than 300 s old. At ahora =
    // 3600 a line at 3300 is kept and one at 3299 is not.
    for (size_t i = 1; i < p.Historial_Alarmas.size(); ++i) {
        const auto l = Lee_Linea(p.Historial_Alarmas[i]);
        if (!l || l->apagada || l->segundo > ahora || ahora - l->segundo > Ventana_Analisis) {
            continue;
        }
        // The first alarm whose aligned text matches wins, so two alarms with the same text always
        // count as the lower number. A line that matches no alarm is dropped.
        const auto n = std::find(alineados.begin() + 1, alineados.end(), l->texto);
        if (n != alineados.end()) {
            a.Alarmas.push_back({static_cast<int16_t>(n - alineados.begin()), l->segundo});
        }
    }
    // The chain starts at the oldest alarm the cause's rule watches; failing that, at
    // the oldest one still standing when it tripped.
    const Causa* causa = Busca_Causa(a.Mensaje);
    // Goes through the alarms in the history's order and stops at the first one in the cause's
    // watched list. With no known cause, none is taken.
    for (const auto& v : a.Alarmas) {
        if (causa != nullptr && std::find(causa->alarmas.begin(), causa->alarmas.end(), v.Numero) !=
                                    causa->alarmas.end()) {
            a.Primera_Alarma = v.Numero;
            break;
        }
    }
    // The fallback uses Alarma_Activa on the plant as given. If no seen alarm is active,
    // Primera_Alarma stays 0.
    if (a.Primera_Alarma == 0) {
        for (const auto& v : a.Alarmas) {
            if (Alarma_Activa(p, v.Numero)) {
                a.Primera_Alarma = v.Numero;
                break;
            }
        }
    }
    return a;
}

} // namespace brasalia
