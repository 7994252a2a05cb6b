#pragma once
// The top panel P_Panel: annunciator, acknowledge and lamp-test buttons, the
// loudspeaker, the telephone with its balloon and request list, the help button, the screen
// buttons, the clock, "ALARMA -OUT-", the drum gauge, the burner map, the store bars, the supply
// ban, the power values, and the mini screen with its rotation button.

#include "ui/kit/registro_dibujo.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Anunciador;
class Boton_Panel;
class Botones_Pantallas;
class Ejecutor_Comandos;
class Globo;
class Lista_Llamadas;
class Mini_Pantalla;

class Panel_Superior : public QWidget {
public:
    Panel_Superior(const Planta& planta, Ejecutor_Comandos& ejecutor, QWidget* padre = nullptr);

    // The panel's drawing and its buttons follow the store.
    void Refresca();
    // Shows a notice ("PARTIDA GUARDADA 0:06:55") over the annunciator for a few seconds.
    void Anuncia(const QString& texto);
    static constexpr int Duracion_Anuncio_Ms = 4000;

    Anunciador& Alarmas() { return *anunciador_; }
    Globo& Globo_Mensajes() { return *globo_; }
    Botones_Pantallas& Pantallas() { return *pantallas_; }
    Mini_Pantalla& Mini() { return *mini_; }
    Lista_Llamadas& Solicitudes() { return *llamadas_; }

    // What a click at this point of the panel itself (not one of its buttons) reaches:
    // "Mapa_Mecheros", "Anunciador", "Cifras_Panel", or nothing.
    const char* Mando_En(QPoint donde) const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void Dibuja_Calderin(QPainter& pintor) const;
    // A text window over the annunciator, centred, its top at y.
    void Pon_Texto(QLabel* ventana, const QString& texto, int y);
    // The unchanging layer: desk, frames, labels and empty windows, drawn once.
    QPixmap Dibuja_Fondo(qreal escala) const;
    // What the panel draws over its unchanging layer.
    void Dibuja_Vivo(QPainter& pintor) const;

    const Planta& planta_;
    Ejecutor_Comandos& ejecutor_;
    Anunciador* anunciador_;
    Globo* globo_;
    Botones_Pantallas* pantallas_;
    Boton_Panel* enterado_;
    Boton_Panel* luz_;
    Boton_Panel* ayuda_;
    Boton_Panel* telefono_;
    Boton_Panel* rota_;
    QLabel* altavoz_;
    QLabel* enfria_; // "ENFRIA" while the boiler cools for its shutdown maintenance
    // The coupling countdown while the window to couple is open, seen from any screen.
    // It shares ENFRIA's place: a cooling boiler is never ready to couple.
    QLabel* acoplar_;
    QLabel* anuncio_;
    QLabel* llamada_; // the call being made, while it waits for its answer
    QTimer reloj_anuncio_;
    Mini_Pantalla* mini_;
    Lista_Llamadas* llamadas_;
    int imagen_telefono_ = -1;
    int imagen_rota_ = -1;
    QPixmap fondo_;
    mutable QImage mascara_calderin_;
    // The live drawing noted at each refresh, so only what changed is painted again.
    Registro_Dibujo registro_;
};

} // namespace brasalia::ui
