#pragma once
// The printable review poster: a white card 280 pixels wide with the restaurant's logo (or its initial) and
// name, "Loved your meal?", five gold stars, the QR code of the review page (error correction M), the call
// to scan and the product's credit. As tall as its content, so a capture never squeezes the code.

#include <QFrame>
#include <QLabel>
#include <QString>
#include <optional>
#include <qcorotask.h>

// The restaurant's logo in a light grey circle, covering it; the name's initial while there is no picture.
class PosterLogo : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kDiameter = 56;

    explicit PosterLogo(QWidget *parent = nullptr);
    // Shows the initial of `name` ("G" when empty) and loads the picture at `logoUrl` when there is one.
    void showRestaurant(const QString &name, const std::optional<QString> &logoUrl);
    QString letter() const { return _letter; }
    bool hasImage() const { return !pixmap().isNull(); }

Q_SIGNALS:
    void imageLoaded();

protected:
    // Paints the circle under the initial or the picture.
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<void> load(QString address);

    QString _letter;
    QString _address; // the picture being loaded or shown; a late answer for another one is dropped
};

class ReviewPoster : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kWidth = 280;
    static constexpr int kQrSide = 190;

    struct Content {
        QString address; // the review page the QR code carries
        QString restaurantName;
        std::optional<QString> logoUrl;
    };

    explicit ReviewPoster(QWidget *parent = nullptr);
    void setContent(const Content &content);

    // `text` in at most two lines of `width` pixels, the rest cut with an ellipsis.
    static QString twoLines(const QString &text, const QFont &font, int width);

private:
    void fitHeight();

    PosterLogo *_logo;
    QLabel *_name;
    QWidget *_nameGap;
    QLabel *_qr;
};
