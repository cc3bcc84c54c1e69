#pragma once
// The stock page on windows at least 1024 wide: header, a strip with the tab chips, the sync chip and "Add
// Item", the offline banner, and the selected tab's body (overview, item grid or history).

#include "features/admin/inventory/controller/inventory_page_state.h"

#include <QWidget>

class InventoryController;

class InventoryDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryDesktop(InventoryController &controller, QWidget *parent = nullptr);

private:
    QWidget *bodyFor(InventoryTab tab);

    InventoryController &_controller;
};
