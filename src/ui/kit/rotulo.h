#pragma once
// A one-line label whose text is shaped once, when it changes, instead of at every
// paint: for labels the game repaints often.

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QStaticText>

namespace brasalia::ui {

class Rotulo : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Dibuja_Cara();

    QStaticText texto_;
    QFont letra_;
    QColor color_;
    QPixmap cara_;
};

} // namespace brasalia::ui
