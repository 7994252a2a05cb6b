#pragma once
// The mimic kit: the plant symbols every screen is drawn with (vessels, pumps, fans,
// valves, pipes, motors, gauges, conveyors, trucks, trains, burners) and the shared colours
// and texts of the mimics. Used for the static backgrounds and the live layer alike.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace brasalia::ui {

// Store colours are 0x00BBGGRR.
QColor Color_Bgr(int32_t bgr);

// The mimics' colours.
namespace colores {
inline const QColor Blanco{255, 255, 255};
inline const QColor Rojo{255, 0, 0};
inline const QColor Amarillo{255, 255, 0};
inline const QColor Cian{0, 255, 255};
inline const QColor Magenta{255, 0, 255};
inline const QColor Azul{0, 0, 255};
inline const QColor Verde{0, 255, 0};
inline const QColor Negro{0, 0, 0};
inline const QColor Azul_Claro{118, 143, 234}; // small drum-level gauge
inline const QColor Gris_Azul{101, 101, 124};  // gas-oil tank bar
inline const QColor Chapa{96, 104, 112};       // steel of the drawings
inline const QColor Chapa_Clara{150, 158, 166};
inline const QColor Tuberia{120, 120, 130};
} // namespace colores

// The font of the mimics: small and bold; the burner panel's is smaller.
QFont Letra_Mimico(int pixeles = 10);

// The text shaped once for the font and kept: drawing it again costs little.
const QStaticText& Texto_Preparado(const QFont& letra, const QString& texto);

class Mimico {
public:
    explicit Mimico(QPainter& pintor) : p_(pintor) {}
    QPainter& Pintor() { return p_; }

    // Text with its baseline-free top-left at `donde`.
    void Texto(QPoint donde, const QString& texto, const QColor& color);
    void Texto(QPoint donde, std::string_view utf8, const QColor& color);
    void Texto(QPoint donde, const char* utf8, const QColor& color) {
        Texto(donde, std::string_view(utf8), color);
    }
    // Right-aligned in a box ending at x = derecha.
    void Texto_Derecha(int derecha, int y, const QString& texto, const QColor& color);

    // An upright vessel: steel shell with a level bar standing on its bottom,
    // Int(nivel x H / 100) pixels high; a yellow line at the target when given (>= 0).
    void Recipiente(const QRect& r, double nivel, const QColor& contenido, double objetivo = -1);
    // Only the level bar (and target line) inside the vessel's inner rectangle.
    void Nivel(const QRect& interior, double nivel, const QColor& contenido, double objetivo = -1);
    // A horizontal tank on legs, with a domed top.
    void Tanque(const QRect& r);
    // A coal bunker: a box narrowing to a spout.
    void Tolva(const QRect& r);

