#pragma once
// The guest's payment page: the restaurant, the amount still to pay, the UPI QR card, the bill preview and
// the instructions, with a share button at the top right; the pay-at-counter message when the restaurant
// takes no online payment. The route registers the page's UserPaymentController, which goes with the page.
// The page hands its parts the controller's GuestPayment and, as GuestPaymentActions, what they trigger.
// The restaurant's logo and name follow the table information; the picture that "Share" sends is built out
// of sight behind the page, anew whenever the table information or the payment settings change.

#include "features/tunzo_user/controller/guest_payment.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

class QVBoxLayout;
class UserPaymentController;
struct GuestReach;
class PaymentShareButton;
class ShareableQrWidget;

class UserPaymentScreen : public QWidget
{
    Q_OBJECT
public:
    UserPaymentScreen(UserPaymentController &payment, const GuestReach &reach, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showBody();
    void buildShareable();
    QWidget *paymentLayout();
    void fitCardColumn();

    UserPaymentController &_controller;
    GuestPayment &_payment;
    GuestPaymentActions _actions;
    QVBoxLayout *_column;
    QWidget *_body = nullptr;
    std::optional<bool> _online; // which body is shown
    QPointer<PaymentShareButton> _share;
    QPointer<ShareableQrWidget> _shareable;
    QStringList _shareableFrom; // the values the shareable picture was built from
    QPointer<QWidget> _cardColumn;
};
