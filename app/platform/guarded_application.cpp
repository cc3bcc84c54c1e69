#include "platform/guarded_application.h"

#include "platform/guarded_zone.h"

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event counts as not handled; the loop carries on with the next one.
        GuardedZone::report(std::current_exception());
        return false;
    }
}
