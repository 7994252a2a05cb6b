#pragma once
// The message balloon on the top panel: the text of the message on view, wrapped
// word by word to the balloon's width.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace brasalia {
struct Planta;
}

namespace brasalia::ui {

// Breaks a text into the balloon's lines: a word (each blank of a run counts as
// one) joins the line while the line stays under 200 pixels wide.
QStringList Lineas_Globo(const QString& texto, const QFontMetricsF& medida);

class Globo : public QWidget {
public:
    explicit Globo(QWidget* padre = nullptr);

    // The balloon refresh of each tick: shows the message on view, or hides.
    void Refresca(const Planta& p);
    const QStringList& Lineas() const { return lineas_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int mensaje_ = -1;
    QStringList lineas_;
};

} // namespace brasalia::ui
