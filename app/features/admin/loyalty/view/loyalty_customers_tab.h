#pragma once
// The customers tab: a search by mobile number or name (sent 400 ms after the last change), the counted
// customers page after page with "View" for the next page, and each customer's detail on a tap.

#include <QWidget>

class LoyaltyController;
class QPushButton;
class QVBoxLayout;

class LoyaltyCustomersTab : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyCustomersTab(LoyaltyController &controller, QWidget *parent = nullptr);

private:
    void rebuild();

    LoyaltyController &_controller;
    QVBoxLayout *_list;
};
