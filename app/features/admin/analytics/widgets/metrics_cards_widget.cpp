/*
 * Paints a set of KPI cards directly on one widget, in a desktop or a mobile style. The cards'
 * contents are prepared once in the constructor, while the style and the boxes are worked out
 * again on every paint, resize and shadow request, so all three follow the current width. The
 * widget fixes its own height from the layout plus room for shadows. Drawing helpers take plain
 * coordinates, so each style lists its own offsets from the top of the card downwards.
 */
#include "features/admin/analytics/widgets/metrics_cards_widget.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/shadow_surface.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

AppIcon iconOf(KpiCardsLayout::Icon icon)
{
    // No default branch, so a compiler can warn about an enumerator without a case. The top item
    // leaves the switch and gets the icon returned after it.
    switch (icon) {
    case KpiCardsLayout::Icon::revenue:
        return AppIcon::pointOfSale;
    case KpiCardsLayout::Icon::orders:
        return AppIcon::receipt;
    case KpiCardsLayout::Icon::average:
        return AppIcon::trendingUp;
    case KpiCardsLayout::Icon::topItem:
        break;
    }
    return AppIcon::restaurantMenu;
}

AppIcon trendIcon(double change)
{
    return KpiCardsLayout::rising(change) ? AppIcon::trendingUp : AppIcon::trendingDown;
}

void drawLine(QPainter &painter, const QRectF &box, const QString &text, int size, QFont::Weight weight,
              const QColor &colour)
{
    // The font must be set first: the elision below measures with the painter's current font. Text
    // too wide for the box ends in an ellipsis instead of running into the next card.
    painter.setFont(AppTheme::font(size, weight));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, int(box.width())));
}

// A pill at the right end of `right`, holding a trend icon and the change text; returns nothing.
void drawBadge(QPainter &painter, double change, double right, double centreY, int size, const QColor &text,
               const QColor &fill, const QColor &border)
{
    // Set before the label is measured, since the pill's width depends on this font.
    painter.setFont(AppTheme::font(size, QFont::Bold));
    const QString label = KpiCardsLayout::changeText(change);
    // Text, an icon as wide as `size`, a gap of 3 and 8 pixels at each end. With size 11 and a
    // label 40 wide the pill is 70 by 21, and the text box below, inset by 22 and 8, gets its 40
    // back. The pill grows to the left from `right`.
    const double width = painter.fontMetrics().horizontalAdvance(label) + size + 3 + 16;
    const double height = size + 10;
    const QRectF pill(right - width, centreY - height / 2, width, height);
    // A fully transparent border means no outline; the mobile cards use this.
    painter.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, height / 2, height / 2);
    AppIcons::paint(painter, trendIcon(change), QRectF(pill.left() + 8, centreY - size / 2.0, size, size),
                    text);
    painter.setPen(text);
    painter.drawText(pill.adjusted(8 + size + 3, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
}

} // namespace

MetricsCardsWidget::MetricsCardsWidget(const KpiCardsLayout::Inputs &inputs, QWidget *parent)
    : QWidget(parent), _cards(KpiCardsLayout::cards(inputs))
{
    setObjectName(QStringLiteral("metricsCards"));
    // The figures are painted and have no child widgets, so assistive tools can read them only
    // from this name, as "title: value" pairs joined by commas.
    QStringList figures;
    for (const auto &card : _cards)
        figures << card.title + QStringLiteral(": ") + card.value;
    setAccessibleName(figures.join(QStringLiteral(", ")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The extra room keeps space below the cards for their glow. The height is only a first value,
    // because the widget may not be in its final window yet; resizeEvent sets it again.
    setFixedHeight(int(KpiCardsLayout::totalHeight(isDesktop())) + kShadowRoom);
    // The cards' glows are painted by the page's body, which has room for them beside and below the row.
    ShadowSurface::cast(this, [this] {
        // Evaluated inside the callback rather than captured, so the glows match the style and
        // boxes in use when it is called. Each glow takes its card's first gradient colour, much
        // fainter on desktop (0.08) than on mobile (0.3).
        const bool desktop = isDesktop();
        QList<ShadowSurface::Cast> casts;
        for (int i = 0; i < _cards.size(); ++i)
            casts.append({cardRect(i),
                          {desktop ? 20.0 : 16.0, AppTheme::withOpacity(_cards[i].from, desktop ? 0.08 : 0.3),
                           10, 4}});
        return casts;
    });
}

bool MetricsCardsWidget::isDesktop() const
{
    return Responsive::isDesktop(this);
}

QRectF MetricsCardsWidget::cardRect(int index) const
{
    // The boxes are worked out anew from the current width on each call, so painting and glows
    // cannot disagree. An index past the last box gives an empty rectangle instead of a failed
    // access.
    return KpiCardsLayout::cardBoxes(isDesktop(), width()).value(index);
}

void MetricsCardsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height depends on the style and not on the height itself, so a resize caused by this
    // call sets the same value again and the sequence ends.
    setFixedHeight(int(KpiCardsLayout::totalHeight(isDesktop())) + kShadowRoom);
}

void MetricsCardsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool desktop = isDesktop();
    for (int i = 0; i < _cards.size(); ++i) {
        const QRectF box = cardRect(i);
        if (desktop)
            paintDesktopCard(painter, _cards[i], box);
        else
            paintMobileCard(painter, _cards[i], box);
    }
}

