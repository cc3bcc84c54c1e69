/*
 * Arranges ready-made payment figures into a card. Small free functions each build one parentless
 * block, which gets its owner when it is placed in a layout that sits on a widget. The constructor
 * puts the ring block and the method list into one box layout and adds the warning strip under
 * both when there is one. The figures stay as built; later only the direction and spacing of that
 * box layout change, in resizeEvent. Texts, shares and method colours come from
 * PaymentStatsLayout.
 */
#include "features/admin/analytics/widgets/payment_stats_widget.h"

#include "features/admin/analytics/view/charts/payment_stats_layout.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "features/admin/analytics/widgets/completion_ring.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>

namespace
{

QWidget *ringBlock(const PaymentStatsLayout::Ring &ring)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);
    column->addWidget(new CompletionRing(ring), 0, Qt::AlignHCenter);
    QLabel *caption =
        ChartParts::text(trKey(QStringLiteral("completionRate")), 12, QFont::DemiBold, AppTheme::slate600);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    // The fixed width holds the block at its size hint, so that beside the method list, which is
    // added with stretch 1, the spare width goes to the list.
    block->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return block;
}

// The method's colour is used for the marked line, the amount and both colours of the share bar,
// so the three parts read as one row.
QWidget *methodRow(const PaymentStatsLayout::MethodRow &method)
{
    QHBoxLayout *line = ChartParts::markedLine(method.colour, 8, 4);
    line->addWidget(ChartParts::text(method.label, 13, QFont::DemiBold, AppTheme::slate800));
    line->addSpacing(6);
    line->addWidget(ChartParts::pill(method.count, 10, AppTheme::slate600, AppTheme::slate100));
    // The stretch takes up the spare width: label and count stay at the left, the amounts go to
    // the right edge.
    line->addStretch(1);
    auto *amounts = new QVBoxLayout;
    amounts->setSpacing(0);
    QLabel *amount = ChartParts::text(method.amount, 13, QFont::ExtraBold, method.colour);
    amount->setObjectName(QStringLiteral("methodAmount"));
    amount->setAlignment(Qt::AlignRight);
    amounts->addWidget(amount);
    QLabel *average = ChartParts::text(method.average, 10, QFont::Normal, AppTheme::slate400);
    average->setAlignment(Qt::AlignRight);
    amounts->addWidget(average);
    line->addLayout(amounts);
    return ChartParts::rowOverBar(QStringLiteral("paymentMethodRow"), line,
                                  new ShareBar(method.share, method.colour, method.colour, 4, 4));
}

QWidget *methodList(const QList<payment_stats::PaymentMethodStat> &methods)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing in the column, a gap between rows has to come from the rows themselves; only
    // the heading gets one here.
    column->setSpacing(0);
    column->addWidget(ChartParts::text(QStringLiteral("By Method"), 12, QFont::DemiBold, AppTheme::slate600));
    column->addSpacing(Spacing::s3);
    for (const auto &row : PaymentStatsLayout::methodRows(methods))
        column->addWidget(methodRow(row));
    return list;
}

QWidget *pendingStrip(const PaymentStatsLayout::PendingStrip &pending)
{
    auto *strip = new PanelFrame(AppTheme::amberPale, AppTheme::amberLine, 12);
    strip->setObjectName(QStringLiteral("pendingStrip"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->setSpacing(Spacing::s2);
    row->addWidget(new IconTile(AppIcon::warning, AppTheme::amberDeep, Qt::transparent, 18, 18, 0));
    QLabel *text = ChartParts::text(QString(), 12, QFont::Normal, AppTheme::amberDark);
    text->setObjectName(QStringLiteral("pendingText"));
    // Rich text is set outright so that the bold tags take effect; count and amount are escaped
    // below so that a "<" or "&" in them shows as a character.
    text->setTextFormat(Qt::RichText);
    // Both values go into one arg call: with chained calls a "%2" inside the count would be
    // replaced by the amount.
    text->setText(QStringLiteral("<b>%1</b> — <b>%2</b> awaiting collection")
                      .arg(pending.count.toHtmlEscaped(), pending.amount.toHtmlEscaped()));
    row->addWidget(text, 1);
    return strip;
}

} // namespace

PaymentStatsWidget::PaymentStatsWidget(const QList<payment_stats::PaymentMethodStat> &methods,
                                       const std::optional<payment_stats::PaymentMetrics> &metrics,
                                       QWidget *parent)
    : AnalyticsCardFrame(QStringLiteral("paymentInsightsCard"), AppIcon::pointOfSale, AppTheme::indigo,
                         trKey(QStringLiteral("paymentStatistics")),
                         PaymentStatsLayout::methodsCaption(methods.size()), parent)
{
    // The card may not be in its final window yet, so this direction is a first choice that
    // resizeEvent corrects. The layout has to be created here, as resizeEvent uses it without a
    // null check.
    _content = new QBoxLayout(isSideBySide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _content->setSpacing(isSideBySide() ? Spacing::s8 : Spacing::s5);
    _content->addWidget(ringBlock(PaymentStatsLayout::completionRing(metrics)), 0,
                        Qt::AlignTop | Qt::AlignHCenter);
    _content->addWidget(methodList(methods), 1, Qt::AlignTop);
    body()->addLayout(_content);
    // Without a value, the gap is left out together with the strip.
    if (const auto pending = PaymentStatsLayout::pendingStrip(metrics)) {
        body()->addSpacing(Spacing::s5);
        body()->addWidget(pendingStrip(*pending));
    }
}

bool PaymentStatsWidget::isSideBySide() const
{
    return Responsive::isDesktop(this);
}

void PaymentStatsWidget::resizeEvent(QResizeEvent *event)
{
    AnalyticsCardFrame::resizeEvent(event);
    // The layout's own direction records the present mode, so no flag is kept beside it. Going
    // from a 1100 to a 1000 pixel window turns the row into a column with the smaller s5 spacing;
    // going on to 900 changes nothing.
    const bool side = isSideBySide();
    // Set only on a change: a new spacing lays the card out again even when it is the same.
    if (_content->direction() != (side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        _content->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        _content->setSpacing(side ? Spacing::s8 : Spacing::s5);
    }
}
