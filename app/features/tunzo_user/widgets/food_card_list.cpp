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

bool FoodCardList::nearTheEnd() const
{
    if (!_scroll || _built >= _items.size())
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
    if (_buildAsked || !nearTheEnd())
        return;
    _buildAsked = true;
    // Not inside the scroll bar's own signal: the new cards change its range.
    QTimer::singleShot(0, this, [this] {
        _buildAsked = false;
        if (nearTheEnd())
            buildMore();
    });
}
