#pragma once
// The payment completion ring: a 120-pixel painted circle, a light grey track under an arc from the top,
// clockwise, over the completed fraction, with the rate and "Completed" in its middle. It repaints only when
// its fraction or colour changes.

#include "features/admin/analytics/view/charts/payment_stats_layout.h"

#include <QWidget>

class CompletionRing : public QWidget
{
    Q_OBJECT
public:
    explicit CompletionRing(const PaymentStatsLayout::Ring &ring, QWidget *parent = nullptr);

    void setRing(const PaymentStatsLayout::Ring &ring);
    const PaymentStatsLayout::Ring &ring() const { return _ring; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    PaymentStatsLayout::Ring _ring;
};
