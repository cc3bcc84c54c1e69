/*
 * Builds the analytics page once and afterwards replaces only the parts whose data has changed.
 * The constructor has buildContent make the fixed bars, the scrolling column and the held dataset
 * slots, then connects the controller. Dashboard signals choose between skeleton and content and
 * rebuild the headline and distribution cards, while each dataset's signals go through
 * refreshSlot. Slots in view are released on show, scroll, resize and layout changes; the others
 * follow one by one from zero timers that a paint sets off. Resizes end in applyWidth, which moves
 * the page header and turns the rows.
 */
#include "features/admin/analytics/view/analytics_widget.h"

#include "core/utils/clock.h"
#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/analytics/view/analytics_loading_skeleton.h"
#include "features/admin/analytics/view/charts/distribution_layout.h"
#include "features/admin/analytics/view/charts/kpi_cards_layout.h"
#include "features/admin/analytics/widgets/dataset_slot.h"
#include "features/admin/analytics/widgets/date_filter_widget.h"
#include "features/admin/analytics/widgets/distribution_cards.h"
#include "features/admin/analytics/widgets/hourly_trends_widget.h"
#include "features/admin/analytics/widgets/load_failed_note.h"
#include "features/admin/analytics/widgets/menu_performance_cards.h"
#include "features/admin/analytics/widgets/metrics_cards_widget.h"
#include "features/admin/analytics/widgets/payment_stats_widget.h"
#include "features/admin/analytics/widgets/trend_chart_cards.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/shadow_surface.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace
{

using analytics_dashboard_res::DashboardData;

QLabel *text(const QString &value, int size, QFont::Weight weight = QFont::Normal)
{
    // The label starts without a parent; it gets one when the layout it is added to belongs to a
    // widget.
    auto *label = new QLabel(value);
    label->setFont(AppTheme::font(size, weight));
    return label;
}

// A 36-pixel tinted tile with the brand-coloured icon, then the title over the grey subtitle.
QWidget *sectionHeader(AppIcon icon, const QString &title, const QString &subtitle)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("sectionHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    auto *tile = new QWidget;
    tile->setFixedSize(36, 36);
    // Asks Qt to draw a styled background for this plain container, which has no paint code of its
    // own.
    tile->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(tile, Style::Role::tint);
    StyleRole::setTone(tile, Style::Tone::primary);
    auto *centre = new QVBoxLayout(tile);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(new IconView(icon, AppTheme::primary, 18), 0, Qt::AlignCenter);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(text(title, 16, QFont::Bold));
    QLabel *sub = text(subtitle, 12);
    StyleRole::set(sub, Style::Role::caption);
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    return header;
}

// Empties a layout and deletes its widgets at once, not through deleteLater, so it must not run
// from a handler of one of those widgets. takeAt returns null on an empty layout, which ends the
// loop. A nested layout's widgets would not be deleted; the two holders cleared here contain
// widgets only.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Flattens three ways of having no dashboard into one empty optional: no controller, no record,
// and a record without data.
std::optional<DashboardData> dashboardOf(const AnalyticsController *analytics)
{
    const auto record = analytics ? analytics->dashboardData() : std::nullopt;
    return record ? record->data : std::nullopt;
}

// Gives a default-made value when the record or its data is missing, so the slot lambdas can read
// lists without checking first. "Not loaded" and "loaded but empty" therefore look alike to them,
// and the separate loading flag tells them apart.
template <class Record> auto dataOf(const std::optional<Record> &record)
{
    using Data = typename decltype(Record::data)::value_type;
    return record && record->data ? *record->data : Data{};
}

} // namespace

