#pragma once
// One restaurant on the guest's rewards screen: its logo and name with the orders counted, the progress
// towards the next reward while its programme is on, every ready reward (reserved ones too) and the first
// three used ones with the day they were used.

#include "core/models/response_model/loyalty/loyalty_progress.h"

#include <QWidget>

class RestaurantRewardsCard : public QWidget
{
    Q_OBJECT
public:
    explicit RestaurantRewardsCard(const LoyaltyProgress &progress, QWidget *parent = nullptr);

    static constexpr int kUsedRewardsShown = 3;

protected:
    void paintEvent(QPaintEvent *) override;
};
