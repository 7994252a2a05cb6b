#pragma once
// A one-line label whose text is shaped once, when it changes, instead of at every
// paint: for labels the game repaints often.

#include <QLabel>
#include <QStaticText>

namespace brasalia::ui {

class Rotulo : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QStaticText texto_;
    QFont letra_;
};

} // namespace brasalia::ui
