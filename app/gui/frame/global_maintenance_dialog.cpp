#include "gui/frame/global_maintenance_dialog.h"

#include "app_services/system_status_controller.h"
#include "core/models/bounded_json.h"
#include "core/utils/repeating_timer.h"
#include "gen/assets.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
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

const QColor kOrange = QColor::fromRgba(0xFFFF9800);
const QColor kPaleOrange = QColor::fromRgba(0xFFFFF3E0);
const QColor kPaleRed = QColor::fromRgba(0xFFFFEBEE);
const QColor kDarkRed = QColor::fromRgba(0xFFC62828);
const QColor kBodyText = QColor::fromRgba(0xFF4B5563);

const QString kFallbackMessage = QStringLiteral(
    "The system is currently undergoing scheduled maintenance for server migration. Operations and ordering "
    "are temporarily paused.");

QString shownMessage(const QString &message)
{
    return message.isEmpty() ? kFallbackMessage : message;
}

// The small progress ring shown in the button while a check runs.
QPixmap ringPixmap(int size, qreal devicePixelRatio)
{
    QPixmap ring(QSize(size, size) * devicePixelRatio);
    ring.fill(Qt::transparent);
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2 * devicePixelRatio, Qt::SolidLine, Qt::RoundCap));
    const qreal inset = 2 * devicePixelRatio;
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
    setStyleSheet(QStringLiteral("#globalMaintenanceDialog { background: white; border-radius: %1px; }")
                      .arg(AppTheme::dialogRadius));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 24);
    layout->setSpacing(14);

    auto *icon = new QLabel(this);
    icon->setFixedSize(76, 76);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 38px;").arg(AppTheme::css(kPaleOrange)));
    icon->setPixmap(Assets::glyphs::engineering.pixmap(QSize(42, 42), kOrange, devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto *title = new QLabel(QStringLiteral("System Maintenance Active"), this);
    title->setObjectName(QStringLiteral("maintenanceTitle"));
    title->setFont(AppTheme::font(AppTheme::textLarge, QFont::Bold));
    StyleRole::set(title, QStringLiteral("body"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    _message = new QLabel(shownMessage(message), this);
    _message->setObjectName(QStringLiteral("maintenanceMessage"));
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->setFont(AppTheme::font(AppTheme::textBody));
    _message->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(kBodyText)));
    layout->addWidget(_message);

    auto *badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("maintenanceLockBadge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("#maintenanceLockBadge { background: %1; border-radius: 10px; }")
                             .arg(AppTheme::css(kPaleRed)));
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(12, 8, 12, 8);
    badgeRow->setSpacing(8);
    auto *lock = new QLabel(badge);
    lock->setPixmap(Assets::glyphs::lock.pixmap(QSize(16, 16), kDarkRed, devicePixelRatioF()));
    badgeRow->addWidget(lock);
    auto *locked = new QLabel(QStringLiteral("App Locked During Maintenance"), badge);
    locked->setFont(AppTheme::font(13, QFont::DemiBold));
    locked->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(kDarkRed)));
    badgeRow->addWidget(locked);
    layout->addWidget(badge, 0, Qt::AlignHCenter);

    _checkButton = new QPushButton(this);
    _checkButton->setObjectName(QStringLiteral("checkSystemStatusButton"));
    _checkButton->setCursor(Qt::PointingHandCursor);
    _checkButton->setMinimumHeight(48);
    _checkButton->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    _checkButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %2px; }"
                       "QPushButton:disabled { background: %3; color: white; }")
            .arg(AppTheme::css(AppTheme::primary))
            .arg(AppTheme::buttonRadius)
            .arg(AppTheme::css(AppTheme::withOpacity(AppTheme::primary, 0.7))));
    connect(_checkButton, &QPushButton::clicked, this, [this] { GuardedZone::spawn(checkStatus(true)); });
    layout->addSpacing(4);
    layout->addWidget(_checkButton);
    setChecking(false);

    _poll->start(pollInterval, [this] { GuardedZone::spawn(checkStatus(false)); });
}

GlobalMaintenanceDialog::~GlobalMaintenanceDialog() = default;

QSize GlobalMaintenanceDialog::sizeHint() const
{
    const int w = maxWidth;
    return {w, layout()->heightForWidth(w) > 0 ? layout()->heightForWidth(w) : QWidget::sizeHint().height()};
}

void GlobalMaintenanceDialog::setMessage(const QString &message)
{
    _message->setText(shownMessage(message));
}

void GlobalMaintenanceDialog::setChecking(bool on)
{
    _isChecking = on;
    _checkButton->setEnabled(!on);
    if (on) {
        _checkButton->setIcon(QIcon(ringPixmap(18, devicePixelRatioF())));
        _checkButton->setText(QStringLiteral("Checking Status..."));
    } else {
        _checkButton->setIcon(
            QIcon(Assets::glyphs::refresh.pixmap(QSize(18, 18), AppTheme::white, devicePixelRatioF())));
        _checkButton->setText(QStringLiteral("Check System Status"));
    }
}

QCoro::Task<void> GlobalMaintenanceDialog::checkStatus(bool manual)
{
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
        if (error.status() != 0)
            answer = error.body();
    } catch (const std::exception &) {
    }
    if (!answer) {
        if (report)
            report(true);
        if (manual)
            Helpers::showSnackBar(QStringLiteral("Unable to reach server. Please check connection."));
    } else {
        const Json body = BoundedJson::parseOrDiscard(BoundedJson::view(*answer));
        const auto maintenance = body.is_object() ? body.find("maintenance") : body.end();
        const bool over = body.is_object() && maintenance != body.end() && maintenance->is_boolean() &&
                          !maintenance->get<bool>();
        if (report)
            report(!over);
        if (!over && manual)
            Helpers::showSnackBar(
                QStringLiteral("System maintenance is still active. Please try again shortly."));
    }
    if (self)
        self->setChecking(false);
}
