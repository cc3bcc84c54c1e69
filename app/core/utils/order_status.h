#pragma once

// The status of an order, as the backend sends it in several spellings and as it is sent back by name.

#include <QString>
#include <QStringView>
#include <optional>

// Declaration order is the order in which statuses are listed and compared.
enum class OrderStatus { pending, preparing, ready, delivered, completed, cancelled };

struct OrderStatusX {
    // Lower-cases and trims the word, accepts the backend's synonyms ("done", "canceled", "rejected",
    // "preparation" ...) and gives `pending` for any other word, the empty text included.
    static OrderStatus fromString(QStringView text);
    // The same words without the fallback: none for a word that names no status (the empty text included),
    // for readers that must not pass an unknown status off as `pending`.
    static std::optional<OrderStatus> known(QStringView text);
    // The bare name sent to the backend and stored: "pending" ... "cancelled".
    static QString name(OrderStatus status);
};
