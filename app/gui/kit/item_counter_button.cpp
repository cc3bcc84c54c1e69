/*
 * Shows a quantity between a minus and a plus button on a fixed-size green box. A click passes the
 * quantity one lower or one higher to a callback from the stored options. Neither the options nor
 * the label changes afterwards, so a second click reports the same number again, and a new
 * quantity takes a new widget.
 */
#include "gui/kit/item_counter_button.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace
{
// A step as tall as the counter and a third of its inner width at most: a target a finger or a pointer
// hits, not just the icon.
QToolButton *stepButton(QWidget *parent, AppIcon icon, const ItemCounterButton::Options &options,
                        const QString &name)
{
    const int iconSize = options.iconSize;
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    // The cap of a third leaves at least as much room for the number as for each step. An inner
    // width of 90 at height 36 gives steps 30 wide; at 120 the third is 40 and the height, 36,
    // wins.
    b->setFixedSize(std::min(options.height, (options.width - 2 * Spacing::s1) / 3), options.height);
    b->setIcon(AppIcons::icon(icon, AppTheme::white));
    b->setIconSize(QSize(iconSize, iconSize));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    StyleRole::set(b, Style::Role::icon);
    return b;
}
} // namespace

ItemCounterButton::ItemCounterButton(Options options, QWidget *parent) : QWidget(parent), _options(options)
{
    setObjectName(QStringLiteral("itemCounterButton"));
    setFixedSize(options.width, options.height);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, 0, Spacing::s1, 0);
    row->setSpacing(0);
    auto *minus = stepButton(this, AppIcon::remove, options, QStringLiteral("counterDecrement"));
    auto *plus = stepButton(this, AppIcon::add, options, QStringLiteral("counterIncrement"));
    // Without an item name no accessible name is set here, which leaves the buttons open to naming
    // by glyph in IconButtonNames.
    if (!options.itemName.isEmpty()) {
        const QList<QPair<QString, QString>> item{{QStringLiteral("item"), options.itemName}};
        minus->setAccessibleName(trParams(QStringLiteral("oneLessOf"), item));
        plus->setAccessibleName(trParams(QStringLiteral("oneMoreOf"), item));
    }
    auto *count = new QLabel(QString::number(options.quantity), this);
    count->setObjectName(QStringLiteral("counterQuantity"));
    count->setAlignment(Qt::AlignCenter);
    count->setFont(AppTheme::font(AppTheme::textLabel, QFont::ExtraBold));
    StyleRole::set(count, Style::Role::onPrimary);
    row->addWidget(minus);
    // The stretch gives the number all the width between the steps, and as these are equally wide
    // it stays centred.
    row->addWidget(count, 1);
    row->addWidget(plus);
    // An unset callback makes the click do nothing. At quantity 0 this reports -1, so the owner
    // must be ready for it.
    connect(minus, &QToolButton::clicked, this, [this] {
        if (_options.onDecrement)
            _options.onDecrement(_options.quantity - 1);
    });
    connect(plus, &QToolButton::clicked, this, [this] {
        if (_options.onIncrement)
            _options.onIncrement(_options.quantity + 1);
    });
}

void ItemCounterButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::green);
    p.drawRoundedRect(rect(), 8, 8);
}
