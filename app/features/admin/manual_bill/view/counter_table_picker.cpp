/*
 * Builds the counter's table picker in a desktop and a mobile layout around the same card area.
 * The area makes its cards anew when the bill's table list changes, and only switches what it
 * shows when loading starts or ends. A tap travels from the card through the stored callback to
 * openTable, which selects the table by the bill's commands and then navigates to the menu. The
 * skip-table switch reaches the same page through its own signal, without openTable.
 */
#include "features/admin/manual_bill/view/counter_table_picker.h"

#include "core/utils/string_extensions.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "features/admin/manual_bill/view/manual_table_card.h"
#include "features/admin/manual_bill/widgets/pos_skip_table_switch.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>

namespace CounterTablePicker
{

// The table is selected before the navigation; the other way round, the menu page could be built
// before the bill was told of its table.
void openTable(const CounterBillCommands &commands, const TableModel &table)
{
    commands.selectTable(table);
    Navigator::instance().to(PageRoutes::manualBillingMenu);
}

} // namespace CounterTablePicker

namespace
{

// A dot in the status colour of the untranslated word, and the translated word capitalised, in grey.
QWidget *legendItem(const QString &status)
{
    auto *item = new QWidget;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, Spacing::s3, 0);
    row->setSpacing(Spacing::s1);
    auto *dot = new QLabel;
    dot->setFixedSize(10, 10);
    StyleRole::set(dot, Style::Role::dot);
    StyleRole::setTone(dot, OrderStatusStyle::tableStatusTone(status));
    auto *label = new QLabel(CustomStringCase::capitalizeFirstLetter(trKey(status)));
    // The raw status names the label, so the name stays the same in every language.
    label->setObjectName(QStringLiteral("tableLegend_") + status);
    StyleRole::set(label, Style::Role::caption);
    row->addWidget(dot);
    row->addWidget(label);
    return item;
}

// The closing stretch keeps the legend at the left and pushes whatever the caller adds afterwards
// to the right edge, which is how the desktop layout places its switch.
QHBoxLayout *legendRow()
{
    auto *row = new QHBoxLayout;
    // Each word serves as translation key, as the key of the dot's tone and as the end of the
    // label's object name, so it must suit all three.
    for (const char *status : {"available", "occupied", "reserved"})
        row->addWidget(legendItem(QString::fromLatin1(status)));
    row->addStretch(1);
    return row;
}

QWidget *whitePage(QWidget *page)
{
    // A QWidget subclass does not paint a style sheet background without this attribute.
    page->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(page, Style::Role::surface);
    return page;
}

QWidget *noTablesText()
{
    auto *empty = new QLabel(trKey(QStringLiteral("noTablesFoundTitle")));
    empty->setObjectName(QStringLiteral("counterNoTables"));
    empty->setAlignment(Qt::AlignCenter);
    return empty;
}

// The flow sets every card to this width as it lays them out; the columns follow the window's width.
int tableCardWidth(bool mobile, int flowWidth)
{
    // A 400-pixel window gets 3 columns; with a flow of 400 the card is (400 - 24 - 32) / 3 = 114
    // wide.
    return mobile ? CounterLayout::mobileTableGrid(Helpers::width(), flowWidth).cardWidth
                  : CounterLayout::desktopTableCardWidth;
}

} // namespace

// The width rule captures the parameter `mobile` and not `_mobile`, because the base class is
// constructed before this class's members have their values.
CounterTableArea::CounterTableArea(CounterBill &bill, std::function<void(const TableModel &)> onChosen,
                                   bool mobile, QWidget *parent)
    : CardFlowArea({.gap = 12,
                    .margins = mobile ? QMargins(16, 16, 16, 80) : QMargins(20, 16, 20, 20),
                    .cardWidth = [mobile](int flowWidth) { return tableCardWidth(mobile, flowWidth); }},
                   noTablesText(), parent),
      _bill(&bill), _onChosen(std::move(onChosen)), _mobile(mobile)
{
    setObjectName(QStringLiteral("counterTableArea"));
    // A change of the loading state leaves the cards as they are; only a new table list rebuilds
    // them.
    connect(&bill, &CounterBill::isLoadingChanged, this, [this] {
        if (_bill)
            showState(_bill->isLoading());
    });
    connect(&bill, &CounterBill::tableListChanged, this, &CounterTableArea::rebuildCards);
    rebuildCards();
}

void CounterTableArea::rebuildCards()
{
    if (!_bill)
        return;
    // Each card's callback keeps its own copy of the table, because the bill may replace its list
    // while the card still stands.
    QList<QWidget *> cards;
    for (const TableModel &table : _bill->tableList())
        cards.append(new ManualTableCard(
            table, [this, table] { _onChosen(table); }, tableCardWidth(_mobile, flow()->width())));
    flow()->setCards(cards);
    // Comes after setCards, so the state is chosen with the new cards already in place.
    showState(_bill->isLoading());
}

namespace
{

// The skip-table switch; switched on with a table known, it opens that table's menu.
QWidget *skipTableSwitch(CounterBill &bill, const CounterBillCommands &commands)
{
    auto *skip = new PosSkipTableSwitch(bill, commands);
    QObject::connect(skip, &PosSkipTableSwitch::menuScreenRequested, skip,
                     [] { Navigator::instance().to(PageRoutes::manualBillingMenu); });
    return skip;
}

// The commands are captured by value, so the returned callback does not lean on the caller's
// reference.
std::function<void(const TableModel &)> tableOpener(const CounterBillCommands &commands)
{
    return [commands](const TableModel &table) { CounterTablePicker::openTable(commands, table); };
}

} // namespace

ManualBillingTableDesktop::ManualBillingTableDesktop(CounterBill &bill, const CounterBillCommands &commands,
                                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("manualBillingTableDesktop"));
    whitePage(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget({.showBackButton = false}));
    auto *legend = legendRow();
    legend->setContentsMargins(Spacing::s5, Spacing::s3, Spacing::s5, Spacing::s1);
    legend->addWidget(skipTableSwitch(bill, commands));
    column->addLayout(legend);
    // The header and the legend keep their natural height; the stretch of 1 gives the remaining
    // height to the tables.
    column->addWidget(new CounterTableArea(bill, tableOpener(commands), false), 1);
}

ManualBillingTableMobile::ManualBillingTableMobile(CounterBill &bill, const CounterBillCommands &commands,
                                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("manualBillingTableMobile"));
    whitePage(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *legend = legendRow();
    legend->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s1);
    column->addLayout(legend);
    // The stretch before the switch holds it at the right edge of its own line.
    auto *switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    switchRow->addStretch(1);
    switchRow->addWidget(skipTableSwitch(bill, commands));
    column->addLayout(switchRow);
    column->addWidget(new CounterTableArea(bill, tableOpener(commands), true), 1);
}
