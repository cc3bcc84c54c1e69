#include "features/admin/manual_bill/view/counter_cart_screens.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/counter_bill_cart_lists.h"
#include "features/admin/manual_bill/view/counter_bill_layout_metrics.h"
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/view/desktop/desktop_bottom_actions_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"
#include "features/admin/manual_bill/view/mobile/mobile_view_cart_bar.h"
#include "gen/assets.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace CounterCart
{

QWidget *cartBar(CounterBill &bill, const CounterBillCommands &commands, bool inCartScreen)
{
    auto *bar = new MobileViewCartBar(inCartScreen, bill, commands);
    QObject::connect(bar, &MobileViewCartBar::cartScreenRequested, bar,
                     [] { Navigator::instance().to(PageRoutes::counterCart); });
    return bar;
}

} // namespace CounterCart

DesktopCartWidget::DesktopCartWidget(CounterBill &bill, const CounterBillCommands &commands,
                                     std::optional<int> fixedWidth, QWidget *parent)
    : QWidget(parent), _bill(&bill), _fixedWidth(fixedWidth), _stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("desktopCartWidget"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, QStringLiteral("sidePanel"));
    _stack->addWidget(new EmptyStateWidget({.imagePath = Assets::icons::emptyState.resourcePath(),
                                            // The title has no entry in the translation table: it
                                            // reads the same in both languages.
                                            .title = QStringLiteral("Your Cart Empty"),
                                            .subtitle = trKey(QStringLiteral("yourCartEmpty")),
                                            .imageWidth = 200,
                                            .imageHeight = 200}));
    auto *filled = new QWidget;
    auto *column = new QVBoxLayout(filled);
    column->setContentsMargins(0, 10, 0, 0);
    auto *title = new QLabel(trKey(QStringLiteral("yourCart")));
    title->setObjectName(QStringLiteral("cartTitle"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    title->setContentsMargins(12, 0, 12, 2);
    column->addWidget(title);
    column->addWidget(new DesktopCartListWidget(bill), 1);
    // The bill summary and the footer with the inputs, total and actions.
    auto *summary = new QWidget;
    summary->setObjectName(QStringLiteral("counterDesktopBillSummarySlot"));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(0, 0, 0, 0);
    summaryColumn->setSpacing(0);
    summaryColumn->addWidget(new DesktopBillSummaryWidget(bill, commands));
    summaryColumn->addWidget(new DesktopBottomActionsWidget(bill, commands));
    column->addWidget(summary);
    _stack->addWidget(filled);
    connect(&bill, &CounterBill::cartItemsChanged, this, &DesktopCartWidget::follow);
    follow();
    fitWidth();
}

bool DesktopCartWidget::showsEmptyState() const
{
    return _stack->currentIndex() == 0;
}

void DesktopCartWidget::follow()
{
    _stack->setCurrentIndex(_bill && !_bill->cartItems().isEmpty() ? 1 : 0);
}

void DesktopCartWidget::fitWidth()
{
    setFixedWidth(_fixedWidth.value_or(CounterLayout::cartPanelWidth(Helpers::width())));
}

bool DesktopCartWidget::event(QEvent *event)
{
    // The width follows the window, so watch the window this panel lands in.
    if (event->type() == QEvent::Show && window() != _watchedWindow) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = window();
        _watchedWindow->installEventFilter(this);
        fitWidth();
    }
    return QWidget::event(event);
}

bool DesktopCartWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _watchedWindow && event->type() == QEvent::Resize)
        fitWidth();
    return QWidget::eventFilter(watched, event);
}

DesktopCartScreen::DesktopCartScreen(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("desktopCartScreen"));
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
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
    pageColumn->setContentsMargins(12, 12, 12, 12);
    pageColumn->setSpacing(12);
    pageColumn->addWidget(new MobileCartListWidget(bill));
    pageColumn->addWidget(new MobileBillSummaryWidget(bill, commands));
    pageColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    auto *empty = new EmptyStateWidget({.imagePath = Assets::icons::emptyState.resourcePath(),
                                        .title = trKey(QStringLiteral("noItemFound"))});
    empty->setObjectName(QStringLiteral("mobileCartEmpty"));
    _stack->addWidget(scroll);
    _stack->addWidget(empty);
    auto *body = new QWidget;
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
    auto follow = [this] { _stack->setCurrentIndex(_bill && !_bill->cartItems().isEmpty() ? 0 : 1); };
    connect(&bill, &CounterBill::cartItemsChanged, this, follow);
    follow();
}

bool MobileCartScreen::showsEmptyState() const
{
    return _stack->currentIndex() == 1;
}

CartScreen::CartScreen(ManualBillController &controller, QWidget *parent) : QWidget(parent)
{
    CounterBill &bill = controller.bill();
    const CounterBillCommands commands = controller.commands();
    setObjectName(QStringLiteral("cartScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new ResponsiveSwitch([&bill, commands] { return new DesktopCartScreen(bill, commands); },
                             [&bill, commands] { return new MobileCartScreen(bill, commands); },
                             {.otherLayout = ResponsiveSwitch::OtherLayout::kept}));
}
