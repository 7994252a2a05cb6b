#pragma once
// The rows a record list shows: the 800 lines of a log, newest first. The model keeps
// the lines it last showed and, when the log has moved on, inserts the new ones at the
// top and drops as many from the bottom, so the view repaints only then.

#include "alarms/estado_alarmas.h"

#include <QAbstractListModel>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace brasalia::ui {

using Lineas_Registro = std::array<std::string, Lineas_Historial + 1>; // 1..800, 800 newest

// A log line as the player reads it: the time ("12:05:09"), the text and the tail (the
// count, "-OUT-", ">>>>>") in columns, without the file's frame "|¤|". A line not in
// the log's layout is shown as it is.
QString Linea_Vista(const std::string& linea);

class Modelo_Registro : public QAbstractListModel {
public:
    explicit Modelo_Registro(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    // Follows the log: 0 when nothing changed, the number of lines added at the top, or
    // Lineas_Historial when the whole list was replaced (a new game, a load).
    int Actualiza(const Lineas_Registro& lineas);

private:
    // How many lines the log gained since the copy, if the copy is its older part.
    int Lineas_Nuevas(const Lineas_Registro& lineas) const;

    Lineas_Registro copia_;
    std::vector<QString> filas_; // row 0 the newest
};

} // namespace brasalia::ui
