/*
 * Builds the controls around the stock lists from the controller's state at the moment of the
 * call. Each public function returns a new widget without a parent, so the caller has to place it.
 * Taps and choices go back through the controller's setters or start a sync; labels, counts and
 * selected marks therefore show a change once the control has been built again. The handlers hold
 * the controller by reference, so it must outlive the widgets. The chip rows share chip() and
 * inventoryChipRow(), and differ in the state they compare and the setter they call.
 */
#include "features/admin/inventory/widgets/inventory_bars.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

using namespace InventoryColours;

namespace
{

// The name becomes the object name. Its prefix keeps rows apart that share a translation key: the
// wastage tab is "tab_invWastage" and the wastage entry of the history filter is
// "history_invWastage".
QWidget *chip(const QString &label, bool selected, std::optional<int> count, std::function<void()> onTap,
              const QColor &colour, const QString &name)
{
    // The chip's own accessible name reads its count too ("Low Stock 2"): a changed count is a changed chip.
    auto *c = new CategoryFilterChip(label, selected, count, std::move(onTap), colour);
    c->setObjectName(name);
    return c;
}

// The key serves both as the translation key of the chip's label and as part of its object name,
// so the name stays the same in every language. A tab without a case here gets an empty key.
QString tabKey(InventoryTab tab)
{
    switch (tab) {
    case InventoryTab::overview:
        return QStringLiteral("invOverview");
    case InventoryTab::items:
        return QStringLiteral("invItems");
    case InventoryTab::stockIn:
        return QStringLiteral("invStockIn");
    case InventoryTab::stockOut:
        return QStringLiteral("invStockOut");
    case InventoryTab::wastage:
        return QStringLiteral("invWastage");
    case InventoryTab::history:
        return QStringLiteral("invHistory");
    }
    return {};
}

// A click handler is a plain function and cannot await the sync, so the task is handed to
// GuardedZone to run on its own.
void runSyncNow(InventoryController &controller)
{
    GuardedZone::spawn(controller.syncNow());
}

} // namespace

QWidget *inventoryChipRow(const QList<QWidget *> &chips, bool wrap)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    layout->setSpacing(Spacing::s2);
    for (QWidget *c : chips)
        layout->addWidget(c);
    layout->addStretch();
    // With wrap set the bare row is returned: still a single line, but without the scroll area
    // around it.
    if (wrap)
        return row;
    auto *scroll = new QScrollArea;
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical scroll bar is off, so the height is taken from the row's own size hint, with 6
    // pixels added, rather than left to the scroll area's default.
    scroll->setFixedHeight(row->sizeHint().height() + 6);
    StyleRole::set(scroll, Style::Role::bare);
    return scroll;
}

QWidget *inventoryTabChips(InventoryController &controller)
{
    QList<QWidget *> chips;
    // This list sets the order of the chips on the page.
    for (InventoryTab tab : {InventoryTab::overview, InventoryTab::items, InventoryTab::stockIn,
                             InventoryTab::stockOut, InventoryTab::wastage, InventoryTab::history}) {
        chips << chip(
            trKey(tabKey(tab)), controller.tab() == tab, std::nullopt,
            [&controller, tab] { controller.setTab(tab); }, AppTheme::primary,
            QStringLiteral("tab_") + tabKey(tab));
    }
    return inventoryChipRow(chips);
}

