/*
 * Builds the staff header in one of two forms, a tall bar with greeting and clock or a compact row
 * with a title, and swaps them when a resize changes which one applies. build() fixes the form in
 * _full, discards the old children and creates the new ones; refreshTexts() then fills the title
 * according to that form. Session changes only refresh the text, so a rebuild happens on resize
 * alone. The back button first asks the navigator and falls back to StaffNavigation when there is
 * nothing to go back to.
 */
#include "gui/frame/admin_header_widget.h"

#include "gui/frame/app_bar_notification_icon.h"
#include "gui/frame/app_bar_profile_icon.h"
#include "gui/frame/live_clock.h"
#include "gui/frame/printer_status_badge.h"
#include "gui/frame/staff_navigation.h"
#include "gui/frame/staff_sections.h"
#include "gui/frame/sync_icon_widget.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

AdminHeaderWidget::AdminHeaderWidget(Options options, QWidget *parent) : QWidget(parent), _options(options)
{
    setObjectName(QStringLiteral("adminHeader"));
    SessionState &session = SessionState::instance();
    _notifiers.push_back(session.bindableSelectedScreen().addNotifier([this] { refreshTexts(); }));
    _notifiers.push_back(session.bindableCurrentRestaurant().addNotifier([this] { refreshTexts(); }));
    build();
}

QString AdminHeaderWidget::capitalizeWords(const QString &name)
{
    if (name.trimmed().isEmpty())
        return name;
    // Empty parts are kept, so repeated spaces survive: "the GREEN  room" becomes "The Green
    // Room".
    QStringList words = name.split(QLatin1Char(' '));
    for (QString &w : words)
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

bool AdminHeaderWidget::_shouldShowBackButton() const
{
    // An explicit option wins over the route, also when it is false.
    if (_options.showBackButton)
        return *_options.showBackButton;
    return !PageRoutes::isRootRoute(Navigator::instance().currentRoute());
}

void AdminHeaderWidget::_handleFallbackBack()
{
    StaffNavigation::backOrHome();
}

QString AdminHeaderWidget::getHeaderText() const
{
    const SessionState &session = SessionState::instance();
    const auto r = session.currentRestaurant();
    // The section title is used when the window is narrower than the desktop minimum or no
    // restaurant is loaded.
    if (Helpers::width() >= Helpers::kDesktopMinWidth && r)
        return r->name ? capitalizeWords(*r->name) : QString();
    return trKey(QString::fromLatin1(staffSection(session.selectedScreen()).titleKey));
}

void AdminHeaderWidget::onBack()
{
    if (!Navigator::instance().back())
        _handleFallbackBack();
}

void AdminHeaderWidget::build()
{
    // Decided before anything is created, since margins, back button, title block and text all
    // depend on it.
    _full = !_options.inAppBar && Helpers::isDesktop();
    _built = true;
    // A widget accepts a new layout only once the old one is gone. Deleting the layout leaves its
    // widgets alive, so the loop below removes them separately.
    delete layout();
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Deletion waits for the event loop, so the old children are hidden now to keep them from
        // showing beside the new ones.
        child->hide();
        child->deleteLater();
    }
    // The old label is about to be deleted; refreshTexts() returns early while this is null.
    _title = nullptr;
    auto *row = new QHBoxLayout(this);
    row->setSpacing(Spacing::s1);
    if (_full) {
        setFixedHeight(AppTheme::headerBarHeight);
        row->setContentsMargins(Spacing::s4, Spacing::s1, Spacing::s3, Spacing::s2);
    } else {
        // Undoes setFixedHeight() of the full form, which sets both minimum and maximum; otherwise
        // a bar turned compact would keep its old height.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        row->setContentsMargins(0, 0, 0, 0);
    }
    // The full bar shows the button only when the option asks for it; the route is consulted for
    // the compact row alone.
    const bool back = _full ? _options.showBackButton.value_or(false) : _shouldShowBackButton();
    if (back) {
        auto *button = new HoverWidget(this);
        button->setObjectName(QStringLiteral("headerBackButton"));
        button->setAccessibleName(trKey(QStringLiteral("back")));
        button->setFixedSize(36, 36);
        auto *icon = new IconView(AppIcon::arrowBack, AppTheme::nearBlack, 22, button);
        auto *l = new QHBoxLayout(button);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(icon, 0, Qt::AlignCenter);
        if (_full) {
            button->setAttribute(Qt::WA_StyledBackground);
            StyleRole::set(button, Style::Role::hoverBox);
            button->setBuilder(
                [button](bool hovered) { StyleRole::setState(button, Style::State::hovered, hovered); });
        }
        button->setOnTap([this] { onBack(); });
        row->addWidget(button);
    }
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("headerTitle"));
    _title->setTextFormat(Qt::PlainText);
    // The label's own text must not set its width, because the text is cut to fit that width. With
    // Ignored the layout gives it the space that is left, and a long name cannot widen the window.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (_full) {
        auto *block = new QVBoxLayout;
        block->setSpacing(0);
        _title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
        block->addWidget(_title);
        block->addWidget(new LiveClock(this));
        row->addLayout(block, 1);
    } else {
        _title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
        row->addWidget(_title, 1);
    }
    row->addWidget(new PrinterStatusBadge(this));
    row->addWidget(new SyncIconWidget(this));
    row->addWidget(new AppBarNotificationIcon(this));
    row->addWidget(new AppBarProfileIcon(this));
    refreshTexts();
}

void AdminHeaderWidget::refreshTexts()
{
    if (!_title)
        return;
    QString text;
    if (_full) {
        const auto r = SessionState::instance().currentRestaurant();
        const QString name = r && r->name ? capitalizeWords(*r->name) : trKey(QStringLiteral("adminName"));
        text = trParams(QStringLiteral("welcomeName"), {{QStringLiteral("name"), name}});
    } else {
        text = getHeaderText();
    }
    // The tooltip carries the whole text, as the label may show a shortened one.
    _title->setToolTip(text);
    // Widths under 40 pixels count as 40, so a very narrow label still gets some text to show.
    _title->setText(
        QFontMetrics(_title->font()).elidedText(text, Qt::ElideRight, std::max(40, _title->width())));
}

void AdminHeaderWidget::resizeEvent(QResizeEvent *)
{
    const bool full = !_options.inAppBar && Helpers::isDesktop();
    // build() updates _full before it changes the height, so a resize caused by the rebuild finds
    // both values equal and does not rebuild again. Without a change of form, the title is cut
    // afresh for the new width.
    if (full != _full)
        build();
    else
        refreshTexts();
}

void AdminHeaderWidget::paintEvent(QPaintEvent *)
{
    if (!_full)
        return;
    QPainter p(this);
    // Painted first, because the shadow rows are translucent: the last four rows darken downwards
    // from 0.02 to 0.08 opacity.
    p.fillRect(rect(), AppTheme::white);
    // A light shadow under the bar.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(0, height() - 4 + i, width(), 1),
                   AppTheme::withOpacity(AppTheme::black, 0.02 * (i + 1)));
}
