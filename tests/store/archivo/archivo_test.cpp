// The saved-game file's bytes: its layout, a round trip, and refusals of bad files.

#include "support.h"

#include "store/archivo/archivo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace brasalia {
namespace {

using prueba::Juego;

// Bytes at the start of record n (1-based).
template <class T> T En(const std::vector<uint8_t>& d, size_t registro, size_t desplazamiento = 0) {
    // Zero-initialised so that a type narrower than its field still compares cleanly. Record n
    // starts at (n - 1) × Bytes_Registro. With 128-byte records, record 14 at offset 2 is byte 13
    // × 128 + 2 = 1666.
    T x{};
    std::memcpy(&x, d.data() + (registro - 1) * Bytes_Registro + desplazamiento, sizeof x);
    return x;
}

// A game played for a while by a monkey, so most fields hold something.
void Juega(Juego& j, int segundos) {
    const auto comandos = Tabla_Comandos::Juego().Todos();
    // A fixed seed makes every run play the same game, so a failure repeats.
    std::mt19937 azar(5);
    for (int s = 0; s < segundos; s += 3) {
        // Time advances before the command is drawn, so a skipped command still costs three
        // seconds. 3600 seconds make 1200 steps.
        j.Segundos(3);
        const Comando& c = comandos[azar() % comandos.size()];
        // A skipped name still uses up one draw, so what follows depends on this list.
        if (c.Nombre.starts_with("Empezar") || c.Nombre.starts_with("Menu_") ||
            c.Nombre.starts_with("M_") || c.Nombre == "MDisparo") {
            continue;
        }
        Clic clic;
        // Draws an element index in [0, Elementos), or 0 when the command has no elements. For
        // example, Elementos 5 gives 0 to 4.
        clic.Indice = static_cast<int16_t>(c.Elementos > 0 ? azar() % c.Elementos : 0);
        clic.Boton_Raton = azar() % 2 ? Boton::Izquierdo : Boton::Derecho;
        // A coin flip for Respuesta, drawn afresh before each command.
        j.plataforma.Respuesta = azar() % 2 == 0;
        Ejecuta_Comando(j.p, j.plataforma, c, clic);
    }
}

TEST(Archivo, TheLayoutPutsEachItemAtItsRecord) {
    Juego j(1);
    Planta& p = j.p;
    p.Reloj = {123456, 7, 8};
    p.Partes[1] = "REPARANDO BOMBA DE FUEL 1 ¤ ñ";
    p.Alarmas[36].Activa = Verdadero;
    p.Variables[2].Valor = 99.5f;
    p.Molinos[0].Nivel = 42.25f;
    p.Mecheros[23].Cortatiros = 77;
    p.Tanque_Fuel = 12.5f;
    p.Contador_MWh = 12345678; // 1234.5678 MWh
    p.Cintas[8] = {Verdadero, Falso};
    p.Gasto_Carbon_Tren = 987.25;
    p.Mostrar_Lineas = Verdadero;
    const std::vector<uint8_t> d = Graba_Bytes(p);
    ASSERT_EQ(d.size(), 1909120u);

    EXPECT_EQ(En<int32_t>(d, 1), 123456);
    EXPECT_EQ(En<int16_t>(d, 2), 7);
    EXPECT_EQ(En<int16_t>(d, 3), 8);
    EXPECT_EQ(En<uint8_t>(d, 6), 1); // Modo_Inicio
    // A text: 16-bit length, then single-byte characters; "¤" is byte 164.
    const std::string texto = "REPARANDO BOMBA DE FUEL 1 \xA4 \xF1";
    EXPECT_EQ(En<uint16_t>(d, 14), texto.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data()) + 13 * 128 + 2, texto.size()),
              texto);
    // Alarm 36: its text, then Activa.
    const auto largo = En<uint16_t>(d, 1614 + 36);
    EXPECT_EQ(largo, std::strlen("DISPARO DE CALDERA"));
    // Verdadero is written as the Integer -1.
    EXPECT_EQ(En<int16_t>(d, 1614 + 36, 2 + largo), -1);
    // Variable 2's value lies at record 1760 + 2 × 102 = 1964.
    EXPECT_EQ(En<float>(d, 1760 + 2 * 102), 99.5f);
    EXPECT_EQ(En<float>(d, 13796, 50), 42.25f); // mill A's level after its motor
    EXPECT_EQ(En<int16_t>(d, 13909, 21), 77);   // burner 23's air register
    EXPECT_EQ(En<float>(d, 13910), 12.5f);
    // 1234.5678 MWh × 10000 = 12345678.
    EXPECT_EQ(En<int64_t>(d, 13953), 12345678);   // currency: value x 10000
    // Cintas[8] is conveyor 9. Little-endian, the low Integer is -1 (Verdadero) and the high one 0
    // (Falso).
    EXPECT_EQ(En<int32_t>(d, 14448), 0x0000FFFF); // conveyor 9: running, not ready
    EXPECT_EQ(En<double>(d, 14556), 987.25);
    EXPECT_EQ(En<int16_t>(d, 14915), -1);
    // Filler and spares are zeros.
    EXPECT_EQ(En<int16_t>(d, 5), 0);
    // The four bytes after the clock's Long in record 1.
    EXPECT_EQ(En<int32_t>(d, 1, 4), 0);
}

