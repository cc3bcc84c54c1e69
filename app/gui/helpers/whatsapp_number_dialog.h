#pragma once
// Asks for the guest's WhatsApp number when an order has none: a phone field and "Cancel" /
// "Open WhatsApp 💬". A number with fewer than 10 digits shows a snackbar and keeps the dialog open.

#include <QPixmap>
#include <QWidget>

class QLineEdit;

// The WhatsApp logo drawn in one colour; a null pixmap when the asset is not built in.
QPixmap whatsAppLogo(const QColor &colour, int size);

class WhatsAppNumberDialog : public QWidget
{
    Q_OBJECT
public:
    explicit WhatsAppNumberDialog(QWidget *parent = nullptr);

Q_SIGNALS:
    void submitted(const QString &digits);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void submit();

    QLineEdit *_phone = nullptr;
};
