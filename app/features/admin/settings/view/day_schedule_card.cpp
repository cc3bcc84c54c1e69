/*
 * Builds the card of one weekday from the Schedule it is given: a badge, the name, the state, a
 * switch and, for an open day, two time buttons. The card does not edit its own labels. The switch
 * and the buttons pass changes to the controller by the day's index, and a card made from the
 * changed week shows the result. Time picking runs as a coroutine that may outlast the card, so it
 * holds the controller through a QPointer and copies the rest.
 */
#include "features/admin/settings/view/day_schedule_card.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/time_picker_dialog.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace
{

constexpr int kTimeIconSize = 20;

// Stand in for times missing from an open day, and match the hours that setDayOpen writes. Showing
// them stores nothing; the controller changes only when a time is picked.
const QString kDefaultOpen = QStringLiteral("09:00");
const QString kDefaultClose = QStringLiteral("22:00");
constexpr int kDotSize = 8;
// Holds the widest three-letter day (MON, WED) in the badge's bold text with its side padding.
constexpr int kBadgeWidth = 48;

// "HH:mm" as a time; none for a text without two whole numbers split by ":" or out of range.
std::optional<QTime> readTime(const QString &text)
{
    // An invalid time and std::invalid_argument both end as none, so the caller has one case to
    // test. Other exceptions pass through.
    try {
        const QTime time = Helpers::parseTime(text);
        if (time.isValid())
            return time;
    } catch (const std::invalid_argument &) {
    }
    return std::nullopt;
}

// Asks for a time starting at `current` and stores it in the day at `index`; a dismissed picker, or a day
// the controller no longer holds, changes nothing.
QCoro::Task<> pickInto(QPointer<AdminProfileController> controller, int index, QTime current, bool opening)
{
    // The card or the controller can disappear while the picker is open. Nothing after this wait
    // uses the card, and the controller and the length of its week are checked again.
    const std::optional<QTime> picked = co_await TimePickerDialog::pick(current);
    if (!picked || !controller || index >= controller->weekSchedule().size())
        co_return;
    const QString text = Helpers::formatTime(*picked);
    // The day is read after the pick and not before it, so a change made in the meantime is kept
    // and just the one time is replaced.
    const Schedule day = controller->weekSchedule().at(index);
    // The arguments are the open flag, the opening time and the closing time; std::nullopt marks
    // those that this pick does not concern.
    controller->updateDaySchedule(index, opening ? day.copyWith(std::nullopt, text)
                                                 : day.copyWith(std::nullopt, std::nullopt, text));
}

} // namespace

