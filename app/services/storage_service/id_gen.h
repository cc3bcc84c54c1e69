#pragma once
// Identifiers made on this device. They all begin with "dev-": the device identifier, outbox client
// identifiers, and the orders and stock records created here.
//
//   OutboxId id = IdGen::next();                        // "dev-<device>-<createdAt36>-<seq36>"
//   IdGen::provisionalOrderNumber(id.id);               // "OFFLINE-Z" for sequence 35
//   IdGen::nextInvoiceNumber();                         // "A1B2-000001"
//
// IdGen uses the registered StorageService (any instance serves: they share one container).

#include <QString>
#include <cstdint>

struct OutboxId {
    QString id;
    std::int64_t seq = 0;
    std::int64_t createdAt = 0; // milliseconds since the Unix epoch
};

class IdGen
{
public:
    // A new client identifier with the next outbox sequence number. StorageWriteError when the number
    // cannot be made durable.
    static OutboxId next();
    // A new client identifier with a sequence number taken elsewhere (a counter bill's, in its transaction).
    static OutboxId withSeq(std::int64_t seq);
    // "OFFLINE-" and the upper-cased text after the last "-" (the whole identifier when it has none).
    static QString provisionalOrderNumber(const QString &clientId);
    // The last four ASCII letters or digits of the device identifier, upper-cased.
    static QString deviceCode(const QString &deviceId);
    // The device code, "-", and the next invoice number padded with zeros to six digits.
    static QString nextInvoiceNumber();
    // The same text for a sequence number taken elsewhere.
    static QString invoiceNumber(std::int64_t seq);
};
