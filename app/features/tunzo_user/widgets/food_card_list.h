#pragma once
// The dishes as food cards, one under the other, built a batch at a time: the first batch at once, the
// next whenever the watched scroll area comes near the end of what is built, so a menu of a thousand
// dishes costs only what the guest scrolls through. Setting the same dishes again builds nothing.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

class FoodCardList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int batch = 30;

    explicit FoodCardList(QWidget *parent = nullptr);

    // The scroll area whose position asks for the next batch.
    void watch(QScrollArea *scroll);
    void setItems(const QList<MenuItem> &items);
    int builtCount() const { return _built; }
    int itemCount() const { return int(_items.size()); }

private:
    void buildMore();
    void onScrolled();
    // Whether the watched scroll area shows less than a screen's worth above the last built card.
    bool nearTheEnd() const;

    QList<MenuItem> _items;
    int _built = 0;
    QVBoxLayout *_cards;
    QPointer<QScrollArea> _scroll;
    bool _buildAsked = false;
};
