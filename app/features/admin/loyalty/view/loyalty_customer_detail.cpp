#include "features/admin/loyalty/view/loyalty_customer_detail.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_card.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

struct CustomerRewardStatus {
    const char *key;
    const QColor &colour;
};

const CustomerRewardStatus kRewardReady{"lyAvailable", AppTheme::successGreen};
const CustomerRewardStatus kRewardOnOrder{"lyReserved", AppTheme::deepOrange};
const CustomerRewardStatus kRewardUsed{"lyRedeemed", AppTheme::navGrey};

QWidget *customerRewardRow(const LoyaltyReward &reward, const CustomerRewardStatus &status)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("loyaltyRewardRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, Spacing::hair, 0, Spacing::hair);
    line->addWidget(new IconView(AppIcon::loyalty, AppTheme::green, 16, row));
    line->addWidget(LoyaltyViewParts::label(reward.title.value_or(QString()), AppTheme::textBody, false,
                                            AppTheme::nearBlack, QStringLiteral("rewardTitle")),
                    1);
    const QColor &colour = status.colour;
    QLabel *chip = LoyaltyViewParts::label(trKey(QString::fromLatin1(status.key)), AppTheme::textSmall, true,
                                           colour, QStringLiteral("rewardStatus"));
    StyleRole::set(chip, Style::Role::tint);
    line->addWidget(chip);
    return row;
}

QWidget *billedOrderRow(const LoyaltyCountedOrder &order)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("billedOrderRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, Spacing::hair, 0, Spacing::hair);
    auto *mark = new IconView(order.counted ? AppIcon::checkCircle : AppIcon::removeCircle,
                              order.counted ? AppTheme::green : AppTheme::grey, 16, row);
    mark->setObjectName(QStringLiteral("billedOrderMark"));
    line->addWidget(mark);
    line->addWidget(LoyaltyViewParts::label(LoyaltyCustomerDetail::billedOrderWhen(order), AppTheme::textBody,
                                            false, AppTheme::nearBlack),
                    1);
    line->addWidget(LoyaltyViewParts::label(QStringLiteral("₹") + loyaltyNum(order.bill), AppTheme::textBody,
                                            false, AppTheme::nearBlack));
    QLabel *state = LoyaltyViewParts::label(
        trKey(order.counted ? QStringLiteral("lyCounted") : QStringLiteral("lyBelowMin")),
        AppTheme::textSmall, false, AppTheme::greyText, QStringLiteral("billedOrderState"));
    state->setFixedWidth(110);
    state->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(state);
    return row;
}

} // namespace

QString LoyaltyCustomerDetail::billedOrderWhen(const LoyaltyCountedOrder &order)
{
    if (order.billedAt)
        return LoyaltyViewParts::dayMonthYear(*order.billedAt);
    return order.orderNumber.value_or(QString());
}

LoyaltyCustomerDetail::LoyaltyCustomerDetail(LoyaltyController &controller, LoyaltyCustomerRow row,
                                             QWidget *parent)
    : QWidget(parent), _row(std::move(row)), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("loyaltyCustomerDetail"));
    _column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    _column->setSpacing(Spacing::s3);
    _column->addWidget(LoyaltyViewParts::centredSpinner());
    _column->addStretch(1);
    GuardedZone::spawn(load(controller));
}

QCoro::Task<void> LoyaltyCustomerDetail::load(LoyaltyController &controller)
{
    QPointer<LoyaltyCustomerDetail> self(this);
    const std::optional<LoyaltyProgress> progress = co_await controller.loadCustomer(_row.mobile);
    if (!self)
        co_return;
    clearLayoutLater(_column);
    if (progress)
        fill(*progress);
    _column->addStretch(1);
}

void LoyaltyCustomerDetail::fill(const LoyaltyProgress &progress)
{
    const bool named = _row.name && !_row.name->isEmpty();
    _column->addWidget(LoyaltyViewParts::label(named ? *_row.name : _row.mobile, AppTheme::textLarge, true,
                                               AppTheme::nearBlack, QStringLiteral("customerHeading")));
    _column->addWidget(LoyaltyViewParts::label(_row.mobile, AppTheme::textBody, false, AppTheme::greyText,
                                               QStringLiteral("customerMobile")));
    if (progress.nextMilestone)
        _column->addWidget(new LoyaltyProgressBar(progress, loyaltyRewardText(*progress.nextMilestone)));

    auto *rewards = new QWidget;
    auto *rewardColumn = new QVBoxLayout(rewards);
    rewardColumn->setContentsMargins(0, 0, 0, 0);
    if (progress.availableRewards.isEmpty() && progress.reservedRewards.isEmpty() &&
        progress.redeemedRewards.isEmpty())
        rewardColumn->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lyNoRewardReady")),
                                                        AppTheme::textBody, false, AppTheme::grey,
                                                        QStringLiteral("noRewardReady")));
    for (const auto &[list, status] : {std::pair{&progress.availableRewards, kRewardReady},
                                       std::pair{&progress.reservedRewards, kRewardOnOrder},
                                       std::pair{&progress.redeemedRewards, kRewardUsed}})
        for (const LoyaltyReward &reward : *list)
            rewardColumn->addWidget(customerRewardRow(reward, status));
    _column->addWidget(new LoyaltyCard(trKey(QStringLiteral("lyRewards")), rewards));

    auto *orders = new QWidget;
    auto *orderColumn = new QVBoxLayout(orders);
    orderColumn->setContentsMargins(0, 0, 0, 0);
    for (const LoyaltyCountedOrder &order : progress.recentOrders)
        orderColumn->addWidget(billedOrderRow(order));
    _column->addWidget(new LoyaltyCard(trKey(QStringLiteral("lyBilledOrders")), orders));
}

QWidget *LoyaltyCustomerDetail::open(LoyaltyController &controller, const LoyaltyCustomerRow &row,
                                     const QWidget *context)
{
    const bool sheet = Responsive::isMobile(context);
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("loyaltyCustomerSheet"));
    frame->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(frame, sheet ? Style::Role::sheet : Style::Role::modal);
    // The details scroll on the frame's own rounded face: nothing square is painted over its corners.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    StyleRole::set(scroll, Style::Role::bare);
    scroll->setWidget(new LoyaltyCustomerDetail(controller, row));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, Spacing::s2, 0, Spacing::s2);
    column->addWidget(scroll);
    Navigator &navigator = Navigator::instance();
    if (sheet) {
        const int pageHeight = navigator.root()->height();
        frame->setMinimumHeight(pageHeight * 8 / 10);
        frame->setMaximumHeight(pageHeight * 95 / 100);
        navigator.openBottomSheet(frame);
    } else {
        frame->setMinimumSize(520, 640);
        frame->setMaximumSize(520, 640);
        navigator.openDialog(frame);
    }
    return frame;
}
