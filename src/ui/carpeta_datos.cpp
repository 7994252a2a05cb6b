#include "ui/carpeta_datos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brasalia::ui {

QString Carpeta_Datos() {
    // Tests and portable installs name their own folder.
    if (const QString elegida = qEnvironmentVariable("BRASALIA_CARPETA"); !elegida.isEmpty()) {
        return QDir::toNativeSeparators(elegida);
    }
    const QString programa = QCoreApplication::applicationDirPath();
    if (QFileInfo(programa).isWritable()) {
        return QDir::toNativeSeparators(programa);
    }
    // The user's data folder may not exist yet: a save there would fail.
    const QString usuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(usuario);
    return QDir::toNativeSeparators(usuario);
}

} // namespace brasalia::ui
