/*
 * Runs this same test executable again as a child process and follows it through its standard
 * output. The road passes its folders and the backend's address in environment variables. It then
 * collects the printed lines in one buffer that stage waits fill and value lookups search. The
 * child has to adopt the road's folders before it uses any path under HOME.
 */
#include "program_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace
{

constexpr char kChildVariable[] = "TUNZO_ROAD_CHILD";
// The folders test_main gives every test; the child keeps the road's.
constexpr const char *kHomeVariables[] = {"HOME",           "XDG_DATA_HOME",   "XDG_CONFIG_HOME",
                                          "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR"};

QString roadVariable(const char *name)
{
    // The prefix keeps the road's folders readable after the child's own test setup has replaced
    // the plain names: HOME travels as TUNZO_ROAD_HOME.
    return QStringLiteral("TUNZO_ROAD_") + QString::fromLatin1(name);
}

} // namespace

ProgramProcess::ProgramProcess(QString phaseTest, QString apiBaseUrl)
    : _phaseTest(std::move(phaseTest)), _apiBaseUrl(std::move(apiBaseUrl))
{
}

ProgramProcess::~ProgramProcess()
{
    killHard();
}

bool ProgramProcess::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), _apiBaseUrl);
    for (const char *name : kHomeVariables)
        environment.insert(roadVariable(name), qEnvironmentVariable(name));
    _process = new QProcess;
    _process->setProcessEnvironment(environment);
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=") + _phaseTest});
    return _process->waitForStarted(10000);
}

bool ProgramProcess::waitForStage(const QString &stage, int timeoutMs)
{
    // The closing newline keeps a wait for "sent" from matching "sent twice" or a line read only
    // in part.
    const QByteArray line = "stage: " + stage.toUtf8() + '\n';
    const QDeadlineTimer deadline(timeoutMs);
    while (!_output.contains(line)) {
        if (deadline.hasExpired() || !_process || _process->state() == QProcess::NotRunning) {
            // A child that has just ended may have left its last lines in the pipe, so they are
            // read before the answer.
            if (_process)
                _output += _process->readAllStandardOutput();
            return _output.contains(line);
        }
        _process->waitForReadyRead(50);
        _output += _process->readAllStandardOutput();
    }
    return true;
}

void ProgramProcess::killHard()
{
    if (!_process)
        return;
    // A process that has ended has the id 0, and kill with 0 would signal the road's own process
    // group.
    if (_process->state() != QProcess::NotRunning) {
        ::kill(pid_t(_process->processId()), SIGKILL);
        _process->waitForFinished(10000);
    }
    // The rest is read before the process object goes, so values can still be looked up after the
    // kill.
    _output += _process->readAllStandardOutput();
    delete _process;
    _process = nullptr;
}

bool ProgramProcess::isChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

void ProgramProcess::adoptRoadHome()
{
    for (const char *name : kHomeVariables)
        qputenv(name, qEnvironmentVariable(roadVariable(name).toLatin1().constData()).toUtf8());
    qputenv("TUNZO_API_BASE_URL", qgetenv(kChildVariable));
}

void ProgramProcess::announce(const QString &stage)
{
    std::printf("stage: %s\n", stage.toUtf8().constData());
    // Output to a pipe is buffered, and SIGKILL would discard a line not yet flushed.
    std::fflush(stdout);
}

void ProgramProcess::tell(const QString &key, const QString &value)
{
    std::printf("value: %s=%s\n", key.toUtf8().constData(), value.toUtf8().constData());
    std::fflush(stdout);
}

QString ProgramProcess::valueOf(const QString &key) const
{
    // Searches only the output collected so far; for a key told twice, the first value counts.
    const QByteArray prefix = "value: " + key.toUtf8() + '=';
    for (const QByteArray &line : _output.split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return {};
}

QString ProgramProcess::signalFile(const QString &name)
{
    return qEnvironmentVariable("HOME") + QStringLiteral("/road-") + name;
}

void ProgramProcess::stayUntilKilled()
{
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}
