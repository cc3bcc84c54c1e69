/*
 * Puts together the cart page in a desktop and a mobile form and lets a responsive switch build
 * the one it needs. Both forms work on the controller's one bill and receive the same commands, so
 * the cart itself does not belong to either layout. The desktop form only frames the cart widget,
 * while the mobile form listens to the bill and swaps between the scrolling cart and an empty
 * state.
 */
#include "features/admin/manual_bill/view/cart_screen.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/counter_cart.h"
#include "features/admin/manual_bill/view/counter_cart_list.h"
#include "features/admin/manual_bill/view/counter_focus_order.h"
#include "features/admin/manual_bill/view/desktop/desktop_cart_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"
#include "gen/assets.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

DesktopCartScreen::DesktopCartScreen(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("desktopCartScreen"));
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the cart column centred on a wide window.
    row->addStretch(1);
    row->addWidget(new DesktopCartWidget(bill, commands, 500));
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(body, {.backgroundColour = AppTheme::dashboardBackground}));
}

MobileCartScreen::MobileCartScreen(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent)
    : QWidget(parent), _bill(&bill), _stack(new QStackedLayout)
{
    setObjectName(QStringLiteral("mobileCartScreen"));
    auto *page = new QWidget;
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    pageColumn->setSpacing(Spacing::s3);
    pageColumn->addWidget(new MobileCartListWidget(bill));
    pageColumn->addWidget(new MobileBillSummaryWidget(bill, commands));
    // Takes up the spare height, so a short cart and its summary stay together at the top.
    pageColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    auto *empty = new EmptyStateWidget({.imagePath = Assets::icons::emptyState.resourcePath(),
                                        .title = trKey(QStringLiteral("noItemFound"))});
    empty->setObjectName(QStringLiteral("mobileCartEmpty"));
    // The order matters: page 0 is the cart and page 1 the empty state, the indexes that follow
    // and showsEmptyState() use.
    _stack->addWidget(scroll);
    _stack->addWidget(empty);
    auto *body = new QWidget;
    // The stack was created without a parent; setting it as the layout here gives it and its pages
    // to the body.
    body->setLayout(_stack);

    auto *appBar = new SubScreenAppBar({.title = trKey(QStringLiteral("yourCart")),
                                        .onBack = [] { Navigator::instance().back(); },
                                        .backgroundColour = AppTheme::dashboardBackground});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new AppScaffold(body, {.appBar = appBar,
                               .backgroundColour = AppTheme::white,
                               .bottomNavigationBar = CounterCart::cartBar(bill, commands, true)}));
    // A null bill counts as an empty cart, so the empty state shows.
    auto follow = [this] { _stack->setCurrentIndex(_bill && !_bill->cartItems().isEmpty() ? 0 : 1); };
    connect(&bill, &CounterBill::cartItemsChanged, this, follow);
    // The signal reports later changes only, so the first page is chosen by hand; a cart empty
    // from the start would otherwise show page 0.
    follow();
}

bool MobileCartScreen::showsEmptyState() const
{
    return _stack->currentIndex() == 1;
}

CartScreen::CartScreen(ManualBillController &controller, QWidget *parent) : QWidget(parent)
{
    // A reference to the controller's own bill, which the builders below also hold, so the
    // controller must outlive this screen.
    CounterBill &bill = controller.bill();
    const CounterBillCommands commands = controller.commands();
    setObjectName(QStringLiteral("cartScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The builders can run after this constructor has returned, so they copy the commands, which
    // are local here, and refer to the bill, which is not.
    layout->addWidget(
        new ResponsiveSwitch([&bill, commands] { return new DesktopCartScreen(bill, commands); },
                             [&bill, commands] { return new MobileCartScreen(bill, commands); },
                             {.otherLayout = ResponsiveSwitch::OtherLayout::kept}));
    new CounterFocusOrder(this);
}
