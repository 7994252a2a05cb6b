// The widget tests need one application object; they render off screen. The files a
// window or a test game writes go to a folder of this test process only (the one the
// test games of support.h write to), removed at exit.

#include "temporal.h"

#include <QApplication>

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {

QString Nombre_Carpeta() {
    return QDir::temp().filePath(QStringLiteral("brasalia-%1").arg(::getpid()));
}

void Borra_Carpeta() {
    QDir(Nombre_Carpeta()).removeRecursively();
}

} // namespace

const std::filesystem::path& brasalia::prueba::Carpeta_Prueba() {
    // Never destroyed: the removal at exit still needs the name.
    static const std::filesystem::path* const carpeta = [] {
        QDir().mkpath(Nombre_Carpeta());
        std::atexit(Borra_Carpeta);
        return new std::filesystem::path(Nombre_Carpeta().toStdString());
    }();
    return *carpeta;
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("BRASALIA_CARPETA",
            QByteArray::fromStdString(brasalia::prueba::Carpeta_Prueba().string()));
    QApplication aplicacion(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
