#include "features/admin/menu/widgets/menu_item_card.h"

#include "core/utils/number_text.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/widgets/expandable_name_text.h"
#include "features/admin/menu/widgets/menu_card_texts.h"
#include "features/admin/menu/widgets/menu_variants_dialog.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const MenuItemCard::Style MenuItemCard::desktop{
    225, 10, 100, 13, 18, AvailabilitySwitch::desktop, &desktopVariantTag};
const MenuItemCard::Style MenuItemCard::mobile{
    200, 14, 80, 12, 22, AvailabilitySwitch::mobile, &mobileVariantTag};

namespace
{

constexpr int kVariantArrowSize = 16;

// Draws a glyph button's icon two pixels larger while the pointer is over it.
class MenuCardGlyphGrowth : public QObject
{
public:
    MenuCardGlyphGrowth(QToolButton *button, int pixels) : QObject(button), _button(button), _pixels(pixels)
    {
        grow(false);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            grow(event->type() == QEvent::Enter);
        return QObject::eventFilter(watched, event);
    }

private:
    void grow(bool grown)
    {
        const int side = grown ? _pixels + 2 : _pixels;
        _button->setIconSize(QSize(side, side));
    }

    QToolButton *_button;
    int _pixels;
};

QToolButton *iconButton(const QString &name, AppIcon glyph, const QString &accessible, const QColor &colour,
                        int pixels)
{
    auto *button = new GlyphButton(glyph, pixels);
    button->setObjectName(name);
    button->setHoverColour(AppTheme::withOpacity(colour, 0.7));
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Under the pointer the icon grows by two pixels and fades.
    StyleRole::set(button, ::Style::Role::glyph);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    new MenuCardGlyphGrowth(button, pixels);
    return button;
}

} // namespace

MenuItemCard::MenuItemCard(AppMenuController *controller, MenuItem item, const Style &style, QWidget *parent)
    : QFrame(parent), _controller(controller), _item(std::move(item)),
      _switch(new AvailabilitySwitch(style.switchMetrics)), _variantTag(new QPushButton)
{
    setObjectName(QStringLiteral("menuItemCard"));
    setAccessibleName(_item.name.value_or(QString()));
    setFixedHeight(style.height);
    setCursor(Qt::PointingHandCursor);
    StyleRole::set(this, ::Style::Role::card);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, Spacing::s1);
    column->setSpacing(Spacing::s1);
    column->addWidget(new MenuItemPicture(_item.imageUrls.value(0), style.pictureHeight));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(Spacing::s2, 0, Spacing::s2, 0);
    body->setSpacing(Spacing::s1);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(Spacing::s1);
    nameRow->addWidget(new FoodTypeIndicator(_item.foodType.value_or(QStringLiteral("veg")), style.markSize),
                       0, Qt::AlignTop);
    nameRow->addWidget(new ExpandableNameText(_item.name.value_or(QString())), 1);
    body->addLayout(nameRow);

    _variantTag->setObjectName(QStringLiteral("menuVariantTag"));
    _variantTag->setFlat(true);
    _variantTag->setCursor(Qt::PointingHandCursor);
    _variantTag->setText(style.variantTag(_item));
    // A down-arrow follows when there is more than one variant to choose from.
    if (_item.variants.size() > 1)
        TrailingDropDownArrow::trail(_variantTag, {.side = kVariantArrowSize});
    // Read as the list of variants it opens, then what it shows ("Variants: Half | ₹120"); a tag of dashes
    // alone would read as nothing.
    _variantTag->setAccessibleName(trKey(QStringLiteral("variants")) + QStringLiteral(": ") +
                                   _variantTag->text());
    // The application's button text is white: the tag names its own colour so the price shows on the card.
    StyleRole::set(_variantTag, ::Style::Role::bare);
    connect(_variantTag, &QPushButton::clicked, this, &MenuItemCard::listVariants);
    body->addWidget(_variantTag);

    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(Spacing::s1);
    // The timer icon as large as the food-type mark of the name row.
    auto *clock = new IconView(AppIcon::timer, AppTheme::greyText, style.markSize);
    clock->setObjectName(QStringLiteral("menuPreparationIcon"));
    timeRow->addWidget(clock);
    auto *time = new QLabel(QString::number(shownPreparationMinutes(_item)) + QStringLiteral(" min"));
    time->setObjectName(QStringLiteral("menuPreparationTime"));
    StyleRole::set(time, ::Style::Role::caption);
    timeRow->addWidget(time, 1);
    body->addLayout(timeRow);
    body->addStretch(1);

    auto *bottom = new QHBoxLayout;
    _switch->setObjectName(QStringLiteral("menuAvailabilitySwitch"));
    _switch->setAccessibleName(trKey(QStringLiteral("available")));
    connect(_switch, &QAbstractButton::clicked, this, [this] {
        if (_controller)
            GuardedZone::spawn(_controller->updateMenuAvailability(shownRecord()));
    });
    bottom->addWidget(_switch);
    bottom->addStretch(1);
    QToolButton *edit = iconButton(QStringLiteral("menuEditButton"), AppIcon::edit,
                                   trKey(QStringLiteral("edit")), AppTheme::primary, style.iconPixels);
    connect(edit, &QToolButton::clicked, this, &MenuItemCard::openEditor);
    bottom->addWidget(edit);
    QToolButton *remove = iconButton(QStringLiteral("menuDeleteButton"), AppIcon::deleteBin,
                                     trKey(QStringLiteral("delete")), AppTheme::errorRed, style.iconPixels);
    connect(remove, &QToolButton::clicked, this, &MenuItemCard::askToDelete);
    bottom->addWidget(remove);
    body->addLayout(bottom);
    column->addLayout(body, 1);

    refreshAvailability();
}

MenuItem MenuItemCard::shownRecord() const
{
    if (_controller)
        for (const MenuItem &record : _controller->menuList())
            if (record.id == _item.id)
                return record;
    return _item;
}

void MenuItemCard::refreshAvailability()
{
    _switch->setOn(shownRecord().isAvailable.value_or(false));
}

void MenuItemCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openEditor();
    QFrame::mouseReleaseEvent(event);
}

void MenuItemCard::openEditor()
{
    // The record as it is now (an availability switch since the card was built included), so that saving
    // the form unchanged sends nothing stale.
    if (_controller)
        _controller->onEditMenuTap(shownRecord());
}

void MenuItemCard::askToDelete()
{
    ConfirmationDialog::Options options;
    options.message = trKey(QStringLiteral("deleteConfirmMessage"));
    options.confirmColour = AppTheme::errorRed;
    options.icon = AppIcon::warning;
    options.iconColour = AppTheme::errorRed;
    QPointer<AppMenuController> controller = _controller;
    const MenuItem item = _item;
    options.onConfirm = [controller, item] {
        if (controller)
            GuardedZone::spawn(controller->deleteMenu(item));
    };
    Navigator::instance().openDialog(new ConfirmationDialog(options));
}

void MenuItemCard::listVariants()
{
    MenuVariantsDialog::show(_item);
}
