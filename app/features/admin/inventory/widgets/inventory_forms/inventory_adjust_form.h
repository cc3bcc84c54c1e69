#pragma once
// The stock form of one item: add stock, remove stock or set the exact quantity (or, opened as the wastage
// form, record wastage), with a preview of the resulting quantity, quick amounts and a reason.

#include "core/models/inventory/inventory_item.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class AppTextField;
class InventoryController;
class QLabel;

class InventoryAdjustForm : public QWidget
{
    Q_OBJECT
public:
    InventoryAdjustForm(InventoryItem item, bool wastage, QWidget *parent = nullptr);

    InventoryTxnType mode() const { return _mode; }
    std::optional<QString> reason() const { return _reason; }
    // The quantity the item would have after saving; none while the quantity does not read.
    std::optional<double> result() const;
    void setMode(InventoryTxnType mode);
    // Checks the quantity, closes the form and hands the change to the controller.
    void save();

private:
    void buildQtyField();
    void refresh();

    InventoryItem _item;
    bool _wastage;
    InventoryTxnType _mode;
    std::optional<QString> _reason;
    QPointer<InventoryController> _controller;
    AppTextField *_qty = nullptr;
    AppTextField *_note = nullptr;
    QWidget *_modeChips = nullptr;
    QWidget *_preview = nullptr;
    QWidget *_qtyHost = nullptr;
    QWidget *_quickChips = nullptr;
    QWidget *_reasonTitle = nullptr;
    QWidget *_reasonChips = nullptr;
    QWidget *_saveHost = nullptr;
};
