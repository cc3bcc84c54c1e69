/*
 * Builds one cart line from a copy of its data and sends clicks on to the bill. The row does not
 * update its own labels: quantity and price are written once, in the constructor. The stepper
 * passes the line back to the bill, while the variant chip passes the dish, found by id in the
 * filtered menu, to a pop-up or a sheet. The bill is held through QPointers throughout, so a click
 * after its deletion does nothing.
 */
#include "features/admin/manual_bill/view/cart_line_row.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "features/admin/manual_bill/view/variant_choice_list.h"
#include "features/admin/manual_bill/view/variant_selection_sheet.h"
#include "gui/kit/item_counter_button.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CounterBillTexts;

namespace
{

// The variant chip: tinted with the brand colour.
void tintChip(QWidget *chip)
{
    StyleRole::set(chip, Style::Role::tint);
    StyleRole::setTone(chip, Style::Tone::primary);
}

} // namespace

CartLineRow::CartLineRow(CartMenuItem line, CounterBill &bill, bool mobile, QWidget *parent)
    : QWidget(parent), _line(std::move(line)), _bill(&bill), _mobile(mobile)
{
    setObjectName(QStringLiteral("cartLineRow"));
    // Read from _line from here on, because the parameter was moved from in the initialiser list.
    setAccessibleName(_line.name.value_or(QString()));
    auto *row = new QHBoxLayout(this);
    // Desktop lines sit closer: they share the cart column with the bill's summary and footer.
    const int gap = mobile ? Spacing::s2 : Spacing::s1;
    row->setContentsMargins(0, gap, 0, gap);
    row->setSpacing(Spacing::s2);

    const int side = mobile ? 60 : 50;
    auto *picture =
        new MenuItemPicture(_line.imageUrls.isEmpty() ? QString() : _line.imageUrls.first(), side);
    picture->setFixedSize(side, side);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(mobile ? Spacing::s1 : Spacing::hair);
    auto *name = new QLabel(_line.name.value_or(QString()));
    // Plain text, so a name that contains markup characters is shown as typed.
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("cartLineName"));
    name->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    name->setWordWrap(true);
    // Room for two wrapped lines plus two pixels; a longer name is cut off instead of making the
    // row taller.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    texts->addWidget(name);
    auto *figures = new QHBoxLayout;
    figures->setSpacing(Spacing::s2);
    auto *quantity = new QLabel(quantityText(_line.quantity));
    quantity->setObjectName(QStringLiteral("cartLineQuantity"));
    StyleRole::set(quantity, Style::Role::caption);
    auto *price = new QLabel(wholeRupees(_line.price));
    price->setObjectName(QStringLiteral("cartLinePrice"));
    price->setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    StyleRole::set(price, Style::Role::accent);
    figures->addWidget(quantity);
    figures->addWidget(price);
    // Either the chip or an empty stretch takes the spare width, so the quantity and price stay at
    // the left.
    if (_line.variant)
        figures->addWidget(variantChip(), 1, Qt::AlignLeft);
    else
        figures->addStretch(1);
    texts->addLayout(figures);
    row->addLayout(texts, 1);

    // The stepper's callbacks hold their own bill pointer and copy of the line instead of the row,
    // so they stay valid if a click leads to the row being removed.
    QPointer<CounterBill> owner = &bill;
    const CartMenuItem shown = _line;
    auto *stepper = new ItemCounterButton({.quantity = _line.quantity,
                                           .onIncrement =
                                               [owner, shown](int) {
                                                   if (owner)
                                                       owner->incrementCartItem(shown);
                                               },
                                           .onDecrement =
                                               [owner, shown](int) {
                                                   if (owner)
                                                       owner->decrementCartItem(shown);
                                               },
                                           .width = 85,
                                           .height = 32,
                                           .iconSize = 16,
                                           .itemName = _line.name.value_or(QString())});
    row->addWidget(stepper, 0, Qt::AlignTop);
}

QWidget *CartLineRow::variantChip()
{
    const QString label = variantLabel(_line.variant);
    std::optional<MenuItem> dish;
    // The search covers the filtered list only, so a dish the current filter leaves out gives the
    // plain label, as does a bill that is gone.
    if (_bill)
        for (const MenuItem &item : _bill->filteredMenuList())
            if (item.id == _line.id) {
                dish = item;
                break;
            }
    // With fewer than two variants there is nothing to change to, so the chip is a label and not a
    // button.
    if (!dish || dish->variants.size() < 2) {
        auto *chip = new QLabel(label);
        chip->setTextFormat(Qt::PlainText);
        chip->setObjectName(QStringLiteral("cartLineVariantLabel"));
        tintChip(chip);
        return chip;
    }
    auto *chip = new QPushButton(label);
    chip->setObjectName(QStringLiteral("cartLineVariantChip"));
    chip->setAccessibleName(label);
    chip->setToolTip(trKey(QStringLiteral("changeVariant")));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    tintChip(chip);
    TrailingDropDownArrow::trail(chip);
    // The dish is copied into the handler, since the local one ends with this method, long before
    // a click. It is therefore the dish as it was when the row was built.
    connect(chip, &QPushButton::clicked, this, [this, chip, found = *dish] { chooseVariant(chip, found); });
    return chip;
}

void CartLineRow::chooseVariant(QWidget *anchor, const MenuItem &dish)
{
    if (!_bill)
        return;
    // The sheet gets the bill itself and handles the choice; the desktop path below handles it in
    // its own callback.
    if (_mobile) {
        showVariantSelection(*_bill, dish, _line.variant);
        return;
    }
    // The pop-up's callback captures the bill pointer and the dish by value, so it needs neither
    // this row nor the handler's copy when a variant is picked.
    QPointer<CounterBill> owner = _bill;
    openVariantPopup(anchor, dish, _line.variant, VariantChoiceList::Look::cartMenu,
                     [owner, dish](const MenuVariants &variant) {
                         if (owner)
                             owner->addOrIncrementVariant(dish, variant);
                     });
}
