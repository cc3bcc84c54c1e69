#pragma once
// The lines of the counter cart, in the order they were added, rebuilt whenever the cart changes. The
// desktop list scrolls inside the cart panel; the mobile list is a card that is part of its page's scroll
// and shows nothing while the cart is empty.

#include <QPointer>
#include <QWidget>

class CounterBill;
class QVBoxLayout;

class CounterCartList : public QWidget
{
    Q_OBJECT
public:
    CounterCartList(CounterBill &bill, bool mobile, QWidget *parent = nullptr);

    // The height the first `count` lines take (all of them when there are fewer).
    int heightOfFirstLines(int count) const;

private:
    void rebuild();

    QPointer<CounterBill> _bill;
    bool _mobile;
    QVBoxLayout *_lines;
};

// Asks for room for its first few lines only: the bill below keeps its height while the list has that much,
// the list takes whatever its column has left beyond it, and its lines scroll inside it.
class DesktopCartListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopCartListWidget(CounterBill &bill, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    CounterCartList *_lines;
};

class MobileCartListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MobileCartListWidget(CounterBill &bill, QWidget *parent = nullptr);
};
