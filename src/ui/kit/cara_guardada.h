#pragma once
// An option button or check box whose look is drawn by the style only when what it shows changes,
// and copied from a kept picture on every other paint: for the option buttons and
// check boxes that the game repaints with the screens around them.

#include "ui/kit/registro_dibujo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <type_traits>

namespace brasalia::ui {

template <class Base> class Cara_Guardada : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        // Kept at the resolution it is shown at, so it stays sharp in a scaled window.
        const qreal escala = Escala_Dispositivo(pintor);
        const Clave clave{escala,
                          this->isChecked(),
                          this->isDown(),
                          this->underMouse(),
                          this->isEnabled(),
                          this->size(),
                          this->text(),
                          this->palette().color(QPalette::WindowText).rgba()};
        if (!(clave == clave_) || cara_.isNull()) {
            clave_ = clave;
            cara_ = QPixmap(this->size() * escala);
            cara_.setDevicePixelRatio(escala);
            cara_.fill(Qt::transparent);
            QPainter cara(&cara_);
            cara.setFont(this->font()); // as the style's own painter would start
            QStyleOptionButton opcion;
            this->initStyleOption(&opcion);
            this->style()->drawControl(Elemento, &opcion, &cara, this);
        }
        pintor.drawPixmap(0, 0, cara_);
    }

private:
    struct Clave {
        qreal escala = 1.0;
        bool marcado = false;
        bool pulsado = false;
        bool encima = false;
        bool activo = true;
        QSize tam;
        QString texto;
        QRgb color = 0;
        friend bool operator==(const Clave&, const Clave&) = default;
    };
    Clave clave_;
    QPixmap cara_;
    static constexpr QStyle::ControlElement Elemento =
        std::is_base_of_v<QRadioButton, Base> ? QStyle::CE_RadioButton : QStyle::CE_CheckBox;
};

} // namespace brasalia::ui
