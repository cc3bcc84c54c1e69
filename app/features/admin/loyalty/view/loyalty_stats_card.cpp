/*
 * Builds four tiles in a loop over a table of translation keys and keeps their value labels in a
 * list, which refresh fills by position. The figures come from the controller: its statsChanged
 * signal triggers refresh, and the reload button asks it to load them again. The card itself
 * starts no load when it is built; it shows what the controller holds at that moment.
 */
#include "features/admin/loyalty/view/loyalty_stats_card.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_card.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The order is bound to the positions refresh writes to: moving a key here without moving its line
// there puts a figure under the wrong caption.
const char *const kStatLabels[] = {"lyRewardsUnlocked", "lyRewardsUsed", "lyDiscountGiven",
                                   "lyRepeatCustomers"};

} // namespace

LoyaltyStatsCard::LoyaltyStatsCard(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    auto *body = new QWidget;
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (const char *key : kStatLabels) {
        auto *tile = new QWidget;
        tile->setObjectName(QStringLiteral("statTile"));
        tile->setAttribute(Qt::WA_StyledBackground);
        StyleRole::set(tile, Style::Role::panel);
        auto *column = new QVBoxLayout(tile);
        QLabel *value = LoyaltyViewParts::label(QString(), AppTheme::textLarge, true, AppTheme::nearBlack,
                                                QStringLiteral("stat_") + QString::fromLatin1(key));
        column->addWidget(value);
        column->addWidget(LoyaltyViewParts::label(trKey(QString::fromLatin1(key)), AppTheme::textSmall, false,
                                                  AppTheme::greyText));
        // Two tiles to a row: index 2 goes to row 1, column 0, and index 3 to row 1, column 1.
        grid->addWidget(tile, index / 2, index % 2);
        _values << value;
        ++index;
    }
    auto *reload = new QToolButton;
    reload->setObjectName(QStringLiteral("reloadStats"));
    reload->setAccessibleName(trKey(QStringLiteral("Refresh")));
    reload->setIcon(AppIcons::icon(AppIcon::sync, AppTheme::grey));
    reload->setAutoRaise(true);
    connect(reload, &QToolButton::clicked, this, [this] { GuardedZone::spawn(_controller.loadStats()); });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new LoyaltyCard(trKey(QStringLiteral("lyStatsTitle")), body, reload));
    connect(&_controller, &LoyaltyController::statsChanged, this, &LoyaltyStatsCard::refresh);
    refresh();
}

void LoyaltyStatsCard::refresh()
{
    // With no figures yet a default-built set takes their place, so the lines below need no case
    // of their own.
    const LoyaltyStats stats = _controller.stats().value_or(LoyaltyStats{});
    _values[0]->setText(QString::number(stats.rewardsUnlocked));
    _values[1]->setText(QString::number(stats.rewardsRedeemed));
    _values[2]->setText(QStringLiteral("₹") + loyaltyNum(stats.discountGiven));
    _values[3]->setText(QString::number(stats.repeatCustomers));
}
