/*
 * Shows the system status controller's announcement as a strip and hides itself when there is
 * none. Changes to the active flag or the message both lead to refresh(), which works out the
 * whole state again, so their order does not matter.
 */
#include "gui/frame/announcement_banner_widget.h"

#include "app_services/system_status_controller.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

AnnouncementBannerWidget::AnnouncementBannerWidget(QWidget *parent) : QWidget(parent), _text(new QLabel)
{
    setObjectName(QStringLiteral("announcementBanner"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s2);
    row->setSpacing(Spacing::s2);
    row->addWidget(new IconView(AppIcon::warning, AppTheme::warningText, 18, this));
    _text->setParent(this);
    _text->setObjectName(QStringLiteral("announcementText"));
    // The message is the backend's: shown as plain text.
    _text->setTextFormat(Qt::PlainText);
    _text->setWordWrap(true);
    _text->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::setTone(_text, Style::Tone::warningText);
    row->addWidget(_text, 1);
    // Subscribes only if the controller is registered by now, so it has to be registered before
    // the banner is created for changes to be followed.
    if (auto *status = Get::maybeFind<SystemStatusController>()) {
        _activeNotifier = status->bindableIsAnnouncementActive().addNotifier([this] { refresh(); });
        _messageNotifier = status->bindableAnnouncementMessage().addNotifier([this] { refresh(); });
    }
    refresh();
}

QString AnnouncementBannerWidget::message() const
{
    return _text->text();
}

void AnnouncementBannerWidget::refresh()
{
    // Looked up on each call and not stored, so a missing controller simply hides the strip.
    auto *status = Get::maybeFind<SystemStatusController>();
    const bool shown = status && status->isAnnouncementActive() && !status->announcementMessage().isEmpty();
    // Cleared when hidden, because message() reads the label and would otherwise return the
    // previous announcement.
    _text->setText(shown ? status->announcementMessage() : QString());
    setVisible(shown);
}

void AnnouncementBannerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::warningBackground);
    p.fillRect(QRect(0, height() - 1, width(), 1), AppTheme::warningBorder);
}
