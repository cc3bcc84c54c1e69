/*
 * Builds the home page's column once, in the constructor, and afterwards only rearranges it. The
 * card grids take their figures from the dashboard controller, which may be absent; showing the
 * page asks that controller for fresh figures. A resize goes through applyWidth, which decides
 * between the desktop and the narrow layout and passes the answer to the header, both grids and
 * the sales row.
 */
#include "features/admin/dashboard/view/dashboard_widget.h"

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/dashboard/view/dashboard_sales_cards.h"
#include "features/admin/dashboard/widgets/metrics_grid.h"
#include "features/admin/dashboard/widgets/metrics_sections.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace
{

// A short accent bar before the bold title.
QWidget *sectionTitle(const QString &text)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(Spacing::s2);
    auto *bar = new QWidget;
    bar->setFixedSize(4, 20);
    bar->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(bar, Style::Role::rule);
    StyleRole::setState(bar, Style::State::selected);
    auto *label = new QLabel(text);
    label->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    line->addWidget(bar);
    line->addWidget(label, 1);
    return row;
}

} // namespace

DashboardWidget::DashboardWidget(QWidget *parent)
    : QWidget(parent), _header(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = false}))
{
    setObjectName(QStringLiteral("dashboardWidget"));
    // Null when no controller is registered. The grids are bound to this pointer here, so they do
    // not pick up a controller registered later.
    DashboardController *dashboard = Get::maybeFind<DashboardController>();

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("dashboardContent"));
    auto *column = _column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);
    column->addWidget(sectionTitle(trKey(QStringLiteral("ordersManagement"))));
    _orders = MetricsSections::orders(dashboard);
    _orders->setObjectName(QStringLiteral("ordersMetricsSection"));
    column->addWidget(_orders);
    column->addSpacing(Spacing::s6);
    column->addWidget(sectionTitle(trKey(QStringLiteral("inventoryManagement"))));
    _inventory = MetricsSections::inventory(dashboard);
    _inventory->setObjectName(QStringLiteral("inventoryMetricsSection"));
    column->addWidget(_inventory);
    column->addSpacing(Spacing::s6);
    column->addWidget(sectionTitle(trKey(QStringLiteral("salesSummary"))));
    // Starts stacked; applyWidth turns it once the width is known. The equal stretch lets the
    // cards share the row evenly when they stand side by side.
    _salesRow = new QBoxLayout(QBoxLayout::TopToBottom);
    for (QWidget *card : DashboardSalesCards::build())
        _salesRow->addWidget(card, 1);
    column->addLayout(_salesRow);
    // Takes the spare height, so that the sections stay together at the top of a tall window.
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the content follow the viewport's width, from which the grids choose their columns;
    // otherwise it would keep the width of its own size hint.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    layout->addWidget(scroll, 1);
}

bool DashboardWidget::salesSideBySide() const
{
    // The limit itself still stacks: a desktop body of 620 pixels is stacked, one of 621 is side
    // by side.
    return _desktop && width() > kSideBySideAbove;
}

void DashboardWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Looked up again at each show, so a controller registered after construction is refreshed
    // too.
    if (auto *dashboard = Get::maybeFind<DashboardController>())
        dashboard->refreshToday();
}

void DashboardWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

void DashboardWidget::applyWidth()
{
    // Stored first, because salesSideBySide reads it further down.
    _desktop = Responsive::isDesktop(this);
    // Narrow windows carry the header in the page frame's app bar.
    _header->setVisible(_desktop);
    _orders->setDesktop(_desktop);
    _inventory->setDesktop(_desktop);
    _salesRow->setDirection(salesSideBySide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _salesRow->setSpacing(salesSideBySide() ? Spacing::s4 : Spacing::s3);
    // The gap under each title.
    _column->setSpacing(_desktop ? Spacing::s3 : Spacing::s2);
}
