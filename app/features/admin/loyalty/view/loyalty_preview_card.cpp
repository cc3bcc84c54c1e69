/*
 * Redraws a preview of the milestones each time the controller reports a change to them. rebuild
 * filters the controller's sorted list once, and both the progress bar and the lines below it come
 * from that filtered list. The bar needs a customer's progress, so sampleProgress makes one up
 * from the first milestone.
 */
#include "features/admin/loyalty/view/loyalty_preview_card.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_card.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LoyaltyPreviewCard::LoyaltyPreviewCard(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _content(new QVBoxLayout)
{
    auto *body = new QWidget;
    body->setLayout(_content);
    _content->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new LoyaltyCard(trKey(QStringLiteral("lyPreview")), body));
    connect(&_controller, &LoyaltyController::milestonesChanged, this, &LoyaltyPreviewCard::rebuild);
    rebuild();
}

LoyaltyProgress LoyaltyPreviewCard::sampleProgress(const QList<LoyaltyMilestone> &kept)
{
    const LoyaltyMilestone &first = kept.first();
    // With a first milestone at 5 orders the sample has 4 done and 1 to go; at 1 order it has 0
    // done and still 1 to go. The subtraction for ordersToNext thus gives 1 whatever the
    // milestone.
    const int done = first.afterOrders - 1;
    LoyaltyProgress sample;
    sample.totalOrders = done;
    sample.ordersInCycle = done;
    sample.nextMilestone = first;
    sample.ordersToNext = first.afterOrders - done;
    sample.nextOrderMinValue = first.minOrderValue;
    sample.milestones = kept;
    return sample;
}

void LoyaltyPreviewCard::rebuild()
{
    clearLayoutLater(_content);
    QList<LoyaltyMilestone> kept;
    // Filtering keeps the order of the sorted list, so kept.first() is the earliest milestone that
    // has an order count.
    for (const LoyaltyMilestone &milestone : _controller.sortedMilestones())
        if (milestone.afterOrders > 0)
            kept << milestone;
    // sampleProgress and the bar's reward text use first(), which must not be called on an empty
    // list, so an empty one ends here with a hint.
    if (kept.isEmpty()) {
        _content->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lyNeedMilestone")),
                                                    AppTheme::textBody, false, AppTheme::grey,
                                                    QStringLiteral("previewEmpty")));
        return;
    }
    _content->addWidget(new LoyaltyProgressBar(sampleProgress(kept), loyaltyRewardText(kept.first())));
    for (const LoyaltyMilestone &milestone : kept) {
        QString line =
            trParams(QStringLiteral("lyOrdersRange"),
                     {{QStringLiteral("from"), QString::number(_controller.rangeStartFor(milestone))},
                      {QStringLiteral("to"), QString::number(milestone.afterOrders)}});
        // A minimum of 0 leaves the bracket out, and the line goes from the range straight to the
        // arrow and the reward.
        if (milestone.minOrderValue > 0)
            line += QStringLiteral(" (") +
                    trParams(QStringLiteral("lyMinEach"),
                             {{QStringLiteral("amount"), loyaltyNum(milestone.minOrderValue)}}) +
                    u')';
        line += QStringLiteral(" → ") + loyaltyRewardText(milestone);
        auto *row = new QHBoxLayout;
        row->addWidget(new IconView(AppIcon::checkCircle, AppTheme::nearBlack, 16));
        row->addWidget(LoyaltyViewParts::label(line, AppTheme::textBody, false, AppTheme::nearBlack,
                                               QStringLiteral("previewLine")),
                       1);
        _content->addLayout(row);
    }
}
