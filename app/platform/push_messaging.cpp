#include "platform/push_messaging.h"

#include "platform/get.h"

PushMessaging &PushMessaging::instance()
{
    if (auto *registered = Get::maybeFind<PushMessaging>())
        return *registered;
    static DesktopPushMessaging desktop;
    return desktop;
}
