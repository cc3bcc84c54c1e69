#pragma once
// The form that adds a stock item or edits one: name, category (with the known categories as chips), unit
// (fixed once created), opening quantity (new items), minimum, cost price and, when editing, the active
// switch. Saving goes through InventoryController::saveItem, which checks the name and duplicates.

#include "core/models/inventory/inventory_item.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <qcorotask.h>

class AppTextField;
class InventoryController;
class QCheckBox;
template <class T> class AppDropdown;

class InventoryItemForm : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryItemForm(std::optional<InventoryItem> item, QWidget *parent = nullptr);

    bool isSaving() const { return _saving; }
    // Checks and hands the input to the controller; ignored while a save runs.
    void save();

private:
    QCoro::Task<void> runSave(double minimum, double opening, std::optional<double> cost);
    void refreshCategoryChips();
    void setUnit(const QString &key);

    std::optional<InventoryItem> _item;
    QPointer<InventoryController> _controller;
    QString _unit;
    bool _saving = false;
    AppTextField *_name = nullptr;
    AppTextField *_category = nullptr;
    AppTextField *_opening = nullptr;
    AppTextField *_minimum = nullptr;
    AppTextField *_cost = nullptr;
    QCheckBox *_active = nullptr;
    QWidget *_categoryChips = nullptr;
    QWidget *_quantities = nullptr;
    AppDropdown<QString> *_unitPicker = nullptr;
};
