/*
 * Shows the maintenance notice and keeps asking the status address whether maintenance is over. A
 * timer and the button both start checkStatus(), and _isChecking lets one check run at a time. The
 * outcome goes to the callback as true for still in maintenance and false for over; the view never
 * closes itself. Only checks started by the button show a snackbar.
 */
#include "gui/frame/global_maintenance_dialog.h"

#include "app_services/system_status_controller.h"
#include "core/models/bounded_json.h"
#include "core/utils/repeating_timer.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "services/network/plain_http_client.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QString kFallbackMessage = QStringLiteral(
    "The system is currently undergoing scheduled maintenance for server migration. Operations and ordering "
    "are temporarily paused.");

// Just an empty message is replaced; one made of spaces is shown as it is.
QString shownMessage(const QString &message)
{
    return message.isEmpty() ? kFallbackMessage : message;
}

// The engineering glyph in the warning colour on a pale disc of the same colour.
QPixmap maintenanceBadgePixmap(int size, int glyphSize, qreal devicePixelRatio)
{
    // The pixmap is allocated in device pixels, then given its ratio before painting, so the
    // drawing below uses logical units: a 76 badge at ratio 2 has 152 pixels a side.
    QPixmap badge(QSize(size, size) * devicePixelRatio);
    badge.fill(Qt::transparent);
    badge.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::withOpacity(AppTheme::orange, 0.12));
    p.drawEllipse(QRectF(0, 0, size, size));
    // Centres the glyph: (76 - 42) / 2 = 17 on each side.
    const int inset = (size - glyphSize) / 2;
    p.drawPixmap(inset, inset,
                 AppIcons::pixmap(AppIcon::engineering, AppTheme::orange, glyphSize, devicePixelRatio));
    p.end();
    return badge;
}

// The small progress ring shown in the button while a check runs.
QPixmap ringPixmap(int size, qreal devicePixelRatio)
{
    // Unlike the badge, the ring is painted in device pixels and gets its ratio last, so pen and
    // inset are multiplied by hand. For size 18 at ratio 2 that means a 36-pixel image, a pen of 4
    // and an inset of 4.
    QPixmap ring(QSize(size, size) * devicePixelRatio);
    ring.fill(Qt::transparent);
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2 * devicePixelRatio, Qt::SolidLine, Qt::RoundCap));
    const qreal inset = 2 * devicePixelRatio;
    // Qt counts arcs in sixteenths of a degree, and negative spans run clockwise: this one starts
    // at twelve o'clock and covers three quarters, ending at nine.
    p.drawArc(QRectF(inset, inset, ring.width() - 2 * inset, ring.height() - 2 * inset), 90 * 16, -270 * 16);
    p.end();
    ring.setDevicePixelRatio(devicePixelRatio);
    return ring;
}

} // namespace

