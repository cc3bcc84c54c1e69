/*
 * Fills two cards from one source, the analytics controller's summary of today. Each constructor
 * builds its fixed widgets, connects the summary and failure signals to refresh, then calls
 * refresh itself so that the card has content before a signal comes. SalesTrendCard keeps its
 * labels and rewrites their texts, while TopSellingCard deletes its rows and builds them again.
 * The fetch is started by SalesTrendCard when it is shown; TopSellingCard just listens. The
 * controller may be null, and then both cards show their empty state.
 */
#include "features/admin/analytics/widgets/sales_cards.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "features/admin/analytics/widgets/load_failed_note.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// A missing number counts as 0.0, so a field left out of the record shows as a zero amount.
double amount(const std::optional<JsonNumber> &value)
{
    return value ? value->toDouble() : 0.0;
}

// Fixed notation without digit grouping: 1234.5 with two decimals ends in 1234.50. A minus sign
// stands between the currency sign and the digits, as the currency sign is simply put in front.
QString rupees(double value, int decimals)
{
    return trKey(QStringLiteral("₹")) + QString::number(value, 'f', decimals);
}

void styleCard(QFrame *card, const QString &name)
{
    card->setObjectName(name);
    StyleRole::set(card, Style::Role::card);
}

// The texts take the stretch, so the icon tile keeps its 40 by 40 pixels however wide the card
// gets.
QWidget *cardHeader(AppIcon icon, const QString &title, const QString &subtitle)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    auto *tile = new IconView(icon, AppTheme::primary, 20);
    tile->setFixedSize(40, 40);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    auto *titleLabel = new QLabel(title);
    titleLabel->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    auto *subtitleLabel = new QLabel(subtitle);
    subtitleLabel->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(subtitleLabel, Style::Role::caption);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    row->addLayout(texts, 1);
    return header;
}

} // namespace

