/*
 * Shows three review cards that work on one leased controller. The constructor builds the cards,
 * wraps them for embedded or stand-alone use and subscribes to the controller's settings and
 * loading state. From then on property changes run refresh(), which decides what is visible, and
 * resizes run arrange(), which decides where the cards stand.
 */
#include "features/admin/review/view/google_review_screen.h"

#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/review/view/pull_refresh_area.h"
#include "features/admin/review/view/review_link_setup_card.h"
#include "features/admin/review/view/review_qr_card.h"
#include "features/admin/review/view/review_stats_card.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// _controller is read from _lease, so _lease has to stay declared before it in the class.
GoogleReviewScreen::GoogleReviewScreen(bool embedded, QWidget *parent)
    : QWidget(parent), _lease([] { return new GoogleReviewController; }), _controller(_lease.get())
{
    setObjectName(QStringLiteral("googleReviewScreen"));
    _content = buildContent();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (embedded) {
        layout->addWidget(_content);
    } else {
        // The pull may come when the controller is already gone, so the callback holds a QPointer
        // and checks it.
        QPointer<GoogleReviewController> c = _controller;
        auto *scroll = new PullRefreshArea(_content, [c]() -> QCoro::Task<void> {
            if (c)
                co_await c->loadSettings();
        });
        auto *column = new QWidget;
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(0);
        columnLayout->addWidget(new SubScreenAppBar({.title = trKey(QStringLiteral("grTitle"))}));
        columnLayout->addWidget(scroll, 1);
        layout->addWidget(
            new AppScaffold(column, {.backgroundColour = AppTheme::pageBackground, .isShowAppBar = false}));
    }
    // A notifier reports changes, not the present value, hence the explicit refresh() below. Both
    // subscriptions end with the notifier members when the screen is destroyed.
    _settingsNotifier = _controller->settings.addNotifier([this] { refresh(); });
    _loadingNotifier = _controller->isLoading.addNotifier([this] { refresh(); });
    arrange(!Helpers::isMobile());
    refresh();
}

QWidget *GoogleReviewScreen::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5,
                               Spacing::s5); // as the other settings panels
    _spinner = new CircularProgress(AppTheme::primary, 36, 3, content);
    _spinner->setObjectName(QStringLiteral("grLoading"));
    column->addWidget(_spinner, 0, Qt::AlignCenter);
    _cards = new QWidget(content);
    column->addWidget(_cards);
    column->addStretch(1);
    _setup = new ReviewLinkSetupCard(*_controller, _cards);
    _stats = new ReviewStatsCard(*_controller, _cards);
    _qr = new ReviewQrCard(*_controller, _cards);
    return content;
}

void GoogleReviewScreen::arrange(bool wide)
{
    // _wide starts empty and equals neither true nor false, so the first call always lays the
    // cards out; later calls go on only when the mode changes.
    if (_wide == wide)
        return;
    _wide = wide;
    // A widget holds one layout at a time, so the old one has to go first. Deleting it also
    // deletes its nested columns but not the cards, which are children of _cards.
    delete _cards->layout();
    if (wide) {
        auto *row = new QHBoxLayout(_cards);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(Spacing::s4);
        auto *left = new QVBoxLayout;
        left->setSpacing(Spacing::s4);
        left->addWidget(_setup);
        left->addWidget(_stats);
        left->addStretch(1);
        auto *right = new QVBoxLayout;
        right->addWidget(_qr);
        right->addStretch(1);
        row->addLayout(left, 3);
        row->addLayout(right, 2);
    } else {
        auto *column = new QVBoxLayout(_cards);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(Spacing::s4);
        column->addWidget(_setup);
        column->addWidget(_qr);
        column->addWidget(_stats);
    }
}

void GoogleReviewScreen::refresh()
{
    if (!_controller)
        return;
    // A reload with settings already present keeps the cards on screen; once isLoading is false
    // they show even if the settings are still empty.
    const bool waiting = _controller->isLoading.value() && !_controller->settings.value();
    _spinner->setVisible(waiting);
    _cards->setVisible(!waiting);
    _stats->setVisible(_controller->isConfigured());
}

void GoogleReviewScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(!Helpers::isMobile());
}

GoogleReviewScreen::~GoogleReviewScreen() = default;