QWidget *inventoryFilterChips(InventoryController &controller)
{
    const InventoryFilter filter = controller.filter();
    const std::optional<QString> category = controller.category();
    // Choosing a category also sets the filter to "all", so the first chip tests that no category
    // is set as well; otherwise it and the category's chip would both be marked.
    QList<QWidget *> chips{
        chip(
            trKey(QStringLiteral("invAll")), filter == InventoryFilter::all && !category,
            controller.totalItems(), [&controller] { controller.setFilter(InventoryFilter::all); },
            AppTheme::primary, QStringLiteral("filter_all")),
        chip(
            trKey(QStringLiteral("invLowStock")), filter == InventoryFilter::low, controller.lowStockCount(),
            [&controller] { controller.setFilter(InventoryFilter::low); }, AppTheme::amber,
            QStringLiteral("filter_low")),
        chip(
            trKey(QStringLiteral("invOutOfStock")), filter == InventoryFilter::out,
            controller.outOfStockCount(), [&controller] { controller.setFilter(InventoryFilter::out); },
            AppTheme::alertRed, QStringLiteral("filter_out")),
    };
    // Without a service there are no category chips, and the three fixed ones remain.
    const QStringList categories = controller.service() ? controller.service()->categories() : QStringList();
    for (const QString &name : categories) {
        // The comparison is with an optional: when no category is set it is false for every name,
        // an empty one included.
        const bool selected = category == name;
        chips << chip(
            name, selected, std::nullopt,
            [&controller, name, selected] {
                // A second tap on the selected category clears it. The lambda acts on the value of
                // selected from when the chip was built, so the row has to be built again after a
                // change for the next tap to do the opposite.
                controller.setFilter(InventoryFilter::all, selected ? std::nullopt : std::optional(name));
            },
            AppTheme::primary, QStringLiteral("category_") + name);
    }
    return inventoryChipRow(chips);
}

QWidget *inventoryWastageReasonBar(InventoryController &controller)
{
    QList<QWidget *> chips{inventoryLabel(trKey(QStringLiteral("invWastageReason")) + u':',
                                          AppTheme::textSmall, QFont::DemiBold, AppTheme::greyText)};
    // The controller is given the translation key and not the translated text, so the comparison
    // that marks the chip does not depend on the language. Tapping the marked chip sets the same
    // reason again; it does not clear it.
    for (const char *key : {"invSpoiled", "invDamaged", "invExpired", "invOther"}) {
        const QString reason = QString::fromLatin1(key);
        chips << chip(
            trKey(reason), controller.wastageReason() == reason, std::nullopt,
            [&controller, reason] { controller.setWastageReason(reason); }, AppTheme::alertRed,
            QStringLiteral("reason_") + reason);
    }
    return inventoryChipRow(chips, true);
}

QWidget *inventoryHistoryFilter(InventoryController &controller)
{
    // The empty optional stands for no restriction by type. It equals an unset history type, which
    // is what marks the first chip.
    const std::pair<const char *, std::optional<InventoryTxnType>> types[] = {
        {"invAll", std::nullopt},
        {"invStockIn", InventoryTxnType::stockIn},
        {"invStockOut", InventoryTxnType::stockOut},
        {"invWastage", InventoryTxnType::wastage},
        {"invAdjust", InventoryTxnType::adjustment}};
    QList<QWidget *> chips;
    for (const auto &[key, type] : types) {
        // The handler copies type, because the array it comes from is local and gone by the time
        // the chip is tapped.
        chips << chip(
            trKey(QString::fromLatin1(key)), controller.historyType() == type, std::nullopt,
            [&controller, type] { controller.setHistoryType(type); }, AppTheme::primary,
            QStringLiteral("history_") + QString::fromLatin1(key));
    }
    return inventoryChipRow(chips);
}

QWidget *inventorySearchField(InventoryController &controller)
{
    AppTextField::Options options;
    options.hint = trKey(QStringLiteral("invSearch"));
    options.prefixIcon = AppIcon::search;
    // Starting from the controller's text lets a newly built field show the search that is still
    // in force.
    options.initialText = controller.searchText();
    options.onChanged = [&controller](const QString &text) { controller.onSearchChanged(text); };
    auto *field = new AppTextField(options);
    field->setObjectName(QStringLiteral("inventorySearch"));
    field->lineEdit()->setAccessibleName(trKey(QStringLiteral("invSearch")));
    return field;
}