// The controller is optional: without one nothing is connected, and the page stands with default
// values and no skeleton.
AnalyticsWidget::AnalyticsWidget(QWidget *parent)
    : QWidget(parent), _analytics(Get::maybeFind<AnalyticsController>())
{
    setObjectName(QStringLiteral("analyticsWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Has to come before the handlers below are connected and before applyPageState, because they
    // use _content, _scroll and _chip, which are set in here.
    _content = buildContent();
    layout->addWidget(_content);
    if (_analytics) {
        AnalyticsController *a = _analytics;
        // showsSkeleton reads both the loading flag and the held record, and either can change
        // first, so both signals ask again.
        for (auto signal :
             {&AnalyticsController::isDashboardLoadingChanged, &AnalyticsController::dashboardDataChanged})
            connect(a, signal, this, &AnalyticsWidget::applyPageState);
        // Qt calls slots in the order they were connected, so new data first settles skeleton or
        // content and then replaces the cards.
        connect(a, &AnalyticsController::dashboardDataChanged, this, &AnalyticsWidget::rebuildDashboardParts);
        // The failure flag can change while the data stays the same, and the note above the
        // figures has to come or go with it.
        connect(a, &AnalyticsController::dashboardFailedChanged, this,
                &AnalyticsWidget::rebuildDashboardParts);
        connect(a, &AnalyticsController::dateRangeChanged, this,
                [this] { _chip->setSelectedRange(_analytics->dateRange()); });
    }
    // Sets the first state by hand: a load may already be running, or figures may already be held,
    // with no further signal to announce it.
    applyPageState();
}

// Measures the page's width without its two side margins. At 816 pixels 768 remain, which is not
// above the limit, so the cards are stacked; at 817 they stand side by side.
bool AnalyticsWidget::isWideRow() const
{
    return width() - 2 * kSideMargin > kWideRowAbove;
}

// Goes by the record, not by the data inside it: once any record is held, a later load leaves the
// content on show. A load that ends without a record also gives way to the content, where the
// failure note has its place.
bool AnalyticsWidget::showsSkeleton() const
{
    return _analytics && _analytics->isDashboardLoading() && !_analytics->dashboardData();
}

void AnalyticsWidget::applyPageState()
{
    // The skeleton is built the first time it is needed: a page opened on held figures never shows it.
    if (!_skeleton && showsSkeleton()) {
        _skeleton = AnalyticsLoadingSkeleton::build();
        // The cast relies on the constructor having given this widget a QVBoxLayout. Index 0 puts
        // the skeleton before the content, of which only one is visible at a time.
        static_cast<QBoxLayout *>(layout())->insertWidget(0, _skeleton);
    }
    // Once built, the skeleton is kept and only hidden, so a later load with nothing held can show
    // it again.
    if (_skeleton)
        _skeleton->setVisible(showsSkeleton());
    _content->setVisible(!showsSkeleton());
    // Content shown after the skeleton builds the cards it shows before it is painted.
    if (_content->isVisible()) {
        // The content does not count as visible while the page itself is hidden; showEvent does
        // this work then. The layout is forced first because isInView reads slot positions, which
        // would otherwise date from before the change.
        _scroll->widget()->layout()->activate();
        releaseSlotsInView();
    }
}

// Creates the whole content and sets the members that applyWidth, the event filter and
// rebuildDashboardParts depend on. It needs no loaded data, since the slots read their datasets
// through lambdas when they are refreshed.
QWidget *AnalyticsWidget::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("analyticsContent"));
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _header = new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = false});
    _header->setObjectName(QStringLiteral("analyticsAdminHeader"));
    outer->addWidget(_header);
    // The strip stays empty here; applyWidth moves the page header into it on the desktop.
    auto *stripContent = new QWidget;
    _stripSlot = new QVBoxLayout(stripContent);
    _stripSlot->setContentsMargins(0, 0, 0, 0);
    _strip = new SubHeaderBar(stripContent, QMargins(kSideMargin, 12, kSideMargin, 12));
    _strip->setObjectName(QStringLiteral("analyticsHeaderStrip"));
    outer->addWidget(_strip);

    // The cards' shadows are painted by the body: a card's own slot is no larger than the card.
    auto *body = new ShadowSurface;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(kSideMargin, Spacing::s5, kSideMargin, Spacing::s8);
    column->setSpacing(0);
    // The page header starts in the narrow place, and the first applyWidth decides where it
    // belongs.
    _pageHeader = pageHeader();
    _narrowTop = new QWidget;
    _narrowTop->setObjectName(QStringLiteral("analyticsNarrowTop"));
    auto *narrowTop = new QVBoxLayout(_narrowTop);
    narrowTop->setContentsMargins(0, 0, 0, Spacing::s6);
    narrowTop->addWidget(_pageHeader);
    column->addWidget(_narrowTop);
    column->addWidget(headlineRow());
    column->addSpacing(28);
    addSection(column, AppIcon::receipt, trKey(QStringLiteral("orderStatus")),
               QStringLiteral("Payment Status"), distributionRow());
    // Runs only now because headlineRow and distributionRow have just set the two holders it
    // fills. It shows whatever dashboard the controller already holds.
    rebuildDashboardParts();

    const AnalyticsController *a = _analytics;
    // Each slot builds its card again when its own dataset or loading flag changes, and only then.
    using Change = void (AnalyticsController::*)();
    // Makes one slot and appends it to _slots. The calls below go down the page, so the list is in
    // page order, and both releaseSlotsInView and buildHeldWhenIdle build the upper cards first. A
    // new slot has to be made through this lambda, or it would never be released or refreshed.
    const auto slot = [this](const char *name, int height, std::pair<Change, Change> changes,
                             std::function<bool()> loading, std::function<bool()> empty,
                             std::function<QWidget *()> card, std::function<bool()> placeholder = {}) {
        auto *made = new DatasetSlot(
            {std::move(loading), std::move(empty), std::move(card), height, std::move(placeholder), true});
        made->setObjectName(QString::fromLatin1(name));
        _slots.append(made);
        if (_analytics) {
            // The slot is the context of both connections, so Qt drops them when the slot is
            // destroyed. Flag and data are connected separately because either can change alone.
            connect(_analytics.data(), changes.first, made, [this, made] { refreshSlot(made); });
            connect(_analytics.data(), changes.second, made, [this, made] { refreshSlot(made); });
        }
        return made;
    };
    const std::pair<Change, Change> revenueChanges{&AnalyticsController::isRevenueLoadingChanged,
                                                   &AnalyticsController::revenueAnalyticsChanged};
    const std::pair<Change, Change> orderChanges{&AnalyticsController::isOrderLoadingChanged,
                                                 &AnalyticsController::orderAnalyticsChanged};
    const std::pair<Change, Change> menuChanges{&AnalyticsController::isMenuLoadingChanged,
                                                &AnalyticsController::menuPerformanceChanged};
    const std::pair<Change, Change> paymentChanges{&AnalyticsController::isPaymentLoadingChanged,
                                                   &AnalyticsController::paymentStatsChanged};
    const std::pair<Change, Change> hourlyChanges{&AnalyticsController::isHourlyLoadingChanged,
                                                  &AnalyticsController::hourlyTrendsChanged};
    // These five read the controller again on each call, so a card built late, after waiting on
    // hold, shows the dataset of that moment and not the one from when the page was made.
    const auto revenue = [a] { return dataOf(a ? a->revenueAnalytics() : std::nullopt); };
    const auto orders = [a] { return dataOf(a ? a->orderAnalytics() : std::nullopt); };
    const auto menu = [a] { return dataOf(a ? a->menuPerformance() : std::nullopt); };
    const auto payments = [a] { return dataOf(a ? a->paymentStats() : std::nullopt); };
    const auto hourly = [a] { return dataOf(a ? a->hourlyTrends() : std::nullopt); };
    // Turns a getter of the controller into a loading test for a slot; without a controller it
    // answers false, so no placeholder waits for a load that cannot come.
    const auto flag = [a](bool (AnalyticsController::*read)() const) {
        return [a, read] { return a && (a->*read)(); };
    };

    auto *revenueSlot = slot(
        "revenueTrendSlot", 280, revenueChanges, flag(&AnalyticsController::isRevenueLoading),
        [revenue] { return revenue().timeSeries.isEmpty(); },
        [revenue] { return new RevenueTrendWidget(revenue().timeSeries, revenue().paymentMethodRevenue); });
    auto *orderSlot = slot(
        "orderTrendSlot", 280, orderChanges, flag(&AnalyticsController::isOrderLoading),
        [orders] { return orders().timeSeries.isEmpty(); },
        [orders] { return new OrderTrendWidget(orders().timeSeries, orders().statusDistribution); });
    addSection(column, AppIcon::schedule, QStringLiteral("Time-Based Trends"),
               QStringLiteral("Revenue & order volume over time"), pairRow(revenueSlot, orderSlot));

    // Both menu slots listen to the same two signals, so one menu load refreshes both, but each
    // tests its own list for being empty.
    auto *topSlot = slot(
        "topItemsSlot", 260, menuChanges, flag(&AnalyticsController::isMenuLoading),
        [menu] { return menu().topItems.isEmpty(); },
        [menu] { return new TopSellingItemsWidget(menu().topItems); });
    auto *categorySlot = slot(
        "categoryPerformanceSlot", 260, menuChanges, flag(&AnalyticsController::isMenuLoading),
        [menu] { return menu().categoryPerformance.isEmpty(); },
        [menu] { return new CategoryPerformanceWidget(menu().categoryPerformance); },
        // The narrow row shows no categories placeholder.
        [this] { return isWideRow(); });
    addSection(column, AppIcon::restaurantMenu, trKey(QStringLiteral("menuPerformance")),
               QStringLiteral("Top items & category breakdown"), pairRow(topSlot, categorySlot));

    column->addWidget(sectionHeader(AppIcon::pointOfSale, QStringLiteral("Payment Financial Insights"),
                                    QStringLiteral("Payment methods & completion rate")));
    column->addSpacing(14);
    column->addWidget(slot(
        "paymentInsightsSlot", 180, paymentChanges, flag(&AnalyticsController::isPaymentLoading),
        [payments] { return payments().paymentMethodStats.isEmpty(); },
        [payments] { return new PaymentStatsWidget(payments().paymentMethodStats, payments().metrics); }));
    column->addSpacing(28);
    // The last section is written out instead of using addSection, which would add another 28
    // pixels below it; the column's bottom margin closes the page.
    column->addWidget(sectionHeader(AppIcon::history, trKey(QStringLiteral("businessHoursAnalysis")),
                                    QStringLiteral("Peak hours & weekly patterns")));
    column->addSpacing(14);
    // Counts as empty only when both lists are: hours without weekdays, or weekdays without hours,
    // still give a card.
    column->addWidget(slot(
        "businessHoursSlot", 220, hourlyChanges, flag(&AnalyticsController::isHourlyLoading),
        [hourly] { return hourly().hourlyData.isEmpty() && hourly().dayOfWeekData.isEmpty(); },
        [hourly] {
            return new HourlyTrendsWidget(hourly().hourlyData, hourly().dayOfWeekData, hourly().insights);
        }));
    // Takes up spare height, so on a tall window the sections stay together at the top instead of
    // being spread out.
    column->addStretch(1);
    // The business-hours placeholder only counts while nothing of either list is held.
    _slots.last()->refresh();

    _scroll = new QScrollArea;
    _scroll->setObjectName(QStringLiteral("analyticsScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so a narrower page lays its cards out again rather
    // than scrolling sideways.
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(body);
    outer->addWidget(_scroll, 1);
    // The body's layout has placed the cards by the time its resize or layout request reaches the filter.
    body->installEventFilter(this);
    // A taller viewport can bring slots into view without the body being resized, so it is watched
    // as well.
    _scroll->viewport()->installEventFilter(this);
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &AnalyticsWidget::releaseSlotsInView);
    return content;
}

