/*
 * Makes Spanish the default locale, then loads Qt's qtbase Spanish translation from Qt's
 * translations folder, with the application as the translator's parent.
 */
#include "ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brasalia::ui {

QTranslator* Instala_Traducciones(QCoreApplication& aplicacion) {
    // The game speaks Spanish whatever the desktop's language.
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(espanol);
    auto* traductor = new QTranslator(&aplicacion);
    if (!traductor->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load still leaves Spanish as the default locale but installs no translator.
        delete traductor;
        return nullptr;
    }
    QCoreApplication::installTranslator(traductor);
    return traductor;
}

} // namespace brasalia::ui
