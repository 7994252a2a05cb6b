#include "ui/carpeta_datos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brasalia::ui {

QString Carpeta_Datos() {
    const QString programa = QCoreApplication::applicationDirPath();
    if (QFileInfo(programa).isWritable()) {
        return QDir::toNativeSeparators(programa);
    }
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace brasalia::ui
