/*
 * Keeps a column of milestone editors in step with the controller's milestones. The add button
 * only calls the controller; rows change when milestonesChanged comes back and runs syncRows,
 * which also fills the card at the start. _rowWidgets holds the rows on show in layout order and
 * is what the next sync compares with the milestones.
 */
#include "features/admin/loyalty/view/loyalty_milestones_card.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_card.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "features/admin/loyalty/view/milestone_editor_row.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LoyaltyMilestonesCard::LoyaltyMilestonesCard(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _rows(new QVBoxLayout)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel *hint = LoyaltyViewParts::label(trKey(QStringLiteral("lyMilestonesHint")), AppTheme::textSmall,
                                           false, AppTheme::greyText);
    hint->setWordWrap(true);
    column->addWidget(hint);
    _rows->setSpacing(Spacing::s2);
    column->addLayout(_rows);
    auto *add = new QPushButton(AppIcons::icon(AppIcon::add, AppTheme::primary),
                                trKey(QStringLiteral("lyAddMilestone")));
    add->setObjectName(QStringLiteral("addMilestone"));
    add->setAccessibleName(add->text());
    add->setFlat(true);
    StyleRole::set(add, Style::Role::link);
    column->addWidget(add, 0, Qt::AlignLeft);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new LoyaltyCard(trKey(QStringLiteral("lyMilestones")), body));

    connect(add, &QPushButton::clicked, this, [this] { _controller.addMilestone(); });
    connect(&_controller, &LoyaltyController::milestonesChanged, this, &LoyaltyMilestonesCard::syncRows);
    syncRows();
}

// Takes all rows out of the layout, then adds them in the controller's order. Going from
// milestones A, B, C to C, A, D retires B's row, reuses the rows of C and A and builds one for D.
void LoyaltyMilestonesCard::syncRows()
{
    const QList<MilestoneRef> milestones = _controller.milestoneRefs();
    QList<MilestoneEditorRow *> kept;
    for (MilestoneEditorRow *row : std::as_const(_rowWidgets)) {
        _rows->removeWidget(row);
        if (milestones.contains(row->milestone())) {
            kept << row;
        } else {
            // Out of the layout the row would still be painted at its old place until it is
            // deleted, so it is hidden at once. deleteLater keeps it valid until control is back
            // in the event loop, in case the change came from the row itself.
            row->hide();
            row->deleteLater();
        }
    }
    _rowWidgets.clear();
    for (const MilestoneRef &milestone : milestones) {
        MilestoneEditorRow *row = nullptr;
        for (MilestoneEditorRow *candidate : std::as_const(kept))
            if (candidate->milestone() == milestone)
                row = candidate;
        if (!row)
            row = new MilestoneEditorRow(_controller, milestone);
        _rows->addWidget(row);
        _rowWidgets << row;
    }
}
