#include "features/tunzo_user/view/user_payment_screen.h"

#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/controller/user_payment_controller.h"
#include "features/tunzo_user/widgets/payment_invoice_preview_card.h"
#include "features/tunzo_user/widgets/payment_page_parts.h"
#include "features/tunzo_user/widgets/payment_qr_code_card.h"
#include "features/tunzo_user/widgets/shareable_qr_widget.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
constexpr int kShareButtonInset = 16;
constexpr int kSideSpacing = 20;
constexpr int kCardWidth = 380;
constexpr int kScrollBarAllowance = 12;
} // namespace

UserPaymentScreen::UserPaymentScreen(UserPaymentController &payment, const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _controller(payment),
      _payment(payment.guestPayment()), _actions{
                                            .share = [&payment] { GuardedZone::spawn(payment.shareQr()); },
                                            .payWithUpiApp =
                                                [&payment] { GuardedZone::spawn(payment.payWithUpiApp()); },
                                            .copyUpiId = [&payment] { payment.copyUpiId(); }},
      _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("userPaymentScreen"));
    StyleRole::set(this, Style::Role::page);
    setAttribute(Qt::WA_StyledBackground);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(new UserAppBarWithDrawer(reach, {.title = trKey(QStringLiteral("payment"))}, this));

    buildShareable();
    showBody();
    connect(&payment, &UserPaymentController::sourcesChanged, this, [this] {
        buildShareable();
        showBody();
    });
}

void UserPaymentScreen::buildShareable()
{
    // Built anew when the table information or payment settings it shows have changed (the amount it follows
    // itself); never shown, only captured: hidden, it stays out of the screen reader's reach as well as out
    // of sight.
    const GuestVisit *visit = _payment.visit();
    const QStringList from{
        _payment.storedQrImageUrl(), _payment.restaurantLogoUrl(), _payment.restaurantName(),
        visit && visit->paymentSettings.value() ? visit->paymentSettings.value()->upiId.value_or(QString())
                                                : QString()};
    if (_shareable && from == _shareableFrom)
        return;
    _shareableFrom = from;
    if (_shareable)
        retireLater(_shareable);
    _shareable = new ShareableQrWidget(_payment, this);
    _shareable->hide();
    _controller.shareImageKey = _shareable.data();
}

void UserPaymentScreen::showBody()
{
    const bool online = _payment.offersOnlinePayment();
    if (_online == online)
        return;
    _online = online;
    QWidget *next = online ? plainScrollArea(paymentLayout())
                           : plainScrollArea(PaymentPageParts::counterMessage(_payment, nullptr));
    next->setObjectName(QStringLiteral("paymentBody"));
    replaceWidgetLater(_column, _body, next);
    _column->setStretchFactor(next, 1);
    if (_share)
        retireLater(_share);
    if (online) {
        _share = new PaymentShareButton(_payment, _actions.share, this);
        _share->show();
        _share->raise();
        resizeEvent(nullptr);
    }
}

QWidget *UserPaymentScreen::paymentLayout()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("paymentLayout"));
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(kSideSpacing, Spacing::s5, kSideSpacing, 30);
    // One centred column at most as wide as a card, so the cards line up. Centred between stretches, not
    // by alignment: the height the page asks for is then the one of the column's own width, with every
    // wrapped line of its cards counted.
    _cardColumn = new QWidget(content);
    _cardColumn->setObjectName(QStringLiteral("paymentColumn"));
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(_cardColumn);
    centred->addStretch(1);
    outer->addLayout(centred);
    outer->addStretch(1);
    auto *column = new QVBoxLayout(_cardColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s4);
    column->addWidget(PaymentPageParts::restaurantLogo(_payment, _cardColumn), 0, Qt::AlignHCenter);
    column->addWidget(PaymentPageParts::restaurantName(_payment, _cardColumn));
    column->addWidget(new PaymentTotalAmount(_payment, _cardColumn), 0, Qt::AlignHCenter);
    column->addWidget(new PaymentQrCodeCard(_payment, _actions, _cardColumn));
    column->addWidget(new PaymentInvoicePreviewCard(_payment, _cardColumn));
    column->addWidget(PaymentPageParts::instructions(_cardColumn));
    QPushButton *back =
        DialogParts::outlinedButton(_cardColumn, QStringLiteral("Back to Order Details"), AppTheme::primary,
                                    AppTheme::primary, QStringLiteral("backToOrderDetails"));
    back->setIcon(AppIcons::icon(AppIcon::arrowBack, AppTheme::primary));
    back->setAccessibleName(back->text());
    connect(back, &QPushButton::clicked, this, [] { Navigator::instance().back(); });
    column->addWidget(back);
    column->addWidget(PaymentPageParts::poweredBy(_cardColumn));
    fitCardColumn();
    return content;
}

void UserPaymentScreen::fitCardColumn()
{
    if (_cardColumn)
        _cardColumn->setFixedWidth(
            std::clamp(width() - 2 * kSideSpacing - kScrollBarAllowance, 0, kCardWidth));
}

void UserPaymentScreen::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    fitCardColumn();
    if (_share)
        _share->move(width() - _share->width() - kShareButtonInset,
                     AppTheme::appBarHeight + kShareButtonInset);
}