SalesTrendCard::SalesTrendCard(QWidget *parent)
    : QFrame(parent), _analytics(AnalyticsController::forRevenueRoles())
{
    styleCard(this, QStringLiteral("salesTrendCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s2);
    column->addWidget(cardHeader(AppIcon::sync, trKey(QStringLiteral("salesSummary")),
                                 trKey(QStringLiteral("todaysOverview"))));
    _failed = LoadFailedNote::make("salesLoadFailed");
    column->addWidget(_failed);
    _revenue = addRow(column, QStringLiteral("salesTotalRevenue"), trKey(QStringLiteral("totalRevenue")));
    _orders = addRow(column, QStringLiteral("salesTotalOrders"), trKey(QStringLiteral("totalOrders")));
    _average =
        addRow(column, QStringLiteral("salesAvgOrderValue"), trKey(QStringLiteral("avgOrderValueShort")));
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    auto *heading = new QLabel(trKey(QStringLiteral("revenueBreakdown")));
    heading->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    column->addWidget(heading);
    _subTotal = addRow(column, QStringLiteral("salesSubTotal"), trKey(QStringLiteral("Sub Total")));
    _charges = addRow(column, QStringLiteral("salesAppliedCharges"), trKey(QStringLiteral("appliedCharges")));
    _discount = addRow(column, QStringLiteral("salesDiscount"), trKey(QStringLiteral("Discount")), true);
    // Both signals lead to the same refresh, which reads the whole state from the controller
    // again, so it does not matter which of them comes first.
    if (_analytics) {
        connect(_analytics, &AnalyticsController::todaySummaryChanged, this, &SalesTrendCard::refresh);
        connect(_analytics, &AnalyticsController::todaySummaryFailedChanged, this, &SalesTrendCard::refresh);
    }
    // The note and the six value labels must exist by now, as refresh writes to them without a
    // null check.
    refresh();
}

// Returns the value label still without text; refresh fills it in. The column has to be installed
// on the card already, since that is how both labels get their parent and owner.
QLabel *SalesTrendCard::addRow(QVBoxLayout *column, const QString &name, const QString &label,
                               bool destructive)
{
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(label);
    caption->setFont(AppTheme::font(AppTheme::textBody));
    auto *value = new QLabel;
    value->setObjectName(name);
    // Read as the amount it shows, after its row's caption; the caption tells what the amount is.
    value->setAccessibleDescription(caption->text());
    value->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The tone is set once here and stays, whatever text refresh puts into the label later.
    if (destructive)
        StyleRole::setTone(value, Style::Tone::cancelled);
    row->addWidget(caption, 1);
    row->addWidget(value);
    column->addLayout(row);
    return value;
}

// The fetch runs on after this method returns, and its outcome reaches both cards through the
// connected signals. Qt can also send a show event when a minimised window is restored, which
// fetches again.
void SalesTrendCard::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (_analytics)
        GuardedZone::spawn(_analytics->fetchTodaySummary());
}

// There are three outcomes: a failure with nothing held gives dashes, a failure with a summary
// still held gives the note above that summary's figures, and without a failure the figures stand
// alone.
void SalesTrendCard::refresh()
{
    using analytics_dashboard_res::RevenueBreakdown;
    using analytics_dashboard_res::Summary;
    // Without a controller there is neither a summary nor a failure, so the note stays hidden and
    // the figures come out as zeros.
    const auto today = _analytics ? _analytics->todaySummary() : std::nullopt;
    const bool failed = _analytics && _analytics->todaySummaryFailed();
    _failed->setVisible(failed);
    if (failed && !today) {
        // Nothing held to show: the figures read as unknown, not as zero.
        for (QLabel *value : {_revenue, _orders, _average, _subTotal, _charges, _discount})
            value->setText(QStringLiteral("—"));
        return;
    }
    // The record, its data and the summary may each be missing, and an empty Summary then stands
    // in. A summary with a revenue of 500 but no breakdown shows 500.00 in the first row and 0.00
    // in the three breakdown rows.
    const Summary summary = today && today->data ? today->data->summary.value_or(Summary{}) : Summary{};
    const RevenueBreakdown breakdown = summary.revenueBreakdown.value_or(RevenueBreakdown{});
    _revenue->setText(rupees(amount(summary.totalRevenue), 2));
    _orders->setText(QString::number(summary.totalOrders ? summary.totalOrders->toInt() : 0));
    _average->setText(rupees(summary.avgOrderValue.value_or(0.0), 2));
    _subTotal->setText(rupees(amount(breakdown.subTotal), 2));
    _charges->setText(rupees(amount(breakdown.appliedCharges), 2));
    // The discount is shown with the sign it arrives with; no minus is added, and the tone from
    // addRow is what sets the row apart.
    _discount->setText(rupees(amount(breakdown.discount), 2));
}

TopSellingCard::TopSellingCard(QWidget *parent)
    : QFrame(parent), _analytics(AnalyticsController::forRevenueRoles())
{
    styleCard(this, QStringLiteral("topSellingCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s2);
    column->addWidget(cardHeader(AppIcon::loyalty, trKey(QStringLiteral("topSellingItems")),
                                 trKey(QStringLiteral("topSellingSubtitle"))));
    _failed = LoadFailedNote::make("topSellingLoadFailed");
    column->addWidget(_failed);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("topSellingRows"));
    // The rows have a container of their own, so refresh can empty this layout without touching
    // the header or the failure note.
    _rows = new QVBoxLayout(list);
    _rows->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list, 1);
    // Today's summary, fetched again whenever the home's sales summary is shown.
    if (_analytics) {
        connect(_analytics, &AnalyticsController::todaySummaryChanged, this, &TopSellingCard::refresh);
        connect(_analytics, &AnalyticsController::todaySummaryFailedChanged, this, &TopSellingCard::refresh);
    }
    // Run once by hand, so the list has its rows or its empty text even if no signal ever comes.
    refresh();
}

void TopSellingCard::refresh()
{
    // The widget is deleted as well as its layout item, because deleting the item alone would
    // leave the old row as a visible child of the list. takeAt gives null once the layout is
    // empty, which ends the loop.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto today = _analytics ? _analytics->todaySummary() : std::nullopt;
    const bool failed = _analytics && _analytics->todaySummaryFailed();
    // Set before the early return below, so the note shows whether or not there are rows to go
    // with it.
    _failed->setVisible(failed);
    if (failed && !today)
        return; // nothing of today held: the best sellers are unknown, not "No Sales Data"
    const QList<analytics_dashboard_res::TopItem> items =
        today && today->data ? today->data->topItems : QList<analytics_dashboard_res::TopItem>{};
    if (items.isEmpty()) {
        auto *empty = new QLabel(QStringLiteral("No Sales Data"));
        empty->setObjectName(QStringLiteral("topSellingEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        // The minimum height keeps the card from shrinking to a single line of text when there are
        // no rows.
        empty->setMinimumHeight(200);
        StyleRole::set(empty, Style::Role::hint);
        _rows->addWidget(empty);
        return;
    }
    static constexpr Style::Tone badges[] = {Style::Tone::gold, Style::Tone::silver, Style::Tone::bronze};
    // Items are shown in the order they arrive, without sorting here: three items give three rows,
    // eight give the first five. The int in min is needed where the list's size has a wider type
    // than kShown.
    for (int i = 0; i < std::min<int>(kShown, items.size()); ++i) {
        const auto &item = items[i];
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("topSellingRow%1").arg(i + 1));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
        auto *badge = new QLabel(QStringLiteral("#%1").arg(i + 1));
        badge->setObjectName(QStringLiteral("topSellingBadge"));
        badge->setFixedSize(48, 48);
        badge->setAlignment(Qt::AlignCenter);
        StyleRole::set(badge, Style::Role::solid);
        StyleRole::setState(badge, Style::State::tile);
        // Rows 1 to 3 take gold, silver and bronze by index, rows 4 and 5 the primary tone. The
        // test also keeps the index inside the three-entry array if kShown is raised.
        StyleRole::setTone(badge, i < 3 ? badges[i] : Style::Tone::primary);
        line->addWidget(badge);
        auto *texts = new QVBoxLayout;
        auto *name = new QLabel(item.itemName.value_or(trKey(QStringLiteral("unknownItem"))));
        name->setObjectName(QStringLiteral("topSellingName"));
        name->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
        auto *sold = new QLabel(QString::number(item.totalQuantity.value_or(0)) + u' ' +
                                trKey(QStringLiteral("sold")));
        StyleRole::set(sold, Style::Role::caption);
        texts->addWidget(name);
        texts->addWidget(sold);
        line->addLayout(texts, 1);
        // Rounded to whole rupees, unlike the sales summary: 249.6 shows as 250.
        auto *revenue = new QLabel(rupees(amount(item.totalRevenue), 0));
        revenue->setObjectName(QStringLiteral("topSellingRevenue"));
        revenue->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
        line->addWidget(revenue);
        _rows->addWidget(row);
    }
}
