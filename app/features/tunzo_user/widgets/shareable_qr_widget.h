#pragma once
// The picture a guest shares from the payment page: a 450-wide card on an indigo gradient with the
// restaurant's logo and name, the amount, the restaurant's stored payment QR image, the UPI app badges, the
// UPI identifier and the instructions. It never shows the generated QR code. The page keeps it out of sight
// and the payment controller captures it. It follows the table information: a newer restaurant name, logo,
// QR image or UPI identifier shows in the next picture.

#include <QPropertyNotifier>
#include <QWidget>

class QLabel;
class QStackedLayout;
class RemotePicture;
class UserPaymentController;

class ShareableQrWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cardWidth = 450;

    ShareableQrWidget(UserPaymentController &payment, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *storedQr();
    void follow();

    UserPaymentController &_payment;
    RemotePicture *_logo = nullptr;
    QLabel *_name = nullptr;
    QLabel *_total = nullptr;
    QStackedLayout *_qr = nullptr; // the waiting ring, or the stored image
    RemotePicture *_storedQr = nullptr;
    QLabel *_upiId = nullptr;
    QPropertyNotifier _watch;
};
