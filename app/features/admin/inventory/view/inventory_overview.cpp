/*
 * Composes the overview tab for both layouts from the same pieces: countersOf() gathers the four
 * figures, stat() draws each, and section() makes a titled card with either the attention items or
 * the latest movements. Values are read from the controller once, while the widgets are built;
 * nothing here listens for changes, so fresh figures need a new build. Taps lead back into the
 * controller, which opens a filtered item list, switches tab or starts a sync, except on an
 * attention row, which opens the adjust form for its item.
 */
#include "features/admin/inventory/view/inventory_overview.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "features/admin/inventory/widgets/inventory_history_tile.h"
#include "features/admin/inventory/widgets/inventory_status_widgets.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/hover_card.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace InventoryColours;

namespace
{

constexpr int kDesktopAttention = 10;
constexpr int kMobileAttention = 6;
constexpr int kDesktopRecent = 10;

// One counter as plain data, so that the desktop row and the mobile grid can draw the same four.
// `name` becomes the card's object name, `key` is looked up by trKey() for the caption, and both
// are expected to be Latin-1 literals.
struct Counter {
    const char *name;
    const char *key;
    int value;
    QColor colour;
    AppIcon icon;
    std::function<void()> onTap;
};

// The order of the entries is the order on screen in both layouts. Three of the taps open the item
// list with the matching filter; the pending counter starts a sync instead, through
// GuardedZone::spawn() because nothing here waits for its result.
QList<Counter> countersOf(InventoryController &controller)
{
    // The controller may have no service; the counter then reads 0 rather than going through a
    // null pointer.
    const int pending = controller.service() ? controller.service()->pendingCount() : 0;
    return {
        {"statTotal", "invTotalItems", controller.totalItems(), AppTheme::primary, AppIcon::restaurantMenu,
         [&controller] { controller.openItemsWith(InventoryFilter::all); }},
        {"statLow", "invLowStock", controller.lowStockCount(), AppTheme::amber, AppIcon::arrowDropDown,
         [&controller] { controller.openItemsWith(InventoryFilter::low); }},
        {"statOut", "invOutOfStock", controller.outOfStockCount(), AppTheme::alertRed, AppIcon::cart,
         [&controller] { controller.openItemsWith(InventoryFilter::out); }},
        {"statPending", "invPendingSync", pending, AppTheme::skyBlue, AppIcon::cloudOutline,
         [&controller] { GuardedZone::spawn(controller.syncNow()); }},
    };
}

QWidget *iconSquare(AppIcon icon, const QColor &colour)
{
    auto *square = new QWidget;
    square->setObjectName(QStringLiteral("statIcon"));
    square->setAttribute(Qt::WA_StyledBackground);
    square->setFixedSize(40, 40);
    StyleRole::set(square, Style::Role::tint);
    // The tint behind the icon is derived from the icon's own colour, so a counter needs only one
    // colour for its square, its figure and its hover look.
    StyleRole::setTone(square, StyleRole::toneOf(colour));
    auto *layout = new QHBoxLayout(square);
    layout->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    layout->addWidget(new IconView(icon, colour, 20));
    return square;
}

// `valueFirst` puts the figure above the caption, as the mobile grid asks for; the desktop row has
// the caption on top. Only the order differs, so the object names are the same in both.
QWidget *stat(const Counter &counter, bool valueFirst)
{
    auto *card = new HoverCard(inventoryHoverLook(AppTheme::lightGrey, counter.colour), counter.onTap);
    card->setObjectName(QString::fromLatin1(counter.name));
    const QString label = trKey(QString::fromLatin1(counter.key));
    card->setAccessibleName(label);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    row->setSpacing(Spacing::s3);
    row->addWidget(iconSquare(counter.icon, counter.colour));
    auto *texts = new QVBoxLayout;
    QLabel *value =
        inventoryLabel(QString::number(counter.value), AppTheme::textLarge, QFont::Bold, counter.colour);
    value->setObjectName(QStringLiteral("statValue"));
    QLabel *caption = inventoryLabel(label, AppTheme::textLabel, QFont::Normal, AppTheme::greyText);
    if (valueFirst) {
        texts->addWidget(value);
        texts->addWidget(caption);
    } else {
        texts->addWidget(caption);
        texts->addWidget(value);
    }
    row->addLayout(texts, 1);
    return card;
}

QWidget *card(QWidget *content, const QString &name)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(box, Style::Role::card);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->addWidget(content);
    return box;
}

// `name` goes to the button, not to the row. Without `showViewAll` no button is made, and
// `viewAll` and `name` go unused.
QWidget *titleRow(const QString &title, bool showViewAll, std::function<void()> viewAll, const QString &name)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inventoryLabel(title, AppTheme::textTitle, QFont::Bold, AppTheme::nearBlack), 1);
    if (showViewAll) {
        auto *all = new QPushButton(trKey(QStringLiteral("invViewAll")));
        all->setObjectName(name);
        all->setFlat(true);
        StyleRole::set(all, Style::Role::link);
        // With `row` as the context object, the connection ends when the row is destroyed.
        QObject::connect(all, &QPushButton::clicked, row, std::move(viewAll));
        layout->addWidget(all);
    }
    return row;
}

QWidget *centred(const QString &text, const QString &name)
{
    QLabel *label = inventoryLabel(text, AppTheme::textBody, QFont::Normal, AppTheme::greyText);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(60);
    return label;
}

