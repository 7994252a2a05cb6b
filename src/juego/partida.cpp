#include "juego/partida.h"

#include "alarms/sonidos.h"
#include "base/plataforma.h"
#include "juego/archivo.h"
#include "juego/comandos.h"
#include "juego/control.h"
#include "juego/disco.h"
#include "juego/solicitudes.h"
#include "store/archivo/archivo.h"
#include "store/planta.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

namespace brasalia {

namespace {

// Passes everything on and notes the answer to the command's question.
class Plataforma_Anotada : public Plataforma {
public:
    explicit Plataforma_Anotada(Plataforma& real) : real_(real) {}

    int16_t respuesta = 0; // 0: nothing asked; -1 yes; 1 no
    bool Pregunta(std::string_view titulo, std::string_view pregunta) override {
        const bool si = real_.Pregunta(titulo, pregunta);
        respuesta = si ? -1 : 1;
        return si;
    }
    void Avisa(std::string_view titulo, std::string_view texto) override {
        real_.Avisa(titulo, texto);
    }
    void Muestra_Ayuda(int imagen) override { real_.Muestra_Ayuda(imagen); }
    void Anuncia(std::string_view texto) override { real_.Anuncia(texto); }
    void Suena_Sonido(int clip) override { real_.Suena_Sonido(clip); }
    void Suena_Sonido_Async(int clip) override { real_.Suena_Sonido_Async(clip); }
    void Suena_Sonido_Bucle(int clip) override { real_.Suena_Sonido_Bucle(clip); }
    void Calla_Sonido() override { real_.Calla_Sonido(); }
    bool Secuencia_Sonando() const override { return real_.Secuencia_Sonando(); }
    std::string Ruta_Datos(std::string_view archivo) override { return real_.Ruta_Datos(archivo); }
    void Archivo_Cargado(std::span<const uint8_t> datos) override {
        cargado.assign(datos.begin(), datos.end());
        real_.Archivo_Cargado(datos);
    }
    std::vector<uint8_t> cargado; // the file the command loaded, if any

private:
    Plataforma& real_;
};

// Times are written in seconds with the tenth, which is exactly the slot.
std::string Tiempo(int64_t ranuras) {
    return std::to_string(ranuras / 10) + "." + std::to_string(ranuras % 10);
}

// The shortest text that reads back as the same float.
std::string Numero(float x) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, x);
    return std::string(texto, r.ptr);
}

} // namespace

std::string Linea_Guion(int64_t ranuras, const Comando& comando, const Clic& clic,
                        const int16_t* respuesta) {
    std::string l = Tiempo(ranuras) + " ";
    if (!comando.Pantalla.empty()) {
        l += std::string(comando.Pantalla) + ".";
    }
    l += comando.Nombre;
    if (comando.Elementos > 0) {
        l += " " + std::to_string(clic.Indice);
    }
    l += clic.Boton_Raton == Boton::Derecho ? " right" : " left";
    if ((clic.Teclas & Tecla_Mayus) != 0) {
        l += " shift";
    }
    if ((clic.Teclas & Tecla_Control) != 0) {
        l += " ctrl";
    }
    if ((clic.Teclas & Tecla_Alt) != 0) {
        l += " alt";
    }
    if (respuesta != nullptr && *respuesta != 0) {
        l += *respuesta < 0 ? " yes" : " no";
    }
    if (clic.X != 0) {
        l += " x=" + Numero(clic.X);
    }
    if (clic.Y != 0) {
        l += " y=" + Numero(clic.Y);
    }
    return l;
}

Partida::Partida(Planta& p, Plataforma& plataforma) : p_(p), plataforma_(plataforma) {
    p_.Registrador.Enlaza(this);
}

Partida::~Partida() {
    p_.Registrador.Enlaza(nullptr);
}

void Partida::Disparo(const Planta& p) {
    disparo_.resize(Bytes_Archivo);
    disparo_pendiente_ = Graba_Bytes_En(p, disparo_);
    analisis_ = Analiza_Disparo(p);
}

void Partida::Escribe_Disparo() {
    if (!disparo_pendiente_) {
        return;
    }
    disparo_pendiente_ = false;
    Escribe_Registro_Disparo(plataforma_, disparo_);
}

// A file the command loaded, copied beside the record: the words naming it on the
// command's line, or nothing.
std::string Partida::Copia_Cargado(std::span<const uint8_t> datos) {
    if (datos.empty() || ruta_grabacion_.empty()) {
        return {};
    }
    std::filesystem::path copia(ruta_grabacion_);
    copia.replace_extension(".carga" + std::to_string(++cargas_) + ".DAT");
    if (const auto error = Escribe_Entero(datos, copia.string())) {
        plataforma_.Avisa("GRABACION DE LA PARTIDA",
                          "No se ha podido copiar el archivo cargado junto a la grabación de "
                          "la partida: " +
                              error->motivo + ".\n\nArchivo: " + copia.string());
        return {};
    }
    char suma[17];
    std::snprintf(suma, sizeof suma, "%016llx",
                  static_cast<unsigned long long>(Suma_Archivo(datos)));
    return " file=" + copia.filename().string() + " sum=" + suma;
}

