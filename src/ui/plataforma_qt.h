#pragma once
// The game's platform: Yes/No boxes with a title, the help box, and the clips
// played through the sound player.

#include "base/plataforma.h"

#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>

namespace brasalia::ui {

// The game's Yes/No box: "Sí" and "No", with No the default and the Escape answer.
std::unique_ptr<QMessageBox> Crea_Caja_Pregunta(QWidget* padre, std::string_view titulo,
                                                std::string_view pregunta);

class Dialogo_Ayuda;
class Reproductor_Sonidos;

class Plataforma_Qt : public Plataforma {
public:
    explicit Plataforma_Qt(QWidget* ventana);
    ~Plataforma_Qt() override;

    // The box is modal for the player only: the timers go on, and the handlers check
    // their conditions again once it is answered.
    bool Pregunta(std::string_view titulo, std::string_view pregunta) override;
    // A plain notice with an OK button; the game stops its plant timers before it asks.
    void Avisa(std::string_view titulo, std::string_view texto) override;
    void Muestra_Ayuda(int imagen) override;
    void Anuncia(std::string_view texto) override;
    // Where the notices are shown (the top panel).
    void Anuncia_En(std::function<void(const QString&)> destino) { anuncio_ = std::move(destino); }

    void Suena_Sonido(int clip) override;
    void Suena_Sonido_Async(int clip) override;
    void Suena_Sonido_Bucle(int clip) override;
    void Calla_Sonido() override;
    bool Secuencia_Sonando() const override;
    std::string Ruta_Datos(std::string_view archivo) override;
    // The data files go to this folder instead of the usual one (tests).
    void Usa_Carpeta(const QString& carpeta) { carpeta_ = carpeta; }

    // In fast time a synchronous cue would hold the game's sounds for many game seconds:
    // it is skipped; the other clips still play at their own, real pace.
    void Acelerada(bool acelerada) { acelerada_ = acelerada; }

    // Silences at once, for closing the window.
    void Corta_Sonido();
    Dialogo_Ayuda& Ayuda() { return *ayuda_; }

private:
    QWidget* ventana_;
    Dialogo_Ayuda* ayuda_;
    Reproductor_Sonidos* reproductor_;
    QString carpeta_;
    std::function<void(const QString&)> anuncio_;
    bool acelerada_ = false;
};

} // namespace brasalia::ui
