// Start of the program to its first painted page: kudelo against an empty Qt Widgets window of the same
// size, started alternately in one run so both see the same machine (budget: kudelo at most 1.4 times the
// empty window, and at most 400 ms). Each program is timed from its start to the line that says its first
// page is painted. With a display (DISPLAY set) both open real windows on that X server, as a user starts
// them; without one they paint on the offscreen platform.

#include "support/program_start.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

// Milliseconds from the start of `program` to its first painted page; negative when it never said so.
double millisecondsToFirstPaint(const QString &program, const QTemporaryDir &home)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(ProgramStart::environmentIn(home));

    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    QByteArray output;
    double elapsed = -1;
    while (process.waitForReadyRead(10000)) {
        output += process.readAll();
        if (output.contains("First page painted")) {
            elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return elapsed;
}

void BM_StartToFirstPaintedPage(benchmark::State &state)
{
    using ProgramStart::median;
    state.SetLabel("budget 1.4 x the empty window, 400 ms");
    const QString kudelo = QStringLiteral(TUNZO_BIN_DIR "/kudelo");
    const QString emptyWindow = QStringLiteral(TUNZO_BIN_DIR "/empty_qt_window");
    QTemporaryDir home;
    std::vector<double> app;
    std::vector<double> empty;
    for (auto _ : state) {
        empty.push_back(millisecondsToFirstPaint(emptyWindow, home));
        app.push_back(millisecondsToFirstPaint(kudelo, home));
        if (empty.back() < 0 || app.back() < 0) {
            state.SkipWithError("a program did not paint its first page");
            return;
        }
    }
    const double ratio = median(app) / median(empty);
    state.counters["kudelo_ms"] = median(app);
    state.counters["empty_window_ms"] = median(empty);
    state.counters["ratio"] = ratio;
    std::printf(
        "start to first painted page (median of %zu): kudelo %.1f ms, empty window %.1f ms, ratio %.2f "
        "(budget 1.4)\n",
        app.size(), median(app), median(empty), ratio);
}
BENCHMARK(BM_StartToFirstPaintedPage)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
