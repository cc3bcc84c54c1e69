#include "features/tunzo_user/controller/user_payment_controller.h"

#include "core/utils/upi_link.h"
#include "core/utils/user_image_url.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/payment_outcome.h"
#include "features/tunzo_user/controller/qr_code_service.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/translator.h"
#include "platform/url_launcher.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"

#include <QUrl>

namespace
{

const QString kPaymentDefaultPayee = QStringLiteral("TUNZo");

QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

UserPaymentController::UserPaymentController(QObject *parent) : UserPaymentController(Options{}, parent) {}

UserPaymentController::UserPaymentController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options))
{
    _history = _options.history ? _options.history : Get::maybeFind<OrderHistoryController>();
    _visit = _options.visit ? _options.visit : Get::maybeFind<UserOrderController>();
    _socket = _options.socket ? _options.socket : Get::maybeFind<UserSocketService>();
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

GuestVisit *UserPaymentController::guestVisit() const
{
    return _visit ? &_visit->visit() : nullptr;
}

void UserPaymentController::onInit()
{
    const QString stored = PaymentStatusRecord::stored();
    if (!stored.isEmpty())
        paymentStatus = stored;
    if (_history)
        _ordersWatch = _history->orders.addNotifier([this] {
            calculateTotalAmount();
            Q_EMIT sourcesChanged();
        });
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

bool UserPaymentController::isPayable(const OrderHistory &order)
{
    switch (order.status) {
    case OrderStatus::pending:
    case OrderStatus::preparing:
    case OrderStatus::ready:
        return true;
    case OrderStatus::delivered: {
        const QString paid = order.payment ? order.payment->status.value_or(QString()).toLower() : QString();
        return paid.isEmpty() || paid == QLatin1String("pending") || paid == QLatin1String("unpaid");
    }
    default:
        return false;
    }
}

double UserPaymentController::amountOf(const OrderHistory &order)
{
    const double grandTotal = order.charges ? order.charges->grandTotal.value_or(0.0) : 0.0;
    if (grandTotal != 0.0)
        return grandTotal;
    double lines = 0.0;
    for (const auto &item : order.items)
        lines += item.priceAtOrderTime.value_or(0.0) * item.quantity.value_or(0);
    return lines;
}

QList<OrderHistory> UserPaymentController::payableOrders() const
{
    QList<OrderHistory> payable;
    if (!_history)
        return payable;
    for (const OrderHistory &order : _history->orders.value())
        if (isPayable(order))
            payable.append(order);
    return payable;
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

QString UserPaymentController::upiId() const
{
    if (!_visit)
        return {};
    if (const auto &own = _visit->paymentSettings.value(); own && !trimmedOrEmpty(own->upiId).isEmpty())
        return trimmedOrEmpty(own->upiId);
    const auto &info = _visit->qrResponse.value();
    if (info && info->paymentSettings)
        return trimmedOrEmpty(info->paymentSettings->upiId);
    return {};
}

QString UserPaymentController::qrImageUrl() const
{
    if (!_visit)
        return {};
    QString address;
    if (const auto &own = _visit->paymentSettings.value(); own)
        address = trimmedOrEmpty(own->upiQrCodeUrl);
    const auto &info = _visit->qrResponse.value();
    if (address.isEmpty() && info && info->paymentSettings)
        address = trimmedOrEmpty(info->paymentSettings->upiQrCodeUrl);
    return formatUserImageUrl(address);
}

QString UserPaymentController::storedQrImageUrl() const
{
    return _visit ? _visit->paymentQrImageUrl() : QString();
}

QString UserPaymentController::restaurantName() const
{
    if (!_visit || !_visit->qrResponse.value())
        return {};
    const auto &table = _visit->qrResponse.value()->table;
    return table && table->restaurant ? table->restaurant->name.value_or(QString()) : QString();
}

QString UserPaymentController::restaurantLogoUrl() const
{
    return _visit ? _visit->restaurantLogoUrl() : QString();
}

QString UserPaymentController::payeeName() const
{
    const QString name = restaurantName().trimmed();
    return name.isEmpty() ? kPaymentDefaultPayee : name;
}

QString UserPaymentController::tableNumber() const
{
    if (!_visit || !_visit->qrResponse.value() || !_visit->qrResponse.value()->table)
        return {};
    return trimmedOrEmpty(_visit->qrResponse.value()->table->tableNumber);
}

bool UserPaymentController::offersOnlinePayment() const
{
    if (!_visit || !_visit->paymentSettings.value())
        return false;
    const auto &settings = *_visit->paymentSettings.value();
    return !settings.upiId.value_or(QString()).isEmpty() ||
           !settings.upiQrCodeUrl.value_or(QString()).isEmpty();
}

QString UserPaymentController::upiLink() const
{
    return UpiLink::build({.payeeId = upiId(),
                           .payeeName = payeeName(),
                           .amount = totalAmount.value(),
                           .note = QStringLiteral("Table ") + tableNumber() + QStringLiteral(" Bill")});
}

QString UserPaymentController::amountProblem() const
{
    switch (UpiLink::checkAmount(totalAmount.value())) {
    case UpiLink::AmountCheck::payable:
        return {};
    case UpiLink::AmountCheck::nothingToPay:
        return trKey(QStringLiteral("paymentNothingToPay"));
    case UpiLink::AmountCheck::notPayable:
        break;
    }
    return trKey(QStringLiteral("paymentAmountNotPayable"));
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
