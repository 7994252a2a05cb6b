#pragma once
// "Volver atrás": the snapshots of the last two hours, newest first, by game time
// with the load, the drum pressure and the balance; the player picks one.

#include "juego/instantaneas.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTableWidget;

namespace brasalia::ui {

class Dialogo_Volver : public QDialog {
public:
    Dialogo_Volver(const std::vector<Instantaneas::Resumen>& lista, QWidget* padre = nullptr);
    // The game minute chosen, once accepted.
    std::optional<int64_t> Minuto() const;
    QTableWidget& Tabla() { return *tabla_; }

private:
    std::vector<Instantaneas::Resumen> lista_;
    QTableWidget* tabla_;
};

} // namespace brasalia::ui
