/*
 * Records each QPainter call made on a Registro_Dibujo instead of drawing it. Motor_Registro is
 * the device's paint engine: updateState keeps the painter's pen, brush, transform, hints,
 * composition, opacity and clip, and folds them into one state digest and a stroke margin. Each
 * drawing call then starts from that digest, adds a call class and its geometry or content, and
 * notes the result with its device footprint widened by the margin. A frame is painted between
 * Empieza and Termina, and Termina returns the region where this frame's notes differ from the
 * last frame's.
 */
#include "ui/kit/registro_dibujo.h"

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace brasalia::ui {

namespace {

// FNV-1a over the bytes of what is drawn.
struct Huella {
    // Each byte is XORed in and the value multiplied, wrapping at 64 bits, so equal byte runs
    // always give equal digests.
    uint64_t h = 14695981039346656037ull;
    void Suma(const void* datos, size_t n) {
        const auto* b = static_cast<const unsigned char*>(datos);
        for (size_t i = 0; i < n; ++i) {
            h = (h ^ b[i]) * 1099511628211ull;
        }
    }
    // Hashes the object's raw bytes, so it suits plain scalars; for doubles 0.0 and -0.0 give
    // different digests.
    template <class T> void Valor(const T& v) { Suma(&v, sizeof v); }
    // Widened to double so the digest is the same whatever size qreal has.
    void Real(qreal v) { Valor(static_cast<double>(v)); }
    void Rect(const QRectF& r) {
        Real(r.x());
        Real(r.y());
        Real(r.width());
        Real(r.height());
    }
};

// Paints nothing: every override only digests its arguments and hands a footprint to the owning
// Registro_Dibujo.
class Motor_Registro final : public QPaintEngine {
public:
    explicit Motor_Registro(Registro_Dibujo& registro)
        : QPaintEngine(QPaintEngine::AllFeatures), registro_(registro) {}

    // Pen, brush and transform go back to defaults at each begin, so a new painter's calls are not
    // hashed with the last painter's state.
    bool begin(QPaintDevice*) override {
        transformacion_ = QTransform();
        pluma_ = QPen();
        brocha_ = QBrush();
        Rehace_Estado();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only flagged parts of the state change, but the digest and margin are rebuilt after every
    // update.
    void updateState(const QPaintEngineState& e) override {
        const DirtyFlags f = e.state();
        if (f & DirtyPen) {
            pluma_ = e.pen();
        }
        if (f & DirtyBrush) {
            brocha_ = e.brush();
        }
        if (f & DirtyTransform) {
            transformacion_ = e.transform();
        }
        if (f & DirtyHints) {
            pistas_ = static_cast<int>(e.renderHints());
        }
        if (f & DirtyCompositionMode) {
            composicion_ = static_cast<int>(e.compositionMode());
        }
        if (f & DirtyOpacity) {
            opacidad_ = e.opacity();
        }
        if (f & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) {
            // The clip counts only by its bounding box; a disabled clip hashes as an empty
            // rectangle.
            recorte_ = e.isClipEnabled() ? e.clipRegion().boundingRect() : QRect();
        }
        Rehace_Estado();
    }

    void drawRects(const QRectF* r, int n) override {
        // Each rectangle is noted on its own, so moving one rectangle marks only its old and new
        // places.
        for (int i = 0; i < n; ++i) {
            Huella h = Base(1);
            h.Rect(r[i]);
            Anota(h, r[i]);
        }
    }
    void drawLines(const QLineF* l, int n) override {
        for (int i = 0; i < n; ++i) {
            Huella h = Base(2);
            // The endpoints are hashed in drawing order, so a reversed line differs, while the
            // footprint is normalized to cover both ends.
            h.Rect(QRectF(l[i].p1(), l[i].p2()));
            Anota(h, QRectF(l[i].p1(), l[i].p2()).normalized());
        }
    }
    void drawEllipse(const QRectF& r) override {
        Huella h = Base(3);
        h.Rect(r);
        Anota(h, r);
    }
    void drawPath(const QPainterPath& camino) override {
        Huella h = Base(4);
        for (int i = 0; i < camino.elementCount(); ++i) {
            const QPainterPath::Element e = camino.elementAt(i);
            h.Real(e.x);
            h.Real(e.y);
            h.Valor(static_cast<int>(e.type));
        }
        // The control-point box contains every curve segment, so the footprint is never smaller
        // than what is drawn.
        Anota(h, camino.controlPointRect());
    }
    void drawPoints(const QPointF* p, int n) override {
        for (int i = 0; i < n; ++i) {
            Huella h = Base(5);
            h.Real(p[i].x());
            h.Real(p[i].y());
            // A point has a zero-size box; the margin gives its footprint an area.
            Anota(h, QRectF(p[i], QSizeF(0, 0)));
        }
    }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override {
        Huella h = Base(6);
        h.Valor(static_cast<int>(modo));
        // Corners by hand: a union of empty rectangles stays empty.
        qreal x0 = n > 0 ? p[0].x() : 0.0;
        qreal y0 = n > 0 ? p[0].y() : 0.0;
        qreal x1 = x0;
        qreal y1 = y0;
        for (int i = 0; i < n; ++i) {
            h.Real(p[i].x());
            h.Real(p[i].y());
            x0 = std::min(x0, p[i].x());
            y0 = std::min(y0, p[i].y());
            x1 = std::max(x1, p[i].x());
            y1 = std::max(y1, p[i].y());
        }
        // Points (5,1) and (2,7) give the box from (2,1) to (5,7).
        const QRectF caja(QPointF(x0, y0), QPointF(x1, y1));
        Anota(h, caja);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        Huella h = Base(7);
        h.Rect(r);
        h.Rect(sr);
        // The pixmap counts by its cache key, not by its pixels.
        h.Valor(pm.cacheKey());
        Anota(h, r);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& p) override {
        Huella h = Base(8);
        h.Rect(r);
        h.Real(p.x());
        h.Real(p.y());
        h.Valor(pm.cacheKey());
        Anota(h, r);
    }
    void drawImage(const QRectF& r, const QImage& im, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        Huella h = Base(9);
        h.Rect(r);
        h.Rect(sr);
        h.Valor(im.cacheKey());
        Anota(h, r);
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        Huella h = Base(10);
        h.Real(p.x());
        h.Real(p.y());
        const QString texto = ti.text();
        h.Suma(texto.constData(), sizeof(QChar) * static_cast<size_t>(texto.size()));
        h.Valor(qHash(ti.font()));
        // The footprint runs from the ascent above the baseline at p to the descent below it, as
        // wide as the item.
        Anota(h, QRectF(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent()));
    }

private:
    // What the painter's state adds to every call.
    void Rehace_Estado() {
        Huella h;
        h.Valor(pluma_.color().rgba());
        h.Real(pluma_.widthF());
        h.Valor(static_cast<int>(pluma_.style()));
        h.Valor(static_cast<int>(pluma_.capStyle()));
        h.Valor(static_cast<int>(pluma_.joinStyle()));
        h.Valor(brocha_.color().rgba());
        h.Valor(static_cast<int>(brocha_.style()));
        if (brocha_.style() == Qt::TexturePattern) {
            h.Valor(brocha_.texture().cacheKey());
        }
        for (const qreal m : {transformacion_.m11(), transformacion_.m12(), transformacion_.m21(),
                              transformacion_.m22(), transformacion_.dx(), transformacion_.dy()}) {
            h.Real(m);
        }
        h.Valor(pistas_);
        h.Valor(composicion_);
        h.Real(opacidad_);
        h.Rect(recorte_);
        estado_ = h.h;
        // The larger absolute row sum of the matrix bounds how far the transform stretches a unit
        // length.
        const qreal escala =
            std::max(std::abs(transformacion_.m11()) + std::abs(transformacion_.m12()),
                     std::abs(transformacion_.m21()) + std::abs(transformacion_.m22()));
        // A NoPen stroke adds no width; any other pen counts as at least one pixel wide.
        const qreal grosor =
            pluma_.style() == Qt::NoPen ? 0.0 : std::max<qreal>(1.0, pluma_.widthF());
        // Half the stroke width in device pixels, rounded up, plus two: a 3-pixel pen at scale 2
        // gives ceil(3) + 2 = 5.
        margen_ = static_cast<int>(std::ceil(grosor * escala / 2.0)) + 2;
    }
    // The class number keeps, say, a rectangle and an ellipse with the same box and state from
    // sharing a digest.
    Huella Base(int clase) const {
        Huella h;
        h.Valor(estado_);
        h.Valor(clase);
        return h;
    }
    // The box is mapped to device pixels, aligned outward to whole pixels and widened by the
    // margin on every side.
    void Anota(const Huella& h, const QRectF& r) {
        registro_.Anota(h.h, transformacion_.mapRect(r).toAlignedRect().adjusted(-margen_, -margen_,
                                                                                 margen_, margen_));
    }

    Registro_Dibujo& registro_;
    QTransform transformacion_;
    QPen pluma_;
    QBrush brocha_;
    int pistas_ = 0;
    int composicion_ = 0;
    qreal opacidad_ = 1.0;
    QRect recorte_;
    uint64_t estado_ = 0;
    int margen_ = 2;
};

} // namespace

// olvida_ starts true, so the first Termina returns the whole device.
Registro_Dibujo::Registro_Dibujo(QSize tam)
    : tam_(tam), motor_(std::make_unique<Motor_Registro>(*this)) {}

Registro_Dibujo::~Registro_Dibujo() = default;

QPaintEngine* Registro_Dibujo::paintEngine() const {
    return motor_.get();
}

int Registro_Dibujo::metric(PaintDeviceMetric metrica) const {
    switch (metrica) {
    case PdmWidth:
        return tam_.width();
    case PdmHeight:
        return tam_.height();
    case PdmWidthMM:
        // Pixels to millimetres at 96 dpi, since 254/960 equals 25.4/96: 960 pixels give 254 mm.
        return tam_.width() * 254 / 960;
    case PdmHeightMM:
        return tam_.height() * 254 / 960;
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96; // as an image's, so fonts measure as where the frame is painted
    // A ratio of 1 keeps the recording in layout pixels.
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

void Registro_Dibujo::Empieza() {
    // Only the current frame's list is cleared; antes_ keeps the last frame for Termina.
    ahora_.clear();
}

void Registro_Dibujo::Anota(uint64_t huella, const QRect& caja) {
    // Duplicates are kept, so drawing the same thing twice differs from drawing it once.
    ahora_.push_back({huella, caja.x(), caja.y(), caja.width(), caja.height()});
}

QRegion Registro_Dibujo::Termina() {
    // Sorting makes the comparison independent of call order.
    std::sort(ahora_.begin(), ahora_.end());
    QRegion zona;
    if (olvida_) {
        olvida_ = false;
        zona = QRect(QPoint(0, 0), tam_);
    } else if (ahora_ != antes_) {
        std::vector<Trazo> distintos;
        // Notes found in only one frame: a rectangle moved from A to B leaves its old note and its
        // new one, so the region is A plus B.
        std::set_symmetric_difference(ahora_.begin(), ahora_.end(), antes_.begin(), antes_.end(),
                                      std::back_inserter(distintos));
        for (const Trazo& t : distintos) {
            zona += QRect(t.x, t.y, t.ancho, t.alto);
        }
        if (distintos.empty()) {
            // The same calls in another order: where they overlap is not known.
            zona = QRect(QPoint(0, 0), tam_);
        }
    }
    // The sorted current frame becomes the one the next Termina compares with; the old list is
    // emptied by the next Empieza.
    std::swap(ahora_, antes_);
    // Footprints reaching past the device edge are cut to the device.
    return zona & QRect(QPoint(0, 0), tam_);
}

bool Anota_Texto(QPainter& pintor, const QRectF& caja, const QString& texto) {
    // The painter's device tells whether this is a recording pass.
    auto* registro = dynamic_cast<Registro_Dibujo*>(pintor.device());
    if (registro == nullptr) {
        return false;
    }
    Huella h;
    // Class 11 lies outside the engine's classes 1 to 10, so noted text never matches an engine
    // call.
    h.Valor(11);
    h.Suma(texto.constData(), sizeof(QChar) * static_cast<size_t>(texto.size()));
    h.Valor(qHash(pintor.font()));
    h.Valor(pintor.pen().color().rgba());
    h.Valor(pintor.opacity());
    // The box goes to device coordinates with two pixels of slack; its corner is hashed so moved
    // text differs.
    const QRect r = pintor.transform().mapRect(caja).toAlignedRect().adjusted(-2, -2, 2, 2);
    h.Valor(r.x());
    h.Valor(r.y());
    registro->Anota(h.h, r);
    return true;
}

qreal Escala_Dispositivo(const QPainter& pintor) {
    const QTransform t = pintor.deviceTransform();
    // The length of the transform's first column is its horizontal scale, unchanged by rotation; a
    // zero length gives 1.
    const qreal escala = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    return escala > 0.0 ? escala : 1.0;
}

} // namespace brasalia::ui
