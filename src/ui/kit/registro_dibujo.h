#pragma once
// What a live layer draws, call by call, without painting it: each drawing call leaves its
// footprint and a digest of what it draws (geometry, pen, brush, text, picture), so a frame
// can be compared with the one before and only the places that differ painted again.

#include <QPaintDevice>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintEngine;
class QString;

namespace brasalia::ui {

class Registro_Dibujo : public QPaintDevice {
public:
    explicit Registro_Dibujo(QSize tam);
    ~Registro_Dibujo() override;

    // A frame starts: paint it on this device between Empieza and Termina.
    void Empieza();
    // The part of the device where this frame differs from the one before (all of it
    // after Olvida or at the first frame).
    QRegion Termina();
    // The next frame is compared with nothing.
    void Olvida() { olvida_ = true; }

    // One drawing call: its digest and footprint on the device.
    void Anota(uint64_t huella, const QRect& caja);
    QSize Tam() const { return tam_; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    struct Trazo {
        uint64_t huella;
        int x, y, ancho, alto;
        friend auto operator<=>(const Trazo&, const Trazo&) = default;
    };
    QSize tam_;
    std::unique_ptr<QPaintEngine> motor_;
    std::vector<Trazo> ahora_;
    std::vector<Trazo> antes_;
    bool olvida_ = true;
};

// A text drawn through the kit: on a recording painter it is noted (by its string, font and
// pen) instead of shaped and drawn, and true is returned; on any other painter nothing
// happens and false is returned.
bool Anota_Texto(QPainter& pintor, const QRectF& caja, const QString& texto);

// Device pixels a layout pixel takes on the painter's device (the window's scale and the
// screen's own), 1 on a recording painter: kept pictures are made at this resolution.
qreal Escala_Dispositivo(const QPainter& pintor);

} // namespace brasalia::ui
