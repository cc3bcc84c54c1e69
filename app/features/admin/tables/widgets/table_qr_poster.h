#pragma once
// The printable QR card of a table: a rounded poster in a vertical gradient with the restaurant's logo and
// name, the table number in a frosted capsule, the QR code guests scan to order, and the call to order.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

class TableQrPoster : public QWidget
{
    Q_OBJECT
public:
    enum class Variant { desktop, mobile };
    struct Content {
        QString restaurantName; // shown in title case; "Restaurant" (translated) when empty
        QString tableNumber;    // "Table" (translated) when empty
        QString qrData;
        QList<QColor> gradient; // top to bottom
        QString creditLine;
    };

    static constexpr int kWidth = 380;

    explicit TableQrPoster(Variant variant, QWidget *parent = nullptr);
    void setContent(const Content &content);
    void setGradient(const QList<QColor> &gradient);
    // The restaurant's logo in the white circle; a null image shows the built-in logo.
    void setLogo(const QImage &logo);

    int qrSide() const { return _variant == Variant::desktop ? 200 : 180; }
    int logoDiameter() const { return _variant == Variant::desktop ? 72 : 65; }
    QList<QColor> gradient() const { return _gradient; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Variant _variant;
    QList<QColor> _gradient;
    QLabel *_logo;
    QLabel *_name;
    QLabel *_table;
    QLabel *_qr;
    QLabel *_credit;
};
