/*
 * Builds the board's toolbar and keeps it in step with the controller. User actions go to the
 * controller, and the controls are redrawn from its state by the refresh methods, which run when
 * its properties or its list model notify a change. The constructor calls them once at its end,
 * since notifiers report only later changes. A wide bar is one row with a sales figure; a narrow
 * one puts the search field above a scrolling strip and has no sales figure.
 */
#include "features/admin/orders/widgets/order_search_bar.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/order_date_range_picker.h"
#include "features/admin/orders/widgets/order_download_dialog.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// Gives the order of the menu's entries and also the set of statuses that the "all" count adds up.
const QList<OrderStatus> kFilterStatuses = {OrderStatus::pending,   OrderStatus::preparing,
                                            OrderStatus::ready,     OrderStatus::delivered,
                                            OrderStatus::completed, OrderStatus::cancelled};

// A count that is missing is taken as zero, and so is a status the switch does not list.
int countOf(const order_count_response::Counts &counts, OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return counts.pending.value_or(0);
    case OrderStatus::preparing:
        return counts.preparing.value_or(0);
    case OrderStatus::ready:
        return counts.ready.value_or(0);
    case OrderStatus::delivered:
        return counts.delivered.value_or(0);
    case OrderStatus::completed:
        return counts.completed.value_or(0);
    case OrderStatus::cancelled:
        return counts.cancelled.value_or(0);
    }
    return 0;
}

// The compact search field, 35 px high with a search icon; every edit searches the board.
CompactTextField *makeSearchField(AdminOrderController *board, QWidget *parent)
{
    // The callback holds a guarded pointer, so an edit made after the board is gone is ignored.
    QPointer<AdminOrderController> target(board);
    auto *field = new CompactTextField({.hintText = QStringLiteral("Search Orders"),
                                        .prefixIcon = CompactTextField::searchIcon(),
                                        .height = 35,
                                        .onChanged =
                                            [target](const QString &text) {
                                                if (target)
                                                    target->onSearch(text);
                                            },
                                        .showClearButton = true},
                                       parent);
    field->lineEdit()->setObjectName(QStringLiteral("orderSearch"));
    // The hint stands as written in both languages; a screen reader hears the field's name in the page's.
    QString name = trKey(QStringLiteral("searchOrders"));
    // Drops the dots that end a hint, so that a text like "Search orders..." is read out as
    // "Search orders".
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    field->lineEdit()->setAccessibleName(name);
    // A bar built anew starts with the query the board already has.
    field->setText(board->searchQuery());
    return field;
}

} // namespace

