/*
 * Draws one customer row as a rounded button and works out its texts. The static functions turn a
 * row into text without needing a widget, and the constructor puts their results into labels once.
 * The tile does not keep the row, so a changed customer needs a new tile. The layout places the
 * labels and the chevron, while paintEvent draws only the card beneath them.
 */
#include "features/admin/loyalty/view/loyalty_customer_tile.h"

#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

// An absent name and an empty one count the same. Callers dereference the name only after this has
// returned true.
bool customerHasName(const LoyaltyCustomerRow &row)
{
    return row.name && !row.name->isEmpty();
}

} // namespace

QString LoyaltyCustomerTile::initialOf(const LoyaltyCustomerRow &row)
{
    return customerHasName(row) ? row.name->left(1).toUpper() : QStringLiteral("#");
}

QString LoyaltyCustomerTile::titleOf(const LoyaltyCustomerRow &row)
{
    return (customerHasName(row) ? *row.name : QStringLiteral("NA")) + QStringLiteral(" · ") + row.mobile;
}

QString LoyaltyCustomerTile::progressOf(const LoyaltyCustomerRow &row)
{
    QString text = trParams(QStringLiteral("lyOrdersCounted"),
                            {{QStringLiteral("count"), QString::number(row.countedOrders)}});
    // Both optionals are read below, so both must hold a value. With 4 counted orders and 2 to go,
    // the first text gets count 4, and the one after the dot gets count 2 and the reward's text.
    if (row.nextMilestone && row.ordersToNext)
        text += QStringLiteral(" · ") +
                trParams(QStringLiteral("lyNextIn"),
                         {{QStringLiteral("reward"), loyaltyRewardText(*row.nextMilestone)},
                          {QStringLiteral("count"), QString::number(*row.ordersToNext)}});
    return text;
}

LoyaltyCustomerTile::LoyaltyCustomerTile(const LoyaltyCustomerRow &row, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("loyaltyCustomerTile"));
    setAccessibleName(titleOf(row));
    setCursor(Qt::PointingHandCursor);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    line->setSpacing(Spacing::s3);

    QLabel *avatar = LoyaltyViewParts::label(initialOf(row), AppTheme::textTitle, true, AppTheme::white,
                                             QStringLiteral("customerInitial"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(40, 40);
    StyleRole::set(avatar, Style::Role::disc);
    StyleRole::setTone(avatar, Style::Tone::primary);
    line->addWidget(avatar);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    QLabel *title = LoyaltyViewParts::label(QString(), AppTheme::textBody, true, AppTheme::nearBlack,
                                            QStringLiteral("customerTitle"));
    // The label is created empty so that its own font can measure the title. Beyond 320 pixels the
    // end becomes an ellipsis, and the tooltip keeps the full text.
    title->setText(title->fontMetrics().elidedText(titleOf(row), Qt::ElideRight, 320));
    title->setToolTip(titleOf(row));
    texts->addWidget(title);
    QLabel *progress = LoyaltyViewParts::label(progressOf(row), AppTheme::textSmall, false,
                                               AppTheme::greyText, QStringLiteral("customerProgress"));
    progress->setWordWrap(true);
    texts->addWidget(progress);
    line->addLayout(texts, 1);

    if (row.availableRewards >= 1) {
        QLabel *chip = LoyaltyViewParts::label(QStringLiteral("🎁 ") + QString::number(row.availableRewards),
                                               AppTheme::textSmall, true, AppTheme::green,
                                               QStringLiteral("customerRewardsChip"));
        StyleRole::set(chip, Style::Role::tint);
        StyleRole::setTone(chip, Style::Tone::success);
        line->addWidget(chip);
    }
    line->addWidget(new IconView(AppIcon::chevronRight, AppTheme::grey, 20, this));
}

QSize LoyaltyCustomerTile::sizeHint() const
{
    return layout()->sizeHint();
}

void LoyaltyCustomerTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::lightGrey, 1));
    painter.setBrush(underMouse() ? AppTheme::customerCard : AppTheme::white);
    // A pen 1 pixel wide straddles its path, so the half-pixel inset keeps the border inside the
    // widget: at a width of 300 the path runs from 0.5 to 299.5 and the stroke covers 0 to 300.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
