/*
 * Makes the controls above the counter menu, each as a widget without a parent that the caller
 * places in a layout of its own. The bill's signals bring changes to the chip and the category
 * button, while taps and edits go back to the bill through its methods. The handlers hold the bill
 * by QPointer, because a widget may outlast it; once the bill is gone they leave it alone.
 */
#include "features/admin/manual_bill/view/counter_menu_toolbar.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace CounterMenuToolbar
{

QWidget *allChip(CounterBill &bill)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("counterAllChipHolder"));
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    QPointer<CounterBill> owner = &bill;
    // The chip takes its count and its selected state when it is constructed, so a change replaces
    // the chip. The holder around it stays, which gives the caller one lasting widget to place.
    auto rebuild = [row, owner] {
        // A tap on the chip can lead back here through selectedCategoryIdChanged while the chip is
        // still handling that tap, so the old chip must not be destroyed on the spot.
        clearLayoutLater(row);
        if (!owner)
            return;
        auto *chip = new CategoryFilterChip(
            trKey(QStringLiteral("all")), !owner->hasActiveFilters(), owner->totalMenuCount(),
            [owner] {
                if (owner)
                    owner->selectCategory(std::nullopt); // none always clears the choice
            },
            AppTheme::primary);
        chip->setObjectName(QStringLiteral("counterAllChip"));
        row->addWidget(chip);
    };
    // With the holder as context both connections end when it is destroyed, and `row`, which the
    // holder owns, is not used after that.
    QObject::connect(&bill, &CounterBill::selectedCategoryIdChanged, holder, rebuild);
    QObject::connect(&bill, &CounterBill::totalMenuCountChanged, holder, rebuild);
    rebuild();
    return holder;
}

QWidget *categoryButton(CounterBill &bill, bool mobile)
{
    const QString text = trKey(QStringLiteral("category"));
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("counterCategoryButton"));
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(36);
    button->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    if (mobile)
        button->setIcon(AppIcons::icon(AppIcon::restaurantMenu, AppTheme::greyText));
    TrailingDropDownArrow::pin(button);
    QPointer<CounterBill> owner = &bill;
    // Without a bill the button falls back to its unfilled look.
    auto restyle = [button, owner] {
        const bool filled = owner && owner->hasActiveFilters();
        button->setProperty("filled", filled);
        StyleRole::set(button, Style::Role::chip);
        StyleRole::setState(button, Style::State::selected, filled);
    };
    QObject::connect(&bill, &CounterBill::selectedCategoryIdChanged, button, restyle);
    QObject::connect(button, &QPushButton::clicked, button, [owner] {
        if (owner)
            owner->setFilterDrawerOpen(!owner->isFilterDrawerOpen());
    });
    // The signal reports later changes only, so the first look is set by hand.
    restyle();
    return button;
}

QLineEdit *searchField(CounterBill &bill, bool mobile)
{
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("counterMenuSearch"));
    const QString hint =
        mobile ? trKey(QStringLiteral("searchMenuItems")) : trKey(QStringLiteral("searchMenu"));
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    field->setClearButtonEnabled(true);
    field->addAction(AppIcons::icon(AppIcon::search, AppTheme::grey), QLineEdit::LeadingPosition);
    field->setMinimumHeight(36);
    StyleRole::set(field, Style::Role::field);
    // Bound before textChanged is connected, so any text the binding puts into the field does not
    // start a search.
    bill.searchController.bind(field);
    QPointer<CounterBill> owner = &bill;
    QObject::connect(field, &QLineEdit::textChanged, field, [owner](const QString &text) {
        // Text equal to the bill's query is dropped: a change that came from the bill itself must
        // not be sent back as a new search.
        if (owner && owner->searchQuery() != text)
            owner->onSearchChanged(text);
    });
    return field;
}

QWidget *customItemButton(CounterBill &bill, const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(AppIcons::icon(AppIcon::add, AppTheme::white), text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(34);
    button->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    StyleRole::set(button, Style::Role::primary);
    QPointer<CounterBill> owner = &bill;
    QObject::connect(button, &QPushButton::clicked, button, [owner] {
        if (owner)
            showCustomPOSItemDialog(*owner);
    });
    return button;
}

} // namespace CounterMenuToolbar
