#include "ui/carpeta_datos.h"

#include "base/datos_programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace brasalia::ui {

namespace {

Datos_Programa Datos() {
    return Busca_Datos(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

} // namespace

QString Carpeta_Datos() {
    // Tests and portable installs name their own folder.
    if (const QString elegida = qEnvironmentVariable("BRASALIA_CARPETA"); !elegida.isEmpty()) {
        return QDir::toNativeSeparators(elegida);
    }
    // An installed program's folder is the system's, shared by every user, even where
    // it can be written (as root): only a build folder keeps the games beside the program.
    const QString programa = QCoreApplication::applicationDirPath();
    if (!Datos().instalado && QFileInfo(programa).isWritable()) {
        return QDir::toNativeSeparators(programa);
    }
    // The user's data folder may not exist yet: a save there would fail. Named after the
    // program alone, so the organisation name the settings need does not move the games.
    const QString usuario = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(usuario);
    return QDir::toNativeSeparators(usuario);
}

QString Carpeta_Datos_Programa() {
    const Datos_Programa datos = Datos();
    return QDir::toNativeSeparators(QFile::decodeName(datos.carpeta.c_str()));
}

} // namespace brasalia::ui
