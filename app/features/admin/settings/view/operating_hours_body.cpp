/*
 * Builds the operating hours form as a fixed header above one card, and replaces that whole card
 * whenever the controller's state changes. The widgets do not update themselves: a tap or a switch
 * calls the controller, the controller's change signals queue a rebuild, and the rebuild reads the
 * flags and the week again to choose colours, texts and blocks. The controller therefore holds the
 * state, and a widget inside the card must not keep anything that has to survive the next change.
 * The small helpers at the top give the blocks their common look.
 */
#include "features/admin/settings/view/operating_hours_body.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/day_schedule_card.h"
#include "gui/kit/bound_text_field.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/kit/width_columns.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace
{

// The label is created first because its device pixel ratio is needed for the picture: on a screen
// with ratio 2, AppIcons is given 2 along with the size.
QLabel *hoursIcon(AppIcon icon, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(AppIcons::pixmap(icon, colour, size, label->devicePixelRatioF()));
    return label;
}

// Returns the label it was given, so a caller can create, style and add it in one expression. Word
// wrap lets a long translation take more lines instead of forcing the card wider.
QLabel *hoursText(QLabel *label, Style::Tone tone, int pixelSize, QFont::Weight weight)
{
    label->setWordWrap(true);
    label->setFont(AppTheme::font(pixelSize, weight));
    StyleRole::setTone(label, tone);
    return label;
}

// The state is set here, before the callers connect `toggled`, so building a switch that starts on
// sends nothing to the controller. With the connection made first, setChecked(true) on a new box
// would emit toggled(true) and call the controller in the middle of a rebuild.
QCheckBox *hoursSwitch(const QString &name, const QString &accessibleName, bool on, QWidget *parent)
{
    auto *toggle = new QCheckBox(parent);
    toggle->setObjectName(name);
    toggle->setAccessibleName(accessibleName);
    toggle->setChecked(on);
    StyleRole::set(toggle, Style::Role::toggle);
    return toggle;
}

// A block of the hours card tinted in `tone`.
void tintHoursBlock(QWidget *block, Style::Tone tone)
{
    // A QWidget subclass such as HoverWidget does not draw a style sheet background by itself;
    // this attribute makes Qt draw it, so the tint shows on every kind of block.
    block->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(block, Style::Role::tint);
    StyleRole::setTone(block, tone);
}

} // namespace

// The header is added once and stays; rebuild() exchanges just the card below it. The controller
// is kept as a reference, so it has to live at least as long as this widget.
OperatingHoursBody::OperatingHoursBody(AdminProfileController &controller, Days days, QWidget *parent)
    : QWidget(parent), _controller(controller), _days(days), _layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("operatingHoursBody"));
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(Spacing::s4);
    auto *header = new QHBoxLayout;
    header->setSpacing(Spacing::s3);
    header->addWidget(hoursIcon(AppIcon::schedule, AppTheme::primary, 28, this), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    auto *title = new QLabel(trKey(QStringLiteral("operatingHours")), this);
    title->setObjectName(QStringLiteral("operatingHoursTitle"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    titles->addWidget(title);
    auto *line = new QLabel(trKey(QStringLiteral("manageWeeklySchedule")), this);
    StyleRole::set(line, Style::Role::caption);
    line->setWordWrap(true);
    titles->addWidget(line);
    header->addLayout(titles, 1);
    _layout->addLayout(header);
    // The first card is built directly, so the body is complete when the constructor returns;
    // later cards come through the queued path below.
    rebuild();
    // One rebuild for however many of the flags and the schedule changed together.
    for (auto signal : {&AdminProfileController::isAcceptingOrdersChanged,
                        &AdminProfileController::is24x7Changed, &AdminProfileController::weekScheduleChanged})
        connect(&_controller, signal, this, [this] {
            // If a change of the flag and a change of the schedule arrive in one run of code, the
            // first queues a rebuild and the second returns here, which leaves one rebuild that
            // sees both new values.
            if (_rebuildQueued)
                return;
            // The zero timer fires after control is back in the event loop. A switch in the old
            // card can thus finish emitting its own signal before that card is replaced. With
            // `this` as the context, a rebuild still waiting is dropped when the body is
            // destroyed.
            _rebuildQueued = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the rebuild, so a change that arrives while the card is being
                // built queues another one and is not lost.
                _rebuildQueued = false;
                rebuild();
            });
        });
}

