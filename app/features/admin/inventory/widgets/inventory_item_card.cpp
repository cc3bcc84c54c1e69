/*
 * Builds the desktop and mobile cards of a stock item, and the row of quick-amount buttons they
 * share. A card is a snapshot: its constructor reads the item once and copies it into the click
 * handlers, so a changed item needs a new card. The list mode selects the steps in the row, and
 * the menu, links and tappable name exist in items mode alone. Step clicks go through
 * onInventoryStep to the controller, which the handlers hold by reference, so it must outlive the
 * cards.
 */
#include "features/admin/inventory/widgets/inventory_item_card.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "features/admin/inventory/widgets/inventory_status_widgets.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InventoryColours;

namespace
{

// The mode is part of the name so that cards of one item in two lists stay distinguishable: id
// "a1" gives "items_a1" and "stockIn_a1".
QString cardName(const InventoryItem &item, InventoryListMode mode)
{
    return inventoryListModeName(mode) + u'_' + item.id;
}

void styleCard(QFrame *card, const QColor &border)
{
    // A card outlined in the item's status colour, or a plain card.
    const Style::Tone tone = StyleRole::toneOf(border);
    // A colour for which toneOf finds no tone falls back to the plain card role.
    StyleRole::set(card, tone == Style::Tone::none ? Style::Role::card : Style::Role::outline);
    StyleRole::setTone(card, tone);
}

// The label doubles as the object name, so a step labelled "+5" can be found as "step_+5". The
// click is left to the caller.
QPushButton *stepButton(const InventoryStepAction &action, bool enabled, int height)
{
    auto *button = new QPushButton(action.label);
    button->setObjectName(QStringLiteral("step_") + action.label);
    button->setAccessibleName(action.label);
    button->setFixedHeight(height);
    button->setEnabled(enabled);
    // inventoryStepsFor sets danger for negative amounts, so removing steps are red and the others
    // green.
    const QColor colour = action.danger ? AppTheme::alertRed : AppTheme::successGreen;
    StyleRole::set(button, Style::Role::outline);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    return button;
}

// Without a minimum the label holds a single space instead of nothing, so it still takes up a line
// and desktop cards with and without a minimum keep the same rows. The mobile card checks the
// minimum itself and leaves the label out.
QLabel *lowStockAt(const InventoryItem &item)
{
    const QString text = item.minimumQuantity > 0 ? trKey(QStringLiteral("invLowStockAt")) + u' ' +
                                                        item.unitInfo().format(item.minimumQuantity)
                                                  : QStringLiteral(" ");
    QLabel *label = inventoryLabel(text, AppTheme::textSmall, QFont::DemiBold, AppTheme::greyText);
    label->setObjectName(QStringLiteral("lowStockAt"));
    return label;
}

// The block is returned without a parent; the layout it is added to gives it one.
QWidget *nameBlock(const InventoryItem &item)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    QLabel *name = inventoryLabel(item.name, AppTheme::textTitle, QFont::Bold, AppTheme::nearBlack);
    name->setObjectName(QStringLiteral("itemName"));
    column->addWidget(name);
    column->addWidget(inventoryLabel(item.category, AppTheme::textSmall, QFont::Normal, AppTheme::greyText));
    return block;
}

// The badge and marker builders return null when there is nothing to show, and a Qt layout refuses
// a null widget. An empty widget keeps the slot in the desktop card's status column.
QWidget *orSpace(QWidget *widget)
{
    return widget ? widget : new QWidget;
}

} // namespace

QWidget *inventoryStepRow(InventoryController &controller, const InventoryItem &item, InventoryListMode mode,
                          int height, int spacing)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const InventoryStepAction &action : inventoryStepsFor(item, mode)) {
        // The enabled state is fixed when the row is built, so stock that reaches or leaves zero
        // needs a new row to change it.
        const bool enabled = inventoryStepEnabled(item, action);
        QPushButton *button = stepButton(action, enabled, height);
        // Item and action are captured by value because the handler runs long after the loop and
        // the caller's item may be gone. The row is the connection's context, so the handler goes
        // away with it.
        if (enabled)
            QObject::connect(button, &QPushButton::clicked, row, [&controller, item, mode, action] {
                onInventoryStep(controller, item, mode, action);
            });
        // Equal stretch factors share the row's width among the buttons, however many steps the
        // unit has.
        layout->addWidget(button, 1);
    }
    return row;
}

