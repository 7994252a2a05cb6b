#pragma once
// The "AYUDA" box: one help picture on a black ground; a click or Escape closes it.

#include <QDialog>

class QLabel;

namespace brasalia::ui {

class Dialogo_Ayuda : public QDialog {
public:
    explicit Dialogo_Ayuda(QWidget* padre = nullptr);

    // Puts help picture n (0..33) in the box.
    void Ayudar(int n);
    int Imagen() const { return imagen_; }

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QLabel* dibujo_;
    int imagen_ = -1;
};

} // namespace brasalia::ui
