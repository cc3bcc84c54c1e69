#pragma once
// A store with unsent counter bills, as the damaged-store tests build it: bills written through the real
// store, the files left as a kill or a clean closing leaves them, and the store opened again.

#include "db_file_bytes.h"
#include "support/storage_test_support.h"

#include "services/storage_service/id_gen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

constexpr int kBills = 12;
constexpr qint64 kWalHeader = 32;
constexpr qint64 kFrame = 24 + 4096;

inline QString workPath()
{
    return QFileInfo(dbPath()).absolutePath() + QStringLiteral("/running.db");
}

inline void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    file.write(bytes);
}

// A counter bill as counter billing stores it: its outbox record and its provisional order.
inline QString enqueueBill(LocalDatabaseService &db, int number, std::size_t noteSize = 900)
{
    const OutboxId id = IdGen::next();
    Json payload{{"user", {{"name", "Guest " + std::to_string(number)}}},
                 {"items", Json::array({{{"menuItemId", "m1"}, {"quantity", number}}})},
                 {"note", std::string(noteSize, 'n')},
                 {"idempotencyKey", id.id.toStdString()}};
    await(db.enqueueBill(makeOutboxRecord(id, QLatin1String(OutboxType::manualBilling),
                                          QStringLiteral("order"), std::move(payload)),
                         Json{{"_id", id.id.toStdString()}, {"orderNumber", number}}));
    return id.id;
}

// The files of a running program's store as a kill -9 leaves them: the main file and its uncheckpointed log.
inline QStringList leaveBillsInTheLog()
{
    QStringList bills;
    LocalDatabaseService running(workPath());
    for (int i = 1; i <= kBills; ++i)
        bills << enqueueBill(running, i);
    EXPECT_GT(QFileInfo(workPath() + "-wal").size(), kWalHeader + 4 * kFrame);
    QFile::copy(workPath(), dbPath());
    QFile::copy(workPath() + "-wal", dbPath() + "-wal");
    return bills;
}

// Three bills rung while running, the first two folded into the main file at a quiet moment, the program
// killed after the third: the main file and a log that holds the third bill alone.
inline QStringList leaveTwoBillsFoldedAndOneInTheLog()
{
    QStringList bills;
    LocalDatabaseService running(workPath());
    bills << enqueueBill(running, 1) << enqueueBill(running, 2);
    await(running.checkpoint());
    bills << enqueueBill(running, 3);
    EXPECT_GT(QFileInfo(workPath() + "-wal").size(), kWalHeader);
    QFile::copy(workPath(), dbPath());
    QFile::copy(workPath() + "-wal", dbPath() + "-wal");
    return bills;
}

// The same bills, all folded into the main file by a clean closing.
inline QStringList leaveBillsInTheMainFile(int count, std::size_t noteSize = 900)
{
    QStringList bills;
    {
        LocalDatabaseService running(dbPath());
        for (int i = 1; i <= count; ++i)
            bills << enqueueBill(running, i, noteSize);
        running.closeNow();
    }
    EXPECT_FALSE(QFileInfo(dbPath() + "-wal").size() > 0);
    return bills;
}

inline QStringList keptDatabaseCopies()
{
    return QDir(QFileInfo(dbPath()).absolutePath())
        .entryList({QStringLiteral("tunzo_local-damaged-*.db")}, QDir::Files, QDir::Name);
}

struct Opened {
    std::optional<StoreRecovery> recovery;
    QStringList pending;
    int provisional = 0;
};

inline Opened openAgain()
{
    LocalDatabaseService db(dbPath());
    Opened out;
    const auto pending = await(db.getPendingOutbox());
    for (const Json &record : pending)
        out.pending << QString::fromStdString(record.at("clientId").get<std::string>());
    out.provisional = static_cast<int>(await(db.getProvisionalOrders()).size());
    out.recovery = db.recovery();
    return out;
}