// The resting border already carries the status colour at half strength for low or empty stock,
// while the hover border uses that colour whatever the stock.
InventoryItemCardDesktop::InventoryItemCardDesktop(InventoryController &controller, const InventoryItem &item,
                                                   InventoryListMode mode, QWidget *parent)
    : HoverCard(inventoryHoverLook(item.isLowStock() || item.isOutOfStock()
                                       ? AppTheme::withOpacity(statusOf(item), 0.5)
                                       : AppTheme::lightGrey,
                                   statusOf(item)),
                {}, parent)
{
    setObjectName(cardName(item, mode));
    setAccessibleName(item.name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);

    auto *top = new QHBoxLayout;
    top->addWidget(nameBlock(item), 1);
    if (mode == InventoryListMode::items) {
        auto *more = new GlyphButton(AppIcon::moreVertical, 20);
        more->setObjectName(QStringLiteral("itemMenu"));
        more->setAccessibleName(QStringLiteral("More"));
        // The button has no action of its own, so a press opens the menu at once.
        more->setPopupMode(QToolButton::InstantPopup);
        more->setAutoRaise(true);
        // QToolButton::setMenu does not take ownership, so the button is made the menu's parent to
        // have them deleted together.
        auto *menu = new QMenu(more);
        auto entry = [&](const char *name, const char *key, std::function<void()> open) {
            QAction *action = menu->addAction(trKey(QString::fromLatin1(key)));
            action->setObjectName(QString::fromLatin1(name));
            QObject::connect(action, &QAction::triggered, more, std::move(open));
        };
        // Adjusting needs an active item, and wastage also needs stock to write off. Edit has no
        // condition, so an inactive item gets a menu with that entry alone.
        if (item.isActive)
            entry("adjust", "invAdjust", [item] { openInventoryAdjust(item); });
        if (item.isActive && !item.isOutOfStock())
            entry("wastage", "invWastage", [item] { openInventoryWastage(item); });
        entry("edit", "invEditItem", [item] { openInventoryItemForm(item); });
        more->setMenu(menu);
        top->addWidget(more, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    auto *quantity = new QHBoxLayout;
    // The controller is passed as the keeper of the last shown quantities. They survive the cards,
    // which lets a newly built card animate a number that differs from the one shown before.
    quantity->addWidget(inventoryQuantityText(item, AppTheme::textLarge, controller), 1);
    auto *status = new QVBoxLayout;
    status->setSpacing(Spacing::s1);
    status->addWidget(orSpace(inventoryStockBadge(item)), 0, Qt::AlignRight);
    status->addWidget(orSpace(inventorySyncMarker(item.syncStatus)), 0, Qt::AlignRight);
    quantity->addLayout(status);
    column->addLayout(quantity);
    column->addWidget(inventoryStepRow(controller, item, mode, 40, 6));
    column->addWidget(lowStockAt(item));
}

InventoryItemCardMobile::InventoryItemCardMobile(InventoryController &controller, const InventoryItem &item,
                                                 InventoryListMode mode, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(cardName(item, mode));
    setAccessibleName(item.name);
    // Out of stock is tested first, so an item that counts as both out and low gets the red
    // border, not the amber one.
    if (item.isOutOfStock())
        styleCard(this, AppTheme::alertRed);
    else if (item.isLowStock())
        styleCard(this, AppTheme::amber);
    else
        styleCard(this, AppTheme::lightGrey);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);

    auto *top = new QHBoxLayout;
    QWidget *names = nameBlock(item);
    if (mode == InventoryListMode::items) {
        // The names sit inside a flat button so that the name area itself opens the edit form. In
        // the other modes the same block is added bare.
        auto *open = new QPushButton;
        open->setObjectName(QStringLiteral("openEdit"));
        open->setAccessibleName(item.name);
        open->setFlat(true);
        open->setCursor(Qt::PointingHandCursor);
        StyleRole::set(open, Style::Role::bare);
        auto *inner = new QVBoxLayout(open);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(names);
        // QPushButton takes its size hint from its own text and icon, not from a layout inside it.
        // Without this minimum height the two lines of names could be squeezed.
        open->setMinimumHeight(names->sizeHint().height());
        QObject::connect(open, &QPushButton::clicked, this, [item] { openInventoryItemForm(item); });
        top->addWidget(open, 1);
    } else {
        top->addWidget(names, 1);
    }
    top->addWidget(inventoryQuantityText(item, AppTheme::textLarge, controller));
    column->addLayout(top);

    auto *status = new QHBoxLayout;
    status->setSpacing(Spacing::s1);
    // Unlike the desktop card, a missing badge or marker leaves no gap here. The stretch after
    // them pushes the low-stock text to the right edge.
    if (QWidget *badge = inventoryStockBadge(item))
        status->addWidget(badge);
    if (QWidget *marker = inventorySyncMarker(item.syncStatus))
        status->addWidget(marker);
    status->addStretch();
    if (item.minimumQuantity > 0)
        status->addWidget(lowStockAt(item));
    column->addLayout(status);
    column->addWidget(inventoryStepRow(controller, item, mode, 46, 8));

    // An inactive item has no links at all; its name button above remains the way to the edit
    // form.
    if (mode == InventoryListMode::items && item.isActive) {
        auto *links = new QHBoxLayout;
        // Returns the button so that the caller can still change it, as the wastage link does.
        auto link = [&](const char *name, const char *key, const QColor &colour, std::function<void()> open) {
            auto *button = new QPushButton(trKey(QString::fromLatin1(key)));
            button->setObjectName(QString::fromLatin1(name));
            button->setFlat(true);
            StyleRole::set(button, Style::Role::link);
            StyleRole::setTone(button, StyleRole::toneOf(colour));
            QObject::connect(button, &QPushButton::clicked, this, std::move(open));
            links->addWidget(button);
            return button;
        };
        link("linkAdjust", "invAdjust", AppTheme::primary, [item] { openInventoryAdjust(item); });
        // With no stock the wastage link stays visible but disabled, whereas the desktop menu
        // leaves the entry out.
        link("linkWastage", "invWastage", AppTheme::alertRed, [item] {
            openInventoryWastage(item);
        })->setEnabled(!item.isOutOfStock());
        links->addStretch();
        auto *edit = new GlyphButton(AppIcon::edit, 18);
        edit->setObjectName(QStringLiteral("linkEdit"));
        edit->setToolTip(trKey(QStringLiteral("invEditItem")));
        edit->setAccessibleName(trKey(QStringLiteral("invEditItem")));
        edit->setAutoRaise(true);
        QObject::connect(edit, &QToolButton::clicked, this, [item] { openInventoryItemForm(item); });
        links->addWidget(edit);
        column->addLayout(links);
    }
}
