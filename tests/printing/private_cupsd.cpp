#include "private_cupsd.h"

#include "support/loopback_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTcpSocket>
#include <algorithm>
#include <cups/cups.h>

namespace
{

constexpr auto kCupsd = "/usr/sbin/cupsd";
constexpr auto kCupsLibexec = "/usr/lib/cups";
constexpr int kStartTimeoutMs = 15000;

// The scheduler's own settings: loopback only, no sharing or discovery, anyone on loopback may print and
// cancel, finished and cancelled jobs stay listed.
constexpr auto kCupsdConf = R"(Listen 127.0.0.1:%1
ServerName 127.0.0.1
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// Every folder the scheduler writes to lies in the test's folder; the helper programs are the system's,
// but for the backend that records jobs.
constexpr auto kFilesConf = R"(ServerRoot %1/etc
ServerBin %1/bin
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
)";

// A raw queue passes its jobs unfiltered to the backend; this one writes them to the file its device URI
// names. (The scheduler's own file: device writes nothing for a raw job: that takes a filter, and none is
// installed without a printer driver package.) It runs as root when the test does, so it is private to root.
constexpr auto kRecordingBackend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
target="${DEVICE_URI#record:}"
cat ${6:+"$6"} > "$target.part" && mv "$target.part" "$target"
)";

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The CUPS calls the test reads job states with, on a connection of its own to the private scheduler.
struct CupsQueries {
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;

    static const CupsQueries &instance()
    {
        static const CupsQueries queries = [] {
            QLibrary library(QStringLiteral("cups"), 2);
            CupsQueries q;
            if (library.load()) {
                q.connect = reinterpret_cast<decltype(q.connect)>(library.resolve("httpConnect2"));
                q.close = reinterpret_cast<decltype(q.close)>(library.resolve("httpClose"));
                q.getJobs = reinterpret_cast<decltype(q.getJobs)>(library.resolve("cupsGetJobs2"));
                q.freeJobs = reinterpret_cast<decltype(q.freeJobs)>(library.resolve("cupsFreeJobs"));
            }
            return q;
        }();
        return queries;
    }
    bool complete() const { return connect && close && getJobs && freeJobs; }
};

} // namespace

std::unique_ptr<PrivateCupsd> PrivateCupsd::start(const QStringList &queues)
{
    std::unique_ptr<PrivateCupsd> cupsd(new PrivateCupsd);
    if (!QFile::exists(QString::fromLatin1(kCupsd))) {
        cupsd->_whyNot = QStringLiteral("cupsd is not installed (scripts/setup installs cups-daemon)");
        return cupsd;
    }
    if (!cupsd->_folder.isValid()) {
        cupsd->_whyNot = QStringLiteral("no temporary folder");
        return cupsd;
    }
    // A port found free may be taken before the scheduler binds it; another one is tried then.
    for (int attempt = 0; attempt < 3 && !cupsd->_running; ++attempt)
        cupsd->_running = cupsd->launch(queues, LoopbackServer::closedPort());
    if (cupsd->_running) {
        if (qEnvironmentVariableIsSet("CUPS_SERVER"))
            cupsd->_previousServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", cupsd->server().toUtf8());
    }
    return cupsd;
}

PrivateCupsd::~PrivateCupsd()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(10000))
            _process.kill();
        _process.waitForFinished(5000);
    }
    if (_running) {
        if (_previousServer)
            qputenv("CUPS_SERVER", *_previousServer);
        else
            qunsetenv("CUPS_SERVER");
    }
}

QString PrivateCupsd::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(_port);
}

bool PrivateCupsd::writeConfiguration(const QStringList &queues, quint16 port)
{
    const QString root = _folder.path();
    QDir dir(root);
    for (const char *sub :
         {"etc", "bin/backend", "bin/filter", "spool", "cache", "state", "tmp", "log", "out"})
        dir.mkpath(QString::fromLatin1(sub));
    for (const char *helpers : {"daemon", "notifier"}) {
        QFile::remove(path(QStringLiteral("bin/") + QLatin1String(helpers)));
        QFile::link(QString::fromLatin1(kCupsLibexec) + u'/' + QLatin1String(helpers),
                    path(QStringLiteral("bin/") + QLatin1String(helpers)));
    }
    QByteArray printers;
    for (const QString &queue : queues)
        printers += QStringLiteral("<Printer %1>\nInfo TUNZo test queue\nDeviceURI record:%2\nState Idle\n"
                                   "Accepting Yes\nShared No\n</Printer>\n")
                        .arg(queue, path(QStringLiteral("out/") + queue))
                        .toUtf8();
    const QString backend = path(QStringLiteral("bin/backend/record"));
    const bool written = writeFile(path(QStringLiteral("etc/cupsd.conf")),
                                   QString::fromLatin1(kCupsdConf).arg(port).toUtf8()) &&
                         writeFile(path(QStringLiteral("etc/cups-files.conf")),
                                   QString::fromLatin1(kFilesConf).arg(root).toUtf8()) &&
                         writeFile(path(QStringLiteral("etc/printers.conf")), printers) &&
                         writeFile(backend, QByteArray(kRecordingBackend));
    return written && QFile::setPermissions(backend, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
}

bool PrivateCupsd::launch(const QStringList &queues, quint16 port)
{
    _port = port;
    if (!writeConfiguration(queues, port)) {
        _whyNot = QStringLiteral("the configuration could not be written in ") + _folder.path();
        return false;
    }
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.start(QString::fromLatin1(kCupsd),
                   {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("etc/cupsd.conf")),
                    QStringLiteral("-s"), path(QStringLiteral("etc/cups-files.conf"))});
    if (!_process.waitForStarted(kStartTimeoutMs)) {
        _whyNot = QStringLiteral("cupsd did not start: ") + _process.errorString();
        return false;
    }
    // Up once it accepts connections; down when it exits first (its own log says why).
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(200))
            return true;
        if (_process.waitForFinished(100)) {
            QFile log(path(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            _whyNot = QStringLiteral("cupsd exited: ") + QString::fromUtf8(_process.readAll()) +
                      QString::fromUtf8(log.readAll());
            return false;
        }
    }
    _whyNot = QStringLiteral("cupsd did not listen on port %1 within %2 ms").arg(port).arg(kStartTimeoutMs);
    _process.kill();
    _process.waitForFinished(5000);
    return false;
}

QByteArray PrivateCupsd::recorded(const QString &queue) const
{
    QFile file(path(QStringLiteral("out/") + queue));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<PrivateCupsd::Job> PrivateCupsd::jobs(const QString &queue) const
{
    const CupsQueries &cups = CupsQueries::instance();
    if (!cups.complete())
        return {};
    http_t *http =
        cups.connect("127.0.0.1", _port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (!http)
        return {};
    cups_job_t *found = nullptr;
    const int count = cups.getJobs(http, &found, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<Job> out;
    for (int i = 0; i < count; ++i)
        out.append({found[i].id, static_cast<JobState>(found[i].state), QString::fromUtf8(found[i].title)});
    cups.freeJobs(count, found);
    cups.close(http);
    std::sort(out.begin(), out.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return out;
}
