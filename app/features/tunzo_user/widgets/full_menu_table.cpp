#include "features/tunzo_user/widgets/full_menu_table.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace
{

constexpr int fullMenuFlex[] = {4, 3, 2, 3};
constexpr int fullMenuNamePixels = 12;
constexpr int fullMenuVariantPixels = 13;
constexpr int fullMenuAddWidth = 75;
constexpr int fullMenuAddHeight = 30;
const QColor fullMenuBands[] = {AppTheme::menuBandOrange, AppTheme::menuBandPink, AppTheme::menuBandYellow,
                                AppTheme::menuBandGreen};

QLabel *cellText(const QString &text, const QColor &colour, const QFont &font, int lines, QWidget *parent,
                 const QString &objectName = {})
{
    auto *label = guestLabel(text, colour, font, parent, objectName);
    label->setWordWrap(true);
    label->setMaximumHeight(QFontMetrics(font).lineSpacing() * lines);
    return label;
}

void ruleBelow(QWidget *widget)
{
    QPainter painter(widget);
    painter.setPen(AppTheme::lightGrey);
    painter.drawLine(0, widget->height() - 1, widget->width(), widget->height() - 1);
}

} // namespace

FullMenuCell::FullMenuCell(QWidget *content, int flex, Qt::Alignment alignment, bool isLast, QWidget *parent)
    : QFrame(parent), _flex(flex), _isLast(isLast)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    layout->addWidget(content, 1, alignment | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FullMenuCell::paintEvent(QPaintEvent *)
{
    if (_isLast)
        return;
    QPainter painter(this);
    painter.setPen(AppTheme::lightGrey);
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

void addFullMenuCells(QWidget *row, const QList<QWidget *> &contents)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < contents.size(); ++i) {
        const bool last = i == contents.size() - 1;
        const Qt::Alignment alignment = last ? Qt::AlignHCenter : Qt::AlignLeft;
        layout->addWidget(new FullMenuCell(contents.at(i), fullMenuFlex[i], alignment, last, row),
                          fullMenuFlex[i]);
    }
}

FullMenuTableHeader::FullMenuTableHeader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fullMenuHeader"));
    QList<QWidget *> cells;
    for (const char *key : {"itemName", "variant", "price", "action"})
        cells << guestLabel(trKey(QString::fromLatin1(key)), AppTheme::nearBlack,
                            AppTheme::font(AppTheme::textSmall, QFont::Bold), this);
    addFullMenuCells(this, cells);
}

void FullMenuTableHeader::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), AppTheme::grey100);
    }
    ruleBelow(this);
}

FullMenuCategoryHeader::FullMenuCategoryHeader(const QString &name, const QColor &colour, QWidget *parent)
    : QWidget(parent), _colour(colour)
{
    setObjectName(QStringLiteral("fullMenuCategory"));
    setAccessibleName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    layout->addWidget(guestLabel(name, AppTheme::nearBlack, AppTheme::font(AppTheme::textBody, QFont::Bold),
                                 this, QStringLiteral("fullMenuCategoryName")));
}

QColor FullMenuCategoryHeader::colourAt(int position)
{
    return fullMenuBands[position % 4];
}

void FullMenuCategoryHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), _colour);
}

FullMenuItemRow::FullMenuItemRow(const MenuItem &dish, GuestCart *cart, QWidget *parent)
    : QWidget(parent), _dish(dish), _available(GuestMenuTexts::isAvailable(dish))
{
    setObjectName(QStringLiteral("fullMenuRow_") + dish.id.value_or(QString()));
    setAccessibleName(dish.name.value_or(QString()));
    const QColor text = _available ? AppTheme::black : AppTheme::grey;
    QList<QWidget *> cells;
    cells << cellText(dish.name.value_or(QString()), text, AppTheme::font(fullMenuNamePixels), 3, this,
                      QStringLiteral("fullMenuName"));
    cells << variantCell(cart);
    cells << cellText(priceText(dish), text, AppTheme::font(fullMenuVariantPixels, QFont::DemiBold), 1, this,
                      QStringLiteral("fullMenuPrice"));
    cells << new AddItemButtonWidget(dish, cart,
                                     {.width = fullMenuAddWidth,
                                      .height = fullMenuAddHeight,
                                      .textFont = AppTheme::font(AppTheme::textSmall, QFont::Bold)},
                                     this);
    addFullMenuCells(this, cells);
}

QString FullMenuItemRow::variantText(const MenuItem &dish)
{
    const QString caption =
        dish.variants.isEmpty() ? QString() : GuestMenuTexts::variantCaption(dish.variants.first());
    return caption.isEmpty() ? QStringLiteral("-") : caption;
}

QString FullMenuItemRow::priceText(const MenuItem &dish)
{
    if (dish.variants.isEmpty())
        return QStringLiteral("-");
    // A first portion without a price shows "-" as well: there is no figure to show.
    const std::optional<double> price = dish.variants.first().price;
    if (!price)
        return QStringLiteral("-");
    return trKey(QStringLiteral("rupee")) + QStringLiteral(" ") + NumberText::plain(*price);
}

QWidget *FullMenuItemRow::variantCell(GuestCart *cart)
{
    const QString text = variantText(_dish);
    const QColor colour = _available ? AppTheme::black : AppTheme::grey;
    if (_dish.variants.size() < 2)
        return cellText(text, colour, AppTheme::font(fullMenuVariantPixels), 2, this,
                        QStringLiteral("fullMenuVariant"));
    auto *chip = new QToolButton(this);
    chip->setObjectName(QStringLiteral("fullMenuVariantChip"));
    chip->setAccessibleName(QStringLiteral("Choose variant of ") + _dish.name.value_or(QString()));
    chip->setText(text);
    chip->setEnabled(_available);
    StyleRole::set(chip, Style::Role::chip);
    QPointer<GuestCart> held(cart);
    const MenuItem dish = _dish;
    // A dish of several portions opens the variant sheet in its adding mode.
    connect(chip, &QToolButton::clicked, this, [held, dish] {
        if (held)
            held->onAddPressed(dish);
    });
    return chip;
}

void FullMenuItemRow::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), _available ? AppTheme::white : AppTheme::unavailableGrey);
    }
    ruleBelow(this);
}
