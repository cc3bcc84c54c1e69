#pragma once
// Keeps one card per row of a list model, following the model's signals: an inserted row gets a new card, a
// removed row loses its card, a moved row moves its card and a changed row gets its card built again; only
// a reset builds every card again. The host (a grid or a column) places the cards; the builder makes the
// card of a row. Serves the stock item lists and the history alike.

#include <QObject>
#include <functional>

class QAbstractItemModel;
class QBoxLayout;
class QWidget;

class InventoryModelCards : public QObject
{
    Q_OBJECT
public:
    // The card of the model's row.
    using CardBuilder = std::function<QWidget *(int row)>;
    struct Host {
        std::function<void(int index, QWidget *card)> insert;
        // Hands the card at `index` back, out of the host.
        std::function<QWidget *(int index)> take;
    };

    // Builds a card for every row at once.
    InventoryModelCards(QAbstractItemModel &model, CardBuilder build, Host host, QObject *parent = nullptr);

private:
    void insertCards(int first, int last);
    void removeCards(int first, int last);
    void moveCards(int first, int last, int destination);
    void rebuildCards(int first, int last);
    void resetCards();

    QAbstractItemModel &_model;
    CardBuilder _build;
    Host _host;
    int _placed = 0;
};

// Places the cards one under another in `column`, from its first entry on.
InventoryModelCards::Host inventoryColumnHost(QBoxLayout *column);
