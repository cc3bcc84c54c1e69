#pragma once
// What customers see: the progress card of a sample customer one order short of the first milestone, and one
// line per milestone with its range, minimum bill and reward. Milestones without an order count are left out.

#include "core/models/response_model/loyalty/loyalty_progress.h"

#include <QWidget>

class LoyaltyController;
class QVBoxLayout;

class LoyaltyPreviewCard : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyPreviewCard(LoyaltyController &controller, QWidget *parent = nullptr);

    // The sample customer of the preview for milestones sorted by order count, all above 0 (not empty).
    static LoyaltyProgress sampleProgress(const QList<LoyaltyMilestone> &kept);

private:
    void rebuild();

    LoyaltyController &_controller;
    QVBoxLayout *_content;
};
