#pragma once
// The four key-figure cards of the analytics page (revenue, orders, average order value, top item), painted:
// on desktop four white cards in one row with a gradient top bar, a gradient icon tile and a change badge;
// narrower, four gradient cards two per row with a large faint icon and a white change pill. Each card
// casts a soft shadow of its accent colour (8 % on desktop, 30 % narrower), in room kept below the cards.
// Built anew with the page's inputs whenever the dashboard record changes.

#include "features/admin/analytics/view/charts/kpi_cards_layout.h"

#include <QWidget>

class MetricsCardsWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShadowRoom = 12;

    explicit MetricsCardsWidget(const KpiCardsLayout::Inputs &inputs, QWidget *parent = nullptr);

    const QList<KpiCardsLayout::Card> &cards() const { return _cards; }
    bool isDesktop() const;
    // Where card `index` is painted at the present width.
    QRectF cardRect(int index) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintDesktopCard(QPainter &painter, const KpiCardsLayout::Card &card, const QRectF &box) const;
    void paintMobileCard(QPainter &painter, const KpiCardsLayout::Card &card, const QRectF &box) const;

    QList<KpiCardsLayout::Card> _cards;
};
