#include "features/admin/inventory/widgets/inventory_status_widgets.h"

#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/animated_value.h"
#include "gui/kit/grow_effect.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <algorithm>

using namespace InventoryColours;

namespace
{

// The quantities a page showed last, by item id. The cards are built anew on every change (sometimes twice
// in a row), so this is how a new card knows that its number changed, and how far the number's scale-in
// has come.
class ShownQuantities : public QObject
{
public:
    using QObject::QObject;

    // 0 when the item was shown before with another quantity, in between while that change still scales
    // in, else 1. Remembers this quantity.
    qreal scaleOf(const QString &id, double quantity)
    {
        auto it = _shown.find(id);
        if (it == _shown.end()) {
            _shown.insert(id, {quantity, {}});
            return 1.0;
        }
        if (it->quantity != quantity) {
            it->quantity = quantity;
            it->sinceChange.start();
            return 0.0;
        }
        if (!it->sinceChange.isValid())
            return 1.0;
        return std::min<qreal>(1.0, qreal(it->sinceChange.elapsed()) / kInventoryQuantityScaleMs);
    }

private:
    struct Shown {
        double quantity;
        QElapsedTimer sinceChange;
    };
    QHash<QString, Shown> _shown;
};

ShownQuantities &shownQuantities(QObject &owner)
{
    const QString name = QStringLiteral("inventoryShownQuantities");
    if (auto *found =
            dynamic_cast<ShownQuantities *>(owner.findChild<QObject *>(name, Qt::FindDirectChildrenOnly)))
        return *found;
    auto *made = new ShownQuantities(&owner);
    made->setObjectName(name);
    return *made;
}

// Scales the widget in from `from` (0..1) to its full size over what is left of the scale-in time.
void scaleIn(QWidget *widget, qreal from)
{
    auto *grow = new GrowEffect(widget);
    grow->setScale(from);
    widget->setGraphicsEffect(grow);
    auto *scale = new AnimatedValue(
        int(kInventoryQuantityScaleMs * (1.0 - from)), [grow](qreal v) { grow->setScale(v); }, grow, from,
        QEasingCurve::Linear);
    scale->animateTo(1.0);
}

} // namespace

QWidget *inventoryQuantityText(const InventoryItem &item, int pixelSize, QObject &shownBy)
{
    const QColor colour = item.isOutOfStock() ? AppTheme::alertRed
                          : item.isLowStock() ? AppTheme::amber
                                              : AppTheme::black;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("inventoryQuantity"));
    const InventoryUnit &unit = item.unitInfo();
    box->setAccessibleName(unit.format(item.currentQuantity));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    QLabel *number =
        inventoryLabel(InventoryUnit::number(item.currentQuantity), pixelSize, QFont::Bold, colour);
    number->setObjectName(QStringLiteral("inventoryQuantityNumber"));
    if (const qreal scale = shownQuantities(shownBy).scaleOf(item.id, item.currentQuantity); scale < 1.0)
        scaleIn(number, scale);
    QLabel *symbol = inventoryLabel(unit.symbol, AppTheme::textBody, QFont::Normal, AppTheme::greyText);
    symbol->setObjectName(QStringLiteral("inventoryQuantityUnit"));
    // The smaller unit stands on the number's baseline: both sit at the bottom, the unit raised by the
    // difference of their descents.
    symbol->setContentsMargins(
        0, 0, 0, std::max(0, number->fontMetrics().descent() - symbol->fontMetrics().descent()));
    row->addWidget(number, 0, Qt::AlignBottom);
    row->addWidget(symbol, 0, Qt::AlignBottom);
    row->addStretch();
    return box;
}

QWidget *inventoryStockBadge(const InventoryItem &item)
{
    if (!item.isActive)
        return inventoryPill(trKey(QStringLiteral("invInactive")), AppTheme::greyText);
    if (item.isOutOfStock())
        return inventoryPill(trKey(QStringLiteral("invOutOfStock")), AppTheme::alertRed);
    if (item.isLowStock())
        return inventoryPill(trKey(QStringLiteral("invLowStock")), AppTheme::amber);
    return nullptr;
}

QWidget *inventorySyncMarker(InventorySyncState state, bool conflict)
{
    if (conflict)
        return inventoryPill(trKey(QStringLiteral("invConflict")), AppTheme::amber, AppIcon::warning);
    switch (state) {
    case InventorySyncState::failed:
        return inventoryPill(trKey(QStringLiteral("invFailed")), AppTheme::alertRed, AppIcon::errorCircle);
    case InventorySyncState::pending:
        return inventoryPill(trKey(QStringLiteral("invPending")), AppTheme::skyBlue, AppIcon::cloudOutline);
    case InventorySyncState::synced:
        break;
    }
    return nullptr;
}
