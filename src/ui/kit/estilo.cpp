/*
 * Builds the panel's fonts and prints text at a top-left corner. Each font is fixed in pixels and
 * given a list of fallback families. Text goes through the shaped-text cache that the mimics also
 * use, and Anota_Texto may take the text instead of having it drawn.
 */
#include "ui/kit/estilo.h"

#include "ui/kit/mimico.h"
#include "ui/kit/registro_dibujo.h"

#include <QFontMetricsF>
#include <QStaticText>

#include <cmath>

namespace brasalia::ui {

QFont Letra_Pequena_En_Pixeles(int pixeles, bool negrita) {
    QFont f;
    // Families are tried in the order listed, so a later one is used only when the earlier ones
    // are not installed.
    f.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont Letra_Pequena(double puntos, bool negrita) {
    // At 96 dpi a point is 4/3 of a pixel, rounded to the nearest pixel: 8.25 points give exactly
    // 11 pixels, and 7 points give 9.33, so 9.
    return Letra_Pequena_En_Pixeles(static_cast<int>(std::lround(puntos * 96.0 / 72.0)), negrita);
}

QFont Letra_Globo() {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(11);
    return f;
}

QFont Letra_Grande(int pixeles) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setPixelSize(pixeles);
    f.setBold(true);
    return f;
}

QFont Letra_Fija(int pixeles) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    // The style hint and fixed pitch steer the font matcher to some monospace face when none of
    // the named families is installed.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(pixeles);
    return f;
}

void Texto_En(QPainter& pintor, double x, double y, const QString& texto) {
    // Shaped once and kept, as the mimics' texts.
    const QStaticText& preparado = Texto_Preparado(pintor.font(), texto);
    // The box handed over is the shaped text's own size at (x, y); the text is drawn only when
    // Anota_Texto returns false.
    if (!Anota_Texto(pintor, QRectF(QPointF(x, y), preparado.size()), texto)) {
        pintor.drawStaticText(QPointF(x, y), preparado);
    }
}

} // namespace brasalia::ui
