// One run at a time: callers share the run in progress, and an owner that goes mid-run is left alone.

#include "platform/single_flight.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <qcorosignal.h>
#include <qcorotask.h>

namespace
{

QCoro::Task<void> untilFired(QTimer *timer)
{
    co_await qCoro(timer, &QTimer::timeout);
}

} // namespace

TEST(SingleFlight, ASecondCallerWaitsForTheRunInProgress)
{
    SingleFlight flight;
    QTimer release;
    release.setSingleShot(true);
    int runs = 0;
    const auto work = [&]() -> QCoro::Task<void> {
        ++runs;
        co_await untilFired(&release);
    };
    QCoro::Task<void> first = flight.run(work);
    QCoro::Task<void> second = flight.run(work);
    EXPECT_TRUE(flight.isRunning());
    release.start(0);
    QCoro::waitFor(std::move(first));
    QCoro::waitFor(std::move(second));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(flight.isRunning());
}

TEST(SingleFlight, AnOwnerDeletedWhileTheWorkWaitsIsNotTouchedWhenItEnds)
{
    auto flight = std::make_unique<SingleFlight>();
    QTimer release;
    release.setSingleShot(true);
    QCoro::Task<void> run = flight->run([&]() -> QCoro::Task<void> { co_await untilFired(&release); });
    flight.reset(); // as a menu cache goes at sign-out while its download is under way
    release.start(0);
    QCoro::waitFor(std::move(run)); // completes without reaching the deleted object
}