// Builds a complete new card from the controller's present state and exchanges it for the old one
// at the end. The blocks take the new card as their parent, so they belong to it and go away with
// it.
void OperatingHoursBody::rebuild()
{
    auto *card = new SettingsCard(true, this);
    card->setObjectName(QStringLiteral("operatingHoursCard"));
    QVBoxLayout *content = card->content();
    content->setSpacing(Spacing::s4);
    content->addWidget(acceptanceBlock(card));
    content->addWidget(roundTheClockBlock(card));
    // The day cards are not created at all while the flag is on; they come back from the
    // controller's schedule when a rebuild finds it off.
    if (_controller.is24x7()) {
        auto *notice = new QWidget(card);
        notice->setObjectName(QStringLiteral("alwaysOpenNotice"));
        tintHoursBlock(notice, Style::Tone::success);
        auto *row = new QHBoxLayout(notice);
        // The icon and the gap of the blocks above, so the notice's words start under theirs.
        row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
        row->setSpacing(Spacing::s3);
        row->addWidget(hoursIcon(AppIcon::checkCircle, AppTheme::green, 26, notice), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->addWidget(hoursText(new QLabel(trKey(QStringLiteral("alwaysOpen")), notice),
                                   Style::Tone::success, AppTheme::textBody, QFont::Bold));
        texts->addWidget(
            hoursText(new QLabel(trKey(QStringLiteral("Your Restaurant Is Set To Operate 24/7. Custom "
                                                      "Weekly Schedules Are Disabled.")),
                                 notice),
                      Style::Tone::success, AppTheme::textSmall, QFont::Normal));
        row->addLayout(texts, 1);
        content->addWidget(notice);
    } else {
        content->addWidget(weeklySchedule(card));
    }
    // On the first call _card is still null, as there is no earlier card to replace. The header
    // stays untouched because the exchange concerns the card alone.
    replaceWidgetLater(_layout, _card, card);
}

QWidget *OperatingHoursBody::acceptanceBlock(QWidget *parent)
{
    // Read once, so that the tint, icon, both texts, the switch and the message field below all
    // describe the same state within one build.
    const bool accepting = _controller.isAcceptingOrders();
    const Style::Tone tone = accepting ? Style::Tone::success : Style::Tone::danger;
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("orderAcceptanceBlock"));
    tintHoursBlock(block, tone);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s3);
    row->addWidget(hoursIcon(AppIcon::store, accepting ? AppTheme::green : AppTheme::errorRed, 26, block), 0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *status = hoursText(new QLabel(accepting ? QStringLiteral("Online Ordering: ACCEPTING ORDERS")
                                                  : QStringLiteral("Online Ordering: NOT ACCEPTING ORDERS"),
                                        block),
                             tone, AppTheme::textBody, QFont::Bold);
    status->setObjectName(QStringLiteral("acceptanceStatus"));
    texts->addWidget(status);
    auto *detail =
        hoursText(new QLabel(accepting ? QStringLiteral("Customers can scan table QR code and place online "
                                                        "orders.")
                                       : QStringLiteral("Online ordering is turned OFF. Customers will see "
                                                        "your custom message when scanning QR code."),
                             block),
                  tone, AppTheme::textSmall, QFont::Normal);
    detail->setObjectName(QStringLiteral("acceptanceDetail"));
    texts->addWidget(detail);
    row->addLayout(texts, 1);
    auto *toggle = hoursSwitch(QStringLiteral("acceptingOrdersSwitch"), QStringLiteral("Online Ordering"),
                               accepting, block);
    // The switch hands over its new state as the argument. The block keeps its old colour and
    // texts until the controller's change signal has led to a rebuild.
    connect(toggle, &QCheckBox::toggled, &_controller, &AdminProfileController::toggleAcceptingOrders);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addLayout(row);
    // The guests' message is asked for only while orders are off.
    if (!accepting) {
        AppTextField::Options message;
        message.label = QStringLiteral("Custom Offline Message for Customers");
        message.hint =
            QStringLiteral("e.g. This restaurant is currently not accepting orders. Please try later.");
        column->addWidget(boundTextField(_controller.orderAcceptanceMessageCtrl, message,
                                         QStringLiteral("offlineMessage"), block));
    }
    return block;
}

