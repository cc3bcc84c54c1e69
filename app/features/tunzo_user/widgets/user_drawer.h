#pragma once
// The side menu of the customer home: the guest's stored name and mobile number on the brand gradient,
// the entries to the full menu, bills, rewards, payment QR, notifications, feedback and the About page,
// and the program's version. Each entry closes the drawer first. The stored details are read each time the
// drawer is built, so details entered anywhere show the next time it opens.

#include "features/tunzo_user/widgets/guest_reach.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class UserDrawer : public QWidget
{
    Q_OBJECT
public:
    // `showPaymentQr` is what "Show Payment QR" opens; the bills and notifications go through `reach`.
    UserDrawer(GuestReach reach, std::function<void()> closeDrawer, std::function<void()> showPaymentQr,
               QWidget *parent = nullptr);

    // "v1.2.0 (1035)": the version and, when there is one, the build number; "v1.0.0" when unreadable.
    static QString versionLine();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *profile();
    QWidget *entry(const QPixmap &icon, const QString &text, const QString &name,
                   std::function<void()> action);

    GuestReach _reach;
    std::function<void()> _closeDrawer;
    std::function<void()> _showPaymentQr;
};
