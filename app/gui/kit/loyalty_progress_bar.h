#pragma once
// The loyalty progress card: orders done and left until the next reward, a progress bar, and the minimum
// bill an order must reach to count. With the two texts the loyalty screens build around it.

#include "core/models/response_model/loyalty/loyalty_progress.h"

#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;

// "12" for 12.0, "12.50" for 12.5; an absent number is 0.
QString loyaltyNum(std::optional<double> number);

// The translated one-line description of a milestone's reward ("₹50 off", "10% off (max ₹100)", "Free 2 ×
// Naan").
QString loyaltyRewardText(const loyalty_response::LoyaltyMilestone &milestone);

class LoyaltyProgressBar : public QWidget
{
    Q_OBJECT
public:
    LoyaltyProgressBar(const LoyaltyProgress &progress, const QString &rewardText, bool compact = false,
                       QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _padding;
};
