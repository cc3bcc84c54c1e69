#pragma once
// The countdown card of one open order on the order progress page. While the order is pending it asks the
// guest to wait for the restaurant's confirmation; afterwards it shows the whole minutes left of the order's
// preparation time, and "almost ready" with 5 minutes once 5 whole minutes or fewer are left (also when
// late). A one-second timer runs from construction to destruction; each tick reads the card's current
// start, minutes and status, so a new status shows on the next tick.

#include "core/utils/order_status.h"
#include "features/tunzo_user/controller/order_progress_rules.h"

#include <QDateTime>
#include <QFrame>
#include <memory>

class QLabel;
class RepeatingTimer;
class IconView;

class OrderTimerCard : public QFrame
{
    Q_OBJECT
public:
    OrderTimerCard(QDateTime start, int minutes, OrderStatus status, QWidget *parent = nullptr);
    ~OrderTimerCard() override;

    void setOrder(QDateTime start, int minutes, OrderStatus status);
    const Countdown &countdown() const { return _countdown; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void calculateTime();
    void showFace();

    QDateTime _start;
    int _minutes;
    OrderStatus _status;
    Countdown _countdown;
    std::unique_ptr<RepeatingTimer> _timer;
    IconView *_badgeIcon;
    QLabel *_badge;
    QLabel *_title;
    QLabel *_subtitle;
    QWidget *_guidelines;
    QWidget *_box;
    IconView *_boxIcon;
    QLabel *_boxFigure;
    QLabel *_boxUnit;
};
