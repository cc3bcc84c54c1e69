#pragma once
// The app bar of every customer screen, on the brand's teal gradient: a back arrow on sub-screens, or on the
// home the drawer button with the restaurant and table header (following the visit's table information);
// at the right the payment QR button and the notification bell, which reach beyond the page through `reach`.
//
//   new UserAppBarWithDrawer(reach, {.title = trKey("fullMenu")});    // a sub-screen
//   new UserAppBarWithDrawer(reach, {.showBack = false, .visit = &visit, .openDrawer = [d] { d->open(); }});

#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/guest_reach.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>

class QLabel;
class ElidedLabel;

class UserAppBarWithDrawer : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool showBack = true;
        QString title;                    // none: the restaurant and table header
        GuestVisit *visit = nullptr;      // what the header shows; none shows "TUNZo" alone
        std::function<void()> openDrawer; // the menu button does nothing without it
    };
    static constexpr int preferredHeight = 56;

    UserAppBarWithDrawer(GuestReach reach, Options options, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *leading();
    QWidget *restaurantHeader();
    void showRestaurant();

    GuestReach _reach;
    Options _options;
    QPointer<GuestVisit> _visit;
    ElidedLabel *_name = nullptr;
    QLabel *_tableChip = nullptr;
    ElidedLabel *_address = nullptr;
    QPropertyNotifier _restaurantWatch;
};
