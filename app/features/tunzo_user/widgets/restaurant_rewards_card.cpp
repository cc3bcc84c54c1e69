#include "features/tunzo_user/widgets/restaurant_rewards_card.h"

#include "core/utils/user_image_url.h"
#include "features/tunzo_user/widgets/loyalty_reward_rows.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/soft_shadow.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

constexpr int kRewardsLogo = 40;
constexpr int kRewardsLogoGlyph = 20; // the shop front inside the placeholder circle
constexpr int kRewardsCardShadow = 6;

// The restaurant's logo in a circle; a shop front on a light tint without one.
QWidget *logoOf(const std::optional<LoyaltyRestaurant> &restaurant, QWidget *parent)
{
    const QString stored = restaurant ? restaurant->logoUrl.value_or(QString()) : QString();
    if (formatUserImageUrl(stored).isEmpty()) {
        class Tinted : public QWidget
        {
        public:
            using QWidget::QWidget;

        protected:
            void paintEvent(QPaintEvent *) override
            {
                QPainter p(this);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(AppTheme::withOpacity(AppTheme::primary, 0.1));
                p.drawEllipse(rect());
            }
        };
        auto *tint = new Tinted(parent);
        auto *centre = new QHBoxLayout(tint);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(new IconView(AppIcon::store, AppTheme::primary, kRewardsLogoGlyph, tint), 0,
                          Qt::AlignCenter);
        tint->setObjectName(QStringLiteral("restaurantLogoPlaceholder"));
        tint->setFixedSize(kRewardsLogo, kRewardsLogo);
        return tint;
    }
    auto *picture = MenuItemPicture::forGuest(stored, kRewardsLogo, parent);
    picture->setObjectName(QStringLiteral("restaurantLogo"));
    picture->setFixedSize(kRewardsLogo, kRewardsLogo);
    picture->setMask(QRegion(0, 0, kRewardsLogo, kRewardsLogo, QRegion::Ellipse));
    return picture;
}

QString usedText(const LoyaltyReward &reward)
{
    const QString date = reward.redeemedAt
                             ? Helpers::format(static_cast<const QDateTime &>(*reward.redeemedAt),
                                               QStringLiteral("dd MMM yyyy"))
                             : QString();
    return loyaltyRewardText(reward.asMilestone()) + QStringLiteral(" · ") +
           trParams(QStringLiteral("lyUsedOn"), {{QStringLiteral("date"), date}});
}

} // namespace

RestaurantRewardsCard::RestaurantRewardsCard(const LoyaltyProgress &progress, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("restaurantRewardsCard"));
    const QString name = progress.restaurant ? progress.restaurant->name.value_or(QString()) : QString();
    setAccessibleName(name);
    auto *column = new QVBoxLayout(this);
    const int inset = 14 + kRewardsCardShadow;
    column->setContentsMargins(inset, inset - 2, inset, inset + 2);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setSpacing(Spacing::s3);
    head->addWidget(logoOf(progress.restaurant, this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(Spacing::hair);
    titles->addWidget(
        LoyaltyRewardRows::text(name, AppTheme::textBody, QFont::DemiBold, AppTheme::nearBlack, this));
    titles->addWidget(
        LoyaltyRewardRows::text(trParams(QStringLiteral("lyOrdersDone"),
                                         {{QStringLiteral("count"), QString::number(progress.totalOrders)}}),
                                AppTheme::textSmall, QFont::Normal, AppTheme::greyText, this));
    head->addLayout(titles, 1);
    column->addLayout(head);

    if (progress.isEnabled && progress.nextMilestone) {
        column->addSpacing(Spacing::s3);
        column->addWidget(
            new LoyaltyProgressBar(progress, loyaltyRewardText(*progress.nextMilestone), true, this));
    }
    for (const QList<LoyaltyReward> *ready : {&progress.availableRewards, &progress.reservedRewards}) {
        for (const LoyaltyReward &reward : *ready) {
            column->addSpacing(Spacing::s2);
            column->addWidget(LoyaltyRewardRows::rewardRow(
                new IconView(AppIcon::loyalty, AppTheme::green, 18), AppTheme::green,
                trParams(QStringLiteral("lyRewardReady"),
                         {{QStringLiteral("reward"), loyaltyRewardText(reward.asMilestone())}}),
                this));
        }
    }
    for (const LoyaltyReward &reward : progress.redeemedRewards.mid(0, kUsedRewardsShown)) {
        column->addSpacing(Spacing::s2);
        column->addWidget(
            LoyaltyRewardRows::rewardRow(new IconView(AppIcon::checkCircle, AppTheme::greyText, 18),
                                         AppTheme::greyText, usedText(reward), this));
    }
}

void RestaurantRewardsCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(kRewardsCardShadow, kRewardsCardShadow - 2,
                                               -kRewardsCardShadow, -kRewardsCardShadow - 2);
    SoftShadow::paint(p, box, AppTheme::cardRadius, AppTheme::withOpacity(AppTheme::black, 0.08),
                      kRewardsCardShadow, 2);
    QPainterPath card;
    card.addRoundedRect(box, AppTheme::cardRadius, AppTheme::cardRadius);
    p.fillPath(card, AppTheme::white);
}