OrderSearchBar::OrderSearchBar(AdminOrderController *board, bool wide, QWidget *parent)
    : QWidget(parent), _board(board), _search(makeSearchField(board, this)), _kitchen(new QPushButton(this)),
      _filter(new QToolButton(this)), _dateRange(new QToolButton(this)), _download(new QToolButton(this)),
      _wide(wide)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Only the wide bar puts the field into this row; in the narrow one arrangeNarrow() places it
    // above.
    if (wide) {
        _search->setFixedWidth(240);
        row->addWidget(_search);
    }

    _kitchen->setObjectName(QStringLiteral("kitchenToggle"));
    _kitchen->setAccessibleName(QStringLiteral("Kitchen Mode"));
    _kitchen->setCheckable(true);
    // Connected to clicked, which only the user's action emits, so the setChecked() in
    // refreshFilters() does not toggle the mode again.
    connect(_kitchen, &QPushButton::clicked, board, &AdminOrderController::toggleKitchenMode);
    row->addWidget(_kitchen);

    _filter->setObjectName(QStringLiteral("statusFilter"));
    _filter->setAccessibleName(QStringLiteral("Filter Orders"));
    _filter->setToolTip(QStringLiteral("Filter Orders"));
    _filter->setPopupMode(QToolButton::InstantPopup);
    // Starts empty; refreshFilters() fills it once the counts are there.
    _filter->setMenu(new QMenu(_filter));
    row->addWidget(_filter);
    row->addStretch();

    // The sales label exists only in the wide bar, and refreshSales() uses it without a check.
    // That is why everything that calls refreshSales() is connected inside this branch.
    if (wide) {
        _sales = new QLabel(this);
        _sales->setObjectName(QStringLiteral("listedSales"));
        row->addWidget(_sales);
        // The figure follows the list: a new page, a counter bill put on top, a cancelled order.
        QAbstractItemModel *listed = board->ordersModel();
        connect(listed, &QAbstractItemModel::modelReset, this, &OrderSearchBar::refreshSales);
        connect(listed, &QAbstractItemModel::rowsInserted, this, &OrderSearchBar::refreshSales);
        connect(listed, &QAbstractItemModel::rowsRemoved, this, &OrderSearchBar::refreshSales);
        connect(listed, &QAbstractItemModel::dataChanged, this, &OrderSearchBar::refreshSales);
        // The returned handles are kept in _watch because a notifier stops reporting when its
        // handle is destroyed. This also ends them together with the bar.
        _watch.push_back(board->totalPageCount.addNotifier([this] { refreshSales(); }));
        refreshSales();
    }

    _dateRange->setObjectName(QStringLiteral("dateRangeButton"));
    _dateRange->setFixedSize(35, 35);
    _dateRange->setAutoRaise(true);
    connect(_dateRange, &QToolButton::clicked, this, [this] { GuardedZone::spawn(onDateRangeClicked()); });
    row->addWidget(_dateRange);

    _download->setObjectName(QStringLiteral("downloadButton"));
    _download->setFixedSize(35, 35);
    _download->setAutoRaise(true);
    _download->setIcon(AppIcons::icon(AppIcon::download, AppTheme::greyText));
    _download->setToolTip(trKey(QStringLiteral("downloadExcel")));
    _download->setAccessibleName(trKey(QStringLiteral("downloadExcel")));
    connect(_download, &QToolButton::clicked, this, [this] {
        _search->lineEdit()->clearFocus();
        OrderDownloadDialog::open(_board, _wide);
    });
    row->addWidget(_download);
    // A widget has one layout: here the row itself, in the narrow bar a column, with the row set
    // on an inner widget.
    if (wide)
        setLayout(row);
    else
        arrangeNarrow(row);

    // The counts, the kitchen mode and the selected status all feed the same two chips, so one
    // refresh serves the three of them.
    const auto refresh = [this] { refreshFilters(); };
    _watch.push_back(board->bindableOrderCounts().addNotifier(refresh));
    _watch.push_back(board->bindableIsKitchenMode().addNotifier(refresh));
    _watch.push_back(board->bindableSelectedStatus().addNotifier(refresh));
    // Text typed into the field comes back here once the board has stored it. The comparison
    // leaves the field alone then, as writing the same text again could move the cursor; only a
    // query changed elsewhere is written in.
    _watch.push_back(board->bindableSearchQuery().addNotifier([this] {
        if (_search->text() != _board->searchQuery())
            _search->setText(_board->searchQuery());
    }));
    _watch.push_back(board->bindableStartDateFilter().addNotifier([this] { refreshDateRange(); }));
    _watch.push_back(board->bindableEndDateFilter().addNotifier([this] { refreshDateRange(); }));
    refreshFilters();
    refreshDateRange();
}

