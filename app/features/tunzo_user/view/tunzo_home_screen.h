#pragma once
// The customer home, the first page of customer mode: the app bar with the drawer, then, centred and at
// most 1200 pixels wide, the red notice while the restaurant takes no orders, the search row with the
// food-type switch, the banner carousel, the loyalty banner (built by the loyalty area and installed by
// the root), and the menu as food cards; the bottom bar floats over the bottom. Pulling the page down
// reloads the menu.

#include "features/tunzo_user/widgets/guest_reach.h"

#include <QPropertyNotifier>
#include <QWidget>

class CartBottomButton;
class PullToRefresh;
class QBoxLayout;
class QLabel;
class QScrollArea;
class SlideInDrawer;
class UserOrderController;

class TunzoHomeScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1200;
    TunzoHomeScreen(UserOrderController &visit, GuestReach reach, QWidget *parent = nullptr);

    void openDrawer();
    SlideInDrawer *drawer() const { return _drawer; }
    CartBottomButton *bottomBar() const { return _bottomBar; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QWidget *availabilityBanner();
    void showAvailability();

    UserOrderController &_visit;
    GuestReach _reach;
    QScrollArea *_scroll;
    QBoxLayout *_centred;
    QWidget *_unavailable = nullptr;
    QLabel *_unavailableText = nullptr;
    QPropertyNotifier _availabilityWatch; // the banner follows every change of the table information
    QWidget *_drawerBody;
    QWidget *_drawerContent = nullptr;
    SlideInDrawer *_drawer;
    CartBottomButton *_bottomBar;
};
