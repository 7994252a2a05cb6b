#include "ui/sonido/reproductor_sonidos.h"

#include "ui/sonido/sintesis_sonidos.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brasalia::ui {

// Feeds the sink from a clip's samples, from start to end or round and round. It
// only reads the clip's data, which nobody changes while the game runs.
class Lector_Clip : public QIODevice {
public:
    Lector_Clip(const QByteArray& wav, bool bucle) : wav_(wav), bucle_(bucle) {
        // pos_ starts past the WAV header, so only sample bytes reach the sink.
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        // A looping clip never runs out, so it always reports the whole array as available.
        return (bucle_ ? wav_.size() : wav_.size() - pos_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* datos, qint64 maximo) override {
        qint64 leidos = 0;
        while (leidos < maximo) {
            if (pos_ >= wav_.size()) {
                if (!bucle_) {
                    break;
                }
                // At the end of the data a loop rewinds to the first sample, not to byte 0. With
                // maximo 1000 and 300 bytes left, a loop copies 300, rewinds and copies 700 more;
                // a single play returns 300, then 0 on later calls.
                pos_ = Tamano_Cabecera_Wav;
            }
            const qint64 n = std::min(maximo - leidos, static_cast<qint64>(wav_.size()) - pos_);
            std::memcpy(datos + leidos, wav_.constData() + pos_, static_cast<size_t>(n));
            pos_ += n;
            leidos += n;
        }
        return leidos;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // This is a reference, so the clip's bytes must outlive the reader; Para destroys the reader
    // only after stopping the sink.
    const QByteArray& wav_;
    bool bucle_;
    qint64 pos_ = Tamano_Cabecera_Wav;
};

namespace {

QAudioFormat Formato_Clips() {
    QAudioFormat f;
    f.setSampleRate(Muestras_Por_Segundo);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

int Milisegundos(int clip) {
    // The length is rounded up to whole milliseconds, so the timer is never set short of the clip:
    // a clip of 0.2503 s gives 251 ms.
    return static_cast<int>(std::ceil(Duracion_Clip(clip) * 1000.0));
}

} // namespace

Reproductor_Sonidos::Reproductor_Sonidos(QObject* padre) : QObject(padre) {
    // The synthesis takes a good part of a second: the window opens meanwhile.
    hechos_ = std::async(std::launch::async, [] {
        Clips clips;
        for (int clip = Primer_Clip; clip <= Ultimo_Clip; ++clip) {
            const std::vector<uint8_t> wav = Sintetiza_Clip(clip);
            // Clip numbers are shifted by Primer_Clip to index the array.
            clips[static_cast<size_t>(clip - Primer_Clip)] = QByteArray(
                reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size()));
        }
        return clips;
    });
    fin_sincrono_.setSingleShot(true);
    fin_asincrono_.setSingleShot(true);
    connect(&fin_sincrono_, &QTimer::timeout, this, &Reproductor_Sonidos::Fin_Sincrono);
    connect(&fin_asincrono_, &QTimer::timeout, this, &Reproductor_Sonidos::Fin_Asincrono);

    // No device, or one that cannot take our format: the game stays silent.
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    if (!dispositivo.isNull() && dispositivo.isFormatSupported(Formato_Clips())) {
        // Without a sink, clips are still tracked and their timers still run, only without sound.
        salida_ = std::make_unique<QAudioSink>(dispositivo, Formato_Clips());
    }
}

Reproductor_Sonidos::~Reproductor_Sonidos() {
    Corta();
    if (hechos_.valid()) {
        // Waits for the synthesis thread if its result was never collected.
        hechos_.wait();
    }
}

const Reproductor_Sonidos::Clips& Reproductor_Sonidos::Todos() const {
    if (hechos_.valid()) {
        // get can be called only once: the first call blocks until synthesis is done, after which
        // the future is no longer valid and later calls return the stored clips.
        clips_ = hechos_.get();
    }
    return clips_;
}

const QByteArray& Reproductor_Sonidos::Datos_Clip(int clip) const {
    if (clip < Primer_Clip || clip > Ultimo_Clip) {
        // Out-of-range numbers get a shared empty array, which Pide treats as nothing to play.
        static const QByteArray vacio;
        return vacio;
    }
    return Todos()[static_cast<size_t>(clip - Primer_Clip)];
}

void Reproductor_Sonidos::Suena(int clip) {
    Pide({Modo::Sincrono, clip});
}
void Reproductor_Sonidos::Suena_Async(int clip) {
    Pide({Modo::Asincrono, clip});
}
void Reproductor_Sonidos::Suena_Bucle(int clip) {
    Pide({Modo::Bucle, clip});
}
void Reproductor_Sonidos::Calla() {
    Pide({Modo::Callar, 0});
}

void Reproductor_Sonidos::Corta() {
    // Unlike Calla, this drops the queue and any running sequence as well as the sound, without
    // waiting.
    cola_.clear();
    fin_sincrono_.stop();
    secuencia_ = false;
    Para();
}

void Reproductor_Sonidos::Fin_Sincrono() {
    fin_sincrono_.stop();
    secuencia_ = false;
    // The sequence flag is cleared first, or Siguiente would run nothing.
    clip_actual_ = 0;
    Siguiente();
}

void Reproductor_Sonidos::Fin_Asincrono() {
    fin_asincrono_.stop();
    // Only the bookkeeping ends here; the sound itself stops when the reader runs out of data.
    clip_actual_ = 0;
}

void Reproductor_Sonidos::Pide(Orden orden) {
    // Unknown or empty clips are dropped, even during a sequence; Callar always passes this check.
    if (orden.modo != Modo::Callar && Datos_Clip(orden.clip).isEmpty()) {
        return;
    }
    // During a sequence every request, Callar included, waits in the queue.
    if (secuencia_) {
        cola_.push_back(orden);
        return;
    }
    Ejecuta(orden);
}

void Reproductor_Sonidos::Ejecuta(const Orden& orden) {
    switch (orden.modo) {
    case Modo::Sincrono:
        Arranca(orden.clip, false);
        secuencia_ = true;
        // The sequence lasts the clip's rounded-up length, even when there is no audio device.
        fin_sincrono_.start(Milisegundos(orden.clip));
        break;
    case Modo::Asincrono:
        Arranca(orden.clip, false);
        fin_asincrono_.start(Milisegundos(orden.clip));
        break;
    case Modo::Bucle:
        Arranca(orden.clip, true);
        break;
    case Modo::Callar:
        Para();
        break;
    }
}

void Reproductor_Sonidos::Siguiente() {
    // Queued orders run until one of them starts a new sequence. Asynchronous and looping orders
    // run straight on, each cutting off the previous one, so of several in a row only the last is
    // heard.
    while (!secuencia_ && !cola_.empty()) {
        const Orden orden = cola_.front();
        cola_.pop_front();
        Ejecuta(orden);
    }
}

void Reproductor_Sonidos::Arranca(int clip, bool bucle) {
    // Stopping first frees the sink and removes the previous reader before the new one is made.
    Para();
    clip_actual_ = clip;
    if (salida_ == nullptr) {
        return;
    }
    lector_ = std::make_unique<Lector_Clip>(Datos_Clip(clip), bucle);
    salida_->start(lector_.get());
}

void Reproductor_Sonidos::Para() {
    fin_asincrono_.stop();
    clip_actual_ = 0;
    if (salida_ != nullptr) {
        // The sink is stopped before the reader is destroyed, so it never reads from a freed
        // device.
        salida_->stop();
    }
    lector_.reset();
}

} // namespace brasalia::ui
