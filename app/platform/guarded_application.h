#pragma once
// The program's application object. Qt cannot carry an exception through its event loop: one thrown in a slot
// or an event handler would end the process. The application object catches it where every event is
// dispatched, reports it like the guarded zone does ("Uncaught error: " with the stack) and goes on with the
// next event.

#include <QApplication>

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    // `argc` and `argv` must outlive the application object, as with QApplication.
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
