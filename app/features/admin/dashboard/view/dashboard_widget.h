#pragma once
// The admin home's body: the staff header on the desktop layout, then a scrolling column with the order
// status cards ("Orders Management"), the inventory cards ("Inventory Management") and the sales row ("Sales
// Summary"): the best sellers beside today's summary on a desktop body wider than 620 pixels, stacked
// otherwise. Showing it refreshes the order counts and today's summary.

#include <QWidget>

class AdminHeaderWidget;
class MetricsGrid;
class QBoxLayout;
class QVBoxLayout;

class DashboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DashboardWidget(QWidget *parent = nullptr);

    static constexpr int kSideBySideAbove = 620;

    bool isDesktop() const { return _desktop; }
    bool salesSideBySide() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWidth();

    bool _desktop = true;
    AdminHeaderWidget *_header;
    MetricsGrid *_orders;
    MetricsGrid *_inventory;
    QBoxLayout *_salesRow;
    QVBoxLayout *_column;
};
