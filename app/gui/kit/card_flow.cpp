#include "gui/kit/card_flow.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <algorithm>

namespace
{

// Calls `visit(index, place)` for each card in flow order with its place at `width`; returns the height the
// cards take.
template <class Height, class Visit>
int layOut(const CardFlow::Geometry &geometry, int width, int count, Height heightOf, Visit visit)
{
    const QMargins &m = geometry.margins;
    const int cardWidth = geometry.cardWidth(width);
    const int right = width - m.right();
    int x = m.left();
    int y = m.top();
    int rowHeight = 0;
    for (int i = 0; i < count; ++i) {
        // The first card of a row never wraps, so a card wider than the flow still gets a row.
        // With no margins, a gap of 12, a width of 400 and cards of 190, the second card ends at
        // 392 and fits, while the third would start at 404 and moves down.
        if (x > m.left() && x + cardWidth > right) {
            x = m.left();
            y += rowHeight + geometry.gap;
            rowHeight = 0;
        }
        const int height = heightOf(i, cardWidth);
        visit(i, QRect(x, y, cardWidth, height));
        // The tallest card sets how far down the next row starts.
        rowHeight = std::max(rowHeight, height);
        x += cardWidth + geometry.gap;
    }
    return y + rowHeight + m.bottom();
}

int naturalHeight(const QWidget *card, int width)
{
    // A fixed height comes first, because a size hint does not take the minimum and maximum height
    // into account.
    if (card->minimumHeight() == card->maximumHeight())
        return card->minimumHeight();
    return card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
}

} // namespace

CardFlow::CardFlow(Geometry geometry, QWidget *parent) : QWidget(parent), _geometry(std::move(geometry))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes a parent layout ask heightForWidth, as the height depends on how many cards fit in a
    // row.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The scroll area must not be null, since its scroll bar is used at once.
void CardFlow::watch(QScrollArea *scroll)
{
    _scroll = scroll;
    // The flow does not move itself when it scrolls inside a page that does.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardFlow::showNearCards);
    connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CardFlow::showNearCards);
}

void CardFlow::dropCards()
{
    // Deleted later: the change that replaces the cards may come from one of them.
    for (QWidget *card : builtCards()) {
        // Hidden now, because deleteLater leaves the card in place until the event loop runs.
        card->hide();
        card->deleteLater();
    }
    _cards.clear();
    _places.clear();
    _samples.clear();
    _sample = nullptr;
}

// The given cards must not be ones the flow already holds, as dropCards has just marked those for
// deletion.
void CardFlow::setCards(const QList<QWidget *> &cards)
{
    dropCards();
    for (QWidget *card : cards) {
        card->setParent(this);
        card->show();
        _cards.append(Card{card, {}});
    }
    _sample = cards.value(0);
    place(width());
    updateGeometry();
}

void CardFlow::showCards(const QList<Card> &cards)
{
    QSet<QWidget *> kept;
    for (const Card &card : cards)
        kept.insert(card.built);
    // Reads the old list, so it has to run before _cards is replaced.
    for (QWidget *card : builtCards())
        if (!kept.contains(card) && !card->isHidden())
            card->hide();
    _cards = cards;
    for (const Card &card : std::as_const(_cards)) {
        if (card.built && card.built->parentWidget() != this) {
            card.built->setParent(this);
            card.built->hide(); // until it comes near the part shown
        }
        sample(card);
    }
    // One card is built to know the height of those not built yet.
    if (!_sample && !_cards.isEmpty())
        build(0);
    // Places come first, because showNearCards decides by them what to build and show.
    place(width());
    showNearCards();
    updateGeometry();
}

QList<QWidget *> CardFlow::builtCards() const
{
    QList<QWidget *> built;
    for (const Card &card : _cards)
        if (card.built)
            built.append(card.built);
    return built;
}

