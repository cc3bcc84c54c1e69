#include "features/tunzo_user/widgets/user_food_card.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "gui/kit/elided_label.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/kit/soft_shadow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

constexpr int foodCardRadius = 16;
constexpr int foodCardShadow = 4;

void paintCardText(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The orange-red preparation time: a clock and "n Mins".
class PreparationBadge : public QWidget
{
public:
    PreparationBadge(int minutes, QWidget *parent)
        : QWidget(parent), _text(QString::number(minutes) + QLatin1Char(' ') + trKey(QStringLiteral("mins")))
    {
        setObjectName(QStringLiteral("foodCardPreparation"));
        setAccessibleName(_text);
        const QFontMetrics metrics(AppTheme::font(AppTheme::textCaption, QFont::Bold));
        setFixedSize(metrics.horizontalAdvance(_text) + 30, 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::emberRed);
        p.drawRoundedRect(rect(), 6, 6);
        AppIcons::paint(p, AppIcon::schedule, QRectF(5, 3, 14, 14), AppTheme::white);
        p.setPen(AppTheme::white);
        p.setFont(AppTheme::font(AppTheme::textCaption, QFont::Bold));
        p.drawText(QRect(22, 0, width() - 24, height()), Qt::AlignVCenter | Qt::AlignLeft, _text);
    }

private:
    QString _text;
};

} // namespace

UserFoodCard::UserFoodCard(MenuItem item, GuestMenu *menu, GuestCart *cart, QWidget *parent)
    : QWidget(parent), _item(std::move(item)), _menu(menu), _cart(cart)
{
    PressableAccessible::mark(this, isAvailable());
    setObjectName(QStringLiteral("userFoodCard_") + _item.id.value_or(QString()));
    setAccessibleName(GuestMenuTexts::dishName(_item));
    if (isAvailable())
        setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s2 + foodCardShadow, Spacing::s2 + foodCardShadow,
                            Spacing::s2 + foodCardShadow, Spacing::s2 + foodCardShadow);
    row->setSpacing(Spacing::s3);
    auto *picture = MenuItemPicture::forGuest(_item.imageUrls.value(0), pictureSide, this);
    picture->setFixedSize(pictureSide, pictureSide);
    picture->setCornerRadius(12);
    picture->setGreyscale(!isAvailable());
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(texts(), 1);
}

bool UserFoodCard::isAvailable() const
{
    return GuestMenuTexts::isAvailable(_item);
}

// The parts sit in nested layouts of the card itself rather than in container widgets: every widget of the
// dozens of cards a list keeps carries its own style state, so the card keeps to the widgets it shows.
QVBoxLayout *UserFoodCard::texts()
{
    const QColor strong = isAvailable() ? AppTheme::nearBlack : AppTheme::grey;
    const QColor soft = isAvailable() ? AppTheme::greyText : AppTheme::grey;
    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s1);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(Spacing::s1);
    titleRow->addWidget(new FoodTypeIndicator(_item.foodType.value_or(QStringLiteral("veg")), 13, this));
    auto *name = new ElidedLabel(GuestMenuTexts::dishName(_item), this);
    name->setObjectName(QStringLiteral("foodCardName"));
    name->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    paintCardText(name, strong);
    titleRow->addWidget(name, 1);
    column->addLayout(titleRow);

    const QString description = _item.description.value_or(QString()).trimmed();
    if (!description.isEmpty()) {
        auto *text = new QLabel(description, this);
        text->setObjectName(QStringLiteral("foodCardDescription"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(AppTheme::font(AppTheme::textSmall));
        // At most two lines.
        text->setMaximumHeight(QFontMetrics(text->font()).lineSpacing() * 2 + 2);
        paintCardText(text, soft);
        column->addWidget(text);
    }
    column->addStretch(1);

    auto *bottom = new QHBoxLayout;
    QVBoxLayout *prices = priceColumn();
    prices->setAlignment(Qt::AlignBottom);
    bottom->addLayout(prices, 1);
    bottom->addWidget(new AddItemButtonWidget(_item, _cart, {}, this), 0, Qt::AlignBottom | Qt::AlignRight);
    column->addLayout(bottom);
    return column;
}

QVBoxLayout *UserFoodCard::priceColumn()
{
    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::hair);
    if (!_item.variants.isEmpty()) {
        auto *price = new QLabel(GuestMenuTexts::cardPrice(_item), this);
        price->setObjectName(QStringLiteral("foodCardPrice"));
        price->setTextFormat(Qt::PlainText);
        price->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
        paintCardText(price, isAvailable() ? AppTheme::nearBlack : AppTheme::grey);
        column->addWidget(price);
        const QString caption = GuestMenuTexts::variantCaption(_item.variants.first());
        if (!caption.isEmpty()) {
            // Cut with an ellipsis: a long caption must not widen the card past the window.
            auto *portion = new ElidedLabel(QLatin1Char('(') + caption + QLatin1Char(')'), this);
            portion->setObjectName(QStringLiteral("foodCardPortion"));
            portion->setFont(AppTheme::font(AppTheme::textCaption));
            paintCardText(portion, AppTheme::grey);
            column->addWidget(portion);
        }
    }
    // Aligned, the badge's fixed width does not cap the column's: the portion caption above takes the
    // whole width beside the Add button.
    column->addWidget(new PreparationBadge(GuestMenuTexts::preparationMinutes(_item), this), 0,
                      Qt::AlignLeft);
    return column;
}

void UserFoodCard::open()
{
    if (!isAvailable())
        return;
    if (_menu)
        _menu->selectedMenuItem = _item;
    FoodDetailBottomSheet::open(_item, _cart);
}

void UserFoodCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void UserFoodCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box =
        QRectF(rect()).adjusted(foodCardShadow, foodCardShadow - 2, -foodCardShadow, -foodCardShadow - 2);
    SoftShadow::paint(p, box, foodCardRadius, AppTheme::withOpacity(AppTheme::black, 0.06), foodCardShadow,
                      2);
    p.setPen(QPen(isAvailable() ? AppTheme::withOpacity(AppTheme::primary, 0.22)
                                : AppTheme::withOpacity(AppTheme::grey, 0.3),
                  1));
    p.setBrush(AppTheme::pageBackground);
    p.drawRoundedRect(box, foodCardRadius, foodCardRadius);
}
