#include "features/admin/analytics/widgets/chart_parts.h"

#include "features/admin/analytics/view/charts/chart_scale.h"
#include "gui/kit/animated_value.h"
#include "gui/theme/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace ChartParts
{

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &colour)
{
    auto *label = new QLabel(value);
    label->setFont(AppTheme::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel *pill(const QString &value, int size, const QColor &colour, const QColor &fill, const QColor &border,
             int radius)
{
    QLabel *label = text(value, size, QFont::Bold, colour);
    label->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: %3px; "
                                        "padding: 2px 8px; color: %4;")
                             .arg(AppTheme::css(fill), AppTheme::css(border))
                             .arg(radius)
                             .arg(AppTheme::css(colour)));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QWidget *rowOverBar(const QString &name, QLayout *line, QWidget *bar)
{
    auto *holder = new QWidget;
    holder->setObjectName(name);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(6);
    column->addLayout(line);
    column->addWidget(bar);
    return holder;
}

QHBoxLayout *markedLine(const QColor &colour, int size, int radius)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    auto *marker = new ShareBar(1, colour, colour, size, radius);
    marker->setFixedWidth(size);
    line->addWidget(marker);
    line->addSpacing(8);
    return line;
}

} // namespace ChartParts

IconTile::IconTile(AppIcon icon, const QColor &colour, const QColor &fill, int size, int iconSize, int radius,
                   QWidget *parent)
    : QWidget(parent), _icon(icon), _colour(colour), _fill(fill), _iconSize(iconSize), _radius(radius)
{
    setFixedSize(size, size);
}

void IconTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_fill);
    painter.drawRoundedRect(rect(), _radius, _radius);
    const double inset = (width() - _iconSize) / 2.0;
    AppIcons::paint(painter, _icon, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _colour);
}

ShareBar::ShareBar(double fraction, const QColor &from, const QColor &to, int height, int radius, int growMs,
                   QWidget *parent)
    : QWidget(parent), _fraction(ChartScale::clamp01(fraction)), _from(from), _to(to), _radius(radius)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (growMs > 0)
        _shown = new AnimatedValue(
            growMs, [this](qreal) { update(); }, this, _fraction);
}

double ShareBar::shownFraction() const
{
    return _shown ? _shown->value() : _fraction;
}

void ShareBar::continueFrom(const ShareBar &before)
{
    if (!_shown)
        return;
    _shown->jumpTo(before.shownFraction());
    _shown->animateTo(_fraction);
}

void ShareBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFF1F5F9));
    painter.drawRoundedRect(rect(), _radius, _radius);
    const double shown = shownFraction();
    if (shown <= 0)
        return;
    const QRectF fill(0, 0, width() * shown, height());
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0, _from);
    gradient.setColorAt(1, _to);
    painter.setBrush(gradient);
    painter.drawRoundedRect(fill, _radius, _radius);
}
