#pragma once
// The admin home's sales row, read from the analytics controller (taken, or registered when none is and
// the role may see revenue):
//   SalesTrendCard  "Sales Summary" of today: revenue, orders, average value and the revenue breakdown;
//                   zeros while no summary of today is held (a summary of another day is not today's);
//                   today's summary is fetched again each time the card is shown
//   TopSellingCard  "Top Selling Items": the first five best sellers of today's summary (the home shows the
//                   day, whatever range was last picked on the analytics page), or "No Sales Data"; a failed
//                   load is said, and with nothing of today held no list is shown

#include <QFrame>
#include <QPointer>

class AnalyticsController;
class QLabel;
class QVBoxLayout;

class SalesTrendCard : public QFrame
{
    Q_OBJECT
public:
    explicit SalesTrendCard(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    QLabel *addRow(QVBoxLayout *column, const QString &name, const QString &label, bool destructive = false);

    QPointer<AnalyticsController> _analytics;
    QLabel *_failed;
    QLabel *_revenue;
    QLabel *_orders;
    QLabel *_average;
    QLabel *_subTotal;
    QLabel *_charges;
    QLabel *_discount;
};

class TopSellingCard : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kShown = 5;

    explicit TopSellingCard(QWidget *parent = nullptr);

private:
    void refresh();

    QPointer<AnalyticsController> _analytics;
    QLabel *_failed;
    QVBoxLayout *_rows;
};
