#pragma once
// A restaurant's logo on the guest's bills: the picture at the logo address, or, while there is none, it
// loads or it failed, the restaurant's initial. A rounded tile on the bills list, a circle on the receipt.

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <qcorotask.h>

class RestaurantLogoMark : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { tile, circle };

    RestaurantLogoMark(const QString &logoUrl, const QString &initial, Shape shape, int size,
                       QWidget *parent = nullptr);

    bool showsPicture() const { return _picture.has_value(); }
    QString initial() const { return _initial; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<void> load(QString address);

    QString _initial;
    Shape _shape;
    std::optional<QImage> _picture;
};
