/*
 * Carries out the platform calls with Qt. Question and notice boxes open over the main window with
 * Spanish button texts, and the help dialog runs modally. Sound requests are forwarded to the
 * sound player, announcements go to whatever callback was set, and data-file paths are built here.
 * Each box is built for its call and destroyed after it is answered.
 */
#include "ui/plataforma_qt.h"

#include "ui/ayuda/dialogo_ayuda.h"
#include "ui/carpeta_datos.h"
#include "ui/kit/estilo.h"
#include "ui/sonido/reproductor_sonidos.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace brasalia::ui {

Plataforma_Qt::Plataforma_Qt(QWidget* ventana)
    : ventana_(ventana), ayuda_(new Dialogo_Ayuda(ventana)),
      reproductor_(new Reproductor_Sonidos(ventana)) {}

Plataforma_Qt::~Plataforma_Qt() = default;

std::unique_ptr<QMessageBox> Crea_Caja_Pregunta(QWidget* padre, std::string_view titulo,
                                                std::string_view pregunta) {
    auto caja =
        std::make_unique<QMessageBox>(QMessageBox::Question, Texto_Qt(titulo), Texto_Qt(pregunta),
                                      QMessageBox::Yes | QMessageBox::No, padre);
    // Our own words, whatever translations the system has.
    caja->button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    caja->button(QMessageBox::No)->setText(QStringLiteral("No"));
    // Every question stops, repairs or takes something away: Enter must not agree.
    caja->setDefaultButton(QMessageBox::No);
    caja->setEscapeButton(QMessageBox::No);
    return caja;
}

bool Plataforma_Qt::Pregunta(std::string_view titulo, std::string_view pregunta) {
    const auto caja = Crea_Caja_Pregunta(ventana_, titulo, pregunta);
    // Only Yes returns true; No, Escape or closing the box all return false.
    return caja->exec() == QMessageBox::Yes;
}

void Plataforma_Qt::Avisa(std::string_view titulo, std::string_view texto) {
    // Lines may break with LF CR pairs; the toolkit breaks on LF alone.
    QString cuerpo = Texto_Qt(texto);
    // For example, "A\r\nB" and "A\n\rB" both become "A\nB".
    cuerpo.remove(QLatin1Char('\r'));
    QMessageBox caja(QMessageBox::NoIcon, Texto_Qt(titulo), cuerpo, QMessageBox::Ok, ventana_);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
}

void Plataforma_Qt::Muestra_Ayuda(int imagen) {
    ayuda_->Ayudar(imagen);
    // The image is chosen before the dialog runs modally.
    ayuda_->exec();
}

void Plataforma_Qt::Anuncia(std::string_view texto) {
    // If no destination has been set through Anuncia_En, announcements are dropped.
    if (anuncio_) {
        anuncio_(Texto_Qt(texto));
    }
}

void Plataforma_Qt::Suena_Sonido(int clip) {
    // Only synchronous cues are skipped in fast time; the asynchronous and looping calls below
    // ignore the flag.
    if (acelerada_) {
        return;
    }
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
    // An empty carpeta_ means the usual data folder; after Usa_Carpeta, the file name is joined to
    // that folder instead.
    return QDir(carpeta_.isEmpty() ? Carpeta_Datos() : carpeta_)
        .filePath(Texto_Qt(archivo))
        .toStdString();
}

void Plataforma_Qt::Corta_Sonido() {
    reproductor_->Corta();
}

} // namespace brasalia::ui
