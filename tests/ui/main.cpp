// The widget tests need one application object; they render off screen.

#include <QApplication>

#include <QDir>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The files a window writes go to a folder of this test process only.
    const QString carpeta = QDir::temp().filePath(QStringLiteral("brasalia-ui-%1").arg(::getpid()));
    QDir().mkpath(carpeta);
    qputenv("BRASALIA_CARPETA", carpeta.toUtf8());
    QApplication aplicacion(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    QDir(carpeta).removeRecursively();
    return resultado;
}
