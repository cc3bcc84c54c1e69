/*
 * Builds a dish card whose visible state is worked out anew from the bill whenever its cart or
 * remembered variants change. MenuCardState::of chooses the variant first and then finds the
 * quantity, and refresh hands these to the chip and the add button. Presses run the other way: a
 * tap on the card adds the dish, the minus segment takes one off, and a chosen variant is stored
 * in the bill. None of these touches the widgets directly; the card follows when the bill signals
 * the change.
 */
#include "features/admin/manual_bill/view/manual_menu_card.h"

#include "core/utils/string_extensions.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "features/admin/manual_bill/view/variant_choice_list.h"
#include "features/admin/manual_bill/view/variant_selection_sheet.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace CounterBillCart;

namespace
{

// The minus or plus sign of the stepper, centred in its segment.
QRectF stepGlyphBox(const QRect &segment)
{
    // QRect::center gives whole numbers: a 30 by 28 segment at the origin has its centre at (14,
    // 13), so the box starts at (6, 5) and ends at (22, 21).
    constexpr qreal side = 16;
    return QRectF(QPointF(segment.center()) - QPointF(side, side) / 2, QSizeF(side, side));
}

} // namespace

// The quantity belongs to one variant, not to the whole dish. With two Half and then one Full in
// the cart and nothing remembered, the card shows Half and 2; once Full is remembered, it shows
// Full and 1.
MenuCardState MenuCardState::of(const MenuItem &item, const RememberedVariants &remembered, const Lines &cart)
{
    MenuCardState state;
    const QString key = dishKey(item);
    if (remembered.contains(key)) {
        state.activeVariant = remembered.value(key);
    } else {
        // The first line of the dish decides, whatever later lines hold. If that line has no
        // variant, the search still ends and the dish's first variant is used below.
        for (const CartMenuItem &line : cart)
            if (line.id == item.id) {
                state.activeVariant = line.variant;
                break;
            }
        if (!state.activeVariant && !item.variants.isEmpty())
            state.activeVariant = item.variants.first();
    }
    // A dish without variants is looked up with no label, which is how its own cart line is told
    // from lines with a labelled variant.
    const std::optional<QString> label = state.activeVariant ? state.activeVariant->label : std::nullopt;
    const qsizetype index = find(cart, item.id, label);
    state.quantity = index < 0 ? 0 : cart.at(index).quantity;
    return state;
}

MenuCardImageWidget::MenuCardImageWidget(const MenuItem &item, QWidget *parent)
    : QWidget(parent),
      _picture(new MenuItemPicture(item.imageUrls.isEmpty() ? QString() : item.imageUrls.first(), 68, this)),
      _mark(new QWidget(this))
{
    setObjectName(QStringLiteral("menuCardImage"));
    setFixedHeight(68);
    _mark->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(_mark, Style::Role::surface);
    _mark->setFixedSize(18, 18);
    auto *markLayout = new QVBoxLayout(_mark);
    markLayout->setContentsMargins(Spacing::hair, Spacing::hair, Spacing::hair, Spacing::hair);
    auto *indicator = new FoodTypeIndicator(item.foodType.value_or(QString()), 14);
    indicator->setObjectName(QStringLiteral("menuCardFoodType"));
    markLayout->addWidget(indicator);
}

// The children sit in no layout, so they are placed here on every resize. At the fixed height of
// 68 the mark's top is 68 - 18 - 4 = 46, and raising it keeps it above the picture that fills the
// same area.
void MenuCardImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _picture->setGeometry(rect());
    _mark->move(4, height() - _mark->height() - 4);
    _mark->raise();
}

MenuCardStep::MenuCardStep(QWidget *parent) : QWidget(parent)
{
    PressableAccessible::mark(this);
    // The pointer reaches the stepper beneath; only a reader's press comes here, and goes on to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Matches the button's starting quantity of 0; setQuantity shows both steps from one unit on.
    hide();
}

