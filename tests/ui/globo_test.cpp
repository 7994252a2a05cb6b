#include "economy/mensajes.h"
#include "ui/estilo.h"
#include "ui/globo.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace brasalia::ui {
namespace {

// Wraps measured with the balloon's face; it must have Arial's metrics.
QFontMetricsF Medida_Globo() {
    const QFontInfo info(Letra_Globo());
    EXPECT_TRUE(info.family() == QStringLiteral("Arial") ||
                info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
    return QFontMetricsF(Letra_Globo());
}

TEST(Globo, ElMensaje303SeParteSinPerderNadaYPorDebajoDe200Pixeles) {
    const QString texto = Texto_Qt(Texto_Mensaje(303));
    const QFontMetricsF medida = Medida_Globo();
    const QStringList lineas = Lineas_Globo(texto, medida);
    EXPECT_EQ(lineas.join(QString()), texto);
    for (const QString& l : lineas) {
        EXPECT_LT(std::lround(medida.horizontalAdvance(l)), 200) << l.toStdString();
    }
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("Le avisamos que el precio del Carbón "),
                                   QStringLiteral("ha alcanzado un valor menor del 40% "),
                                   QStringLiteral("en el mercado.     - Fin del aviso - ")}));
}

TEST(Globo, LasTiradasLargasDeBlancosDejanSoloElCierreEnLaUltimaLinea) {
    const QFontMetricsF medida = Medida_Globo();
    for (int n : {307, 309, 310, 311, 312, 313, 350}) {
        const QStringList lineas = Lineas_Globo(Texto_Qt(Texto_Mensaje(n)), medida);
        const QString cierre =
            n == 350 ? QStringLiteral("- Quelmor.") : QStringLiteral("- Fin del aviso -");
        EXPECT_EQ(lineas.last().trimmed(), cierre) << n;
        EXPECT_TRUE(lineas[lineas.size() - 2].trimmed().endsWith(QLatin1Char('.'))) << n;
    }
}

TEST(Globo, UnTextoCortoVaEnUnaSolaLinea) {
    const QFontMetricsF medida(Letra_Globo());
    EXPECT_EQ(Lineas_Globo(QStringLiteral("Hola a todos. "), medida),
              QStringList{QStringLiteral("Hola a todos. ")});
}

TEST(Globo, UnaPalabraQueNoCabeEsperaALaSiguienteLinea) {
    const QFontMetricsF medida(Letra_Globo());
    const QString largo(60, QLatin1Char('m'));
    // The long word does not fit after "a ", so "a " is printed first; the word then
    // goes, with the next one, to the last line.
    const QStringList l =
        Lineas_Globo(QStringLiteral("a ") + largo + QStringLiteral(" b "), medida);
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.first(), QStringLiteral("a "));
    EXPECT_EQ(l.join(QString()), QStringLiteral("a ") + largo + QStringLiteral(" b "));
}

} // namespace
} // namespace brasalia::ui
