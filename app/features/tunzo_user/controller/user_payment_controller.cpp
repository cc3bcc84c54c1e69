#include "features/tunzo_user/controller/user_payment_controller.h"

#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/payment_outcome.h"
#include "features/tunzo_user/controller/qr_code_service.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/url_launcher.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

#include <QUrl>

UserPaymentController::UserPaymentController(QObject *parent) : UserPaymentController(Options{}, parent) {}

UserPaymentController::UserPaymentController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)),
      _history(_options.history ? _options.history : Get::maybeFind<OrderHistoryController>()),
      _visit(_options.visit ? _options.visit : Get::maybeFind<UserOrderController>()),
      _socket(_options.socket ? _options.socket : Get::maybeFind<UserSocketService>()),
      _payment(_visit ? &_visit->visit() : nullptr, _history ? &_history->guestOrders() : nullptr)
{
    connect(this, &UserPaymentController::sourcesChanged, &_payment, &GuestPayment::sourcesChanged);
    if (!_options.sharePath)
        _options.sharePath = TemporaryShare::offerThroughFileShare;
    if (_socket) {
        connect(_socket, &UserSocketService::paymentStatusChanged, this,
                &UserPaymentController::applyReportedStatus);
        connect(_socket, &UserSocketService::invoiceGenerated, this, [this] {
            isSharing = false;
            paymentStatus = QStringLiteral("verified");
        });
    }
    if (_visit) {
        connect(_visit, &UserOrderController::qrResponseApplied, this,
                &UserPaymentController::sourcesChanged);
        _settingsWatch = _visit->paymentSettings.addNotifier([this] { Q_EMIT sourcesChanged(); });
    }
}

UserPaymentController::~UserPaymentController() = default;

OrderHistoryController *UserPaymentController::history() const
{
    return _history;
}

UserOrderController *UserPaymentController::visit() const
{
    return _visit;
}

void UserPaymentController::onInit()
{
    const QString stored = PaymentStatusRecord::stored();
    if (!stored.isEmpty())
        paymentStatus = stored;
    if (_history) {
        _ordersWatch = _history->orders.addNotifier([this] {
            calculateTotalAmount();
            Q_EMIT sourcesChanged();
        });
        _unreadOrdersWatch =
            _history->guestOrders().someOrdersUnread.addNotifier([this] { Q_EMIT sourcesChanged(); });
    }
    onReady();
}

void UserPaymentController::onReady()
{
    calculateTotalAmount();
}

void UserPaymentController::applyReportedStatus(const QString &status)
{
    isSharing = false;
    // The stored copy stays until the guest acts on the outcome; the page shows the same.
    paymentStatus = status;
}

void UserPaymentController::clearPaymentStatus()
{
    StorageService().remove(QString::fromLatin1(UserSocketService::paymentStatusKey));
    paymentStatus = initialStatus;
}

void UserPaymentController::resetOpenPayment()
{
    if (auto *payment = Get::maybeFind<UserPaymentController>()) {
        payment->clearPaymentStatus();
        payment->isSharing = false;
    }
}

void UserPaymentController::calculateTotalAmount()
{
    if (!_history || _history->orders.value().isEmpty()) {
        if (_socket && _socket->lastOrderStatus())
            totalAmount = _socket->lastOrderStatus()->amount.value_or(0.0);
        return;
    }
    double total = 0.0;
    for (const OrderHistory &order : payableOrders())
        total += amountOf(order);
    totalAmount = total;
}

QCoro::Task<void> UserPaymentController::shareQr()
{
    if (isSharing.value())
        co_return;
    QPointer<UserPaymentController> self(this);
    const TemporaryShare::SharePath share = _options.sharePath;
    isSharing = true;
    const std::optional<QByteArray> picture = QrCodeService::captureWidget(shareImageKey.data());
    if (!picture) {
        Helpers::showSnackBar(QStringLiteral("Failed to capture QR code"));
    } else {
        QCoro::Task<bool> sharing = QrCodeService::shareQrCode(*picture, share);
        const bool shared = co_await std::move(sharing);
        if (!shared)
            Helpers::showSnackBar(QStringLiteral("Failed to share QR code"));
    }
    if (self)
        isSharing = false;
}

QCoro::Task<void> UserPaymentController::payWithUpiApp()
{
    const QString link = upiLink();
    const QString payee = upiId();
    bool opened = false;
    try {
        UrlLauncher *launcher = Get::maybeFind<UrlLauncher>();
        const QUrl url = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
        if (launcher && !link.isEmpty() && url.isValid()) {
            QCoro::Task<bool> asking = launcher->canLaunchUrl(url);
            if (co_await std::move(asking)) {
                QCoro::Task<bool> launching = launcher->launchUrl(url, LaunchMode::externalApplication);
                opened = co_await std::move(launching);
            }
        }
    } catch (...) {
        devLog(QStringLiteral("⚠️ UPI link not opened: ") + exceptionText(std::current_exception()));
    }
    if (opened)
        co_return;
    Helpers::copyToClipboard(payee);
    Helpers::showSnackBar(QStringLiteral("UPI ID copied. Please open your UPI app to pay."));
}

void UserPaymentController::copyUpiId()
{
    Helpers::copyToClipboard(upiId());
    Helpers::showSnackBar(QStringLiteral("UPI ID copied to clipboard!"));
}
