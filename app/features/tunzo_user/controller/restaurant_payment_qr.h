#pragma once
// What the restaurant payment QR dialog shows, read anew from the guest's visit (its payment settings and
// table information) and, outside customer mode, the signed-in restaurant's UPI identifier.

#include <QString>

class GuestVisit;

struct RestaurantPaymentQr {
    QString qrImageUrl;     // the stored QR image as an address the dialog loads; empty when none
    QString upiId;          // trimmed; empty when none
    QString restaurantName; // as sent, "TUNZo" when absent
    QString tableNumber;
    QString logoUrl;

    bool hasImage() const { return !qrImageUrl.isEmpty(); }
    bool hasUpiId() const { return !upiId.isEmpty(); }
    // The link the generated QR carries: payee and name only (no amount, no note), every value encoded.
    QString upiLink() const;

    // `visit` may be null (the dialog opened outside customer mode).
    static RestaurantPaymentQr read(const GuestVisit *visit);
};
