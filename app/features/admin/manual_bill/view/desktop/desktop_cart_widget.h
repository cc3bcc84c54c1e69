#pragma once
// The cart panel at the right of the desktop counter menu and on the desktop cart screen: "Your Cart", the
// lines, then the bill summary and actions, or only the empty state while the cart is empty, so no bill can
// start from an empty cart. Its width follows the window unless a fixed one is given.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class CounterBill;
class QStackedLayout;

class DesktopCartWidget : public QWidget
{
    Q_OBJECT
public:
    DesktopCartWidget(CounterBill &bill, const CounterBillCommands &commands,
                      std::optional<int> fixedWidth = std::nullopt, QWidget *parent = nullptr);
    bool showsEmptyState() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void fitWidth();

    QPointer<CounterBill> _bill;
    std::optional<int> _fixedWidth;
    QStackedLayout *_stack;
    QPointer<QWidget> _watchedWindow;
};
