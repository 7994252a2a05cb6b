#pragma once
// A command button of the top panel (acknowledge, lamp test, help, telephone): a
// raised face with a picture or a caption; its press goes through the command table.

#include "base/comando.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <string_view>

namespace brasalia::ui {

class Ejecutor_Comandos;

class Boton_Panel : public QAbstractButton {
public:
    enum class Disparo { Al_Soltar, Al_Pulsar };

    Boton_Panel(Ejecutor_Comandos& ejecutor, std::string_view nombre, Disparo disparo,
                QWidget* padre = nullptr);

    void Pon_Imagen(const QPixmap& imagen);
    void Pon_Fondo(const QColor& fondo);
    QColor Fondo() const { return fondo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    Ejecutor_Comandos& ejecutor_;
    const Comando& comando_;
    Disparo disparo_;
    QPixmap imagen_;
    QColor fondo_;
};

} // namespace brasalia::ui
