#pragma once
// The app bar of every customer screen, on the brand's teal gradient: a back arrow on sub-screens, or on the
// home the drawer button with the restaurant and table header (following the visit's table information);
// at the right the payment QR button and the notification bell.
//
//   new UserAppBarWithDrawer({.title = trKey("fullMenu")});                 // a sub-screen
//   new UserAppBarWithDrawer({.showBack = false, .openDrawer = [d] { d->open(); }}); // the home

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>

class QLabel;
class ElidedLabel;
class UserOrderController;

class UserAppBarWithDrawer : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool showBack = true;
        QString title;                    // none: the restaurant and table header
        std::function<void()> openDrawer; // the menu button does nothing without it
    };
    static constexpr int preferredHeight = 56;

    explicit UserAppBarWithDrawer(Options options, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *leading();
    QWidget *restaurantHeader();
    void showRestaurant();

    Options _options;
    QPointer<UserOrderController> _visit;
    ElidedLabel *_name = nullptr;
    QLabel *_tableChip = nullptr;
    ElidedLabel *_address = nullptr;
    QPropertyNotifier _restaurantWatch;
};
