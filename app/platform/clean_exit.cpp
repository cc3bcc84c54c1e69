#include "platform/clean_exit.h"

CleanExit &CleanExit::instance()
{
    // Never deleted: steps may still be connected while static objects are destroyed.
    static auto *hub = new CleanExit;
    return *hub;
}
