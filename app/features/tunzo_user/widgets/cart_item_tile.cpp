#include "features/tunzo_user/widgets/cart_item_tile.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "gui/kit/elided_label.h"
#include "gui/kit/item_counter_button.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr int cartPictureSize = 55;
constexpr int cartCounterWidth = 96;
constexpr int cartCounterHeight = 32;
constexpr int cartCounterIcon = 16;

} // namespace

CartItemTile::CartItemTile(GuestCart *cart, const GuestMenu *menu, CartMenuItem line, int lineIndex,
                           QWidget *parent)
    : QWidget(parent), _cart(cart), _menu(menu), _line(std::move(line))
{
    const QString id = _line.id.value_or(QString());
    setObjectName(QStringLiteral("cartItem_") + id);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s2);

    auto *picture = MenuItemPicture::forGuest(_line.imageUrls.value(0), cartPictureSize, this);
    picture->setFixedSize(cartPictureSize, cartPictureSize);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto *details = new QVBoxLayout;
    details->setSpacing(Spacing::hair);
    auto *name = new ElidedLabel(GuestMenuTexts::capitalised(_line.name.value_or(QString())), this);
    name->setObjectName(QStringLiteral("cartItemName"));
    name->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    details->addWidget(name);
    details->addWidget(guestLabel(rupeeText(_line.price), AppTheme::green,
                                  AppTheme::font(AppTheme::textSmall, QFont::DemiBold), this,
                                  QStringLiteral("cartItemPrice")));
    if (_line.variant)
        details->addWidget(variantChip(*_line.variant), 0, Qt::AlignLeft);
    row->addLayout(details, 1);

    auto *counterColumn = new QVBoxLayout;
    counterColumn->setSpacing(Spacing::s1);
    QPointer<GuestCart> held = _cart;
    const auto setQuantity = [held, id, lineIndex](int quantity) {
        if (held)
            held->onLineQuantityChanged(lineIndex, id, quantity);
    };
    auto *counter = new ItemCounterButton({.quantity = _line.quantity,
                                           .onIncrement = setQuantity,
                                           .onDecrement = setQuantity,
                                           .width = cartCounterWidth,
                                           .height = cartCounterHeight,
                                           .iconSize = cartCounterIcon,
                                           .itemName = _line.name.value_or(QString())},
                                          this);
    counter->setAccessibleName(
        trParams(QStringLiteral("quantityOf"), {{QStringLiteral("item"), _line.name.value_or(QString())}}));
    counterColumn->addWidget(counter, 0, Qt::AlignRight);
    counterColumn->addWidget(guestLabel(QStringLiteral("Total: ") + rupeeText(_line.price * _line.quantity),
                                        AppTheme::greyText, AppTheme::font(AppTheme::textSmall), this,
                                        QStringLiteral("cartItemTotal")),
                             0, Qt::AlignRight);
    row->addLayout(counterColumn);
}

bool CartItemTile::dishHasSeveralVariants() const
{
    if (!_menu)
        return false;
    const QList<MenuItem> &menu = _menu->menuList.value();
    const auto dish =
        std::find_if(menu.begin(), menu.end(), [&](const MenuItem &item) { return item.id == _line.id; });
    return dish != menu.end() && dish->variants.size() > 1;
}

QWidget *CartItemTile::variantChip(const MenuVariants &variant)
{
    const QString text = GuestMenuTexts::variantCaption(variant);
    if (!dishHasSeveralVariants())
        return guestLabel(text, AppTheme::greyText, AppTheme::font(AppTheme::textSmall), this,
                          QStringLiteral("cartItemVariant"));
    auto *chip = new QToolButton(this);
    chip->setObjectName(QStringLiteral("cartItemVariantChip"));
    chip->setAccessibleName(trParams(QStringLiteral("changeVariantOf"),
                                     {{QStringLiteral("item"), _line.name.value_or(QString())}}));
    chip->setText(text);
    chip->setIcon(AppIcons::icon(AppIcon::edit, AppTheme::primary));
    chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    chip->setCursor(Qt::PointingHandCursor);
    StyleRole::set(chip, Style::Role::chip);
    QPointer<GuestCart> held = _cart;
    const CartMenuItem line = _line;
    connect(chip, &QToolButton::clicked, this, [held, line] {
        if (held)
            held->openVariantSheetForCartItem(line);
    });
    return chip;
}
