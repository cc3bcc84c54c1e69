#pragma once
// The cart of the counter bill framed with the bill's money half.
//
// DesktopCartWidget: the panel at the right of the desktop counter menu ("Your Cart", the lines, then the
// bill summary and actions), or only the empty state while the cart is empty, so no bill can start from an
// empty cart. Its width follows the window unless a fixed one is given.
// CartScreen: the cart page the mobile bill bar opens; DesktopCartScreen (the panel centred, 500 wide) at
// 1024 logical pixels and wider, MobileCartScreen (the lines and the bill details in one scrolling page,
// "No Item Found" while empty, the bill bar at the bottom) below.

#include <QPointer>
#include <QWidget>
#include <optional>

class ManualBillController;
class QStackedLayout;

class DesktopCartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopCartWidget(std::optional<int> fixedWidth = std::nullopt, QWidget *parent = nullptr);
    bool showsEmptyState() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void fitWidth();

    QPointer<ManualBillController> _controller;
    std::optional<int> _fixedWidth;
    QStackedLayout *_stack;
    QPointer<QWidget> _watchedWindow;
};

class DesktopCartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopCartScreen(QWidget *parent = nullptr);
};

class MobileCartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit MobileCartScreen(QWidget *parent = nullptr);
    bool showsEmptyState() const;

private:
    QPointer<ManualBillController> _controller;
    QStackedLayout *_stack;
};

class CartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CartScreen(QWidget *parent = nullptr);
};

namespace CounterCart
{
// Opens the cart page on top of the counter menu (the mobile bill bar's "CART").
void openCartScreen();
} // namespace CounterCart
