// Runs the benchmarks of one program inside a Qt application on the offscreen platform,
// so that benchmarks can use the event loop, sockets and widgets.
#include "platform/local_time_zone.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LocalTimeZone::pin(); // as the program does at start
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
