#pragma once
// The card where the owner enters the review link or Place ID: the field (Enter saves), the help, Save and
// Test link, the switch of the review QR once a link is set up, and the note on Google's review policy.

#include "features/admin/review/view/google_review_card.h"

#include <QPointer>
#include <QPropertyNotifier>

class GoogleReviewController;
class QCheckBox;
class QPushButton;

class ReviewLinkSetupCard : public GoogleReviewCard
{
    Q_OBJECT
public:
    explicit ReviewLinkSetupCard(GoogleReviewController &controller, QWidget *parent = nullptr);

private:
    void refresh();

    QPointer<GoogleReviewController> _controller;
    QPushButton *_testLink;
    QWidget *_switchRow;
    QCheckBox *_enableQr;
    QPropertyNotifier _settingsNotifier;
};
