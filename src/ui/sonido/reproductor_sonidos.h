#pragma once
// Plays the eleven clips. They are made once, on a worker thread started with the
// player so the window need not wait for them, and never replaced, so a clip
// that is playing always reads valid data. One clip sounds at a time; a new one cuts
// the previous. Synchronous cues do not block the window: they are queued and played
// one after another, and Secuencia_Sonando() holds the sound timer meanwhile. What is
// asked while such a sequence plays (another clip, a stop) waits for its end, exactly
// as it would have waited for a blocking play. Without an audio device everything
// runs the same, silently.

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <array>
#include <deque>
#include <future>
#include <memory>

class QAudioSink;

namespace brasalia::ui {

class Lector_Clip;

class Reproductor_Sonidos : public QObject {
public:
    explicit Reproductor_Sonidos(QObject* padre = nullptr);
    ~Reproductor_Sonidos() override;

    void Suena(int clip);       // synchronous cue, queued
    void Suena_Async(int clip); // returns at once
    void Suena_Bucle(int clip); // repeats until stopped or cut
    void Calla();               // stops every clip (after a sequence in progress)
    // Stops at once, sequence included: for closing the window.
    void Corta();
    // A clip has played to its end: its timer calls these when the clip's time is up.
    void Fin_Sincrono();
    void Fin_Asincrono();

    bool Secuencia_Sonando() const { return secuencia_; }
    // The clip sounding now, 0 when none (also when there is no audio device).
    int Clip_Actual() const { return clip_actual_; }
    bool Hay_Salida() const { return salida_ != nullptr; }
    // The WAV data of a clip (waiting for the worker the first time); empty for an
    // unknown number.
    const QByteArray& Datos_Clip(int clip) const;

private:
    enum class Modo { Sincrono, Asincrono, Bucle, Callar };
    struct Orden {
        Modo modo;
        int clip;
    };

    void Pide(Orden orden);
    void Ejecuta(const Orden& orden);
    void Siguiente();
    void Arranca(int clip, bool bucle);
    void Para();

    using Clips = std::array<QByteArray, 11>;
    const Clips& Todos() const;

    mutable std::future<Clips> hechos_;
    mutable Clips clips_;
    std::deque<Orden> cola_;
    bool secuencia_ = false;
    int clip_actual_ = 0;
    QTimer fin_sincrono_;
    QTimer fin_asincrono_;
    std::unique_ptr<QAudioSink> salida_;
    std::unique_ptr<Lector_Clip> lector_;
};

} // namespace brasalia::ui
