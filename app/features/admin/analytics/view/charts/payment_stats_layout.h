#pragma once
// What the payment statistics card draws: the completion ring (green from 80 % up, else amber; the arc
// sweeps the rate limited to a full circle), one row per payment method with its share of all amounts, and
// the warning strip of payments still pending.
//
//   rate 79.96: amber, text "80.0%"; rate 120: sweeps 360°; cash 3000 and upi 1000: shares 0.75 and 0.25

#include "core/models/response_model/analytics/payment_stats.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace PaymentStatsLayout
{

inline constexpr double kGoodRate = 80;
inline constexpr double kRingStroke = 10;
inline constexpr int kSideBySideFrom = 1024;

struct Ring {
    double progress = 0; // 0..1 of the circle
    QColor colour;
    QString rateText; // "87.5%"
};

struct MethodRow {
    QString label;
    QString count;   // "12 txn"
    QString amount;  // "₹3K"
    QString average; // "avg ₹250"
    QColor colour;
    double share = 0; // 0..1
};

struct PendingStrip {
    QString count;  // "3 pending payments"
    QString amount; // "₹1.2K"
};

Ring completionRing(const std::optional<payment_stats::PaymentMetrics> &metrics);
// The circle the ring is stroked along in a box: centred, radius (width − stroke) ÷ 2.
QRectF ringCircle(const QSizeF &box);
// The arc's start and sweep in Qt's 1/16 degree units: from the top, clockwise.
int ringStartAngle();
int ringSpanAngle(double progress);
QList<MethodRow> methodRows(const QList<payment_stats::PaymentMethodStat> &methods);
QString methodsCaption(qsizetype count);
// None unless the pending count is above 0.
std::optional<PendingStrip> pendingStrip(const std::optional<payment_stats::PaymentMetrics> &metrics);

} // namespace PaymentStatsLayout