QWidget *attentionRow(InventoryController &controller, const InventoryItem &item)
{
    auto *row = new HoverWidget;
    row->setObjectName(QStringLiteral("attention_") + item.id);
    row->setAccessibleName(item.name);
    row->setAttribute(Qt::WA_StyledBackground);
    // The item is captured by copy: the list it comes from is local to attentionList() and gone by
    // the time of a tap. The form therefore opens with the item as it was when the row was built.
    row->setOnTap([item] { openInventoryAdjust(item); });
    // Hover changes only a style state on the row; its labels are laid out once below and are not
    // rebuilt.
    row->setBuilder([row](bool hovered) {
        StyleRole::set(row, Style::Role::row);
        StyleRole::setState(row, Style::State::hovered, hovered);
    });
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(inventoryLabel(item.name, AppTheme::textBody, QFont::Bold, AppTheme::nearBlack));
    texts->addWidget(inventoryLabel(trKey(QStringLiteral("invMinimum")) + QStringLiteral(": ") +
                                        item.unitInfo().format(item.minimumQuantity),
                                    AppTheme::textSmall, QFont::Normal, AppTheme::greyText));
    layout->addLayout(texts, 1);
    // An item can come without a badge; the quantity then simply follows the texts.
    if (QWidget *badge = inventoryStockBadge(item))
        layout->addWidget(badge);
    QWidget *quantity = inventoryQuantityText(item, AppTheme::textTitle, controller);
    // One fixed width for all rows keeps the badges ending at the same place, however long the
    // quantity is.
    quantity->setFixedWidth(90);
    layout->addWidget(quantity);
    return row;
}

QWidget *attentionList(InventoryController &controller, int limit)
{
    const QList<InventoryItem> attention = controller.attentionItems();
    if (attention.isEmpty()) {
        // An empty list has two meanings: with items in stock it says that all are stocked, with
        // no items at all it says that there are none.
        const bool any = controller.totalItems() > 0;
        return centred(trKey(any ? QStringLiteral("invAllStocked") : QStringLiteral("invNoItems")),
                       QStringLiteral("attentionEmpty"));
    }
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    // mid() copes with a list shorter than the limit: with a limit of 10, 25 items give the first
    // 10 and 3 items give all 3. The controller's order decides which ones are kept.
    for (const InventoryItem &item : attention.mid(0, limit))
        column->addWidget(attentionRow(controller, item));
    return list;
}

QWidget *recentList(InventoryController &controller, int count)
{
    // Unlike the attention list, which is cut here, this one is limited by the controller: every
    // movement it returns gets a tile. The `true` below picks the other form than the full-size
    // tile of the history panel.
    const QList<InventoryTxn> txns = controller.recentTxns(count);
    if (txns.isEmpty())
        return centred(trKey(QStringLiteral("invNoActivity")), QStringLiteral("recentEmpty"));
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const InventoryTxn &txn : txns)
        column->addWidget(inventoryHistoryTile(txn, true));
    return list;
}

// `attention` selects everything that differs between the two panels: entries, title, link target
// and the link's object name. `name` is given to the card inside, not to the box that is returned.
QWidget *section(InventoryController &controller, bool attention, int limit, const QString &name)
{
    // Decides only whether the title offers its link; the lists handle the empty case themselves.
    // Asking for a single movement is enough to know whether there is one.
    const bool hasEntries =
        attention ? !controller.attentionItems().isEmpty() : !controller.recentTxns(1).isEmpty();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The two lambdas have different types, so each is wrapped in std::function to give the
    // conditional operator a common type.
    column->addWidget(titleRow(
        trKey(attention ? QStringLiteral("invLowStock") : QStringLiteral("invRecentActivity")), hasEntries,
        attention ? std::function<void()>([&controller] { controller.openItemsWith(InventoryFilter::low); })
                  : std::function<void()>([&controller] { controller.setTab(InventoryTab::history); }),
        attention ? QStringLiteral("viewAllLow") : QStringLiteral("viewAllHistory")));
    column->addWidget(
        card(attention ? attentionList(controller, limit) : recentList(controller, limit), name));
    return box;
}

} // namespace

QWidget *inventoryOverviewDesktop(InventoryController &controller)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("inventoryOverviewDesktop"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s5);
    auto *counters = new QHBoxLayout;
    counters->setSpacing(Spacing::s3);
    // The equal stretch of 1 shares the row evenly between the counters, whatever the length of
    // their captions.
    for (const Counter &counter : countersOf(controller))
        counters->addWidget(stat(counter, false), 1);
    column->addLayout(counters);
    auto *panels = new QHBoxLayout;
    panels->setSpacing(Spacing::s4);
    // Top alignment lets each panel keep its own height; without it the shorter one would be
    // stretched to match its neighbour.
    panels->addWidget(section(controller, true, kDesktopAttention, QStringLiteral("attentionPanel")), 1,
                      Qt::AlignTop);
    panels->addWidget(section(controller, false, kDesktopRecent, QStringLiteral("recentPanel")), 1,
                      Qt::AlignTop);
    column->addLayout(panels);
    column->addStretch();
    return inventoryScroll(page);
}

QWidget *inventoryOverviewMobile(InventoryController &controller, int bottomRoom)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("inventoryOverviewMobile"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, bottomRoom);
    column->setSpacing(Spacing::s3);
    // On the desktop this chip sits in the strip above the tabs; here it is part of the page and
    // scrolls with it.
    column->addWidget(inventorySyncChip(controller), 0, Qt::AlignLeft);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const QList<Counter> counters = countersOf(controller);
    // Fills two columns row by row: counters 0 and 1 go to the first row, 2 and 3 to the second,
    // so total stands beside low and out of stock beside pending.
    for (int i = 0; i < counters.size(); ++i)
        grid->addWidget(stat(counters[i], true), i / 2, i % 2);
    column->addLayout(grid);
    column->addWidget(section(controller, true, kMobileAttention, QStringLiteral("attentionPanel")));
    column->addWidget(section(controller, false, 8, QStringLiteral("recentPanel")));
    column->addStretch();
    return inventoryScroll(page);
}
