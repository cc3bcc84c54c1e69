#include "features/tunzo_user/view/prepaaration_details.h"

#include "core/utils/clock.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/order_progress_rules.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/order_timer_card.h"
#include "features/tunzo_user/widgets/prep_sections.h"
#include "gen/assets.h"
#include "gui/kit/animated_shimmer.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/lottie_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

constexpr AssetFile cookingAnimation{"assets/lottie/coking.json"};
constexpr int cookingWidth = 150;
constexpr int cookingHeight = 200;

// Its "Assist" runs `askForAssistance`.
QWidget *assistanceCard(QWidget *page, std::function<void()> askForAssistance)
{
    auto *card = new PrepCard(page);
    card->setObjectName(QStringLiteral("prepAssistanceCard"));
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->addWidget(guestLabel(trKey(QStringLiteral("Need Staff Assistance?")), AppTheme::nearBlack,
                                AppTheme::font(AppTheme::textBody, QFont::Bold), card));
    auto *line = guestLabel(trKey(QStringLiteral("Request water, napkins, or table help anytime")),
                            AppTheme::greyText, AppTheme::font(AppTheme::textSmall), card);
    line->setWordWrap(true);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    QPushButton *assist = DialogParts::filledButton(card, trKey(QStringLiteral("Assist 🔔")),
                                                    AppTheme::primary, QStringLiteral("prepAssist"));
    assist->setAccessibleName(assist->text());
    QObject::connect(assist, &QPushButton::clicked, card, std::move(askForAssistance));
    row->addWidget(assist, 0, Qt::AlignVCenter);
    card->column()->addLayout(row);
    return card;
}

} // namespace

PrepaarationDetails::PrepaarationDetails(OrderHistoryController &history, UserOrderController &visit,
                                         const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _history(history), _visit(&visit)
{
    setObjectName(QStringLiteral("prepaarationDetails"));
    StyleRole::set(this, Style::Role::page);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("prepScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    StyleRole::set(scroll, Style::Role::bare);
    auto *inner = new QWidget;
    _sections = new QVBoxLayout(inner);
    _sections->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    _sections->setSpacing(Spacing::s3);
    scroll->setWidget(new AnimatedShimmer(inner, {.loading = false, .durationMs = 450}));

    _bottomBar = buildBottomBar();
    guestSubPage(this, reach, trKey(QStringLiteral("preprationDetails")), scroll, _bottomBar);
    _ordersNotifier = _history.orders.addNotifier([this] { rebuild(); });
    rebuild();
}

PrepaarationDetails::~PrepaarationDetails()
{
    // A language switch builds the page again while its route stays; only a real pop joins the group.
    if (!Navigator::instance().routeStack().contains(PageRoutes::orderProgress))
        joinFirstOrderGroup();
}

void PrepaarationDetails::joinFirstOrderGroup()
{
    if (_visit)
        ::joinFirstOrderGroup(_history.orders.value(), _visit->cart());
}

QWidget *PrepaarationDetails::buildBottomBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("prepBottomBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s3);
    QPushButton *pay = DialogParts::filledButton(bar, QStringLiteral("Request Bill && Pay"), AppTheme::green,
                                                 QStringLiteral("prepBottomRequestBill"));
    pay->setAccessibleName(QStringLiteral("Request Bill & Pay"));
    pay->setIcon(AppIcons::icon(AppIcon::receipt, AppTheme::white));
    connect(pay, &QPushButton::clicked, this, &PrepaarationDetails::requestBillAndPay);
    row->addWidget(pay);
    return bar;
}

void PrepaarationDetails::rebuild()
{
    clearLayoutLater(_sections);
    const QList<OrderHistory> orders = _history.orders.value();
    const bool allDelivered = OrderProgressRules::allDelivered(orders);
    _bottomBar->setVisible(allDelivered);
    if (orders.isEmpty()) {
        auto *none = guestLabel(QStringLiteral("No Orders Found"), AppTheme::greyText,
                                AppTheme::font(AppTheme::textTitle, QFont::DemiBold), this,
                                QStringLiteral("prepNoOrders"));
        none->setAlignment(Qt::AlignCenter);
        _sections->addWidget(none, 1);
        return;
    }
    auto *cooking = new LottieView(cookingAnimation.resourcePath(), this);
    cooking->setObjectName(QStringLiteral("prepCookingAnimation"));
    cooking->setFixedSize(cookingWidth, cookingHeight);
    _sections->addWidget(cooking, 0, Qt::AlignHCenter);
    for (const OrderHistory &order : orders)
        addOrderSection(order);
    _sections->addWidget(new PrepAddMoreItems([this] { joinFirstOrderGroup(); }, this));
    if (QWidget *bill = PrepChargesSummary::create(orders, this))
        _sections->addWidget(bill);
    if (allDelivered)
        _sections->addWidget(new PrepAllDeliveredCard([this] { requestBillAndPay(); }, this));
    _sections->addStretch(1);
}

void PrepaarationDetails::addOrderSection(const OrderHistory &order)
{
    if (OrderProgressRules::isOpen(order.status)) {
        _sections->addWidget(new OrderTimerCard(
            OrderProgressRules::orderStart(order, AppClock::now()),
            OrderProgressRules::orderMinutes(order, &_visit->menuList.value()), order.status, this));
        _sections->addWidget(assistanceCard(this, GuestPageLinks::askForAssistance(this, *_visit)));
    }
    _sections->addWidget(new PrepOrderItemsGrouped(
        order,
        [visit = _visit](const QString &name) {
            return OrderProgressRules::itemDuration(name, visit ? &visit->menuList.value() : nullptr);
        },
        this));
    const QString instructions = order.specialInstructions.value_or(QString()).trimmed();
    if (!instructions.isEmpty())
        _sections->addWidget(new PrepSpecialInstructions(instructions, this));
}

void PrepaarationDetails::requestBillAndPay()
{
    GuardedZone::spawn(_visit->requestAssistance(QStringLiteral("Bill Request")));
    // The payment page's route registers its own payment controller.
    Navigator::instance().to(PageRoutes::userPayment);
}
