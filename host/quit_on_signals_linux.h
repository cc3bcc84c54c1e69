#pragma once
// SIGTERM and SIGINT end the program as closing its window does: the event loop quits, so what runs at
// quitting (the local database's closing checkpoint) runs, and the process exits with its own status instead
// of dying by the signal. The signal handler only writes a byte to a pipe; the event loop reads it and quits.
//
//   QuitOnSignals::catchSignals();      // first thing in main: a signal from now on is kept
//   … the application object exists …
//   QuitOnSignals::quitEventLoopOnSignal(); // a kept or later signal quits the event loop

namespace QuitOnSignals
{

void catchSignals();
void quitEventLoopOnSignal();

} // namespace QuitOnSignals
