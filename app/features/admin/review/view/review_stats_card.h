#pragma once
// The review page's figures of the last 30 days: scans, reviews copied and hand-overs to Google in three
// tiles, then one bar per star rating (5 down to 1), each filled relative to the most picked rating. The
// refresh icon reloads the figures.

#include "core/models/response_model/google_review/google_review_response.h"
#include "features/admin/review/view/google_review_card.h"

#include <QPointer>
#include <QPropertyNotifier>

class GoogleReviewController;
class QLabel;
class QProgressBar;

class ReviewStatsCard : public GoogleReviewCard
{
    Q_OBJECT
public:
    static constexpr int kBarSteps = 1000; // a bar's value at full length

    explicit ReviewStatsCard(GoogleReviewController &controller, QWidget *parent = nullptr);

    // A rating's share of the bar: its count over the largest count, 0 when that is 0.
    static double barFraction(int count, int largest);

private:
    void refresh();

    QPointer<GoogleReviewController> _controller;
    QList<QLabel *> _tiles;      // scans, copied, redirected
    QList<QLabel *> _starCounts; // 5 stars first
    QList<QProgressBar *> _bars; // 5 stars first
    QPropertyNotifier _statsNotifier;
};
