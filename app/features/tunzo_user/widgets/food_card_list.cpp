#include "features/tunzo_user/widgets/food_card_list.h"

#include "features/tunzo_user/widgets/user_food_card.h"
#include "gui/kit/widget_retiring.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// How close to the end of the built cards (in pixels) the next batch is built.
constexpr int buildAhead = 600;

} // namespace

FoodCardList::FoodCardList(QWidget *parent) : QWidget(parent)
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
    if (items == _items && _built > 0)
        return;
    _items = items;
    _built = 0;
    // A card's own add button may have started the change: the old cards go once its click returns.
    clearLayoutLater(_cards);
    buildMore();
}

void FoodCardList::buildMore()
{
    const int until = std::min(int(_items.size()), _built + batch);
    for (; _built < until; ++_built)
        _cards->addWidget(new UserFoodCard(_items.at(_built), this));
}

void FoodCardList::onScrolled()
{
    if (!_scroll || _built >= _items.size())
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    if (bar->maximum() - bar->value() < buildAhead)
        // Not inside the scroll bar's own signal: the new cards change its range.
        QTimer::singleShot(0, this, &FoodCardList::buildMore);
}
