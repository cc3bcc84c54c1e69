/*
 * Places cards in wrapping rows and keeps hidden those far from the visible part. One walk,
 * place(), serves both measuring and moving, so the height reported to the layout follows the same
 * wrapping as the cards. New cards and resizes run that walk again, while a scroll only decides
 * anew which cards show.
 */
#include "features/admin/manual_bill/view/card_flow.h"

#include <QSet>
#include <algorithm>

CardFlow::CardFlow(Geometry geometry, QWidget *parent) : QWidget(parent), _geometry(std::move(geometry))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask for heightForWidth(), and the flow would not grow
    // as its cards wrap.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardFlow::setCards(const QList<QWidget *> &cards)
{
    // Deleted later: the change that replaces the cards may come from one of them.
    for (QWidget *card : std::as_const(_cards)) {
        card->hide();
        card->deleteLater();
    }
    _cards = cards;
    for (QWidget *card : _cards) {
        card->setParent(this);
        card->show();
    }
    place(width(), true);
    updateGeometry();
}

void CardFlow::showCards(const QList<QWidget *> &cards)
{
    // Cards in both lists are left alone here, so a filter does not hide and show them again.
    const QSet<QWidget *> kept(cards.cbegin(), cards.cend());
    for (QWidget *card : std::as_const(_cards))
        if (!kept.contains(card) && !card->isHidden())
            card->hide();
    _cards = cards;
    for (QWidget *card : _cards) {
        if (card->parentWidget() != this) {
            card->setParent(this);
            card->hide(); // until it comes near the part shown
        }
    }
    place(width(), true);
    showNearCards();
    updateGeometry();
}

void CardFlow::showNearCards()
{
    // The part a scroll area's viewport shows (the whole flow outside one), a screen's height either side.
    QRect seen = rect();
    // The parent's corner in the flow's coordinates: scrolled down by 300, the flow sits at y -300
    // and the visible part starts at 300.
    if (const QWidget *port = parentWidget())
        seen = QRect(mapFrom(port, QPoint(0, 0)), port->size());
    // A 600 high view starting at 300 covers 300 to 900, and becomes -300 to 1500.
    seen.adjust(0, -seen.height(), 0, seen.height());
    for (QWidget *card : std::as_const(_cards)) {
        const bool near = card->geometry().intersects(seen);
        if (near && card->isHidden())
            card->show();
        else if (!near && !card->isHidden())
            card->hide();
    }
}

int CardFlow::place(int width, bool move) const
{
    const QMargins &m = _geometry.margins;
    const int cardWidth = _geometry.cardWidth(width);
    const int right = width - m.right();
    int x = m.left();
    int y = m.top();
    int rowHeight = 0;
    for (QWidget *card : _cards) {
        // The first card of a row stays even when it is too wide, so no row is left empty. With no
        // margins, gap 12, width 500 and cards of 200, cards start at 0 and 212; the third would
        // end at 624 and wraps.
        if (x > m.left() && x + cardWidth > right) {
            x = m.left();
            y += rowHeight + _geometry.gap;
            rowHeight = 0;
        }
        const int height =
            card->hasHeightForWidth() ? card->heightForWidth(cardWidth) : card->sizeHint().height();
        if (move) {
            card->setFixedWidth(cardWidth);
            card->setGeometry(x, y, cardWidth, height);
        }
        rowHeight = std::max(rowHeight, height);
        x += cardWidth + _geometry.gap;
    }
    // The last row's height is added here, since the loop adds a row only when the next begins.
    return y + rowHeight + m.bottom();
}

int CardFlow::heightForWidth(int width) const
{
    return place(width, false);
}

QSize CardFlow::sizeHint() const
{
    const int w = std::max(width(), 200);
    return {w, heightForWidth(w)};
}

void CardFlow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(width(), true);
    showNearCards();
}

void CardFlow::moveEvent(QMoveEvent *event)
{
    // A scroll area scrolls by moving the flow.
    QWidget::moveEvent(event);
    showNearCards();
}
