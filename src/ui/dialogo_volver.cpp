/*
 * Shows one table row for each snapshot summary it is given, in the list's order, and keeps its
 * own copy of the list so that a row number maps straight back to a summary. The table is
 * read-only with single-row selection; accepting, by the button or a double click, closes the
 * dialog, and Minuto then turns the selected row into that snapshot's game minute.
 */
#include "ui/dialogo_volver.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brasalia::ui {

namespace {

QTableWidgetItem* Celda(const QString& texto) {
    auto* c = new QTableWidgetItem(texto);
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

} // namespace

Dialogo_Volver::Dialogo_Volver(const std::vector<Instantaneas::Resumen>& lista, QWidget* padre)
    : QDialog(padre), lista_(lista) {
    setObjectName(QStringLiteral("Dialogo_Volver"));
    setWindowTitle(QStringLiteral("VOLVER ATRAS"));
    tabla_ = new QTableWidget(static_cast<int>(lista_.size()), 4, this);
    tabla_->setHorizontalHeaderLabels({QStringLiteral("Hora"), QStringLiteral("Carga MW"),
                                       QStringLiteral("Presión"), QStringLiteral("Balance")});
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int f = 0; f < tabla_->rowCount(); ++f) {
        const Instantaneas::Resumen& r = lista_[static_cast<size_t>(f)];
        // Game minutes become H:MM without wrapping the hours: 125 gives "2:05" and 1500 gives
        // "25:00".
        tabla_->setItem(f, 0,
                        Celda(QStringLiteral("%1:%2")
                                  .arg(r.minuto / 60)
                                  .arg(r.minuto % 60, 2, 10, QLatin1Char('0'))));
        // Load and pressure with one decimal, the balance with none.
        tabla_->setItem(f, 1, Celda(QString::number(static_cast<double>(r.carga), 'f', 1)));
        tabla_->setItem(f, 2, Celda(QString::number(static_cast<double>(r.presion), 'f', 1)));
        tabla_->setItem(f, 3, Celda(QString::number(r.balance, 'f', 0)));
    }
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla_->setMinimumSize(360, 300);
    // The first row starts selected, so Volver works at once; with no rows Volver stays disabled.
    if (tabla_->rowCount() > 0) {
        tabla_->selectRow(0);
    }

    auto* botones = new QDialogButtonBox(this);
    QPushButton* volver =
        botones->addButton(QStringLiteral("Volver"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    volver->setEnabled(tabla_->rowCount() > 0);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tabla_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(tabla_);
    capa->addWidget(botones);
}

std::optional<int64_t> Dialogo_Volver::Minuto() const {
    const QModelIndexList filas = tabla_->selectionModel()->selectedRows();
    // Falls back to the current row when nothing is selected; -1, or a row past the list, gives
    // nullopt.
    const int f = filas.isEmpty() ? tabla_->currentRow() : filas.front().row();
    if (f < 0 || f >= static_cast<int>(lista_.size())) {
        return std::nullopt;
    }
    return lista_[static_cast<size_t>(f)].minuto;
}

} // namespace brasalia::ui
