#pragma once
// The restaurant's payment QR, open at any time of the visit: the restaurant and the table, the stored UPI QR
// image (or, without one or when it fails to load, a QR generated from the UPI identifier without amount or
// note), the UPI identifier with "Copy", the UPI apps, "Refresh" (the table information again) and "Close".
// A tap beside the card or Esc closes it. It follows the visit: a refresh shows the new values, and the
// stored QR image stays shown until a new one has arrived.

#include "features/tunzo_user/controller/restaurant_payment_qr.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>

class QVBoxLayout;
class RemotePicture;
class GuestVisit;

class RestaurantPaymentQrDialog : public QWidget
{
    Q_OBJECT
public:
    static inline const QString dialogName = QStringLiteral("restaurantPaymentQr");

    // Follows `visit` (none shows the signed-in restaurant's identifier alone); "Refresh" runs `refresh`, the
    // table information again.
    RestaurantPaymentQrDialog(GuestVisit *visit, std::function<void()> refresh, QWidget *parent = nullptr);

    const RestaurantPaymentQr &shown() const { return _shown; }

private:
    void rebuild();
    QWidget *header();
    QWidget *qrCard();
    QWidget *qrArea();
    QWidget *upiBox();
    QWidget *appsBand();
    QWidget *emptyBlock();
    QWidget *buttons();

    QPointer<GuestVisit> _visit;
    std::function<void()> _refresh;
    QPointer<RemotePicture> _storedPicture; // kept from one build to the next
    RestaurantPaymentQr _shown;
    QVBoxLayout *_column;
    QPropertyNotifier _refreshWatch;
    QPropertyNotifier _settingsWatch;
};

// Opens the dialog of the visit over the current page.
void showRestaurantPaymentQrDialog(GuestVisit *visit, std::function<void()> refresh);