void Partida::Arranca(uint64_t semilla) {
    if (grabacion_ != nullptr) {
        *grabacion_ << "# A game of Brasalia, replayed by brasalia-sim --replay\n"
                    << "semilla " << semilla << "\n"
                    << "modo " << int{p_.Modo_Inicio} << "\n";
        grabacion_->flush();
    }
    Arranca_Programa(p_, plataforma_, semilla);
}

int Partida::Ranuras_Por_Evento() const {
    return Factores_Velocidad[static_cast<size_t>(velocidad_)];
}

Partida::Ranura Partida::Avanza() {
    Ranura r;
    ++ranuras_;
    // A stepped second runs the plant's ten slots, its one second's work among them,
    // while the game stays paused.
    const bool paso = paso_ > 0;
    if (paso) {
        --paso_;
    }
    if (p_.Transcurrir_Activo != 0 || paso) {
        Transcurrir_Timer(p_, plataforma_);
        r.tick = true;
    }
    const int64_t turno = ranuras_ + desfase_;
    if (turno % 10 == 0) {
        if (p_.Timer_Historico_Activo != 0 || paso) {
            Timer_Historico_Timer(p_, plataforma_);
            r.segundo = true;
            guia_.Evalua(p_); // reads only: the simulation runs the same without it
        }
        if (p_.Timer_Pausa_Activo != 0) {
            Timer_Pausa_Timer(p_);
            r.pausa = true;
        }
    }
    if (turno % 5 == 0) {
        Timer_Sonido(p_, plataforma_);
        r.sonido = true;
    }
    // The snapshot is the whole slot's end, its sounds' turn included.
    if (r.segundo && p_.Aviso_Pendiente == Sin_Aviso && Instantaneas::Toca(p_)) {
        instantaneas_.Toma(p_, guia_, analisis_);
    }
    Escribe_Disparo();
    r.aviso = p_.Aviso_Pendiente != Sin_Aviso;
    return r;
}

void Partida::Avanza(int64_t ranuras) {
    for (int64_t i = 0; i < ranuras; ++i) {
        if (Avanza().aviso) {
            Atiende_Aviso(); // closed at once, in the slot that asked for it
        }
    }
}

void Partida::Atiende_Aviso() {
    paso_ = 0; // the box ends the stepped second: a new game follows it
    instantaneas_.Vacia();
    brasalia::Atiende_Aviso(p_, plataforma_);
}

// A minute with no snapshot is refused like any click a rule refuses.
bool Partida::Sin_Instantanea(const Comando& comando, const Clic& clic) const {
    return comando.Accion == Orden_De_Partida && comando.Nombre == "Volver_Atras" &&
           p_.Modo_Ayuda == 0 && !instantaneas_.Tiene(clic.Indice);
}

void Partida::Orden(const Comando& comando, const Clic& clic) {
    if (comando.Accion != Orden_De_Partida) {
        if (Cambia_Partida(comando.Nombre)) {
            instantaneas_.Vacia(); // another game: none of them is of it
        }
        return;
    }
    if (comando.Nombre == "Velocidad") {
        velocidad_ = clic.Indice;
    } else if (comando.Nombre == "Avanzar_Segundo") {
        paso_ += 10; // each press adds its own second
    } else if (comando.Nombre == "Volver_Atras" &&
               instantaneas_.Restaura(p_, guia_, analisis_, clic.Indice)) {
        // A snapshot is taken at a second's end: the next slot is the first of a second.
        desfase_ = static_cast<int>((10 - ranuras_ % 10) % 10);
        paso_ = 0;
    }
}

Resultado_Comando Partida::Ejecuta(const Comando& comando, const Clic& clic,
                                   std::string_view* motivo) {
    Plataforma_Anotada anotada(plataforma_);
    const Resultado_Comando r = Sin_Instantanea(comando, clic)
                                    ? Resultado_Comando::Rehusado
                                    : Ejecuta_Comando(p_, anotada, comando, clic, motivo);
    if (r == Resultado_Comando::Rehusado && motivo != nullptr && Sin_Instantanea(comando, clic)) {
        *motivo = "NO HAY INSTANTANEA DE ESE MINUTO";
    }
    if (r == Resultado_Comando::Ejecutado) {
        Orden(comando, clic);
    }
    Escribe_Disparo();
    // A click no control could take (an index past the array, a pointer outside the
    // area) did nothing and is not recorded: a replay would refuse it.
    if (grabacion_ != nullptr && r != Resultado_Comando::Indice_Invalido &&
        comando.Area.Contiene(clic)) {
        *grabacion_ << Linea_Guion(ranuras_, comando, clic, &anotada.respuesta)
                    << Copia_Cargado(anotada.cargado) << "\n";
        grabacion_->flush();
    }
    return r;
}

} // namespace brasalia
