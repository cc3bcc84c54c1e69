#include "features/tunzo_user/widgets/user_loyalty_banner.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/loyalty_reward_rows.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace
{

QString rewardTextOf(const LoyaltyReward &reward)
{
    return loyaltyRewardText(reward.asMilestone());
}

// A box filled with `fill` and outlined with `border` (none when invalid), with rounded corners.
void paintBox(QWidget *widget, const QColor &fill, const QColor &border, qreal radius)
{
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(box, fill);
    if (border.isValid()) {
        p.setPen(QPen(border, 1));
        p.drawPath(box);
    }
}

// The programme's milestones for a guest without a record yet.
class ProgramIntro : public QWidget
{
public:
    ProgramIntro(const LoyaltyStatusResponse &status, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("loyaltyProgramIntro"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
        column->setSpacing(0);
        auto *head = new QHBoxLayout;
        head->setSpacing(Spacing::s2);
        head->addWidget(new IconView(AppIcon::loyalty, AppTheme::primary, 18, this));
        const QString name = status.restaurant ? status.restaurant->name.value_or(QString()) : QString();
        head->addWidget(
            LoyaltyRewardRows::text(trParams(QStringLiteral("lyRewardsAt"), {{QStringLiteral("name"), name}}),
                                    AppTheme::textLabel, QFont::DemiBold, AppTheme::nearBlack, this),
            1);
        column->addLayout(head);
        column->addSpacing(6);
        QList<LoyaltyMilestone> milestones = status.milestones;
        std::stable_sort(milestones.begin(), milestones.end(),
                         [](const LoyaltyMilestone &a, const LoyaltyMilestone &b) {
                             return a.afterOrders < b.afterOrders;
                         });
        for (const LoyaltyMilestone &milestone : std::as_const(milestones)) {
            column->addSpacing(Spacing::hair);
            const QString line =
                QStringLiteral("• ") +
                trParams(QStringLiteral("lyAfterNOrders"),
                         {{QStringLiteral("count"), QString::number(milestone.afterOrders)}}) +
                QStringLiteral(": ") + loyaltyRewardText(milestone);
            auto *label = LoyaltyRewardRows::text(line, AppTheme::textSmall, QFont::DemiBold,
                                                  AppTheme::nearBlack, this);
            label->setObjectName(QStringLiteral("loyaltyMilestoneLine"));
            column->addWidget(label);
        }
        column->addSpacing(6);
        column->addWidget(LoyaltyRewardRows::text(trKey(QStringLiteral("lyEnterMobile")), AppTheme::textSmall,
                                                  QFont::Normal, AppTheme::greyText, this));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        paintBox(this, AppTheme::withOpacity(AppTheme::primary, 0.06),
                 AppTheme::withOpacity(AppTheme::primary, 0.25), 12);
    }
};

// One ready reward the guest may put on this order.
class RewardToggle : public QAbstractButton
{
public:
    RewardToggle(const LoyaltyReward &reward, bool selected, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("loyaltyRewardToggle"));
        setCheckable(true);
        setChecked(selected);
        setCursor(Qt::PointingHandCursor);
        const QString text = rewardTextOf(reward);
        setAccessibleName(trKey(QStringLiteral("lyUseReward")) + QStringLiteral(": ") + text);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, Spacing::s2, 10, Spacing::s2);
        row->setSpacing(Spacing::s2);
        row->addSpacing(Spacing::s5); // the check box, painted
        auto *texts = new QVBoxLayout;
        texts->setSpacing(Spacing::hair);
        auto *use = LoyaltyRewardRows::text(trKey(QStringLiteral("lyUseReward")), AppTheme::textLabel,
                                            QFont::DemiBold, AppTheme::nearBlack, this);
        use->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(use);
        auto *what =
            LoyaltyRewardRows::text(text, AppTheme::textSmall, QFont::Normal, AppTheme::greyText, this);
        what->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(what);
        row->addLayout(texts, 1);
        row->addWidget(new IconView(AppIcon::loyalty, AppTheme::primary, 20, this));
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const bool on = isChecked();
        paintBox(this, on ? AppTheme::withOpacity(AppTheme::green, 0.08) : AppTheme::white,
                 on ? AppTheme::green : AppTheme::withOpacity(AppTheme::greyText, 0.4), 12);
        // The check box at the start.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(10, (height() - 18) / 2.0, 18, 18);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppTheme::green);
            p.drawRoundedRect(box, 3, 3);
            AppIcons::paint(p, AppIcon::check, box.adjusted(2, 2, -2, -2), AppTheme::white);
        } else {
            p.setPen(QPen(AppTheme::greyText, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
        }
    }
};

} // namespace

