#include "features/admin/manual_bill/view/desktop/desktop_cart_widget.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_cart_list.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"
#include "features/admin/manual_bill/view/desktop/desktop_bottom_actions_widget.h"
#include "gen/assets.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/fitted_scroll_area.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

DesktopCartWidget::DesktopCartWidget(CounterBill &bill, const CounterBillCommands &commands,
                                     std::optional<int> fixedWidth, QWidget *parent)
    : QWidget(parent), _bill(&bill), _fixedWidth(fixedWidth), _stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("desktopCartWidget"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::sidePanel);
    _stack->addWidget(new EmptyStateWidget({.imagePath = Assets::icons::emptyState.resourcePath(),
                                            // The title has no entry in the translation table: it
                                            // reads the same in both languages.
                                            .title = QStringLiteral("Your Cart Empty"),
                                            .subtitle = trKey(QStringLiteral("yourCartEmpty")),
                                            .imageWidth = 200,
                                            .imageHeight = 200}));
    auto *filled = new QWidget;
    auto *column = new QVBoxLayout(filled);
    column->setContentsMargins(0, Spacing::s2, 0, 0);
    auto *title = new QLabel(trKey(QStringLiteral("yourCart")));
    title->setObjectName(QStringLiteral("cartTitle"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    title->setContentsMargins(Spacing::s3, 0, Spacing::s3, Spacing::hair);
    column->addWidget(title);
    column->addWidget(new DesktopCartListWidget(bill), 1);
    // The bill summary and the footer with the inputs, total and actions. On a window too short for the
    // lines' first few, the summary and the footer, the summary scrolls: the footer stays whole in view.
    auto *summary = new QWidget;
    summary->setObjectName(QStringLiteral("counterDesktopBillSummarySlot"));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(0, 0, 0, 0);
    summaryColumn->setSpacing(0);
    summaryColumn->addWidget(new FittedScrollArea(new DesktopBillSummaryWidget(bill, commands)));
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
