/*
 * Lays child cards out in equal columns without a QLayout. One routine, place(), both measures and
 * moves: heightForWidth() runs it without moving anything to tell the parent layout the height,
 * while resizeEvent() and each insert or take run it for real, so the two can't disagree.
 */
#include "features/admin/inventory/view/desktop/inventory_card_grid.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kSide = 20;
constexpr int kBottom = 24;
constexpr int kGap = 14;
constexpr int kMinCard = 300;
constexpr int kMaxColumns = 5;
} // namespace

int inventoryGridColumns(int width)
{
    // The extra gap in the numerator makes up for the last card, which has none after it: at width
    // 1024, 998 / 314 gives 3 columns; at 200 the result 0 is raised to 1.
    const int n = int(std::floor(double(width - 2 * kSide + kGap) / (kMinCard + kGap)));
    return std::clamp(n, 1, kMaxColumns);
}

double inventoryGridCardWidth(int width)
{
    const int n = inventoryGridColumns(width);
    return double(width - 2 * kSide - (n - 1) * kGap) / n;
}

InventoryCardGrid::InventoryCardGrid(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void InventoryCardGrid::insertCard(int index, QWidget *card)
{
    card->setParent(this);
    _cards.insert(index, card);
    // Needed because setParent() hides the widget.
    card->show();
    cardsChanged();
}

QWidget *InventoryCardGrid::takeCard(int index)
{
    QWidget *card = _cards.takeAt(index);
    card->hide();
    card->setParent(nullptr);
    cardsChanged();
    return card;
}

void InventoryCardGrid::cardsChanged()
{
    // The grid's own size may stay as it is and bring no resize event, so the cards are also
    // placed at once.
    updateGeometry();
    place(width(), true);
}

QSize InventoryCardGrid::sizeHint() const
{
    return {width() > 0 ? width() : 640, heightForWidth(width() > 0 ? width() : 640)};
}

int InventoryCardGrid::heightForWidth(int width) const
{
    return place(width, false);
}

void InventoryCardGrid::resizeEvent(QResizeEvent *)
{
    place(width(), true);
}

int InventoryCardGrid::place(int width, bool move) const
{
    const int n = inventoryGridColumns(width);
    const double cardWidth = inventoryGridCardWidth(width);
    int y = 0;
    for (int start = 0; start < _cards.size(); start += n) {
        int rowHeight = 0;
        for (int i = start; i < std::min<int>(start + n, int(_cards.size())); ++i)
            rowHeight = std::max(rowHeight, _cards[i]->heightForWidth(int(cardWidth)) > 0
                                                ? _cards[i]->heightForWidth(int(cardWidth))
                                                : _cards[i]->sizeHint().height());
        for (int i = start; i < std::min<int>(start + n, int(_cards.size())); ++i) {
            if (move) {
                // Rounded from the exact width, so lost fractions don't add up: at 1024 the cards
                // are 318.67 wide and start at 20, 353 and 685.
                const int x = int(std::round(kSide + (i - start) * (cardWidth + kGap)));
                _cards[i]->setGeometry(x, y, int(cardWidth), rowHeight);
            }
        }
        y += rowHeight + kGap;
    }
    return _cards.isEmpty() ? kBottom : y - kGap + kBottom;
}
