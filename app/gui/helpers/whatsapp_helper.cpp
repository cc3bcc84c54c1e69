/*
 * Builds a plain-text bill for an order and opens a WhatsApp chat with that text filled in.
 * Sending first gathers the order's group from the board, completing its orders there, then
 * formats the message and picks the number, asking for one in a dialog when the order has none
 * that is long enough. Both routes end in launchWhatsApp, which tries three addresses in turn. The
 * board comes from a provider held in one static slot; without it, the order is billed from its
 * own data.
 */
#include "gui/helpers/whatsapp_helper.h"

#include "build_config.h"
#include "core/utils/api_base_url.h"
#include "core/utils/clock.h"
#include "core/utils/number_text.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_number_dialog.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/url_launcher.h"

#include <QStringList>
#include <QUrl>

namespace
{

const QString kRule(40, u'-');

WhatsAppHelper::BoardProvider &boardProvider()
{
    // Empty until setOrderBoard installs a provider; callers test it before use.
    static WhatsAppHelper::BoardProvider provider;
    return provider;
}

QString digitsOnly(const QString &text)
{
    QString out;
    // Only ASCII digits pass, so "+91 98-76" becomes "919876" and digits of other scripts are
    // dropped.
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString guestName(const std::optional<QString> &name)
{
    const QString trimmed = name ? name->trimmed() : QString();
    // A missing or blank name, or "admin" in any letter case, is replaced by a neutral greeting.
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Valued Customer");
    return trimmed;
}

QString orderReference(const WhatsAppBillOrder &order)
{
    // An order number gets exactly one leading "#" whether or not it came with one. Without a
    // number, the first six characters of the id stand in: "ab12cd34" gives "#ab12cd".
    if (order.orderNumber)
        return order.orderNumber->startsWith(u'#') ? *order.orderNumber : u'#' + *order.orderNumber;
    return u'#' + order.id.left(6);
}

struct Bill {
    QList<WhatsAppBillItem> items;
    double total = 0;
};

// Completes the group on the board and gathers the items and totals of its root and add-on orders.
Bill billGroup(const WhatsAppBillOrder &order, const WhatsAppOrderBoard &board)
{
    Bill bill;
    // An add-on order names its parent, so starting from either the root or an add-on leads to the
    // same group.
    const QString rootId = !order.parentOrderId.isEmpty() ? order.parentOrderId : order.id;
    // Without any id the order cannot be matched on the board; it is billed alone.
    if (rootId.isEmpty())
        return bill;
    if (board.updateOrderStatus) {
        board.updateOrderStatus(rootId, OrderStatus::completed);
        // The loop runs over a copy, so a status callback that changes the board's list cannot
        // invalidate the iteration.
        const auto orders = board.orders;
        for (const auto &o : orders)
            if (o.parentOrderId == rootId && !o.id.isEmpty())
                board.updateOrderStatus(o.id, OrderStatus::completed);
    }
    const WhatsAppBillOrder *root = &order;
    for (const auto &o : board.orders)
        if (o.id == rootId) {
            root = &o;
            break;
        }
    bill.items += root->items;
    bill.total += root->total;
    for (const auto &o : board.orders) {
        if (o.parentOrderId.isEmpty())
            continue;
        if (o.parentOrderId == rootId || o.parentOrderId == root->id) {
            bill.items += o.items;
            bill.total += o.total;
        }
    }
    return bill;
}

QUrl chatLink(const QString &base, const QString &phone, const QByteArray &text)
{
    // The text arrives percent-encoded, so the link is put together as bytes and parsed as already
    // encoded; building it from a decoded string could alter the escapes. Without a phone number
    // the link carries the text alone.
    QByteArray link = base.toUtf8();
    if (!phone.isEmpty()) {
        link += "?phone=" + phone.toLatin1();
        if (!text.isEmpty())
            link += "&text=" + text;
    } else {
        link += "?text=" + text;
    }
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QCoro::Task<bool> tryOpen(UrlLauncher *launcher, QUrl url, QString windowName, QString errorLine)
{
    // A launcher that throws is logged and counted as a failed attempt, so the caller can go on to
    // its next address.
    try {
        if (co_await launcher->canLaunchUrl(url))
            co_return co_await launcher->launchUrl(url, LaunchMode::externalApplication, windowName);
    } catch (const std::exception &e) {
        devLog(QStringLiteral("⚠️ ") + errorLine + QString::fromUtf8(e.what()));
    }
    co_return false;
}

} // namespace

void WhatsAppHelper::setOrderBoard(BoardProvider provider)
{
    boardProvider() = std::move(provider);
}

QCoro::Task<> WhatsAppHelper::sendOrderInvoiceViaWhatsApp(WhatsAppBillOrder order, QString restaurantName,
                                                          QString restaurantPhone)
{
    // The order is this coroutine's own copy: the new status shows in the message, and the
    // caller's object stays as it was.
    order.status = OrderStatus::completed;
    Bill bill;
    if (const auto &provider = boardProvider())
        bill = billGroup(order, provider());
    // Reached without a provider, without any id, or when the group has no items; the order's own
    // items and total are then used together.
    if (bill.items.isEmpty()) {
        bill.items = order.items;
        bill.total = order.total;
    }
    const QString message =
        buildFormattedWhatsAppInvoiceMessage(bill.items, order, restaurantName, restaurantPhone, bill.total);
    const QString mobile = digitsOnly(order.userMobile.value_or(QString()));
    // Ten digits are the least accepted as a number; launchWhatsApp adds the country code to
    // exactly ten.
    if (mobile.size() >= 10) {
        co_await launchWhatsApp(mobile, message);
        co_return;
    }
    // This coroutine finishes as soon as the dialog is open, so the message is captured by value
    // for a later submit. The launch task is not awaited there; QCoro starts it at once and lets
    // it run on, and its result is dropped.
    showMobileNumberInputDialog([message](const QString &digits) { launchWhatsApp(digits, message); });
}

QString WhatsAppHelper::buildFormattedWhatsAppInvoiceMessage(const QList<WhatsAppBillItem> &items,
                                                             const WhatsAppBillOrder &order,
                                                             const QString &restaurantName,
                                                             const QString &restaurantPhone, double total)
{
    const QString name =
        restaurantName.isEmpty() ? QString::fromUtf8(BuildConfig::defaultRestaurantName) : restaurantName;
    const QString phone =
        restaurantPhone.isEmpty() ? QString::fromUtf8(BuildConfig::supportWhatsapp) : restaurantPhone;
    const QString table = order.tableNumber && !order.tableNumber->isEmpty()
                              ? QStringLiteral(" (Table ") + *order.tableNumber + u')'
                              : QString();
    // Without a valid creation time, the bill carries the current time of the application clock.
    const QDateTime when =
        order.createdAt && order.createdAt->isValid() ? order.createdAt->toLocalTime() : AppClock::now();

    QStringList itemLines;
    for (const auto &item : items) {
        // A missing quantity counts as 1 and a missing price as 0; two pieces at 150 each give a
        // line amount of 300.
        const int quantity = item.quantity.value_or(1);
        QString line = QStringLiteral(" • ") + item.name;
        if (item.isLoyaltyReward)
            line += QStringLiteral(" (") + trKey(QStringLiteral("lyFreeReward")) + u')';
        line += QStringLiteral(" x") + QString::number(quantity) + QStringLiteral(" — ₹") +
                NumberText::money(quantity * item.priceAtOrderTime.value_or(0));
        itemLines << line;
    }
    QString itemBlock = items.isEmpty() ? QStringLiteral(" • Dining Order Items") : itemLines.join(u'\n');
    // Only the end is trimmed, as the leading space belongs to the first bullet.
    while (!itemBlock.isEmpty() && itemBlock.back().isSpace())
        itemBlock.chop(1);

    const QString status =
        order.status ? OrderStatusX::name(*order.status).toUpper() : QStringLiteral("PAID");
    // WhatsApp shows text between asterisks in bold, so the paired "*" signs must stay on one line
    // and close each other.
    const QStringList lines{
        kRule,
        QStringLiteral("   🏨 *") + name + u'*',
        QStringLiteral("   📞 Contact: +91 ") + phone,
        kRule,
        QStringLiteral("Hello ") + guestName(order.userName) + QStringLiteral("! 👋"),
        QStringLiteral("Thank you for dining with us! 🍽️"),
        QString(),
        QStringLiteral("🧾 *Order ") + orderReference(order) + u'*' + table,
        QStringLiteral("📅 ") + Helpers::writeDate(when, QStringLiteral("dd MMM yyyy, hh:mm a")),
        QString(),
        QStringLiteral("📋 *Order Items:*"),
        itemBlock,
        kRule,
        QStringLiteral("💰 *TOTAL AMOUNT: ₹") + NumberText::money(total) + u'*',
        QStringLiteral("💳 *Status:* ") + status,
        kRule,
        QStringLiteral("📄 *Digital Bill & Download PDF:*"),
        publicInvoiceLink(order),
        QString(),
        QStringLiteral("We wish you a great dining experience! 🙏"),
    };
    return lines.join(u'\n');
}

QString WhatsAppHelper::publicInvoiceLink(const WhatsAppBillOrder &order)
{
    // Encoding the id keeps a slash or question mark in it from changing the path.
    QString link = apiBaseUrl() + QStringLiteral("/api/invoices/public/") +
                   QString::fromLatin1(QUrl::toPercentEncoding(order.id));
    // Ids that start with "dev-" also carry the restaurant: "dev-7" with restaurant "r1" ends in
    // "dev-7?r=r1".
    if (order.id.startsWith(QLatin1String("dev-")) && !order.restaurantId.isEmpty())
        link += QStringLiteral("?r=") + QString::fromLatin1(QUrl::toPercentEncoding(order.restaurantId));
    return link;
}

QCoro::Task<bool> WhatsAppHelper::launchWhatsApp(QString phone, QString message)
{
    QString number = digitsOnly(phone);
    // Exactly ten digits are taken as a national number and get the Indian country code; any other
    // length is passed on unchanged.
    if (number.size() == 10)
        number.prepend(QStringLiteral("91"));
    const QByteArray text = message.isEmpty() ? QByteArray() : QUrl::toPercentEncoding(message);

    auto *launcher = Get::maybeFind<UrlLauncher>();
    if (!launcher) {
        devLog(QStringLiteral("⚠️ WhatsApp: no URL launcher registered"));
        co_return false;
    }
    // The installed app comes first, then WhatsApp Web, then the API address, each tried only
    // after the one before it failed. A result of true means that the launcher opened an address,
    // not that the message was sent.
    if (co_await tryOpen(launcher, chatLink(QStringLiteral("whatsapp://send"), number, text), {},
                         QStringLiteral("WhatsApp native desktop scheme error: ")))
        co_return true;
    if (co_await tryOpen(launcher, chatLink(QStringLiteral("https://web.whatsapp.com/send"), number, text),
                         QStringLiteral("whatsappWindow"),
                         QStringLiteral("WhatsApp Web URL error on desktop: ")))
        co_return true;
    co_return co_await tryOpen(launcher,
                               chatLink(QStringLiteral("https://api.whatsapp.com/send"), number, text), {},
                               QStringLiteral("WhatsApp API URL error on desktop: "));
}

void WhatsAppHelper::showMobileNumberInputDialog(std::function<void(const QString &digits)> onSubmit)
{
    auto *dialog = new WhatsAppNumberDialog;
    auto *handle = Navigator::instance().openDialog(dialog);
    // With the handle as context, both connections end when it is destroyed, so neither slot can
    // run with a dangling handle.
    QObject::connect(dialog, &WhatsAppNumberDialog::submitted, handle,
                     [handle, onSubmit = std::move(onSubmit)](const QString &digits) {
                         Navigator::instance().closeDialog(handle);
                         if (onSubmit)
                             onSubmit(digits);
                     });
    QObject::connect(dialog, &WhatsAppNumberDialog::cancelled, handle,
                     [handle] { Navigator::instance().closeDialog(handle); });
}
