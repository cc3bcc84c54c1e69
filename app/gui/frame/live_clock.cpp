/*
 * A label that rewrites its own text from AppClock once a second, through a timer it owns.
 */
#include "gui/frame/live_clock.h"

#include "core/utils/clock.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"

#include <QLocale>
#include <QTimer>

LiveClock::LiveClock(QWidget *parent) : QLabel(parent), _timer(new QTimer(this))
{
    setObjectName(QStringLiteral("liveClock"));
    setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(this, Style::Role::caption);
    // Fills the label at once; the first timeout comes a second later.
    tick();
    _timer->setInterval(1000);
    connect(_timer, &QTimer::timeout, this, &LiveClock::tick);
    _timer->start();
}

QString LiveClock::format(const QDateTime &now)
{
    // The fixed locale keeps month names English whatever the system language.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(now, QStringLiteral("MMMM, dd, yyyy | h:mm:ss AP"));
}

void LiveClock::tick()
{
    setText(format(AppClock::now()));
}
