#pragma once
// The game's platform: Yes/No boxes with a title, the help box, and the clips
// played through the sound player.

#include "base/plataforma.h"

#include <QWidget>

namespace brasalia::ui {

class Dialogo_Ayuda;
class Reproductor_Sonidos;

class Plataforma_Qt : public Plataforma {
public:
    explicit Plataforma_Qt(QWidget* ventana);
    ~Plataforma_Qt() override;

    // The box is modal for the player only: the timers go on, and the handlers check
    // their conditions again once it is answered.
    bool Pregunta(std::string_view titulo, std::string_view pregunta) override;
    void Muestra_Ayuda(int imagen) override;

    void Suena_Sonido(int clip) override;
    void Suena_Sonido_Async(int clip) override;
    void Suena_Sonido_Bucle(int clip) override;
    void Calla_Sonido() override;
    bool Secuencia_Sonando() const override;
    std::string Ruta_Datos(std::string_view archivo) override;
    void Informa(std::string_view titulo, std::string_view texto) override;

    // Silences at once, for closing the window.
    void Corta_Sonido();
    Dialogo_Ayuda& Ayuda() { return *ayuda_; }

private:
    QWidget* ventana_;
    Dialogo_Ayuda* ayuda_;
    Reproductor_Sonidos* reproductor_;
};

} // namespace brasalia::ui
