#pragma once
// Cards laid out left to right and wrapping, in the order given, each as wide as the width rule says for
// the flow's current width. Used by the table picker and the counter menu.
//
// Every card has its place, but only the cards within a screen's height of the part the scroll area shows
// are shown, and a card given as a maker is built only when it first comes near that part: a menu of
// thousands of dishes builds and shows the few dozen a screen holds, a filter moves and hides cards, and
// scrolling builds and shows the cards it brings near. A card not yet built takes the height of one that is.

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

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
    struct Card {
        QPointer<QWidget> built;
        std::function<QWidget *()> make;
    };
    explicit CardFlow(Geometry geometry, QWidget *parent = nullptr);

    // Replaces the cards (the old ones are deleted).
    void setCards(const QList<QWidget *> &cards);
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

    // Lays the cards out for `width`: keeps every card's place and moves the built ones there; returns the
    // height they take.
    int place(int width);
    // The height the cards take at `width`.
    int measure(int width) const;

    Geometry _geometry;
    QList<Card> _cards;
    QList<QRect> _places;
    QPointer<QWidget> _sample; // a built card, whose height stands in for the cards not yet built
};
