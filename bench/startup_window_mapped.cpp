// Start of the program as a user waits for it: from its exec to its window being mapped on the X server,
// kudelo against an empty Qt Widgets window of the same size, started alternately in one run so both see
// the same machine (budget: kudelo at most 1.4 times the empty window). Unlike the first-paint benchmark,
// this sees everything before the program's first line of code too: loading and linking its libraries. The
// map is read by this benchmark's own X connection, so it needs an X server (DISPLAY, e.g. an Xvfb).

#include "support/program_start.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace
{

template <class T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// A connection to the X server that is told of every window mapped on its screen's root.
class MapWatch
{
public:
    MapWatch() : _connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(_connection))
            return;
        _root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(_connection, _root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        XcbReply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(_connection, xcb_intern_atom(_connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        _pidAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    ~MapWatch() { xcb_disconnect(_connection); }
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool connected() const { return !xcb_connection_has_error(_connection) && _pidAtom != XCB_ATOM_NONE; }

    // Drops the events of earlier runs.
    void drain()
    {
        while (auto *event = xcb_poll_for_event(_connection))
            std::free(event);
    }

    // Waits up to `timeoutMs` for a top-level window of process `pid` to be mapped; the time it was seen on
    // `timer`, in milliseconds, or a negative number when none was.
    double waitForMap(qint64 pid, const QElapsedTimer &timer, int timeoutMs)
    {
        pollfd watched{xcb_get_file_descriptor(_connection), POLLIN, 0};
        while (timer.elapsed() < timeoutMs) {
            XcbReply<xcb_generic_event_t> event(xcb_poll_for_event(_connection), &std::free);
            if (!event) {
                if (xcb_connection_has_error(_connection))
                    return -1;
                ::poll(&watched, 1, 50);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const double seen = double(timer.nsecsElapsed()) / 1e6;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect && windowPid(map->window) == pid)
                return seen;
        }
        return -1;
    }

private:
    qint64 windowPid(xcb_window_t window)
    {
        XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                _connection, xcb_get_property(_connection, 0, window, _pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    }

    xcb_connection_t *_connection;
    xcb_window_t _root = XCB_WINDOW_NONE;
    xcb_atom_t _pidAtom = XCB_ATOM_NONE;
};

// Milliseconds from the exec of `program` to the map of its window; negative when it was never mapped.
double millisecondsToWindowMapped(MapWatch &watch, const QString &program, const QTemporaryDir &home)
{
    watch.drain();
    QProcess process;
    process.setProcessEnvironment(ProgramStart::environmentIn(home));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    const double elapsed =
        process.waitForStarted() ? watch.waitForMap(process.processId(), timer, 10000) : -1;
    process.kill();
    process.waitForFinished();
    return elapsed;
}

void BM_StartToWindowMapped(benchmark::State &state)
{
    using ProgramStart::median;
    state.SetLabel("budget 1.4 x the empty window");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError(
            "needs an X server: set DISPLAY (e.g. Xvfb :5 -screen 0 1280x800x24 & DISPLAY=:5)");
        return;
    }
    MapWatch watch;
    if (!watch.connected()) {
        state.SkipWithError("could not connect to the X server of DISPLAY");
        return;
    }
    const QString kudelo = QStringLiteral(TUNZO_BIN_DIR "/kudelo");
    const QString emptyWindow = QStringLiteral(TUNZO_BIN_DIR "/empty_qt_window");
    QTemporaryDir home;
    std::vector<double> app;
    std::vector<double> empty;
    for (auto _ : state) {
        empty.push_back(millisecondsToWindowMapped(watch, emptyWindow, home));
        app.push_back(millisecondsToWindowMapped(watch, kudelo, home));
        if (empty.back() < 0 || app.back() < 0) {
            state.SkipWithError("a program's window was not mapped");
            return;
        }
    }
    const double ratio = median(app) / median(empty);
    state.counters["kudelo_ms"] = median(app);
    state.counters["empty_window_ms"] = median(empty);
    state.counters["ratio"] = ratio;
    std::printf("exec to window mapped (median of %zu): kudelo %.1f ms, empty window %.1f ms, ratio %.2f "
                "(budget 1.4)\n",
                app.size(), median(app), median(empty), ratio);
}
BENCHMARK(BM_StartToWindowMapped)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
