/*
 * Paints a payment completion ring from a prepared ring description, which supplies the progress,
 * the colour and the rate text, while the shared layout functions supply the circle and the
 * angles. A new description is stored at once and repainted when something visible differs.
 */
#include "features/admin/analytics/widgets/completion_ring.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QPainter>

CompletionRing::CompletionRing(const PaymentStatsLayout::Ring &ring, QWidget *parent)
    : QWidget(parent), _ring(ring)
{
    setObjectName(QStringLiteral("completionRing"));
    setFixedSize(120, 120);
    setAccessibleName(ring.rateText);
}

void CompletionRing::setRing(const PaymentStatsLayout::Ring &ring)
{
    // Compared before the old ring is overwritten; the rate text counts too, because it is painted
    // in the middle.
    const bool changed =
        ring.progress != _ring.progress || ring.colour != _ring.colour || ring.rateText != _ring.rateText;
    _ring = ring;
    if (changed)
        update();
}

void CompletionRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = PaymentStatsLayout::ringCircle(size());
    QPen pen(AppTheme::slate100, PaymentStatsLayout::kRingStroke, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(circle);
    // Skipped at zero, where the pen's round caps could still leave a dot on the track.
    if (const int span = PaymentStatsLayout::ringSpanAngle(_ring.progress); span != 0) {
        pen.setColor(_ring.colour);
        painter.setPen(pen);
        painter.drawArc(circle, PaymentStatsLayout::ringStartAngle(), span);
    }
    painter.setPen(_ring.colour);
    painter.setFont(AppTheme::font(AppTheme::textDisplay, QFont::ExtraBold));
    const QRectF middle = rect();
    // Cutting 14 pixels off the bottom raises the centre by 7, to y = 53 of 120; the caption's 26
    // off the top lowers its centre by 13, to 73.
    painter.drawText(middle.adjusted(0, 0, 0, -14), Qt::AlignCenter, _ring.rateText);
    painter.setPen(AppTheme::slate400);
    painter.setFont(AppTheme::font(AppTheme::textMicro));
    painter.drawText(middle.adjusted(0, 26, 0, 0), Qt::AlignCenter, QStringLiteral("Completed"));
}