namespace
{

// Moves the menu, as it shows, to end at its button's right edge when it would pass the window's right edge
// (a button at the right end of a row opens its menu leftwards).
class MenuInsideWindow : public QObject
{
public:
    // The menu is a child of the button and the filter a child of the menu, so deleting the button
    // also deletes the filter that points to it.
    MenuInsideWindow(QMenu *menu, QWidget *button) : QObject(menu), _button(button)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The popup has its position and size by the time it is shown, so its geometry can be
        // tested here and corrected.
        if (event->type() == QEvent::Show) {
            auto *menu = static_cast<QMenu *>(watched);
            const QWidget *window = _button->window();
            const int windowRight = window->mapToGlobal(QPoint(window->width(), 0)).x();
            // right() is the last column inside the menu, while windowRight is the first one
            // outside the window, so equality already means one pixel too far.
            if (menu->geometry().right() >= windowRight) {
                const int buttonRight = _button->mapToGlobal(QPoint(_button->width(), 0)).x();
                // For a window from x = 100 to 500 and a button from 380 to 480, a menu 160 wide
                // opened at 380 would reach 540. It moves to 480 - 160 = 320. The maximum keeps a
                // menu wider than the space to its left from starting before the window's left
                // edge, here 100.
                menu->move(std::max(window->mapToGlobal(QPoint()).x(), buttonRight - menu->width()),
                           menu->y());
            }
        }
        // False lets the menu handle the event as usual; the filter only adds the move.
        return false;
    }

private:
    QWidget *_button;
};

} // namespace

QWidget *inventorySortButton(InventoryController &controller)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("inventorySort"));
    button->setToolTip(trKey(QStringLiteral("sortBy")));
    button->setAccessibleName(trKey(QStringLiteral("sortBy")));
    button->setText(trKey(QStringLiteral("sortBy")));
    TrailingDropDownArrow::trail(button, {.colour = AppTheme::greyText});
    button->setPopupMode(QToolButton::InstantPopup);
    StyleRole::set(button, Style::Role::outline);
    auto *menu = new QMenu(button);
    const std::pair<const char *, InventorySort> sorts[] = {{"invSortName", InventorySort::name},
                                                            {"invSortQuantity", InventorySort::quantity},
                                                            {"invSortRecent", InventorySort::recent}};
    // An action group is exclusive by default, so picking one order unchecks the others. The
    // switch for inactive items is left out of the group because it is independent of the order.
    auto *group = new QActionGroup(menu);
    for (const auto &[key, sort] : sorts) {
        QAction *action = menu->addAction(trKey(QString::fromLatin1(key)));
        action->setCheckable(true);
        action->setChecked(controller.sort() == sort);
        action->setObjectName(QString::fromLatin1(key));
        group->addAction(action);
        // triggered comes from the user's choice and not from setChecked(), so marking the current
        // order above does not call the controller. With the button as context, the connection
        // ends when the button is deleted.
        QObject::connect(action, &QAction::triggered, button,
                         [&controller, sort] { controller.setSort(sort); });
    }
    menu->addSeparator();
    QAction *inactive = menu->addAction(trKey(QStringLiteral("invShowInactive")));
    inactive->setObjectName(QStringLiteral("inactive"));
    inactive->setCheckable(true);
    inactive->setChecked(controller.showInactive());
    // The new value is the opposite of the controller's own state at the time of the click, not
    // the action's check mark.
    QObject::connect(inactive, &QAction::triggered, button,
                     [&controller] { controller.setShowInactive(!controller.showInactive()); });
    new MenuInsideWindow(menu, button);
    button->setMenu(menu);
    return button;
}

