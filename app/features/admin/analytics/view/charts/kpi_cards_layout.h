#pragma once
// The four key-figure cards of the analytics page (revenue, orders, average order value, top item) from the
// period's dashboard record: their texts, accent gradients and the change against the previous period
// (shown only when it is not 0, its magnitude with one decimal, the sign carried by the badge).
//
//   revenue 1,500,000 → "₹1.5M"; average 349.5 → "₹350"; change −8.66 → falling badge "8.7%"
//   a top item name longer than 18 characters is cut to 18 followed by "…"

#include "core/models/response_model/analytics/analytics_dashboard_res.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace KpiCardsLayout
{

inline constexpr int kNameLength = 18;
inline constexpr int kMobileGap = 12;
inline constexpr int kDesktopGap = 16;

enum class Icon { revenue, orders, average, topItem };

struct Inputs {
    double totalRevenue = 0;
    int totalOrders = 0;
    double avgOrderValue = 0;
    double topItemRevenue = 0;
    QString topItemName;
    QString periodLabel;
    std::optional<analytics_dashboard_res::Comparison> comparison;
};

struct Card {
    QString title;
    QString value;
    QString subtitle;
    double change = 0; // percent; 0 shows no badge
    Icon icon;
    QColor from; // the accent
    QColor to;
};

// The inputs the page derives from its dashboard record; `today` decides the period label.
Inputs inputsOf(const std::optional<analytics_dashboard_res::DashboardData> &data, const QDate &today);
QList<Card> cards(const Inputs &inputs);
QString changeText(double change);
bool rising(double change);
// The desktop badge's text and pale fill: green when rising, red when falling.
QColor badgeColour(double change);
QColor badgeFill(double change);
QString shortName(const QString &name);

inline constexpr int kDesktopHeight = 176;
inline constexpr int kMobileCardHeight = 128;
// The four card boxes in a widget `width` wide: one row on desktop, two per row otherwise.
QList<QRectF> cardBoxes(bool desktop, double width);
double totalHeight(bool desktop);

} // namespace KpiCardsLayout
