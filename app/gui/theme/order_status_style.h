#pragma once
// How order and table statuses look: the translated label of an order status and the colours of the
// status words.

#include "core/utils/order_status.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>
#include <QString>

struct OrderStatusStyle {
    // The translated label under the status's own key ("pending" → "Pending", "लंबित").
    static QString label(OrderStatus status);
    // "OrderStatus.pending" ...
    static QString toString(OrderStatus status);
    // Colour of a status word, compared lower-cased (not trimmed): paid, pending, cancelled, completed,
    // delivered, preparing, ready; grey for any other word.
    static QColor statusColor(const QString &word);
    // Colour of a table status word ("available", "occupied", "reserved"), compared lower-cased; grey
    // for any other word, the empty text included.
    static QColor tableStatusColor(const QString &word);
    // The style sheet tone of the same colours: the status's own tone, or muted / neutral for any other word.
    static Style::Tone statusTone(const QString &word);
    static Style::Tone tableStatusTone(const QString &word);
};