QWidget *inventorySyncChip(InventoryController &controller)
{
    // Both counts fall back to 0 when there is no service; the badge itself comes from the
    // controller.
    const InventoryService *service = controller.service();
    const int pending = service ? service->pendingCount() : 0;
    const int failed = service ? service->failedCount() : 0;
    const InventorySyncBadge badge = controller.syncBadge();
    // These are the icon and colour of the synced state, so that case sets only its text and the
    // others replace them.
    AppIcon icon = AppIcon::cloudDone;
    QColor colour = AppTheme::successGreen;
    QString text;
    switch (badge) {
    case InventorySyncBadge::synced:
        text = trKey(QStringLiteral("invSynced"));
        break;
    case InventorySyncBadge::syncing:
        icon = AppIcon::sync;
        colour = AppTheme::skyBlue;
        text = trKey(QStringLiteral("invSyncing"));
        break;
    case InventorySyncBadge::pending:
        icon = AppIcon::cloudOutline;
        colour = AppTheme::amber;
        // arg() applies to the short literal alone, before the two are joined, so a percent sign
        // in the translated text is left as it is. Three pending changes add " (3)".
        text = trKey(QStringLiteral("invPendingSync")) + QStringLiteral(" (%1)").arg(pending);
        break;
    case InventorySyncBadge::offline:
        icon = AppIcon::cloudOff;
        colour = AppTheme::alertRed;
        text = trKey(QStringLiteral("invOffline"));
        // Nothing waiting means no number: with 0 pending the chip shows the offline label alone,
        // with 2 it ends in "• 2".
        if (pending >= 1)
            text += QStringLiteral(" • %1").arg(pending);
        break;
    case InventorySyncBadge::failed:
        icon = AppIcon::errorCircle;
        colour = AppTheme::alertRed;
        text = QStringLiteral("%1 ").arg(failed) + trKey(QStringLiteral("invSyncFailedCount"));
        break;
    }
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    QWidget *pill = inventoryPill(text, colour, icon);
    pill->setObjectName(QStringLiteral("inventorySyncChip"));
    row->addWidget(pill);
    // The button is left out when everything is synced. While a sync runs it stays in the row but
    // is disabled, so it cannot start a second one.
    if (badge != InventorySyncBadge::synced) {
        auto *now = new QPushButton(trKey(QStringLiteral("invSyncNow")));
        now->setObjectName(QStringLiteral("inventorySyncNow"));
        now->setFlat(true);
        now->setEnabled(badge != InventorySyncBadge::syncing);
        StyleRole::set(now, Style::Role::link);
        QObject::connect(now, &QPushButton::clicked, box, [&controller] { runSyncNow(controller); });
        row->addWidget(now);
    }
    // The box does not grow past its size hint, so free width in a row goes to its neighbours.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QWidget *inventoryOfflineBanner(InventoryController &controller)
{
    auto *banner = new QWidget;
    // In any other state the caller still gets a widget to place, one that takes no height and
    // carries no object name.
    if (controller.syncBadge() != InventorySyncBadge::offline) {
        banner->setFixedHeight(0);
        return banner;
    }
    banner->setObjectName(QStringLiteral("inventoryOfflineBanner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(banner, Style::Role::tint);
    StyleRole::setTone(banner, Style::Tone::amber);
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s2);
    row->addWidget(new IconView(AppIcon::cloudOff, AppTheme::amber, 16));
    row->addWidget(inventoryLabel(trKey(QStringLiteral("invOfflineMsg")), AppTheme::textLabel,
                                  QFont::DemiBold, AppTheme::amberDark),
                   1);
    return banner;
}

QWidget *inventoryEmptyItems(InventoryController &controller)
{
    // The service's whole stock is tested, not the filtered list. That separates a search or
    // filter without a match from a stock book with no items, and only the latter gets the
    // subtitle. A missing service counts as no items.
    const bool anyItem = controller.service() && !controller.service()->items().isEmpty();
    EmptyStateWidget::Options options;
    options.title = trKey(anyItem ? QStringLiteral("invNoMatch") : QStringLiteral("invNoItems"));
    if (!anyItem)
        options.subtitle = trKey(QStringLiteral("invNoItemsSub"));
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 40, 0, 0);
    auto *empty = new EmptyStateWidget(options);
    empty->setObjectName(QStringLiteral("inventoryEmptyItems"));
    empty->setAccessibleName(options.title);
    column->addWidget(empty);
    column->addStretch();
    return box;
}