MenuCardAddButton::MenuCardAddButton(const QString &dishName, std::function<void()> onMinus, QWidget *parent)
    : QWidget(parent), _dishName(dishName), _onMinus(std::move(onMinus)), _decrease(new MenuCardStep(this)),
      _increase(new MenuCardStep(this))
{
    // Its click adds the dish (the card takes it); screen readers press it as a button.
    PressableAccessible::mark(this);
    setObjectName(QStringLiteral("menuCardAddButton"));
    setFixedHeight(28);
    setAccessibleName(trKey(QStringLiteral("add")));
    _decrease->setObjectName(QStringLiteral("menuCardDecrease"));
    // The dish's name is part of the label because many cards carry the same two steps, and a
    // reader could not tell them apart otherwise.
    _decrease->setAccessibleName(trKey(QStringLiteral("decrease")) + QLatin1Char(' ') + dishName);
    _increase->setObjectName(QStringLiteral("menuCardIncrease"));
    _increase->setAccessibleName(trKey(QStringLiteral("increase")) + QLatin1Char(' ') + dishName);
}

// Changes the spoken and the painted form together. The figure is drawn in paintEvent rather than
// held by a child label, so a new quantity needs the update call to become visible.
void MenuCardAddButton::setQuantity(int quantity)
{
    _quantity = quantity;
    const bool stepper = quantity >= 1;
    setAccessibleName(stepper ? trParams(QStringLiteral("quantityOf"), {{QStringLiteral("item"), _dishName}})
                              : trKey(QStringLiteral("add")));
    setAccessibleDescription(stepper ? QString::number(quantity) : QString());
    _decrease->setVisible(stepper);
    _increase->setVisible(stepper);
    update();
}

// Integer division leaves the remainder to the middle: at a width of 100 the minus covers 0 to 32,
// the plus starts at 67, and 34 pixels remain for the quantity. Painting, hit tests and the steps'
// geometry all use these two areas, so they stay aligned.
QRect MenuCardAddButton::minusArea() const
{
    return {0, 0, width() / 3, height()};
}

QRect MenuCardAddButton::plusArea() const
{
    const QRect minus = minusArea();
    return {width() - minus.width(), 0, minus.width(), height()};
}

void MenuCardAddButton::resizeEvent(QResizeEvent *)
{
    _decrease->setGeometry(minusArea());
    _increase->setGeometry(plusArea());
}

void MenuCardAddButton::mousePressEvent(QMouseEvent *event)
{
    // Below one unit there is no minus, and the same third of the button counts as part of the
    // card's tap area. Ignoring the event lets Qt offer it to the parent.
    _minusPressed = _quantity >= 1 && minusArea().contains(event->position().toPoint());
    if (!_minusPressed)
        event->ignore(); // a tap on the card
}

void MenuCardAddButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_minusPressed) {
        event->ignore();
        return;
    }
    // Cleared before the position is tested, so a release outside the minus ends the press as
    // well. Sliding off the minus before letting go therefore takes nothing from the cart.
    _minusPressed = false;
    if (minusArea().contains(event->position().toPoint()) && _onMinus)
        _onMinus();
}

void MenuCardAddButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::primary);
    // A radius of half the height, 14 for the fixed 28, makes both ends full half circles.
    painter.drawRoundedRect(box, height() / 2.0, height() / 2.0);
    painter.setPen(AppTheme::white);
    painter.setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    if (_quantity < 1) {
        painter.drawText(rect(), Qt::AlignCenter, trKey(QStringLiteral("add")));
        return;
    }
    const QRect minus = minusArea();
    const QRect plus = plusArea();
    // The darker minus segment is a plain rectangle whose left corners would stick out of the
    // rounded ends, so it is clipped to the same outline. The restore ends the clip before the
    // signs and the quantity are drawn.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(box, height() / 2.0, height() / 2.0);
    painter.setClipPath(clip);
    painter.fillRect(minus, AppTheme::primary.darker(125));
    painter.restore();
    AppIcons::paint(painter, AppIcon::remove, stepGlyphBox(minus), AppTheme::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(_quantity));
    AppIcons::paint(painter, AppIcon::add, stepGlyphBox(plus), AppTheme::white);
}

