#pragma once
// A road's program in a child process, so the road can end it with SIGKILL the way a crash or a power cut
// does and start it again. The child is this test program running one phase test (a test that skips itself
// unless it runs as a child): it shares the road's private HOME, so the SQLite file and the settings file
// outlive the kill, and tells the road how far it got by printing "stage: <name>" lines.
//
//   ProgramProcess first(QStringLiteral("RoadPhase.StoreBillOffline"), backend.baseUrl());
//   ASSERT_TRUE(first.start());
//   ASSERT_TRUE(first.waitForStage(QStringLiteral("stored")));
//   first.killHard();
//
// In the phase test:  if (!ProgramProcess::isChild()) GTEST_SKIP();  ProgramProcess::adoptRoadHome(); ...
//                     ProgramProcess::announce("stored"); ProgramProcess::stayUntilKilled();

#include <QByteArray>
#include <QString>

class QProcess;

class ProgramProcess
{
public:
    ProgramProcess(QString phaseTest, QString apiBaseUrl);
    ~ProgramProcess();

    bool start();
    // Waits until the child printed "stage: <stage>"; false when it ended or the time ran out first.
    bool waitForStage(const QString &stage, int timeoutMs = 60000);
    // SIGKILL, and waits until the process is gone.
    void killHard();
    // The value the child told for `key` ("value: key=..."), empty until it did.
    QString valueOf(const QString &key) const;
    // What the child printed so far, for failure messages.
    QString output() const { return QString::fromUtf8(_output); }

    // In the child.
    static bool isChild();
    // Takes the road's HOME and XDG folders in place of the fresh ones every test gets.
    static void adoptRoadHome();
    static void announce(const QString &stage);
    static void tell(const QString &key, const QString &value);
    // A file in the road's HOME: the road creates it to tell the child something happened.
    static QString signalFile(const QString &name);
    // Runs the event loop until the road kills the process (or at most a minute).
    static void stayUntilKilled();

private:
    QString _phaseTest;
    QString _apiBaseUrl;
    QProcess *_process = nullptr;
    QByteArray _output;
};
