#include "features/admin/settings/view/operating_hours_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/wide_page_save.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/bound_text_field.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/kit/width_columns.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace
{

// "HH:mm" as hour and minute; none for any other text.
std::optional<QTime> parseTime(const QString &text)
{
    const QStringList parts = text.split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    if (parts.size() != 2)
        return std::nullopt;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return QTime(hour, minute);
}

// The modal time picker, starting at `start`; none when dismissed.
std::optional<QTime> pickTime(QWidget *parent, QTime start)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("timePicker"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new QTimeEdit(start);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    layout->addWidget(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->time();
}

QCheckBox *switchFor(const QString &name, bool on, QWidget *parent)
{
    auto *toggle = new QCheckBox(parent);
    toggle->setObjectName(name);
    toggle->setChecked(on);
    return toggle;
}

} // namespace

OperatingHoursDesktop::OperatingHoursDesktop(bool embedded, QWidget *parent)
    : QWidget(parent), _controller(SettingsViewParts::ensureProfileController()), _embedded(embedded),
      _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(embedded ? 20 : 24, 16, 20, 16);
    auto *title = new QLabel(trKey(QStringLiteral("operatingHours")));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    _layout->addWidget(title);
    _layout->addWidget(new QLabel(trKey(QStringLiteral("manageWeeklySchedule"))));
    rebuild();
    if (QWidget *save = WidePageSave::button(embedded, QStringLiteral("saveOperatingHours"),
                                             QStringLiteral("saveOperatingHours"),
                                             &AdminProfileController::updateRestaurantWorkingHours))
        _layout->addWidget(save, 0, Qt::AlignLeft);
    _layout->addStretch(1);
    for (auto signal : {&AdminProfileController::isAcceptingOrdersChanged,
                        &AdminProfileController::is24x7Changed, &AdminProfileController::weekScheduleChanged})
        connect(&_controller, signal, this, &OperatingHoursDesktop::rebuild, Qt::QueuedConnection);
}

void OperatingHoursDesktop::rebuild()
{
    AdminProfileController &c = _controller;
    auto *card = new SettingsCard(true, this);
    QVBoxLayout *content = card->content();

    const bool accepting = c.isAcceptingOrders();
    auto *acceptance = new QHBoxLayout;
    auto *acceptanceText = new QLabel(
        accepting
            ? QStringLiteral("Online Ordering: ACCEPTING ORDERS\nCustomers can scan table QR code and place "
                             "online orders.")
            : QStringLiteral("Online Ordering: NOT ACCEPTING ORDERS\nOnline ordering is turned OFF. "
                             "Customers will see your custom message when scanning QR code."));
    acceptanceText->setObjectName(QStringLiteral("acceptanceStatus"));
    StyleRole::setTone(acceptanceText, accepting ? QStringLiteral("success") : QStringLiteral("red"));
    acceptance->addWidget(acceptanceText, 1);
    auto *acceptSwitch = switchFor(QStringLiteral("acceptingOrdersSwitch"), accepting, card);
    connect(acceptSwitch, &QCheckBox::toggled, &c, &AdminProfileController::toggleAcceptingOrders);
    acceptance->addWidget(acceptSwitch);
    content->addLayout(acceptance);
    if (!accepting) {
        AppTextField::Options message;
        message.label = QStringLiteral("Custom Offline Message for Customers");
        message.hint =
            QStringLiteral("e.g. This restaurant is currently not accepting orders. Please try later.");
        content->addWidget(
            boundTextField(c.orderAcceptanceMessageCtrl, message, QStringLiteral("offlineMessage")));
    }

    auto *roundTheClock = new QHBoxLayout;
    roundTheClock->addWidget(new QLabel(trKey(QStringLiteral("operation24x7")) + u'\n' +
                                        trKey(c.is24x7() ? QStringLiteral("Always Open Message")
                                                         : QStringLiteral("Enable 24x7 Mode"))),
                             1);
    auto *allDay = switchFor(QStringLiteral("is24x7Switch"), c.is24x7(), card);
    connect(allDay, &QCheckBox::toggled, &c, &AdminProfileController::toggle24x7);
    roundTheClock->addWidget(allDay);
    content->addLayout(roundTheClock);

    if (c.is24x7()) {
        auto *notice =
            new QLabel(trKey(QStringLiteral("alwaysOpen")) + u'\n' +
                       trKey(QStringLiteral("Your Restaurant Is Set To Operate 24/7. Custom Weekly "
                                            "Schedules Are Disabled.")));
        notice->setObjectName(QStringLiteral("alwaysOpenNotice"));
        content->addWidget(notice);
    } else {
        content->addWidget(new QLabel(trKey(QStringLiteral("weeklySchedule"))));
        // Two cards to a row while the schedule is at least 520 wide (never on the narrow page), else one.
        const bool narrowPage = !_embedded && Helpers::isMobile();
        auto *days = new WidthColumns(
            {.twoColumnsFrom = narrowPage ? QWIDGETSIZE_MAX : 520, .spacing = 12, .singleSpacing = 10}, card);
        const QList<Schedule> week = c.weekSchedule();
        for (int i = 0; i < week.size(); ++i) {
            const Schedule &day = week[i];
            const bool open = day.isOpen.value_or(false);
            auto *dayCard = new SettingsCard(true, card);
            dayCard->setObjectName(QStringLiteral("day%1").arg(i));
            auto *head = new QHBoxLayout;
            const QString name = day.day.value_or(QString());
            head->addWidget(new QLabel(name.left(3).toUpper() + QStringLiteral("  ") + name), 1);
            head->addWidget(new QLabel(trKey(open ? QStringLiteral("Open") : QStringLiteral("Closed"))));
            auto *daySwitch = switchFor(QStringLiteral("daySwitch%1").arg(i), open, dayCard);
            connect(daySwitch, &QCheckBox::toggled, &c, [&c, i](bool on) { c.setDayOpen(i, on); });
            head->addWidget(daySwitch);
            dayCard->content()->addLayout(head);
            if (open) {
                auto *times = new QHBoxLayout;
                const struct {
                    QString text;
                    const char *name;
                    bool opening;
                } fields[] = {{day.openTime.value_or(QStringLiteral("09:00")), "openTime", true},
                              {day.closeTime.value_or(QStringLiteral("22:00")), "closeTime", false}};
                for (const auto &field : fields) {
                    auto *button = new QPushButton(field.text);
                    button->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(field.name)).arg(i));
                    button->setAccessibleName(trKey(field.opening ? QStringLiteral("Opening Time")
                                                                  : QStringLiteral("Closing Time")));
                    const QString current = field.text;
                    const bool opening = field.opening;
                    connect(button, &QPushButton::clicked, &c, [&c, i, current, opening, button] {
                        const auto start = parseTime(current);
                        if (!start)
                            return;
                        const auto picked = pickTime(button->window(), *start);
                        if (!picked)
                            return;
                        const QString text = picked->toString(QStringLiteral("HH:mm"));
                        const Schedule entry = c.weekSchedule().value(i);
                        c.updateDaySchedule(i, opening ? entry.copyWith(std::nullopt, text)
                                                       : entry.copyWith(std::nullopt, std::nullopt, text));
                    });
                    times->addWidget(button);
                }
                dayCard->content()->addLayout(times);
            }
            days->addWidget(dayCard);
        }
        content->addWidget(days);
    }

    replaceWidgetLater(_layout, _card, card);
}