// isInView is false for everything until the page is visible, so this is the first moment at which
// the cards in view can be picked. The layout is forced beforehand to give the slots their real
// positions.
void AnalyticsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _scroll->widget()->layout()->activate();
    releaseSlotsInView();
}

// Watches the body and the scroll area's viewport and swallows nothing: the base class lets the
// event go on to its receiver.
bool AnalyticsWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        releaseSlotsInView();
        break;
    case QEvent::Paint:
        // Only the body's own paint counts as the page having been drawn. The filter runs before
        // the body paints, but the build waits in a zero timer and so comes after this event.
        if (watched == _scroll->widget())
            buildHeldWhenIdle();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Compares the slot's top with the lower edge only. With a viewport 600 high, a top at 599 is in
// view and one at 600 is not, while a slot scrolled off above, say at -300, still counts as in
// view. The parent's visibility is asked, so a slot that is itself hidden can still be released.
bool AnalyticsWidget::isInView(const DatasetSlot *slot) const
{
    const QWidget *viewport = _scroll->viewport();
    return slot->parentWidget()->isVisible() && slot->mapTo(viewport, QPoint(0, 0)).y() < viewport->height();
}

void AnalyticsWidget::refreshSlot(DatasetSlot *slot)
{
    // On a visible page a slot further down is put on hold before refresh, so that refresh already
    // finds it held and its card waits for scrolling or an idle turn. The idle build queued here
    // runs on a later turn of the event loop, after the refresh below.
    if (isVisible() && !isInView(slot)) {
        slot->hold();
        buildHeldWhenIdle();
    }
    slot->refresh();
}

