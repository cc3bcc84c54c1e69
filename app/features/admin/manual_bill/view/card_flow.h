#pragma once
// Cards laid out left to right and wrapping, in the order given, each as wide as the width rule says for
// the flow's current width. Used by the table picker and the counter menu.
//
// Every card has its place, but only the cards within a screen's height of the part the scroll area shows
// are shown: a filter over a menu of thousands of dishes shows and hides a few dozen cards, and scrolling
// shows the cards it brings near.

#include <QList>
#include <QMargins>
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
    explicit CardFlow(Geometry geometry, QWidget *parent = nullptr);

    // Replaces the cards (the old ones are deleted).
    void setCards(const QList<QWidget *> &cards);
    // Places these cards, in this order, and hides the others it holds now without deleting them: a filter
    // moves cards instead of building them again. Cards not yet in the flow are taken in.
    void showCards(const QList<QWidget *> &cards);
    const QList<QWidget *> &cards() const { return _cards; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Shows the cards near the part of the flow its scroll area shows and hides the others.
    void showNearCards();

    // Lays the cards out for `width` (moving them when `move`); returns the height they take.
    int place(int width, bool move) const;

    Geometry _geometry;
    QList<QWidget *> _cards;
};
