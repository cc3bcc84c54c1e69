#include "features/tunzo_user/view/my_rewards_screen.h"

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "features/tunzo_user/widgets/guest_screen_bar.h"
#include "features/tunzo_user/widgets/restaurant_rewards_card.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/storage_service/storage_service.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace
{

QCoro::Task<> reloadRewards(QPointer<MyRewardsScreen> screen)
{
    if (screen)
        co_await screen->load();
}

} // namespace

MyRewardsScreen::MyRewardsScreen(const GuestReach &reach, ApiService *api, QWidget *parent)
    : QWidget(parent), _api(api ? *api : DioClient::instance().apiService()),
      _mobile(StorageService().userMobile().value_or(QString()).trimmed())
{
    setObjectName(QStringLiteral("myRewardsScreen"));
    StyleRole::set(this, Style::Role::page);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(guestScreenBar(reach, trKey(QStringLiteral("lyMyRewards")), this));
    rebuild();
    GuardedZone::spawn(load());
}

QCoro::Task<void> MyRewardsScreen::load()
{
    if (_mobile.isEmpty()) {
        _loading = false;
        rebuild();
        Q_EMIT loaded();
        co_return;
    }
    QPointer<MyRewardsScreen> self(this);
    _loading = true;
    rebuild();
    ApiService &api = _api;
    const QString mobile = _mobile;
    try {
        MyRewardsResponse answer = co_await api.getMyLoyaltyRewards(mobile);
        if (self)
            _restaurants = std::move(answer.restaurants);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
    if (!self)
        co_return;
    _loading = false;
    rebuild();
    Q_EMIT loaded();
}

void MyRewardsScreen::rebuild()
{
    QWidget *next = nullptr;
    if (_loading) {
        next = guestLoadingView(QStringLiteral("myRewardsLoading"), trKey(QStringLiteral("lyMyRewards")));
    } else if (!_mobile.isEmpty() && !_restaurants.isEmpty()) {
        next = buildList();
    } else {
        next = buildEmpty();
    }
    replaceWidgetLater(_column, _body, next);
    _column->setStretchFactor(next, 1);
}

QWidget *MyRewardsScreen::buildList()
{
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("myRewardsList"));
    auto *column = new QVBoxLayout(cards);
    // The cards' shadows take 6 pixels of the 16-pixel inset and of the 12 pixels between cards.
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    for (const LoyaltyProgress &progress : std::as_const(_restaurants))
        column->addWidget(new RestaurantRewardsCard(progress, cards));
    column->addStretch(1);
    QPointer<MyRewardsScreen> self(this);
    return new PullToRefresh({.child = plainScrollArea(guestReadableColumn(cards)),
                              .onRefresh = [self] { return reloadRewards(self); }});
}

QWidget *MyRewardsScreen::buildEmpty()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("myRewardsEmpty"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(Spacing::s8, 0, Spacing::s8, 0);
    column->addStretch(1);
    column->addWidget(new IconView(AppIcon::loyalty, AppTheme::withOpacity(AppTheme::primary, 0.5), 56, box),
                      0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s3);
    auto *text = new QLabel(
        trKey(_mobile.isEmpty() ? QStringLiteral("lyEnterMobile") : QStringLiteral("lyMyRewardsEmpty")), box);
    text->setObjectName(QStringLiteral("myRewardsEmptyText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(text, Style::Role::body);
    column->addWidget(text);
    column->addStretch(1);
    return box;
}
