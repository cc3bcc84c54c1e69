#pragma once
// Runs a failed load again on its own: after 2 s, then after a pause that doubles at every further failure
// up to 30 s, until a load succeeds (reset) or the owner goes. One run is pending at most; scheduling again
// replaces it. The pauses run on RepeatingTimer, so tests move them on with a fake clock.
//
//   _tableRetry.schedule([this] { GuardedZone::spawn(getQrResponse()); }); // after a failure
//   _tableRetry.reset();                                                   // after a success

#include <chrono>
#include <functional>
#include <memory>

class RepeatingTimer;

class LoadRetry
{
public:
    static constexpr std::chrono::milliseconds firstPause{2000};
    static constexpr std::chrono::milliseconds longestPause{30000};

    LoadRetry();
    ~LoadRetry();

    // Runs `load` once after the next pause, replacing a run that is still waiting.
    void schedule(std::function<void()> load);
    // Drops a waiting run; the next pause stays as it was.
    void cancel();
    // Drops a waiting run and starts the pauses from the first again.
    void reset();
    bool isPending() const;
    // The pause the next schedule waits.
    std::chrono::milliseconds nextPause() const { return _nextPause; }

private:
    std::unique_ptr<RepeatingTimer> _timer;
    std::chrono::milliseconds _nextPause = firstPause;
};
