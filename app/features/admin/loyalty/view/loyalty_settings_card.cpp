/*
 * Shows the programme switch and the counting date, and writes a change to either straight into
 * the controller, which holds the values. The controller's two change signals both lead to
 * refresh, which rewrites the switch and the date buttons from what the controller then says.
 * Picking a date takes a detour through a coroutine that waits for the platform's picker and sets
 * the chosen day once the answer is in.
 */
#include "features/admin/loyalty/view/loyalty_settings_card.h"

#include "core/utils/clock.h"
#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_card.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/date_time_pickers.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// A registered picker takes precedence, so another one can be put in its place by registering it.
// The fallback is built on the first call that finds none and lives as long as the program, so the
// reference stays valid while pickDate waits on it.
DateTimePickers &loyaltyDatePickers()
{
    if (auto *registered = Get::maybeFind<DateTimePickers>())
        return *registered;
    static QtDateTimePickers system;
    return system;
}

} // namespace

LoyaltySettingsCard::LoyaltySettingsCard(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _switch(new QCheckBox), _date(new QPushButton),
      _allOrders(new QPushButton(trKey(QStringLiteral("lyAllOrders"))))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);

    auto *switchRow = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    const QString title = trKey(QStringLiteral("lyEnable"));
    texts->addWidget(LoyaltyViewParts::label(title, AppTheme::textBody, true, AppTheme::nearBlack));
    texts->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lyEnableHint")), AppTheme::textSmall,
                                             false, AppTheme::greyText));
    switchRow->addLayout(texts, 1);
    _switch->setObjectName(QStringLiteral("loyaltyEnabledSwitch"));
    // The switch carries no text of its own; without this name a screen reader would have nothing
    // to read out.
    _switch->setAccessibleName(title);
    StyleRole::set(_switch, Style::Role::toggle);
    switchRow->addWidget(_switch);
    column->addLayout(switchRow);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    const QString countFrom = trKey(QStringLiteral("lyCountFrom"));
    column->addWidget(LoyaltyViewParts::label(countFrom, AppTheme::textBody, true, AppTheme::nearBlack));

    auto *dateRow = new QHBoxLayout;
    _date->setObjectName(QStringLiteral("countFromButton"));
    _date->setAccessibleName(countFrom);
    _date->setIcon(AppIcons::icon(AppIcon::dateRange, AppTheme::primary));
    StyleRole::set(_date, Style::Role::secondary);
    _allOrders->setObjectName(QStringLiteral("countAllOrders"));
    _allOrders->setAccessibleName(_allOrders->text());
    _allOrders->setFlat(true);
    dateRow->addWidget(_date);
    dateRow->addWidget(_allOrders);
    dateRow->addStretch(1);
    column->addLayout(dateRow);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new LoyaltyCard(QString(), body));

    connect(_switch, &QCheckBox::toggled, this, [this](bool on) { _controller.setEnabled(on); });
    // A click handler cannot wait for the answer, so the task is handed over to run by itself.
    connect(_date, &QPushButton::clicked, this, [this] { GuardedZone::spawn(pickDate()); });
    connect(_allOrders, &QPushButton::clicked, this, [this] { _controller.setCountFrom(std::nullopt); });
    connect(&_controller, &LoyaltyController::isEnabledChanged, this, &LoyaltySettingsCard::refresh);
    connect(&_controller, &LoyaltyController::countFromChanged, this, &LoyaltySettingsCard::refresh);
    // Runs after the connections: for a programme already on, ticking the box passes once through
    // setEnabled with the value the controller already has.
    refresh();
}

void LoyaltySettingsCard::refresh()
{
    // setChecked emits toggled only when the state differs, so the round from switch to controller
    // and back ends here instead of looping.
    _switch->setChecked(_controller.isEnabled());
    const std::optional<DateTime> from = _controller.countFrom();
    // Without a date this button shows the same words as the one beside it, which the next line
    // hides.
    _date->setText(from ? LoyaltyViewParts::dayMonthYear(*from) : trKey(QStringLiteral("lyAllOrders")));
    _allOrders->setVisible(from.has_value());
}

QCoro::Task<void> LoyaltySettingsCard::pickDate()
{
    // The card can be destroyed while the picker is open. The guard turns null then, and no member
    // may be touched after the wait until it has been checked.
    QPointer<LoyaltySettingsCard> self(this);
    const QDate today = AppClock::now().date();
    const std::optional<DateTime> from = _controller.countFrom();
    const QDate initial = from ? from->date() : today;
    const std::optional<QDate> picked =
        co_await loyaltyDatePickers().pickDate(initial, QDate(firstYear, 1, 1), today);
    // A picker closed without a choice leaves the earlier date as it was.
    if (!self || !picked)
        co_return;
    // The day is stored as its midnight: 5 March 2025 becomes 5 March 2025, 00:00.
    _controller.setCountFrom(DateTime(QDateTime(*picked, QTime(0, 0))));
}