// The search field on its own row, the other controls in one row under it that scrolls sideways when the
// window is too narrow for all of them.
void OrderSearchBar::arrangeNarrow(QHBoxLayout *controls)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    column->addWidget(_search);
    // A scroll area scrolls a widget and not a layout, so the row of controls gets a widget of its
    // own, which setWidget() takes over.
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("toolbarControls"));
    strip->setLayout(controls);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("toolbarScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The strip grows to the viewport's width, where the row's stretch pushes the last buttons to
    // the right; when the window is narrower than the controls need, the horizontal bar appears.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(strip);
    // Has to follow setWidget(), which turns the background filling of its widget on. With both
    // fills off the page's background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    // Room for the row and for the scroll bar, so the bar's coming and going does not move the board.
    scroll->setFixedHeight(strip->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    column->addWidget(scroll);
}

QLineEdit *OrderSearchBar::searchField() const
{
    return _search->lineEdit();
}

// Tries the form with milliseconds first and then the one without: "2024-03-05T00:00:00.000"
// becomes "05/03". Text that fits neither is returned unchanged.
QString OrderSearchBar::formatDisplayDate(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    return parsed.isValid() ? parsed.toString(QStringLiteral("dd/MM")) : text;
}

void OrderSearchBar::refreshDateRange()
{
    // The start date alone decides whether a range counts as set, here and in
    // onDateRangeClicked(). A set range gives a tip such as "05/03 - 07/03 (Click to clear)".
    const QString start = _board->startDateFilter();
    const bool set = !start.isEmpty();
    const QString tip = set ? formatDisplayDate(start) + QStringLiteral(" - ") +
                                  formatDisplayDate(_board->endDateFilter()) +
                                  QStringLiteral(" (Click to clear)")
                            : trKey(QStringLiteral("selectDateRange"));
    _dateRange->setToolTip(tip);
    _dateRange->setAccessibleName(tip);
    _dateRange->setIcon(AppIcons::icon(AppIcon::dateRange, set ? AppTheme::white : AppTheme::greyText));
    StyleRole::set(_dateRange, Style::Role::iconBox);
    StyleRole::setState(_dateRange, Style::State::selected, set);
}

// The button has two uses: with a range set a click clears it and returns without opening the
// picker; without one it opens the picker.
QCoro::Task<void> OrderSearchBar::onDateRangeClicked()
{
    _search->lineEdit()->clearFocus();
    if (!_board->startDateFilter().isEmpty()) {
        _board->clearDateRange();
        co_return;
    }
    // The picker gets a starting range only if both dates are known. The end is put at 23:59:59 so
    // that the range covers the whole last day.
    std::optional<DateRange> initial;
    const std::optional<QDate> from = _board->fromDate();
    const std::optional<QDate> to = _board->toDate();
    if (from && to)
        initial = DateRange{QDateTime(*from, QTime(0, 0)), QDateTime(*to, QTime(23, 59, 59))};
    // The bar may be destroyed while the picker is awaited, so _board, a member, is touched only
    // after the guarded pointer is checked. An empty result changes nothing.
    QPointer<OrderSearchBar> self(this);
    const std::optional<DateRange> chosen = co_await OrderDateRangePicker::pick(this, initial);
    if (self && chosen)
        _board->applyDateRange(chosen->start.date(), chosen->end.date());
}

// Redraws the kitchen chip, the filter chip and its menu from the board's state. Without counts
// both controls are hidden and the rest is skipped, as their texts need the numbers.
void OrderSearchBar::refreshFilters()
{
    const auto counts = _board->orderCounts();
    _kitchen->setVisible(counts.has_value());
    _filter->setVisible(counts.has_value());
    if (!counts)
        return;
    // Two sums over the same statuses, where open leaves out completed and cancelled. With 2
    // pending, 1 preparing, 3 ready, 4 delivered, 5 completed and 1 cancelled, open is 10 and all
    // is 16.
    int open = 0;
    int all = 0;
    for (OrderStatus status : kFilterStatuses) {
        all += countOf(*counts, status);
        if (status != OrderStatus::completed && status != OrderStatus::cancelled)
            open += countOf(*counts, status);
    }
    // A click flips the button's own check mark, so it is set again from the board, whose mode is
    // the one that counts.
    _kitchen->setChecked(_board->isKitchenMode());
    _kitchen->setText(QStringLiteral("Kitchen Mode  %1").arg(open));
    StyleRole::set(_kitchen, Style::Role::chip);
    // The tone colours the chip only when it is on.
    StyleRole::setTone(_kitchen, _board->isKitchenMode() ? Style::Tone::success : Style::Tone::none);
    StyleRole::setState(_kitchen, Style::State::selected, _board->isKitchenMode());

    const auto selected = _board->selectedStatus();
    // The chip shows the chosen status with its own count, or "all" with the sum when no status is
    // chosen.
    _filter->setText(
        selected
            ? QStringLiteral("%1  %2").arg(BoardRow::statusLabel(selected)).arg(countOf(*counts, *selected))
            : QStringLiteral("%1  %2").arg(trKey(QStringLiteral("all"))).arg(all));
    StyleRole::set(_filter, Style::Role::chip);
    StyleRole::setTone(_filter, selected ? BoardRow::statusTone(selected) : Style::Tone::none);
    StyleRole::setState(_filter, Style::State::selected, selected.has_value());
    QMenu *menu = _filter->menu();
    // The menu is rebuilt on each refresh so that its counts and check marks are current. clear()
    // deletes the old actions, which the menu owns, and their connections go with them.
    menu->clear();
    QAction *allEntry = menu->addAction(trKey(QStringLiteral("all")));
    allEntry->setCheckable(true);
    allEntry->setChecked(!selected);
    connect(allEntry, &QAction::triggered, _board, [this] { _board->selectStatusFilter(std::nullopt); });
    menu->addSeparator();
    for (OrderStatus status : kFilterStatuses) {
        // A menu sets the text after a tab in its shortcut column, so the counts line up at the
        // right.
        QAction *entry = menu->addAction(
            QStringLiteral("%1\t%2").arg(BoardRow::statusLabel(status)).arg(countOf(*counts, status)));
        entry->setObjectName(OrderStatusX::name(status));
        entry->setCheckable(true);
        // An empty selection equals no status, so then only the "all" entry is checked.
        entry->setChecked(selected == status);
        connect(entry, &QAction::triggered, _board, [this, status] { _board->selectStatusFilter(status); });
    }
}

// Needs _sales, which only the wide bar creates.
void OrderSearchBar::refreshSales()
{
    // The sum of the listed orders is the filter's only while the filter fits on one page; else it is
    // labelled as the page's, never passed off as the whole day's.
    const bool wholeFilter = _board->totalPageCount.value() <= 1;
    const QString title =
        trKey(wholeFilter ? QStringLiteral("boardSales") : QStringLiteral("boardPageSales"));
    // The sum is shown in whole rupees, with halves rounded away from zero: 1249.5 is written as
    // 1250.
    _sales->setText(QStringLiteral("%1: ₹%2").arg(title).arg(std::llround(_board->listedSalesTotal())));
    _sales->setAccessibleName(_sales->text());
}
