#include "features/tunzo_user/view/user_invoice_screen.h"

#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "features/tunzo_user/widgets/user_invoice_card.h"
#include "gui/frame/app_scaffold.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QPointer>
#include <QVBoxLayout>

UserInvoiceScreen::UserInvoiceScreen(UserInvoiceController &controller, const GuestReach &reach,
                                     QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("userInvoiceScreen"));
    auto *page = new QWidget;
    _bodyLayout = new QVBoxLayout(page);
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bar = new UserAppBarWithDrawer(reach, {.title = QStringLiteral("View Invoice")});
    outer->addWidget(
        new AppScaffold(page, AppScaffold::Options{.appBar = bar, .backgroundColour = AppTheme::white}));
    _loadingNotifier = _controller.isLoading.addNotifier([this] { rebuild(); });
    _invoicesNotifier = _controller.invoices.addNotifier([this] { rebuild(); });
    rebuild();
}

void UserInvoiceScreen::rebuild()
{
    QWidget *next = nullptr;
    if (_controller.isLoading.value()) {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("invoicesLoading"));
        auto *centre = new QVBoxLayout(holder);
        centre->addWidget(new CircularProgress(AppTheme::primary, 36, 3), 0, Qt::AlignCenter);
        next = holder;
    } else if (!_controller.invoices.value().isEmpty()) {
        next = invoiceList();
    } else {
        auto *empty = new EmptyStateWidget({.title = QStringLiteral("No Invoice Found")});
        empty->setObjectName(QStringLiteral("invoicesEmpty"));
        next = empty;
    }
    replaceWidgetLater(_bodyLayout, _body, next);
}

QWidget *UserInvoiceScreen::invoiceList()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceList"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(3, 5, 3, 5);
    column->setSpacing(0);
    QPointer<UserInvoiceController> controller = &_controller;
    for (const InvoiceData &invoice : _controller.invoices.value()) {
        column->addWidget(new UserInvoiceCard(invoice, [controller, invoice] {
            if (controller)
                GuardedZone::spawn(controller->onInvoiceCardTap(invoice));
        }));
    }
    column->addStretch();
    return plainScrollArea(content);
}
