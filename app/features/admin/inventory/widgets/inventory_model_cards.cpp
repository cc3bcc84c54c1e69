/*
 * Mirrors a model's rows as cards, so that after each handled signal the card at an index belongs
 * to the row of that number. Changes pass through the host's insert and take, and _placed counts
 * the cards it holds.
 */
#include "features/admin/inventory/widgets/inventory_model_cards.h"

#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/widget_retiring.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QList>
#include <QWidget>

InventoryModelCards::InventoryModelCards(QAbstractItemModel &model, CardBuilder build, Host host,
                                         QObject *parent)
    : QObject(parent), _model(model), _build(std::move(build)), _host(std::move(host))
{
    // The parent index is ignored here and below, so the model must be a flat list.
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { insertCards(first, last); });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { removeCards(first, last); });
    connect(&model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                moveCards(first, last, destination);
            });
    connect(
        &model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &top, const QModelIndex &bottom) { rebuildCards(top.row(), bottom.row()); });
    connect(&model, &QAbstractItemModel::modelReset, this, &InventoryModelCards::resetCards);
    insertCards(0, model.rowCount() - 1);
}

void InventoryModelCards::insertCards(int first, int last)
{
    // Ascending order matters: each insert relies on the cards before it being in place.
    for (int row = first; row <= last; ++row) {
        _host.insert(row, _build(row));
        ++_placed;
    }
}

void InventoryModelCards::removeCards(int first, int last)
{
    // Each take shifts the rest down, so removing rows 2 to 4 takes index 2 three times.
    for (int row = first; row <= last; ++row) {
        retireLater(_host.take(first));
        --_placed;
    }
}

// Moving rows 1 and 2 to destination 5 takes both cards out, corrects the destination to 5 - 2 = 3
// and inserts them at 3 and 4.
void InventoryModelCards::moveCards(int first, int last, int destination)
{
    QList<QWidget *> moving;
    for (int row = first; row <= last; ++row)
        moving << _host.take(first);
    // The destination counts the rows before the move.
    const int to = destination > last ? destination - int(moving.size()) : destination;
    for (int i = 0; i < moving.size(); ++i)
        _host.insert(to + i, moving[i]);
}

void InventoryModelCards::rebuildCards(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        retireLater(_host.take(row));
        _host.insert(row, _build(row));
    }
}

void InventoryModelCards::resetCards()
{
    // The model already reports its new row count at this point, so only _placed tells how many
    // old cards to take.
    while (_placed > 0) {
        retireLater(_host.take(0));
        --_placed;
    }
    // An empty model gives a last row of -1, and nothing is built.
    insertCards(0, _model.rowCount() - 1);
}

InventoryModelCards::Host inventoryColumnHost(QBoxLayout *column)
{
    return {[column](int index, QWidget *card) { column->insertWidget(index, card); },
            [column](int index) {
                QWidget *card = column->itemAt(index)->widget();
                // removeWidget neither deletes the card nor changes its parent, so the caller
                // decides what becomes of it.
                column->removeWidget(card);
                return card;
            }};
}