// Every further pass needs a slot released in the pass before, so the loop ends at the latest when
// none is held. Forcing the layout may resize the body and bring the event filter back into this
// method; slots already released are passed over there.
void AnalyticsWidget::releaseSlotsInView()
{
    // A built card moves the slots below it: the column is laid out again until no more come into view.
    for (bool released = true; released;) {
        released = false;
        for (DatasetSlot *slot : std::as_const(_slots)) {
            if (slot->isHeld() && isInView(slot)) {
                slot->release();
                released = true;
            }
        }
        if (released)
            _scroll->widget()->layout()->activate();
    }
}

// Works as a chain: each timer releases one slot and calls this method again, so three held slots
// take three turns and input is handled in between. The flag keeps paints and refreshes from
// starting a second chain beside it. Once begun, the chain runs on even if the page is hidden.
void AnalyticsWidget::buildHeldWhenIdle()
{
    if (_idleBuildQueued)
        return;
    const auto held = std::find_if(_slots.cbegin(), _slots.cend(), [](auto *s) { return s->isHeld(); });
    if (held == _slots.cend())
        return;
    _idleBuildQueued = true;
    // With this as context the timer does nothing once the page is gone, and the QPointer covers a
    // slot deleted before its turn.
    QTimer::singleShot(0, this, [this, slot = QPointer<DatasetSlot>(*held)] {
        // Has to be reset before the call below, which would otherwise return at once and end the
        // chain after one card.
        _idleBuildQueued = false;
        if (slot)
            slot->release();
        buildHeldWhenIdle();
    });
}

