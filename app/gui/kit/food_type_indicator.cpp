#include "gui/kit/food_type_indicator.h"

#include "gui/theme/app_theme.h"

#include <QPainter>

FoodTypeIndicator::FoodTypeIndicator(const QString &foodType, int size, QWidget *parent)
    : QWidget(parent), _foodType(foodType), _size(size)
{
    setObjectName(QStringLiteral("foodTypeIndicator"));
    setFixedSize(size, size);
}

QColor FoodTypeIndicator::colour() const
{
    return _foodType == QLatin1String("non_veg") ? AppTheme::errorRed : AppTheme::green;
}

void FoodTypeIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = colour();
    const qreal border = 1.2;
    const QRectF box = QRectF(0, 0, _size, _size).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    p.setPen(QPen(c, border));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, _size / 5.0, _size / 5.0);
    const qreal inset = _size * 0.18;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(inset, inset, _size - 2 * inset, _size - 2 * inset));
}
