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

private:
    void rebuild();

    QPointer<CounterBill> _bill;
    bool _mobile;
    QVBoxLayout *_lines;
};

class DesktopCartListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopCartListWidget(CounterBill &bill, QWidget *parent = nullptr);
};

class MobileCartListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MobileCartListWidget(CounterBill &bill, QWidget *parent = nullptr);
};
