#include "features/tunzo_user/widgets/add_item_button_widget.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "gui/kit/item_counter_button.h"
#include "gui/kit/rounded_button.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace
{

// The grey box of a dish that cannot be ordered.
class OutOfStockBox : public QLabel
{
public:
    OutOfStockBox(const QFont &font, QWidget *parent) : QLabel(trKey(QStringLiteral("invOutOfStock")), parent)
    {
        setObjectName(QStringLiteral("addItemOutOfStock"));
        setAlignment(Qt::AlignCenter);
        setFont(font);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, AppTheme::grey);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::lightGrey, 1));
        p.setBrush(AppTheme::hoverGrey);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.end();
        QLabel::paintEvent(event);
    }
};

int cartQuantityOfDish(const GuestCart &cart, const QString &itemId)
{
    const QList<CartMenuItem> &lines = cart.cartItems();
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const CartMenuItem &each) { return each.id == itemId; });
    return line == lines.end() ? 0 : line->quantity;
}

} // namespace

AddItemButtonWidget::AddItemButtonWidget(MenuItem item, GuestCart *cart, Options options, QWidget *parent)
    : QWidget(parent), _cart(cart), _item(std::move(item)), _options(std::move(options))
{
    setObjectName(QStringLiteral("addItemButton"));
    _row = new QHBoxLayout(this);
    _row->setContentsMargins(0, 0, 0, 0);
    if (_cart && GuestMenuTexts::isAvailable(_item))
        connect(_cart, &GuestCart::cartItemsChanged, this, &AddItemButtonWidget::rebuild);
    rebuild();
}

void AddItemButtonWidget::rebuild()
{
    QWidget *next = nullptr;
    if (!GuestMenuTexts::isAvailable(_item)) {
        next = outOfStockBox();
    } else {
        const int quantity = _cart ? cartQuantityOfDish(*_cart, _item.id.value_or(QString())) : 0;
        next = quantity > 0 ? counter(quantity) : addButton();
    }
    // The counter's own minus may be the sender: the old face is retired after its click returns.
    replaceWidgetLater(_row, _face, next);
    setFixedSize(next->size());
}

QWidget *AddItemButtonWidget::outOfStockBox()
{
    QFont font = _options.textFont.value_or(AppTheme::font(AppTheme::textMicro));
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(AppTheme::textMicro);
    auto *box = new OutOfStockBox(font, this);
    box->setFixedSize(_options.width.value_or(defaultWidth), _options.height.value_or(defaultHeight));
    box->setAccessibleName(box->text() + QLatin1Char(' ') + GuestMenuTexts::dishName(_item));
    return box;
}

QWidget *AddItemButtonWidget::addButton()
{
    QFont font = _options.textFont.value_or(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    if (!_options.textFont)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    auto *button = new RoundedButton({.text = trKey(QStringLiteral("add")),
                                      .onPressed =
                                          [this] {
                                              if (_cart)
                                                  _cart->onAddPressed(_item);
                                          },
                                      .height = _options.height.value_or(defaultHeight),
                                      .backgroundColour = AppTheme::green,
                                      .foregroundColour = AppTheme::white,
                                      .textFont = font,
                                      .borderRadius = 8,
                                      .width = _options.width.value_or(defaultWidth)},
                                     this);
    button->setObjectName(QStringLiteral("addItemAdd"));
    button->setAccessibleName(trKey(QStringLiteral("add")) + QLatin1Char(' ') +
                              GuestMenuTexts::dishName(_item));
    button->setFixedSize(_options.width.value_or(defaultWidth), _options.height.value_or(defaultHeight));
    return button;
}

QWidget *AddItemButtonWidget::counter(int quantity)
{
    const QString itemId = _item.id.value_or(QString());
    auto setQuantity = [cart = _cart, itemId](int next) {
        if (cart)
            cart->onQuantityChanged(next, itemId);
    };
    const QString name = GuestMenuTexts::dishName(_item);
    ItemCounterButton::Options counterOptions{
        .quantity = quantity, .onIncrement = setQuantity, .onDecrement = setQuantity, .itemName = name};
    if (_options.width)
        counterOptions.width = *_options.width;
    if (_options.height)
        counterOptions.height = *_options.height;
    auto *counter = new ItemCounterButton(counterOptions, this);
    counter->setAccessibleName(name + QStringLiteral(": ") + QString::number(quantity));
    if (auto *number = counter->findChild<QLabel *>(QStringLiteral("counterQuantity"))) {
        number->setAccessibleName(trParams(QStringLiteral("quantityOf"), {{QStringLiteral("item"), name}}));
        if (_options.textFont)
            number->setFont(*_options.textFont);
    }
    return counter;
}
