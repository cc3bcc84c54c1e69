/*
 * Gives the stock page its shared look: a colour for an item's stock state, and ready-made labels,
 * pills, scroll areas and hover styles. The builders return new widgets without a parent, so the
 * caller has to place each one in a layout or parent that owns it. Text and pill colours go
 * through StyleRole as tones instead of being set on the widget directly, and a pill makes its
 * text with inventoryLabel so both carry the same tone.
 */
#include "features/admin/inventory/widgets/inventory_style.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

QColor InventoryColours::statusOf(const InventoryItem &item)
{
    // Out of stock is tested first, so an item that also counts as low shows red, not amber.
    if (item.isOutOfStock())
        return AppTheme::alertRed;
    return item.isLowStock() ? AppTheme::amber : AppTheme::primary;
}

QLabel *inventoryLabel(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFont(AppTheme::font(pixelSize, weight));
    StyleRole::setTone(label, StyleRole::toneOf(colour));
    return label;
}

QWidget *inventoryPill(const QString &text, const QColor &colour, std::optional<AppIcon> icon)
{
    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("inventoryPill"));
    pill->setAccessibleName(text);
    // A plain QWidget paints no styled background without this attribute.
    pill->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(pill, Style::Role::tint);
    StyleRole::setTone(pill, StyleRole::toneOf(colour));
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(Spacing::s2, Spacing::hair, Spacing::s2, Spacing::hair);
    row->setSpacing(Spacing::s1);
    if (icon) {
        auto *view = new IconView(*icon, colour, 12);
        row->addWidget(view);
    }
    row->addWidget(inventoryLabel(text, AppTheme::textCaption, QFont::DemiBold, colour));
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

QScrollArea *inventoryScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    // The content follows the viewport's width; with the horizontal bar off, anything wider could
    // not be reached.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

HoverCard::Look inventoryHoverLook(const QColor &border, const QColor &colour)
{
    return {.border = border,
            .hoverBorder = AppTheme::withOpacity(colour, 0.5),
            .borderWidth = 1.0,
            .hoverBorderWidth = 1.5,
            .durationMs = 150};
}
