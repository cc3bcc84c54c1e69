#pragma once
// The picture a guest shares from the payment page: a 450-wide card on an indigo gradient with the
// restaurant's logo and name, the amount, the restaurant's stored payment QR image, the UPI app badges, the
// UPI identifier and the instructions. It never shows the generated QR code. The page keeps it out of sight
// and its controller captures it.

#include <QPropertyNotifier>
#include <QWidget>

class QLabel;
class GuestPayment;

class ShareableQrWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cardWidth = 450;

    ShareableQrWidget(GuestPayment &payment, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *_total;
    QPropertyNotifier _watch;
};
