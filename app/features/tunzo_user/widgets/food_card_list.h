#pragma once
// The dishes as food cards, one under the other, placed a batch at a time: the first batch when the list is
// set, the next whenever the watched scroll area comes near the end of what is placed, so a menu of a
// thousand dishes costs only what the guest scrolls through. Setting the same dishes again places nothing.
// A batch builds at most `builtPerTurn` new cards in one turn of the event loop and goes on in the turns
// after, so a search keystroke that brings thirty new dishes never holds the window for all of them.
//
// A dish keeps its card while it is listed and for a while after: a new list (a search keystroke, a
// category) moves the cards it shares with the one before and hides the others, and builds only the cards
// of dishes it brings back after their card was dropped or whose details changed. Of the cards of dishes
// not listed, at most `spareCards` are kept, those listed least recently dropped first, so a guest who
// searches many times does not collect a card for every dish.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class GuestCart;
class GuestMenu;
class QScrollArea;
class QVBoxLayout;
class UserFoodCard;

class FoodCardList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int batch = 30;
    static constexpr int spareCards = batch;
    static constexpr int builtPerTurn = 4;

    // The cards mark the dish they open in `menu` and add to `cart`.
    FoodCardList(GuestMenu *menu, GuestCart *cart, QWidget *parent = nullptr);

    // The scroll area whose position asks for the next batch.
    void watch(QScrollArea *scroll);
    void setItems(const QList<MenuItem> &items);
    // How many of the dishes have their card placed; a batch still being built places the rest shortly.
    int builtCount() const { return int(_placed.size()); }
    int itemCount() const { return int(_items.size()); }

private:
    struct Kept {
        UserFoodCard *card = nullptr;
        quint64 lastPlaced = 0; // when it was last placed; the oldest spare card goes first
    };

    // Sets the next batch to be placed and places what one turn allows.
    void placeMore();
    // Places the cards of the batch up to `builtPerTurn` new ones, and asks for a next turn when more are
    // due.
    void placeSome();
    // The kept card of the dish at `index`, or a new one (counted in `built`) when it has none or shows
    // other details.
    UserFoodCard *cardAt(int index, int &built);
    // Drops the least recently placed cards of dishes not listed beyond the spare ones kept.
    void dropSpareCards();
    void onScrolled();
    // Whether the watched scroll area shows less than a screen's worth above the last placed card.
    bool nearTheEnd() const;

    QList<MenuItem> _items;
    QStringList _keys; // the dishes' keys, in the list's order
    QList<UserFoodCard *> _placed;
    QHash<QString, Kept> _kept;
    quint64 _placing = 0; // counts the lists placed
    int _placeUntil = 0;  // the cards placed once the batch in progress is done
    bool _turnAsked = false;
    QVBoxLayout *_cards;
    QPointer<QScrollArea> _scroll;
    QPointer<GuestMenu> _menu;
    QPointer<GuestCart> _cart;
    bool _buildAsked = false;
};