MenuCardVariantSelector::MenuCardVariantSelector(bool withArrow, QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("menuCardVariantChip"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(trKey(QStringLiteral("selectVariant")));
    StyleRole::set(this, Style::Role::tint);
    StyleRole::setTone(this, Style::Tone::primary);
    setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    // With the width hint ignored, a long variant label cannot push the card's content wider than
    // the card.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (withArrow)
        TrailingDropDownArrow::trail(this);
}

void MenuCardVariantSelector::display(const std::optional<MenuVariants> &variant)
{
    const QString text = CounterBillTexts::wholeRupees(variant ? variant->price : std::nullopt) +
                         QStringLiteral(" • ") + CounterBillTexts::variantLabel(variant);
    setText(text);
    setAccessibleName(text);
}

// Members are initialised in declaration order, so the parameter has already been moved from when
// the add button is made; its name must come from _item. The card watches the bill through a
// QPointer, and each action tests it first.
ManualMenuCard::ManualMenuCard(MenuItem item, CounterBill &bill, int width, QWidget *parent)
    : LiftingCard({.accent = AppTheme::primary, .border = AppTheme::lightGrey, .radius = 12, .padding = 6},
                  {}, parent),
      _item(std::move(item)), _bill(&bill), _title(new QLabel),
      _add(new MenuCardAddButton(CustomStringCase::capitalizeFirstLetter(_item.name.value_or(QString())),
                                 [this] {
                                     if (_bill)
                                         _bill->decreaseItem(_item);
                                 }))
{
    setObjectName(QStringLiteral("manualMenuCard"));
    const QString name = CustomStringCase::capitalizeFirstLetter(_item.name.value_or(QString()));
    // Holds the uncut name, which resizeEvent reads back as the source for the shortened title.
    setAccessibleName(name);
    setFixedWidth(width);
    // The variant is read at the moment of the tap, not when the card is built, so a tap after a
    // new choice adds the variant now shown.
    setOnTap([this] {
        if (_bill)
            _bill->addItem(_item, state().activeVariant);
    });

    content()->addWidget(new MenuCardImageWidget(_item));
    _title->setObjectName(QStringLiteral("menuCardName"));
    _title->setTextFormat(Qt::PlainText);
    _title->setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    content()->addWidget(_title);
    // Without variants no chip is made and _chip stays null, which refresh allows for. A single
    // variant gets a chip without an arrow.
    if (!_item.variants.isEmpty()) {
        _chip = new MenuCardVariantSelector(_item.variants.size() > 1);
        connect(_chip, &QPushButton::clicked, this, &ManualMenuCard::chooseVariant);
        content()->addWidget(_chip);
    }
    content()->addWidget(_add);

    connect(&bill, &CounterBill::cartItemsChanged, this, &ManualMenuCard::refresh);
    connect(&bill, &CounterBill::activeVariantsChanged, this, &ManualMenuCard::refresh);
    // Fills the chip and the button for the first time; later fills wait for a signal from the
    // bill.
    refresh();
}

// Cuts from the full name each time, so a wider card gets its letters back. A card 150 wide leaves
// 134 pixels for the text, and the lower bound of 0 keeps a very narrow one from asking for a
// negative width.
void ManualMenuCard::resizeEvent(QResizeEvent *event)
{
    LiftingCard::resizeEvent(event);
    // One line, cut with an ellipsis to the card's width.
    _title->setText(
        _title->fontMetrics().elidedText(accessibleName(), Qt::ElideRight, std::max(0, width() - 16)));
}

MenuCardState ManualMenuCard::state() const
{
    if (!_bill)
        return {};
    return MenuCardState::of(_item, _bill->activeVariants(), _bill->cartItems());
}

void ManualMenuCard::refresh()
{
    const MenuCardState shown = state();
    if (_chip)
        _chip->display(shown.activeVariant);
    _add->setQuantity(shown.quantity);
}

// Opens the sheet on mobile and a popup at the chip elsewhere, both starting from the variant now
// shown.
void ManualMenuCard::chooseVariant()
{
    if (!_bill)
        return;
    const std::optional<MenuVariants> active = state().activeVariant;
    if (Responsive::isMobile(this)) {
        showVariantSelection(*_bill, _item, active);
        return;
    }
    // The callback keeps a guarded pointer to the bill and its own copy of the dish instead of the
    // card, because the card may be deleted when the menu is replaced before a choice is made.
    QPointer<CounterBill> owner = _bill;
    const MenuItem dish = _item;
    openVariantPopup(_chip, _item, active, VariantChoiceList::Look::cardPopup,
                     [owner, dish](const MenuVariants &variant) {
                         if (owner)
                             owner->setActiveVariant(dish, variant);
                     });
}
