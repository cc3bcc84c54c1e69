/*
 * Builds the card once and afterwards only switches and fills its parts. The constructor creates
 * three blocks, one for the missing set-up, one for the disabled notice and one for the ready
 * state, and refresh() decides which of them show. refresh() runs at the end of construction and
 * again whenever the controller's settings or the session's current restaurant change. Button
 * clicks go the other way: each starts a coroutine of the controller. The controller is held
 * through a QPointer, so clicks and refreshes do nothing once it is gone.
 */
#include "features/admin/review/view/review_qr_card.h"

#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/review/view/review_poster.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/reflow_grid.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QWidget *notSetUpBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("grNotSetUp"));
    // Lets a plain QWidget paint the background its style role gives it.
    box->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(box, Style::Role::panel);
    auto *icon = new IconView(AppIcon::qrCode, AppTheme::grey, 64, box);
    auto *text = new QLabel(trKey(QStringLiteral("grNotSetUp")), box);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(Spacing::s4, Spacing::s6, Spacing::s4, Spacing::s6);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(text);
    return box;
}

QLabel *disabledNotice(QWidget *parent)
{
    auto *notice = new QLabel(trKey(QStringLiteral("grQrDisabled")), parent);
    notice->setObjectName(QStringLiteral("grQrDisabled"));
    notice->setWordWrap(true);
    StyleRole::set(notice, Style::Role::tint);
    StyleRole::setTone(notice, Style::Tone::alert);
    notice->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    return notice;
}

} // namespace

// _ready has to be declared before _poster and _address in the class, because members are
// initialised in declaration order and both take _ready as their parent.
ReviewQrCard::ReviewQrCard(GoogleReviewController &controller, QWidget *parent)
    : GoogleReviewCard(trKey(QStringLiteral("grQrTitle")), nullptr, parent), _controller(&controller),
      _notSetUp(notSetUpBox(this)), _disabledNotice(disabledNotice(this)), _ready(new QWidget(this)),
      _poster(new ReviewPoster(_ready)), _address(new QLabel(_ready))
{
    setObjectName(QStringLiteral("reviewQrCard"));
    controller.posterKey = _poster;

    QList<QWidget *> buttons;
    QPointer<GoogleReviewController> c = _controller;
    // Each row ties a translation key, which also becomes the button's object name, to an icon and
    // to the controller coroutine the click starts. A further action needs only a row here, but
    // the column counts of the grid below assume four buttons.
    const struct {
        const char *key;
        AppIcon glyph;
        QCoro::Task<void> (GoogleReviewController::*action)();
    } actions[] = {{"grDownload", AppIcon::download, &GoogleReviewController::downloadQr},
                   {"grShare", AppIcon::share, &GoogleReviewController::shareQr},
                   {"grPrint", AppIcon::print, &GoogleReviewController::printQr},
                   {"grCopyLink", AppIcon::copy, &GoogleReviewController::copyReviewPageLink}};
    for (const auto &a : actions) {
        const QString label = trKey(QString::fromLatin1(a.key));
        // The icon in the brand colour the secondary role writes its text in.
        auto *button = new QPushButton(AppIcons::icon(a.glyph, AppTheme::primary), label, _ready);
        button->setObjectName(QString::fromLatin1(a.key));
        button->setAccessibleName(label);
        button->setCursor(Qt::PointingHandCursor);
        StyleRole::set(button, Style::Role::secondary);
        // The lambda copies the member pointer because the table is a local array that no longer
        // exists when a click arrives. With this as context the connection ends with the card,
        // while the QPointer covers a controller that is destroyed first.
        connect(button, &QPushButton::clicked, this, [c, action = a.action] {
            if (c)
                GuardedZone::spawn(((*c).*action)());
        });
        buttons << button;
    }
    // The four buttons on one line where the card is wide enough, else two by two; the card's width
    // decides, never the buttons' own. Each fills its column, so the two rows line up.
    const auto oneLineWidth = [buttons] {
        // One gap fewer than there are buttons: four buttons with hints of 100, 90, 80 and 110
        // need 380 plus three gaps. The sum is taken anew on each call, so it follows size hints
        // that change later.
        int width = Spacing::s2 * (int(buttons.size()) - 1);
        for (const QWidget *button : buttons)
            width += button->sizeHint().width();
        return width;
    };
    auto *actionGrid = new ReflowGrid(
        buttons, [oneLineWidth](int width) { return width >= oneLineWidth() ? 4 : 2; }, {}, _ready);
    actionGrid->setObjectName(QStringLiteral("grQrActions"));
    actionGrid->grid()->setSpacing(Spacing::s2);
    // Ignored keeps the buttons' own width out of the layout's calculation. Otherwise a one-line
    // row could hold the card wide, and the switch to two columns would come too late.
    actionGrid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    _address->setObjectName(QStringLiteral("grReviewPageUrl"));
    _address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _address->setAlignment(Qt::AlignCenter);
    _address->setWordWrap(true);
    StyleRole::set(_address, Style::Role::hint);
    _address->setFont(AppTheme::font(AppTheme::textSmall));

    auto *column = new QVBoxLayout(_ready);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s3);
    column->addWidget(_poster, 0, Qt::AlignHCenter);
    column->addWidget(actionGrid);
    column->addWidget(_address);

    body()->addWidget(_notSetUp);
    body()->addWidget(_disabledNotice);
    body()->addWidget(_ready);

    // The notifiers are members because destroying a QPropertyNotifier ends its subscription: a
    // local one would stop at the end of the constructor, and these cannot call into a destroyed
    // card.
    _settingsNotifier = controller.settings.addNotifier([this] { refresh(); });
    _restaurantNotifier =
        SessionState::instance().bindableCurrentRestaurant().addNotifier([this] { refresh(); });
    // addNotifier() reports later changes only, so the first state has to be drawn by hand.
    refresh();
}

void ReviewQrCard::refresh()
{
    if (!_controller)
        return;
    const auto settings = _controller->settings.value();
    // settings is dereferenced only after isConfigured() has returned true, here and for the
    // notice below, so the order of these conditions must stay.
    const bool ready = _controller->isConfigured() && settings->reviewPageUrl;
    _notSetUp->setVisible(!ready);
    // The notice appears in addition to the ready block, not in its place: with a page address but
    // the QR switched off, both are visible and the poster can still be used.
    _disabledNotice->setVisible(ready && !settings->isEnabled);
    _ready->setVisible(ready);
    if (!ready)
        return;
    // Reached only with a review page address, so the dereference holds. In the other case the
    // poster and label keep their last content, hidden along with _ready.
    _poster->setContent({.address = *settings->reviewPageUrl,
                         .restaurantName = GoogleReviewController::restaurantName(),
                         .logoUrl = GoogleReviewController::restaurantLogoUrl()});
    _address->setText(*settings->reviewPageUrl);
}
