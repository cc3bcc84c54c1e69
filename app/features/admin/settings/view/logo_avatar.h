#pragma once
// The restaurant logo in a circle inside a ring in the accent colour, tappable. The logo is loaded by
// RestaurantLogo::load; while it loads, without a logo and when it cannot be loaded the circle shows the
// given letter. As a tile (the narrow settings page's header card) it is a square with rounded corners that
// shows a restaurant icon instead and leaves the taps to the control beneath.

#include <QAbstractButton>

class QPainter;
#include <QImage>
#include <qcorotask.h>

class LogoAvatar : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LogoAvatar(int radius, QWidget *parent = nullptr);
    // The tile look, `side` pixels square.
    static LogoAvatar *tile(int side, QWidget *parent = nullptr);
    void setRadius(int radius);

    // A small round pencil badge at the lower right: a tap changes the logo.
    void showPencilBadge();
    // A round camera badge at the lower right whose icon is `iconSize` pixels.
    void showCameraBadge(int iconSize);
    // Where the badge stands; empty without one.
    QRect badgeRect() const;

    // Shows the logo stored as `logoUrl` (a stored path or an address), else `letter`.
    void showLogo(const QString &logoUrl, const QString &letter);
    // Shows an image already at hand (a picked file), else `letter` when it cannot be decoded.
    void showImage(const QByteArray &bytes, const QString &letter);
    bool hasImage() const { return !_image.isNull(); }

Q_SIGNALS:
    // The downloaded logo has arrived and is shown.
    void imageLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintInner(QPainter &p, const QRectF &inner);
    void paintTile(QPainter &p);
    void paintBadge(QPainter &p);
    QCoro::Task<void> fetch(QString logoUrl);

    enum class Badge { none, pencil, camera };
    Badge _badge = Badge::none;
    bool _tile = false;
    int _badgeIcon = 12;
    QImage _image;
    QString _logoUrl; // the logo being loaded, so a late answer for an older one is dropped
};