GlobalMaintenanceDialog::GlobalMaintenanceDialog(const QString &message, StatusCallback onStatusChecked,
                                                 QWidget *parent)
    : QWidget(parent), _onStatusChecked(std::move(onStatusChecked)), _http(new PlainHttpClient(this)),
      _poll(RepeatingTimer::create())
{
    setObjectName(QStringLiteral("globalMaintenanceDialog"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::modal);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 8);
    shadow->setColor(AppTheme::shadow(60));
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    layout->setSpacing(Spacing::s3);

    auto *icon = new QLabel(this);
    icon->setFixedSize(76, 76);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(maintenanceBadgePixmap(76, 42, devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto *title = new QLabel(QStringLiteral("System Maintenance Active"), this);
    title->setObjectName(QStringLiteral("maintenanceTitle"));
    title->setFont(AppTheme::font(AppTheme::textLarge, QFont::Bold));
    StyleRole::set(title, Style::Role::body);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    _message = new QLabel(shownMessage(message), this);
    _message->setObjectName(QStringLiteral("maintenanceMessage"));
    // Any markup in the message appears literally instead of being rendered.
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->setFont(AppTheme::font(AppTheme::textBody));
    StyleRole::set(_message, Style::Role::caption);
    layout->addWidget(_message);

    auto *badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("maintenanceLockBadge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(badge, Style::Role::tint);
    StyleRole::setTone(badge, Style::Tone::danger);
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    badgeRow->setSpacing(Spacing::s2);
    auto *lock = new QLabel(badge);
    lock->setPixmap(AppIcons::pixmap(AppIcon::lock, AppTheme::errorRed, 16, devicePixelRatioF()));
    badgeRow->addWidget(lock);
    auto *locked = new QLabel(QStringLiteral("App Locked During Maintenance"), badge);
    locked->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    StyleRole::setTone(locked, Style::Tone::danger);
    badgeRow->addWidget(locked);
    layout->addWidget(badge, 0, Qt::AlignHCenter);

    _checkButton = new QPushButton(this);
    _checkButton->setObjectName(QStringLiteral("checkSystemStatusButton"));
    _checkButton->setCursor(Qt::PointingHandCursor);
    _checkButton->setMinimumHeight(48);
    _checkButton->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(_checkButton, Style::Role::primary);
    connect(_checkButton, &QPushButton::clicked, this, [this] { GuardedZone::spawn(checkStatus(true)); });
    layout->addSpacing(Spacing::s1);
    layout->addWidget(_checkButton);
    // Gives the new button its first icon and caption, so it must come after _checkButton is
    // created.
    setChecking(false);

    // Started last, once all widgets a check touches exist.
    _poll->start(pollInterval, [this] { GuardedZone::spawn(checkStatus(false)); });
}

GlobalMaintenanceDialog::~GlobalMaintenanceDialog() = default;

QSize GlobalMaintenanceDialog::sizeHint() const
{
    // The wrapped message makes the height depend on the width, so the layout is asked for its
    // height at maxWidth; the plain hint serves when it gives no positive answer.
    const int w = maxWidth;
    return {w, layout()->heightForWidth(w) > 0 ? layout()->heightForWidth(w) : QWidget::sizeHint().height()};
}

void GlobalMaintenanceDialog::setMessage(const QString &message)
{
    _message->setText(shownMessage(message));
}

// Flag, button state and caption change together here, so an enabled button means that no check is
// running.
void GlobalMaintenanceDialog::setChecking(bool on)
{
    _isChecking = on;
    _checkButton->setEnabled(!on);
    // While the check runs the button keeps its colour, a shade lighter, under the white ring.
    StyleRole::setState(_checkButton, Style::State::busy, on);
    if (on) {
        _checkButton->setIcon(QIcon(ringPixmap(18, devicePixelRatioF())));
        _checkButton->setText(QStringLiteral("Checking Status..."));
    } else {
        _checkButton->setIcon(
            QIcon(AppIcons::pixmap(AppIcon::refresh, AppTheme::white, 18, devicePixelRatioF())));
        _checkButton->setText(QStringLiteral("Check System Status"));
    }
}

// A coroutine: it returns to the event loop while the request runs, and the dialog may be
// destroyed before it resumes. After the wait it therefore uses only locals until self has been
// tested.
QCoro::Task<void> GlobalMaintenanceDialog::checkStatus(bool manual)
{
    // A timer tick during a running check is dropped, not queued. Nothing is awaited between this
    // test and setting the flag, so two checks cannot both pass.
    if (_isChecking)
        co_return;
    setChecking(true);
    QPointer<GlobalMaintenanceDialog> self(this);
    // The callback outlives the view: the answer is reported even when the lock was removed meanwhile.
    const StatusCallback report = _onStatusChecked;
    // The body of any answer decides, whatever its status: a 503 saying maintenance is false lifts the lock.
    std::optional<QByteArray> answer;
    try {
        PlainHttpClient::Options options;
        options.connectTimeout = std::chrono::milliseconds(SystemStatusController::connectTimeoutMs);
        auto request = _http->get(SystemStatusController::statusUrl(), options);
        answer = (co_await std::move(request)).body;
    } catch (const PlainHttpError &error) {
        // Status 0 is taken as no answer at all, leaving answer unset; with any other status the
        // error's body is judged like a normal reply. Other exceptions also leave it unset.
        if (error.status() != 0)
            answer = error.body();
    } catch (const std::exception &) {
    }
    // An unreachable server counts as still in maintenance, so a lost connection does not lift the
    // lock.
    if (!answer) {
        if (report)
            report(true);
        if (manual)
            Helpers::showSnackBar(QStringLiteral("Unable to reach server. Please check connection."));
    } else {
        const Json body = BoundedJson::parseOrDiscard(BoundedJson::view(*answer));
        const auto maintenance = body.is_object() ? body.find("maintenance") : body.end();
        // Only an object whose "maintenance" is the boolean false ends the lock. {"maintenance":
        // false} gives over = true and reports false; {"maintenance": "false"}, {"maintenance":
        // 0}, {} or a reply that is no object keeps it.
        const bool over = body.is_object() && maintenance != body.end() && maintenance->is_boolean() &&
                          !maintenance->get<bool>();
        if (report)
            report(!over);
        if (!over && manual)
            Helpers::showSnackBar(
                QStringLiteral("System maintenance is still active. Please try again shortly."));
    }
    // Tested after the report as well as the wait, because the callback may itself remove the
    // dialog.
    if (self)
        self->setChecking(false);
}
