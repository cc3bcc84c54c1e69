#pragma once
// Keeps one card per row of a stock item model, following the model's signals: an inserted row gets a new
// card, a removed row loses its card, a moved row moves its card and a changed row gets its card built
// again; only a reset builds every card again. The host (a grid or a column) places the cards.

#include <QObject>
#include <functional>

class InventoryItemsModel;
class QWidget;
struct InventoryItem;

class InventoryModelCards : public QObject
{
    Q_OBJECT
public:
    using CardBuilder = std::function<QWidget *(const InventoryItem &item)>;
    struct Host {
        std::function<void(int index, QWidget *card)> insert;
        // Hands the card at `index` back, out of the host.
        std::function<QWidget *(int index)> take;
    };

    // Builds a card for every row at once.
    InventoryModelCards(InventoryItemsModel &model, CardBuilder build, Host host, QObject *parent = nullptr);

private:
    void insertCards(int first, int last);
    void removeCards(int first, int last);
    void moveCards(int first, int last, int destination);
    void rebuildCards(int first, int last);
    void resetCards();

    InventoryItemsModel &_model;
    CardBuilder _build;
    Host _host;
    int _placed = 0;
};
