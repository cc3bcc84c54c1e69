/*
 * Turns loyalty figures into translated text and builds a card from them: an icon beside a
 * progress line, a bar and an optional note. The labels and the bar get their values in the
 * constructor and have no setters, so new progress needs a new widget. The tinted background and
 * the border are painted by the widget itself, behind its children.
 */
#include "gui/kit/loyalty_progress_bar.h"

#include "core/utils/number_text.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

QString loyaltyNum(std::optional<double> number)
{
    const double value = number.value_or(0);
    return NumberText::fixed(value, value == std::floor(value) ? 0 : 2);
}

QString loyaltyRewardText(const loyalty_response::LoyaltyMilestone &milestone)
{
    if (milestone.rewardType == u"amount")
        return trParams(QStringLiteral("lyAmountOff"),
                        {{QStringLiteral("amount"), loyaltyNum(milestone.value)}});
    if (milestone.rewardType == u"percentage") {
        QString text = trParams(QStringLiteral("lyPercentOff"),
                                {{QStringLiteral("value"), loyaltyNum(milestone.value)}});
        // A missing cap counts as 0, and 0 means no cap, so the bracket is left out in both cases.
        if (milestone.maxDiscount.value_or(0) > 0)
            text += QStringLiteral(" (") +
                    trParams(QStringLiteral("lyMaxCap"),
                             {{QStringLiteral("amount"), loyaltyNum(milestone.maxDiscount)}}) +
                    u')';
        return text;
    }
    // Reached by every reward type other than the two above, so an unknown type also reads as a
    // free item.
    QString item;
    // A quantity of 0 or 1 shows the item's name alone; 2 puts "2 × " before it.
    if (milestone.quantity >= 2)
        item = QString::number(milestone.quantity) + QStringLiteral(" × ");
    item += milestone.itemName.value_or(QString());
    if (milestone.variantLabel && !milestone.variantLabel->isEmpty())
        item += QStringLiteral(" (") + *milestone.variantLabel + u')';
    return trParams(QStringLiteral("lyFreeItemText"), {{QStringLiteral("item"), item}});
}

LoyaltyProgressBar::LoyaltyProgressBar(const LoyaltyProgress &progress, const QString &rewardText,
                                       bool compact, QWidget *parent)
    : QWidget(parent), _padding(compact ? 10 : 12)
{
    setObjectName(QStringLiteral("loyaltyProgressBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(_padding, _padding, _padding, _padding);
    column->setSpacing(Spacing::s2);

    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s2);
    row->addWidget(new IconView(AppIcon::loyalty, AppTheme::teal, 18));
    auto *line =
        new QLabel(trParams(QStringLiteral("lyProgressLine"),
                            {{QStringLiteral("done"), QString::number(progress.totalOrders)},
                             {QStringLiteral("left"), QString::number(progress.ordersToNext.value_or(0))},
                             {QStringLiteral("reward"), rewardText}}));
    line->setObjectName(QStringLiteral("loyaltyProgressLine"));
    // The reward text can hold item names, so the label must not read markup in it.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    QFont font = line->font();
    font.setPixelSize(compact ? AppTheme::textLabel : AppTheme::textBody);
    font.setWeight(QFont::DemiBold);
    line->setFont(font);
    row->addWidget(line, 1);
    column->addLayout(row);

    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("loyaltyProgressValue"));
    bar->setRange(0, 1000);
    // The bar takes whole numbers only, so the fraction is spread over 1000 steps: 0.375 becomes
    // 375. It is clamped first because QProgressBar ignores a value outside its range, which would
    // leave the bar without this progress.
    bar->setValue(static_cast<int>(std::lround(std::clamp(progress.progressToNext(), 0.0, 1.0) * 1000)));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    StyleRole::set(bar, Style::Role::meter);
    StyleRole::setTone(bar, Style::Tone::teal);
    StyleRole::setState(bar, Style::State::light);
    column->addWidget(bar);

    if (progress.nextOrderMinValue > 0) {
        auto *note =
            new QLabel(trParams(QStringLiteral("lyMinBillNote"),
                                {{QStringLiteral("amount"), loyaltyNum(progress.nextOrderMinValue)}}));
        note->setObjectName(QStringLiteral("loyaltyMinBillNote"));
        note->setTextFormat(Qt::PlainText);
        StyleRole::set(note, Style::Role::caption);
        column->addWidget(note);
    }
}

void LoyaltyProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(rect().topLeft(), rect().bottomRight());
    QColor faint = AppTheme::teal;
    // The tint fades from 8% teal at the top left to 2% at the bottom right.
    faint.setAlphaF(0.08);
    fill.setColorAt(0, faint);
    faint.setAlphaF(0.02);
    fill.setColorAt(1, faint);
    QColor border = AppTheme::teal;
    border.setAlphaF(0.3);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // A one-pixel pen is centred on the outline, so half a pixel inwards keeps the whole border
    // inside the widget instead of cutting it at the edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}
