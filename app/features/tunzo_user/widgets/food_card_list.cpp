#include "features/tunzo_user/widgets/food_card_list.h"

#include "features/tunzo_user/widgets/user_food_card.h"
#include "gui/kit/widget_retiring.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// How close to the end of the placed cards (in pixels) the next batch is placed.
constexpr int buildAhead = 600;

// A dish is known by its identifier, or without one by its name; a key met again in the same list takes
// its count, so that no two places share a card.
QStringList dishKeys(const QList<MenuItem> &items)
{
    QStringList keys;
    keys.reserve(items.size());
    QHash<QString, int> seen;
    for (const MenuItem &item : items) {
        QString key = item.id.value_or(QString());
        if (key.isEmpty())
            key = QLatin1Char('\n') + item.name.value_or(QString());
        if (const int before = seen[key]++; before > 0)
            key += QLatin1Char('\n') + QString::number(before);
        keys.append(key);
    }
    return keys;
}

} // namespace

FoodCardList::FoodCardList(GuestMenu *menu, GuestCart *cart, QWidget *parent)
    : QWidget(parent), _menu(menu), _cart(cart)
{
    setObjectName(QStringLiteral("foodCardList"));
    _cards = new QVBoxLayout(this);
    _cards->setContentsMargins(0, 0, 0, 0);
    _cards->setSpacing(0);
}

void FoodCardList::watch(QScrollArea *scroll)
{
    _scroll = scroll;
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &FoodCardList::onScrolled);
    connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &FoodCardList::onScrolled);
}

void FoodCardList::setItems(const QList<MenuItem> &items)
{
    if (items == _items && !_placed.isEmpty())
        return;
    _items = items;
    _keys = dishKeys(items);
    ++_placing;
    const QList<UserFoodCard *> before = _placed;
    _placed.clear();
    // Only the layout's entries go; the cards stay for the places the new list gives them.
    while (QLayoutItem *entry = _cards->takeAt(0))
        delete entry;
    placeMore();
    const QSet<UserFoodCard *> placed(_placed.cbegin(), _placed.cend());
    for (UserFoodCard *card : before)
        if (!placed.contains(card))
            card->hide();
    dropSpareCards();
}

UserFoodCard *FoodCardList::cardAt(int index, int &built)
{
    const MenuItem &item = _items.at(index);
    Kept &kept = _kept[_keys.at(index)];
    if (kept.card && kept.card->item() != item) {
        retireLater(kept.card);
        kept.card = nullptr;
    }
    if (!kept.card) {
        kept.card = new UserFoodCard(item, _menu, _cart, this);
        ++built;
    }
    kept.lastPlaced = _placing;
    return kept.card;
}

void FoodCardList::placeMore()
{
    _placeUntil = std::min(int(_items.size()), int(_placed.size()) + batch);
    // The kept cards of the whole batch count as listed now, so that none of them is dropped as spare
    // before its turn comes.
    for (int index = int(_placed.size()); index < _placeUntil; ++index)
        if (const auto kept = _kept.find(_keys.at(index)); kept != _kept.end())
            kept->lastPlaced = _placing;
    placeSome();
}

void FoodCardList::placeSome()
{
    int built = 0;
    // A card shown in a shown list lays the whole list out again at once; with the layout held, the turn's
    // cards are laid out together in one pass after they are all in.
    _cards->setEnabled(false);
    while (_placed.size() < _placeUntil && built < builtPerTurn) {
        UserFoodCard *card = cardAt(int(_placed.size()), built);
        _cards->addWidget(card);
        card->show();
        _placed.append(card);
    }
    _cards->setEnabled(true);
    if (isVisible())
        _cards->activate();
    if (_placed.size() >= _placeUntil || _turnAsked)
        return;
    _turnAsked = true;
    QTimer::singleShot(0, this, [this] {
        _turnAsked = false;
        placeSome();
    });
}

void FoodCardList::dropSpareCards()
{
    QList<QHash<QString, Kept>::iterator> notListed;
    for (auto kept = _kept.begin(); kept != _kept.end(); ++kept)
        if (kept->lastPlaced != _placing)
            notListed.append(kept);
    if (notListed.size() <= spareCards)
        return;
    std::sort(notListed.begin(), notListed.end(),
              [](const auto &a, const auto &b) { return a->lastPlaced < b->lastPlaced; });
    QStringList dropped;
    for (qsizetype i = 0; i < notListed.size() - spareCards; ++i) {
        retireLater(notListed.at(i)->card);
        dropped.append(notListed.at(i).key());
    }
    for (const QString &key : std::as_const(dropped))
        _kept.remove(key);
}

bool FoodCardList::nearTheEnd() const
{
    if (!_scroll || _placed.size() >= _items.size())
        return false;
    // From the layout's own size and the list's place in the scrolled page, both current even while the
    // scroll range still waits for the next layout pass.
    const QWidget *page = _scroll->widget();
    const int top = page ? mapTo(page, QPoint(0, 0)).y() : 0;
    const int builtBottom = top + _cards->sizeHint().height();
    const int seenBottom = _scroll->verticalScrollBar()->value() + _scroll->viewport()->height();
    return builtBottom - seenBottom < buildAhead;
}

void FoodCardList::onScrolled()
{
    // One batch at a time: a change that moves the range several times (a card's add button rebuilding,
    // the bottom bar appearing) asks once, and the ask is checked again when its turn comes.
    if (_buildAsked || _turnAsked || !nearTheEnd())
        return;
    _buildAsked = true;
    // Not inside the scroll bar's own signal: the new cards change its range.
    QTimer::singleShot(0, this, [this] {
        _buildAsked = false;
        if (nearTheEnd())
            placeMore();
    });
}