void MetricsCardsWidget::paintDesktopCard(QPainter &painter, const KpiCardsLayout::Card &card,
                                          const QRectF &box) const
{
    // Inset by half a pixel so that the 1-pixel border falls on whole pixels.
    const QRectF panel = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(panel, 20, 20);
    painter.setPen(QPen(AppTheme::borderGrey, 1));
    painter.setBrush(AppTheme::white);
    painter.drawPath(shape);
    // The gradient bar along the top edge, inside the rounded corners.
    painter.save();
    // The clip cuts the bar's square ends to the card's round corners. The restore after it is
    // essential: a clip left in place would hide the cards painted next.
    painter.setClipPath(shape);
    QLinearGradient bar(panel.topLeft(), panel.topRight());
    bar.setColorAt(0, card.from);
    bar.setColorAt(1, card.to);
    painter.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 4), bar);
    painter.restore();

    // Inside the margins the offsets add up from the card's top: 18 to the tile, 44 for it, then
    // 16, 36, 6, 18, 2 and 16. The subtitle ends at 156, so with the bottom margin of 20 a card
    // needs 176 pixels; change these numbers together.
    const QRectF inner = box.adjusted(20, 18, -20, -20);
    const QRectF tile(inner.left(), inner.top(), 44, 44);
    QLinearGradient tileFill(tile.topLeft(), tile.bottomRight());
    tileFill.setColorAt(0, card.from);
    tileFill.setColorAt(1, card.to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileFill);
    painter.drawRoundedRect(tile, 12, 12);
    AppIcons::paint(painter, iconOf(card.icon), tile.adjusted(11, 11, -11, -11), AppTheme::white);
    // A change of exactly 0 gets no badge, since neither the rising nor the falling icon would
    // fit.
    if (card.change != 0)
        drawBadge(painter, card.change, inner.right(), tile.center().y(), 11,
                  KpiCardsLayout::badgeColour(card.change), KpiCardsLayout::badgeFill(card.change),
                  AppTheme::withOpacity(KpiCardsLayout::badgeColour(card.change), 0.2));
    // `y` is the top of the next text line; each step adds the height of the line just drawn plus
    // the gap after it.
    double y = tile.bottom() + 16;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 36), card.value, 28, QFont::ExtraBold,
             AppTheme::slate900);
    y += 36 + 6;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 18), card.title, 13, QFont::DemiBold,
             AppTheme::slate500);
    y += 18 + 2;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 16), card.subtitle, 11, QFont::Normal,
             AppTheme::slate400);
}

void MetricsCardsWidget::paintMobileCard(QPainter &painter, const KpiCardsLayout::Card &card,
                                         const QRectF &box) const
{
    QPainterPath shape;
    shape.addRoundedRect(box, 16, 16);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, card.from);
    fill.setColorAt(1, card.to);
    // The gradient fills the whole card and there is no border, so the box needs no half-pixel
    // inset here.
    painter.fillPath(shape, fill);
    painter.save();
    painter.setClipPath(shape);
    // A large faint copy of the icon hangs 12 pixels over the top and right edges: it starts 68
    // left of the right edge and is 80 wide. The clip trims it to the rounded card and is undone
    // before the next drawing.
    AppIcons::paint(painter, iconOf(card.icon), QRectF(box.right() - 68, box.top() - 12, 80, 80),
                    AppTheme::withOpacity(AppTheme::white, 0.12));
    painter.restore();

    const QRectF inner = box.adjusted(16, 16, -16, -16);
    AppIcons::paint(painter, iconOf(card.icon), QRectF(inner.left(), inner.top(), 20, 20), AppTheme::white);
    // The badge is centred 10 pixels down, level with the middle of the 20-pixel icon. It is white
    // on translucent white, because the card's own gradient is the background.
    if (card.change != 0)
        drawBadge(painter, card.change, inner.right(), inner.top() + 10, 10, AppTheme::white,
                  AppTheme::withOpacity(AppTheme::white, 0.2), Qt::transparent);
    // From the card's top the value starts at 16 + 20 + 12 = 48, the title at 78 and the subtitle
    // at 96. The subtitle ends at 110, so with the margin of 16 a card needs 126 pixels.
    double y = inner.top() + 20 + 12;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 28), card.value, 22, QFont::ExtraBold,
             AppTheme::white);
    y += 28 + 2;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 16), card.title, 12, QFont::DemiBold,
             AppTheme::white);
    y += 16 + 2;
    drawLine(painter, QRectF(inner.left(), y, inner.width(), 14), card.subtitle, 10, QFont::Normal,
             AppTheme::withOpacity(AppTheme::white, 0.8));
}
