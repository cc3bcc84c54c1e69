#pragma once
// What must reach the disk before the process ends (the local store's checkpoint, the settings flush). Each
// part connects its step to exiting(); the application's close runs them once, when the main window closes
// or the program quits.
//
//   connect(&CleanExit::instance(), &CleanExit::exiting, this, [this] { flush(); });

#include <QObject>

class CleanExit : public QObject
{
    Q_OBJECT
public:
    static CleanExit &instance();

    // Runs every connected step now.
    void run() { Q_EMIT exiting(); }

Q_SIGNALS:
    void exiting();

private:
    CleanExit() = default;
};
