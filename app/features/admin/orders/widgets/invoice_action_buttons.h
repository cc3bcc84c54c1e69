#pragma once
// The invoice actions of the order details page for the open order: in the desktop page header as pill
// buttons, in the mobile bottom bar as coloured tiles. Rebuilt whenever the open order changes; an action
// works on the order as it was at the last rebuild.

#include <QPixmap>
#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>
#include <optional>

#include "gui/theme/app_icons.h"

class AdminOrderController;
class QHBoxLayout;

class InvoiceActionButtons : public QWidget
{
    Q_OBJECT
public:
    explicit InvoiceActionButtons(AdminOrderController *board, bool isHeader = false,
                                  QWidget *parent = nullptr);

    // True when the open order offers no action (cancelled, no identifier, no order).
    bool isEmpty() const { return _empty; }

Q_SIGNALS:
    void rebuilt();

private:
    void rebuild();

    QPointer<AdminOrderController> _board;
    bool _isHeader;
    bool _empty = true;
    QHBoxLayout *_row;
    QPropertyNotifier _orderWatch;
};

// The mobile page's bottom bar holding the tiles; hidden when the open order offers no action.
class OrderDetailsFooter : public QWidget
{
    Q_OBJECT
public:
    explicit OrderDetailsFooter(AdminOrderController *board, QWidget *parent = nullptr);
};

// One tile of the bottom bar: the picture (or else the icon) over the label, in white on `colour`.
QWidget *boxButton(const QColor &colour, const QString &label, std::function<void()> onTap,
                   std::optional<QPixmap> customIcon = std::nullopt,
                   std::optional<AppIcon> icon = std::nullopt, QWidget *parent = nullptr);