DayScheduleCard::DayScheduleCard(AdminProfileController &controller, int index, const Schedule &day,
                                 QWidget *parent)
    : QFrame(parent), _open(day.isOpen.value_or(false))
{
    setObjectName(QStringLiteral("day%1").arg(index));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::outline);
    StyleRole::setTone(this, tone());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);

    const QString name = day.day.value_or(QString());
    auto *head = new QHBoxLayout;
    head->setSpacing(Spacing::s2);
    // "Monday" gives "MON"; a day without a name leaves the badge empty.
    auto *badge = new QLabel(name.left(3).toUpper(), this);
    badge->setObjectName(QStringLiteral("dayBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(AppTheme::font(AppTheme::textSmall, QFont::Bold));
    // One width for every day, so the day names of the cards start level whatever the letters.
    badge->setFixedWidth(kBadgeWidth);
    StyleRole::set(badge, Style::Role::solid);
    StyleRole::setTone(badge, tone());
    head->addWidget(badge);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    auto *dayName = new QLabel(name, this);
    dayName->setObjectName(QStringLiteral("dayName"));
    dayName->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    texts->addWidget(dayName);
    auto *state = new QHBoxLayout;
    state->setSpacing(Spacing::s1);
    // The state has its own pair of tones, green or red in meaning, apart from the primary or
    // neutral tone that the card and badge take from tone().
    const Style::Tone stateTone = _open ? Style::Tone::success : Style::Tone::danger;
    auto *dot = new QWidget(this);
    dot->setObjectName(QStringLiteral("dayStateDot"));
    dot->setFixedSize(kDotSize, kDotSize);
    dot->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(dot, Style::Role::dot);
    StyleRole::setTone(dot, stateTone);
    state->addWidget(dot);
    auto *stateText = new QLabel(trKey(_open ? QStringLiteral("open") : QStringLiteral("closed")), this);
    stateText->setObjectName(QStringLiteral("dayState"));
    stateText->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    StyleRole::setTone(stateText, stateTone);
    state->addWidget(stateText);
    state->addStretch(1);
    texts->addLayout(state);
    head->addLayout(texts, 1);

    auto *toggle = new QCheckBox(this);
    toggle->setObjectName(QStringLiteral("daySwitch%1").arg(index));
    toggle->setAccessibleName(name);
    // Set before the signal is connected. Otherwise building the card of an open day would call
    // setDayOpen and reset its hours to 09:00 and 22:00.
    toggle->setChecked(_open);
    StyleRole::set(toggle, Style::Role::toggle);
    // The handler keeps a QPointer because a plain reference could not tell that the controller
    // had been destroyed before the card.
    QPointer<AdminProfileController> held(&controller);
    connect(toggle, &QCheckBox::toggled, this, [held, index](bool on) {
        if (held)
            held->setDayOpen(index, on);
    });
    head->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addLayout(head);

    // A closed day gets no time buttons, so its hours can be edited only after it has been
    // switched on.
    if (_open) {
        auto *times = new QHBoxLayout;
        times->setSpacing(Spacing::s2);
        times->addWidget(timeField(controller, index, day.openTime.value_or(kDefaultOpen), true), 1);
        times->addWidget(timeField(controller, index, day.closeTime.value_or(kDefaultClose), false), 1);
        column->addLayout(times);
    }
}

Style::Tone DayScheduleCard::tone() const
{
    return _open ? Style::Tone::primary : Style::Tone::neutral;
}

// Builds a button that looks like a form field, with its icon and two labels laid out inside it.
// The time shown is also where the picker starts.
QWidget *DayScheduleCard::timeField(AdminProfileController &controller, int index, const QString &time,
                                    bool opening)
{
    const QString caption = trKey(opening ? QStringLiteral("openingTime") : QStringLiteral("closingTime"));
    auto *field = new QPushButton(this);
    field->setObjectName((opening ? QStringLiteral("openTime") : QStringLiteral("closeTime")) +
                         QString::number(index));
    field->setAccessibleName(caption);
    // The button has no text of its own, so assistive tools get the caption as its name and the
    // time as its description.
    field->setAccessibleDescription(time);
    field->setCursor(Qt::PointingHandCursor);
    StyleRole::set(field, Style::Role::outline);
    StyleRole::setTone(field, tone());
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    row->setSpacing(Spacing::s2);
    // A sun for the opening time, a moon for the closing time.
    // The fields show while the day is open, in the open day's brand colour.
    auto *icon =
        new IconView(opening ? AppIcon::sunny : AppIcon::moon, AppTheme::primary, kTimeIconSize, field);
    icon->setObjectName(opening ? QStringLiteral("openTimeIcon") : QStringLiteral("closeTimeIcon"));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *label = new QLabel(caption, field);
    label->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(label, Style::Role::caption);
    texts->addWidget(label);
    auto *value = new QLabel(time, field);
    value->setObjectName(QStringLiteral("timeValue"));
    value->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    texts->addWidget(value);
    row->addLayout(texts, 1);
    // The icon and labels lie over the button; letting the mouse through makes the whole field
    // react to hovering and clicking.
    for (QWidget *part : std::initializer_list<QWidget *>{icon, label, value})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A QPushButton works out its size from its own text and icon and ignores a layout inside it,
    // so without this the two lines could be cut off.
    field->setMinimumHeight(row->sizeHint().height());
    QPointer<AdminProfileController> held(&controller);
    connect(field, &QPushButton::clicked, this, [held, index, time, opening] {
        // Uses the text the card was built with. If it cannot be read as a time, the click does
        // nothing.
        const std::optional<QTime> start = readTime(time);
        if (!start)
            return;
        // A slot cannot wait for the picker, so the coroutine is started here and runs on its own.
        // Its arguments are passed by value, because this lambda goes away with the card.
        GuardedZone::spawn(pickInto(held, index, *start, opening));
    });
    return field;
}
