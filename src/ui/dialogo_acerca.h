#pragma once
// The About box: name, version, emblem, a hint and where the saved game lives.

#include <QDialog>

namespace brasalia::ui {

class Dialogo_Acerca : public QDialog {
public:
    explicit Dialogo_Acerca(QWidget* padre = nullptr);
};

} // namespace brasalia::ui
