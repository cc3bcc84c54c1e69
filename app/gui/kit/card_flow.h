#pragma once
// Cards laid out left to right and wrapping, in the order given, each as wide as the width rule says for
// the flow's current width (a rule giving the whole width makes one column). Used by the counter's table
// picker and menu and by the guest's full menu.
//
// Every card has its place, but only the cards within a screen's height of the part the scroll area shows
// are shown, and a card given as a maker is built only when it first comes near that part: a menu of
// thousands of dishes builds and shows the few dozen a screen holds, a filter moves and hides cards, and
// scrolling builds and shows the cards it brings near. A card not yet built takes the height of a built
// card of its kind (of any kind while none of its own is built).

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QScrollArea;

class CardFlow : public QWidget
{
    Q_OBJECT
public:
    struct Geometry {
        int gap = 12;
        QMargins margins;
        std::function<int(int flowWidth)> cardWidth;
    };
    // A card, or what builds it when it is first needed (the maker may keep what it built for later).
    // Cards of one kind stand in for each other's height until they are built.
    struct Card {
        QPointer<QWidget> built;
        std::function<QWidget *()> make;
        int kind = 0;
    };
    explicit CardFlow(Geometry geometry, QWidget *parent = nullptr);

    // The scroll area whose viewport shows the flow when the flow sits deeper in its page than the
    // viewport's own widget; without one the flow's parent is taken for the viewport.
    void watch(QScrollArea *scroll);
    // Replaces the cards (the old ones are deleted).
    void setCards(const QList<QWidget *> &cards);
    // Deletes the cards built so far and leaves the flow empty.
    void dropCards();
    // Places these cards, in this order, and hides the others it holds now without deleting them: a filter
    // moves cards instead of building them again. Built cards not yet in the flow are taken in.
    void showCards(const QList<Card> &cards);
    bool isEmpty() const { return _cards.isEmpty(); }
    // The cards built so far, in the flow's order.
    QList<QWidget *> builtCards() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Builds the cards near the part of the flow its scroll area shows, shows them and hides the others.
    void showNearCards();
    // Builds the card at `index` and takes it in; false when it was built already.
    bool build(int index);
    // The card's height at `cardWidth`; a card not yet built takes the height of one that is.
    int heightOf(const Card &card, int cardWidth) const;
    // Keeps `card` as the stand-in of its kind (and of every kind while there is none).
    void sample(const Card &card);
    // The part of the flow the viewport shows.
    QRect seenPart() const;

    // Lays the cards out for `width`: keeps every card's place and moves the built ones there; returns the
    // height they take.
    int place(int width);
    // The height the cards take at `width`.
    int measure(int width) const;

    Geometry _geometry;
    QList<Card> _cards;
    QList<QRect> _places;
    QPointer<QWidget> _sample; // a built card, whose height stands in for the cards not yet built
    QHash<int, QPointer<QWidget>> _samples; // the same by kind
    QPointer<QScrollArea> _scroll;
};
