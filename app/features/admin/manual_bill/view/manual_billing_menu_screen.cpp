#include "features/admin/manual_bill/view/manual_billing_menu_screen.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/counter_cart.h"
#include "features/admin/manual_bill/view/counter_focus_order.h"
#include "features/admin/manual_bill/view/counter_menu_toolbar.h"
#include "features/admin/manual_bill/view/desktop/desktop_cart_widget.h"
#include "features/admin/manual_bill/view/manual_menu_area.h"
#include "features/admin/manual_bill/view/manual_menu_filter_drawer.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/staff_navigation.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace CounterMenuToolbar;

namespace
{

// Leaving the counter menu empties its bill: a bill with lines goes only once the cashier has said OK to the
// question a change of section asks.
std::function<void()> leaveAskingFirst(QWidget *page, ManualBillController &controller)
{
    QPointer<ManualBillController> owner = &controller;
    return [page, owner] {
        StaffNavigation::changeSectionThen(page, [owner] {
            if (owner)
                owner->clearCartAndSelection();
            StaffNavigation::backOrHome();
        });
    };
}

QWidget *whiteColumn(QVBoxLayout *&column)
{
    auto *page = new QWidget;
    page->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(page, Style::Role::surface);
    column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return page;
}

} // namespace

ManualBillingMenuDesktop::ManualBillingMenuDesktop(ManualBillController &controller, QWidget *parent)
    : QWidget(parent)
{
    CounterBill &bill = controller.bill();
    setObjectName(QStringLiteral("manualBillingMenuDesktop"));
    QVBoxLayout *column = nullptr;
    QWidget *page = whiteColumn(column);
    column->addWidget(new AdminHeaderWidget({.showBackButton = false}));

    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    row->addWidget(allChip(bill));
    row->addWidget(categoryButton(bill, false));
    QLineEdit *search = searchField(bill, false);
    search->setFixedWidth(280);
    row->addWidget(search);
    row->addStretch(1);
    row->addWidget(customItemButton(bill, QStringLiteral("Custom Item / Advance Booking"),
                                    QStringLiteral("counterCustomItemButton")));
    column->addWidget(new SubHeaderBar(actions));

    auto *body = new QWidget;
    auto *bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);
    bodyRow->addWidget(new ManualMenuArea(bill, false), 1);
    bodyRow->addWidget(new DesktopCartWidget(bill, controller.commands()));
    column->addWidget(body, 1);
    _drawer = new CategoryDrawerOverlay(bill, body);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options options;
    options.showBackButton = false;
    options.onBack = leaveAskingFirst(this, controller);
    layout->addWidget(new AppScaffold(page, options));
}

ManualBillingMenuMobile::ManualBillingMenuMobile(ManualBillController &controller, QWidget *parent)
    : QWidget(parent)
{
    CounterBill &bill = controller.bill();
    setObjectName(QStringLiteral("manualBillingMenuMobile"));
    QVBoxLayout *column = nullptr;
    QWidget *page = whiteColumn(column);
    auto *tools = new QHBoxLayout;
    // The sides line up with the menu flow below, which keeps 10 pixels at the sides.
    tools->setContentsMargins(10, Spacing::s2, 10, Spacing::s1);
    tools->setSpacing(Spacing::s2);
    tools->addWidget(categoryButton(bill, true));
    tools->addWidget(searchField(bill, true), 1);
    column->addLayout(tools);
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(new ManualMenuArea(bill, true));
    column->addWidget(body, 1);
    _drawer = new CategoryDrawerOverlay(bill, body);

    const std::function<void()> leave = leaveAskingFirst(this, controller);
    auto *appBar =
        new SubScreenAppBar({.title = bill.selectedCategoryDisplayName(),
                             .onBack = leave,
                             .actions = {customItemButton(bill, QStringLiteral("Custom"),
                                                          QStringLiteral("counterCustomButton"))}});
    if (auto *title = appBar->findChild<QLabel *>(QStringLiteral("subScreenTitle"))) {
        auto retitle = [title, &bill] { title->setText(bill.selectedCategoryDisplayName()); };
        connect(&bill, &CounterBill::selectedCategoryIdChanged, title, retitle);
        connect(&bill, &CounterBill::categoryListChanged, title, retitle);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(
        page, {.appBar = appBar,
               .bottomNavigationBar = CounterCart::cartBar(bill, controller.commands(), false),
               .onBack = leave}));
}

ManualBillingMenuScreen::ManualBillingMenuScreen(ManualBillController &controller, QWidget *parent)
    : QWidget(parent), _controller(&controller), _billClaim(controller.claimBill())
{
    setObjectName(QStringLiteral("manualBillingMenuScreen"));
    _layouts = new ResponsiveSwitch([&controller] { return new ManualBillingMenuDesktop(controller); },
                                    [&controller] { return new ManualBillingMenuMobile(controller); },
                                    {.otherLayout = ResponsiveSwitch::OtherLayout::kept});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_layouts);
    new CounterFocusOrder(this);
    // Checked once the change has settled: a page closing itself empties the bill before it goes.
    connect(&controller.bill(), &CounterBill::selectedTableChanged, this,
            &ManualBillingMenuScreen::leaveIfTableless, Qt::QueuedConnection);
    connect(&Navigator::instance(), &Navigator::routeChanged, this,
            &ManualBillingMenuScreen::leaveIfTableless, Qt::QueuedConnection);
}

void ManualBillingMenuScreen::leaveIfTableless()
{
    if (_leaving || !_controller || _controller->selectedTable() || !isVisible() ||
        Navigator::instance().currentRoute() != PageRoutes::manualBillingMenu)
        return;
    _leaving = true;
    if (!Navigator::instance().back())
        Navigator::instance().off(PageRoutes::manualBilling);
}

ManualBillingMenuScreen::~ManualBillingMenuScreen()
{
    if (_controller)
        _controller->releaseBill(_billClaim);
}
