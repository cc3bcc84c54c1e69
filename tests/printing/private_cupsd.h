#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and state in a temporary folder, listening on
// a free loopback port, with raw queues whose device records each job's bytes in a file. The program's CUPS
// client reaches it through CUPS_SERVER, set while the scheduler runs.
//
//   auto cupsd = PrivateCupsd::start({"receipts"});
//   if (!cupsd->running()) GTEST_SKIP() << cupsd->whyNotRunning();
//   ... print to the queue "receipts" ...
//   EXPECT_EQ(cupsd->recorded("receipts"), bytes);
//
// The test must run as root (as CI does) or as a user cupsd accepts; when cupsd cannot start at all,
// whyNotRunning() says why.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class PrivateCupsd
{
public:
    enum class JobState { pending = 3, held, processing, stopped, canceled, aborted, completed };
    struct Job {
        int id = 0;
        JobState state = JobState::pending;
        QString title;
    };

    static std::unique_ptr<PrivateCupsd> start(const QStringList &queues);
    ~PrivateCupsd();

    bool running() const { return _running; }
    QString whyNotRunning() const { return _whyNot; }
    QString server() const;

    // The bytes the queue's device received from its last finished job (empty before any).
    QByteArray recorded(const QString &queue) const;
    // Every job the queue ever had, oldest first (cancelled and finished ones included).
    QList<Job> jobs(const QString &queue) const;

private:
    PrivateCupsd() = default;
    bool launch(const QStringList &queues, quint16 port);
    bool writeConfiguration(const QStringList &queues, quint16 port);
    QString path(const QString &relative) const { return _folder.filePath(relative); }

    QTemporaryDir _folder;
    QProcess _process;
    quint16 _port = 0;
    bool _running = false;
    QString _whyNot;
    std::optional<QByteArray> _previousServer;
};
