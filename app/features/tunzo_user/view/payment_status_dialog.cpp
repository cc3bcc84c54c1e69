#include "features/tunzo_user/view/payment_status_dialog.h"

#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "features/tunzo_user/controller/payment_outcome.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/user_common_dialog.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/exception_text.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/storage_service/storage_service.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <qcorotimer.h>

namespace PaymentStatusDialog
{
namespace
{

void forgetStoredStatus()
{
    StorageService().remove(QString::fromLatin1(UserSocketService::paymentStatusKey));
}

void backToCustomerHome()
{
    Navigator::instance().offAll(PageRoutes::customerHome);
}

// "Reason: " and the reason: the label stands alone when it ends in ": ", gets ": " without a colon and
// one space after a colon.
QString reasonLine(const QString &reason)
{
    QString label = trKey(QStringLiteral("reason"));
    if (!label.contains(u':'))
        label += QStringLiteral(": ");
    else if (!label.endsWith(u' '))
        label += u' ';
    return label + reason;
}

QWidget *reasonBox(const QString &reason)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("rejectionReasonBox"));
    StyleRole::set(box, Style::Role::dangerPanel);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *line = new QLabel(reasonLine(reason), box);
    line->setObjectName(QStringLiteral("rejectionReason"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    column->addWidget(line);
    return box;
}

// After a rejection: the payment page with a clean status, opened unless it is the page on top.
void payAgain(const std::function<void()> &resetPayment)
{
    if (resetPayment)
        resetPayment();
    forgetStoredStatus();
    if (!Navigator::instance().currentRoute().contains(QStringLiteral("UserPaymentScreen")))
        Navigator::instance().to(PageRoutes::userPayment);
}

QCoro::Task<void> openInvoice(QString invoiceId, Options options)
{
    ApiService &api = options.api ? *options.api : DioClient::instance().apiService();
    Helpers::showLoading(trKey(QStringLiteral("loadingInvoice")));
    try {
        QCoro::Task<UserInvoiceDetailsResponse> fetching = api.getUserInvoicesDetails(invoiceId);
        const UserInvoiceDetailsResponse details = co_await std::move(fetching);
        co_await QCoro::sleepFor(options.invoicePause);
        Helpers::dismissLoadingWidget();
        Navigator::instance().to(PageRoutes::userInvoicePreview, QVariant::fromValue(details));
    } catch (...) {
        Helpers::dismissLoadingWidget();
        Helpers::showSnackBar(trKey(QStringLiteral("failedToLoadInvoice")) +
                              exceptionText(std::current_exception()));
        backToCustomerHome();
    }
}

} // namespace

QCoro::Task<void> show(PaymentStatusNotice notice, Options options)
{
    if (!Navigator::instance().currentPage())
        co_return;
    const PaymentOutcome outcome = PaymentStatusRecord::outcomeOf(notice.status);
    UserCommonDialog::Options look;
    QString title;
    std::function<void()> ok = [] { Navigator::instance().closeDialog(); };
    switch (outcome) {
    case PaymentOutcome::verified:
        title = trKey(QStringLiteral("paymentVerifiedEmoji"));
        look.emoji = QStringLiteral("🎉");
        look.borderColour = AppTheme::primary;
        ok = [] {
            Navigator::instance().closeDialog();
            forgetStoredStatus();
            backToCustomerHome();
        };
        break;
    case PaymentOutcome::rejected:
        title = trKey(QStringLiteral("paymentRejected"));
        look.emoji = QStringLiteral("❌");
        look.borderColour = AppTheme::alertRed;
        if (notice.rejectionReason && !notice.rejectionReason->isEmpty())
            look.customContent = reasonBox(*notice.rejectionReason);
        ok = [resetPayment = options.resetPayment] {
            Navigator::instance().closeDialog();
            payAgain(resetPayment);
        };
        break;
    case PaymentOutcome::underReview:
        title = trKey(QStringLiteral("paymentUnderReview"));
        look.emoji = QStringLiteral("⏳");
        look.borderColour = AppTheme::orange;
        break;
    }
    const QString invoiceId = notice.invoiceId.value_or(QString());
    if (outcome == PaymentOutcome::verified && !invoiceId.isEmpty()) {
        look.primaryButtonIcon = AppIcon::receipt;
        look.showSecondaryButton = true;
        look.secondaryButtonText = trKey(QStringLiteral("close"));
        look.onSecondaryPressed = [] {
            Navigator::instance().closeDialog();
            forgetStoredStatus();
            backToCustomerHome();
        };
        QCoro::Task<QVariant> showing = UserCommonDialog::show(
            title, notice.message, trKey(QStringLiteral("viewInvoice")),
            [invoiceId, options] {
                Navigator::instance().closeDialog();
                forgetStoredStatus();
                GuardedZone::spawn(openInvoice(invoiceId, options));
            },
            std::move(look));
        co_await std::move(showing);
        co_return;
    }
    QCoro::Task<QVariant> showing = UserCommonDialog::show(title, notice.message, trKey(QStringLiteral("ok")),
                                                           std::move(ok), std::move(look));
    co_await std::move(showing);
}

void listenTo(UserSocketService &service, Options options)
{
    QObject::connect(
        &service, &UserSocketService::paymentStatusNoticeRequested, &service,
        [options](const PaymentStatusNotice &notice) { GuardedZone::spawn(show(notice, options)); });
}

} // namespace PaymentStatusDialog
