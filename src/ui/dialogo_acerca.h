#pragma once
// The About box: name, version, emblem, a hint and where saved games will live.

#include <QDialog>

namespace brasalia::ui {

class Dialogo_Acerca : public QDialog {
public:
    explicit Dialogo_Acerca(QWidget* padre = nullptr);
};

} // namespace brasalia::ui
