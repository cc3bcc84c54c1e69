#pragma once
// Small helpers of the widget tests: the window width the breakpoints read, finding a named control (on a
// page, a widget or the current page),
// running a coroutine to its end, fixing the clock, and the sync controller the page frame reads.

#include "core/utils/clock.h"
#include "platform/connectivity_monitor.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "services/network/http_client.h"
#include "sync/sync_controller.h"

#include <QApplication>
#include <QTest>
#include <QVariantAnimation>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <qcorotask.h>

namespace WidgetTest
{

// Sizes the navigator's root window, which is the window Helpers' breakpoints read.
inline QWidget *windowOfWidth(int width, int height = 800)
{
    QWidget *root = Navigator::instance().root();
    root->resize(width, height);
    return root;
}

// Shows `w` inside the root window at the given width and lets it lay out.
inline void showIn(QWidget *w, int width, int height = 800)
{
    QWidget *root = windowOfWidth(width, height);
    w->setParent(root);
    w->setGeometry(0, 0, width, height);
    root->show();
    w->show();
    QApplication::processEvents();
}

// The control of type T named `name` under `parent`; a test failure when there is none.
template <class T = QWidget> T *named(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

// The control of type T named `name` under `root`, or none (also without a root): for checks that a
// control is absent.
template <class T = QWidget> T *child(const QObject *root, const QString &name)
{
    return root ? root->findChild<T *>(name) : nullptr;
}

// The first control of type T named `name` that is visible within `root`, or none.
template <class T = QWidget> T *visibleChild(const QWidget *root, const QString &name)
{
    for (T *w : root->findChildren<T *>(name))
        if (w->isVisibleTo(root))
            return w;
    return nullptr;
}

// The control of type T named `name` on the navigator's current page, or none.
template <class T = QWidget> T *onPage(const QString &name)
{
    return child<T>(Navigator::instance().currentPage(), name);
}

template <class T> std::shared_ptr<std::optional<T>> start(QCoro::Task<T> task)
{
    auto result = std::make_shared<std::optional<T>>();
    [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> out) -> QCoro::Task<> {
        *out = co_await std::move(t);
    }(std::move(task), result);
    return result;
}

// Drives every running animation under `root` to its end at once (a driven clock in place of waiting).
inline void finishAnimations(const QObject *root)
{
    for (QVariantAnimation *animation : root->findChildren<QVariantAnimation *>())
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
}

// Tells `w` that the pointer entered (true) or left it.
inline void hover(QWidget *w, bool entered)
{
    if (entered) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
}

// Fixes AppClock for the life of the object.
struct FixedClock {
    explicit FixedClock(const QDateTime &now)
    {
        AppClock::setNow([now] { return now; });
    }
    ~FixedClock() { AppClock::setNow({}); }
};

// Registers the SyncController that the root binding registers first in the program (the page frame's sync
// icon finds it). It is offline and its client points at a closed loopback port, so it never reaches a
// network.
inline SyncController *putSyncController()
{
    auto *monitor = new ManualConnectivityMonitor({QStringLiteral("none")});
    auto *client = new HttpClient({.baseUrl = QStringLiteral("http://127.0.0.1:9")});
    auto *sync = new SyncController({.client = client, .monitor = monitor});
    monitor->setParent(sync);
    client->setParent(sync);
    return Get::put(sync, true);
}

} // namespace WidgetTest
