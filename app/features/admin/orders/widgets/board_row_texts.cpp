/*
 * Turns one order into the short texts, colours and rights that a row or card shows. itemsCell and
 * itemsPreview share the same helpers for the count, the first two lines and the badge, so the
 * visible cell and its spoken form stay in step. Nothing is kept between calls: each result is
 * worked out from the arguments, the translations and, for the rights, the current session.
 */
#include "features/admin/orders/widgets/board_row_texts.h"

#include "core/models/money_text.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_groups.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/status_colours.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <optional>

namespace
{

// The decimal digits of a whole number, on the stack: counts in the board's texts skip QLocale's general
// number formatting and an allocation each.
class SmallNumberText
{
public:
    // Writes the digits from the end of the buffer towards its start, as the lowest digit comes
    // out first: 42 stores '2', then '4', and _first ends at 22.
    explicit SmallNumberText(qint64 value)
    {
        const bool negative = value < 0;
        // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
        // counterpart does not fit the signed type.
        quint64 rest = negative ? 0 - quint64(value) : quint64(value);
        // The body runs at least once, so that 0 gives "0" and not an empty text.
        do {
            _digits[--_first] = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (negative)
            _digits[--_first] = u'-';
    }
    // The view points into this object's own buffer, so it must not be used after the object is
    // gone; a temporary lasts to the end of its full expression.
    QStringView view() const { return QStringView(_digits + _first, kSize - _first); }

private:
    // The longest value has 19 digits and a sign, 20 characters, so the buffer cannot overflow.
    static constexpr int kSize = 24;
    char16_t _digits[kSize];
    int _first = kSize;
};

QString itemsWord(qsizetype count)
{
    return trKey(count == 1 ? QStringLiteral("itemSingular") : QStringLiteral("items"));
}

// "Masala Dosa x2, Coffee x1": the first two lines, in one piece; a missing quantity is 1.
QString firstLines(const QList<admin_order_response::Item> &items)
{
    // Reads the first item without a check: callers handle an empty list before they come here.
    const SmallNumberText firstQuantity(items.at(0).quantity.value_or(1));
    if (items.size() < 2)
        return OrderTable::getItemDisplayName(items.at(0)) + u" x" + firstQuantity.view();
    const SmallNumberText secondQuantity(items.at(1).quantity.value_or(1));
    return OrderTable::getItemDisplayName(items.at(0)) + u" x" + firstQuantity.view() + u", " +
           OrderTable::getItemDisplayName(items.at(1)) + u" x" + secondQuantity.view();
}

// "+3 more ▾": the lines beyond the first two.
QString moreBadge(qsizetype count)
{
    // Callers ask for this from three lines on, so the number is at least 1; five lines give "+3".
    return QStringLiteral("+%1 %2 ▾").arg(count - 2).arg(trKey(QStringLiteral("moreText")));
}

} // namespace

namespace BoardRow
{

QColor statusColor(std::optional<OrderStatus> status)
{
    return statusColour(status, StatusSurface::board);
}

Style::Tone statusTone(std::optional<OrderStatus> status)
{
    if (!status)
        return Style::Tone::muted;
    switch (*status) {
    case OrderStatus::pending:
        return Style::Tone::pending;
    case OrderStatus::preparing:
        return Style::Tone::preparing;
    case OrderStatus::ready:
        return Style::Tone::ready;
    case OrderStatus::delivered:
        return Style::Tone::primary;
    case OrderStatus::completed:
        return Style::Tone::success;
    case OrderStatus::cancelled:
        return Style::Tone::cancelled;
    }
    // Reached only by a value outside the listed cases.
    return Style::Tone::muted;
}

QString statusLabel(std::optional<OrderStatus> status)
{
    return status ? OrderStatusStyle::label(*status) : trKey(QStringLiteral("-"));
}

QString statusLabelOf(const AdminOrder &order)
{
    // The unknown word is used only when no status was recognised; a recognised one wins even if
    // both are set.
    if (!order.status && order.unknownStatus)
        return *order.unknownStatus;
    return statusLabel(order.status);
}

ItemsCell itemsCell(const AdminOrder &order)
{
    const auto &items = order.items;
    if (items.isEmpty())
        return {QStringLiteral("0"), {}, {}};
    const qsizetype count = items.size();
    ItemsCell cell;
    cell.count = SmallNumberText(count).view() + u' ' + itemsWord(count);
    cell.line = firstLines(items);
    if (count >= 3)
        cell.more = moreBadge(count);
    return cell;
}

QString itemsPreview(const AdminOrder &order)
{
    const auto &items = order.items;
    if (items.isEmpty())
        return QStringLiteral("0");
    // Built in one piece: the board works this out for every order it lists.
    const qsizetype count = items.size();
    QString text = SmallNumberText(count).view() + u' ' + itemsWord(count) + u" · " + firstLines(items);
    // Drops the last two characters of the badge, the space and the arrow, as the arrow means
    // nothing when read aloud: "+3 more ▾" becomes "+3 more".
    if (count >= 3)
        text += u" · " + QStringView(moreBadge(count)).chopped(2);
    return text;
}

QString amount(double rupees)
{
    return MoneyText::rupees(rupees);
}

QString age(const AdminOrder &order)
{
    if (order.timeStamp && order.timeStamp->orderedAt)
        return Helpers::timeAgo(QDateTime(*order.timeStamp->orderedAt));
    if (order.createdAt)
        return Helpers::timeAgo(QDateTime(*order.createdAt));
    // With none of the three times known, timeAgo is given an empty optional and decides the text
    // itself.
    return Helpers::timeAgo(order.updatedAt ? std::optional<QDateTime>(*order.updatedAt) : std::nullopt);
}

bool canEditOrder()
{
    const auto user = SessionState::instance().currentUser();
    return user && user->canEditOrder();
}

bool canChangeStatus(const QString &orderId, std::optional<OrderStatus> status)
{
    // Cancelled is ruled out here by itself, so the answer does not depend on whether the list of
    // editable statuses holds it.
    return !orderId.isEmpty() && canEditOrder() && status && *status != OrderStatus::cancelled &&
           AdminOrderController::editableStatuses().contains(*status);
}

} // namespace BoardRow
