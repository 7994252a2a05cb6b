#pragma once
// The one button of every plant screen: a flat command button whose back colour the
// screen derives from the state on each refresh, and whose clicks go, with their
// mouse button and modifier keys, through the command table.

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/comando.h"

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Ejecutor_Comandos;

// The click a mouse press makes: left or right button with Shift, Ctrl and Alt as a
// key mask; other buttons make none.
std::optional<Clic> Clic_De(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, QPoint donde,
                            int16_t indice);

// Back colour of a controller's "+/-" button: cyan in manual; in automatic yellow on
// the visible half of the blink and cyan on the other; magenta while automatic and
// failed (it then ignores the button until repaired).
QColor Color_Regulador(int16_t automatico, int16_t averiado, int16_t parpadeo);
// The controller's mode in words: "MANUAL", "AUTOMATICO" or "AUTOMATICO AVERIADO".
QString Modo_Regulador(int16_t automatico, int16_t averiado);

class Boton_Equipo : public QAbstractButton {
public:
    Boton_Equipo(Ejecutor_Comandos& ejecutor, std::string_view nombre, int16_t indice,
                 const QString& texto, const QString& consejo, QWidget* padre = nullptr);

    // Back and text colours; a repaint only when they change.
    void Pon_Fondo(const QColor& color);
    void Pon_Color_Texto(const QColor& color);
    // Running or stopped unit: Color_Marcha or Color_Paro of the store.
    void Pon_Marcha(const Planta& p, bool marcha);
    // A "+/-" button of an automatic controller; `lectura` names what it moves with
    // its value ("CONSIGNA 17"), shown with the mode under the tooltip.
    void Pon_Regulador(const Planta& p, int16_t automatico, int16_t averiado,
                       const QString& lectura);
    // A second tooltip line that follows the plant; a tooltip on view changes with it.
    void Pon_Lectura(const QString& lectura);
    // Controls that act on a plain click answer the left button only.
    void Pon_Solo_Izquierdo(bool solo) { solo_izquierdo_ = solo; }
    // An option button: the chosen one stays pressed in.
    void Pon_Hundido(bool hundido);

    QColor Fondo() const { return fondo_; }
    bool Hundido() const { return hundido_; }
    std::string_view Nombre() const { return nombre_; }
    int16_t Indice() const { return indice_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    // What the face depends on.
    struct Cara {
        QRgb fondo = 0;
        QRgb texto = 0;
        bool dentro = false;
        QSize tam;
        QString rotulo;
        friend bool operator==(const Cara&, const Cara&) = default;
    };
    QPixmap Dibuja_Cara(bool dentro) const;

    Ejecutor_Comandos& ejecutor_;
    const Comando& comando_;
    std::string nombre_;
    QString consejo_;
    QString lectura_;
    int16_t indice_;
    QColor fondo_{192, 192, 192};
    QColor texto_{0, 0, 0};
    bool solo_izquierdo_ = false;
    bool hundido_ = false;
    Cara cara_;
    QPixmap imagen_;
};

} // namespace brasalia::ui