// Header and gaps belong to the column, so they remain when the block is hidden, as
// rebuildDashboardParts may do with the distribution row.
void AnalyticsWidget::addSection(QVBoxLayout *column, AppIcon icon, const QString &title,
                                 const QString &subtitle, QWidget *block)
{
    column->addWidget(sectionHeader(icon, title, subtitle));
    column->addSpacing(14);
    column->addWidget(block);
    column->addSpacing(28);
}

QWidget *AnalyticsWidget::pageHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("analyticsPageHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    auto *texts = new QVBoxLayout;
    QLabel *title = text(QStringLiteral("Analytics"), 26, QFont::ExtraBold);
    // applyWidth finds the title by this name to change its font, so the two strings must stay the
    // same.
    title->setObjectName(QStringLiteral("analyticsTitle"));
    QLabel *subtitle = text(QStringLiteral("Performance insights & business metrics"), AppTheme::textBody);
    StyleRole::set(subtitle, Style::Role::caption);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    // The callback holds its own guarded pointer, so a range picked after the controller is gone
    // is dropped. The way back, from controller to chip, is the dateRangeChanged handler in the
    // constructor.
    QPointer<AnalyticsController> analytics = _analytics;
    _chip = new DateFilterWidget(analytics ? analytics->dateRange() : std::nullopt,
                                 [analytics](const DateRange &range) {
                                     if (analytics)
                                         analytics->updateDateRange(range);
                                 });
    row->addWidget(_chip);
    return header;
}

// Returns an empty holder that keeps the place in the column, while rebuildDashboardParts replaces
// what is inside.
QWidget *AnalyticsWidget::headlineRow()
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("analyticsHeadline"));
    _headlineHolder = new QVBoxLayout(holder);
    _headlineHolder->setContentsMargins(0, 0, 0, 0);
    return holder;
}

QWidget *AnalyticsWidget::distributionRow()
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("analyticsDistribution"));
    // A plain QBoxLayout, unlike the headline's, because applyWidth changes its direction.
    _distributionHolder = new QBoxLayout(QBoxLayout::TopToBottom, holder);
    _distributionHolder->setContentsMargins(0, 0, 0, 0);
    _distributionHolder->setSpacing(Spacing::s4);
    return holder;
}

