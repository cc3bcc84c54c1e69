#pragma once
// The card of the review QR: without a set-up link or review page a grey "not set up" box only; otherwise
// the red notice while the QR is switched off, the poster, the Download, Share, Print and Copy link
// buttons and the review page's address as selectable text.

#include "features/admin/review/view/google_review_card.h"

#include <QPointer>
#include <QPropertyNotifier>

class GoogleReviewController;
class QLabel;
class ReviewPoster;

class ReviewQrCard : public GoogleReviewCard
{
    Q_OBJECT
public:
    explicit ReviewQrCard(GoogleReviewController &controller, QWidget *parent = nullptr);
    ReviewPoster *poster() const { return _poster; }

private:
    void refresh();

    QPointer<GoogleReviewController> _controller;
    QWidget *_notSetUp;
    QLabel *_disabledNotice;
    QWidget *_ready; // poster, buttons and address
    ReviewPoster *_poster;
    QLabel *_address;
    QPropertyNotifier _settingsNotifier;
    QPropertyNotifier _restaurantNotifier;
};