// Offers two ways to change the same flag, the block's tap and the switch, and both end in
// toggle24x7 with the wanted state, not with a bare request to flip.
QWidget *OperatingHoursBody::roundTheClockBlock(QWidget *parent)
{
    const bool allDay = _controller.is24x7();
    const Style::Tone tone = allDay ? Style::Tone::success : Style::Tone::neutral;
    // A tap anywhere on the block flips the flag; a tap on the switch flips it once, through the switch.
    AdminProfileController &controller = _controller;
    auto *block = new HoverWidget(parent);
    block->setObjectName(QStringLiteral("is24x7Block"));
    block->setAccessibleName(trKey(QStringLiteral("operation24x7")));
    // The flag is read at the moment of the tap, not taken from `allDay`, which is as old as this
    // card. A second tap that comes before the queued rebuild thus works from the controller's
    // current value.
    block->setOnTap([&controller] { controller.toggle24x7(!controller.is24x7()); });
    tintHoursBlock(block, tone);
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    row->setSpacing(Spacing::s3);
    row->addWidget(hoursIcon(AppIcon::schedule, allDay ? AppTheme::green : AppTheme::grey, 26, block), 0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(hoursText(new QLabel(trKey(QStringLiteral("operation24x7")), block), tone,
                               AppTheme::textBody, QFont::Bold));
    auto *line = hoursText(
        new QLabel(trKey(allDay ? QStringLiteral("Always Open Message") : QStringLiteral("Enable 24x7 Mode")),
                   block),
        tone, AppTheme::textSmall, QFont::Normal);
    line->setObjectName(QStringLiteral("is24x7Line"));
    texts->addWidget(line);
    row->addLayout(texts, 1);
    auto *toggle =
        hoursSwitch(QStringLiteral("is24x7Switch"), trKey(QStringLiteral("operation24x7")), allDay, block);
    connect(toggle, &QCheckBox::toggled, &_controller, &AdminProfileController::toggle24x7);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return block;
}

// Makes one card for each entry of the controller's week, in the list's order; an empty list
// leaves the heading with no cards under it.
QWidget *OperatingHoursBody::weeklySchedule(QWidget *parent)
{
    auto *schedule = new QWidget(parent);
    schedule->setObjectName(QStringLiteral("weeklySchedule"));
    auto *column = new QVBoxLayout(schedule);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s3);
    auto *heading = new QHBoxLayout;
    heading->addWidget(hoursIcon(AppIcon::dateRange, AppTheme::primary, 20, schedule));
    auto *title = new QLabel(trKey(QStringLiteral("weeklySchedule")), schedule);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    heading->addWidget(title, 1);
    column->addLayout(heading);
    // No widget can be wider than QWIDGETSIZE_MAX, so that threshold in effect keeps the cards in
    // one column. By width, a schedule 519 wide has one column and one 520 wide has two.
    const int twoFrom = _days == Days::oneToARow ? QWIDGETSIZE_MAX : kTwoDaysFrom;
    auto *days = new WidthColumns({.twoColumnsFrom = twoFrom, .spacing = 12, .singleSpacing = 10}, schedule);
    days->setObjectName(QStringLiteral("dayCards"));
    // The position in this list is what ties a card to its day: each card gets the index as well
    // as the entry, so the order here must match the controller's.
    const QList<Schedule> week = _controller.weekSchedule();
    for (int i = 0; i < week.size(); ++i)
        days->addWidget(new DayScheduleCard(_controller, i, week[i], days));
    column->addWidget(days);
    return schedule;
}