// Throws away the headline and distribution cards and makes them again from the controller's
// present state, so it can be called at any time after the holders exist and as often as needed.
void AnalyticsWidget::rebuildDashboardParts()
{
    const std::optional<DashboardData> data = dashboardOf(_analytics);
    if (_headlineHolder) {
        clear(_headlineHolder);
        // A failed load says so above the figures kept from before, and shows no figures of its own.
        const bool failed = _analytics && _analytics->dashboardFailed();
        if (failed)
            _headlineHolder->addWidget(LoadFailedNote::make("analyticsLoadFailed"));
        // Held data gives figures with or without a failure. Without data, the cards are still
        // made from an empty value as long as nothing failed; after a failure the note stands
        // alone.
        if (data || !failed)
            _headlineHolder->addWidget(
                new MetricsCardsWidget(KpiCardsLayout::inputsOf(data, AppClock::now().date())));
    }
    if (_distributionHolder) {
        clear(_distributionHolder);
        // An empty dashboard stands in for a missing one, so the tests below find empty lists and
        // no summary, and the row is hidden.
        const DashboardData d = data.value_or(DashboardData{});
        const auto breakdown = d.summary ? d.summary->revenueBreakdown : std::nullopt;
        _distributionHolder->parentWidget()->setVisible(!d.statusDistribution.isEmpty() ||
                                                        !d.paymentStatus.isEmpty() || breakdown);
        if (!d.statusDistribution.isEmpty())
            _distributionHolder->addWidget(new DistributionCardWidget(
                QStringLiteral("orderStatusCard"), trKey(QStringLiteral("orderStatus")), AppIcon::receipt,
                DistributionLayout::statusBuckets(d.statusDistribution)));
        if (!d.paymentStatus.isEmpty())
            _distributionHolder->addWidget(new DistributionCardWidget(
                QStringLiteral("paymentStatusCard"), QStringLiteral("Payment Status"), AppIcon::pointOfSale,
                DistributionLayout::paymentBuckets(d.paymentStatus)));
        if (breakdown)
            _distributionHolder->addWidget(new RevenueBreakdownCardWidget(*breakdown));
        // Widgets are added with stretch 0, so this runs after the last one: one, two or three
        // cards then ask for equal shares of the row.
        for (int i = 0; i < _distributionHolder->count(); ++i)
            _distributionHolder->setStretch(i, 1);
    }
}

// Equal stretch gives both cards the same share, and the top alignment keeps a shorter one from
// being pulled to its neighbour's height. The layout belongs to the row widget; _pairRows only
// remembers it so that applyWidth can turn it.
QWidget *AnalyticsWidget::pairRow(DatasetSlot *first, DatasetSlot *second)
{
    auto *row = new QWidget;
    auto *line = new QBoxLayout(QBoxLayout::LeftToRight, row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(Spacing::s4);
    line->addWidget(first, 1, Qt::AlignTop);
    line->addWidget(second, 1, Qt::AlignTop);
    _pairRows.append(line);
    return row;
}

// Qt delivers a pending resize before a widget is first shown, so applyWidth has chosen an
// arrangement by the time the page appears.
void AnalyticsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

// A resize only lays the cards out again. A switch between side by side and stacked rows decides again
// only what a slot without a card shows (the categories placeholder depends on it); a card stays.
void AnalyticsWidget::applyWidth()
{
    const bool desktop = Responsive::isDesktop(this);
    const bool wide = isWideRow();
    // Most resizes stop here. The first call finds no stored arrangement and always goes on, which
    // gives the page header its first proper place.
    if (_arrangement && _arrangement->desktop == desktop && _arrangement->wide == wide)
        return;
    const bool wideChanged = !_arrangement || _arrangement->wide != wide;
    _arrangement = Arrangement{desktop, wide};
    // Narrow windows carry the header in the page frame's app bar, and the page header scrolls with the
    // content; on the desktop both bars stay in place while the content scrolls.
    _header->setVisible(desktop);
    // Removing a widget from a layout that does not hold it does nothing, so both are asked
    // without tracking where the header stands. It is moved, not made again, and the date chip
    // inside keeps its state.
    _stripSlot->removeWidget(_pageHeader);
    _narrowTop->layout()->removeWidget(_pageHeader);
    if (desktop)
        _stripSlot->addWidget(_pageHeader);
    else
        _narrowTop->layout()->addWidget(_pageHeader);
    _strip->setVisible(desktop);
    _narrowTop->setVisible(!desktop);
    if (auto *title = _pageHeader->findChild<QLabel *>(QStringLiteral("analyticsTitle")))
        title->setFont(AppTheme::font(desktop ? 26 : AppTheme::textDisplay, QFont::ExtraBold));
    _distributionHolder->setDirection(desktop ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QBoxLayout *row : _pairRows)
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (wideChanged) {
        for (DatasetSlot *slot : _slots)
            if (slot->shows() != DatasetSlot::Shows::card)
                slot->refresh();
    }
}
