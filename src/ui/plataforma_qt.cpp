#include "ui/plataforma_qt.h"

#include "ui/ayuda/dialogo_ayuda.h"
#include "ui/carpeta_datos.h"
#include "ui/kit/estilo.h"
#include "ui/sonido/reproductor_sonidos.h"

#include <QDir>
#include <QMessageBox>

namespace brasalia::ui {

Plataforma_Qt::Plataforma_Qt(QWidget* ventana)
    : ventana_(ventana), ayuda_(new Dialogo_Ayuda(ventana)),
      reproductor_(new Reproductor_Sonidos(ventana)) {}

Plataforma_Qt::~Plataforma_Qt() = default;

bool Plataforma_Qt::Pregunta(std::string_view titulo, std::string_view pregunta) {
    QMessageBox caja(QMessageBox::Question, Texto_Qt(titulo), Texto_Qt(pregunta),
                     QMessageBox::Yes | QMessageBox::No, ventana_);
    caja.setDefaultButton(QMessageBox::Yes);
    return caja.exec() == QMessageBox::Yes;
}

void Plataforma_Qt::Muestra_Ayuda(int imagen) {
    ayuda_->Ayudar(imagen);
    ayuda_->exec();
}

void Plataforma_Qt::Suena_Sonido(int clip) {
    reproductor_->Suena(clip);
}
void Plataforma_Qt::Suena_Sonido_Async(int clip) {
    reproductor_->Suena_Async(clip);
}
void Plataforma_Qt::Suena_Sonido_Bucle(int clip) {
    reproductor_->Suena_Bucle(clip);
}
void Plataforma_Qt::Calla_Sonido() {
    reproductor_->Calla();
}
bool Plataforma_Qt::Secuencia_Sonando() const {
    return reproductor_->Secuencia_Sonando();
}
std::string Plataforma_Qt::Ruta_Datos(std::string_view archivo) {
    return QDir(Carpeta_Datos()).filePath(Texto_Qt(archivo)).toStdString();
}

void Plataforma_Qt::Informa(std::string_view titulo, std::string_view texto) {
    QMessageBox caja(QMessageBox::Warning, Texto_Qt(titulo), Texto_Qt(texto), QMessageBox::Ok,
                     ventana_);
    caja.exec();
}

void Plataforma_Qt::Corta_Sonido() {
    reproductor_->Corta();
}

} // namespace brasalia::ui
