#pragma once
// The desktop item grid: as many columns of at least 300 as fit (one to five), 14 apart, inside margins of
// 20 at both sides and 24 at the bottom; the cards share the width equally and wrap in list order. Cards
// come and go one at a time, as the rows of the list's model do.

#include <QList>
#include <QWidget>

// Columns for a grid of width w.
int inventoryGridColumns(int width);
// Width of one card in a grid of width w.
double inventoryGridCardWidth(int width);

class InventoryCardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryCardGrid(QWidget *parent = nullptr);

    void insertCard(int index, QWidget *card);
    // Hands the card at `index` back, no longer a child of the grid.
    QWidget *takeCard(int index);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    int place(int width, bool move) const;
    void cardsChanged();

    QList<QWidget *> _cards;
};
