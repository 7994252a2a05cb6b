#include "store/archivo/archivo.h"

#include "store/archivo/codec.h"
#include "store/archivo/disposicion.h"
#include "store/planta.h"
#include "store/rango.h"

#include <memory>

namespace brasalia {

bool Graba_Bytes_En(const Planta& p, std::span<uint8_t> destino) {
    if (destino.size() != Bytes_Archivo) {
        return false;
    }
    auto e = codec::Escritor::Sobre(destino);
    disposicion::Secuencia(e, p);
    // A layout longer or shorter than the file is a programming fault the tests catch.
    return !e.desborde && e.registros == Registros_Archivo;
}

std::vector<uint8_t> Graba_Bytes(const Planta& p) {
    std::vector<uint8_t> datos(Bytes_Archivo);
    if (!Graba_Bytes_En(p, datos)) {
        return {};
    }
    return datos;
}

std::optional<std::string> Lee_Bytes(std::span<const uint8_t> datos, Planta& destino,
                                     bool comprobar) {
    if (datos.size() != Bytes_Archivo) {
        return "it holds " + std::to_string(datos.size()) + " bytes, not " +
               std::to_string(Bytes_Archivo);
    }
    codec::Lector l(datos);
    disposicion::Secuencia(l, destino);
    if (!l.error.empty()) {
        return l.error;
    }
    if (!comprobar) {
        return std::nullopt;
    }
    // Every saved value must already be in its range: what the parts would put back is
    // a fault of the file. Only the fields are compared: the filler and the spares,
    // which other programs may leave dirty, take no part.
    auto copia = std::make_unique<Planta>(destino);
    Sanea_Planta(*copia);
    auto saneados = codec::Escritor::Contra(datos);
    disposicion::Secuencia(saneados, *copia);
    if (saneados.distinto != 0) {
        // Named on a store already in range, so only the file's own values can be out.
        auto en_rango = std::make_unique<Planta>();
        Sanea_Planta(*en_rango);
        Lee_Bytes(datos, *en_rango, false);
        const auto campo = Fuera_De_Rango(*en_rango);
        return "the value of record " + std::to_string(saneados.distinto) + " is out of its range" +
               (campo ? " ('" + *campo + "')" : "");
    }
    return std::nullopt;
}

} // namespace brasalia
