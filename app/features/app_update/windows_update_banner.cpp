/*
 * Builds the update card and keeps it in step with the update service. The constructor looks up
 * the service through the controller and subscribes to its readiness and version; each change runs
 * refresh(), which sets the title, decides visibility and tells the surrounding layout. The two
 * buttons lead to dismiss(), which hides the card for good, and restart(), which hands over to the
 * service in a guarded coroutine.
 */
#include "features/app_update/windows_update_banner.h"

#include "features/app_update/app_update_controller.h"
#include "features/app_update/windows_update_service.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

WindowsUpdateBanner::WindowsUpdateBanner(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("windowsUpdateBanner"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::card);
    StyleRole::setState(this, Style::State::plain);
    setFixedWidth(cardWidth);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(AppTheme::shadow(50));
    setGraphicsEffect(shadow);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s2, Spacing::s3);
    row->setSpacing(Spacing::s3);
    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcons::pixmap(AppIcon::downloadDone, AppTheme::primary, 28, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s1);
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("updateBannerTitle"));
    // The title contains version text from the downloaded manifest, so it must not be interpreted
    // as rich text.
    _title->setTextFormat(Qt::PlainText);
    _title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(_title, Style::Role::body);
    column->addWidget(_title);
    auto *line =
        new QLabel(QStringLiteral("Restart now, or it will be installed when you close the app."), this);
    line->setObjectName(QStringLiteral("updateBannerText"));
    line->setWordWrap(true);
    line->setFont(AppTheme::font(AppTheme::textLabel));
    StyleRole::set(line, Style::Role::caption);
    column->addWidget(line);
    _restartButton = new QPushButton(QStringLiteral("Restart to update"), this);
    _restartButton->setObjectName(QStringLiteral("restartToUpdateButton"));
    _restartButton->setCursor(Qt::PointingHandCursor);
    _restartButton->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(_restartButton, Style::Role::primary);
    connect(_restartButton, &QPushButton::clicked, this, &WindowsUpdateBanner::restart);
    column->addWidget(_restartButton, 0, Qt::AlignLeft);
    row->addLayout(column, 1);

    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("dismissUpdateBanner"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(QIcon(AppIcons::pixmap(AppIcon::close, AppTheme::grey, 18, devicePixelRatioF())));
    connect(close, &QToolButton::clicked, this, &WindowsUpdateBanner::dismiss);
    row->addWidget(close, 0, Qt::AlignTop);

    // Without a controller _service stays null; refresh(), wantsToShow() and restart() each test
    // for that, and the card stays hidden.
    if (auto *controller = Get::maybeFind<AppUpdateController>()) {
        _service = &controller->updateService();
        // A notifier calls back only while its returned handle lives. Keeping both handles as
        // members ends the callbacks with the banner, so the captured `this` stays valid.
        _readyNotifier = _service->bindableIsUpdateReady().addNotifier([this] { refresh(); });
        _versionNotifier = _service->bindableReadyVersion().addNotifier([this] { refresh(); });
    }
    // The notifiers report later changes only, so an update that was ready before the banner
    // existed is picked up here.
    refresh();
}

bool WindowsUpdateBanner::wantsToShow() const
{
    return _service && _service->isUpdateReady() && !_dismissed;
}

// Runs for either property. The service sets the version before it reports readiness, so the title
// is already right when the card appears.
void WindowsUpdateBanner::refresh()
{
    if (_service)
        _title->setText(QStringLiteral("Update ready (v") + _service->readyVersion() + u')');
    const bool show = wantsToShow();
    setVisible(show);
    if (show) {
        // The title may have changed length, so the card is resized before layoutChanged() lets
        // listeners place it; raise() keeps it above sibling widgets.
        adjustSize();
        raise();
    }
    Q_EMIT layoutChanged();
}

void WindowsUpdateBanner::dismiss()
{
    // Nothing in this class resets the flag, so a newer version that becomes ready later in the
    // run stays hidden too.
    _dismissed = true;
    refresh();
}

void WindowsUpdateBanner::setRestarting(bool on)
{
    _restarting = on;
    _restartButton->setEnabled(!on);
    _restartButton->setText(on ? QStringLiteral("Restarting…") : QStringLiteral("Restart to update"));
}

void WindowsUpdateBanner::restart()
{
    // The flag stops a second start while the first one is still awaited, in addition to the
    // disabled button.
    if (!_service || _restarting)
        return;
    setRestarting(true);
    QPointer<WindowsUpdateBanner> self(this);
    // The pointers are passed as parameters because a coroutine keeps its parameters in its frame,
    // while captures would die with the temporary lambda. As QPointers they turn null if the
    // banner or service is destroyed during the wait.
    GuardedZone::spawn([](QPointer<WindowsUpdateBanner> banner,
                          QPointer<WindowsUpdateService> service) -> QCoro::Task<void> {
        if (service)
            co_await service->restartAndUpdate();
        // Nothing was pending, or the installer did not start.
        if (banner)
            banner->setRestarting(false);
    }(self, _service));
}
