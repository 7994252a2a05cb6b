// The widget tests need one application object; they render off screen. The files a
// window or a test game writes go to a folder of this test process only (the one the
// test games of support.h write to), removed at exit.

#include "temporal.h"

#include <QApplication>

#include <QDir>
#include <QSettings>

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

// Every test starts from no saved settings, as a first run does.
class Sin_Ajustes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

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
    // The player's settings are never read or written by a test.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(brasalia::prueba::Carpeta_Prueba().string()));
    QApplication aplicacion(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Sin_Ajustes);
    return RUN_ALL_TESTS();
}
