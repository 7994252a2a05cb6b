#pragma once
// The 16 annunciator windows on the top panel, with the "EN PAUSA" and
// "VALVULAS SEGURIDAD ABIERTAS" captions over them.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

class Anunciador : public QWidget {
public:
    explicit Anunciador(QWidget* padre = nullptr);

    // Takes the windows' captions and colours, as the annunciator refresh leaves them.
    void Captura(const Planta& p);
    // The two blinking captions follow the store.
    void Refresca_Letreros(const Planta& p);

    // Rectangle of window w (0..15).
    static QRect Ventana(int w);
    QColor Color(int w) const { return colores_[static_cast<size_t>(w)]; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Dibuja_Imagen();

    std::array<QColor, 16> colores_;
    std::array<QStaticText, 16> textos_;
    QLabel* pausa_;
    QLabel* disparo_;
    QImage imagen_;
    bool sucia_ = true;
};

} // namespace brasalia::ui