TEST(Archivo, ASavedGameReadsBackAndWritesTheSameBytes) {
    for (uint8_t modo : {0, 1}) {
        Juego j(modo, 31);
        Juega(j, 3600);
        const std::vector<uint8_t> primera = Graba_Bytes(j.p);
        auto leida = std::make_unique<Planta>();
        ASSERT_EQ(Lee_Bytes(primera, *leida), std::nullopt);
        // A byte-identical rewrite shows every held field read back. The histories are also
        // compared field by field, so a mismatch names the variable.
        EXPECT_EQ(Graba_Bytes(*leida), primera) << "mode " << int{modo};
        EXPECT_EQ(leida->Reloj.horas, 1);
        EXPECT_EQ(leida->Historial_Alarmas, j.p.Historial_Alarmas);
        for (int v = 0; v < Numero_Variables; ++v) {
            EXPECT_EQ(leida->Variables[v].Historico, j.p.Variables[v].Historico) << v;
        }
    }
}

TEST(Archivo, BadFilesAreRefusedWithTheirReason) {
    Juego j(1);
    const std::vector<uint8_t> buena = Graba_Bytes(j.p);
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
        const char* motivo;
    };
    // Copies the good file and overwrites bytes at a record and offset, little-endian. For
    // example, {0xE7, 0x03} is 999 and {0xFF, 0x7F} is 32767.
    auto cambia = [&](size_t registro, size_t desplazamiento, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> d = buena;
        std::copy(bytes.begin(), bytes.end(),
                  d.begin() + static_cast<std::ptrdiff_t>((registro - 1) * 128 + desplazamiento));
        return d;
    };
    // One byte either way of 1909120 gives the sizes 1909119 and 1909121 named below.
    std::vector<uint8_t> corta(buena.begin(), buena.end() - 1);
    std::vector<uint8_t> larga = buena;
    larga.push_back(0);
    const Caso casos[] = {
        {"empty", {}, "holds 0 bytes"},
        {"one byte short", corta, "holds 1909119 bytes"},
        {"one byte long", larga, "holds 1909121 bytes"},
        {"page out of range", cambia(1759, 0, {0x63, 0}), "record 1759 is out of its range"},
        {"trend slot out of range", cambia(14908, 0, {0xFF, 0x7F}),
         "record 14908 is out of its range"},
        {"byte field too big", cambia(6, 0, {7}), "record 6 is out of its range"},
        {"text past its record", cambia(14, 0, {200, 0}), "longer than its record"},
        {"not a number", cambia(13910, 0, {0, 0, 0xC0, 0x7F}), "not finite"},
        {"feed-pump cooler of no capacity", cambia(13798, 6, {0, 0, 0, 0}),
         "record 13798 holds a capacity of 0"},
        {"fuel filter of negative capacity", cambia(13808, 6, {0xFF, 0xFF, 0xFF, 0xFF}),
         "record 13808 holds a capacity of -1"},
        {"burner on a fuel that is not", cambia(13886, 0, {9}), "record 13886 is out of its range"},
        {"ash hopper past the last", cambia(14416, 0, {0xE7, 0x03}),
         "record 14416 is out of its range"},
        {"wagon past the train", cambia(14482, 0, {20, 0}), "record 14482 is out of its range"},
        {"train in no state", cambia(14483, 0, {200}), "record 14483 is out of its range"},
        {"clock past its minute", cambia(2, 0, {60, 0}), "record 2 is out of its range"},
    };
    for (const Caso& c : casos) {
        auto destino = std::make_unique<Planta>();
        const auto error = Lee_Bytes(c.datos, *destino);
        ASSERT_TRUE(error.has_value()) << c.nombre;
        // The reason need only appear within the message, so wording around it may change.
        EXPECT_NE(error->find(c.motivo), std::string::npos) << c.nombre << ": " << *error;
    }
}

// Filler and spares are written as zeros and ignored when read: a file whose writer
// left them dirty loads as the clean one does.
TEST(Archivo, DirtyFillerAndSparesAreIgnored) {
    Juego j(1);
    Juega(j, 300);
    const std::vector<uint8_t> limpia = Graba_Bytes(j.p);
    std::vector<uint8_t> sucia = limpia;
    for (size_t registro = 1; registro <= Registros_Archivo; ++registro) {
        // Record n's last byte sits at n × 128 - 1.
        sucia[registro * Bytes_Registro - 1] = 0xA5; // the last byte of every record
    }
    // 4 × 128 is the first byte of record 5.
    sucia[4 * Bytes_Registro] = 0x5A;       // record 5, a spare Integer
    sucia[13938 * Bytes_Registro + 1] = 1;  // record 13939, a spare Single
    sucia[14027 * Bytes_Registro + 10] = 7; // record 14028, a spare Equipo
    auto leida = std::make_unique<Planta>();
    ASSERT_EQ(Lee_Bytes(sucia, *leida), std::nullopt);
    // The rewrite equals the clean file, so the dirty bytes were neither kept nor refused.
    EXPECT_EQ(Graba_Bytes(*leida), limpia);
}

} // namespace
} // namespace brasalia
