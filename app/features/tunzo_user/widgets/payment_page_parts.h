#pragma once
// The smaller parts of the guest's payment page: the restaurant's logo and name, the amount to pay, the
// instructions, the "Powered By" line, the pay-at-counter message, the share button and the UPI QR code.

#include "gui/theme/style_vocabulary.h"

#include <QFrame>
#include <QLabel>
#include <QProperty>
#include <QPushButton>
#include <functional>

class CircularProgress;
class GuestPayment;

namespace PaymentPageParts
{

// A plain-text label in the theme's font.
QLabel *text(const QString &content, QWidget *parent, int pointSize, QFont::Weight weight = QFont::Normal,
             Style::Role role = Style::Role::body);
// The restaurant's logo in an 80 × 80 white circle (a restaurant icon without one). Both follow the table
// information (GuestPayment::sourcesChanged).
QWidget *restaurantLogo(const GuestPayment &payment, QWidget *parent);
// The restaurant's name as sent, or "Default Restaurant Name".
QLabel *restaurantName(const GuestPayment &payment, QWidget *parent);
// "Scan QR Code to Pay" over "Use any UPI app to scan and pay".
QWidget *instructions(QWidget *parent);
QLabel *poweredBy(QWidget *parent);
// The page body when the restaurant takes no online payment.
QWidget *counterMessage(GuestPayment &payment, QWidget *parent);
// The link as a QR code of `side` pixels (margin 10, level L, dark modules on a transparent ground); an
// empty label when the link cannot be encoded.
QLabel *upiQrCode(const QString &link, int side, QWidget *parent);
// "Payment at Counter": the card's block when there is neither a UPI identifier nor a QR image.
QWidget *paymentAtCounter(QWidget *parent);

} // namespace PaymentPageParts

// "Total Amount: ₹…" in a white rounded card; follows the amount.
class PaymentTotalAmount : public QFrame
{
    Q_OBJECT
public:
    PaymentTotalAmount(GuestPayment &payment, QWidget *parent = nullptr);

private:
    QLabel *_text;
    QPropertyNotifier _watch;
};

// The round white share button at the page's top right, which calls `share`; while a share runs, a progress
// ring in the white circle and nothing to tap.
class PaymentShareButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 40;

    PaymentShareButton(GuestPayment &payment, std::function<void()> share, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPushButton *_button;
    CircularProgress *_ring;
    QPropertyNotifier _watch;
};