bool CardFlow::build(int index)
{
    Card &card = _cards[index];
    if (card.built || !card.make)
        return false;
    // The maker must return a widget, as it is used straight away. The pointer is stored in the
    // flow's own copy of the card; the list the caller passed in does not receive it.
    card.built = card.make();
    card.built->setParent(this);
    card.built->hide();
    sample(card);
    return true;
}

void CardFlow::sample(const Card &card)
{
    if (!card.built)
        return;
    if (!_samples.value(card.kind))
        _samples.insert(card.kind, card.built);
    if (!_sample)
        _sample = card.built;
}

int CardFlow::heightOf(const Card &card, int cardWidth) const
{
    const QWidget *measured = card.built.get();
    if (!measured)
        measured = _samples.value(card.kind).get();
    if (!measured)
        measured = _sample.get();
    // With nothing built to measure, the card counts as 0 high.
    return measured ? naturalHeight(measured, cardWidth) : 0;
}

// Mapping the viewport's corner into the flow gives the scrolled position: a flow moved up by 300
// has its visible part start at y 300.
QRect CardFlow::seenPart() const
{
    // A scroll area's viewport (the whole flow outside one).
    if (_scroll && _scroll->viewport()->isAncestorOf(this))
        return QRect(mapFrom(_scroll->viewport(), QPoint(0, 0)), _scroll->viewport()->size());
    if (const QWidget *port = parentWidget())
        return QRect(mapFrom(port, QPoint(0, 0)), port->size());
    return rect();
}

void CardFlow::showNearCards()
{
    // The part shown and a screen's height either side.
    QRect seen = seenPart();
    // A part 600 high starting at y 300 becomes one from -300 to 1500.
    seen.adjust(0, -seen.height(), 0, seen.height());
    // In the loop below build(i) stands left of the ||, so it still runs for each near card after
    // one has been built.
    bool builtAny = false;
    for (int i = 0; i < _cards.size() && i < _places.size(); ++i)
        if (_places.at(i).intersects(seen))
            builtAny = build(i) || builtAny;
    // A card built now may be taller or shorter than the one that stood in for it.
    if (builtAny) {
        place(width());
        updateGeometry();
    }
    for (int i = 0; i < _cards.size(); ++i) {
        QWidget *card = _cards.at(i).built;
        if (!card)
            continue;
        // A card without a place yet gets an empty rectangle, which intersects nothing, and so is
        // hidden.
        const bool near = _places.value(i).intersects(seen);
        // isHidden tells the card's own state even while the flow itself is not on screen, where
        // isVisible would be false.
        if (near && card->isHidden())
            card->show();
        else if (!near && !card->isHidden())
            card->hide();
    }
}

int CardFlow::place(int width)
{
    // Sized first, as the visitor below writes places by index.
    _places.resize(_cards.size());
    return layOut(
        _geometry, width, int(_cards.size()),
        [this](int i, int cardWidth) { return heightOf(_cards.at(i), cardWidth); },
        [this](int i, const QRect &place) {
            _places[i] = place;
            if (QWidget *card = _cards.at(i).built) {
                // Set before the geometry, so that a width fixed for an earlier layout does not
                // limit the new one.
                card->setFixedWidth(place.width());
                card->setGeometry(place);
            }
        });
}

int CardFlow::measure(int width) const
{
    return layOut(
        _geometry, width, int(_cards.size()),
        [this](int i, int cardWidth) { return heightOf(_cards.at(i), cardWidth); },
        [](int, const QRect &) {});
}

int CardFlow::heightForWidth(int width) const
{
    return measure(width);
}

QSize CardFlow::sizeHint() const
{
    // A flow that is still narrow, say 150, is measured as if it were 200 wide.
    const int w = std::max(width(), 200);
    return {w, heightForWidth(w)};
}

void CardFlow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(width());
    showNearCards();
}

void CardFlow::moveEvent(QMoveEvent *event)
{
    // A scroll area scrolls by moving the flow.
    QWidget::moveEvent(event);
    showNearCards();
}