UserLoyaltyBanner::UserLoyaltyBanner(GuestCart *cart, bool inCart, QWidget *parent)
    : QWidget(parent), _cart(cart), _inCart(inCart)
{
    setObjectName(inCart ? QStringLiteral("cartLoyaltyBanner") : QStringLiteral("homeLoyaltyBanner"));
    _column = new QVBoxLayout(this);
    _column->setSpacing(Spacing::s2);
    if (inCart)
        _column->setContentsMargins(0, 0, 0, 0);
    else
        _column->setContentsMargins(Spacing::s4, 6, Spacing::s4, 6);
    if (cart) {
        _notifiers.push_back(cart->loyaltyStatus.addNotifier([this] { rebuild(); }));
        _notifiers.push_back(cart->selectedLoyaltyRewardId.addNotifier([this] { rebuild(); }));
        _notifiers.push_back(cart->parentOrderId.addNotifier([this] { rebuild(); }));
        connect(cart, &GuestCart::cartItemsChanged, this, &UserLoyaltyBanner::rebuild);
    }
    rebuild();
}

void UserLoyaltyBanner::rebuild()
{
    clearLayoutLater(_column);
    const QList<QWidget *> shown = _cart ? items(this) : QList<QWidget *>{};
    for (QWidget *item : shown)
        _column->addWidget(item);
    _itemCount = shown.size();
    setVisible(_itemCount > 0);
}

QList<QWidget *> UserLoyaltyBanner::items(QWidget *parent) const
{
    if (!_cart->isLoyaltyEnabled())
        return {};
    const LoyaltyStatusResponse &status = *_cart->loyaltyStatus.value();
    if (!status.progress)
        return {new ProgramIntro(status, parent)};
    const LoyaltyProgress &progress = *status.progress;
    QList<QWidget *> shown;
    if (progress.nextMilestone)
        shown << new LoyaltyProgressBar(progress, loyaltyRewardText(*progress.nextMilestone), true, parent);
    if (_inCart) {
        shown << cartSection(parent);
    } else if (!progress.availableRewards.isEmpty()) {
        shown << LoyaltyRewardRows::note(
            new IconView(AppIcon::loyalty, AppTheme::green, 18), AppTheme::green,
            trParams(QStringLiteral("lyRewardReady"),
                     {{QStringLiteral("reward"), rewardTextOf(progress.availableRewards.first())}}),
            parent);
    }
    return shown;
}

QList<QWidget *> UserLoyaltyBanner::cartSection(QWidget *parent) const
{
    QList<QWidget *> shown;
    GuestCart *c = _cart;
    if (const std::optional<LoyaltyReward> onOrder = c->loyaltyRewardOnOrder()) {
        shown << LoyaltyRewardRows::note(
            new IconView(AppIcon::checkCircle, AppTheme::green, 18), AppTheme::green,
            trParams(QStringLiteral("lyRewardOnOrder"), {{QStringLiteral("reward"), rewardTextOf(*onOrder)}}),
            parent);
    }
    const std::optional<QString> selected = c->selectedLoyaltyRewardId.value();
    for (const LoyaltyReward &reward : c->availableLoyaltyRewards()) {
        auto *toggle = new RewardToggle(reward, selected == reward.rewardId, parent);
        QPointer<GuestCart> guard(c);
        connect(toggle, &QAbstractButton::clicked, toggle, [guard, reward] {
            if (guard)
                guard->toggleLoyaltyReward(reward);
        });
        shown << toggle;
    }
    const double minimum = c->loyaltyProgress() ? c->loyaltyProgress()->nextOrderMinValue : 0;
    if (!c->parentOrderId.value() && minimum > 0) {
        // To the paisa, so that a bill equal to the minimum in rupees counts.
        const double shortfall = std::round((minimum - c->cartSubtotal()) * 100) / 100;
        if (shortfall > 0)
            shown << LoyaltyRewardRows::note(
                new IconView(AppIcon::cart, AppTheme::emberRed, 18), AppTheme::emberRed,
                trParams(QStringLiteral("lyAddMore"), {{QStringLiteral("amount"), loyaltyNum(shortfall)}}),
                parent);
        else
            shown << LoyaltyRewardRows::note(new IconView(AppIcon::doneAll, AppTheme::green, 18),
                                             AppTheme::green, trKey(QStringLiteral("lyWillCount")), parent);
    }
    auto *after = LoyaltyRewardRows::text(trKey(QStringLiteral("lyCountsAfterBill")), AppTheme::textSmall,
                                          QFont::Normal, AppTheme::greyText, parent);
    after->setObjectName(QStringLiteral("loyaltyCountsAfterBill"));
    shown << after;
    return shown;
}
