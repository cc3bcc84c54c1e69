/*
 * Supplies the painted pieces that the analytics cards assemble: helper functions return styled
 * labels, rows and lines, and small widgets paint their own rounded fills. The helpers create
 * their widgets and layouts without a parent, so the caller has to put them into a layout or under
 * a parent. Pills and panels share one painting routine, and the marker dots are share bars filled
 * completely. A share bar keeps its target fraction apart from the fraction it draws, which is
 * what lets it animate.
 */
#include "features/admin/analytics/widgets/chart_parts.h"

#include "features/admin/analytics/view/charts/chart_scale.h"
#include "gui/kit/animated_value.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace
{

// Shared by PillLabel and PanelFrame. The half-pixel inset keeps a 1-pixel border wholly inside
// the widget, where it would otherwise be cut at the edges.
void paintChartPanel(QWidget *on, const QColor &fill, const QColor &border, int radius)
{
    QPainter painter(on);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.alpha() > 0 ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    // The corner is at most half the height, so a radius of 20 on a pill 18 high becomes 9 and
    // gives round ends.
    const qreal corner = std::min<qreal>(radius, on->height() / 2.0);
    painter.drawRoundedRect(QRectF(on->rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}

void styleChartText(QLabel *label, int size, QFont::Weight weight, const QColor &colour)
{
    // Only the text colour of the label's own palette is replaced; the other roles stay as they
    // were.
    label->setFont(AppTheme::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

namespace ChartParts
{

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &colour)
{
    auto *label = new QLabel(value);
    styleChartText(label, size, weight, colour);
    return label;
}

QLabel *pill(const QString &value, int size, const QColor &colour, const QColor &fill, const QColor &border,
             int radius)
{
    auto *label = new PillLabel(value, fill, border, radius);
    styleChartText(label, size, QFont::Bold, colour);
    // With a fixed policy the layout cannot stretch the label, so the painted fill stays as wide
    // as its text and margins.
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
    // Adding the line moves its widgets under the holder, so deleting the holder deletes the whole
    // row.
    column->addLayout(line);
    column->addWidget(bar);
    return holder;
}

QWidget *line(const QColor &colour)
{
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    // A plain widget does not paint its palette's background by itself; without this the line
    // would be invisible.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, colour);
    rule->setPalette(palette);
    return rule;
}

QHBoxLayout *markedLine(const QColor &colour, int size, int radius)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    // A full bar with the same colour at both ends is a solid shape, a circle when the radius is
    // half the size. It has no grow time, so it never animates.
    auto *marker = new ShareBar(1, colour, colour, size, radius);
    marker->setFixedWidth(size);
    line->addWidget(marker);
    line->addSpacing(Spacing::s2);
    return line;
}

} // namespace ChartParts

// The pill's text sits 8 pixels from its sides and 2 from its top and bottom, inside a 1-pixel border.
PillLabel::PillLabel(const QString &text, const QColor &fill, const QColor &border, int radius,
                     QWidget *parent)
    : QLabel(text, parent), _fill(fill), _border(border), _radius(radius)
{
    // The border is added to the padding, so the margins are 8 + 1 = 9 at the sides and 2 + 1 = 3
    // above and below.
    constexpr int outline = 1;
    setContentsMargins(Spacing::s2 + outline, Spacing::hair + outline, Spacing::s2 + outline,
                       Spacing::hair + outline);
}

void PillLabel::paintEvent(QPaintEvent *event)
{
    // The panel goes first, as it would otherwise cover the text that QLabel paints.
    paintChartPanel(this, _fill, _border, _radius);
    QLabel::paintEvent(event);
}

PanelFrame::PanelFrame(const QColor &fill, const QColor &border, int radius, QWidget *parent)
    : QFrame(parent), _fill(fill), _border(border), _radius(radius)
{
}

void PanelFrame::paintEvent(QPaintEvent *)
{
    paintChartPanel(this, _fill, _border, _radius);
}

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
    // Centres the icon in the square tile: a 16-pixel icon in a tile of 32 gets an inset of 8.
    const double inset = (width() - _iconSize) / 2.0;
    AppIcons::paint(painter, _icon, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _colour);
}

ShareBar::ShareBar(double fraction, const QColor &from, const QColor &to, int height, int radius, int growMs,
                   QWidget *parent)
    : QWidget(parent), _fraction(ChartScale::clamp01(fraction)), _from(from), _to(to), _radius(radius)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without a grow time no animated value exists, and the bar shows its fraction directly.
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
    // A bar without a grow time already shows its final fraction, so there is nothing to move.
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
    painter.setBrush(AppTheme::slate100);
    painter.drawRoundedRect(rect(), _radius, _radius);
    const double shown = shownFraction();
    // An empty share leaves just the grey track.
    if (shown <= 0)
        return;
    // The gradient spans the filled part, not the track: at 0.25 of a bar 200 wide, both colours
    // fall within the first 50 pixels.
    const QRectF fill(0, 0, width() * shown, height());
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0, _from);
    gradient.setColorAt(1, _to);
    painter.setBrush(gradient);
    painter.drawRoundedRect(fill, _radius, _radius);
}
