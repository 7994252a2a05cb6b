#pragma once
// A screen whose plant area is not in the game yet: its own title on a dark ground.

#include "ui/kit/pantalla.h"

#include <QString>

namespace brasalia::ui {

class Pantalla_Pendiente : public Pantalla {
public:
    Pantalla_Pendiente(const Planta& planta, Ejecutor_Comandos& ejecutor, const QString& titulo,
                       QWidget* padre = nullptr);

    void Refresca() override {}
    const QString& Titulo() const { return titulo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString titulo_;
};

} // namespace brasalia::ui
