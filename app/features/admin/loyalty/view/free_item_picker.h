#pragma once
// The free item of a milestone: the dish (chosen in the menu search dialog), its size among the dish's
// labelled variants and the quantity 1 to 5. It follows the milestone and the loaded menu.

#include "features/admin/loyalty/controller/loyalty_controller.h"

#include <QWidget>
#include <qcorotask.h>

class QComboBox;
class QPushButton;

class FreeItemPicker : public QWidget
{
    Q_OBJECT
public:
    FreeItemPicker(LoyaltyController &controller, MilestoneRef milestone, QWidget *parent = nullptr);

private:
    void refresh();
    QCoro::Task<void> pickItem();
    void change(const std::function<void(LoyaltyMilestone &)> &edit);

    LoyaltyController &_controller;
    MilestoneRef _milestone;
    QPushButton *_itemField;
    QComboBox *_size;
    QComboBox *_quantity;
};
