#pragma once
// The stock page on windows narrower than 1024: a strip with the tab chips, the offline banner, the selected
// tab's body (overview, card list or history) and, on every tab but History, a floating "Add Item" button.
// The card list and the history run "Sync Now" when pulled down past their top.

#include "features/admin/inventory/controller/inventory_page_state.h"

#include <QWidget>

class InventoryController;

class InventoryMobile : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryMobile(InventoryController &controller, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QWidget *bodyFor(InventoryTab tab);
    void placeAddButton();
    // The space each tab's list keeps under its last card: the floating button's height and its gaps.
    int bottomRoom() const;

    InventoryController &_controller;
    QWidget *_add = nullptr;
};
