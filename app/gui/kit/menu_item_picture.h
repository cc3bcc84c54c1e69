#pragma once
// The picture at the top of a menu card: the dish's first image downloaded over http or https (without the
// bearer token, with a time-out and a size cap) and decoded off the UI thread, cropped to cover the area; the
// default food picture while it loads, when there is no address and when loading fails. Decoded pictures
// stay in the process's pixmap cache, so a card built again shows its picture at once.

#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <qcorotask.h>

class MenuItemPicture : public QWidget
{
    Q_OBJECT
public:
    // A staff page's picture: `imageUrl` as the menu stores it, resolved by the staff address rule.
    MenuItemPicture(const QString &imageUrl, int height, QWidget *parent = nullptr);
    // A guest page's picture: `stored` resolved by the guest address rule (formatUserImageUrl) alone; the
    // address it gives is the address fetched.
    static MenuItemPicture *forGuest(const QString &stored, int height, QWidget *parent = nullptr);
    // The address the picture is fetched from; empty when it shows the default picture for want of one.
    QString address() const { return _address; }

    static const QString fallbackAsset;
    // True while the default picture is shown.
    bool showsFallback() const { return _fallback; }
    // Rounds the picture's corners (0: square).
    void setCornerRadius(int radius);
    // Draws the picture in shades of grey (a dish that cannot be ordered).
    void setGreyscale(bool greyscale);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    MenuItemPicture(int height, QWidget *parent);
    void load(const QString &address);
    QCoro::Task<void> fetch(QUrl url);

    QPixmap _pixmap;
    QString _address;
    bool _fallback = true;
    int _cornerRadius = 0;
    bool _greyscale = false;
};
