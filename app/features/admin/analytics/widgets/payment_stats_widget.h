#pragma once
// The payment statistics card: the completion ring beside (window at least 1024 wide) or above the rows of
// the payment methods with their share bars, and a warning strip while payments are pending. Built anew
// whenever the payment statistics record changes.

#include "core/models/response_model/analytics/payment_stats.h"
#include "features/admin/analytics/widgets/analytics_card_frame.h"

class QBoxLayout;

class PaymentStatsWidget : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    PaymentStatsWidget(const QList<payment_stats::PaymentMethodStat> &methods,
                       const std::optional<payment_stats::PaymentMetrics> &metrics,
                       QWidget *parent = nullptr);

    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *_content;
};
