#include "features/tunzo_user/view/order_status_dialogs.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/controller/payment_outcome.h"
#include "gui/kit/user_common_dialog.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace OrderStatusDialogs
{
namespace
{

QLabel *panelText(const QString &text, QWidget *parent, Qt::Alignment alignment, QFont::Weight weight)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(AppTheme::font(AppTheme::textBody, weight));
    return label;
}

// The light red panel with the "Amount" and "Table" rows (labels as written, not translated); none when
// the notice carries neither.
QWidget *cancelledOrderPanel(const OrderCancelledNotice &notice)
{
    if (!notice.amount && !notice.tableNumber)
        return nullptr;
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("cancelledOrderPanel"));
    StyleRole::set(panel, Style::Role::dangerPanel);
    auto *rows = new QGridLayout(panel);
    rows->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    const auto addRow = [&](const QString &name, const QString &value, const char *objectName) {
        const int row = rows->rowCount();
        rows->addWidget(panelText(name, panel, Qt::AlignLeft, QFont::Normal), row, 0);
        QLabel *shown = panelText(value, panel, Qt::AlignRight, QFont::Bold);
        shown->setObjectName(QString::fromLatin1(objectName));
        rows->addWidget(shown, row, 1);
    };
    if (notice.amount)
        addRow(QStringLiteral("Amount"), QStringLiteral("₹") + NumberText::money(*notice.amount),
               "cancelledAmount");
    if (notice.tableNumber)
        addRow(QStringLiteral("Table"), *notice.tableNumber, "cancelledTable");
    return panel;
}

// The status pop-up of an order still being worked on, while it is open.
QPointer<QWidget> &openWorkPopup()
{
    static QPointer<QWidget> popup;
    return popup;
}

} // namespace

QCoro::Task<void> showDelivered()
{
    // One at a time: a second delivered order while the dialog is up asks the same question.
    static QPointer<UserCommonDialog> shown;
    if (shown)
        co_return;
    // A pending, preparing or ready pop-up still open tells of a state the order has left: left under this
    // dialog, it would show again over the page the guest goes to next.
    if (QWidget *stale = openWorkPopup())
        Navigator::instance().closeDialog(QVariant(), stale);
    UserCommonDialog::Options options;
    options.icon = AppIcon::checkCircle;
    options.iconColour = AppTheme::servedGreen;
    options.borderColour = AppTheme::liveGreen;
    options.showSecondaryButton = true;
    options.secondaryButtonText = trKey(QStringLiteral("Skip"));
    options.onSecondaryPressed = [] {
        Navigator::instance().closeDialog();
        Navigator::instance().to(preparationRoute);
    };
    auto *dialog = new UserCommonDialog(
        trKey(QStringLiteral("Order Delivered! 😋")),
        trKey(QStringLiteral("Your food has been served at your table! Enjoy your meal.\n"
                             "Would you like to pay your bill now?")),
        trKey(QStringLiteral("Pay Bill 📄")),
        [] {
            Navigator::instance().closeDialog();
            // Paying again acts on a known outcome; a payment still under review stays recorded.
            PaymentStatusRecord::forgetIfFinal();
            // The payment page's route registers its own payment controller; a guest already on it stays
            // there (a second page would cover the first).
            if (!Navigator::instance().currentRoute().contains(
                    QLatin1String(UserSocketService::paymentScreenRoute)))
                Navigator::instance().to(paymentRoute);
        },
        std::move(options));
    shown = dialog;
    DialogOptions dialogOptions;
    dialogOptions.dismissible = false;
    co_await Navigator::instance().dialog(dialog, dialogOptions);
}

QCoro::Task<void> showCancelled(OrderCancelledNotice notice)
{
    // The service has closed any open dialog before asking for this one.
    UserCommonDialog::Options options;
    options.icon = AppIcon::cancel;
    options.iconColour = AppTheme::errorRed;
    options.borderColour = AppTheme::errorRed;
    options.customContent = cancelledOrderPanel(notice);
    co_await UserCommonDialog::show(
        trKey(QStringLiteral("orderCancelled")), notice.message, trKey(QStringLiteral("ok")),
        [] { Navigator::instance().closeDialog(); }, std::move(options));
}

QCoro::Task<void> showStatusPopup(OrderStatusPopup popup)
{
    UserCommonDialog::Options options;
    options.icon = popup.icon;
    options.iconColour = popup.colour;
    if (popup.status == OrderStatus::cancelled) {
        options.borderColour = popup.colour;
        options.customContent = cancelledOrderPanel({popup.amount, {}, std::nullopt});
    }
    QCoro::Task<QVariant> showing = UserCommonDialog::show(
        popup.title, popup.message, popup.buttonText, [] { Navigator::instance().closeDialog(); },
        std::move(options));
    // The dialog is open now, on top.
    if (popup.status != OrderStatus::cancelled)
        openWorkPopup() = Navigator::instance().topDialog()->content();
    co_await std::move(showing);
}

void listenTo(UserSocketService &service)
{
    QObject::connect(&service, &UserSocketService::orderDeliveredNoticeRequested, &service,
                     [] { GuardedZone::spawn(showDelivered()); });
    QObject::connect(&service, &UserSocketService::orderCancelledNoticeRequested, &service,
                     [](const OrderCancelledNotice &notice) { GuardedZone::spawn(showCancelled(notice)); });
}

} // namespace OrderStatusDialogs
