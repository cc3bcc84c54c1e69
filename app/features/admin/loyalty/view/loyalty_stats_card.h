#pragma once
// The programme's figures of the last 30 days in four tiles (0 while there are none), with a refresh button.

#include <QWidget>

class LoyaltyController;
class QLabel;

class LoyaltyStatsCard : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyStatsCard(LoyaltyController &controller, QWidget *parent = nullptr);

private:
    void refresh();

    LoyaltyController &_controller;
    QList<QLabel *> _values;
};