    // A centrifugal pump: casing circle with outlet; `estado` fills the casing.
    void Bomba(QPoint centro, int radio, const QColor& estado);
    // A fan wheel with blades turned by `angulo` degrees.
    void Ventilador(QPoint centro, int radio, const QColor& estado, int angulo = 0);
    // A gate valve: two triangles tip to tip.
    void Valvula(QPoint centro, int tam, const QColor& estado, bool vertical = false);
    // A pipe along the given points.
    void Tuberia(std::initializer_list<QPoint> puntos, const QColor& color = colores::Tuberia,
                 int grosor = 3);
    // An electric motor block with cooling fins.
    void Motor(const QRect& r, const QColor& estado);
    // A round dial; the needle is drawn separately so the dial can stay in the background.
    void Esfera(QPoint centro, int radio);
    // A vibration needle from 1 to 18 pixels out at CInt(vibracion x 90 / 100 + 90) degrees.
    void Aguja(QPoint centro, double vibracion, const QColor& color = colores::Amarillo);
    // A belt conveyor, upright when taller than wide; the rollers' marks move with
    // `fase`.
    void Cinta(const QRect& r, int fase = 0);
    // A tanker truck, cab on the side it drives towards.
    void Camion(QPoint esquina, const QColor& cisterna, bool hacia_la_derecha);
    // A burner nozzle on a furnace wall, pointing right or left.
    void Quemador(QPoint centro, bool hacia_la_derecha);
    // A filled state lamp (circle of radius 4 by default).
    void Lampara(QPoint centro, const QColor& color, int radio = 4);
    // The duty unit's 2 x 2 red mark.
    void Marca_Preferida(QPoint donde);
    // A generator on its side: stator casing with cooling ribs, the shaft through both
    // ends and the terminal box on top.
    void Generador(const QRect& r);
    // One electrostatic precipitator field: a casing cell with its collecting plates and
    // the discharge wires between them.
    void Campo_Electrofiltro(const QRect& r);
    // An upright silo around the given interior, with a conical bottom and its spout.
    void Silo(const QRect& interior);
    // A reciprocating compressor: cylinder block on a round crankcase filled by `estado`.
    void Compresor(QPoint centro, int radio, const QColor& estado);
    // A flow arrow centred on `centro`, pointing at `angulo` degrees (0 right, 90 up).
    void Flecha(QPoint centro, int angulo, const QColor& color, int largo = 14);
    // A rack of n upright gas bottles filling the box.
    void Botellas(const QRect& r, int n);
    // The turning impeller of a running pump: two vanes across its eye at `angulo`.
    void Rodete(QPoint centro, int radio, int angulo, const QColor& color = colores::Negro);
    // A travelling screen seen end on: a drum of mesh whose marks turn by `angulo`.
    void Rejilla(QPoint centro, int radio, const QColor& estado, int angulo);
    // A feedwater heater: an upright shell with its tube bundle, drawn around the
    // interior where its level bar stands.
    void Calentador(const QRect& interior);
    // A horizontal pressure vessel (deaerator, drum) around its interior.
    void Deposito(const QRect& interior);
    // A steam ejector: nozzle and diffuser along a horizontal axis.
    void Eyector(QPoint centro, const QColor& estado);
    // A turbine body: a casing that widens from the steam inlet on the left.
    void Turbina(const QRect& r, int entrada);
    // The generator: a stator block with its shaft end.
    void Alternador(const QRect& r, const QColor& estado);
    // A flow arrow from a to b with one bend: across then down, or down first.
    void Flecha(QPoint desde, QPoint hasta, const QColor& color, bool vertical_primero = false,
                int grosor = 2);
    // A coal mill drum turned by `angulo`.
    void Molino(QPoint centro, int radio, const QColor& estado, int angulo);
    // A cartridge filter.
    void Filtro(const QRect& r, const QColor& estado);
    // A stack narrowing upwards, with two painted bands near the top.
    void Chimenea(const QRect& r);
    // A rotary regenerative air heater: casing, rotor and its baskets.
    void Calentador_Aire(const QRect& r);
    // A precipitator field: collecting plates with the discharge wire, in `estado`.
    void Campo_Electrofiltro(const QRect& r, const QColor& estado);
    // A gas-gas heat exchanger: casing with its heating coil.
    void Intercambiador(const QRect& r);
    // A spray absorber tower around its interior: the shell, a spray header at each
    // of the given heights and the mist eliminator under the roof.
    void Absorbedor(const QRect& interior, std::initializer_list<int> duchas);
    // A bucket elevator in the box: the white belt between a head and a boot wheel,
    // their spokes turned by `angulo`.
    void Elevador(const QRect& r, int angulo);

    // The water laboratory (mimico_agua.cpp).
    // A pressure column (monovalve filter, ion-exchange column) with domed ends around
    // the interior where its level bar stands.
    void Columna(const QRect& interior);
    // An open clarifier basin with a conical bottom around its interior.
    void Decantador(const QRect& interior);

    // The coal yard (mimico_parque.cpp).
    // A transfer tower between conveyors.
    void Torre(const QRect& r);
    // A small filled arrow centred at `centro` pointing along (dx, dy), one of -1, 0, 1.
    void Flecha(QPoint centro, int dx, int dy, const QColor& color);
    // A heap of coal standing on the bottom of `base`, nivel % of its height.
    void Monton(const QRect& base, double nivel, const QColor& carbon);
    // A tipper truck (64 x 26) driving left, its bed holding `carga` % of a load.
    void Volquete(QPoint esquina, double carga, const QColor& carbon);
    // A train: a locomotive `locomotora` pixels long on the left, then one wagon every
    // `paso` pixels holding cargas[j] %; only what falls within `visible` is drawn.
    void Tren(QPoint esquina, int locomotora, int paso, std::span<const float> cargas,
              const QColor& carbon, const QRect& visible);
    // A bucket-wheel stacker-reclaimer: a tower on the conveyor, its boom and the
    // wheel turned by `angulo`.
    void Rotopala(QPoint torre, QPoint rueda, int radio, int angulo, const QColor& estado);
    // The tripper's carriage centred on `carro`, its chute dropping `caida` pixels.
    void Tripper(QPoint carro, int caida, const QColor& estado);
    // A signal light: two short parallel strokes.
    void Senal(QPoint donde, const QColor& color);

private:
    QPainter& p_;
};

} // namespace brasalia::ui
