/*
 * Converts a log's fixed-width lines into display rows and keeps a Qt list model in step with the
 * log. Actualiza compares the incoming array with its copy of the last one shown. It then uses
 * Lineas_Nuevas to learn how far the log shifted. Finally it either inserts that many converted
 * rows at the top and trims the bottom, or resets every row, so the model keeps Lineas_Historial
 * rows with the newest at row 0.
 */
#include "ui/pantallas/registros/modelo_registro.h"

#include "ui/kit/estilo.h"

#include <QStringList>

namespace brasalia::ui {

namespace {

constexpr int N = Lineas_Historial;

const QString Marca = QStringLiteral("|\u00A4|");
constexpr int Ancho_Hora = 12; // "HHHHHH:MM:SS", spaces for zeros on the left
constexpr int Ancho_Cola = 6;
constexpr int Ancho_Texto = 35;

} // namespace

QString Linea_Vista(const std::string& linea) {
    QString l = Texto_Qt(linea);
    if (!l.startsWith(Marca) || !l.endsWith(Marca)) {
        return l;
    }
    l = l.mid(Marca.size(), l.size() - 2 * Marca.size());
    // Needs room for the time, the tail and at least two text characters; shorter framed lines
    // come back with the frame already removed.
    if (l.size() < Ancho_Hora + Ancho_Cola + 2) {
        return l;
    }
    const QStringList hora = l.left(Ancho_Hora).split(QLatin1Char(':'));
    const QString texto = l.mid(Ancho_Hora, l.size() - Ancho_Hora - Ancho_Cola).trimmed();
    const QString cola = l.right(Ancho_Cola).trimmed();
    if (hora.size() != 3) {
        return l;
    }
    // Pads minutes and seconds to two digits: a time field "     0: 5: 9" becomes "0:05:09", then
    // right-justified to 9 columns.
    const auto dos = [](const QString& t) {
        return t.trimmed().rightJustified(2, QLatin1Char('0'));
    };
    const QString reloj =
        hora[0].trimmed() + QLatin1Char(':') + dos(hora[1]) + QLatin1Char(':') + dos(hora[2]);
    return reloj.rightJustified(9) + QStringLiteral("  ") + texto.leftJustified(Ancho_Texto) +
           QLatin1Char(' ') + cola.rightJustified(Ancho_Cola - 1);
}

Modelo_Registro::Modelo_Registro(QObject* padre)
    : QAbstractListModel(padre), filas_(static_cast<size_t>(N)) {}

int Modelo_Registro::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

QVariant Modelo_Registro::data(const QModelIndex& indice, int rol) const {
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() < 0 ||
        indice.row() >= static_cast<int>(filas_.size())) {
        return {};
    }
    return filas_[static_cast<size_t>(indice.row())];
}

int Modelo_Registro::Lineas_Nuevas(const Lineas_Registro& lineas) const {
    // The log shifts towards index 1 as lines come in: after k new lines, entry j holds
    // what entry j + k held.
    for (int k = 1; k < N; ++k) {
        // Quick test first: after k new lines the old newest entry must sit at N - k, and only
        // then is the whole overlap compared. The smallest matching k is returned.
        if (lineas[static_cast<size_t>(N - k)] != copia_[N]) {
            continue;
        }
        bool igual = true;
        for (int j = 1; j + k <= N && igual; ++j) {
            igual = lineas[static_cast<size_t>(j)] == copia_[static_cast<size_t>(j + k)];
        }
        if (igual) {
            return k;
        }
    }
    // No shift explains the change, so the caller treats it as a full replacement.
    return N;
}

int Modelo_Registro::Actualiza(const Lineas_Registro& lineas) {
    bool cambio = false;
    for (int j = N; j >= 1 && !cambio; --j) { // newest first: a change shows there at once
        cambio = lineas[static_cast<size_t>(j)] != copia_[static_cast<size_t>(j)];
    }
    if (!cambio) {
        return 0;
    }
    const int k = Lineas_Nuevas(lineas);
    if (k >= N) {
        beginResetModel();
        for (int fila = 0; fila < N; ++fila) {
            // Row 0 takes entry N, the newest; row N - 1 takes entry 1.
            filas_[static_cast<size_t>(fila)] = Linea_Vista(lineas[static_cast<size_t>(N - fila)]);
        }
        endResetModel();
    } else {
        beginInsertRows(QModelIndex(), 0, k - 1);
        std::vector<QString> nuevas;
        for (int fila = 0; fila < k; ++fila) {
            nuevas.push_back(Linea_Vista(lineas[static_cast<size_t>(N - fila)]));
        }
        filas_.insert(filas_.begin(), nuevas.begin(), nuevas.end());
        endInsertRows();
        // The insertion left N + k rows, so the k oldest, now at the bottom, are removed. For
        // example, k = 2 removes rows 800 and 801.
        beginRemoveRows(QModelIndex(), N, N + k - 1);
        filas_.resize(static_cast<size_t>(N));
        endRemoveRows();
    }
    // The copy is only updated after a change, and it is what the next call compares against.
    copia_ = lineas;
    return k;
}

} // namespace brasalia::ui
