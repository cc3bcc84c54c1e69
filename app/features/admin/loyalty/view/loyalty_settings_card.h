#pragma once
// The programme switch and the date from which billed orders count (all past orders when none), picked in
// the platform's date picker between 1 January 2020 and today. Nothing is sent until Save.

#include <QWidget>
#include <qcorotask.h>

class LoyaltyController;
class QCheckBox;
class QPushButton;

class LoyaltySettingsCard : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltySettingsCard(LoyaltyController &controller, QWidget *parent = nullptr);

    static constexpr int firstYear = 2020;

private:
    void refresh();
    QCoro::Task<void> pickDate();

    LoyaltyController &_controller;
    QCheckBox *_switch;
    QPushButton *_date;
    QPushButton *_allOrders;
};
