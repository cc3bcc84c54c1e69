#include "features/tunzo_user/widgets/page_dots.h"

#include <QPainter>
#include <algorithm>

PageDots::PageDots(int count, Look look, QWidget *parent) : QWidget(parent), _count(count), _look(look)
{
    setObjectName(QStringLiteral("pageDots"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

void PageDots::setCurrent(int index)
{
    _current = index;
    update();
}

QSize PageDots::sizeHint() const
{
    if (_count <= 0)
        return {0, 0};
    const int width = _look.current.width() + (_count - 1) * (_look.other.width() + _look.spacing);
    return {width, std::max(_look.current.height(), _look.other.height())};
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    qreal x = 0;
    for (int i = 0; i < _count; ++i) {
        const bool isCurrent = i == _current;
        const QSize size = isCurrent ? _look.current : _look.other;
        p.setBrush(isCurrent ? _look.currentColour : _look.otherColour);
        const QRectF dot(x, (height() - size.height()) / 2.0, size.width(), size.height());
        const qreal radius = std::min(size.width(), size.height()) / 2.0;
        p.drawRoundedRect(dot, radius, radius);
        x += size.width() + _look.spacing;
    }
}
