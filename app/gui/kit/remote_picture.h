#pragma once
// A picture loaded from an address (RemoteImage's rules: http or https only, time-outs, a size cap) in a
// box of fixed size: scaled to fit, cropped to cover, or cropped to a circle. While it loads a progress ring
// turns; with no address or a failed load the fallback icon is drawn. A new address keeps the picture shown
// until the new one has arrived.

#include "gui/theme/app_icons.h"

#include <QColor>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <qcorotask.h>

class CircularProgress;

class RemotePicture : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { fit, cover, circle };
    enum class State { empty, loading, shown, failed };
    struct Look {
        Shape shape = Shape::fit;
        int cornerRadius = 0; // fit and cover
        AppIcon fallbackIcon = AppIcon::restaurantMenu;
        QColor fallbackColour;
        int fallbackSize = 40;
        QColor ringColour;
        QColor ground; // filled inside the shape under the picture or the icon; none when invalid
    };

    RemotePicture(const QSize &size, Look look, QWidget *parent = nullptr);

    // An absolute address (see formatUserImageUrl); empty shows the fallback.
    void setAddress(const QString &address);
    QString address() const { return _address; }
    State state() const { return _state; }

Q_SIGNALS:
    void stateChanged(RemotePicture::State state);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QCoro::Task<void> fetch(QUrl url);
    void setState(State state);

    Look _look;
    QString _address;
    QPixmap _pixmap;
    State _state = State::empty;
    CircularProgress *_ring;
    int _request = 0; // tells the newest load from an older one
};
