/*
 * Builds the cards of the programme in two column widgets and turns one box layout to place these
 * beside or below each other. Each card gets only the controller, so an edit in one reaches
 * another through the controller and not through this tab. arrange runs at construction and again
 * on each resize, and the direction of _columns is the only record of the current arrangement.
 */
#include "features/admin/loyalty/view/loyalty_program_tab.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_milestones_card.h"
#include "features/admin/loyalty/view/loyalty_preview_card.h"
#include "features/admin/loyalty/view/loyalty_settings_card.h"
#include "features/admin/loyalty/view/loyalty_stats_card.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/single_flight_action.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QPointer>

LoyaltyProgramTab::LoyaltyProgramTab(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _columns(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    setObjectName(QStringLiteral("loyaltyProgramTab"));
    _columns->setContentsMargins(0, 0, 0, 0);
    _columns->setSpacing(Spacing::s4);

    auto *left = new QWidget;
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(Spacing::s4);
    leftColumn->addWidget(new LoyaltySettingsCard(controller));
    leftColumn->addWidget(new LoyaltyMilestonesCard(controller));
    ActionButtonWidget::Options save;
    save.text = trKey(QStringLiteral("save"));
    save.icon = AppIcon::check;
    save.showIcon = true;
    // Made once here and not inside onTap, so every tap calls the same action.
    const std::function<void()> saveProgram =
        singleFlightAction(&controller, &LoyaltyController::saveProgram);
    save.onTap = [saveProgram] {
        Helpers::hideKeyboard();
        saveProgram();
    };
    auto *saveButton = new ActionButtonWidget(save);
    saveButton->setObjectName(QStringLiteral("saveLoyalty"));
    saveButton->setAccessibleName(save.text);
    leftColumn->addWidget(saveButton, 0, Qt::AlignRight);
    // The stretch takes the spare height, so the cards stay at the top when the other column is
    // taller.
    leftColumn->addStretch(1);

    auto *right = new QWidget;
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(Spacing::s4);
    rightColumn->addWidget(new LoyaltyPreviewCard(controller));
    rightColumn->addWidget(new LoyaltyStatsCard(controller));
    rightColumn->addStretch(1);

    _columns->addWidget(left, 3);
    _columns->addWidget(right, 2);
    arrange();
}

bool LoyaltyProgramTab::isSideBySide() const
{
    return _columns->direction() == QBoxLayout::LeftToRight;
}

void LoyaltyProgramTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Index 0 is the left column and 1 the right, in the order they were added. Side by side, 1000
// pixels to share become 600 and 400. Stretch factors act along the layout's direction, so 3 and 2
// kept in the stacked form would divide the height instead.
void LoyaltyProgramTab::arrange()
{
    const bool wide = Responsive::isDesktop(this);
    _columns->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the columns share the width 3 : 2; one under the other each takes what it needs.
    _columns->setStretch(0, wide ? 3 : 0);
    _columns->setStretch(1, wide ? 2 : 0);
}
